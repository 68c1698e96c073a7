#pragma once
// The number formats of grid columns: up to four sections separated by ";"
// (positive; negative; zero; Null), each made of digit places ("0" always
// shown, "#" only when needed), a decimal point ".", a thousands comma ","
// between digit places (shown as the decimal sign and the thousands separator
// of the program's language, Desktop::numberLocale), "%" (the value times 100), quoted literals ("...")
// and escaped characters (\x); any other character stands for itself.
//
//   "#,##0.00"    1234.5 -> "1,234.50"
//   "X;X;-;?"     a check-box column: X for non-zero, - for zero, ? for Null
//   "\"...\";\"...\""   a button column whose every cell shows three dots
//
// A negative number in a format without a negative section gets a minus; a
// zero without a zero section uses the first section; Null without a Null
// section is "". A value that is no number (a text, a date) is shown as the
// controls show it (Controls::valueText), except that a first section without
// digit places (only literals) is shown as it stands. The named date formats
// ("Short Date", "General Date", "Short Time", ...) show a date as the controls
// do, its date or time part alone where the name asks for one.
#include <QString>
#include <QVariant>

namespace Controls {

QString formatGridValue(const QVariant& value, const QString& format);

}  // namespace Controls
