/*
 * Computes the results of one offer line. The amount is worked out first, and both the weighted
 * amount and the standard-currency amount are derived from it, so an empty number or price leaves
 * all three empty. The cost price depends only on the number and the unit cost.
 */
#include "OfferLineCalc.h"

namespace OfferLineCalc {

namespace {

// Example: 3 × 50 with a discount of 10 gives 150 × 90 / 100 = 135. An empty discount counts as 0.
double discounted(double number, double price, const std::optional<double>& discount) {
  return number * price * (100 - discount.value_or(0)) / 100;
}

}  // namespace

LineResult CalcOfferLine(const LineInput& line) {
  LineResult result;
  if (line.number && line.price)
    result.amount = Vb::Currency::fromDouble(discounted(*line.number, *line.price, line.discount));
  if (result.amount && line.percentage)
    result.calcAmount = Vb::Currency::fromDouble(result.amount->toDouble() * *line.percentage / 100);
  if (line.number && line.costPriceUnit)
    result.costPrice = Vb::Currency::fromDouble(*line.number * *line.costPriceUnit);
  if (result.amount && line.rate)
    result.amountStdCurrency = Vb::Currency::fromDouble(result.amount->toDouble() * *line.rate / 100);
  return result;
}

// Recomputes the amount from number, price and discount, so a stale stored amount has no effect on
// the result.
Amount CalcAmountAt(const LineInput& line, double percentage) {
  if (!line.number || !line.price) return std::nullopt;
  return Vb::Currency::fromDouble(discounted(*line.number, *line.price, line.discount) * percentage / 100);
}

std::optional<double> Input(const QVariant& cell) {
  const Vb::Variant value(cell);
  // Text that is not numeric also gives nothing, as well as Null and empty values.
  if (value.isNull() || value.isEmpty() || !value.isNumeric()) return std::nullopt;
  return value.toDouble();
}

QVariant Cell(const Amount& amount) { return amount ? Vb::Variant(*amount).toQVariant() : QVariant(); }

}  // namespace OfferLineCalc
