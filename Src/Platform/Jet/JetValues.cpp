// The engine's rules for values: storing and reading them, numbers as text and
// back, and the conversion of values written to fields (by a recordset, by a
// literal of INSERT or UPDATE, and on each row by jet_store).
#include "JetValues.h"

#include "JetCallAdapter.h"
#include "JetDateTime.h"
#include "JetFunctionImpl.h"
#include "JetRecordsetErrors.h"
#include "JetText.h"

#include <sqlite3.h>
#include <QDateTime>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace Jet {

namespace {
// Every integer QVariant type counts as a whole number, signed or unsigned and of any width; Bool
// does not.
bool isWholeNumberValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Money counts as a number but Bool does not, so callers that need True as -1 or as 1 test Bool
// before this.
bool isNumberValue(const QVariant& value) {
  return isWholeNumberValue(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float ||
         moneyUnits(value).has_value();
}

namespace {

// The storage rules, written through a sink: a bound parameter or a function's result.
template <class Sink>
void storeValue(const QVariant& value, Sink&& sink) {
  // The tests run in a fixed order: whole numbers and doubles first, then Money, which would
  // otherwise reach the switch and fall to the text default.
  if (!value.isValid() || value.isNull()) return sink.null();
  if (isWholeNumberValue(value)) return sink.integer(value.toLongLong());
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) return sink.real(value.toDouble());
  if (auto units = moneyUnits(value)) return sink.integer(*units);  // as a CURRENCY field stores it
  switch (value.typeId()) {
    case QMetaType::Bool:
      // Yes/No is stored as 1 and 0, not as -1.
      return sink.integer(value.toBool() ? 1 : 0);
    case QMetaType::QDate:
      // Dates, times and date-times go out as UTF-8 text in the DateText forms.
      return sink.text(DateText::fromDate(value.toDate()).toUtf8());
    case QMetaType::QTime:
      return sink.text(DateText::fromTime(value.toTime()).toUtf8());
    case QMetaType::QDateTime:
      return sink.text(DateText::fromDateTime(value.toDateTime()).toUtf8());
    case QMetaType::QByteArray:
      return sink.blob(value.toByteArray());
    default:
      return sink.text(value.toString().toUtf8());
  }
}

// Binds to parameter index of stmt. SQLITE_TRANSIENT makes SQLite copy text and blobs, which
// matters because the QByteArray passed in is a temporary of storeValue.
struct BindSink {
  sqlite3_stmt* stmt;
  int index;
  void null() const { sqlite3_bind_null(stmt, index); }
  void integer(qint64 v) const { sqlite3_bind_int64(stmt, index, v); }
  void real(double v) const { sqlite3_bind_double(stmt, index, v); }
  void text(const QByteArray& t) const {
    sqlite3_bind_text(stmt, index, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  }
  void blob(const QByteArray& b) const {
    sqlite3_bind_blob(stmt, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
  }
};

// Sets a SQL function's result in ctx, with the same copying of text and blobs; the 64-bit result
// calls take the sizes without an int cast.
struct ResultSink {
  sqlite3_context* ctx;
  void null() const { sqlite3_result_null(ctx); }
  void integer(qint64 v) const { sqlite3_result_int64(ctx, v); }
  void real(double v) const { sqlite3_result_double(ctx, v); }
  void text(const QByteArray& t) const {
    sqlite3_result_text64(ctx, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void blob(const QByteArray& b) const {
    sqlite3_result_blob64(ctx, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
  }
};

}  // namespace

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) { storeValue(value, BindSink{stmt, index}); }

void resultValue(sqlite3_context* ctx, const QVariant& value) { storeValue(value, ResultSink{ctx}); }

// Gives a column's text. NULL gives nothing, integers come out in full, REALs to 15 significant
// digits, blobs as lowercase hex, and text as UTF-8.
std::optional<QString> columnText(sqlite3_stmt* stmt, int index) {
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
      return QString::number(sqlite3_column_int64(stmt, index));
    case SQLITE_FLOAT: {
      double d = sqlite3_column_double(stmt, index);
      // Fifteen significant digits print 0.1 as "0.1" rather than with its binary tail.
      return QString::number(d, 'g', 15);
    }
    case SQLITE_BLOB:
      return QString::fromLatin1(
          QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, index)), sqlite3_column_bytes(stmt, index))
              .toHex());
    default:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                               sqlite3_column_bytes(stmt, index));
  }
}

namespace {
// SQLite converts a number column to text on this call, so it serves every storage class but NULL.
QString textOf(sqlite3_stmt* stmt, int index) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                           sqlite3_column_bytes(stmt, index));
}
}  // namespace

// Reads a column in the field type's QVariant kind where the storage class allows it; otherwise
// the second switch reads it by storage class alone. For example, TEXT in a Double column comes
// back as a string.
QVariant columnValue(sqlite3_stmt* stmt, int index, DataType type) {
  const int kind = sqlite3_column_type(stmt, index);
  if (kind == SQLITE_NULL) return QVariant();
  switch (type) {
    case dbBoolean:
      // Text reads True unless it is empty or exactly "0". A number reads True unless it is 0, so
      // stored 1 and -1 both read True.
      return QVariant(kind == SQLITE_TEXT ? !textOf(stmt, index).isEmpty() && textOf(stmt, index) != u'0'
                                          : sqlite3_column_double(stmt, index) != 0.0);
    case dbByte:
    case dbInteger:
    case dbLong: {
      const qint64 v = sqlite3_column_int64(stmt, index);
      // Values within 32 bits come back as int, larger ones as qlonglong.
      if (v >= INT32_MIN && v <= INT32_MAX) return QVariant(static_cast<int>(v));
      return QVariant(static_cast<qlonglong>(v));
    }
    case dbCurrency:
      // Ten-thousandths; a REAL only where an expression gave one.
      if (kind == SQLITE_INTEGER) return moneyValue(sqlite3_column_int64(stmt, index));
      if (kind == SQLITE_FLOAT) {
        // A REAL is taken as ten-thousandths too, rounded to the even unit. One beyond the qint64
        // range reads as a plain double amount instead.
        const double units = std::nearbyint(sqlite3_column_double(stmt, index));
        if (std::fabs(units) < 9.2233720368547e18) return moneyValue(static_cast<qint64>(units));
        return QVariant(units / Money::kScale);
      }
      // Text in a CURRENCY column breaks out to the storage-class reading and comes back as a
      // string.
      if (kind == SQLITE_BLOB) return moneyValue(sqlite3_column_int64(stmt, index));
      break;
    case dbDouble:
    case dbSingle:
    case dbDecimal:
      // Text in a floating-point column is not converted; it falls to the storage-class reading.
      if (kind == SQLITE_TEXT) break;
      return QVariant(sqlite3_column_double(stmt, index));
    case dbDate:
      if (kind == SQLITE_TEXT) {
        // The stored date form is tried first, on the raw bytes, and then the general date
        // reading; text that neither reads stays text.
        if (auto dt = DateText::parseStored(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                                            sqlite3_column_bytes(stmt, index)))
          return QVariant(*dt);
        if (auto dt = DateText::parse(textOf(stmt, index))) return QVariant(*dt);
        break;
      }
      // Numbers in a date column are read as date serials.
      return QVariant(DateText::fromSerial(sqlite3_column_double(stmt, index)));
    case dbText:
    case dbMemo:
      return QVariant(textOf(stmt, index));
    case dbBinary:
    case dbLongBinary:
      return QVariant(
          QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, index)), sqlite3_column_bytes(stmt, index)));
    default:
      break;
  }
  switch (kind) {
    case SQLITE_INTEGER: {
      const qint64 v = sqlite3_column_int64(stmt, index);
      if (v >= INT32_MIN && v <= INT32_MAX) return QVariant(static_cast<int>(v));
      return QVariant(static_cast<qlonglong>(v));
    }
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_BLOB:
      return QVariant(
          QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, index)), sqlite3_column_bytes(stmt, index)));
    default:
      return QVariant(textOf(stmt, index));
  }
}

}  // namespace Jet

namespace Jet::detail {

// VBA's number → text: whole numbers without a decimal part, otherwise up to 15
// significant digits, exponents written "1E+20" / "1.5E-07".
QByteArray numberText(double v) {
  // Zero, negative zero included, is written "0".
  if (v == 0) return QByteArrayLiteral("0");
  char buf[64];
  // Whole values below 1e15 are written as integers with no exponent, and the bound keeps the long
  // long cast in range. For example, 1e14 is written "100000000000000".
  if (std::trunc(v) == v && std::fabs(v) < 1e15) {
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return QByteArray(buf, static_cast<int>(r.ptr - buf));
  }
  // The general format with precision 15 uses the exponent form when the exponent is below -4 or
  // at least 15. to_chars writes it as "1e+20" or "1.5e-07", and the loop raises the e.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  for (char* p = buf; p < r.ptr; ++p)
    if (*p == 'e') *p = 'E';
  return QByteArray(buf, static_cast<int>(r.ptr - buf));
}

namespace {

// Only space, tab, CR and LF count as blanks.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "&H1F" / "&O17" / "&17": VBA sizes the result by its digits, so "&HFFFF" is -1.
std::optional<double> parseRadix(std::string_view s, size_t& pos) {
  // pos points at the ampersand. A successful read moves it past the last digit used; a failed
  // read leaves it where it was.
  if (pos >= s.size() || s[pos] != '&') return std::nullopt;
  size_t i = pos + 1;
  // An ampersand with no letter reads octal digits, so "&17" gives 15.
  int base = 8;
  if (i < s.size() && (s[i] == 'h' || s[i] == 'H')) {
    base = 16;
    ++i;
  } else if (i < s.size() && (s[i] == 'o' || s[i] == 'O')) {
    ++i;
  }
  std::uint64_t v = 0;
  size_t digits = 0;
  for (; i < s.size(); ++i) {
    int d;
    const char c = s[i];
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      break;
    // A digit beyond the base ends the number rather than failing it: "&O19" stops before the 9.
    if (d >= base) break;
    v = v * base + d;
    // Leading zeros count as digits, both for this limit and for the four-digit hex rule below.
    if (++digits > 22) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  pos = i;
  // Hex of at most four digits, or octal up to 0177777 (65535), is read as 16 bits, so "&HFFFF" is
  // -1 and "&H8000" is -32768. Other values up to 32 bits are read as 32 bits, so "&H0FFFF" is
  // 65535 and "&HFFFFFFFF" is -1.
  if (v <= 0xFFFF && (base == 16 ? digits <= 4 : v <= 0177777))
    return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
  if (v <= 0xFFFFFFFFull) return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
  // A value wider than 32 bits gives nothing.
  return std::nullopt;
}

// Scans digits[.digits][(E|D)[sign]digits] from pos; gives the text from_chars reads.
bool scanDecimal(std::string_view s, size_t& pos, std::string& out) {
  // Digits before and after the point are counted together, so ".5" and "5." scan while "." alone
  // does not. out receives the accepted characters in the form from_chars reads.
  size_t i = pos;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
  }
  if (digits == 0) return false;
  // D counts as an exponent letter too and is written as e. An exponent letter with no digits
  // after it is left unread, so "1E" scans as "1" and stops at the E.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    const size_t start = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp += s[j++];
    if (j > start) {
      out += exp;
      i = j;
    }
  }
  pos = i;
  return true;
}

}  // namespace

// After trimming, the whole text must be one number: an optional sign and a decimal, or a radix
// form with no sign. Anything left after it gives nothing.
std::optional<double> parseNumberText(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  s = s.substr(b, e - b);
  if (s.empty()) return std::nullopt;
  size_t pos = 0;
  // Radix forms take no sign: in "-&H10" the scan after the minus finds no digit, so the text has
  // no number.
  if (s[0] == '&') {
    auto v = parseRadix(s, pos);
    if (!v || pos != s.size()) return std::nullopt;
    return v;
  }
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    ++pos;
  }
  std::string text;
  if (!scanDecimal(s, pos, text) || pos != s.size()) return std::nullopt;
  double v = 0;
  // The sign is handled apart because from_chars takes no leading plus. A value beyond a double,
  // such as 1E400, makes from_chars report an error, so it gives nothing.
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc()) return std::nullopt;
  return neg ? -v : v;
}

// Reads the number at the start of the text and ignores what follows. Every blank anywhere is
// dropped first, so "1 2x" reads 12; text with no leading number gives 0.
double leadingNumber(std::string_view in, bool& overflow) {
  overflow = false;
  std::string s;
  s.reserve(in.size());
  for (char c : in)
    if (!isBlank(c)) s += c;
  size_t pos = 0;
  if (!s.empty() && s[0] == '&') {
    auto v = parseRadix(s, pos);
    if (!v) {
      // "&H" with too many digits overflows; "&" followed by no digits is zero.
      overflow = s.size() > 2;
      return 0;
    }
    return *v;
  }
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    neg = s[0] == '-';
    ++pos;
  }
  std::string text;
  // Text with no digits at its start, a lone sign included, reads as 0.
  if (!scanDecimal(s, pos, text)) return 0;
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return neg ? -v : v;
}

// Only Bool, Int, LongLong, Double and the date and time types map to their own field type; any
// other value, Money and Float included, counts as text.
DataType typeOfValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool:
      return dbBoolean;
    case QMetaType::Int:
    case QMetaType::LongLong:
      return dbLong;
    case QMetaType::Double:
      return dbDouble;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
      return dbDate;
    case QMetaType::QByteArray:
      return dbLongBinary;
    default:
      return dbText;
  }
}

namespace {

// Numbers as VBA's CDbl reads text (blanks around, "." for the decimal point, an
// exponent, &H and &O); True is -1, as in the engine's expressions. Nothing for
// text that holds no number and for values beyond a Double.
std::optional<double> numberOf(const QVariant& v) {
  // True is -1 here, the engine's expression value for Yes, not the 1 it is stored as.
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
  std::optional<double> d;
  if (isNumberValue(v))
    d = v.toDouble();
  else
    d = parseNumberText(v.toString().toStdString());
  // An infinite or NaN result is dropped so that no field receives it.
  if (d && !std::isfinite(*d)) return std::nullopt;
  return d;
}

}  // namespace

std::optional<QVariant> tryConvertForField(const QVariant& value, DataType type) {
  // A missing or null value converts to a null QVariant for every field type, so it can never
  // fail.
  if (!value.isValid() || value.isNull()) return QVariant();
  switch (type) {
    case dbBoolean: {
      if (value.typeId() == QMetaType::Bool) return value.toBool();
      if (isNumberValue(value)) return value.toDouble() != 0.0;
      // " On " is True after trimming and case folding. Text other than the six words is read as a
      // number, and text that is no number has no Yes/No form.
      const QString s = value.toString().trimmed().toCaseFolded();
      if (s == u"true" || s == u"yes" || s == u"on") return true;
      if (s == u"false" || s == u"no" || s == u"off") return false;
      const auto d = numberOf(value);
      if (!d) return std::nullopt;
      return *d != 0.0;
    }
    case dbByte:
    case dbInteger:
    case dbLong: {
      const auto d = numberOf(value);
      if (!d) return std::nullopt;
      // For example, -2.5 becomes -2 and 1.5 becomes 2. The Byte, Integer or Long range is checked
      // afterwards by fitsField.
      const double r = std::nearbyint(*d);  // to the even whole number, as the engine rounds
      // The bound keeps the cast within qlonglong; a larger number has no form here instead of
      // overflowing.
      if (r < -9.2e18 || r > 9.2e18) return std::nullopt;
      return QVariant(static_cast<qlonglong>(r));
    }
    case dbCurrency: {
      // A Money value is returned untouched.
      if (moneyUnits(value)) return value;
      if (value.typeId() == QMetaType::Bool) return moneyValue(value.toBool() ? -Money::kScale : 0);
      std::optional<qint64> units;
      // Whole numbers scale exactly, so 7 becomes 70000 units, and a product beyond 64 bits throws
      // FieldOverflow.
      if (isNumberValue(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float) {
        qint64 scaled = 0;
        if (__builtin_mul_overflow(static_cast<qint64>(value.toLongLong()), Money::kScale, &scaled))
          throw FieldOverflow{};
        units = scaled;
      } else if (!isNumberValue(value)) {
        // Text is read exactly where it is a plain decimal number.
        bool overflow = false;
        // A plain decimal text is read digit by digit, so "0.1" gives exactly 1000 units; other
        // text that reads as a number is left to the double path.
        units = moneyFromText(value.toString(), &overflow);
        if (overflow) throw FieldOverflow{};
      }
      if (!units) {
        const auto d = numberOf(value);
        if (!d) return std::nullopt;
        // The shortest decimal form of the double is rounded to four decimals, half to even. A
        // double beyond the money range is an overflow.
        units = moneyFromDouble(*d);
        if (!units) throw FieldOverflow{};
      }
      return moneyValue(*units);
    }
    case dbSingle:
    case dbDouble:
    case dbDecimal: {
      const auto d = numberOf(value);
      if (!d) return std::nullopt;
      return *d;
    }
    case dbDate: {
      switch (value.typeId()) {
        case QMetaType::QDateTime:
          return value.toDateTime();
        case QMetaType::QDate:
          // A date alone is taken at midnight; a time alone is set on DateText::kDayZero.
          return QDateTime(value.toDate(), QTime(0, 0));
        case QMetaType::QTime:
          return QDateTime(DateText::kDayZero, value.toTime());
        default:
          break;
      }
      if (isNumberValue(value)) {
        // A date serial, within the years 100 to 9999.
        const double serial = value.toDouble();
        // NaN fails both comparisons, so it is refused as well.
        if (!(serial > static_cast<double>(Fn::kMinDay) - 1 && serial < static_cast<double>(Fn::kMaxDay) + 1))
          return std::nullopt;
        return DateText::fromSerial(serial);
      }
      // Text that DateText::parse cannot read has no date form.
      if (auto dt = DateText::parse(value.toString())) return *dt;
      return std::nullopt;
    }
    case dbText:
    case dbMemo:
      // Yes/No becomes the words True and False, and a QDateTime the DateText form; anything else
      // goes through QVariant::toString.
      if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      if (value.typeId() == QMetaType::QDateTime) return DateText::fromDateTime(value.toDateTime());
      return value.toString();
    case dbBinary:
    case dbLongBinary:
      return value.toByteArray();
    default:
      // Any other field type, GUID among them, receives the value as it is.
      return value;
  }
}

bool tooLong(const QVariant& stored) {
  switch (stored.typeId()) {
    case QMetaType::QString: {
      const QString s = stored.toString();
      // The length times three is an upper bound on the UTF-8 size, so short strings skip the
      // UTF-8 encoding.
      return s.size() * 3 > Jet::kMaxValueBytes && s.toUtf8().size() > Jet::kMaxValueBytes;
    }
    case QMetaType::QByteArray:
      return stored.toByteArray().size() > Jet::kMaxValueBytes;
    default:
      return false;
  }
}

bool fitsField(const QVariant& stored, DataType type) {
  if (stored.isNull()) return true;
  const auto within = [&](qlonglong low, qlonglong high) {
    // The converted value is compared through toLongLong; field types other than these three have
    // no range here.
    const qlonglong n = stored.toLongLong();
    return n >= low && n <= high;
  };
  switch (type) {
    case dbByte:
      return within(0, 255);
    case dbInteger:
      return within(-32768, 32767);
    case dbLong:
      return within(-2147483648LL, 2147483647LL);
    default:
      return true;
  }
}

QVariant convertForField(const QVariant& value, DataType type) {
  std::optional<QVariant> v;
  try {
    // Only the CURRENCY conversion throws FieldOverflow; it leads to the same Overflow error as a
    // whole number outside its field's range.
    v = tryConvertForField(value, type);
  } catch (const FieldOverflow&) {
    fail(Err::Overflow, QStringLiteral("Overflow."));
  }
  if (!v) fail(Err::DataTypeConversion, QStringLiteral("Data type conversion error."));
  if (!fitsField(*v, type)) fail(Err::Overflow, QStringLiteral("Overflow."));
  // The length check comes last, after the form and the range.
  if (tooLong(*v)) fail(Err::OutOfStringSpace, QStringLiteral("Out of string space."));
  return *v;
}

QVariant parameterValue(const QVariant& value, DataType declared) {
  // A date parameter given as text is parsed; text that does not parse passes unchanged.
  if (declared == dbDate && value.typeId() == QMetaType::QString) {
    if (auto dt = DateText::parse(value.toString())) return *dt;
    return value;
  }
  if (declared == dbCurrency) {
    std::optional<QVariant> converted;
    try {
      // A CURRENCY parameter that does not convert, or overflows, raises through Engine::raise
      // with its own messages.
      converted = tryConvertForField(value, dbCurrency);
    } catch (const FieldOverflow&) {
      Engine::raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow: a Currency parameter."));
    }
    if (!converted) Engine::raise(Err::DataTypeConversion, QStringLiteral("Data type conversion error."));
    const QVariant money = *converted;
    // Bound as ten-thousandths, so 3.25 binds as 32500; a null value holds no Money and passes as
    // it is.
    if (auto units = moneyUnits(money)) return QVariant(static_cast<qlonglong>(*units));
    return money;
  }
  // Money given to any other parameter binds as a double: 32500 units becomes 3.25.
  if (auto units = moneyUnits(value)) return QVariant(static_cast<double>(*units) / Money::kScale);
  return value;
}

}  // namespace Jet::detail

namespace Jet::Fn {

// jet_store(value, field type, the value's own type): a value that INSERT or
// UPDATE writes, in the field's kind by the conversion a recordset's field
// assignment makes. The value's own type tells Yes/No (stored 1/0) from numbers.
void opStore(const Call& c) {
  // The field type and the value's own type arrive as SQL integers in arguments 1 and 2.
  const auto target = static_cast<DataType>(sqlite3_value_int(c.value(1)));
  const bool yesNo = sqlite3_value_int(c.value(2)) == dbBoolean;
  const bool money = sqlite3_value_int(c.value(2)) == dbCurrency;  // ten-thousandths
  QVariant v;
  switch (c.type(0)) {
    case SQLITE_INTEGER: {
      const qint64 n = sqlite3_value_int64(c.value(0));
      // Argument 2 tells an integer apart: Yes/No becomes a bool, Currency takes the integer as
      // raw ten-thousandths, and anything else is a whole number.
      v = yesNo ? QVariant(n != 0) : money ? moneyValue(n) : QVariant(static_cast<qlonglong>(n));
      break;
    }
    case SQLITE_FLOAT: {
      const double d = sqlite3_value_double(c.value(0));
      // A REAL tagged as money is turned into a plain amount, so 125000.0 becomes 12.5 and takes
      // the CURRENCY double reading.
      v = yesNo ? QVariant(d != 0.0) : QVariant(money ? d / Money::kScale : d);
      break;
    }
    case SQLITE_BLOB:
      v = QByteArray(static_cast<const char*>(sqlite3_value_blob(c.value(0))), sqlite3_value_bytes(c.value(0)));
      break;
    // Text and any other storage class are read as UTF-8 text.
    default: {
      const auto s = c.utf8(0);
      v = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
      break;
    }
  }
  std::optional<QVariant> stored;
  try {
    stored = detail::tryConvertForField(v, target);
  } catch (const detail::FieldOverflow&) {
    fail("Numeric field overflow", c.fn,
         QStringLiteral("'%1' is beyond the range of a %2 field").arg(c.text(0), typeName(target)));
  }
  if (!stored)
    fail("Data type conversion error", c.fn, QStringLiteral("'%1' is no %2 value").arg(c.text(0), typeName(target)));
  // The range is checked after conversion, so 70000 written to an Integer converts and then fails
  // here.
  if (!detail::fitsField(*stored, target))
    fail("Numeric field overflow", c.fn, QStringLiteral("%1 does not fit a %2 field").arg(c.text(0), typeName(target)));
  // The converted value goes back through the storage rules, so Yes/No leaves as 1/0, money as its
  // units and dates as text.
  resultValue(c.ctx, *stored);
}

}  // namespace Jet::Fn
