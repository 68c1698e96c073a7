#pragma once
// The currencies of table Currencies: code, name and rate of one currency.
#include <QString>

namespace modCurrency {

// Sets "Standard", "Standard" and 100 first; for a key other than 0 whose row has a
// rate, gives its ISOCurrency, CurrencyName and CurrencyExchangeRate (units of the base
// currency per 100). A failure is reported and keeps the standard values.
void GetCurrency(int currencyKey, QString& code, QString& name, double& rate);

}  // namespace modCurrency
