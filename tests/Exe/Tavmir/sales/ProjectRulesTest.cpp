// The sales projects' rules as functions of what the windows hold: the card's
// checks, the list's criteria and figures, and the report's selection formula.
#include "ProjectRules.h"

#include <gtest/gtest.h>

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

TEST_P(CardChecks, FirstFailingCheckNamesItsMessage) {
  const auto failure = CheckCard(GetParam().values);
  EXPECT_EQ(failure ? failure->textKey : QString(), QString::fromLatin1(GetParam().key));
}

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
      std::string n = testCase.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(ProjectList, LevelConditionAndCriteriaAreBuiltFromTheChoices) {
  EXPECT_EQ(LevelCondition({0, 1, 5}), QStringLiteral(" WHERE (1=1)"));
  EXPECT_EQ(LevelCondition({2, 1, 5}),
            QStringLiteral(" WHERE (user.user_brugerniveau>=1) AND (user.user_brugerniveau<=5)"));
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
  EXPECT_EQ(WholePart(12.9), QStringLiteral("12"));
  EXPECT_EQ(WholePart(250.0), QStringLiteral("250"));
  EXPECT_EQ(WholePart(QVariant()), QStringLiteral("0"));
}

TEST(ProjectList, EachSortOptionHasItsOrder) {
  EXPECT_EQ(SortText(0), QStringLiteral(" Order by projekt_igangsættelse"));
  EXPECT_EQ(SortText(2), QStringLiteral(" Order by projekt_beløbsramme desc"));
  EXPECT_EQ(SortText(4), QStringLiteral(" Order by statuskoder.status_kode"));
  EXPECT_EQ(SortText(5), QString());
}

ReportChoices period() {
  ReportChoices c;
  c.from = QDate(2026, 12, 13);
  c.to = QDate(2026, 12, 28);
  return c;
}

struct FormulaCase {
  const char* name;
  ReportChoices choices;
  const char* formula;
};
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

template <class F>
ReportChoices choose(F change) {
  ReportChoices c = period();
  change(c);
  return c;
}

class ReportFormulas : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(ReportFormulas, FormulaOfTheChoices) {
  EXPECT_EQ(ReportFormula(GetParam().choices), QString::fromUtf8(GetParam().formula));
}

INSTANTIATE_TEST_SUITE_P(
    Report, ReportFormulas,
    ::testing::Values(
        FormulaCase{"range_2_5", choose([](ReportChoices& c) {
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
                      c.salesperson = 7;
                      c.decision = true;
                    }),
                    "{projekter.projekt_bruger}=7 and {projekter.projekt_beslutning}>=date(2026,12,13) and "
                    "{projekter.projekt_beslutning}<=date(2026,12,28)"},
        FormulaCase{"everything", choose([](ReportChoices& c) {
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
    EXPECT_EQ(failure ? failure->textKey : QString(), QString::fromLatin1(c.key)) << c.name;
  }
}

TEST(ProjectReport, SpoolClauseKeepsTheOrderOfTheConditions) {
  ReportChoices c = period();
  c.level = {1, 2, 5};
  c.amount = QStringLiteral("100");
  c.allPassed = true;
  c.statusFrom = 10;
  EXPECT_EQ(SpoolClause(c),
            QStringLiteral("(user_brugerniveau >=2 AND user_brugerniveau <=5) AND ( projekt_igangsættelse "
                           ">=#12/13/2026#) AND ( projekt_igangsættelse <=#12/28/2026#) AND ( projekt_beløbsramme "
                           ">=100) AND ( projekt_videregivet <> 0 ) and ( status_kode >=10)"));
}

}  // namespace
