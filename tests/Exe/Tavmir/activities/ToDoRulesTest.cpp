// The to-do report selection's rules: the presets of each list, the checks, and
// the formula and report of each set of choices as tables.
#include "ToDoRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace ToDoRules;

// The fixed day every preset and formula in these tables is computed from; kFuture runs from it to
// fourteen days later and kPast from fourteen days earlier to it, both ends inclusive.
const QDate kToday(2026, 12, 13);
// Formulas are compared as exact strings, so clause order matters: the future period puts its
// lower bound first, while kPast puts its upper bound first.
const QString kFuture = QStringLiteral("{tasks.Task_Dato}>=date(2026,12,13) and {tasks.Task_Dato}<=date(2026,12,27)");
const QString kPast = QStringLiteral("{tasks.Task_Dato}<=date(2026,12,13) and {tasks.Task_Dato}>=date(2026,11,29)");

// One row of the preset table: the list kind clicked, and the period and From-enabled state that
// PresetsOf must give for it on kToday.
struct PresetCase {
  int kind;
  QDate from, to;
  bool fromEnabled;
};
// Lets gtest name a failing row by its kind instead of dumping the struct's bytes.
void PrintTo(const PresetCase& c, std::ostream* os) { *os << "kind " << c.kind; }

class ToDoPresets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(ToDoPresets, EachListPresetsItsPeriod) {
  const PresetCase& t = GetParam();
  const Presets p = PresetsOf(t.kind, kToday);
  EXPECT_EQ(p.from, t.from);
  EXPECT_EQ(p.to, t.to);
  EXPECT_EQ(p.fromEnabled, t.fromEnabled);
}

// Rows follow the on-screen order. Kinds 0, 1, 6 and 4 look fourteen days ahead from today; kind 2
// has an invalid From, From disabled and To on today; kinds 3 and 5 look fourteen days back to
// today.
INSTANTIATE_TEST_SUITE_P(Kinds, ToDoPresets,
                         ::testing::Values(PresetCase{0, kToday, QDate(2026, 12, 27), true},
                                           PresetCase{1, kToday, QDate(2026, 12, 27), true},
                                           PresetCase{6, kToday, QDate(2026, 12, 27), true},
                                           PresetCase{4, kToday, QDate(2026, 12, 27), true},
                                           PresetCase{2, QDate(), kToday, false},
                                           PresetCase{3, QDate(2026, 11, 29), kToday, true},
                                           PresetCase{5, QDate(2026, 11, 29), kToday, true}));

TEST(ToDoOptions, TheOptionsStandInTheirOrderFromTheTop) {
  // The window test checks the same order through the radio buttons' object names, Option1_<kind>
  // from top to bottom.
  EXPECT_EQ(kOptionOrder, (std::array<int, 7>{0, 1, 6, 4, 2, 3, 5}));
}

// The choices after a click on the kind's option, for user 3.
Choices clicked(int kind) {
  Choices c;
  c.kind = kind;
  // Starts from the presets the window applies when the option is clicked, so each case only
  // states its own changes; with user 3 every formula that keeps a user begins with
  // {tasks.task_bruger}=3.
  const Presets p = PresetsOf(kind, kToday);
  c.from = p.from;
  c.to = p.to;
  c.user = 3;
  return c;
}

// One row of the check-and-formula table: a kind, a change made after the click, and either the
// expected refusal (message key and focused field) or the expected report number and formula.
struct FormulaCase {
  const char* name;
  int kind;
  // Runs after the presets, so it can clear dates, drop the user, set a level or follow-up, or
  // switch kind to kNoKind.
  std::function<void(Choices&)> change;
  QString failure;  // the message key of the refusal, or "" when it prints
  // Compared only when failure is set; report and formula are compared only when failure is empty.
  Field focus = Field::None;
  int report = 0;
  QString formula;
};
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class ToDoTable : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(ToDoTable, ChecksReportAndFormula) {
  const FormulaCase& t = GetParam();
  Choices c = clicked(t.kind);
  t.change(c);
  // Check runs before ReportNumber and Formula; a row that expects a refusal returns right after
  // comparing it, so its report and formula are never looked at.
  const auto failure = Check(c);
  if (!t.failure.isEmpty()) {
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->textKey, t.failure);
    EXPECT_EQ(failure->focus, t.focus);
    return;
  }
  // gtest evaluates the streamed message only when the assertion fails, which is exactly when
  // failure holds a value, so the dereference is reached only then.
  ASSERT_FALSE(failure.has_value()) << failure->textKey.toStdString();
  EXPECT_EQ(ReportNumber(c.kind), t.report);
  EXPECT_EQ(Formula(c), t.formula);
}

// Appended after the period for the open lists 0, 1 and 6; kind 4 instead ends in "=No " with a
// trailing space and no type part.
const QString kOpen = QStringLiteral(" and {tasks.Task_udført}=No");

// Report numbers by kind: 0 gives 10, 1 and 6 share 11, 2 gives 12, 3 gives 13, 4 gives 14 and 5
// gives 15. With the type column, 0 and 5 add Task_type=2, 1 adds 0 and 6 adds 1; without it, 6
// adds Task_telefon=Yes while 1 and 5 add Task_telefon=No and 0 keeps Task_type=2. A follow-up
// clause always comes before the type part.
const FormulaCase kCases[] = {
    {"AppointmentsOfOneUser",
     0,
     [](Choices&) {},
     {},
     Field::None,
     10,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kFuture + kOpen + QStringLiteral(" and {tasks.Task_type}=2")},
    {"TasksAreTypeZero",
     1,
     [](Choices&) {},
     {},
     Field::None,
     11,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kFuture + kOpen + QStringLiteral(" and {tasks.Task_type}=0")},
    {"TelephoneIsTypeOneOnTheTasksReport",
     6,
     [](Choices&) {},
     {},
     Field::None,
     11,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kFuture + kOpen + QStringLiteral(" and {tasks.Task_type}=1")},
    {"OverdueForTheLevelRangeWithoutLowerBound",
     2,
     [](Choices& c) {
       // With no user, the level range takes the user clause's place while level 50 itself never
       // shows in the formula; because overdue has no From date, the period is only an upper bound
       // on today.
       c.user = QVariant();
       c.level = 50;
       c.levelFrom = 0;
       c.levelTo = 100;
     },
     {},
     Field::None,
     12,
     QStringLiteral("{user.user_brugerniveau}>=0 and {user.user_brugerniveau}<=100 and {tasks.Task_udført}=No and "
                    "{tasks.Task_Dato}<=date(2026,12,13)")},
    {"NoUserNoLevelCoversEveryone",
     3,
     [](Choices& c) { c.user = QVariant(); },
     {},
     Field::None,
     13,
     kPast + QStringLiteral(" and {tasks.Task_udført}=Yes")},
    {"AllFuture",
     4,
     [](Choices&) {},
     {},
     Field::None,
     14,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kFuture + QStringLiteral(" and {tasks.Task_udført}=No ")},
    {"VisitsAreDoneMeetings",
     5,
     [](Choices&) {},
     {},
     Field::None,
     15,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kPast +
         QStringLiteral(" and {tasks.Task_udført}=Yes and {tasks.Task_type}=2")},
    {"FollowUpTypeBeforeTheTypePart",
     0,
     [](Choices& c) { c.followUp = 7; },
     {},
     Field::None,
     10,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kFuture + kOpen +
         QStringLiteral(" and {tasks.task_opfølgningsnummer}=7 and {tasks.Task_type}=2")},
    {"FollowUpTypeOnOverdue",
     2,
     [](Choices& c) { c.followUp = 7; },
     {},
     Field::None,
     12,
     QStringLiteral("{tasks.task_bruger}=3 and {tasks.Task_udført}=No and {tasks.Task_Dato}<=date(2026,12,13) and "
                    "{tasks.task_opfølgningsnummer}=7")},
    {"AChosenUserWinsOverTheLevel",
     3,
     [](Choices& c) { c.level = 50; },
     {},
     Field::None,
     13,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kPast + QStringLiteral(" and {tasks.Task_udført}=Yes")},
    {"TelephoneBeforeTypeColumn",
     6,
     [](Choices& c) { c.typeColumn = false; },
     {},
     Field::None,
     11,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kFuture + kOpen + QStringLiteral(" and {tasks.Task_telefon}=Yes")},
    {"TasksBeforeTypeColumn",
     1,
     [](Choices& c) { c.typeColumn = false; },
     {},
     Field::None,
     11,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kFuture + kOpen + QStringLiteral(" and {tasks.Task_telefon}=No")},
    {"VisitsBeforeTypeColumn",
     5,
     [](Choices& c) { c.typeColumn = false; },
     {},
     Field::None,
     15,
     QStringLiteral("{tasks.task_bruger}=3 and ") + kPast +
         QStringLiteral(" and {tasks.Task_udført}=Yes and {tasks.Task_telefon}=No")},
    {"EqualDatesPass",
     0,
     [](Choices& c) { c.to = c.from; },
     {},
     Field::None,
     10,
     QStringLiteral("{tasks.task_bruger}=3 and {tasks.Task_Dato}>=date(2026,12,13) and "
                    "{tasks.Task_Dato}<=date(2026,12,13)") +
         kOpen + QStringLiteral(" and {tasks.Task_type}=2")},
    {"ToOneDayBeforeFrom",
     0,
     [](Choices& c) { c.to = c.from.addDays(-1); },
     QStringLiteral("Text.182"),
     Field::From,
     0,
     {}},
    {"ToBeforeFromComesBeforeNoOption",
     0,
     [](Choices& c) {
       // Both faults at once: the row expects the date-order key, so Check tests the period before
       // it tests that an option is chosen.
       c.kind = kNoKind;
       c.to = c.from.addDays(-1);
     },
     QStringLiteral("Text.182"),
     Field::From,
     0,
     {}},
    {"NoOptionChosen", 0, [](Choices& c) { c.kind = kNoKind; }, QStringLiteral("Text.213"), Field::None, 0, {}},
    {"FromMissing", 4, [](Choices& c) { c.from = QDate(); }, QStringLiteral("Text.181"), Field::From, 0, {}},
    {"ToMissing", 3, [](Choices& c) { c.to = QDate(); }, QStringLiteral("Text.181"), Field::From, 0, {}},
    {"OverdueNeedsItsToDate", 2, [](Choices& c) { c.to = QDate(); }, QStringLiteral("Text.181"), Field::From, 0, {}},
    {"UserOutsideTheLevel",
     0,
     [](Choices& c) { c.userOutsideLevel = true; },
     QStringLiteral("Text.171"),
     Field::None,
     0,
     {}},
    {"DatesAreCheckedBeforeTheUser",
     1,
     [](Choices& c) {
       // Both faults at once: the row expects the missing-date key with focus on From, so the
       // dates are checked before the user's level.
       c.userOutsideLevel = true;
       c.from = QDate();
     },
     QStringLiteral("Text.181"),
     Field::From,
     0,
     {}},
};

// Each row's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Choices, ToDoTable, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ToDoFilter, TheSpoolFilterHoldsWhatIsChosenAndZeroForNone) {
  Choices c = clicked(2);
  c.followUp = 7;
  // Overdue keeps its invalid From in the filter, and the chosen follow-up and user pass through
  // as they are.
  ToDoReportFilter f = Filter(c);
  EXPECT_EQ(f.kind, 2);
  EXPECT_FALSE(f.from.isValid());
  EXPECT_EQ(f.to, kToday);
  EXPECT_EQ(f.followUp, 7);
  EXPECT_EQ(f.user, 3);
  c = clicked(6);
  // With no user and no follow-up, the filter carries 0 for each.
  c.user = QVariant();
  f = Filter(c);
  EXPECT_EQ(f.kind, 6);
  EXPECT_EQ(f.from, kToday);
  EXPECT_EQ(f.to, QDate(2026, 12, 27));
  EXPECT_EQ(f.followUp, 0);
  EXPECT_EQ(f.user, 0);
}

}  // namespace
