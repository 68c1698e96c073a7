#pragma once
// The conversion of values written to a field into the field's own kind, and
// the kind of a value of no declared type. Private to the engine.
//
// Every road that writes a field converts through convertForField: a recordset's
// field assignment, a literal of INSERT ... VALUES or UPDATE ... SET (at
// translation), and every other value these statements write (jet_store, on
// each row).
#include "JetTypes.h"

#include <QVariant>
#include <optional>

namespace Jet::detail {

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
