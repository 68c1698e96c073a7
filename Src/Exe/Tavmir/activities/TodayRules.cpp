/*
 * Turns the today overview's choices into SQL text and a report formula. StartDate and EndDate map
 * a period kind and a shown date to a day range. WhereClause appends the user, that range, a type
 * condition and a state condition to "1=1", SortClause builds the ORDER BY keys, and ListSql joins
 * both into one SELECT on tasks. Each SQL part has two forms: from 6.2 the type is read from
 * Task_Type, before it from the flags task_tidsfastsat and task_telefon. The other helpers are
 * free functions with no shared state beyond the two boundary dates: heading name to sort column,
 * row text to style name, and three switches to a mask.
 */
#include "TodayRules.h"

#include "modCrystalReports.h"
#include "modDBUtil.h"

namespace TodayRules {

namespace {

// The first day Past reaches back to and the last day Future reaches; both go into the SQL as
// ordinary dates.
const QDate kFirstDay(1900, 1, 1);
const QDate kLastDay(2999, 12, 31);

// Each mask of one or two types maps to a text that starts with " and ". The empty mask and
// AllTypes (7) both give nothing, so choosing all three types adds no type condition. Example:
// MeetingBit|PhoneBit = 5 gives task_type 2 or 1 from 6.2.
QString typeCondition(int mask, bool from62) {
  if (from62) {
    switch (mask) {
      case MeetingBit:
        return QStringLiteral(" and task_type=2");
      case TaskBit:
        return QStringLiteral(" and task_type=0");
      case MeetingBit | TaskBit:
        return QStringLiteral(" and ((task_type=2) or (task_type=0))");
      case PhoneBit:
        return QStringLiteral(" and task_type=1");
      case MeetingBit | PhoneBit:
        return QStringLiteral(" and ((task_type=2) or (task_type=1))");
      case TaskBit | PhoneBit:
        return QStringLiteral(" and ((task_type=1) or (task_type=0))");
      default:
        return {};
    }
  }
  // Before 6.2 a meeting is the row without a fixed time, a phone call the row with the phone flag. A Yes/No
  // column holds 1 for Yes, so the flag is compared with True, not with Jet's -1, which matches no row.
  switch (mask) {
    case MeetingBit:
      return QStringLiteral(" and task_tidsfastsat=False and task_telefon=0");
    case TaskBit:
      return QStringLiteral(" and task_tidsfastsat=True and task_telefon=0");
    case MeetingBit | TaskBit:
      // A meeting and a task together are every row without the phone flag, whatever
      // task_tidsfastsat holds.
      return QStringLiteral(" and task_telefon=0");
    case PhoneBit:
      return QStringLiteral(" and task_tidsfastsat=True and task_telefon=True");
    case MeetingBit | PhoneBit:
      return QStringLiteral(
          " and ((task_tidsfastsat=False and task_telefon=0) or (task_tidsfastsat=True and task_telefon=True))");
    case TaskBit | PhoneBit:
      // A task and a phone call together are every row with a fixed time, whatever the phone flag
      // holds.
      return QStringLiteral(" and task_tidsfastsat=True");
    default:
      return {};
  }
}

// All (1), or any value other than Open and Done, adds no state condition.
QString stateCondition(int state) {
  if (state == Open) return QStringLiteral(" and task_udført=False");
  if (state == Done) return QStringLiteral(" and task_udført=True");
  return {};
}

}  // namespace

// Only Past moves the start back; every other kind starts on the shown day.
QDate StartDate(int period, const QDate& shown) { return period == Past ? kFirstDay : shown; }

QDate EndDate(int period, const QDate& shown) {
  switch (period) {
    // Seven days including the shown one: shown on the 3rd gives the 9th.
    case Week:
      return shown.addDays(6);
    case Month:
      // Example: 15 March gives 15 April, minus one day, so 14 April.
      return shown.addMonths(1).addDays(-1);
    case Future:
      return kLastDay;
    default:
      // Day and Past end on the shown day, so Past runs up to and including it.
      return shown;
  }
}

QDate MovePeriod(int period, const QDate& shown, int step, const QDate& today) {
  // Step 0 ignores the period and the shown date altogether.
  if (step == 0) return today;
  // The product is 64-bit, matching addDays' argument. Step -1 goes back seven days.
  if (period == Week) return shown.addDays(7LL * step);
  if (period == Month) return shown.addMonths(step);
  // Day, Past and Future all move one day per step.
  return shown.addDays(step);
}

// Starts from "1=1" so that each later part can be appended with " and ".
QString WhereClause(const Filter& filter, bool from62) {
  // Bits above the three type bits are dropped. With none of the three set, the condition matches
  // no row.
  if ((filter.typeMask & AllTypes) == 0) return QStringLiteral("1=2");
  QString where = QStringLiteral("1=1");
  // User 0 adds no user condition. The number is formatted from an int, so no typed text reaches
  // the SQL.
  if (filter.user != 0) where += QStringLiteral(" and task_bruger=") + QString::number(filter.user);
  where += QStringLiteral(" and task_dato>=") + modDBUtil::SqlValue(StartDate(filter.period, filter.shown)) +
           QStringLiteral(" and task_dato<=") + modDBUtil::SqlValue(EndDate(filter.period, filter.shown));
  // The masked value is passed on, so stray high bits cannot push a mask out of typeCondition's
  // cases. Example: mask 9 becomes 1, which selects meetings.
  return where + typeCondition(filter.typeMask & AllTypes, from62) + stateCondition(filter.state);
}

// The lambda picks the ascending or the reversed text of the leading key only. The keys that
// follow keep a fixed direction.
QString SortClause(int column, bool descending, bool from62) {
  auto first = [descending](const char* ascending, const char* reversed) {
    return QString::fromUtf8(descending ? reversed : ascending);
  };
  switch (column) {
    case ByDate:
      return first("task_dato ASC, task_start asc", "task_dato DESC, task_start asc") +
             (from62 ? QStringLiteral(", Task_Type ASC, task_high DESC") : QStringLiteral(", task_high DESC"));
    case ByType:
      // Before 6.2 ByType sorts by date ascending, whatever the direction.
      if (!from62) return QStringLiteral("task_dato ASC, task_start asc");
      return first("Task_Type ASC", "Task_Type DESC") + QStringLiteral(", task_dato ASC, task_start asc");
    case ByPriority:
      // High priority first while the direction is ascending.
      return first("task_high DESC", "task_high ASC") +
             (from62 ? QStringLiteral(", Task_Type ASC, task_dato ASC, task_start asc")
                     : QStringLiteral(", task_dato ASC, task_start asc"));
    case ByCustomer:
      return first("task_firmanavn ASC", "task_firmanavn DESC") +
             (from62 ? QStringLiteral(", task_dato ASC, task_start asc, Task_Type ASC, task_high ASC")
                     : QStringLiteral(", task_dato ASC, task_start asc, task_high ASC"));
    case ByContact:
      return first("task_kontaktnavn ASC", "task_kontaktnavn DESC") +
             (from62
                  ? QStringLiteral(", task_firmanavn ASC, task_dato ASC, task_start asc, Task_Type ASC, task_high DESC")
                  : QStringLiteral(", task_firmanavn ASC, task_dato ASC, task_start asc, task_high DESC"));
    case ByFollowUp:
      return first("task_aktivitet ASC", "task_aktivitet DESC") +
             (from62 ? QStringLiteral(", task_dato ASC, task_start asc, Task_Type ASC, task_high DESC")
                     : QStringLiteral(", task_dato ASC, task_start asc, task_high DESC"));
    // Done sorting adds date and start only, with no type or priority keys in either version.
    case ByDone:
      return first("task_udført ASC", "task_udført DESC") + QStringLiteral(", task_dato ASC, task_start asc");
    // Any other column, including the -1 that SortColumnOfHeading returns, sorts by date.
    default:
      return first("Task_dato ASC, task_start asc", "Task_dato DESC, task_start asc");
  }
}

QString ListSql(const Filter& filter, int sortColumn, bool descending, bool from62) {
  // Before 6.2 an empty task_end column comes ahead of all fields, so the result always has a
  // column of that name.
  return QStringLiteral("SELECT ") + (from62 ? QStringLiteral("* ") : QStringLiteral("'' as task_end, * ")) +
         QStringLiteral("FROM tasks WHERE ") + WhereClause(filter, from62) + QStringLiteral(" ORDER BY ") +
         SortClause(sortColumn, descending, from62);
}

int SortColumnOfHeading(const QString& columnName, bool from62) {
  // The heading name is upper-cased, so "task_dato" and "Task_Dato" give the same column.
  const QString name = columnName.toUpper();
  if (name == QLatin1String("TASK_DATO")) return ByDate;
  if (name == QLatin1String("TASK_TYPE_ICON")) return from62 ? ByType : -1;
  if (name == QLatin1String("TASK_PRIORITY_ICON")) return from62 ? ByPriority : -1;
  if (name == QLatin1String("TASK_FIRMANAVN")) return ByCustomer;
  if (name == QLatin1String("TASK_KONTAKTNAVN")) return ByContact;
  if (name == QLatin1String("TASK_AKTIVITET")) return ByFollowUp;
  // This name holds a non-ASCII letter, so it is built as a QString from the source text rather
  // than as a Latin-1 view.
  if (name == QStringLiteral("TASK_UDFØRT")) return ByDone;
  return -1;
}

// The date parts come from CrystalDate. State All, or any value besides Done and Open, adds no
// condition on the done flag.
QString ReportFormula(const QDate& start, const QDate& end, int state) {
  QString formula = QStringLiteral("     {tasks.task_dato}>=") + modCrystalReports::CrystalDate(start) +
                    QStringLiteral(" and {tasks.task_dato}<=") + modCrystalReports::CrystalDate(end);
  if (state == Done) formula += QStringLiteral(" and {tasks.Task_udført}=Yes");
  if (state == Open) formula += QStringLiteral(" and {tasks.Task_udført}=No");
  return formula;
}

QString TypeStyle(const QString& typeText) {
  // Trimmed, so " 0 " still counts as a task. Anything other than "0" or "1", including "2" and
  // blank, is a meeting.
  const QString t = typeText.trimmed();
  if (t == QLatin1String("0")) return QStringLiteral("Task");
  if (t == QLatin1String("1")) return QStringLiteral("Phone");
  return QStringLiteral("Meeting");
}

QString PriorityStyle(const QString& priorityText) {
  const QString t = priorityText.trimmed();
  // "1", blank and any other text give an empty name, so no priority picture is shown.
  if (t == QLatin1String("0")) return QStringLiteral("Low");
  if (t == QLatin1String("2")) return QStringLiteral("High");
  return {};
}

int TypeMask(bool meetings, bool tasks, bool phones) {
  // Example: meetings and phones on gives 1|4 = 5. All three off gives 0, which WhereClause turns
  // into "1=2".
  return (meetings ? MeetingBit : 0) | (tasks ? TaskBit : 0) | (phones ? PhoneBit : 0);
}

}  // namespace TodayRules
