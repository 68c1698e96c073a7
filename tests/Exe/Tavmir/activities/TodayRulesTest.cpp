// The today overview's rules as tables: the periods of a shown day and their moves,
// the rows the list's condition selects over every type mask, both database
// versions and the three states, the list's order, the ORDER BY of every sort
// column, the headings that sort and the report's formula.
#include "TodayRules.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "SessionFixture.h"
#include "TestRows.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <utility>
#include <vector>

namespace {

using namespace TodayRules;

// Checks the pure rules behind the today list without a window: each period's first and last day
// and its moves, the WHERE condition run against seeded Tasks rows, the full list statement's
// order, the ORDER BY text for each sort column, the heading-to-column map, the report formula,
// the icon styles and the type mask. The period, text and mask rules are called directly on
// values. Only the TodayRows fixture touches the database: it seeds its rows in SetUp and reads
// activity names back through selected and where. The condition, sort and heading checks run with
// the version flag both true and false, covering the 6.2 form and the older one.
const QDate kWednesday(2026, 12, 16);

// One row of the period table holds the shown day, the start and end that StartDate and EndDate
// must give for it, and where one step back and one step forward must land. name is both the
// printed value and the generated test name.
struct PeriodCase {
  const char* name;
  int period;
  QDate shown, start, end, previous, next;
};
// Lets gtest print a failing case by its name instead of as a byte dump of the struct.
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }

class PeriodTable : public ::testing::TestWithParam<PeriodCase> {};

// Moving by zero must jump to the today argument whatever the shown day and period. kWednesday is
// passed as today so that this check has a known answer.
TEST_P(PeriodTable, StartEndAndMoves) {
  const PeriodCase& c = GetParam();
  EXPECT_EQ(StartDate(c.period, c.shown), c.start);
  EXPECT_EQ(EndDate(c.period, c.shown), c.end);
  EXPECT_EQ(MovePeriod(c.period, c.shown, -1, kWednesday), c.previous);
  EXPECT_EQ(MovePeriod(c.period, c.shown, 1, kWednesday), c.next);
  EXPECT_EQ(MovePeriod(c.period, c.shown, 0, kWednesday), kWednesday) << "Today";
}

// A week starts on the shown day itself, not on a fixed weekday: from the 16th it ends six days
// on, on the 22nd, and moves by seven. A month ends one day before the same day of the next month,
// so the 16th runs to the 15th. From 31 January the next month clamps to 28 February, so the
// period ends on the 27th and the next step lands on the 28th; in a leap year those become the
// 28th and the 29th. Past and Future fix one end and move by a single day.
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

// ---------------------------------------------------------------- the rows the list selects

const QDate kSunday(2026, 12, 13);

// User 2's activities on Sunday 13 December 2026, one of each type open and done, and beside them
// one of another user, one the day before, one the day after and one eight days later. Each type
// has the flags the databases before 6.2 tell it by (a meeting has no fixed time, a call is a
// phone task); a done one has the high priority, an open one the low.
class TodayRows : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // Type numbers as the rows store them: meeting 2, task 0, call 1. The Done suffix names each
    // type's closed twin.
    const std::pair<const char*, int> types[] = {{"meeting", 2}, {"task", 0}, {"call", 1}};
    for (const auto& [name, type] : types) {
      add(QString::fromLatin1(name), 2, kSunday, type, false);
      add(QString::fromLatin1(name) + QStringLiteral("Done"), 2, kSunday, type, true);
    }
    // otherUser is on the same day but belongs to user 5, so only the user term can exclude it.
    // The three date rows can only be excluded by the period.
    add(QStringLiteral("otherUser"), 5, kSunday, 2, false);
    add(QStringLiteral("dayBefore"), 2, kSunday.addDays(-1), 2, false);
    add(QStringLiteral("dayAfter"), 2, kSunday.addDays(1), 2, false);
    add(QStringLiteral("eightDaysLater"), 2, kSunday.addDays(8), 2, false);
  }
  // Derives the pre-6.2 flags from the type. A meeting (2) gets Task_Tidsfastsat false and
  // task_telefon false, a call (1) gets both true, and a task (0) gets Tidsfastsat only, so tasks
  // and calls differ only in task_telefon. task_high is 2 for done rows and 0 for open ones, which
  // lets priority order separate each type's twins.
  static void add(const QString& name, int user, const QDate& day, int type, bool done) {
    Rows::Activity(user)
        .on(day)
        .type(type)
        .done(done)
        .set(QStringLiteral("Task_Tidsfastsat"), type != 2)
        .set(QStringLiteral("task_telefon"), type == 1)
        .set(QStringLiteral("task_high"), done ? 2 : 0)
        .what(name)
        .add();
  }
  // The activities a statement selects, by name, in its order.
  static QStringList selected(const QString& sql) {
    QStringList names;
    auto rs = MainDatabase()->OpenRecordset(sql, Jet::dbOpenSnapshot);
    // A snapshot is read from the first row to EOF, so names keep the statement's own order. Only
    // where sorts them afterwards.
    for (; !rs->EOF(); rs->MoveNext()) names << rs->Fields(QStringLiteral("Task_aktivitet")).Value().toString();
    return names;
  }
  // The activities the condition selects, by name, sorted.
  static QStringList where(const Filter& f, bool from62) {
    // The condition is appended straight after a bare SELECT ... WHERE, so WhereClause must return
    // the expression alone, without the keyword. The names are then sorted, because the condition
    // imposes no order.
    QStringList names = selected(QStringLiteral("SELECT Task_aktivitet FROM tasks WHERE ") + WhereClause(f, from62));
    names.sort();
    return names;
  }
};

TEST_F(TodayRows, TheConditionSelectsTheUsersActivitiesOfThePeriodAndState) {
  struct Case {
    const char* name;
    Filter filter;
    QStringList selected;
  };
  // User 0 selects every user, which is why the week case keeps otherUser. A week from Sunday runs
  // to the next Saturday, so dayAfter is in while dayBefore and eightDaysLater are out. Past ends
  // on the shown day, so dayBefore falls in that period but is an open meeting and fails the
  // state. Future starts on the shown day, so dayBefore is the one row it excludes by date.
  const Case cases[] = {
      {"one user's open meetings of a day", {2, kSunday, Day, MeetingBit, Open}, {"meeting"}},
      {"everyone's activities of a week, every type and state",
       {0, kSunday, Week, AllTypes, All},
       {"call", "callDone", "dayAfter", "meeting", "meetingDone", "otherUser", "task", "taskDone"}},
      {"one user's done tasks and calls of the past",
       {2, kSunday, Past, TaskBit | PhoneBit, Done},
       {"callDone", "taskDone"}},
      {"one user's open meetings of the future",
       {2, kSunday, Future, MeetingBit, Open},
       {"dayAfter", "eightDaysLater", "meeting"}},
  };
  // Each case runs with from62 true and false, so the Task_Type condition and the flag condition
  // must pick the same rows.
  for (const Case& c : cases)
    for (bool from62 : {true, false}) EXPECT_EQ(where(c.filter, from62), c.selected) << c.name << ", 6.2: " << from62;
}

TEST_F(TodayRows, EveryTypeMaskSelectsItsTypesInBothVersions) {
  // Lists each mask's types by name. The state then decides whether the plain name, the Done twin
  // or both are expected; for example, TaskBit|PhoneBit with All gives call, callDone, task and
  // taskDone after sorting.
  const std::pair<int, QStringList> types[] = {
      {MeetingBit, {"meeting"}},
      {TaskBit, {"task"}},
      {MeetingBit | TaskBit, {"meeting", "task"}},
      {PhoneBit, {"call"}},
      {MeetingBit | PhoneBit, {"call", "meeting"}},
      {TaskBit | PhoneBit, {"call", "task"}},
      {AllTypes, {"call", "meeting", "task"}},
  };
  for (const auto& [mask, names] : types)
    for (int state : {Open, All, Done}) {
      QStringList expected;
      for (const QString& name : names) {
        if (state != Done) expected << name;
        if (state != Open) expected << name + QStringLiteral("Done");
      }
      expected.sort();
      for (bool from62 : {true, false})
        EXPECT_EQ(where(Filter{2, kSunday, Day, mask, state}, from62), expected)
            << "mask " << mask << ", state " << state << ", 6.2: " << from62;
    }
  // Future from Wednesday still covers eightDaysLater, an open meeting of user 2. So for Open and
  // All, an empty result can only come from the zero mask, not from the period.
  for (bool from62 : {true, false})
    for (int state : {Open, All, Done})
      EXPECT_TRUE(where(Filter{2, kWednesday, Future, 0, state}, from62).isEmpty()) << "no type: nothing listed";
}

TEST_F(TodayRows, TheListSortsByDateTypeAndPriority) {
  const Filter week{2, kSunday, Week, AllTypes, All};
  // From 6.2 the Sunday rows order by Task_Type (task 0, call 1, meeting 2). Within a type,
  // task_high DESC puts the done twin, with priority 2, before its open one.
  const QStringList sunday{"taskDone", "task", "callDone", "call", "meetingDone", "meeting"};
  EXPECT_EQ(selected(ListSql(week, ByDate, false, true)), sunday + QStringList{"dayAfter"})
      << "by day, then a task, a call, a meeting, the higher priority first";
  // Descending flips only task_dato. The tie-breakers stay as they are, so the Sunday block keeps
  // its inner order behind dayAfter.
  EXPECT_EQ(selected(ListSql(week, ByDate, true, true)), QStringList{"dayAfter"} + sunday)
      << "descending: the later day first, the rest as before";
  // Before 6.2 the list has an empty task_end of its own and no order by type: by day, then priority.
  const Filter day{2, kSunday, Day, AllTypes, All};
  // Fields(0) reads the first row, so this check needs the day to have rows. The old statement
  // puts an empty task_end column before all the others.
  auto rs = MainDatabase()->OpenRecordset(ListSql(day, ByDate, false, false), Jet::dbOpenSnapshot);
  EXPECT_EQ(rs->Fields(0).Name().toLower(), QStringLiteral("task_end"));
  EXPECT_EQ(rs->Fields(0).Value().toString(), QString());
  const QStringList names = selected(ListSql(day, ByDate, false, false));
  // Before 6.2 there is no type term, so task_high DESC alone orders the six rows. The three done
  // rows, with priority 2, therefore come first, in no fixed type order.
  ASSERT_EQ(names.size(), 6);
  for (const QString& name : names.mid(0, 3)) EXPECT_TRUE(name.endsWith(QStringLiteral("Done"))) << name.toStdString();
}

TEST(TodayRules, TheSortClauseOfEveryColumn) {
  struct Case {
    int column;
    const char* ascending62;
    const char* descending62;
    const char* ascending61;
  };
  // Each clause leads with the chosen column, flipped by descending, and follows with fixed
  // tie-breakers that are never flipped. The priority column's ascending form is task_high DESC,
  // so high priority leads. Before 6.2 every Task_Type term is dropped and the remaining terms
  // keep their places.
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
  // The strings are compared exactly, so letter case (task_start asc, and Task_dato in column 9)
  // and the separators are part of the rule. Descending is only checked for the 6.2 forms in this
  // loop.
  for (const Case& c : cases) {
    EXPECT_EQ(SortClause(c.column, false, true), QString::fromUtf8(c.ascending62)) << c.column;
    EXPECT_EQ(SortClause(c.column, true, true), QString::fromUtf8(c.descending62)) << c.column;
    EXPECT_EQ(SortClause(c.column, false, false), QString::fromUtf8(c.ascending61)) << c.column;
  }
  EXPECT_EQ(SortClause(ByDate, true, false), "task_dato DESC, task_start asc, task_high DESC");
  // Before 6.2 the type column yields only the date tie-breakers, unchanged by descending. This is
  // the same text as column 1's older ascending form.
  EXPECT_EQ(SortClause(ByType, true, false), "task_dato ASC, task_start asc") << "before 6.2 the type has no order";
}

TEST(TodayRules, TheHeadingsThatSort) {
  struct Case {
    const char* name;
    int from62, before62;
  };
  // Headings match in any letter case, and -1 means the heading does not sort. The type and
  // priority icons sort only from 6.2, and Task_Start and Task_fuld_tekst never sort.
  for (const Case& c : {Case{"Task_Dato", 0, 0}, Case{"task_type_icon", 1, -1}, Case{"TASK_PRIORITY_ICON", 2, -1},
                        Case{"Task_firmanavn", 3, 3}, Case{"Task_kontaktnavn", 4, 4}, Case{"Task_aktivitet", 5, 5},
                        Case{"Task_Udført", 6, 6}, Case{"Task_Start", -1, -1}, Case{"Task_fuld_tekst", -1, -1}}) {
    EXPECT_EQ(SortColumnOfHeading(QString::fromUtf8(c.name), true), c.from62) << c.name;
    EXPECT_EQ(SortColumnOfHeading(QString::fromUtf8(c.name), false), c.before62) << c.name;
  }
}

TEST(TodayRules, TheReportFormulaTakesThePeriodAndTheState) {
  const QDate day(2026, 12, 13);
  // The formula has five leading spaces and unpadded date parts, as in date(1900,1,1). The state
  // adds =No for Open and =Yes for Done, and no term at all for All.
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
  // An empty or unknown type text falls back to the Meeting style. Priority 1 or an empty priority
  // gives an empty style rather than a fallback.
  for (const auto& [text, style] : std::vector<std::pair<QString, QString>>{
           {"2", "Meeting"}, {"0", "Task"}, {"1", "Phone"}, {"", "Meeting"}, {"7", "Meeting"}})
    EXPECT_EQ(TypeStyle(text), style) << text.toStdString();
  for (const auto& [text, style] :
       std::vector<std::pair<QString, QString>>{{"0", "Low"}, {"2", "High"}, {"1", ""}, {"", ""}})
    EXPECT_EQ(PriorityStyle(text), style) << text.toStdString();
}

TEST(TodayRules, TheTypeMaskOfTheSwitches) {
  // Each switch sets one bit, and with no switch on the mask is 0. The condition test above shows
  // that a 0 mask lists nothing.
  EXPECT_EQ(TypeMask(false, false, false), 0);
  EXPECT_EQ(TypeMask(true, false, false), MeetingBit);
  EXPECT_EQ(TypeMask(false, true, false), TaskBit);
  EXPECT_EQ(TypeMask(false, false, true), PhoneBit);
  EXPECT_EQ(TypeMask(true, true, true), AllTypes);
}

}  // namespace
