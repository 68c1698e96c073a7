/*
 * Reads currency rows through recordsets of the main database and passes their code, name and rate
 * back through output parameters, with "Standard", "Standard" and 100 as the fallback.
 * readCurrency gives one currency's row and firstKey the first value of a lookup query. The public
 * getters chain them: they find the user's or the company's key first, then read that currency's
 * row. Errors are reported and leave the outputs as they were when the error came. The file also
 * fills a currency combo's queries and shows a chosen rate in a label.
 */
#include "modCurrency.h"

#include "JetError.h"
#include "JetRecordset.h"
#include "NumberText.h"
#include "NvtCombos.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"

#include <QLabel>
#include <optional>

namespace modCurrency {

namespace {

struct CurrencyRow {
  int key = 0;
  QString code;
  QString name;
  double rate = 0;
};

// The row of a currency that is offered (a rate above 0); nothing when it has no rate. A key
// that matches no row is an error of the caller's where-text.
std::optional<CurrencyRow> readCurrency(int currencyKey) {
  auto rs =
      modNvtDbFuncs::nvtOpenRs(QStringLiteral("select * from Currencies where recordid=%1").arg(currencyKey), true);
  // A key with no row throws, so the caller's catch reports it; a row without a usable rate
  // returns nothing without any report.
  if (!rs || rs->EOF())
    throw Jet::JetError(Jet::Err::NoCurrentRecord, QStringLiteral("No currency %1").arg(currencyKey));
  const QVariant rateValue = rs->Fields(QStringLiteral("CurrencyExchangeRate")).Value();
  // A rate held as blank text counts as no rate, just like Null.
  if (rateValue.isNull() || rateValue.toString().trimmed().isEmpty()) return std::nullopt;
  CurrencyRow row;
  row.rate = rateValue.toDouble();
  // The negated test also rejects NaN, because every comparison with NaN is false.
  if (!(row.rate > 0)) return std::nullopt;
  row.key = rs->Fields(QStringLiteral("RecordId")).Value().toInt();
  row.code = rs->Fields(QStringLiteral("ISOCurrency")).Value().toString();
  row.name = rs->Fields(QStringLiteral("CurrencyName")).Value().toString();
  return row;
}

// A long column of the first row of sql; 0 when the row or the value is missing.
int firstKey(const QString& sql) {
  auto rs = modNvtDbFuncs::nvtOpenRs(sql, true);
  if (!rs || rs->EOF()) return 0;
  const QVariant value = rs->Fields(0).Value();
  // Null gives 0, which every caller treats as "no currency".
  return value.isNull() ? 0 : value.toInt();
}

int userCurrencyKey(int userNo) {
  return firstKey(QStringLiteral("select User_Currency from [user] where User_Nummer=%1").arg(userNo));
}

void setDefaults(QString& code, QString& name, double& rate) {
  code = QStringLiteral("Standard");
  name = QStringLiteral("Standard");
  rate = 100;
}

}  // namespace

void GetCurrency(int currencyKey, QString& code, QString& name, double& rate) {
  setDefaults(code, name, rate);
  // Key 0 returns the defaults without running a query.
  if (currencyKey == 0) return;
  try {
    if (const auto row = readCurrency(currencyKey)) {
      code = row->code;
      name = row->name;
      rate = row->rate;
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modCurrency.GetCurrency"), e);
  }
}

void GetUserCurrency(int& currencyKey, int userNo, QString& code, QString& name, double& rate) {
  currencyKey = 0;
  setDefaults(code, name, rate);
  if (userNo == 0) return;
  try {
    const int key = userCurrencyKey(userNo);
    if (key == 0) return;
    // The key is set before the row is read, so a currency without a usable rate gives its key
    // together with the standard values.
    currencyKey = key;
    GetCurrency(key, code, name, rate);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modCurrency.GetUserCurrency"), e);
  }
}

void GetCompanyCurrency(int& currencyKey, QString& code, QString& name, double& rate) {
  currencyKey = 0;
  setDefaults(code, name, rate);
  try {
    const int key = firstKey(QStringLiteral("select firma_Currency from Firma"));
    if (key == 0) return;
    currencyKey = key;
    GetCurrency(key, code, name, rate);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modCurrency.GetCompanyCurrency"), e);
  }
}

// Sets no defaults: a failure or a row without a rate leaves every output as the caller passed it,
// and a found row replaces the key with its RecordId.
void GetCurrency_(int& currencyKey, int userNo, QString& code, QString& name, double& rate) {
  try {
    // Example: currencyKey 0 and user 7 whose User_Currency is 3 reads row 3; if that row's rate
    // is 0, currencyKey stays 0 and the texts stay unchanged.
    const int key = currencyKey != 0 ? currencyKey : userCurrencyKey(userNo);
    if (key == 0) return;
    if (const auto row = readCurrency(key)) {
      currencyKey = row->key;
      code = row->code;
      name = row->name;
      rate = row->rate;
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modCurrency.GetCurrency_"), e);
  }
}

void SetUpCurrencyCombo(nvtBasicCombo* combo) {
  // Both queries filter only on a Null rate, and the lookup query takes the key through prm.
  combo->setListsql(
      QStringLiteral("select RecordId as valuefield, ISOCurrency as displayfield from currencies "
                     "where not isnull(currencyexchangerate) order by isocurrency "));
  combo->setLookupsql(
      QStringLiteral("select RecordId as valuefield, ISOCurrency as displayfield from currencies "
                     "where (not isnull(currencyexchangerate)) and (RecordId = prm) "));
}

void ShowRate(const nvtBasicCombo* combo, QLabel* rate) {
  QString code, name;
  double value = 100;
  const QVariant key = combo->Value();
  // A Null combo value counts as key 0, so the label shows the default 100.
  GetCurrency(key.isNull() ? 0 : key.toInt(), code, name, value);
  rate->setText(Desktop::numberText(value, 2));
}

}  // namespace modCurrency
