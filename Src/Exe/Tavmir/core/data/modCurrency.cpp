#include "modCurrency.h"

#include "JetRecordset.h"
#include "NumberText.h"
#include "NvtCombos.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"

#include <QLabel>

namespace modCurrency {

void GetCurrency(int currencyKey, QString& code, QString& name, double& rate) {
  code = QStringLiteral("Standard");
  name = QStringLiteral("Standard");
  rate = 100;
  if (currencyKey == 0) return;
  try {
    auto rs =
        modNvtDbFuncs::nvtOpenRs(QStringLiteral("select * from Currencies where recordid=%1").arg(currencyKey), true);
    if (!rs || rs->EOF()) return;
    const QVariant rateValue = rs->Fields(QStringLiteral("CurrencyExchangeRate")).Value();
    if (rateValue.isNull() || rateValue.toString().trimmed().isEmpty()) return;
    const QString newCode = rs->Fields(QStringLiteral("ISOCurrency")).Value().toString();
    const QString newName = rs->Fields(QStringLiteral("CurrencyName")).Value().toString();
    const double newRate = rateValue.toDouble();
    code = newCode;
    name = newName;
    rate = newRate;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modCurrency.GetCurrency"), e);
  }
}

void SetUpCurrencyCombo(nvtBasicCombo* combo) {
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
  GetCurrency(key.isNull() ? 0 : key.toInt(), code, name, value);
  rate->setText(Desktop::numberText(value, 2));
}

}  // namespace modCurrency
