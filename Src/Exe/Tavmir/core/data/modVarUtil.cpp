/*
 * Converts loosely typed values to a numbered value type and back through a text form. CVarType
 * checks the type against the accepted set before converting. Value2String and String2Value both
 * pass through carrier, which turns money and dates into Double and Booleans into Integer, so the
 * text always holds a plain number or a string. SerializeValue puts the value's own type number
 * and a colon in front of that text, and DeserializeValue reads the number back with Val and hands
 * the rest to String2Value.
 */
#include "modVarUtil.h"

#include "ProgramInfo.h"

namespace modVarUtil {

namespace {

// The value types CVarType accepts; any other number raises the conversion error before a
// conversion is tried.
bool supported(int type) {
  switch (type) {
    case Vb::vbNull:
    case Vb::vbInteger:
    case Vb::vbLong:
    case Vb::vbSingle:
    case Vb::vbDouble:
    case Vb::vbCurrency:
    case Vb::vbDate:
    case Vb::vbString:
    case Vb::vbBoolean:
    case Vb::vbByte:
      return true;
    default:
      return false;
  }
}

// The error raised for an unaccepted type; its source is the program's title followed by ".Util".
Vb::Error conversionError(const char* what) {
  return Vb::Error(Vb::ErrNo::UserDefinedBase, QString::fromLatin1(what),
                   ProgramInfo::Title() + QStringLiteral(".Util"));
}

// The second step of both directions: money and dates travel as Double, Booleans as Integer.
Vb::Variant carrier(const Vb::Variant& value, int type, const char* error) {
  switch (type) {
    case Vb::vbCurrency:
    case Vb::vbDate:
      return Vb::Variant(value.toDouble());
    case Vb::vbBoolean:
      return Vb::Variant(value.toInteger());
    case Vb::vbNull:
    case Vb::vbInteger:
    case Vb::vbLong:
    case Vb::vbSingle:
    case Vb::vbDouble:
    case Vb::vbString:
    case Vb::vbByte:
      return value;
    default:
      throw conversionError(error);
  }
}

}  // namespace

// Reads an optional sign after leading blanks, then digits and at most one point, skipping blanks
// among them, and stops at the first other character. Example: " -1 2.5e3x" collects "-12.5e3" and
// gives -12500.
double Val(const QString& text) {
  QString digits;
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto skipBlanks = [&] {
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r')) ++i;
  };
  skipBlanks();
  if (i < n && (text[i] == u'-' || text[i] == u'+')) digits += text[i++];
  bool point = false;
  bool any = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
    if (c.isDigit() && c.unicode() < 128) {
      digits += c;
      any = true;
    } else if (c == u'.' && !point) {
      digits += c;
      point = true;
    } else {
      break;
    }
  }
  // An exponent letter (E or D, either case) is read only after a digit and kept only when digits
  // follow it, so "1D2" gives 100 but "1E+" gives 1.
  if (any && i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
    qsizetype j = i + 1;
    QString exp = QStringLiteral("e");
    if (j < n && (text[j] == u'-' || text[j] == u'+')) exp += text[j++];
    const qsizetype start = j;
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) exp += text[j++];
    if (j > start) digits += exp;
  }
  // A sign or point without digits, as in "-" or ".", gives 0.
  if (!any) return 0.0;
  bool ok = false;
  const double v = digits.toDouble(&ok);
  return ok ? v : 0.0;
}

Vb::Variant CVarType(const Vb::Variant& value, int type) {
  if (!supported(type)) throw conversionError("CVarType DatatypeConversionError");
  return value.convertedTo(type);
}

// Tries the conversion and throws its result away; after a success, types 1, 7 and 17 are narrowed
// further by the value's own kind, so a number that converts to a date still answers False.
bool IsConvertible(const Vb::Variant& value, int type) {
  try {
    CVarType(value, type);
  } catch (...) {
    return false;
  }
  switch (type) {
    case Vb::vbNull:
      return value.isNull() || value.isEmpty() || (value.type() == Vb::vbString && value.toString().isEmpty());
    case Vb::vbDate:
      return value.isDate();
    case Vb::vbByte:
      return value.isNumeric();
    default:
      return true;
  }
}

// Converts first, then moves the result onto its carrier, so dates and currencies come out as the
// text of a Double and Booleans as a whole number. Whole numbers get a leading blank unless
// negative: 12 gives " 12", -3 gives "-3".
QString Value2String(const Vb::Variant& value, int type) {
  const Vb::Variant v = carrier(CVarType(value, type), type, "Value2String DatatypeConversionError");
  switch (v.type()) {
    case Vb::vbNull:
      return QString();
    case Vb::vbString:
      return v.toString();
    case Vb::vbSingle:
      return Vb::numberText(v.toSingle(), true);
    case Vb::vbDouble:
      return Vb::numberText(v.toDouble(), true);
    default: {
      const qint32 whole = v.toLong();
      return whole < 0 ? QString::number(whole) : u' ' + QString::number(whole);
    }
  }
}

// Strings are taken as they stand; every other type reads its number with Val, puts it on the
// type's carrier and converts to the type. Example: " 12" read as Integer becomes 12.0 and then
// 12.
Vb::Variant String2Value(const QString& text, int type) {
  const Vb::Variant read = type == Vb::vbString ? Vb::Variant(text) : Vb::Variant(Val(text));
  return CVarType(carrier(read, type, "String2Value DatatypeConversionError"), type);
}

QString SerializeValue(const Vb::Variant& value) {
  return QString::number(value.type()) + u':' + Value2String(value, value.type());
}

// The type number is read with Val, so a type part that does not start with a number gives type 0.
Vb::Variant DeserializeValue(const QString& text) {
  const qsizetype colon = text.indexOf(u':');
  if (colon < 0) return Vb::Variant::null();
  const int type = static_cast<int>(Val(text.left(colon)));
  return String2Value(text.mid(colon + 1), type);
}

}  // namespace modVarUtil
