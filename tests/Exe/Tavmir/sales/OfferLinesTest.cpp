// The rules of the offer lines that need no window: what each column takes from the
// keyboard, what a value the user gives a cell comes to, and the lines' totals in
// exact money, plain and converted into another currency.
#include "OfferLines.h"

#include <gtest/gtest.h>

namespace {

using OfferLines::CellRule;
using OfferLines::LineFigures;
using OfferLines::Typing;

// Each column name maps to a kind of typing, and that kind decides key by key. An empty takes or
// refuses string checks nothing on that side. Number columns take digits, both separators and
// minus, but no exponent, plus sign, percent sign or letters. Date columns take digits, dots and
// dashes, but no comma, slash or space. A note column refuses even letters, digits and carriage
// return.
TEST(OfferLineKeys, EachColumnTakesItsKeys) {
  const struct {
    const char* column;
    Typing typing;
    const char* takes;
    const char* refuses;
  } cases[] = {
      {"Item_no", Typing::Anything, "aZ-*1 ,.", ""},
      {"item_price", Typing::Number, "0123456789,.-", "aeE+ /"},
      {"Discount", Typing::Number, "5,.-", "x%"},
      {"Amount", Typing::Number, "9", "a"},
      {"CostPriceUnit", Typing::Number, "9", "a"},
      {"CostPrice", Typing::Anything, "a", ""},
      {"Delivery_Date", Typing::Date, "0123456789.-", ",/a "},
      {"Order_Date", Typing::Date, "1", "/"},
      {"Note", Typing::Note, "", "a1\r"},
  };
  for (const auto& c : cases) {
    // CostPrice maps to free typing while CostPriceUnit is a number, so the lookup goes by the
    // whole name and not by its start.
    const Typing typing = OfferLines::TypingOf(QString::fromLatin1(c.column));
    EXPECT_EQ(typing, c.typing) << c.column;
    for (const char* k = c.takes; *k; ++k) EXPECT_TRUE(OfferLines::KeyAllowed(typing, *k)) << c.column << " " << *k;
    for (const char* k = c.refuses; *k; ++k) EXPECT_FALSE(OfferLines::KeyAllowed(typing, *k)) << c.column << " " << *k;
  }
  // The control keys (Enter, Backspace, Escape) go into every typed column.
  for (Typing typing : {Typing::Number, Typing::Date})
    for (int key : {8, 13, 27}) EXPECT_TRUE(OfferLines::KeyAllowed(typing, key));
}

struct CellCase {
  const char* column;
  QVariant value;
  CellRule::Outcome outcome;
  // Only checked when the outcome is Replace; beep and message are checked on every outcome, with
  // an empty message meaning none.
  QVariant becomes;  // for Replace
  bool beep;
  const char* message;
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.column << " " << c.value.toString().toStdString(); }

class OfferLineCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(OfferLineCells, AValueGivenToACellIsTakenReplacedOrRefused) {
  const CellCase& c = GetParam();
  const CellRule rule = OfferLines::BeforeCell(QString::fromLatin1(c.column), c.value);
  EXPECT_EQ(rule.outcome, c.outcome);
  if (c.outcome == CellRule::Replace) {
    EXPECT_EQ(rule.value, c.becomes);
  }
  EXPECT_EQ(rule.beep, c.beep);
  EXPECT_EQ(rule.messageKey, QString::fromLatin1(c.message));
}

// Discount and percentage cells are clamped to 0..100, and the percentage name matches in either
// letter case. So 150 or 101 becomes 100 with a beep, while -5 becomes 0 silently. Date text with
// dashes, dots or a two-digit year becomes a date-time at midnight. Text for a day the month or
// year lacks, or a bare year, is refused with its message. A date value or an empty cell is taken
// as it is. A currency rate must be a number above zero, and the Amount column is not clamped.
INSTANTIATE_TEST_SUITE_P(
    Cells, OfferLineCells,
    ::testing::Values(
        CellCase{"Discount", QStringLiteral("150"), CellRule::Replace, 100, true, ""},
        CellCase{"Discount", QStringLiteral("100"), CellRule::Accept, {}, false, ""},
        CellCase{"Discount", QStringLiteral("-5"), CellRule::Replace, 0, false, ""},
        CellCase{"Discount", QString(), CellRule::Accept, {}, false, ""},
        CellCase{"Percantage", QStringLiteral("101"), CellRule::Replace, 100, true, ""},
        CellCase{"percantage", QStringLiteral("60"), CellRule::Accept, {}, false, ""},
        CellCase{"Delivery_Date", QStringLiteral("31-02-2026"), CellRule::Refuse, {}, false, "text.302"},
        CellCase{"Delivery_Date", QStringLiteral("28-02-2026"), CellRule::Replace,
                 QDateTime(QDate(2026, 2, 28), QTime(0, 0)), false, ""},
        CellCase{"Delivery_Date", QStringLiteral("1.3.26"), CellRule::Replace,
                 QDateTime(QDate(2026, 3, 1), QTime(0, 0)), false, ""},
        CellCase{"Delivery_Date", QStringLiteral("2026-02-29"), CellRule::Refuse, {}, false, "text.302"},
        CellCase{"Delivery_Date", QDateTime(QDate(2026, 5, 1), QTime(0, 0)), CellRule::Accept, {}, false, ""},
        CellCase{"Order_Date", QStringLiteral("2026"), CellRule::Refuse, {}, false, "text.302"},
        CellCase{"Delivery_Date", QString(), CellRule::Accept, {}, false, ""},
        CellCase{"CurrencyRate", QStringLiteral("0"), CellRule::Refuse, {}, false, "Offers.RateNotValid"},
        CellCase{"CurrencyRate", QStringLiteral("-7"), CellRule::Refuse, {}, false, "Offers.RateNotValid"},
        CellCase{"CurrencyRate", QStringLiteral("abc"), CellRule::Refuse, {}, false, "Offers.RateNotValid"},
        CellCase{"CurrencyRate", QStringLiteral("745"), CellRule::Accept, {}, false, ""},
        CellCase{"Amount", QStringLiteral("150"), CellRule::Accept, {}, false, ""}));

// Figures are given as text in variants, as they come from cells.
QVariant money(const char* text) { return QVariant(QString::fromLatin1(text)); }

// The margin printed third is total less cost: 1540 - (600 + 360) = 580 in the plain standard
// case.
std::string show(const OfferLines::Totals& t) {
  return (t.total.toString() + u'/' + t.weighted.toString() + u'/' + t.margin().toString()).toStdString();
}

// Each line is brought to the standard currency by its own rate over 100, and the standard sum is
// scaled by 100 over the target. Line a gives 1000 x 745 / 100 = 7450, plus b's 540 makes 7990,
// and at target 50 that doubles to 15980. A line with no rate counts at 100, and a line with only
// a rate adds nothing.
TEST(OfferLineTotals, SumsAreExactMoneyConvertedByEachLinesRate) {
  // A: 1000 x 1 at 50 %, cost 600, in EUR (745); B: 200 x 3 less 10 % at 50 %, cost 3 x 120, standard.
  const LineFigures a{money("1000"), money("500"), money("600"), money("745")};
  const LineFigures b{money("540"), money("270"), money("360"), money("100")};
  const LineFigures old{money("100"), money("50"), money("40"), QVariant()};  // a line from before rates
  const LineFigures empty{QVariant(), QVariant(), QVariant(), money("745")};
  const struct {
    const char* name;
    std::vector<LineFigures> lines;
    double target;
    std::string converted, plain;
  } cases[] = {
      {"standard", {a, b, empty}, 100, "7990/3995/3160", "1540/770/580"},
      {"at rate 50", {a, b}, 50, "15980/7990/6320", "1540/770/580"},
      {"without a rate", {old}, 100, "100/50/60", "100/50/60"},
      {"nothing", {}, 100, "0/0/0", "0/0/0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show(OfferLines::SumConverted(c.lines, 100, c.target)), c.converted) << c.name;
    EXPECT_EQ(show(OfferLines::Sum(c.lines)), c.plain) << c.name;
  }
  // Many small amounts add up exactly (a float sum would drift).
  std::vector<LineFigures> cents(1000, LineFigures{money("0.1"), money("0.1"), money("0.1"), money("100")});
  // The margin is 0 because every line's cost equals its total.
  EXPECT_EQ(show(OfferLines::Sum(cents)), "100/100/0");
  EXPECT_EQ(show(OfferLines::SumConverted(cents, 100, 100)), "100/100/0");
}

}  // namespace
