// The sales projects' rules as functions of what the windows hold: the card's
// checks, the list's criteria and figures, the report's selection formula, and
// the rows the developer's report selects.
#include "ProjectRules.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "SessionFixture.h"
#include "TestRows.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace ProjectRules;

struct CardCase {
  const char* name;
  CardValues values;
  const char* key;  // "" when the card may be saved
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

CardValues complete() {
  return {QStringLiteral("Alpha"), 3, QStringLiteral("50"), QDate(2026, 12, 1), QDate(2027, 1, 1), 7};
}
template <class F>
CardValues with(F change) {
  CardValues v = complete();
  change(v);
  return v;
}

class CardChecks : public ::testing::TestWithParam<CardCase> {};

// CheckCard returns an empty result when every check passes. That side then compares an empty
// QString with the Latin-1 conversion of "", which is also empty, so a case that expects no
// failure needs no branch of its own.
TEST_P(CardChecks, FirstFailingCheckNamesItsMessage) {
  const auto failure = CheckCard(GetParam().values);
  EXPECT_EQ(failure ? failure->textKey : QString(), QString::fromLatin1(GetParam().key));
}

// Each case changes one thing in the complete card. The last case blanks both the name and the
// product and expects the name's key, which shows that the checks run in a fixed order and stop at
// the first failure. The probability cases mark the bounds: "100" and an empty box pass, and "101"
// fails.
INSTANTIATE_TEST_SUITE_P(
    Card, CardChecks,
    ::testing::Values(
        CardCase{"complete", complete(), ""},
        CardCase{"blank name", with([](CardValues& v) { v.name = QStringLiteral("   "); }), "Text.84"},
        CardCase{"no product", with([](CardValues& v) { v.product = QVariant(); }), "Text.91"},
        CardCase{"probability 101", with([](CardValues& v) { v.probability = QStringLiteral("101"); }), "Text.85"},
        CardCase{"probability 100", with([](CardValues& v) { v.probability = QStringLiteral("100"); }), ""},
        CardCase{"probability empty", with([](CardValues& v) { v.probability.clear(); }), ""},
        CardCase{"no start", with([](CardValues& v) { v.start = QVariant(); }), "Text.86"},
        CardCase{"no decision", with([](CardValues& v) { v.decision = QVariant(); }), "Text.87"},
        CardCase{"no status", with([](CardValues& v) { v.status = QVariant(); }), "Text.88"},
        CardCase{"name before product", with([](CardValues& v) {
                   v.name.clear();
                   v.product = QVariant();
                 }),
                 "Text.84"}),
    [](const auto& testCase) {
      // gtest accepts only letters, digits and underscores in parameter names, so this turns
      // "blank name" into "blank_name". The cast to unsigned char keeps isalnum defined for bytes
      // above 127.
      std::string n = testCase.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// A first value of 0 gives the always-true "(1=1)" and ignores the bounds, so the WHERE is still
// complete when Criteria's " AND" terms are appended. A first value of 2 turns the second and
// third values into the lower and upper level bounds.
TEST(ProjectList, LevelConditionAndCriteriaAreBuiltFromTheChoices) {
  EXPECT_EQ(LevelCondition({0, 1, 5}), QStringLiteral(" WHERE (1=1)"));
  EXPECT_EQ(LevelCondition({2, 1, 5}),
            QStringLiteral(" WHERE (user.user_brugerniveau>=1) AND (user.user_brugerniveau<=5)"));
  // Each chosen criterion adds one " AND (...)" term, and nothing chosen adds nothing. The
  // expected text shows Criteria's own order, which differs from the order the fields are set
  // below: salesperson, statusFrom, product, passedTo, statusTo.
  EXPECT_EQ(Criteria({}), QString());
  ListCriteria c;
  c.salesperson = 4;
  c.statusFrom = 10;
  c.product = 2;
  c.passedTo = 8;
  c.statusTo = 20;
  EXPECT_EQ(Criteria(c), QStringLiteral(" AND (projekt_bruger =4) AND (statuskoder.status_kode >=10) AND "
                                        "(projekt_produktnummer =2) AND (projekt_videregivet =8) AND "
                                        "(statuskoder.status_kode <=20)"));
}

TEST(ProjectList, FiguresShowTheWholePart) {
  // WholePart truncates rather than rounds, so 12.9 gives "12". A null QVariant gives "0".
  EXPECT_EQ(WholePart(12.9), QStringLiteral("12"));
  EXPECT_EQ(WholePart(250.0), QStringLiteral("250"));
  EXPECT_EQ(WholePart(QVariant()), QStringLiteral("0"));
}

TEST(ProjectList, EachSortOptionHasItsOrder) {
  EXPECT_EQ(SortText(0), QStringLiteral(" Order by projekt_igangsættelse"));
  EXPECT_EQ(SortText(2), QStringLiteral(" Order by projekt_beløbsramme desc"));
  EXPECT_EQ(SortText(4), QStringLiteral(" Order by statuskoder.status_kode"));
  // An index past the known options gives an empty string, so the list's statement then has no
  // ORDER BY.
  EXPECT_EQ(SortText(5), QString());
}

// Every formula, check and spool case starts from this period. The SpoolRows projects' start dates
// sit on its edges (12 to 13 and 28 to 29 December) so that both bounds are tested as inclusive.
ReportChoices period() {
  ReportChoices c;
  c.from = QDate(2026, 12, 13);
  c.to = QDate(2026, 12, 28);
  return c;
}

// One report case: the choices and the exact formula text ReportFormula must produce for them.
struct FormulaCase {
  const char* name;
  ReportChoices choices;
  const char* formula;
};
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

// Returns a modified copy of period(), so no case shares state with another.
template <class F>
ReportChoices choose(F change) {
  ReportChoices c = period();
  change(c);
  return c;
}

class ReportFormulas : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(ReportFormulas, FormulaOfTheChoices) {
  // The expected text is decoded as UTF-8 because the field names in it contain non-ASCII letters.
  EXPECT_EQ(ReportFormula(GetParam().choices), QString::fromUtf8(GetParam().formula));
}

INSTANTIATE_TEST_SUITE_P(
    Report, ReportFormulas,
    ::testing::Values(
        FormulaCase{"range_2_5", choose([](ReportChoices& c) {
                      // The level triple {1, 2, 5} brings in both level bounds. The level_0 case,
                      // whose level is left unset, shows the formula without them.
                      c.level = {1, 2, 5};
                    }),
                    "{user.user_brugerniveau}>=2 and {user.user_brugerniveau}<=5 and "
                    "{projekter.projekt_igangsættelse}>=date(2026,12,13) and "
                    "{projekter.projekt_igangsættelse}<=date(2026,12,28)"},
        FormulaCase{"level_0", period(),
                    "{projekter.projekt_igangsættelse}>=date(2026,12,13) and "
                    "{projekter.projekt_igangsættelse}<=date(2026,12,28)"},
        FormulaCase{"salesperson_decision", choose([](ReportChoices& c) {
                      c.level = {1, 2, 5};
                      // Choosing a salesperson removes the level terms even though a level range
                      // is set. Setting decision moves both date terms from projekt_igangsættelse
                      // to projekt_beslutning.
                      c.salesperson = 7;
                      c.decision = true;
                    }),
                    "{projekter.projekt_bruger}=7 and {projekter.projekt_beslutning}>=date(2026,12,13) and "
                    "{projekter.projekt_beslutning}<=date(2026,12,28)"},
        FormulaCase{"everything", choose([](ReportChoices& c) {
                      // The expected text shows the order in which the terms are appended.
                      // statusFrom equal to statusTo still gives two terms, ">=10" and "<=10".
                      c.amount = QStringLiteral("1000");
                      c.probability = QStringLiteral("40");
                      c.passedTo = 9;
                      c.statusFrom = 10;
                      c.statusTo = 10;
                      c.product = 3;
                    }),
                    "{projekter.projekt_igangsættelse}>=date(2026,12,13) and "
                    "{projekter.projekt_igangsættelse}<=date(2026,12,28) and {projekter.projekt_beløbsramme}>=1000 "
                    "and {projekter.projekt_sandsynlighed}>=40 and {projekter.projekt_videregivet}=9 and "
                    "{statuskoder.status_kode}>=10 and {statuskoder.status_kode}<=10 and "
                    "{projekter.projekt_produktnummer}=3"},
        FormulaCase{"include_all_passed", choose([](ReportChoices& c) {
                      c.passedTo = 9;
                      // allPassed replaces the customer chosen in passedTo (9) with a test for any
                      // customer other than 0.
                      c.allPassed = true;
                    }),
                    "{projekter.projekt_igangsættelse}>=date(2026,12,13) and "
                    "{projekter.projekt_igangsættelse}<=date(2026,12,28) and {projekter.projekt_videregivet}<>0"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ProjectReport, ChecksRefuseBeforeAnyReport) {
  struct Case {
    const char* name;
    ReportChoices choices;
    const char* key;
  };
  // The dates are checked (to before from, then an empty date), then the amount and probability
  // must be whole numbers ("12a" and "4.5" both fail), then a salesperson outside the levels is
  // refused. "same day" shows that from equal to to is accepted.
  const Case cases[] = {
      {"to before from", choose([](ReportChoices& c) { c.to = c.from.addDays(-1); }), "Text.182"},
      {"empty date", choose([](ReportChoices& c) { c.to = QDate(); }), "Text.181"},
      {"amount 12a", choose([](ReportChoices& c) { c.amount = QStringLiteral("12a"); }), "ProjectR.WholeNumber"},
      {"probability 4.5", choose([](ReportChoices& c) { c.probability = QStringLiteral("4.5"); }),
       "ProjectR.WholeNumber"},
      {"salesperson outside", choose([](ReportChoices& c) {
         c.salesperson = 7;
         c.salespersonOutside = true;
       }),
       "Text.23"},
      {"same day", choose([](ReportChoices& c) { c.to = c.from; }), ""},
  };
  for (const Case& c : cases) {
    const auto failure = CheckReport(c.choices);
    // The cases run in a plain loop, so the case name is streamed into the failure message to show
    // which one failed.
    EXPECT_EQ(failure ? failure->textKey : QString(), QString::fromLatin1(c.key)) << c.name;
  }
}

// ---------------------------------------------------------------- the rows the spool clause selects

// Projects that each differ from "Base" in one thing the report selects by, with users of the
// levels 1, 2, 3, 5 and 6, run through the project list's joins.
class SpoolRows : public SessionFixture {
 protected:
  // Three customers are created: "customer" owns every project, "passed" is the default passedTo
  // and "elsewhere" is the one other value. The status map goes from a status code (9, 10, 11) to
  // its generated Status_nummer. Projects store that number, while the expectations below compare
  // codes.
  void SetUp() override {
    SessionFixture::SetUp();
    const int customer = Rows::Customer(QStringLiteral("Havblik ApS")).add();
    passed = Rows::Customer(QStringLiteral("Fjordlys A/S")).add();
    elsewhere = Rows::Customer(QStringLiteral("Nordlys A/S")).add();
    for (int code : {9, 10, 11}) {
      MainDatabase()->Execute(QStringLiteral("INSERT INTO statuskoder (Status_kode) VALUES (%1)").arg(code));
      // Reading MAX straight after each insert picks up that insert's generated number.
      status[code] = newest(QStringLiteral("SELECT MAX(Status_nummer) FROM statuskoder"));
    }
    for (const char* name : {"P1", "P2"})
      MainDatabase()->Execute(
          QStringLiteral("INSERT INTO produkter (produkt_kortnavn) VALUES ('%1')").arg(QLatin1String(name)));
    product2 = newest(QStringLiteral("SELECT MAX(Produkt_nummer) FROM produkter"));
    // This assumes the two product inserts above received consecutive numbers.
    const int product1 = product2 - 1;
    for (int level : {1, 2, 3, 5, 6}) users[level] = Rows::User(QStringLiteral("L%1").arg(level)).level(level).add();

    // The builder holds "Base": a level-3 user, product1, status code 10, a start of 20 December
    // inside the period, a decision of 10 January outside it, amount 500, probability 50 and
    // passed to "passed". Each variant below overrides one or two of these.
    const auto project = [&](const QString& name) {
      return Rows::Project(name, customer)
          .user(users[3])
          .product(product1)
          .status(status[10])
          .start(QDate(2026, 12, 20))
          .decision(QDate(2027, 1, 10))
          .amount(500)
          .probability(50)
          .passedTo(passed);
    };
    project(QStringLiteral("Base")).add();
    project(QStringLiteral("FirstDay")).start(QDate(2026, 12, 13)).add();
    project(QStringLiteral("LastDay")).start(QDate(2026, 12, 28)).add();
    project(QStringLiteral("BeforeFrom")).start(QDate(2026, 12, 12)).add();
    project(QStringLiteral("AfterTo")).start(QDate(2026, 12, 29)).add();
    // The start lies outside the period and the decision inside it, so only a decision-date
    // selection picks this project.
    project(QStringLiteral("DecidedInside")).start(QDate(2027, 3, 1)).decision(QDate(2026, 12, 14)).add();
    for (int level : {1, 2, 5, 6}) project(QStringLiteral("Level%1").arg(level)).user(users[level]).add();
    project(QStringLiteral("Exactly100")).amount(100).add();
    project(QStringLiteral("Only99")).amount(99).add();
    project(QStringLiteral("Likely")).probability(80).add();
    project(QStringLiteral("NotPassed")).passedTo(0).add();
    project(QStringLiteral("PassedElsewhere")).passedTo(elsewhere).add();
    project(QStringLiteral("Status9")).status(status[9]).add();
    project(QStringLiteral("Status11")).status(status[11]).add();
    project(QStringLiteral("OtherProduct")).product(product2).add();
    project(QStringLiteral("OtherProduct9")).product(product2).status(status[9]).add();
    project(QStringLiteral("OtherProduct11")).product(product2).status(status[11]).add();
  }

  // Returns the first cell of the first row as an int, for the single-value queries used in SetUp.
  static int newest(const QString& sql) { return MainDatabase()->Select(sql).rows.front().front().toInt(); }
  // The projects the clause selects, by name.
  static QStringList selected(const ReportChoices& c) {
    QStringList names;
    for (const auto& row :
         MainDatabase()
             ->Select(QStringLiteral("SELECT projekter.Projekt_kortnavn") + ListFrom() + QStringLiteral(" WHERE ") +
                      SpoolClause(c) + QStringLiteral(" ORDER BY projekter.Projekt_kortnavn"))
             .rows)
      names << row.front().toString();
    return names;
  }

  int passed = 0, elsewhere = 0, product2 = 0;
  std::map<int, int> status, users;
};

TEST_F(SpoolRows, TheClauseSelectsTheProjectsOfTheChoices) {
  // Adds the three projects that fall in the period and differ from Base in nothing else, then
  // sorts to match the query's ORDER BY.
  const auto inPeriod = [](QStringList names) {
    names << QStringLiteral("Base") << QStringLiteral("FirstDay") << QStringLiteral("LastDay");
    names.sort();
    return names;
  };
  struct Case {
    const char* name;
    ReportChoices choices;
    QStringList selected;
  };
  const Case cases[] = {
      {"the start dates of the period, the level range, an amount, passed on, a lowest status",
       choose([](ReportChoices& c) {
         // The level range 2 to 5 keeps the level-3 projects plus Level2 and Level5, and drops
         // Level1 and Level6. An amount of 100 keeps Exactly100 and drops Only99. allPassed drops
         // NotPassed (passed to 0) but keeps PassedElsewhere. statusFrom 10 drops Status9 and
         // OtherProduct9.
         c.level = {1, 2, 5};
         c.amount = QStringLiteral("100");
         c.allPassed = true;
         c.statusFrom = 10;
       }),
       inPeriod({"Exactly100", "Level2", "Level5", "Likely", "OtherProduct", "OtherProduct11", "PassedElsewhere",
                 "Status11"})},
      {"the decision dates of one salesperson, whatever the level",
       choose([this](ReportChoices& c) {
         // The range {1, 5, 6} would exclude the level-3 salesperson, yet DecidedInside is
         // selected, so a salesperson overrides the level range here too.
         c.decision = true;
         c.level = {1, 5, 6};
         c.salesperson = users[3];
       }),
       {"DecidedInside"}},
      {"a least probability", choose([](ReportChoices& c) { c.probability = QStringLiteral("60"); }), {"Likely"}},
      {"passed on to one customer", choose([this](ReportChoices& c) { c.passedTo = elsewhere; }), {"PassedElsewhere"}},
      {"a highest status and a product",
       choose([this](ReportChoices& c) {
         // The upper status bound of 10 together with product2 keeps OtherProduct (status 10) and
         // OtherProduct9, and drops OtherProduct11.
         c.statusTo = 10;
         c.product = product2;
       }),
       {"OtherProduct", "OtherProduct9"}},
  };
  for (const Case& c : cases) EXPECT_EQ(selected(c.choices), c.selected) << c.name;
}

}  // namespace
