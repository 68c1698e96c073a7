// The day sheet's rules as tables: the time typed into a posting, the checks of a
// row, the total and the groups' shares, and the report's selection.
#include "DaySheetRules.h"
#include "NumberText.h"

#include <gtest/gtest.h>

namespace {

using namespace DaySheetRules;

// A point or a comma works, and a leading separator is allowed (".5" gives 0.5). 0 and 999 are the
// inclusive bounds. A second separator of either kind is refused.
TEST(DaySheetRules, ATypedTimeIsANumberOfMinutesUpTo999) {
  struct Case {
    const char* typed;
    std::optional<double> minutes;
  };
  for (const Case& c : {Case{"45", 45.0}, Case{"7,5", 7.5}, Case{"7.5", 7.5}, Case{"0", 0.0}, Case{"999", 999.0},
                        Case{".5", 0.5}, Case{"1000", {}}, Case{"1/2", {}}, Case{"1.2.3", {}}, Case{"1,2.3", {}},
                        Case{"", {}}, Case{"-5", {}}, Case{"x", {}}})
    EXPECT_EQ(TimeOfText(QString::fromLatin1(c.typed)), c.minutes) << c.typed;
}

TEST(DaySheetRules, OnlyDigitsAndOnePointMayBeTyped) {
  struct Case {
    int typed, passed;
  };
  // TimeKey returns the key to pass on: digits unchanged, a comma turned into a point, code 8
  // kept, and 0 for anything else, which swallows the key.
  for (const Case& c : {Case{'7', '7'}, Case{'0', '0'}, Case{',', '.'}, Case{'.', '.'}, Case{8, 8}, Case{'/', 0},
                        Case{'a', 0}, Case{'-', 0}, Case{' ', 0}})
    EXPECT_EQ(TimeKey(c.typed), c.passed) << c.typed;
}

// Failures come in the order customer, case, job, time, result. A missing case is reported ahead
// of a missing result. Customer and result failures come back not critical; case, job and time
// failures come back critical.
TEST(DaySheetRules, TheFirstFailingCheckOfARowWins) {
  const Row whole{QStringLiteral("K-7"), QStringLiteral("KQ0000001"), QStringLiteral("10"), QStringLiteral("45"),
                  QStringLiteral("x")};
  struct Case {
    const char* name;
    std::function<void(Row&)> change;
    const char* key;
    int column;
    bool critical;
  };
  const Case cases[] = {
      {"whole", [](Row&) {}, "", -1, false},
      {"no customer", [](Row& r) { r.customer.clear(); }, "Text.134", colCustomer, false},
      {"no case", [](Row& r) { r.caseNo = QStringLiteral(" "); }, "Text.46", colCase, true},
      {"no job", [](Row& r) { r.job.clear(); }, "Text.47", colJob, true},
      {"job 0", [](Row& r) { r.job = QStringLiteral("0"); }, "Text.47", colJob, true},
      {"no time", [](Row& r) { r.time.clear(); }, "Text.48", colTime, true},
      {"too long a time", [](Row& r) { r.time = QStringLiteral("12345"); }, "Text.44", colTime, true},
      {"too much time", [](Row& r) { r.time = QStringLiteral("1000"); }, "Text.44", colTime, true},
      {"no result", [](Row& r) { r.result.clear(); }, "Text.49", colResult, false},
      {"no case nor result",
       [](Row& r) {
         r.caseNo.clear();
         r.result.clear();
       },
       "Text.46", colCase, true},
  };
  for (const Case& c : cases) {
    Row r = whole;
    c.change(r);
    const RowFailure f = CheckRow(r);
    EXPECT_EQ(f.key, QString::fromLatin1(c.key)) << c.name;
    EXPECT_EQ(f.column, c.column) << c.name;
    EXPECT_EQ(f.critical, c.critical) << c.name;
  }
}

TEST(DaySheetRules, TheTotalAndTheGroupsShares) {
  // Locale 2 writes a decimal comma. Locale 1 is restored at the end; EXPECT does not return
  // early, so the restore always runs.
  Desktop::setNumberLocale(Desktop::languageLocale(2));
  EXPECT_EQ(TotalText(0), QStringLiteral("00:00"));
  EXPECT_EQ(TotalText(135), QStringLiteral("02:15"));
  // Minutes are rounded to whole minutes before being split: 59.6 becomes 60, shown as 01:00.
  // Hours are not capped, so 6000 gives 100:00.
  EXPECT_EQ(TotalText(59.6), QStringLiteral("01:00")) << "whole minutes";
  EXPECT_EQ(TotalText(6000), QStringLiteral("100:00"));
  // The share is a percentage of the total with two decimals: 90/135 = 66.666... is shown as
  // 66,67.
  EXPECT_EQ(ShareText(90, 135), QStringLiteral("66,67"));
  EXPECT_EQ(ShareText(45, 135), QStringLiteral("33,33"));
  EXPECT_EQ(ShareText(0, 135), QStringLiteral("0,00"));
  // A zero total gives 0,00 instead of dividing by zero.
  EXPECT_EQ(ShareText(0, 0), QStringLiteral("0,00")) << "a day without time";
  Desktop::setNumberLocale(Desktop::languageLocale(1));
}

TEST(DaySheetRules, EachGroupTakesTheTimeOfItsRow) {
  using Rows = std::vector<std::vector<QVariant>>;
  // Each row is {group, minutes}, and group g fills slot g-1 of the array. A Null sum counts as 0,
  // and groups 0 and 5 are dropped.
  const std::pair<Rows, std::array<double, 4>> cases[] = {
      {{}, {0, 0, 0, 0}},
      {{{2, 45.0}, {1, 90.0}}, {90, 45, 0, 0}},          // in any order
      {{{4, 7.5}, {3, QVariant()}}, {0, 0, 0, 7.5}},     // a Null sum is none
      {{{0, 10.0}, {5, 20.0}, {4, 1.0}}, {0, 0, 0, 1}},  // only groups 1 to 4
  };
  for (const auto& [rows, times] : cases) EXPECT_EQ(GroupTimes(rows), times) << rows.size();
}

TEST(DaySheetRules, TheReportsSelection) {
  // The formula selects on the employee id and the single day.
  EXPECT_EQ(
      ReportFormula(QStringLiteral("DEMO"), QDate(2026, 12, 13)),
      QStringLiteral("(({posteringskartotek.medint}=\"DEMO\") and ({posteringskartotek.dato}=date(2026,12,13)))"));
  // The spool condition uses SQL syntax, so the quote in O'K is doubled.
  EXPECT_EQ(SpoolCondition(QStringLiteral("O'K"), QDate(2026, 12, 13)),
            QStringLiteral("(( medint = 'O''K' AND ( dato = #12/13/2026#)))"));
}

}  // namespace
