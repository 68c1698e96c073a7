#pragma once
// What the other areas and the shell ask of the activities, calendars and cases:
// open an activity, a set of activities, a new activity with its presets; the
// today overview; cases and the case journal; the phone dialler; and whether the
// user has a phone task due. The activities area installs its own face in
// RegisterActivities(); until then the default below answers.
#include "Variant.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace Jet {
class Recordset;
}

class ActivitiesFace {
 public:
  virtual ~ActivitiesFace() = default;

  // A new activity of type 0 (task), 1 (phone) or 2 (meeting) for the customer (0:
  // none), attached to nothing, on the caller's set of activities (or none).
  virtual void NewActivity(const std::shared_ptr<Jet::Recordset>& set, int customer, const Vb::Variant& attachedTo,
                           int type);
  // A new activity of the type for the customer, attached to the offer, owned by the user, today.
  virtual void NewOfferActivity(const Vb::Variant& customer, const Vb::Variant& offer, int type);
  // The activity of that number: its conclusion page when asked, "now" as its time when asked.
  virtual void DisplayActivity(const Vb::Variant& taskNo, bool conclusion, bool now);
  // The caller's set of activities on its current row; history: done activities, read only.
  virtual void DisplayActivitySet(const std::shared_ptr<Jet::Recordset>& set, bool history);
  virtual void DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& set);
  // The today overview of the user; onlyPhones: only today's due phone activities (the alarm's).
  virtual void ShowToday(int userNo, bool onlyPhones);

  // A new case for the owner key (none for none), with the case list's filter and order.
  virtual void NewCase(const Vb::Variant& owner, const QString& filter, const QString& orderBy);
  virtual void DisplayCase(const Vb::Variant& caseNo, const QString& filter, const QString& orderBy);
  virtual void CaseJournal();
  // The case search.
  virtual void CaseSearch();

  // Dials the number through the phone dialler.
  virtual void Dial(const QString& number);

  // Whether the user has a phone task due today before `now` that is not done
  // (a phone task is task type 1; databases before 6.2 mark it with task_telefon).
  // Throws on an error of the database.
  virtual bool HasDuePhoneTask(int userNo, const QDateTime& now);

  // The history view of one activity.
  virtual void ShowActivityHistory(int taskNo);
};

namespace Areas {
// Installs the activities' face (nothing: the default again).
void InstallActivities(std::unique_ptr<ActivitiesFace> face);
ActivitiesFace& Activities();
}  // namespace Areas
