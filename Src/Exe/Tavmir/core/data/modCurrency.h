#pragma once
// The currencies of table Currencies: code, name and rate of one currency.
#include <QString>

class QLabel;
class nvtBasicCombo;

namespace modCurrency {

// Sets "Standard", "Standard" and 100 first; for a key other than 0 whose row has a
// rate above 0 (0 or below counts as none), gives its ISOCurrency, CurrencyName and CurrencyExchangeRate (units of the
// base currency per 100). A failure is reported and keeps the standard values.
void GetCurrency(int currencyKey, QString& code, QString& name, double& rate);
// The user's currency (User_Currency): its key and values, or key 0 and the standard values.
void GetUserCurrency(int& currencyKey, int userNo, QString& code, QString& name, double& rate);
// The company currency (firma.firma_Currency): its key and values, or key 0 and the standard values.
void GetCompanyCurrency(int& currencyKey, QString& code, QString& name, double& rate);
// The values of currency currencyKey or, for key 0, of the user's currency; when neither has a
// rate, the outputs (the key too) stay as they were.
void GetCurrency_(int& currencyKey, int userNo, QString& code, QString& name, double& rate);
// The drop-down of a currency field: the currencies that have a rate, by ISO code.
void SetUpCurrencyCombo(nvtBasicCombo* combo);
// The rate of the combo's currency (100 for none) into the label, with two decimals.
void ShowRate(const nvtBasicCombo* combo, QLabel* rate);

}  // namespace modCurrency
