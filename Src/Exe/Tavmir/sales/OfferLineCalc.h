#pragma once
// The arithmetic of an offer line: its amount after discount, the amount weighted by
// the probability, the total cost price and the amount in the standard currency.
// Computed in double and stored as money (four decimals, half to even); an empty
// input leaves the results that depend on it empty.
#include "Variant.h"

#include <optional>

namespace OfferLineCalc {

using Amount = std::optional<Vb::Currency>;

struct LineInput {
  std::optional<double> number;         // Number
  std::optional<double> price;          // Item_price
  std::optional<double> discount;       // Discount (empty counts as 0)
  std::optional<double> percentage;     // Percantage
  std::optional<double> costPriceUnit;  // CostPriceUnit
  std::optional<double> rate;           // CurrencyRate, per 100 units
};

struct LineResult {
  Amount amount;             // Amount
  Amount calcAmount;         // Calc_Amount
  Amount costPrice;          // CostPrice
  Amount amountStdCurrency;  // AmountStdCurrency
};

// All four results of a line.
LineResult CalcOfferLine(const LineInput& line);
// The weighted amount of a line under a new probability; its own amount is not consulted.
Amount CalcAmountAt(const LineInput& line, double percentage);

// A stored cell as an input: Null or empty text gives nothing.
std::optional<double> Input(const QVariant& cell);
// A result as a cell: nothing gives Null.
QVariant Cell(const Amount& amount);

}  // namespace OfferLineCalc
