// The arithmetic of an offer line: amount after discount, weighted amount, cost
// price and amount in the standard currency, stored as money; and the weighted
// amount under a new probability.
#include "OfferLineCalc.h"

#include <gtest/gtest.h>

namespace {

using OfferLineCalc::Amount;
using OfferLineCalc::LineInput;
using std::nullopt;

// Currency values are built from their text, so each expected figure reads as written.
Amount money(const char* text) { return Vb::Currency::fromText(QString::fromLatin1(text)); }

// Results are compared as text, with "-" for an empty result, so a failure prints both figures and
// an empty result stays distinct from zero.
std::string show(const Amount& a) { return a ? a->toString().toStdString() : std::string("-"); }

// The fields of line follow the order quantity, unit price, discount percent, probability percent,
// unit cost price and currency rate, as the empty-field cases show.
struct Case {
  const char* name;
  LineInput line;
  Amount amount, calcAmount, costPrice, amountStd;
  Amount weightedAt20;  // the weighted amount after the probability became 20
};
// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OfferLineArithmetic : public ::testing::TestWithParam<Case> {};

TEST_P(OfferLineArithmetic, GivesEachResultAsMoney) {
  const Case& c = GetParam();
  const auto r = OfferLineCalc::CalcOfferLine(c.line);
  EXPECT_EQ(show(r.amount), show(c.amount));
  EXPECT_EQ(show(r.calcAmount), show(c.calcAmount));
  EXPECT_EQ(show(r.costPrice), show(c.costPrice));
  EXPECT_EQ(show(r.amountStdCurrency), show(c.amountStd));
  // The weighted amount at 20 needs only the line's amount, so it exists whenever the amount does,
  // even when the line has no probability.
  EXPECT_EQ(show(OfferLineCalc::CalcAmountAt(c.line, 20)), show(c.weightedAt20));
}

// The discounted case traces as 3 x 200 = 600, less 10 % = 540; at 50 % that weighs 270; the cost
// is 3 x 120 = 360; 540 x 745 / 100 = 4023 in the standard currency; and at 20 % it weighs 108.
// The rounded case's 52.7736 x 0.33 = 17.415288 is stored as 17.4153. An empty quantity empties
// every result, while an empty price still leaves the cost, which needs only quantity and unit
// cost.
INSTANTIATE_TEST_SUITE_P(
    Lines, OfferLineArithmetic,
    ::testing::Values(
        Case{"discounted",
             {3, 200, 10, 50, 120, 745},
             money("540"),
             money("270"),
             money("360"),
             money("4023"),
             money("108")},
        Case{"no_discount",
             {1, 1000, 0, 50, 600, 745},
             money("1000"),
             money("500"),
             money("600"),
             money("7450"),
             money("200")},
        Case{"rounded_to_four_decimals",
             {3, 19.99, 12, 33, nullopt, 745.5},
             money("52.7736"),
             money("17.4153"),
             nullopt,
             money("393.4272"),
             money("10.5547")},
        Case{"empty_discount_counts_as_none",
             {2, 50, nullopt, 100, 10, 100},
             money("100"),
             money("100"),
             money("20"),
             money("100"),
             money("20")},
        Case{"empty_quantity", {nullopt, 50, 10, 50, 10, 100}, nullopt, nullopt, nullopt, nullopt, nullopt},
        Case{"empty_price", {2, nullopt, 0, 50, 10, 100}, nullopt, nullopt, money("20"), nullopt, nullopt},
        Case{"empty_probability_and_rate",
             {2, 50, 0, nullopt, 10, nullopt},
             money("100"),
             nullopt,
             money("20"),
             nullopt,
             money("20")}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// A cell counts as input only when it holds a number, so empty or non-numeric text gives nothing.
// A currency value keeps its four decimals, 12345 scaled reading as 1.2345, and an empty result
// goes back into a cell as a null variant.
TEST(OfferLineCells, EmptyAndNonNumericCellsAreNoInput) {
  EXPECT_FALSE(OfferLineCalc::Input(QVariant()).has_value());
  EXPECT_FALSE(OfferLineCalc::Input(QVariant(QString())).has_value());
  EXPECT_FALSE(OfferLineCalc::Input(QVariant(QStringLiteral("abc"))).has_value());
  EXPECT_EQ(OfferLineCalc::Input(QVariant(QStringLiteral("12.5"))).value_or(-1), 12.5);
  EXPECT_EQ(OfferLineCalc::Input(Vb::Variant(Vb::Currency::fromScaled(12345)).toQVariant()).value_or(-1), 1.2345);
  EXPECT_TRUE(OfferLineCalc::Cell(nullopt).isNull());
}

}  // namespace
