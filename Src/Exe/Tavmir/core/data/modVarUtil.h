#pragma once
// Conversion of a value to a numbered value type, and the text form
// "<value type>:<text>" in which values are stored.
#include "Variant.h"

#include <QString>

namespace modVarUtil {

// The value converted to the type (1 Null, 2 Integer, 3 Long, 4 Single, 5 Double,
// 6 Currency, 7 Date, 8 String, 11 Boolean, 17 Byte); throws the conversion's
// Vb::Error, or -2147221504 "CVarType DatatypeConversionError" for another type.
Vb::Variant CVarType(const Vb::Variant& value, int type);
// True when CVarType works; for type 1 only an empty value, for 7 only a date or date text,
// for 17 only a number.
bool IsConvertible(const Vb::Variant& value, int type);
// The text form of the value after conversion to the type (numbers with a point and a
// leading blank when not negative; dates as their day number; Booleans as -1 and 0).
QString Value2String(const Vb::Variant& value, int type);
// The value of that type read from its text form.
Vb::Variant String2Value(const QString& text, int type);
// "<value type>:<text form>".
QString SerializeValue(const Vb::Variant& value);
// The value of a serialised text; Null when the text has no colon.
Vb::Variant DeserializeValue(const QString& text);

// The number at the start of a text, 0 when there is none (blanks inside the number are skipped).
double Val(const QString& text);

}  // namespace modVarUtil
