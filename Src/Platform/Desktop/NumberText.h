#pragma once
// Numbers as the user reads and types them: with the decimal sign and the
// thousands separator of the program's language (a point in English, a comma
// in Danish, Swedish and German). The language sets the form when it changes;
// until then numbers are written with a point. Values stored, SQL, settings
// and files keep their own fixed forms and never go through here.
#include <QLocale>
#include <QString>
#include <optional>

namespace Desktop {

// The form of the numbers shown and typed.
QLocale numberLocale();
void setNumberLocale(const QLocale& locale);
// The form of a language of the program (1 English, 2 Danish, 3 Swedish, 4 German;
// any other id: English).
QLocale languageLocale(int languageId);

// A number as it is shown: with `decimals` places, or with as many as it needs
// (at most 15 significant digits) when `decimals` is negative; no thousands separators.
QString numberText(double value, int decimals = -1);
// A typed number: in the form of the language (thousands separators allowed where
// they stand in threes), else written with a point. Nothing for a text that is no number.
std::optional<double> readNumber(const QString& text);

}  // namespace Desktop
