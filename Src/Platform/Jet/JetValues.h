#pragma once
// The engine's rules for values, in one place: how a value is stored (bound to a
// statement, or given as a function's result), how a column is read back as a
// field's value, what counts as a number, numbers as text and text as numbers,
// and the conversion of a value written to a field into the field's own kind.
//
// Storage: Null; booleans as 1/0; whole numbers; doubles; money as a whole
// number of ten-thousandths; dates and times as 19-character text
// "YYYY-MM-DD HH:MM:SS" (a time alone on 1899-12-30); byte arrays as blobs; the
// rest as text.
//
// Every road that writes a field converts through convertForField: a recordset's
// field assignment, a literal of INSERT ... VALUES or UPDATE ... SET (at
// translation), and every other value these statements write (jet_store, on
// each row).
#include "JetTypes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <string_view>

struct sqlite3_stmt;
struct sqlite3_context;

namespace Jet {

// Binds a value by the storage rules.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// The same rules for the result of a registered function.
void resultValue(sqlite3_context* ctx, const QVariant& value);

// True when the value holds a number: a whole number of any width (a char too),
// a floating-point number or money. A Boolean is not a number here.
bool isNumberValue(const QVariant& value);

// Reads a column as the value of a field of the given type (dbUnknown: by the
// stored value's own kind). Null gives an invalid QVariant.
QVariant columnValue(sqlite3_stmt* stmt, int index, DataType type);

// The column as the plain text the file holds (dates as stored); nullopt for Null.
std::optional<QString> columnText(sqlite3_stmt* stmt, int index);

}  // namespace Jet

namespace Jet::detail {

// VBA's number -> text: whole numbers without a decimal part, otherwise up to 15
// significant digits, exponents written "1E+20" / "1.5E-07".
QByteArray numberText(double v);

// VBA's conversion of a whole text to a number (CDbl, IsNumeric): blanks around,
// a sign, decimal digits with "." and an exponent, or &H / &O.
std::optional<double> parseNumberText(std::string_view s);

// VBA's Val: blanks anywhere are dropped, the longest leading number is read (0
// when there is none). `overflow` is set for "&H" or "&O" with too many digits.
double leadingNumber(std::string_view in, bool& overflow);

// The field type that stands for a value's own kind.
DataType typeOfValue(const QVariant& v);

// What tryConvertForField throws for a number beyond the field's range; each
// road that writes a field reports it with its own error.
struct FieldOverflow {};

// A value written to a field, in the field's own kind: numbers from text that
// holds one, Yes/No from numbers (any but 0 is True) and from True/Yes/On and
// False/No/Off, whole numbers rounded to the even, money exactly to four decimals
// (a Money; text read as a decimal number, doubles by their shortest decimal
// reading; FieldOverflow beyond its range), dates from the date forms
// and from date serials. Nothing when the value has no form in that kind.
std::optional<QVariant> tryConvertForField(const QVariant& value, DataType type);

// Whether a text or binary value is longer than the engine keeps.
bool tooLong(const QVariant& stored);

// Whether a converted value lies in its field's range (Byte 0..255, Integer
// and Long their 16 and 32 bits); a value outside it is an overflow.
bool fitsField(const QVariant& stored, DataType type);

// The same, failing with 3421 (Data type conversion error) when there is no
// form and with 6 (Overflow) when the value lies outside the field's range (a
// statement gives 3349).
QVariant convertForField(const QVariant& value, DataType type);

// A parameter's value as it is bound: a declared date given as text in the
// date form, a declared CURRENCY in ten-thousandths (as the statement reads
// it), money given to any other parameter as a plain number.
QVariant parameterValue(const QVariant& value, DataType declared);

}  // namespace Jet::detail
