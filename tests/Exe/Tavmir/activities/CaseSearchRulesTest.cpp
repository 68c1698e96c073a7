// The case search's rules as tables: the selection of the criteria in both of its
// forms, the checks of the report dates, the report of a report type, and the
// developer's spool condition.
#include "CaseSearchRules.h"

#include <gtest/gtest.h>

namespace {

using namespace CaseSearchRules;

// A fixed today keeps the presets and the expected clause strings the same on every run.
const QDate kToday(2026, 12, 13);
// The current user's number; a plain user's search is narrowed to it whatever the picker holds.
constexpr int kMe = 4;

// The window's presets: creation and start from 1 January 1990 to today.
Criteria presets(bool administrator) {
  Criteria c;
  c.dates[CreatedFrom] = QDate(1990, 1, 1);
  c.dates[CreatedTo] = kToday;
  c.dates[StartFrom] = QDate(1990, 1, 1);
  c.dates[StartTo] = kToday;
  // The administrator flag decides whether the `responsible` picker counts at all.
  c.administrator = administrator;
  c.currentUserNo = kMe;
  return c;
}

// In the SQL form, dates are written month first between '#' marks, with the creation bounds
// before the start bounds.
const QString kPresetSql = QStringLiteral(
    "(sagskartotek.oprettelsesdato>=#01/01/1990#) AND (sagskartotek.oprettelsesdato<=#12/13/2026#) AND "
    "(sagskartotek.startdato>=#01/01/1990#) AND (sagskartotek.startdato<=#12/13/2026#)");
// The formula form writes the same bounds with field names in braces and date(year,month,day).
const QString kPresetFormula = QStringLiteral(
    "({sagskartotek.oprettelsesdato}>=date(1990,1,1)) AND ({sagskartotek.oprettelsesdato}<=date(2026,12,13)) AND "
    "({sagskartotek.startdato}>=date(1990,1,1)) AND ({sagskartotek.startdato}<=date(2026,12,13))");

// "K-7" is the customer number of customer 7; no other number is known.
QVariant lookup(const QString& number) { return number.trimmed() == u"K-7" ? QVariant(7) : QVariant(); }

// The SQL form keeps the presets first and joins further criteria with " AND ". End-date bounds go
// only to `enddate`, and the responsible user goes only to `user`, where 0 means none.
TEST(CaseSearchRules, TheSqlFormKeepsTheEndDatesAndTheUserApart) {
  struct Case {
    const char* name;
    bool administrator;
    std::function<void(Criteria&)> change;
    QString clause;  // after the presets; "" for none
    QString enddate;
    int user;
  };
  // A plain user's `user` is always kMe even with 9 picked; an administrator gets the picked 9.
  // The case number " ab'1 " is trimmed, upper-cased and has its quote doubled: 'AB''1'.
  const Case cases[] = {
      {"presets, administrator without a user", true, [](Criteria&) {}, {}, {}, 0},
      {"plain user: himself whatever the picker shows", false, [](Criteria& c) { c.responsible = 9; }, {}, {}, kMe},
      {"administrator: the chosen user", true, [](Criteria& c) { c.responsible = 9; }, {}, {}, 9},
      {"end dates only in the end-date clause",
       true,
       [](Criteria& c) {
         c.dates[EndFrom] = QDate(2026, 1, 1);
         c.dates[EndTo] = QDate(2026, 6, 30);
       },
       {},
       QStringLiteral("(sagskartotek.slutdato>=#01/01/2026#) AND (sagskartotek.slutdato<=#06/30/2026#)"),
       0},
      {"a quote in the case number",
       true,
       [](Criteria& c) { c.caseNo = QStringLiteral(" ab'1 "); },
       QStringLiteral("(sagskartotek.sagsnummer='AB''1')"),
       {},
       0},
      {"the posting period, the deadlines",
       true,
       [](Criteria& c) {
         c.dates[PostedFrom] = QDate(2026, 2, 1);
         c.dates[Deadline1To] = QDate(2026, 3, 31);
         c.dates[Deadline2From] = QDate(2026, 4, 1);
       },
       QStringLiteral("(posteringskartotek.dato>=#02/01/2026#) AND (sagskartotek.deadl1<=#03/31/2026#) AND "
                      "(sagskartotek.deadl2>=#04/01/2026#)"),
       {},
       0},
      {"box and customer",
       true,
       [](Criteria& c) {
         c.customerBox = QStringLiteral("K-7");
         c.customer = 7;
       },
       QStringLiteral("(sagskartotek.ejdnr=7)"),
       {},
       0},
      {"the box alone finds its customer",
       true,
       [](Criteria& c) { c.customerBox = QStringLiteral("K-7"); },
       QStringLiteral("(sagskartotek.ejdnr=7)"),
       {},
       0},
      {"a box of no customer adds nothing",
       true,
       [](Criteria& c) { c.customerBox = QStringLiteral("X-1"); },
       {},
       {},
       0},
      {"a customer without a number finds nothing",
       true,
       [](Criteria& c) { c.customer = 8; },
       QStringLiteral("(1=2)"),
       {},
       0},
      {"type, employee and contact",
       true,
       [](Criteria& c) {
         c.caseType = 3;
         c.employee = 2;
         // The employee is matched by the id "AB", not by the employee number 2.
         c.employeeId = QStringLiteral("AB");
         c.contact = 11;
       },
       QStringLiteral("(sagskartotek.sagstype=3) AND (posteringskartotek.medint='AB') AND "
                      "(sagskartotek.kontaktperson=11)"),
       {},
       0},
  };
  for (const Case& c : cases) {
    Criteria criteria = presets(c.administrator);
    c.change(criteria);
    const Selection s = SearchClause(Form::Sql, criteria, lookup);
    // An empty expected clause means the presets alone, with no " AND " appended.
    EXPECT_EQ(s.clause, c.clause.isEmpty() ? kPresetSql : kPresetSql + QStringLiteral(" AND ") + c.clause) << c.name;
    EXPECT_EQ(s.enddate, c.enddate) << c.name;
    EXPECT_EQ(s.user, c.user) << c.name;
  }
}

// The formula form is a single string: end dates sit in date order after the start bounds, and the
// responsible user is appended last. A plain user gets 4, and an administrator with a user picked
// gets 9. Double quotes in a text are doubled: a"b becomes "A""B".
TEST(CaseSearchRules, TheFormulaJoinsEveryConditionInTheDatesOrder) {
  struct Case {
    const char* name;
    bool administrator;
    std::function<void(Criteria&)> change;
    QString formula;
  };
  const Case cases[] = {
      {"administrator, presets", true, [](Criteria&) {}, kPresetFormula},
      {"plain user: his own cases", false, [](Criteria& c) { c.responsible = 9; },
       kPresetFormula + QStringLiteral(" AND ({sagskartotek.medansvar}=4)")},
      {"administrator with a user", true, [](Criteria& c) { c.responsible = 9; },
       kPresetFormula + QStringLiteral(" AND ({sagskartotek.medansvar}=9)")},
      {"end dates in their place", true,
       [](Criteria& c) {
         c.dates[EndTo] = QDate(2026, 6, 30);
         c.dates[PostedFrom] = QDate(2026, 2, 1);
         c.caseNo = QStringLiteral("a\"b");
       },
       kPresetFormula + QStringLiteral(" AND ({sagskartotek.slutdato}<=date(2026,6,30)) AND "
                                       "({posteringskartotek.dato}>=date(2026,2,1)) AND "
                                       "({sagskartotek.sagsnummer}=\"A\"\"B\")")},
      {"employee as a formula text", true,
       [](Criteria& c) {
         c.employee = 2;
         c.employeeId = QStringLiteral("AB");
       },
       kPresetFormula + QStringLiteral(" AND ({posteringskartotek.medint}=\"AB\")")},
  };
  for (const Case& c : cases) {
    Criteria criteria = presets(c.administrator);
    c.change(criteria);
    const Selection s = SearchClause(Form::Formula, criteria, lookup);
    EXPECT_EQ(s.clause, c.formula) << c.name;
    // Nothing is put aside for a separate end-date clause in this form.
    EXPECT_TRUE(s.enddate.isEmpty()) << c.name;
  }
}

// Blank creation or start boxes fail with one key at that box, and a reversed pair fails with
// another key at its from box. The blank StartTo is reported even though the creation pair is
// reversed, so every blank check runs before any order check. A from equal to its to passes, and
// the end pair may be left half blank.
TEST(CaseSearchRules, TheReportDatesAreCheckedInTheirOrder) {
  struct Case {
    const char* name;
    // The dates are indexed by the box constants, kDateBoxes of them.
    std::function<void(std::array<QDate, kDateBoxes>&)> change;
    const char* key;
    int box;
  };
  const Case cases[] = {
      {"presets", [](auto&) {}, "", -1},
      {"creation ends before it begins",
       [](auto& d) {
         d[CreatedFrom] = QDate(2024, 3, 1);
         d[CreatedTo] = QDate(2024, 2, 28);
       },
       "Text.182", CreatedFrom},
      {"blank creation to", [](auto& d) { d[CreatedTo] = QDate(); }, "Text.51", CreatedTo},
      {"blank start from", [](auto& d) { d[StartFrom] = QDate(); }, "Text.51", StartFrom},
      {"a blank date before a reversed pair",
       [](auto& d) {
         d[CreatedFrom] = QDate(2024, 3, 1);
         d[CreatedTo] = QDate(2024, 2, 28);
         d[StartTo] = QDate();
       },
       "Text.51", StartTo},
      {"the same day passes",
       [](auto& d) {
         d[EndFrom] = QDate(2026, 5, 1);
         d[EndTo] = QDate(2026, 5, 1);
       },
       "", -1},
      {"an end pair with a blank to passes", [](auto& d) { d[EndFrom] = QDate(2026, 5, 1); }, "", -1},
      {"deadline 2 reversed",
       [](auto& d) {
         d[Deadline2From] = QDate(2026, 5, 2);
         d[Deadline2To] = QDate(2026, 5, 1);
       },
       "Text.182", Deadline2From},
      {"posting period reversed before deadline 1 reversed",
       [](auto& d) {
         d[PostedFrom] = QDate(2026, 5, 2);
         d[PostedTo] = QDate(2026, 5, 1);
         d[Deadline1From] = QDate(2026, 5, 2);
         d[Deadline1To] = QDate(2026, 5, 1);
       },
       "Text.182", PostedFrom},
  };
  for (const Case& c : cases) {
    // Only the presets' dates are used; the other criteria play no part in these checks.
    auto dates = presets(true).dates;
    c.change(dates);
    const DateFailure f = ValidateReportDates(dates);
    EXPECT_EQ(f.key, QString::fromLatin1(c.key)) << c.name;
    EXPECT_EQ(f.box, c.box) << c.name;
  }
}

// Types 0 and 1 each have one report for plain and another for summed output, while type 2 has a
// single report either way.
TEST(CaseSearchRules, EachReportTypeHasItsReport) {
  struct Case {
    int type;
    bool summed;
    int report;
  };
  for (const Case& c : {Case{0, false, 20}, Case{0, true, 21}, Case{1, false, 22}, Case{1, true, 23},
                        Case{2, false, 19}, Case{2, true, 19}})
    EXPECT_EQ(ReportNumber(c.type, c.summed), c.report) << c.type << ' ' << c.summed;
}

// The spool condition joins the SQL clause, the end-date clause and the responsible user: the
// plain user's own number 4. An empty Selection gives (1=1), which every row meets.
TEST(CaseSearchRules, TheSpoolConditionHoldsTheEndDatesAndTheResponsibleUser) {
  Criteria c = presets(false);
  c.dates[EndFrom] = QDate(2026, 1, 1);
  EXPECT_EQ(SpoolCondition(SearchClause(Form::Sql, c, lookup)),
            kPresetSql + QStringLiteral(" AND (sagskartotek.slutdato>=#01/01/2026#) AND (sagskartotek.medansvar=4)"));
  EXPECT_EQ(SpoolCondition(Selection{}), QStringLiteral("(1=1)"));
}

TEST(CaseSearchRules, TheReportFilterNamesWhatIsGiven) {
  Criteria c = presets(true);
  c.caseNo = QStringLiteral("KQ0000001");
  c.customerBox = QStringLiteral("1234");
  c.customer = 7;
  c.customerName = QStringLiteral("Havblik");
  // Only the criteria that are given become keys: the unset end dates are absent, and so is
  // Responsible for an administrator with no user picked.
  const QVariantMap m = ReportFilter(c);
  EXPECT_EQ(m.value(QStringLiteral("CreateDateFrom")).toDate(), QDate(1990, 1, 1));
  EXPECT_FALSE(m.contains(QStringLiteral("EndDateFrom")));
  // A case number that is not a whole number is passed as 0.
  EXPECT_EQ(m.value(QStringLiteral("CaseNo")), QVariant(0)) << "no whole number";
  // CustomerNo is the box text read as a number (1234), not the customer id 7.
  EXPECT_EQ(m.value(QStringLiteral("CustomerNo")), QVariant(1234));
  EXPECT_EQ(m.value(QStringLiteral("CustomerName")), QVariant(QStringLiteral("Havblik")));
  EXPECT_FALSE(m.contains(QStringLiteral("Responsible")));
}

}  // namespace
