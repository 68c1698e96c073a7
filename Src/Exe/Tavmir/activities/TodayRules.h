#pragma once
// The rules of the today overview that need no window: the period a shown date
// and a period kind make, the move of that period, the WHERE and ORDER BY of
// the list, the report formula of the list, the column a heading sorts by and
// the caption's dates. Databases before 6.2 have no Task_Type: their types are
// told by the flags task_tidsfastsat and task_telefon, and their lists sort and
// select without the type and priority columns.
#include <QDate>
#include <QString>

namespace TodayRules {

// The period kinds of the tool bar: Day, Week, Month, Past, Future.
enum Period : int { Day = 0, Week = 1, Month = 2, Past = 3, Future = 4 };
// The bits of the type mask: the types the list shows.
enum TypeBit : int { MeetingBit = 1, TaskBit = 2, PhoneBit = 4, AllTypes = 7 };
// The state filter: open, all, done.
enum State : int { Open = 0, All = 1, Done = 2 };
// The sort columns (the heading's column): anything else sorts by date.
enum SortColumn : int {
  ByDate = 0,
  ByType = 1,
  ByPriority = 2,
  ByCustomer = 3,
  ByContact = 4,
  ByFollowUp = 5,
  ByDone = 6,
};

// The first and last day of the period: a week and a month begin on the shown day
// (a month ends a day before the same day of the next month, so 31 January gives
// 27 or 28 February); Past runs from 1 January 1900, Future to 31 December 2999.
QDate StartDate(int period, const QDate& shown);
QDate EndDate(int period, const QDate& shown);
// The shown date after Prev (-1), Today (0) or Next (+1): step 0 is today, else a
// day, a week or a month of the period (a day for Past and Future).
QDate MovePeriod(int period, const QDate& shown, int step, const QDate& today);

// What the list shows.
struct Filter {
  int user = 0;  // 0: every user
  QDate shown;
  int period = Day;
  int typeMask = AllTypes;
  int state = Open;
};
// The condition after WHERE; "1=2" when no type is chosen.
QString WhereClause(const Filter& filter, bool from62);
// The ORDER BY text of a sort column; the direction reverses the first key only.
QString SortClause(int column, bool descending, bool from62);
// The whole statement of the list (before 6.2 an empty task_end column first).
QString ListSql(const Filter& filter, int sortColumn, bool descending, bool from62);

// The sort column of a heading by the column's name (any case), -1 when that
// heading does not sort (the type and priority headings before 6.2, the hidden ones).
int SortColumnOfHeading(const QString& columnName, bool from62);

// The report's selection of the period and the state (the user's part follows it).
QString ReportFormula(const QDate& start, const QDate& end, int state);

// The picture of a row's type by the text of Task_Type ("Meeting", "Task", "Phone"; a
// meeting for anything else) and of its priority by the text of task_high ("Low",
// "High"; none for a medium or blank priority).
QString TypeStyle(const QString& typeText);
QString PriorityStyle(const QString& priorityText);

// The type mask of the three type switches.
int TypeMask(bool meetings, bool tasks, bool phones);

}  // namespace TodayRules
