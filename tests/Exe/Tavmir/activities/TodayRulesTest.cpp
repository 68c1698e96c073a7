// The today overview's rules as tables: the periods of a shown day and their moves,
// the WHERE clause over every type mask, both database versions and the three
// states, the ORDER BY of every sort column, the headings that sort and the
// report's formula.
#include "TodayRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

using namespace TodayRules;

const QDate kWednesday(2026, 12, 16);

struct PeriodCase {
  const char* name;
  int period;
  QDate shown, start, end, previous, next;
};
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }

class PeriodTable : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodTable, StartEndAndMoves) {
  const PeriodCase& c = GetParam();
  EXPECT_EQ(StartDate(c.period, c.shown), c.start);
  EXPECT_EQ(EndDate(c.period, c.shown), c.end);
  EXPECT_EQ(MovePeriod(c.period, c.shown, -1, kWednesday), c.previous);
  EXPECT_EQ(MovePeriod(c.period, c.shown, 1, kWednesday), c.next);
  EXPECT_EQ(MovePeriod(c.period, c.shown, 0, kWednesday), kWednesday) << "Today";
}

INSTANTIATE_TEST_SUITE_P(
    TodayRules, PeriodTable,
    ::testing::Values(
        PeriodCase{"Day", Day, kWednesday, kWednesday, kWednesday, QDate(2026, 12, 15), QDate(2026, 12, 17)},
        PeriodCase{"WeekFromWednesdayToTuesday", Week, kWednesday, kWednesday, QDate(2026, 12, 22), QDate(2026, 12, 9),
                   QDate(2026, 12, 23)},
        PeriodCase{"Month", Month, kWednesday, kWednesday, QDate(2027, 1, 15), QDate(2026, 11, 16), QDate(2027, 1, 16)},
        PeriodCase{"MonthFrom31January", Month, QDate(2027, 1, 31), QDate(2027, 1, 31), QDate(2027, 2, 27),
                   QDate(2026, 12, 31), QDate(2027, 2, 28)},
        PeriodCase{"MonthFrom31JanuaryOfALeapYear", Month, QDate(2028, 1, 31), QDate(2028, 1, 31), QDate(2028, 2, 28),
                   QDate(2027, 12, 31), QDate(2028, 2, 29)},
        PeriodCase{"Past", Past, kWednesday, QDate(1900, 1, 1), kWednesday, QDate(2026, 12, 15), QDate(2026, 12, 17)},
        PeriodCase{"Future", Future, kWednesday, kWednesday, QDate(2999, 12, 31), QDate(2026, 12, 15),
                   QDate(2026, 12, 17)}),
    [](const ::testing::TestParamInfo<PeriodCase>& c) { return std::string(c.param.name); });

TEST(TodayRules, TheWhereClauseOfOneUsersOpenMeetingsOfADay) {
  const Filter f{2, QDate(2026, 12, 13), Day, MeetingBit, Open};
  EXPECT_EQ(WhereClause(f, true),
            "1=1 and task_bruger=2 and task_dato>=#12/13/2026# and task_dato<=#12/13/2026# and task_type=2 and "
            "task_udført=False");
  const Filter everyone{0, QDate(2026, 12, 13), Week, AllTypes, All};
  EXPECT_EQ(WhereClause(everyone, true), "1=1 and task_dato>=#12/13/2026# and task_dato<=#12/19/2026#")
      << "no user, every type, every state: no further condition";
  const Filter done{5, QDate(2026, 12, 13), Past, TaskBit | PhoneBit, Done};
  EXPECT_EQ(WhereClause(done, false),
            "1=1 and task_bruger=5 and task_dato>=#01/01/1900# and task_dato<=#12/13/2026# and "
            "task_tidsfastsat=True and task_udført=True");
}

TEST(TodayRules, EveryTypeMaskHasItsConditionInBothVersions) {
  struct Case {
    int mask;
    const char* from62;
    const char* before62;
  };
  const Case cases[] = {
      {1, " and task_type=2", " and task_tidsfastsat=False and task_telefon=0"},
      {2, " and task_type=0", " and task_tidsfastsat=True and task_telefon=0"},
      {3, " and ((task_type=2) or (task_type=0))", " and task_telefon=0"},
      {4, " and task_type=1", " and task_tidsfastsat=True and task_telefon=True"},
      {5, " and ((task_type=2) or (task_type=1))",
       " and ((task_tidsfastsat=False and task_telefon=0) or (task_tidsfastsat=True and task_telefon=True))"},
      {6, " and ((task_type=1) or (task_type=0))", " and task_tidsfastsat=True"},
      {7, "", ""},
  };
  const QString period = "1=1 and task_bruger=2 and task_dato>=#12/13/2026# and task_dato<=#12/13/2026#";
  for (const Case& c : cases)
    for (int state : {Open, All, Done}) {
      const QString tail =
          state == Open ? " and task_udført=False" : (state == Done ? " and task_udført=True" : QString());
      const Filter f{2, QDate(2026, 12, 13), Day, c.mask, state};
      EXPECT_EQ(WhereClause(f, true), period + QString::fromUtf8(c.from62) + tail) << c.mask << "/" << state;
      EXPECT_EQ(WhereClause(f, false), period + QString::fromUtf8(c.before62) + tail) << c.mask << "/" << state;
    }
  for (bool from62 : {true, false})
    for (int state : {Open, All, Done})
      EXPECT_EQ(WhereClause(Filter{2, kWednesday, Future, 0, state}, from62), "1=2") << "no type: nothing listed";
}

TEST(TodayRules, TheSortClauseOfEveryColumn) {
  struct Case {
    int column;
    const char* ascending62;
    const char* descending62;
    const char* ascending61;
  };
  const Case cases[] = {
      {0, "task_dato ASC, task_start asc, Task_Type ASC, task_high DESC",
       "task_dato DESC, task_start asc, Task_Type ASC, task_high DESC",
       "task_dato ASC, task_start asc, task_high DESC"},
      {1, "Task_Type ASC, task_dato ASC, task_start asc", "Task_Type DESC, task_dato ASC, task_start asc",
       "task_dato ASC, task_start asc"},
      {2, "task_high DESC, Task_Type ASC, task_dato ASC, task_start asc",
       "task_high ASC, Task_Type ASC, task_dato ASC, task_start asc", "task_high DESC, task_dato ASC, task_start asc"},
      {3, "task_firmanavn ASC, task_dato ASC, task_start asc, Task_Type ASC, task_high ASC",
       "task_firmanavn DESC, task_dato ASC, task_start asc, Task_Type ASC, task_high ASC",
       "task_firmanavn ASC, task_dato ASC, task_start asc, task_high ASC"},
      {4, "task_kontaktnavn ASC, task_firmanavn ASC, task_dato ASC, task_start asc, Task_Type ASC, task_high DESC",
       "task_kontaktnavn DESC, task_firmanavn ASC, task_dato ASC, task_start asc, Task_Type ASC, task_high DESC",
       "task_kontaktnavn ASC, task_firmanavn ASC, task_dato ASC, task_start asc, task_high DESC"},
      {5, "task_aktivitet ASC, task_dato ASC, task_start asc, Task_Type ASC, task_high DESC",
       "task_aktivitet DESC, task_dato ASC, task_start asc, Task_Type ASC, task_high DESC",
       "task_aktivitet ASC, task_dato ASC, task_start asc, task_high DESC"},
      {6, "task_udført ASC, task_dato ASC, task_start asc", "task_udført DESC, task_dato ASC, task_start asc",
       "task_udført ASC, task_dato ASC, task_start asc"},
      {9, "Task_dato ASC, task_start asc", "Task_dato DESC, task_start asc", "Task_dato ASC, task_start asc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortClause(c.column, false, true), QString::fromUtf8(c.ascending62)) << c.column;
    EXPECT_EQ(SortClause(c.column, true, true), QString::fromUtf8(c.descending62)) << c.column;
    EXPECT_EQ(SortClause(c.column, false, false), QString::fromUtf8(c.ascending61)) << c.column;
  }
  EXPECT_EQ(SortClause(ByDate, true, false), "task_dato DESC, task_start asc, task_high DESC");
  EXPECT_EQ(SortClause(ByType, true, false), "task_dato ASC, task_start asc") << "before 6.2 the type has no order";
}

TEST(TodayRules, TheStatementOfTheList) {
  const Filter f{3, QDate(2026, 12, 13), Day, AllTypes, All};
  EXPECT_EQ(ListSql(f, ByDate, false, true),
            "SELECT * FROM tasks WHERE 1=1 and task_bruger=3 and task_dato>=#12/13/2026# and "
            "task_dato<=#12/13/2026# ORDER BY task_dato ASC, task_start asc, Task_Type ASC, task_high DESC");
  EXPECT_TRUE(ListSql(f, ByDate, false, false).startsWith("SELECT '' as task_end, * FROM tasks WHERE 1=1"));
}

TEST(TodayRules, TheHeadingsThatSort) {
  struct Case {
    const char* name;
    int from62, before62;
  };
  for (const Case& c : {Case{"Task_Dato", 0, 0}, Case{"task_type_icon", 1, -1}, Case{"TASK_PRIORITY_ICON", 2, -1},
                        Case{"Task_firmanavn", 3, 3}, Case{"Task_kontaktnavn", 4, 4}, Case{"Task_aktivitet", 5, 5},
                        Case{"Task_Udført", 6, 6}, Case{"Task_Start", -1, -1}, Case{"Task_fuld_tekst", -1, -1}}) {
    EXPECT_EQ(SortColumnOfHeading(QString::fromUtf8(c.name), true), c.from62) << c.name;
    EXPECT_EQ(SortColumnOfHeading(QString::fromUtf8(c.name), false), c.before62) << c.name;
  }
}

TEST(TodayRules, TheReportFormulaTakesThePeriodAndTheState) {
  const QDate day(2026, 12, 13);
  EXPECT_EQ(ReportFormula(day, day, Open),
            "     {tasks.task_dato}>=date(2026,12,13) and {tasks.task_dato}<=date(2026,12,13) and "
            "{tasks.Task_udført}=No");
  EXPECT_EQ(
      ReportFormula(QDate(1900, 1, 1), day, Done),
      "     {tasks.task_dato}>=date(1900,1,1) and {tasks.task_dato}<=date(2026,12,13) and {tasks.Task_udført}=Yes");
  EXPECT_EQ(ReportFormula(day, day, All),
            "     {tasks.task_dato}>=date(2026,12,13) and {tasks.task_dato}<=date(2026,12,13)");
}

TEST(TodayRules, TheIconsOfTypeAndPriority) {
  for (const auto& [text, style] : std::vector<std::pair<QString, QString>>{
           {"2", "Meeting"}, {"0", "Task"}, {"1", "Phone"}, {"", "Meeting"}, {"7", "Meeting"}})
    EXPECT_EQ(TypeStyle(text), style) << text.toStdString();
  for (const auto& [text, style] :
       std::vector<std::pair<QString, QString>>{{"0", "Low"}, {"2", "High"}, {"1", ""}, {"", ""}})
    EXPECT_EQ(PriorityStyle(text), style) << text.toStdString();
}

TEST(TodayRules, TheTypeMaskOfTheSwitches) {
  EXPECT_EQ(TypeMask(false, false, false), 0);
  EXPECT_EQ(TypeMask(true, false, false), MeetingBit);
  EXPECT_EQ(TypeMask(false, true, false), TaskBit);
  EXPECT_EQ(TypeMask(false, false, true), PhoneBit);
  EXPECT_EQ(TypeMask(true, true, true), AllTypes);
}

}  // namespace
