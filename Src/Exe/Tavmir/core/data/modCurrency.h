#pragma once
// The currencies of table Currencies: code, name and rate of one currency.
#include <QString>

class QLabel;
class nvtBasicCombo;

namespace modCurrency {

// Sets "Standard", "Standard" and 100 first; for a key other than 0 whose row has a
// rate, gives its ISOCurrency, CurrencyName and CurrencyExchangeRate (units of the base
// currency per 100). A failure is reported and keeps the standard values.
void GetCurrency(int currencyKey, QString& code, QString& name, double& rate);
// The drop-down of a currency field: the currencies that have a rate, by ISO code.
void SetUpCurrencyCombo(nvtBasicCombo* combo);
// The rate of the combo's currency (100 for none) into the label, with two decimals.
void ShowRate(const nvtBasicCombo* combo, QLabel* rate);

}  // namespace modCurrency
