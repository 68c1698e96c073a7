/*
 * Implements VB-style variant values: a Variant holds a VarType tag (type_) and its payload in a
 * QVariant (data_), and is built from native or Qt values, tested, converted between the VB types
 * and compared loosely. Every conversion to a whole number rounds half to even and throws
 * Error::overflow out of range; most conversions throw Error::invalidUseOfNull on Null. Text is
 * read as a number in the C locale first, then the system locale, then as &H/&O, and as a date
 * through Jet::DateText or a day.month.year form. Currency is a fixed-point count of units with
 * four decimals, and dates turn into numbers through Jet::DateText serials.
 */
#include "Variant.h"

#include "JetDateTime.h"
#include "JetTypes.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace Vb {

// ---- errors -------------------------------------------------------------------

Error::Error(int number, const QString& description, const QString& source)
    : std::runtime_error(QStringLiteral("Err #%1 - %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description),
      source_(source) {}

// Same text as the std::runtime_error message built by the constructor, without the source.
QString Error::text() const { return QStringLiteral("Err #%1 - %2").arg(number_).arg(description_); }

Error objectNotSet(const QString& source) {
  return Error(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"), source);
}

Error Error::overflow() { return Error(ErrNo::Overflow, QStringLiteral("Overflow")); }
Error Error::typeMismatch() { return Error(ErrNo::TypeMismatch, QStringLiteral("Type mismatch")); }
Error Error::invalidUseOfNull() { return Error(ErrNo::InvalidUseOfNull, QStringLiteral("Invalid use of Null")); }

// ---- numbers as text ------------------------------------------------------------

namespace {

// Digits and decimal exponent of the shortest text that reads back as the value.
template <class F>
void shortestDigits(F value, QString& digits, int& exponent) {
  // to_chars in scientific form with no precision writes the shortest text that reads back
  // exactly; for example 1234.5 gives "1.2345e+03", so digits "12345" and exponent 3.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string s(buf, r.ptr);  // d[.ddd]e[+-]xx
  const auto e = s.find('e');
  std::string mant = s.substr(0, e);
  exponent = std::stoi(s.substr(e + 1));
  mant.erase(std::remove(mant.begin(), mant.end(), '.'), mant.end());
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  digits = QString::fromLatin1(mant.data(), static_cast<qsizetype>(mant.size()));
}

// Plain notation while the exponent lies in -4 .. plainDigits-1, else "dE+xx": with 15 digits,
// 1234.5 gives "1234.5", 0.0001 gives "0.0001", 0.00001 gives "1E-05" and 1e20 gives "1E+20".
template <class F>
QString formatNumber(F value, int plainDigits, bool signPosition) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  // Negative zero counts as zero and prints without a minus.
  const bool negative = std::signbit(value) && value != 0;
  // With signPosition every non-negative number, zero included, gets a leading space where the
  // minus would go.
  const QString sign = negative ? QStringLiteral("-") : (signPosition ? QStringLiteral(" ") : QString());
  if (value == 0) return sign + u'0';
  if (std::isinf(value)) return sign + QStringLiteral("Inf");
  QString digits;
  int exp = 0;
  shortestDigits(std::fabs(value), digits, exp);
  QString body;
  if (exp >= -4 && exp < plainDigits) {
    if (exp >= 0) {
      QString whole = digits.left(exp + 1);
      while (whole.size() < exp + 1) whole += u'0';
      const QString frac = digits.mid(exp + 1);
      body = frac.isEmpty() ? whole : whole + u'.' + frac;
    } else {
      // Negative exponent: -exp-1 zeros after the point, so exponent -3 with digits "25" gives
      // "0.0025".
      body = QStringLiteral("0.") + QString(-exp - 1, u'0') + digits;
    }
  } else {
    body = digits.left(1);
    if (digits.size() > 1) body += u'.' + digits.mid(1);
    body += (exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
            QStringLiteral("%1").arg(std::abs(exp), 2, 10, QLatin1Char('0'));
  }
  return sign + body;
}

// Reads a number: the locale-independent form first, then the locale's, then &H/&O.
std::optional<double> parseNumber(const QString& input) {
  const QString text = input.trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  double d = QLocale::c().toDouble(text, &ok);
  if (ok) return d;
  d = QLocale::system().toDouble(text, &ok);
  if (ok) return d;
  // "&H1F" is read as 31 and "&O17" as 15; at least one digit must follow the two-character
  // prefix.
  if (text.size() > 2 && text[0] == u'&') {
    const QChar kind = text[1].toUpper();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base) {
      const qlonglong v = text.mid(2).toLongLong(&ok, base);
      if (ok) return static_cast<double>(v);
    }
  }
  return std::nullopt;
}

std::optional<QDateTime> parseDate(const QString& input) {
  const QString text = input.trimmed();
  if (auto dt = Jet::DateText::parse(text)) return dt;
  // Day first with dots and a four-digit year, optionally followed by a time after white space.
  static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?:\\s+(.+))?$"));
  if (auto m = dayFirst.match(text); m.hasMatch()) {
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // An impossible day or month fails the whole parse instead of falling through.
    if (!d.isValid()) return std::nullopt;
    QTime t(0, 0);
    if (!m.captured(4).isEmpty()) {
      auto tt = Jet::DateText::parse(m.captured(4));
      // The trailing part must parse as a time alone (its date is day zero); any date in it
      // rejects the text.
      if (!tt || tt->date() != Jet::DateText::kDayZero) return std::nullopt;
      t = tt->time();
    }
    return QDateTime(d, t);
  }
  return std::nullopt;
}

// Rounds half to even (the rule of every conversion to a whole number).
double roundEven(double v) {
  const double r = std::round(v);
  // Exact halves go to the nearest even number: 2.5 gives 2*round(1.25) = 2, 3.5 gives 4, -2.5
  // gives -2.
  if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
  return r;
}

template <class I>
I toWhole(double v) {
  if (std::isnan(v)) throw Error::overflow();
  const double r = roundEven(v);
  // The range test runs after rounding, so for qint16 32767.4 gives 32767 but 32767.5 rounds to
  // 32768 and overflows; for quint8 -0.6 rounds to -1 and overflows.
  if (r < static_cast<double>(std::numeric_limits<I>::min()) || r > static_cast<double>(std::numeric_limits<I>::max()))
    throw Error::overflow();
  return static_cast<I>(r);
}

}  // namespace

// 15 significant digits for double, 7 for float, as passed to formatNumber.
QString numberText(double value, bool signPosition) { return formatNumber(value, 15, signPosition); }
QString numberText(float value, bool signPosition) { return formatNumber(value, 7, signPosition); }

double dateSerial(const QDateTime& date) { return Jet::DateText::toSerial(date); }

QDateTime dateFromSerial(double serial) {
  // The years 100 to 9999.
  if (std::isnan(serial) || serial < -657434.0 || serial >= 2958466.0) throw Error::overflow();
  return Jet::DateText::fromSerial(serial);
}

// ---- money ------------------------------------------------------------------------

Currency Currency::fromDouble(double value) {
  const double scaled = value * static_cast<double>(kScale);
  // The limit is 2^63 scaled units, the qint64 range.
  if (std::isnan(scaled) || std::fabs(scaled) >= 9.2233720368547758e18) throw Error::overflow();
  // Round the decimal reading of the value, not its binary neighbour: 0.00005 is half a unit.
  if (auto exact = fromText(QString::number(value, 'f', 10))) return *exact;
  // Used only when the fixed ten-decimal text is not accepted by fromText.
  return fromScaled(static_cast<qint64>(roundEven(scaled)));
}

std::optional<Currency> Currency::fromText(const QString& input) {
  static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
  const auto m = re.match(input);
  // Rejects text with neither whole nor fraction digits, such as "", "-" or ".".
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
  const bool negative = m.captured(1) == u'-';
  QString whole = m.captured(2);
  while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
  const QString frac = m.captured(3);
  if (whole.size() > 15) throw Error::overflow();
  // A 15-digit whole part times the scale fits in __int128; the qint64 range is checked only at
  // the end.
  __int128 units = whole.isEmpty() ? 0 : whole.toLongLong();
  units *= kScale;
  // The first four fraction digits padded with zeros are the units: "12.34567" gives 120000 + 3456
  // = 123456.
  const QString four = QString(frac + QStringLiteral("0000")).left(4);
  units += four.toLongLong();
  // Half to even on the rest.
  const QString rest = frac.mid(4);
  if (!rest.isEmpty()) {
    const int first = rest[0].digitValue();
    bool more = false;
    for (qsizetype i = 1; i < rest.size(); ++i)
      if (rest[i] != u'0') more = true;
    // The rest rounds up above half, or at exactly half when the units are odd: rest "7" makes
    // 123456 into 123457; rest "5" alone leaves an even count unchanged.
    if (first > 5 || (first == 5 && (more || (units % 2) != 0))) ++units;
  }
  // The sign is applied after rounding the magnitude, so halves round symmetrically about zero.
  if (negative) units = -units;
  if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min()) throw Error::overflow();
  return fromScaled(static_cast<qint64>(units));
}

QString Currency::toString() const {
  const bool negative = units_ < 0;
  // Negating units_+1 and adding 1 gives the magnitude even for the qint64 minimum, whose negation
  // would overflow.
  const quint64 abs = negative ? static_cast<quint64>(-(units_ + 1)) + 1 : static_cast<quint64>(units_);
  QString s = QString::number(abs / kScale);
  QString frac = QStringLiteral("%1").arg(abs % kScale, 4, 10, QLatin1Char('0'));
  while (frac.endsWith(u'0')) frac.chop(1);
  if (!frac.isEmpty()) s += u'.' + frac;
  return negative ? u'-' + s : s;
}

Currency Currency::operator+(Currency other) const {
  qint64 r;
  // The GCC/Clang builtins report signed overflow instead of wrapping; it becomes Error::overflow.
  if (__builtin_add_overflow(units_, other.units_, &r)) throw Error::overflow();
  return fromScaled(r);
}

Currency Currency::operator-(Currency other) const {
  qint64 r;
  if (__builtin_sub_overflow(units_, other.units_, &r)) throw Error::overflow();
  return fromScaled(r);
}

// Negating the smallest amount overflows in the subtraction and throws.
Currency Currency::operator-() const { return Currency() - *this; }

// ---- construction ---------------------------------------------------------------------

Variant Variant::null() {
  Variant v;
  v.type_ = vbNull;
  return v;
}

Variant::Variant(bool value) : type_(vbBoolean), data_(value) {}
Variant::Variant(qint16 value) : type_(vbInteger), data_(static_cast<int>(value)) {}
Variant::Variant(int value) : type_(vbLong), data_(value) {}
// Values in the 32-bit range become Long; any other becomes Double, exact only up to 2^53 in
// magnitude.
Variant::Variant(qint64 value) {
  if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()) {
    type_ = vbLong;
    data_ = static_cast<int>(value);
  } else {
    type_ = vbDouble;
    data_ = static_cast<double>(value);
  }
}
Variant::Variant(quint8 value) : type_(vbByte), data_(static_cast<int>(value)) {}
Variant::Variant(float value) : type_(vbSingle), data_(value) {}
Variant::Variant(double value) : type_(vbDouble), data_(value) {}
// Stored as its scaled unit count; toQVariant turns it back through Jet::moneyUnits' counterpart
// moneyValue.
Variant::Variant(Currency value) : type_(vbCurrency), data_(static_cast<qlonglong>(value.scaled())) {}
Variant::Variant(const QString& value) : type_(vbString), data_(value) {}
Variant::Variant(const char* utf8) : type_(vbString), data_(QString::fromUtf8(utf8)) {}
Variant::Variant(const QDateTime& value) : type_(vbDate), data_(value) {}
// A date alone is stored at midnight, a time alone on Jet's day zero; toString later uses these to
// leave out the missing part.
Variant::Variant(const QDate& value) : type_(vbDate), data_(QDateTime(value, QTime(0, 0))) {}
Variant::Variant(const QTime& value) : type_(vbDate), data_(QDateTime(Jet::DateText::kDayZero, value)) {}

Variant::Variant(const QVariant& value) {
  if (!value.isValid() || value.isNull()) {
    type_ = vbNull;
    return;
  }
  // Money is recognised before the type switch, so a value Jet reads as money becomes Currency
  // whatever its metatype.
  if (auto units = Jet::moneyUnits(value)) {
    *this = Variant(Currency::fromScaled(*units));
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      *this = Variant(value.toBool());
      return;
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
      *this = Variant(static_cast<qint16>(value.toInt()));
      return;
    case QMetaType::UChar:
      *this = Variant(static_cast<quint8>(value.toUInt()));
      return;
    // An unsigned short can exceed the Integer range, so it becomes Long.
    case QMetaType::UShort:
    case QMetaType::Int:
      *this = Variant(value.toInt());
      return;
    // Unsigned int and long go through the 64-bit constructor: Long when they fit in 32 bits,
    // otherwise Double.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      *this = Variant(static_cast<qint64>(value.toLongLong()));
      return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const qulonglong u = value.toULongLong();
      if (u <= static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
        *this = Variant(static_cast<qint64>(u));
      else
        *this = Variant(static_cast<double>(u));
      return;
    }
    case QMetaType::Float:
      *this = Variant(value.toFloat());
      return;
    case QMetaType::Double:
      *this = Variant(value.toDouble());
      return;
    case QMetaType::QDateTime:
      *this = Variant(value.toDateTime());
      return;
    case QMetaType::QDate:
      *this = Variant(value.toDate());
      return;
    case QMetaType::QTime:
      *this = Variant(value.toTime());
      return;
    // Any other metatype is kept as its string form.
    default:
      *this = Variant(value.toString());
      return;
  }
}

QVariant Variant::toQVariant() const {
  switch (type_) {
    case vbEmpty:
    case vbNull:
      return QVariant();
    case vbCurrency:
      return Jet::moneyValue(data_.toLongLong());
    case vbInteger:
    case vbLong:
    case vbByte:
      // Integer and Byte leave as plain int, losing their VB kind.
      return QVariant(data_.toInt());
    default:
      return data_;
  }
}

// ---- tests -----------------------------------------------------------------------------

bool Variant::isNumeric() const {
  switch (type_) {
    // Empty and Boolean count as numeric; Date, Null and other kinds do not; text only when
    // parseNumber reads it.
    case vbEmpty:
    case vbInteger:
    case vbLong:
    case vbSingle:
    case vbDouble:
    case vbCurrency:
    case vbBoolean:
    case vbByte:
      return true;
    case vbString:
      return parseNumber(data_.toString()).has_value();
    default:
      return false;
  }
}

bool Variant::isDate() const {
  if (type_ == vbDate) return true;
  if (type_ == vbString) return parseDate(data_.toString()).has_value();
  return false;
}

// ---- conversions ---------------------------------------------------------------------------

double Variant::toDouble() const {
  switch (type_) {
    case vbEmpty:
      return 0.0;
    case vbNull:
      throw Error::invalidUseOfNull();
    case vbBoolean:
      // VB's True is -1.
      return data_.toBool() ? -1.0 : 0.0;
    case vbInteger:
    case vbLong:
    case vbByte:
      return data_.toInt();
    case vbSingle:
      return static_cast<double>(data_.toFloat());
    case vbDouble:
      return data_.toDouble();
    case vbCurrency:
      return static_cast<double>(data_.toLongLong()) / Currency::kScale;
    case vbDate:
      return dateSerial(data_.toDateTime());
    case vbString: {
      if (auto d = parseNumber(data_.toString())) return *d;
      throw Error::typeMismatch();
    }
    default:
      throw Error::typeMismatch();
  }
}

qint16 Variant::toInteger() const {
  return type_ == vbInteger ? static_cast<qint16>(data_.toInt()) : toWhole<qint16>(toDouble());
}

qint32 Variant::toLong() const {
  if (type_ == vbLong || type_ == vbInteger || type_ == vbByte) return data_.toInt();
  if (type_ == vbCurrency) {
    // Exact: half to even on the four decimals.
    const qint64 u = data_.toLongLong();
    // C++ division truncates towards zero, so rest has the sign of u: 25000 gives 2, 35000 gives
    // 4, -35000 gives -4.
    qint64 whole = u / Currency::kScale;
    const qint64 rest = u % Currency::kScale;
    if (rest > 5000 || (rest == 5000 && whole % 2 != 0)) ++whole;
    if (rest < -5000 || (rest == -5000 && whole % 2 != 0)) --whole;
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
      throw Error::overflow();
    return static_cast<qint32>(whole);
  }
  return toWhole<qint32>(toDouble());
}

// Negative values below -0.5 and values rounding above 255 overflow.
quint8 Variant::toByte() const { return toWhole<quint8>(toDouble()); }

float Variant::toSingle() const {
  if (type_ == vbSingle) return data_.toFloat();
  const double d = toDouble();
  // Magnitudes above the largest float overflow rather than becoming infinity.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) throw Error::overflow();
  return static_cast<float>(d);
}

Currency Variant::toCurrency() const {
  switch (type_) {
    case vbCurrency:
      return Currency::fromScaled(data_.toLongLong());
    case vbString: {
      // Plain decimal text converts exactly; other numeric text (locale form, &H) goes through a
      // double.
      if (auto c = Currency::fromText(data_.toString())) return *c;
      return Currency::fromDouble(toDouble());
    }
    case vbInteger:
    case vbLong:
    case vbByte:
      // Whole kinds are scaled exactly without passing through a double.
      return Currency::fromScaled(static_cast<qint64>(data_.toInt()) * Currency::kScale);
    default:
      return Currency::fromDouble(toDouble());
  }
}

QDateTime Variant::toDate() const {
  switch (type_) {
    case vbDate:
      return data_.toDateTime();
    case vbNull:
      throw Error::invalidUseOfNull();
    case vbString: {
      if (auto dt = parseDate(data_.toString())) return *dt;
      if (auto d = parseNumber(data_.toString())) return dateFromSerial(*d);
      throw Error::typeMismatch();
    }
    default:
      return dateFromSerial(toDouble());
  }
}

bool Variant::toBoolean() const {
  switch (type_) {
    case vbBoolean:
      return data_.toBool();
    case vbString: {
      const QString t = data_.toString().trimmed();
      if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
      if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
      // Any numeric text other than zero is true; other text is a type mismatch.
      if (auto d = parseNumber(t)) return *d != 0.0;
      throw Error::typeMismatch();
    }
    case vbCurrency:
      return data_.toLongLong() != 0;
    default:
      return toDouble() != 0.0;
  }
}

QString Variant::toString() const {
  switch (type_) {
    case vbEmpty:
      return QString();
    case vbNull:
      throw Error::invalidUseOfNull();
    case vbBoolean:
      return data_.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case vbInteger:
    case vbLong:
    case vbByte:
      return QString::number(data_.toInt());
    case vbSingle:
      return numberText(data_.toFloat());
    case vbDouble:
      return numberText(data_.toDouble());
    case vbCurrency:
      return Currency::fromScaled(data_.toLongLong()).toString();
    case vbDate: {
      const QDateTime dt = data_.toDateTime();
      // Midnight is tested first, so midnight on day zero prints as day zero's date rather than
      // "00:00:00".
      const bool noTime = dt.time() == QTime(0, 0);
      const bool noDate = dt.date() == Jet::DateText::kDayZero;
      if (noTime) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
      if (noDate) return dt.time().toString(QStringLiteral("HH:mm:ss"));
      return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case vbString:
      return data_.toString();
    default:
      throw Error::typeMismatch();
  }
}

// Empty is not a conversion target and throws a type mismatch like every other unlisted type.
Variant Variant::convertedTo(int type) const {
  switch (type) {
    case vbNull:
      return null();
    case vbInteger:
      return Variant(toInteger());
    case vbLong:
      return Variant(toLong());
    case vbSingle:
      return Variant(toSingle());
    case vbDouble:
      return Variant(toDouble());
    case vbCurrency:
      return Variant(toCurrency());
    case vbDate:
      return Variant(toDate());
    case vbString:
      return Variant(toString());
    case vbBoolean:
      return Variant(toBoolean());
    case vbByte:
      return Variant(toByte());
    default:
      throw Error::typeMismatch();
  }
}

bool operator==(const Variant& a, const Variant& b) {
  // Equality is strict: Long 1 differs from Integer 1 and from Double 1.
  if (a.type_ != b.type_) return false;
  if (a.type_ == vbEmpty || a.type_ == vbNull) return true;
  // Numeric comparison of floats, so NaN never equals itself and 0.0 equals -0.0.
  if (a.type_ == vbSingle) return a.data_.toFloat() == b.data_.toFloat();
  if (a.type_ == vbDouble) return a.data_.toDouble() == b.data_.toDouble();
  return a.data_ == b.data_;
}

// ---- loose comparison ------------------------------------------------------------------------

namespace {
template <class T>
int sign(T a, T b) {
  // Needs only operator<, which lets it compare Currency values as well as numbers.
  return a < b ? -1 : (b < a ? 1 : 0);
}
// Dates, Booleans and Currency count as numbers here.
bool numberLike(VarType t) { return t != vbString && t != vbEmpty && t != vbNull; }
}  // namespace

std::optional<int> compare(const Variant& a, const Variant& b) {
  // Null makes the comparison undecided.
  if (a.isNull() || b.isNull()) return std::nullopt;
  const VarType ta = a.type();
  const VarType tb = b.type();
  if (ta == vbEmpty && tb == vbEmpty) return 0;
  // Two texts compare by QString::compare, case-sensitive, reduced to -1, 0 or 1.
  if (ta == vbString && tb == vbString) return sign(a.toString().compare(b.toString()), 0);
  // Empty acts as "" against text and as 0 against anything else.
  if (ta == vbEmpty) return tb == vbString ? sign(QString().compare(b.toString()), 0) : sign(0.0, b.toDouble());
  if (tb == vbEmpty) return ta == vbString ? sign(a.toString().compare(QString()), 0) : sign(a.toDouble(), 0.0);
  // Two Currency values compare on their exact units, avoiding rounding through double.
  if (ta == vbCurrency && tb == vbCurrency) return sign(a.toCurrency(), b.toCurrency());
  if (numberLike(ta) && numberLike(tb)) return sign(a.toDouble(), b.toDouble());
  // A number and a text.
  const Variant& text = ta == vbString ? a : b;
  const int flip = ta == vbString ? -1 : 1;
  // Text that reads as a number compares by value; other text is always greater than the number,
  // so the result is 1 when a is the text and -1 when b is.
  if (text.isNumeric()) return sign(a.toDouble(), b.toDouble());
  return -1 * flip;
}

// A googletest-style printer: the type name, then the value in parentheses.
void PrintTo(const Variant& value, std::ostream* os) {
  // Indexed by the VarType value; gaps print "?".
  static const char* names[] = {"Empty",    "Null", "Integer", "Long",   "Single", "Double",
                                "Currency", "Date", "String",  "Object", "Error",  "Boolean",
                                "Variant",  "?",    "Decimal", "?",      "?",      "Byte"};
  const int t = value.type();
  *os << (t >= 0 && t < 18 ? names[t] : "?");
  // Empty and Null print only their names, since Null has no string form.
  if (!value.isEmpty() && !value.isNull()) *os << "(" << value.toString().toStdString() << ")";
}

}  // namespace Vb
