#pragma once
// What the other areas and the shell ask of the activities, calendars and cases:
// open an activity, a set of activities, a new activity with its presets; the
// today overview; cases and the case journal; the phone dialler; and whether the
// user has a phone task due. The activities area installs its own face in
// RegisterActivities(); until then the default below answers.
//
//   Areas::Activities().AddNew({.customer = CustomerNo(RecordID()), .attachTo = OfferNo(offer), .type = 2});
#include "Keys.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <variant>

namespace Jet {
class Recordset;
}

// What a new activity is given before the user fills it in. Name only what is
// given ({.customer = ..., .type = 2}); every member has its default.
struct NewActivity {
  // The record the activity belongs to; the kind of the key is the kind of the attachment.
  using Attachment = std::variant<std::monostate, CaseNo, CampaignNo, OfferNo>;

  CustomerNo customer{};  // none: the user chooses
  Attachment attachTo{};  // none: attached to nothing
  int type = 0;           // 0 task, 1 phone, 2 meeting
  UserNo user{};          // its owner; none: the logged-on user
  QDateTime date{};       // its day, and its start when not midnight; invalid: today
  // The caller's set of activities the new row joins (none: the editor's own).
  std::shared_ptr<Jet::Recordset> set{};

  // The attachment as the activities store it: Attachment_Type (0 none, 1 case, 2
  // campaign, 3 offer, the order of the alternatives) and the attached record's
  // number (Null: none).
  int AttachKind() const;
  Vb::Variant AttachedTo() const;
};

class ActivitiesFace {
 public:
  virtual ~ActivitiesFace() = default;

  // The activity editor on a new activity with those presets.
  virtual void AddNew(const NewActivity& what);
  // The activity: its conclusion page when asked, "now" as its time when asked.
  virtual void DisplayActivity(ActivityId activity, bool conclusion, bool now);
  // The caller's set of activities on its current row; history: done activities, read only.
  virtual void DisplayActivitySet(const std::shared_ptr<Jet::Recordset>& set, bool history);
  virtual void DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& set);
  // The today overview of the user; onlyPhones: only today's due phone activities (the alarm's).
  virtual void ShowToday(UserNo user, bool onlyPhones);

  // A new case of the customer (none: the user chooses), with the case list's filter and order.
  virtual void NewCase(CustomerNo customer, const QString& filter, const QString& orderBy);
  virtual void DisplayCase(CaseNo caseNo, const QString& filter, const QString& orderBy);
  virtual void CaseJournal();
  // The case search.
  virtual void CaseSearch();

  // Dials the number through the phone dialler.
  virtual void Dial(const QString& number);

  // Whether the user has a phone task due today before `now` that is not done
  // (a phone task is task type 1; databases before 6.2 mark it with task_telefon).
  // Throws on an error of the database.
  virtual bool HasDuePhoneTask(UserNo user, const QDateTime& now);

  // The history view of one activity.
  virtual void ShowActivityHistory(ActivityId activity);
};

namespace Areas {
// Installs the activities' face (nothing: the default again).
void InstallActivities(std::unique_ptr<ActivitiesFace> face);
ActivitiesFace& Activities();
}  // namespace Areas
