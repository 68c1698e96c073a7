/*
 * Turns dates and texts into literals for a report's record-selection formula.
 */
#include "modCrystalReports.h"

namespace modCrystalReports {

QString CrystalDate(const QDate& date) {
  return QStringLiteral("date(%1,%2,%3)").arg(date.year()).arg(date.month()).arg(date.day());
}

QString FormulaText(const QString& text) {
  QString doubled = text;
  // Example: a"b becomes "a""b".
  doubled.replace(u'"', QStringLiteral("\"\""));
  return u'"' + doubled + u'"';
}

}  // namespace modCrystalReports
