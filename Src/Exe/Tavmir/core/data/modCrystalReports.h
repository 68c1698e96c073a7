#pragma once
// Values written into a record-selection formula of the report engine.
#include <QDate>
#include <QString>

namespace modCrystalReports {

// "date(<year>,<month>,<day>)" without leading zeros: date(2024,2,15).
QString CrystalDate(const QDate& date);
// A text as a string literal of a formula: in double quotes, an inner double quote doubled.
QString FormulaText(const QString& text);

}  // namespace modCrystalReports
