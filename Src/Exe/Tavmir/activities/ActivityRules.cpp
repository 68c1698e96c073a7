/*
 * Window-free rules of an activity row, as functions of plain values: type flags both ways, the
 * attachment kind, list text, priority positions, the saved type setting, start times for a new
 * activity or a type change, quarter-hour rounding, and the ordered save checks. Check returns the
 * first failure with its text key, page and field; ActivityChecks turns that into a message and
 * focus.
 */
#include "ActivityRules.h"

#include "modUtil.h"

namespace ActivityRules {

// A blank value gives 0; anything else is converted with toLong.
int Whole(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)) ? 0 : Vb::Variant(v).toLong(); }

// Meeting gives {false, false}, Phone {true, true}, Task {true, false}.
Flags FlagsOfType(int type) { return Flags{type != Meeting, type == Phone}; }

int TypeOfFlags(bool tidsfastsat, bool telefon) {
  // Without tidsfastsat the row is a meeting, whatever telefon says.
  if (!tidsfastsat) return Meeting;
  return telefon ? Phone : Task;
}

// The first value neither blank nor 0 wins: case 7 with offer 3 gives CaseAttachment.
int AttachmentTypeOf(const Vb::Variant& caseNo, const Vb::Variant& offerNo, const Vb::Variant& campaign) {
  if (!modUtil::IsBlankOrZero(caseNo)) return CaseAttachment;
  if (!modUtil::IsBlankOrZero(offerNo)) return OfferAttachment;
  if (!modUtil::IsBlankOrZero(campaign)) return CampaignAttachment;
  return NoAttachment;
}

QString ListText(const QString& endText, const QString& followUpType, const QString& customer) {
  QString end = endText;
  while (end.startsWith(u' ')) end.remove(0, 1);
  const QString text = end + u' ' + followUpType.left(10) + u' ' + customer.left(25);
  // The parts can reach 42 characters (end text + 1 + 10 + 1 + 25), so for a short end text the
  // last characters of a long customer name may be cut.
  return text.left(kListTextLength);
}

int PriorityPosition(const Vb::Variant& high) {
  if (modUtil::IsBlank(high)) return -1;
  bool ok = false;
  // " 1 " gives 1; "3", "x" or blank give -1.
  const int position = high.toString().trimmed().toInt(&ok);
  return ok && position >= 0 && position <= 2 ? position : -1;
}

Vb::Variant PriorityValue(int position) {
  return position >= 0 && position <= 2 ? Vb::Variant(position) : Vb::Variant::null();
}

int ActTypeOfSetting(const QString& setting) {
  bool ok = false;
  const int type = setting.trimmed().toInt(&ok);
  // A setting that is not a whole number gives Task (0).
  return ok ? type : Task;
}

NewTimes NewActivityTimes(const Vb::Variant& dato, int type, const QDate& today) {
  const QVariant value = dato.toQVariant();
  QDateTime when;
  // Only a date-time or a date counts as a date; Null, 0 or text falls through to today.
  if (value.metaType().id() == QMetaType::QDateTime)
    when = value.toDateTime();
  else if (value.metaType().id() == QMetaType::QDate)
    when = QDateTime(value.toDate(), QTime(0, 0));
  if (when.isValid()) {
    const QTime time = when.time();
    // A midnight time becomes 08:00; any other keeps hour and minute, so 14:37:20 gives 14:37.
    return {when.date(), QVariant(time == QTime(0, 0) ? QTime(8, 0) : QTime(time.hour(), time.minute()))};
  }
  // Without a date: a phone call starts at 08:00, a meeting's start is cleared, a task's is left.
  if (type == Phone) return {today, QVariant(QTime(8, 0))};
  if (type == Meeting) return {today, QVariant()};
  return {today, std::nullopt};
}

std::optional<QVariant> StartAfterTypeChange(int previousType, int newType) {
  // Task to meeting, meeting to task, or no change gives nullopt.
  if (newType == Phone && previousType != Phone) return QVariant(QTime(8, 0));
  if (previousType == Phone && newType != Phone) return QVariant();
  return std::nullopt;
}

std::optional<QTime> QuarterHour(const QTime& time, bool isEnd) {
  if (!time.isValid() || time.minute() % 15 == 0) return std::nullopt;
  // 10:37 rounds to 10:30 as a start and to 10:45 as an end; 10:52 as an end becomes 11:00, and
  // 23:52 gives nullopt.
  const int quarter = time.minute() / 15 * 15;
  if (!isEnd) return QTime(time.hour(), quarter);
  if (quarter + 15 < 60) return QTime(time.hour(), quarter + 15);
  if (time.hour() == 23) return std::nullopt;
  return QTime(time.hour() + 1, 0);
}

}  // namespace ActivityRules

namespace ActivityRules {

namespace {
bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }
// Looks at the minutes only; seconds are ignored.
bool onQuarter(const QVariant& v) { return v.toTime().minute() % 15 == 0; }
}  // namespace

bool TimeUsedValid(const QString& typed) {
  const QString t = typed.trimmed();
  // One to three digits after trimming: " 45 " passes, "1000", "-5" and "4.5" fail.
  if (t.isEmpty() || t.size() > 3) return false;
  for (const QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

Failure Check(const RowValues& row) {
  // The meeting checks come first and keep the current page.
  if (row.type == Meeting) {
    if (blank(row.start)) return {QStringLiteral("Text.7"), -1, Field::Start};
    if (!onQuarter(row.start)) return {QStringLiteral("Text.4"), -1, Field::Start};
    if (blank(row.end)) return {QStringLiteral("Text.8"), -1, Field::End};
    if (!onQuarter(row.end)) return {QStringLiteral("Text.4"), -1, Field::End};
    // Compares times only.
    if (row.start.toTime() > row.end.toTime()) return {QStringLiteral("Activity.EndBeforeStart"), -1, Field::Unchanged};
  }
  if (row.type == Phone && blank(row.start)) return {QStringLiteral("Text.9"), -1, Field::Start};
  if (blank(row.date)) return {QStringLiteral("Text.51"), -1, Field::Date};
  if (blank(row.customer)) return {QStringLiteral("Text.10"), -1, Field::Customer};
  if (blank(row.followUpType)) return {QStringLiteral("Text.11"), -1, Field::FollowUpType};
  if (blank(row.user)) return {QStringLiteral("Activity.NoUser"), -1, Field::User};
  const bool hasCase = !modUtil::IsBlankOrZero(Vb::Variant(row.caseNo));
  const bool hasJob = !modUtil::IsBlankOrZero(Vb::Variant(row.job));
  // A job without a case focuses the case, a case without a job the job, both on page 3.
  if (hasCase != hasJob) {
    if (hasJob) return {QStringLiteral("Text.107"), 3, Field::Case};
    return {QStringLiteral("Text.108"), 3, Field::Job};
  }
  if (row.purpose.trimmed().isEmpty()) return {QStringLiteral("text.83"), 0, Field::Purpose};
  // A time used that is typed is whole minutes, done or not (the column holds 0 to 999).
  const bool badTime = !row.timeUsed.trimmed().isEmpty() && !TimeUsedValid(row.timeUsed);
  // A not-done activity can now fail only on a badly typed time used.
  if (!row.done) return badTime ? Failure{QStringLiteral("Text.44"), 1, Field::TimeUsed} : Failure{};
  // A done activity must belong to the logged-on user before its time, result and time used are
  // checked.
  if (Vb::Variant(row.user).toLong() != row.currentUser) return {QStringLiteral("Text.119"), -1, Field::User};
  if (badTime) return {QStringLiteral("Text.44"), 1, Field::TimeUsed};
  if (row.result.isEmpty()) return {QStringLiteral("Text.110"), 1, Field::Result};
  if (row.timeUsed.trimmed().isEmpty()) return {QStringLiteral("Text.111"), 1, Field::TimeUsed};
  return {};
}

// Only the key, for callers that need no page or field.
QString CheckKey(const RowValues& row) { return Check(row).key; }

}  // namespace ActivityRules
