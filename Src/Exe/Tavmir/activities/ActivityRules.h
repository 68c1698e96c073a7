#pragma once
// The rules of an activity row (table Tasks) that do not need a window: the old
// type flags kept with the type, the kind of record an activity is attached to,
// the list text, the priority positions, the last type a user saved, the times a
// new activity starts with and the quarter hours of a meeting.
#include "Variant.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace ActivityRules {

// Task_Type: 0 task, 1 phone call, 2 meeting.
enum Type : int { Task = 0, Phone = 1, Meeting = 2 };
// Attachment_Type: what the activity belongs to.
enum Attachment : int { NoAttachment = 0, CaseAttachment = 1, CampaignAttachment = 2, OfferAttachment = 3 };

// A field's value as a whole number (a type, a user, a key), 0 when blank.
int Whole(const QVariant& v);

// The old flags written together with Task_Type.
struct Flags {
  bool tidsfastsat = true;  // Task_Tidsfastsat: not a meeting
  bool telefon = false;     // task_telefon: a phone call
};
Flags FlagsOfType(int type);
// The type of a row of a database that has no Task_Type: a row without
// Task_Tidsfastsat is a meeting, else task_telefon tells a phone call from a task.
int TypeOfFlags(bool tidsfastsat, bool telefon);

// The attachment a row belongs to: case before offer before campaign; a blank
// value or 0 is no attachment.
int AttachmentTypeOf(const Vb::Variant& caseNo, const Vb::Variant& offerNo, const Vb::Variant& campaign);

// Task_Tekst: the end time's text without leading blanks, a blank, the first 10
// characters of the follow-up type, a blank, the first 25 of the customer; cut to 40.
QString ListText(const QString& endText, const QString& followUpType, const QString& customer);
inline constexpr int kListTextLength = 40;

// The priority list's position of task_high (-1: nothing selected) and back (Null for none).
int PriorityPosition(const Vb::Variant& high);
Vb::Variant PriorityValue(int position);

// The setting Acttype as a type: 0 when it is missing or not a whole number.
int ActTypeOfSetting(const QString& setting);

// The day and start time a new activity gets from the caller's date (Null or 0:
// none) and its type. A start left as it was is nullopt (a new task keeps its
// empty start); std::optional holding Null clears it.
struct NewTimes {
  QDate date;
  std::optional<QVariant> start;
};
NewTimes NewActivityTimes(const Vb::Variant& dato, int type, const QDate& today);

// The start a type change gives outside history mode: 08:00 for a change to a
// phone call from another type, cleared for a change from a phone call to a
// meeting or a task; nullopt leaves it.
std::optional<QVariant> StartAfterTypeChange(int previousType, int newType);

// A meeting's time on the quarter hour: a start rounded down, an end up to the
// next quarter. nullopt when the time already lies on a quarter hour, or when
// rounding an end would pass midnight (an end after 23:45 stays as typed).
std::optional<QTime> QuarterHour(const QTime& time, bool isEnd);

}  // namespace ActivityRules

namespace ActivityRules {

// What a save checks of a row, in order (the values as the fields hold them; Null when blank).
struct RowValues {
  int type = Task;
  QVariant start, end, date, customer, followUpType, user;
  QVariant caseNo, job;  // the attached case and its job
  QString purpose;
  bool done = false;
  QString timeUsed;  // as typed
  QString result;
  int currentUser = 0;  // the logged-on user
};
// The field a failed check puts the focus on.
enum class Field { Unchanged, Start, End, Date, Customer, FollowUpType, User, Case, Job, Purpose, TimeUsed, Result };
// The first check the row fails: its text key ("" when the row may be stored), the page
// to select (-1: the page stays) and the field to focus.
struct Failure {
  QString key;
  int page = -1;
  Field focus = Field::Unchanged;
};
// A meeting needs a start and an end on the quarter hour, the start not after the end;
// a phone call a start; every activity a date, a customer, a follow-up type, a user, a
// case and a job together or neither, and a purpose; a typed time used is 0 to 999 whole
// minutes. A done activity is its own user's, with a result and a time used.
Failure Check(const RowValues& row);
QString CheckKey(const RowValues& row);
// A time used as typed: a whole number of minutes from 0 to 999 (blank is not one).
bool TimeUsedValid(const QString& typed);

}  // namespace ActivityRules
