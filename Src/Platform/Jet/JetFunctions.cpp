// The Jet functions, aggregates and operator helpers, registered on every
// connection as SQLite functions named jet_<lower-case name>.
//
// Values follow the storage rules: dates and times are text
// "YYYY-MM-DD HH:MM:SS" (a time alone on 1899-12-30), Yes/No is 1/0, numbers
// come back as integers when whole. Functions that take a date also take the
// other forms DateText::parse knows and numbers (date serials). Null in gives
// Null out, except for the functions that exist to handle Null.
//
// Everything here is locale-independent: "." is the decimal point and "," the
// thousands separator in Format, month and day names are English, the week
// starts on Sunday where the system's setting would be used, and the short date
// and time forms are the stored ISO forms ("YYYY-MM-DD", "HH:MM:SS").
#include "JetDateTime.h"
#include "JetFunctionTable.h"
#include "JetText.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Jet::Text::detail {
void registerTextRules(sqlite3* db);  // JetText.cpp
}

namespace Jet::detail {

// VBA's number → text: whole numbers without a decimal part, otherwise up to 15
// significant digits, exponents written "1E+20" / "1.5E-07".
QByteArray numberText(double v) {
  // Zero and negative zero both compare equal to 0 here, so either one comes back as the single
  // character "0" without going through to_chars.
  if (v == 0) return QByteArrayLiteral("0");
  char buf[64];
  // Whole values below 1e15 in size are written as plain integers through long long, so 1e14 gives
  // "100000000000000" and not an exponent form; the bound keeps the cast within long long.
  if (std::trunc(v) == v && std::fabs(v) < 1e15) {
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return QByteArray(buf, static_cast<int>(r.ptr - buf));
  }
  // General format with 15 significant digits drops trailing zeros, so 0.1 + 0.2 gives "0.3", 1e20
  // gives "1e+20" and 1.5e-7 gives "1.5e-07" before the exponent letter is raised.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  for (char* p = buf; p < r.ptr; ++p)
    if (*p == 'e') *p = 'E';
  return QByteArray(buf, static_cast<int>(r.ptr - buf));
}

}  // namespace Jet::detail

namespace Jet {
namespace {

using detail::numberText;

// ---------------------------------------------------------------------------
// Errors

struct FnError {
  // The whole text the trampoline hands to sqlite3_result_error once it catches the throw, so it
  // must already name the function.
  std::string message;
};

// Builds "<prefix> in <fn>", adding ": <detail>" only when a detail is given, for example
// "Overflow in CLng", and throws it as an FnError; the callers after it rely on it never
// returning.
[[noreturn]] void fail(const char* prefix, const char* fn, const QString& detail = {}) {
  std::string m = prefix;
  m += " in ";
  m += fn;
  if (!detail.isEmpty()) {
    m += ": ";
    m += detail.toStdString();
  }
  throw FnError{m};
}

// Used when a value cannot be read as the kind an argument needs, such as text that holds no
// number.
[[noreturn]] void mismatch(const char* fn, const QString& detail = {}) {
  fail("Data type mismatch", fn, detail);
}
// Used when a value has the right kind but lies outside what the function accepts, such as a
// negative length.
[[noreturn]] void invalidArg(const char* fn, const QString& detail = {}) {
  fail("Invalid procedure call or argument", fn, detail);
}
// Used when a number is too large for the result's range; carries no detail.
[[noreturn]] void overflow(const char* fn) { fail("Overflow", fn); }

// ---------------------------------------------------------------------------
// Numbers

double bankers(double x) {
  // Rounds half to even: 2.5 gives f = 2, d = 0.5, and 2 is even, so 2; 3.5 gives 4; -2.5 gives f
  // = -3, which is odd, so -2. Anything not exactly half goes to the nearer whole number.
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Division rounded toward negative infinity: floorDiv(-1, 86400) gives 0 from C++ division, the
// remainder is non-zero and the signs differ, so -1. Moment relies on this so a negative count of
// seconds lands on the day before.
qint64 floorDiv(qint64 a, qint64 b) {
  qint64 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// The decimal digits of |x| rounded to `decimals` places, worked on the shortest
// decimal form of x so that 2.675 rounds as the decimal 2.675 does.
struct Decimal {
  std::string intDigits;   // no leading zeros; empty for 0
  std::string fracDigits;  // exactly `decimals` digits
};

// Writes |x| in fixed notation with the shortest digits that read back as x, then rounds that
// text. For 2.675 with 2 places: the first dropped digit is '5', nothing follows it, the last kept
// digit is '7' (odd), so half-even rounds up and gives "2" and "68".
Decimal toDecimal(double ax, int decimals, bool halfEven) {
  ax = std::fabs(ax);
  // Fixed notation of the largest finite double is a little over 300 characters, so 512 bytes hold
  // any value.
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  const auto dot = s.find('.');
  std::string ip = s.substr(0, dot);
  std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  // When the number has no more fraction digits than asked for, it is padded with zeros and
  // nothing is rounded.
  if (static_cast<int>(fp.size()) <= decimals) {
    fp.append(decimals - fp.size(), '0');
  } else {
    const char first = fp[decimals];
    const bool restNonZero = fp.find_first_not_of('0', decimals + 1) != std::string::npos;
    fp.resize(decimals);
    // With no decimals kept, the parity for half-even comes from the last integer digit.
    const char lastKept = decimals > 0 ? fp.back() : (ip.empty() ? '0' : ip.back());
    // More than half rounds up; exactly half (a '5' followed only by zeros) is settled by the next
    // line, upward unless half-even finds an even last digit.
    bool up = first > '5' || (first == '5' && restNonZero);
    if (first == '5' && !restNonZero) up = halfEven ? ((lastKept - '0') % 2 == 1) : true;
    // The carry runs through integer and fraction digits together: 9.995 to 2 places gives "999",
    // every digit turns to '0' and a '1' goes in front, so "1000" splits into "10" and "00".
    if (up) {
      std::string all = ip + fp;
      int i = static_cast<int>(all.size()) - 1;
      while (i >= 0 && all[i] == '9') all[i--] = '0';
      if (i >= 0)
        ++all[i];
      else
        all.insert(all.begin(), '1');
      // The split keeps exactly `decimals` digits in the fraction, so a carry that adds a digit
      // lengthens only the integer part.
      ip = all.substr(0, all.size() - decimals);
      fp = all.substr(all.size() - decimals);
    }
  }
  // Leading zeros are stripped, so a value below 1 has empty integer digits, as the struct
  // promises.
  const auto nz = ip.find_first_not_of('0');
  ip = nz == std::string::npos ? std::string() : ip.substr(nz);
  return {ip, fp};
}

// Rebuilds the rounded decimal as text and reads it back with from_chars, giving the double
// nearest that decimal; the sign is applied last because toDecimal worked on the absolute value.
double fromDecimal(const Decimal& d, bool negative) {
  std::string s = (d.intDigits.empty() ? std::string("0") : d.intDigits);
  if (!d.fracDigits.empty()) s += "." + d.fracDigits;
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return negative ? -v : v;
}

// Infinities and NaN are returned unchanged; finite values go through the decimal text so the
// rounding follows the digits the number is written with.
double roundDecimal(double x, int decimals, bool halfEven) {
  if (!std::isfinite(x)) return x;
  return fromDecimal(toDecimal(x, decimals, halfEven), x < 0);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "&H1F" / "&O17" / "&17": VBA sizes the result by its digits, so "&HFFFF" is -1.
std::optional<double> parseRadix(std::string_view s, size_t& pos) {
  // Reads from pos and leaves pos after the last digit only on success. A bare "&" counts in
  // octal, as "&O" does.
  if (pos >= s.size() || s[pos] != '&') return std::nullopt;
  size_t i = pos + 1;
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
    // A digit that does not belong to the base ends the number, so "&O19" stops before the 9.
    if (d >= base) break;
    v = v * base + d;
    // More than 22 digits gives no value at all.
    if (++digits > 22) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  pos = i;
  // A value that fits 16 bits becomes a signed 16-bit number: "&HFFFF" has four hex digits and
  // gives -1, while "&H10000" needs five digits and gives 65536 from the 32-bit case. Values above
  // 32 bits give no value.
  if (v <= 0xFFFF && (base == 16 ? digits <= 4 : v <= 0177777))
    return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
  if (v <= 0xFFFFFFFFull)
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
  return std::nullopt;
}

// Scans digits[.digits][(E|D)[sign]digits] from pos; gives the text from_chars reads.
bool scanDecimal(std::string_view s, size_t& pos, std::string& out) {
  // Appends the text it accepts to out and moves pos past it. At least one mantissa digit is
  // required, so "." or "-" alone fails.
  size_t i = pos;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
  }
  if (digits == 0) return false;
  // An exponent written with E or D becomes 'e' for from_chars. When no digit follows the letter
  // and its sign, the exponent is left unread, so "1e" reads as 1 with pos on the 'e'.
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

// VBA's conversion of a whole text to a number (CDbl, IsNumeric): blanks around,
// a sign, decimal digits with "." and an exponent, or &H / &O.
std::optional<double> parseNumberText(std::string_view s) {
  // Blanks at both ends are dropped first; inside the number none are allowed.
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  s = s.substr(b, e - b);
  if (s.empty()) return std::nullopt;
  size_t pos = 0;
  // A radix form must fill the whole text and takes no sign.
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
  // The whole remaining text must be the number, so "12abc" and "1e" give no value. A from_chars
  // error such as a value out of range gives none either.
  if (!scanDecimal(s, pos, text) || pos != s.size()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc()) return std::nullopt;
  return neg ? -v : v;
}

// VBA's Val: blanks anywhere are dropped, the longest leading number is read.
double valOf(std::string_view in, const char* fn) {
  std::string s;
  s.reserve(in.size());
  for (char c : in)
    if (!isBlank(c)) s += c;
  size_t pos = 0;
  if (!s.empty() && s[0] == '&') {
    auto v = parseRadix(s, pos);
    if (!v) {
      // "&H" with too many digits overflows; "&" followed by no digits is zero.
      if (s.size() > 2) overflow(fn);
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
  if (!scanDecimal(s, pos, text)) return 0;
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return neg ? -v : v;
}

// ---------------------------------------------------------------------------
// Dates: a naive date and time (no time zone, no daylight saving), as days
// from the day zero and seconds into the day.

const qint64 kDayZeroJd = QDate(1899, 12, 30).toJulianDay();
// dateResult refuses a day outside this range, while fromSerial allows one day past either end, so
// a serial just beyond the range is refused only when it is written out.
constexpr qint64 kMinDay = -657434;   // 100-01-01
constexpr qint64 kMaxDay = 2958465;   // 9999-12-31

// A day counted from 1899-12-30 (day 0) and the seconds into that day, 0 to 86399. fromTotal uses
// floorDiv so the seconds stay non-negative: a total of -1 gives day -1 and 86399 seconds.
struct Moment {
  qint64 day = 0;
  int secs = 0;

  qint64 total() const { return day * 86400 + secs; }
  QDate date() const { return QDate::fromJulianDay(kDayZeroJd + day); }
  static Moment fromTotal(qint64 t) {
    Moment m;
    m.day = floorDiv(t, 86400);
    m.secs = static_cast<int>(t - m.day * 86400);
    return m;
  }
  static Moment of(const QDate& d, int secs) { return {d.toJulianDay() - kDayZeroJd, secs}; }
  // Builds a serial number of days: for day 1 at 06:00 it gives 1.25; for a negative day the
  // fraction is subtracted, so day -1 at 12:00 gives -1.5.
  double serial() const {
    const double frac = secs / 86400.0;
    return day >= 0 ? day + frac : day - frac;
  }
};

// The inverse of serial(): the whole days come from trunc and the seconds from the fraction's
// absolute value, so -1.5 gives day -1 and 43200 seconds. Rounding to the nearest second can reach
// 86400, which carries one day away from zero.
std::optional<Moment> fromSerial(double s) {
  if (!std::isfinite(s) || s < kMinDay - 1 || s > kMaxDay + 1) return std::nullopt;
  double whole = std::trunc(s);
  qint64 secs = std::llround(std::fabs(s - whole) * 86400.0);
  if (secs >= 86400) {
    secs -= 86400;
    whole += s >= 0 ? 1 : -1;
  }
  return Moment{static_cast<qint64>(whole), static_cast<int>(secs)};
}

inline bool dig(char c) { return c >= '0' && c <= '9'; }
// Reads two ASCII digits; callers check both are digits first.
inline int num2(const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

// The stored form, read without regular expressions (it is read on every row).
std::optional<Moment> parseStored(const char* s, int n) {
  // Only exactly 19 bytes in the shape "dddd-dd-dd dd:dd:dd" are accepted; each 'd' position must
  // be a digit and every other position must match the shape exactly.
  if (n != 19 || !s) return std::nullopt;
  static constexpr char shape[] = "dddd-dd-dd dd:dd:dd";
  for (int i = 0; i < 19; ++i) {
    if (shape[i] == 'd' ? !dig(s[i]) : s[i] != shape[i]) return std::nullopt;
  }
  const int y = num2(s) * 100 + num2(s + 2);
  const int mo = num2(s + 5), d = num2(s + 8);
  const int h = num2(s + 11), mi = num2(s + 14), se = num2(s + 17);
  // QDate::isValid refuses dates such as 2023-02-30, and the time parts are limited to 23:59:59.
  if (!QDate::isValid(y, mo, d) || h > 23 || mi > 59 || se > 59) return std::nullopt;
  return Moment::of(QDate(y, mo, d), h * 3600 + mi * 60 + se);
}

// Writes the 19-byte stored form; the year is padded to four digits, so year 100 gives "0100".
QByteArray momentText(const Moment& m) {
  const QDate d = m.date();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                m.secs / 3600, (m.secs / 60) % 60, m.secs % 60);
  return QByteArray(buf, 19);
}

// ---------------------------------------------------------------------------
// Calls

struct Call {
  // The connection's call context that the result functions write to.
  sqlite3_context* ctx;
  int argc;
  sqlite3_value** argv;
  // Must end in a 0, since it is appended to C strings in messages.
  const char* fn;  // the Jet name, for messages

  // Tells whether an optional argument was passed; the other accessors assume the index is in
  // range.
  bool has(int i) const { return i < argc; }
  int type(int i) const { return sqlite3_value_type(argv[i]); }
  bool isNull(int i) const { return type(i) == SQLITE_NULL; }
  sqlite3_value* value(int i) const { return argv[i]; }

  // The view points into SQLite's copy of the text and lasts only while the argument value is
  // unchanged. A Null gives an empty view.
  std::string_view utf8(int i) const {
    const char* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
    return s ? std::string_view(s, sqlite3_value_bytes(argv[i])) : std::string_view();
  }

  // The argument as text, numbers written the way VBA writes them.
  QString text(int i) const {
    // Floats go through numberText so 0.1 shows as "0.1" and 1e20 as "1E+20"; integers and text
    // come from SQLite's text of the value; Null gives a null QString.
    switch (type(i)) {
      case SQLITE_FLOAT:
        return QString::fromLatin1(numberText(sqlite3_value_double(argv[i])));
      case SQLITE_NULL:
        return QString();
      default: {
        const auto s = utf8(i);
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
      }
    }
  }

  // Only text in the exact stored shape counts here; other date forms and numbers give no value.
  std::optional<Moment> storedDate(int i) const {
    if (type(i) != SQLITE_TEXT) return std::nullopt;
    const auto s = utf8(i);
    return parseStored(s.data(), static_cast<int>(s.size()));
  }

  // Text is read as a number first and then as a stored date, whose serial stands for it:
  // "1900-01-01 00:00:00" gives 2. Null and blobs give no value.
  std::optional<double> numberOpt(int i) const {
    switch (type(i)) {
      case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_value_int64(argv[i]));
      case SQLITE_FLOAT:
        return sqlite3_value_double(argv[i]);
      case SQLITE_TEXT: {
        if (auto v = parseNumberText(utf8(i))) return v;
        if (auto m = storedDate(i)) return m->serial();
        return std::nullopt;
      }
      default:
        return std::nullopt;
    }
  }

  // Throws a data type mismatch naming the offending text, or saying it is Null, when numberOpt
  // finds no number.
  double number(int i) const {
    if (auto v = numberOpt(i)) return *v;
    if (isNull(i)) mismatch(fn, QStringLiteral("Null is not a number"));
    mismatch(fn, QStringLiteral("'%1' is not a number").arg(text(i)));
  }

  // A whole number, rounded as VBA rounds to Long.
  qint64 whole(int i, qint64 lo = INT32_MIN, qint64 hi = INT32_MAX) const {
    // Rounds half to even before checking the range, so CInt(2.5) gives 2 and CInt(32767.5) rounds
    // to 32768 and raises Overflow. The default range is the 32-bit one.
    const double r = bankers(number(i));
    if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi))) overflow(fn);
    return static_cast<qint64>(r);
  }

  std::optional<Moment> dateOpt(int i) const {
    // Numbers are date serials; one beyond the allowed span raises Overflow here rather than
    // returning no value. Text tries the stored shape first, then DateText::parse, whose
    // milliseconds are dropped.
    switch (type(i)) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: {
        auto m = fromSerial(sqlite3_value_double(argv[i]));
        if (!m) overflow(fn);
        return m;
      }
      case SQLITE_TEXT: {
        if (auto m = storedDate(i)) return m;
        if (auto dt = DateText::parse(text(i))) {
          const QTime t = dt->time();
          return Moment::of(dt->date(), t.hour() * 3600 + t.minute() * 60 + t.second());
        }
        return std::nullopt;
      }
      default:
        return std::nullopt;
    }
  }

  // Any value dateOpt cannot read raises a data type mismatch naming the text.
  Moment date(int i) const {
    if (auto m = dateOpt(i)) return *m;
    mismatch(fn, QStringLiteral("'%1' is not a date").arg(text(i)));
  }

  // Text may be "True" or "False" in any case with blanks around, or any text that reads as a
  // number, which is true when non-zero; "Yes" gives no value.
  std::optional<bool> boolOpt(int i) const {
    switch (type(i)) {
      case SQLITE_INTEGER:
        return sqlite3_value_int64(argv[i]) != 0;
      case SQLITE_FLOAT:
        return sqlite3_value_double(argv[i]) != 0;
      case SQLITE_TEXT: {
        const QString t = text(i).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        if (auto v = parseNumberText(utf8(i))) return *v != 0;
        return std::nullopt;
      }
      default:
        return std::nullopt;
    }
  }

  // Null counts as False, so IIf(Null, a, b) gives b and Switch skips a Null condition.
  bool boolean(int i) const {
    if (isNull(i)) return false;
    if (auto b = boolOpt(i)) return *b;
    mismatch(fn, QStringLiteral("'%1' is not True or False").arg(text(i)));
  }

  // ---- results
  void null() const { sqlite3_result_null(ctx); }
  void integer(qint64 v) const { sqlite3_result_int64(ctx, v); }
  void yesNo(bool v) const { sqlite3_result_int(ctx, v ? 1 : 0); }
  // Infinite results raise Overflow. Whole values below 9e18 in size are returned as integers, so
  // 3.0 is stored as 3; the bound keeps the cast within 64 bits.
  void numberResult(double v) const {
    if (!std::isfinite(v)) overflow(fn);
    if (v == std::trunc(v) && std::fabs(v) < 9.0e18)
      sqlite3_result_int64(ctx, static_cast<qint64>(v));
    else
      sqlite3_result_double(ctx, v);
  }
  // Results longer than the connection's length limit become SQLite's too-big error.
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go away right after.
  void utf8Result(const char* s, qsizetype n) const {
    if (n > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1)) {
      sqlite3_result_error_toobig(ctx);
      return;
    }
    sqlite3_result_text64(ctx, s, static_cast<sqlite3_uint64>(n), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void textResult(const QString& s) const {
    const QByteArray b = s.toUtf8();
    utf8Result(b.constData(), b.size());
  }
  // The day must lie between kMinDay and kMaxDay, which also keeps the year to four digits in the
  // stored text.
  void dateResult(const Moment& m) const {
    if (m.day < kMinDay || m.day > kMaxDay) invalidArg(fn, QStringLiteral("date out of range"));
    const QByteArray b = momentText(m);
    utf8Result(b.constData(), b.size());
  }
  // Passes the argument through with its own storage type, so an integer stays an integer and a
  // blob a blob.
  void copy(int i) const { sqlite3_result_value(ctx, argv[i]); }
};

// Length checks before building long texts (Space, String).
void checkLength(const Call& c, qint64 n) {
  // Checked before a long text is built: a negative length is an invalid argument, and one beyond
  // the connection's length limit is "Out of string space".
  if (n < 0) invalidArg(c.fn, QStringLiteral("negative length"));
  if (n > sqlite3_limit(sqlite3_context_db_handle(c.ctx), SQLITE_LIMIT_LENGTH, -1))
    fail("Out of string space", c.fn);
}

// ---------------------------------------------------------------------------
// Characters

// Windows-1252 for 0x80..0x9F; the five undefined positions keep their value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t fromCp1252(int code) {
  // Codes 0x80 to 0x9F go through the table; every other code keeps its value as the character of
  // the same number.
  if (code >= 0x80 && code <= 0x9F) return kCp1252High[code - 0x80];
  return static_cast<char16_t>(code);
}

// The inverse of fromCp1252: characters below 0x80 or from 0xA0 to 0xFF keep their value, the
// table is searched for the rest, and a character with no code gives '?'.
int toCp1252(char16_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return ch;
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == ch) return 0x80 + i;
  return '?';
}


// Simple one-to-one case mapping (as UCase and LCase do: "ß" stays "ß").
QString mapCase(const QString& s, bool upper) {
  QString out;
  out.reserve(s.size());
  const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
  const char16_t* end = p + s.size();
  // Walks UTF-16 units and joins a high and low surrogate into one code point, so letters outside
  // the basic plane are mapped as well; each code point maps to exactly one, never to several.
  while (p < end) {
    char32_t c = *p++;
    if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
      c = QChar::surrogateToUcs4(static_cast<char16_t>(c), *p++);
    c = upper ? QChar::toUpper(c) : QChar::toLower(c);
    if (QChar::requiresSurrogates(c)) {
      out.append(QChar(QChar::highSurrogate(c)));
      out.append(QChar(QChar::lowSurrogate(c)));
    } else {
      out.append(QChar(static_cast<char16_t>(c)));
    }
  }
  return out;
}

enum class Compare { Binary, Text };

// The compare argument: 0 binary, 1 text, 2 database and -1 (the module's
// setting) both compare as text, as queries do by default.
Compare compareArg(const Call& c, int i) {
  // A missing compare argument compares as text. A given one is rounded like a Long, and any value
  // other than -1, 0, 1 or 2 is an invalid argument.
  if (!c.has(i)) return Compare::Text;
  const qint64 v = c.whole(i);
  if (v == 0) return Compare::Binary;
  if (v == 1 || v == 2 || v == -1) return Compare::Text;
  invalidArg(c.fn, QStringLiteral("compare must be 0, 1 or 2"));
}

Qt::CaseSensitivity cs(Compare m) {
  return m == Compare::Binary ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// ---------------------------------------------------------------------------
// Names

const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
const char* const kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

// Day of the week, Sunday = 1 .. Saturday = 7.
int sundayDow(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

// 0 and a missing argument both give Sunday (1); otherwise 1 to 7 is kept as given.
int firstDayArg(const Call& c, int i) {
  if (!c.has(i)) return 1;
  const qint64 v = c.whole(i);
  if (v == 0) return 1;  // the system's first day: Sunday here
  if (v < 1 || v > 7) invalidArg(c.fn, QStringLiteral("firstdayofweek must be 0 to 7"));
  return static_cast<int>(v);
}

// 1 makes the week holding January 1 the first, 2 the first week with at least four days in the
// new year, 3 the first full week; 0 and a missing argument give 1.
int firstWeekArg(const Call& c, int i) {
  if (!c.has(i)) return 1;
  const qint64 v = c.whole(i);
  if (v == 0) return 1;
  if (v < 1 || v > 3) invalidArg(c.fn, QStringLiteral("firstweekofyear must be 0 to 3"));
  return static_cast<int>(v);
}

// The day's place in a week starting on firstDay: Monday with firstDay 2 gives 1, and Sunday with
// firstDay 2 gives (1 - 2 + 7) % 7 + 1 = 7.
int weekdayOf(const QDate& d, int firstDay) { return (sundayDow(d) - firstDay + 7) % 7 + 1; }

QDate weekStart(const QDate& d, int firstDay) { return d.addDays(-(weekdayOf(d, firstDay) - 1)); }

int weekOfYear(const QDate& d, int firstDay, int firstWeek) {
  auto week1 = [&](int year) {
    const QDate jan1(year, 1, 1);
    const QDate ws = weekStart(jan1, firstDay);
    // ws is on or before January 1, so this counts from 0 to 6.
    const qint64 before = ws.daysTo(jan1);  // days of that week in the old year
    // Four or more of the week's days in the new year make it week 1 under rule 2; rule 3 needs
    // the week to start on January 1 itself.
    if (firstWeek == 2) return before <= 3 ? ws : ws.addDays(7);
    if (firstWeek == 3) return before == 0 ? ws : ws.addDays(7);
    return ws;
  };
  QDate w1 = week1(d.year());
  // A date before its year's week 1 counts from the previous year's: 2022-01-01 (a Saturday) with
  // Sunday weeks and rule 3 lies before week 1, which starts 2022-01-02, so it counts 363 days
  // from 2021-01-03 and gives week 52.
  if (d < w1) {
    w1 = week1(d.year() - 1);
  } else if (firstWeek == 2) {
    const QDate next = week1(d.year() + 1);
    if (d >= next) w1 = next;
  }
  return static_cast<int>(w1.daysTo(d) / 7) + 1;
}

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// The interval is matched after trimming and lower-casing; "y" is the day of the year and "w" the
// weekday, and any other text is an invalid argument.
Interval intervalArg(const Call& c, int i) {
  const QString s = c.text(i).trimmed().toLower();
  if (s == QLatin1String("yyyy")) return Interval::Year;
  if (s == QLatin1String("q")) return Interval::Quarter;
  if (s == QLatin1String("m")) return Interval::Month;
  if (s == QLatin1String("y")) return Interval::DayOfYear;
  if (s == QLatin1String("d")) return Interval::Day;
  if (s == QLatin1String("w")) return Interval::Weekday;
  if (s == QLatin1String("ww")) return Interval::Week;
  if (s == QLatin1String("h")) return Interval::Hour;
  if (s == QLatin1String("n")) return Interval::Minute;
  if (s == QLatin1String("s")) return Interval::Second;
  invalidArg(c.fn, QStringLiteral("unknown interval '%1'").arg(c.text(i)));
}

// ---------------------------------------------------------------------------
// Format

QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

// The first ten characters of the stored text, "YYYY-MM-DD".
QString isoDate(const Moment& m) {
  return QString::fromLatin1(momentText(m).left(10));
}
// The characters after the space, "HH:MM:SS".
QString isoTime(const Moment& m) {
  return QString::fromLatin1(momentText(m).mid(11));
}

// The general form of a date: the date alone at midnight, the time alone on
// the day zero, otherwise both (also what CStr gives for a date).
QString generalDate(const Moment& m) {
  // Midnight is checked first, so day 0 at midnight gives "1899-12-30" and not "00:00:00".
  if (m.secs == 0) return isoDate(m);
  if (m.day == 0) return isoTime(m);
  return QString::fromLatin1(momentText(m));
}

// Declared ahead because longDate calls it and it calls longDate back for "dddddd".
QString formatDate(const Moment& m, const QString& fmt);

QString longDate(const Moment& m) { return formatDate(m, QStringLiteral("dddd, mmmm d, yyyy")); }

// Custom date formats: d dd ddd dddd ddddd dddddd w ww m mm mmm mmmm q y yy yyyy
// h hh n nn s ss ttttt c AM/PM am/pm A/P a/p AMPM, "quoted" and \escaped
// literals; "/" and ":" stand for themselves.
QString formatDate(const Moment& m, const QString& fmt) {
  const QDate d = m.date();
  const int hour = m.secs / 3600, minute = (m.secs / 60) % 60, second = m.secs % 60;
  const qsizetype n = fmt.size();
  // Gives the lower-case character at i, or 0 past the end, so the run counting below stops at the
  // end.
  auto at = [&](qsizetype i) { return i < n ? fmt[i].toLower().unicode() : char16_t(0); };
  auto startsWithCi = [&](qsizetype i, const char* what) {
    const qsizetype len = static_cast<qsizetype>(std::strlen(what));
    return i + len <= n &&
           QStringView(fmt).mid(i, len).compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
  };
  // A 12-hour clock when an AM/PM designator appears outside quotes.
  bool twelve = false;
  // A first pass skips quoted text and escaped characters and looks for any AM/PM designator, so
  // with "hh:nn AM/PM" 13:05 shows as "01:05 PM" even though the hours come before the designator.
  for (qsizetype i = 0; i < n; ++i) {
    if (fmt[i] == u'"') {
      while (++i < n && fmt[i] != u'"') {
      }
    } else if (fmt[i] == u'\\') {
      ++i;
    } else if (startsWithCi(i, "am/pm") || startsWithCi(i, "a/p") || startsWithCi(i, "ampm")) {
      twelve = true;
    }
  }
  // Whether the next date part after position i is a second (then m means minute).
  auto nextIsSecond = [&](qsizetype i) {
    for (; i < n; ++i) {
      const QChar ch = fmt[i];
      if (ch == u'"') {
        while (++i < n && fmt[i] != u'"') {
        }
        continue;
      }
      if (ch == u'\\') {
        ++i;
        continue;
      }
      if (ch.isLetter()) return ch.toLower() == u's';
    }
    return false;
  };

  QString out;
  // True while the last date part was an hour; literals leave it alone, so the "mm" in "hh:mm" is
  // minutes.
  bool afterHour = false;
  for (qsizetype i = 0; i < n;) {
    const QChar ch = fmt[i];
    if (ch == u'"') {
      qsizetype j = i + 1;
      while (j < n && fmt[j] != u'"') out.append(fmt[j++]);
      i = j + 1;
      continue;
    }
    if (ch == u'\\') {
      if (i + 1 < n) out.append(fmt[i + 1]);
      i += 2;
      continue;
    }
    // The case of the designator's first letter decides "AM" or "am"; "AMPM" always gives upper
    // case.
    const bool upperDesignator = ch.isUpper();
    if (startsWithCi(i, "am/pm")) {
      out.append(QLatin1String(hour < 12 ? (upperDesignator ? "AM" : "am")
                                          : (upperDesignator ? "PM" : "pm")));
      i += 5;
      continue;
    }
    if (startsWithCi(i, "a/p")) {
      out.append(QLatin1String(hour < 12 ? (upperDesignator ? "A" : "a")
                                          : (upperDesignator ? "P" : "p")));
      i += 3;
      continue;
    }
    if (startsWithCi(i, "ampm")) {
      out.append(QLatin1String(hour < 12 ? "AM" : "PM"));
      i += 4;
      continue;
    }
    const char16_t lc = at(i);
    // Counts how many times the same letter repeats, in either case, so "dddd" is one part of
    // length 4.
    qsizetype run = 1;
    while (i + run < n && at(i + run) == lc) ++run;
    // Hour 0 and hour 12 both show as 12 on a 12-hour clock.
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    const int shownHour = twelve ? h12 : hour;
    bool isHour = false;
    switch (lc) {
      case u'c':
        out.append(generalDate(m));
        break;
      // One or two d's give the day of the month, three or four the short or full day name, five
      // the ISO date, six and more the long date.
      case u'd':
        if (run == 1)
          out.append(QString::number(d.day()));
        else if (run == 2)
          out.append(twoDigits(d.day()));
        else if (run == 3)
          out.append(QLatin1String(kDayNames[sundayDow(d) - 1], 3));
        else if (run == 4)
          out.append(QLatin1String(kDayNames[sundayDow(d) - 1]));
        else if (run == 5)
          out.append(isoDate(m));
        else
          out.append(longDate(m));
        break;
      case u'w':
        // A single w is the weekday counted from Sunday; two or more give the week of the year
        // under the Sunday and January 1 rules.
        out.append(QString::number(run == 1 ? sundayDow(d) : weekOfYear(d, 1, 1)));
        break;
      case u'm':
        // One or two m's are minutes after an hour or before seconds, otherwise the month; three
        // give the short month name and four or more the full one.
        if (run <= 2 && (afterHour || nextIsSecond(i + run))) {
          out.append(run == 1 ? QString::number(minute) : twoDigits(minute));
        } else if (run == 1) {
          out.append(QString::number(d.month()));
        } else if (run == 2) {
          out.append(twoDigits(d.month()));
        } else if (run == 3) {
          out.append(QLatin1String(kMonthNames[d.month() - 1], 3));
        } else {
          out.append(QLatin1String(kMonthNames[d.month() - 1]));
        }
        break;
      case u'q':
        out.append(QString::number((d.month() - 1) / 3 + 1));
        break;
      case u'y':
        // One y gives the day of the year, two or three the last two digits of the year, four or
        // more the year padded to four digits.
        if (run == 1)
          out.append(QString::number(d.dayOfYear()));
        else if (run <= 3)
          out.append(twoDigits(d.year() % 100));
        else
          out.append(QString::number(d.year()).rightJustified(4, u'0'));
        break;
      case u'h':
        out.append(run == 1 ? QString::number(shownHour) : twoDigits(shownHour));
        isHour = true;
        break;
      case u'n':
        out.append(run == 1 ? QString::number(minute) : twoDigits(minute));
        break;
      case u's':
        out.append(run == 1 ? QString::number(second) : twoDigits(second));
        break;
      case u't':
        // Only a run of exactly five t's is the time; any other run of t's is written as it
        // stands.
        if (run == 5) {
          out.append(isoTime(m));
        } else {
          out.append(fmt.mid(i, run));
        }
        break;
      default:
        // Characters that are not date parts, such as "-", "/", ":" and blanks, are copied as they
        // stand.
        out.append(fmt.mid(i, run));
        i += run;
        continue;  // a literal keeps "after hour" (as in "hh:mm")
    }
    // Only a date part updates this flag, so an hour followed by a literal still makes the next
    // "mm" minutes.
    afterHour = isHour;
    i += run;
  }
  return out;
}

// Numeric formats: 0 and # digit placeholders, "." decimal point, "," thousands
// separator, "%" (times 100), E+00 / E-00 exponents, literals; up to three
// sections "positive;negative;zero".
QString formatSection(double v, const QString& sec, bool showMinus) {
  // The section split into literal text, 0 and # placeholders, the first decimal point, and
  // exponents that record their sign rule and the number of their digit places.
  struct Tok {
    enum Kind { Lit, Zero, Hash, Point, Exp } kind;
    QString text;
    bool plus = false;
    int expDigits = 0;
  };
  std::vector<Tok> toks;
  bool grouping = false, percent = false;
  const qsizetype n = sec.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar ch = sec[i];
    // Quoted text becomes one literal without its quotes; a backslash makes the next character a
    // literal.
    if (ch == u'"') {
      QString lit;
      while (++i < n && sec[i] != u'"') lit.append(sec[i]);
      toks.push_back({Tok::Lit, lit});
    } else if (ch == u'\\') {
      if (i + 1 < n) toks.push_back({Tok::Lit, QString(sec[++i])});
    } else if (ch == u'0') {
      toks.push_back({Tok::Zero, {}});
    } else if (ch == u'#') {
      toks.push_back({Tok::Hash, {}});
    } else if (ch == u'.') {
      const bool seen = std::any_of(toks.begin(), toks.end(), [](const Tok& t) {
        return t.kind == Tok::Point;
      });
      // Only the first "." is the decimal point; any later one is printed as a dot.
      toks.push_back(seen ? Tok{Tok::Lit, QStringLiteral(".")} : Tok{Tok::Point, {}});
    } else if (ch == u',') {
      // A comma turns on thousands grouping only when a placeholder follows it; the comma itself
      // never becomes a token.
      if (i + 1 < n && (sec[i + 1] == u'0' || sec[i + 1] == u'#')) grouping = true;
    } else if (ch == u'%') {
      // The value is multiplied by 100 and the "%" is printed where it stands.
      percent = true;
      toks.push_back({Tok::Lit, QStringLiteral("%")});
    } else if ((ch == u'E' || ch == u'e') && i + 1 < n && (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
      Tok t{Tok::Exp, QString(ch)};
      t.plus = sec[i + 1] == u'+';
      i += 1;
      while (i + 1 < n && (sec[i + 1] == u'0' || sec[i + 1] == u'#')) {
        ++t.expDigits;
        ++i;
      }
      toks.push_back(t);
    } else {
      toks.push_back({Tok::Lit, QString(ch)});
    }
  }

  // Integer part: tokens before the point (or the exponent); fraction: after.
  size_t pointAt = toks.size(), expAt = toks.size();
  // With no point or no exponent, the position stays at the end of the tokens.
  for (size_t k = 0; k < toks.size(); ++k) {
    if (toks[k].kind == Tok::Point && pointAt == toks.size()) pointAt = k;
    if (toks[k].kind == Tok::Exp && expAt == toks.size()) expAt = k;
  }
  const size_t intEnd = std::min(pointAt, expAt);
  int intPlaces = 0, minInt = 0, fracPlaces = 0;
  bool zeroSeen = false;
  // Placeholders before the point count as integer places; those from the first '0' on set the
  // least number of integer digits, so "##0.00" shows at least one digit and "0#" shows at least
  // two.
  for (size_t k = 0; k < intEnd; ++k) {
    if (toks[k].kind == Tok::Zero) zeroSeen = true;
    if (toks[k].kind == Tok::Zero || toks[k].kind == Tok::Hash) {
      ++intPlaces;
      if (zeroSeen) ++minInt;
    }
  }
  for (size_t k = pointAt; k < expAt; ++k)
    if (toks[k].kind == Tok::Zero || toks[k].kind == Tok::Hash) ++fracPlaces;

  // Works on the absolute value; the minus sign or the negative section is chosen by the caller.
  double a = std::fabs(v) * (percent ? 100.0 : 1.0);
  int exponent = 0;
  Decimal dec;
  // In scientific form, to_chars rounds to lead + fracPlaces significant digits: 12345 with
  // "0.00E+00" gives "1.23e+04", so the digits are 1 and 23 and the exponent is 4; with "00.0E+0"
  // the exponent becomes 3 and the digits 12 and 3.
  if (expAt < toks.size()) {
    const int lead = std::max(intPlaces, 1);
    if (a != 0) {
      char buf[64];
      const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific,
                                   lead + fracPlaces - 1);
      std::string s(buf, r.ptr);
      const auto e = s.find('e');
      int e10 = 0;
      std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), e10);
      std::string digits;
      for (size_t k = 0; k < e; ++k)
        if (s[k] != '.') digits += s[k];
      exponent = e10 - (lead - 1);
      dec.intDigits = digits.substr(0, lead);
      dec.fracDigits = digits.substr(lead);
    } else {
      dec.fracDigits.assign(fracPlaces, '0');
    }
  } else {
    // Without an exponent the digits come from toDecimal, rounding exactly half away from zero.
    dec = toDecimal(a, fracPlaces, false);
  }
  // A value that rounds to all zeros shows no minus sign, so -0.001 with "0.00" gives "0.00".
  const bool allZero = dec.intDigits.find_first_not_of('0') == std::string::npos &&
                       dec.fracDigits.find_first_not_of('0') == std::string::npos;

  // Integer digits, padded to the zero placeholders.
  std::string digits = dec.intDigits;
  if (static_cast<int>(digits.size()) < minInt) digits.insert(0, minInt - digits.size(), '0');

  QString intText;
  if (grouping) {
    // Commas are placed every three digits from the right, and the whole grouped number takes the
    // place of the first placeholder: 1234567 with "#,##0" gives "1,234,567". Literals before the
    // point stay where they stand.
    std::string g;
    const int len = static_cast<int>(digits.size());
    for (int k = 0; k < len; ++k) {
      if (k > 0 && (len - k) % 3 == 0) g += ',';
      g += digits[k];
    }
    bool placed = false;
    for (size_t k = 0; k < intEnd; ++k) {
      if (toks[k].kind == Tok::Lit) {
        intText.append(toks[k].text);
      } else if (!placed) {
        intText.append(QString::fromLatin1(g));
        placed = true;
      }
    }
  } else {
    // Digits fill the placeholders from the right; the leftmost takes the rest.
    int firstPlace = -1;
    for (size_t k = 0; k < intEnd; ++k)
      if (toks[k].kind == Tok::Zero || toks[k].kind == Tok::Hash) {
        firstPlace = static_cast<int>(k);
        break;
      }
    QString rev;
    int left = static_cast<int>(digits.size());
    for (int k = static_cast<int>(intEnd) - 1; k >= 0; --k) {
      const Tok& t = toks[k];
      if (t.kind == Tok::Lit) {
        QString lit = t.text;
        std::reverse(lit.begin(), lit.end());
        rev.append(lit);
      } else if (k == firstPlace) {
        while (left > 0) rev.append(QChar(digits[--left]));
      } else if (left > 0) {
        rev.append(QChar(digits[--left]));
      }
    }
    std::reverse(rev.begin(), rev.end());
    intText = rev;
  }

  QString out;
  // Only the first section shows a minus; the negative section prints the value without one.
  if (showMinus && v < 0 && !allZero) out.append(u'-');
  out.append(intText);
  // Fraction: '#' places drop trailing zeros, '0' places keep them.
  const auto lastNonZero = dec.fracDigits.find_last_not_of('0');
  int lastZeroPlace = -1, place = 0;
  for (size_t k = pointAt; k < expAt; ++k) {
    if (toks[k].kind == Tok::Zero) lastZeroPlace = place;
    if (toks[k].kind == Tok::Zero || toks[k].kind == Tok::Hash) ++place;
  }
  place = 0;
  for (size_t k = intEnd; k < toks.size(); ++k) {
    const Tok& t = toks[k];
    switch (t.kind) {
      case Tok::Lit:
        out.append(t.text);
        break;
      case Tok::Point:
        out.append(u'.');
        break;
      case Tok::Zero:
      case Tok::Hash:
        // Placeholders after the exponent belong to it and print nothing here.
        if (k < expAt) {
          const bool keep = t.kind == Tok::Zero || place <= lastZeroPlace ||
                            (lastNonZero != std::string::npos &&
                             place <= static_cast<int>(lastNonZero));
          if (keep && place < static_cast<int>(dec.fracDigits.size()))
            out.append(QChar(dec.fracDigits[place]));
          ++place;
        }
        break;
      case Tok::Exp: {
        out.append(t.text);
        if (exponent < 0)
          out.append(u'-');
        else if (t.plus)
          out.append(u'+');
        // The exponent's digits are padded to the number of its placeholders, with at least one
        // digit.
        out.append(QString::number(std::abs(exponent)).rightJustified(std::max(t.expDigits, 1), u'0'));
        break;
      }
    }
  }
  return out;
}

// Splits at ";" outside quotes and escapes; quotes and backslashes stay in each section's text for
// formatSection to read.
QStringList splitSections(const QString& fmt) {
  QStringList out;
  QString cur;
  for (qsizetype i = 0; i < fmt.size(); ++i) {
    const QChar ch = fmt[i];
    if (ch == u'"') {
      cur.append(ch);
      while (++i < fmt.size()) {
        cur.append(fmt[i]);
        if (fmt[i] == u'"') break;
      }
    } else if (ch == u'\\') {
      cur.append(ch);
      if (i + 1 < fmt.size()) cur.append(fmt[++i]);
    } else if (ch == u';') {
      out.append(cur);
      cur.clear();
    } else {
      cur.append(ch);
    }
  }
  out.append(cur);
  return out;
}

QString formatNumber(double v, const QString& fmt) {
  const QStringList sections = splitSections(fmt);
  // A negative value uses a non-empty second section without a minus sign, so -5 with "0;(0)"
  // gives "(5)"; an empty second section falls back to the first section with a minus.
  if (v < 0 && sections.size() >= 2 && !sections[1].isEmpty())
    return formatSection(-v, sections[1], false);
  if (v == 0 && sections.size() >= 3 && !sections[2].isEmpty())
    return formatSection(0, sections[2], false);
  return formatSection(v, sections[0], true);
}

struct FormatKind {
  // Set when a 0 or # placeholder appears outside quotes and escapes.
  bool digits = false;  // 0 or # outside quotes
  // Set when any letter that formatDate reads as a date part appears outside quotes and escapes;
  // "e" is not one of them.
  bool dateParts = false;
};

FormatKind classify(const QString& fmt) {
  FormatKind k;
  for (qsizetype i = 0; i < fmt.size(); ++i) {
    const QChar ch = fmt[i];
    if (ch == u'"') {
      while (++i < fmt.size() && fmt[i] != u'"') {
      }
    } else if (ch == u'\\') {
      ++i;
    } else if (ch == u'0' || ch == u'#') {
      k.digits = true;
    } else {
      switch (ch.toLower().unicode()) {
        case u'd': case u'm': case u'y': case u'h': case u'n': case u's':
        case u'w': case u'q': case u'c': case u't':
          k.dateParts = true;
          break;
        default:
          break;
      }
    }
  }
  return k;
}

// ---------------------------------------------------------------------------
// The functions

using Impl = void (*)(const Call&);

// logic and nulls
void fnIIf(const Call& c) { c.copy(c.boolean(0) ? 1 : 2); }

// Registered without the Null rule, so it sees Null itself; a Null with no second argument gives
// empty text, not 0.
void fnNz(const Call& c) {
  if (!c.isNull(0)) return c.copy(0);
  if (c.has(1)) return c.copy(1);
  c.utf8Result("", 0);
}

void fnIsNull(const Call& c) { c.yesNo(c.isNull(0)); }

// Numbers are always numeric; text is numeric only if the whole text reads as a number; Null and
// blobs are not.
void fnIsNumeric(const Call& c) {
  switch (c.type(0)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return c.yesNo(true);
    case SQLITE_TEXT:
      return c.yesNo(parseNumberText(c.utf8(0)).has_value());
    default:
      return c.yesNo(false);
  }
}

// Only text can be a date here, so a number gives False even though date arguments elsewhere
// accept serials.
void fnIsDate(const Call& c) { c.yesNo(c.type(0) == SQLITE_TEXT && c.dateOpt(0).has_value()); }

// The arguments come in pairs of condition and value; the value after the first true condition is
// returned, and Null when none is true.
void fnSwitch(const Call& c) {
  if (c.argc % 2 != 0) invalidArg(c.fn, QStringLiteral("needs pairs of condition and value"));
  for (int i = 0; i < c.argc; i += 2)
    if (c.boolean(i)) return c.copy(i + 1);
  c.null();
}

// A Null index gives Null. The index is truncated, so 2.9 picks the second choice, and one outside
// 1 to the number of choices gives Null; choice k is argument k because argument 0 is the index.
void fnChoose(const Call& c) {
  if (c.isNull(0)) return c.null();
  const double idx = std::trunc(c.number(0));
  if (idx < 1 || idx > c.argc - 1) return c.null();
  c.copy(static_cast<int>(idx));
}

// text
void fnChr(const Call& c) {
  // Codes 0 to 255 are read through the code page, so 0x80 to 0x9F give the table's characters.
  const qint64 v = c.whole(0);
  if (v < 0 || v > 255) invalidArg(c.fn, QStringLiteral("%1 is not a character code").arg(v));
  c.textResult(QString(QChar(fromCp1252(static_cast<int>(v)))));
}

// Negative codes from -32768 wrap to the upper half, so -1 gives U+FFFF; surrogate halves are
// refused since one alone cannot be written as UTF-8.
void fnChrW(const Call& c) {
  qint64 v = c.whole(0);
  if (v < -32768 || v > 65535) invalidArg(c.fn, QStringLiteral("%1 is not a character code").arg(v));
  if (v < 0) v += 65536;
  if (v >= 0xD800 && v <= 0xDFFF) invalidArg(c.fn, QStringLiteral("%1 is a surrogate").arg(v));
  c.textResult(QString(QChar(static_cast<char16_t>(v))));
}

// Reads the first UTF-16 unit of the text; a surrogate or a character with no code gives '?'.
void fnAsc(const Call& c) {
  const QString s = c.text(0);
  if (s.isEmpty()) invalidArg(c.fn, QStringLiteral("empty text"));
  c.integer(QChar::isSurrogate(s[0].unicode()) ? '?' : toCp1252(s[0].unicode()));
}

// Gives the first UTF-16 unit as a signed 16-bit number, so U+FFFF gives -1 and U+8000 gives
// -32768.
void fnAscW(const Call& c) {
  const QString s = c.text(0);
  if (s.isEmpty()) invalidArg(c.fn, QStringLiteral("empty text"));
  c.integer(static_cast<std::int16_t>(s[0].unicode()));
}

qint64 lengthArg(const Call& c, int i) {
  const qint64 n = c.whole(i);
  if (n < 0) invalidArg(c.fn, QStringLiteral("negative length"));
  return n;
}

void fnLeft(const Call& c) {
  const qint64 n = lengthArg(c, 1);
  c.textResult(c.text(0).left(n));
}

void fnRight(const Call& c) {
  const qint64 n = lengthArg(c, 1);
  c.textResult(c.text(0).right(n));
}

// Start is 1-based and rounded like a Long; a start past the end gives empty text, and a missing
// length takes the rest.
void fnMid(const Call& c) {
  const qint64 start = c.whole(1);
  if (start < 1) invalidArg(c.fn, QStringLiteral("start must be 1 or more"));
  const QString s = c.text(0);
  if (start > s.size()) return c.utf8Result("", 0);
  if (!c.has(2)) return c.textResult(s.mid(start - 1));
  c.textResult(s.mid(start - 1, lengthArg(c, 2)));
}

void fnLen(const Call& c) {
  // Counts UTF-16 units straight from the UTF-8 bytes: each byte that is not a continuation starts
  // a character, and a lead byte of 0xF0 or more starts one that needs a surrogate pair. "a€" plus
  // a four-byte emoji gives 1 + 1 + 2 = 4.
  if (c.type(0) == SQLITE_TEXT) {
    // UTF-16 length without building a QString.
    qint64 n = 0;
    for (unsigned char b : c.utf8(0)) {
      if ((b & 0xC0) != 0x80) ++n;
      if (b >= 0xF0) ++n;  // a surrogate pair
    }
    return c.integer(n);
  }
  // Numbers are measured by their VBA text, so Len(1.5) is 3.
  c.integer(c.text(0).size());
}

void fnInStr(const Call& c) {
  qint64 start = 1;
  int s1 = 0;
  // With three or four arguments the first is the start and the texts move one place right; the
  // compare argument is only read from the fourth place.
  if (c.argc >= 3) {
    start = c.whole(0);
    s1 = 1;
    if (start < 1) invalidArg(c.fn, QStringLiteral("start must be 1 or more"));
  }
  const Compare mode = compareArg(c, 3);
  const QString hay = c.text(s1);
  const QString needle = c.text(s1 + 1);
  // Empty text to search, or a start past its end, gives 0; an empty search text gives the start
  // itself.
  if (hay.isEmpty() || start > hay.size()) return c.integer(0);
  if (needle.isEmpty()) return c.integer(start);
  // indexOf gives -1 when nothing is found, so the 1-based result is 0.
  c.integer(hay.indexOf(needle, start - 1, cs(mode)) + 1);
}

void fnInStrRev(const Call& c) {
  const QString hay = c.text(0);
  const QString needle = c.text(1);
  qint64 start = c.has(2) ? c.whole(2) : -1;
  // -1 or a missing start means the end of the text; 0 and other negatives are invalid.
  if (start == 0 || start < -1) invalidArg(c.fn, QStringLiteral("start must be -1 or 1 or more"));
  const Compare mode = compareArg(c, 3);
  if (start == -1) start = hay.size();
  if (hay.isEmpty() || start > hay.size()) return c.integer(0);
  if (needle.isEmpty()) return c.integer(start);
  // A match must end at or before start: in "abcabc" looking for "bc" from 5, from is 3, so the
  // match at index 4 is skipped and the one at index 1 gives 2.
  const qint64 from = start - needle.size();
  if (from < 0) return c.integer(0);
  c.integer(hay.lastIndexOf(needle, from, cs(mode)) + 1);
}

// Only the space character is trimmed, not tabs or line breaks.
QString trimSpaces(const QString& s, bool left, bool right) {
  qsizetype b = 0, e = s.size();
  if (left)
    while (b < e && s[b] == u' ') ++b;
  if (right)
    while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

void fnTrim(const Call& c) { c.textResult(trimSpaces(c.text(0), true, true)); }
void fnLTrim(const Call& c) { c.textResult(trimSpaces(c.text(0), true, false)); }
void fnRTrim(const Call& c) { c.textResult(trimSpaces(c.text(0), false, true)); }
void fnUCase(const Call& c) { c.textResult(mapCase(c.text(0), true)); }
void fnLCase(const Call& c) { c.textResult(mapCase(c.text(0), false)); }

void fnSpace(const Call& c) {
  const qint64 n = c.whole(0);
  checkLength(c, n);
  // The length was checked against the connection's limit first, so the buffer is only built when
  // the result can be returned.
  c.utf8Result(std::string(static_cast<size_t>(n), ' ').c_str(), n);
}

void fnString(const Call& c) {
  const qint64 n = c.whole(0);
  checkLength(c, n);
  QString ch;
  // Text gives its first character, a surrogate pair counting as one; a number is taken mod 256
  // into 0 to 255, so -1 gives code 255 and 256 gives 0.
  if (c.type(1) == SQLITE_TEXT) {
    const QString s = c.text(1);
    if (s.isEmpty()) invalidArg(c.fn, QStringLiteral("empty character"));
    ch = s.left(QChar::isHighSurrogate(s[0].unicode()) && s.size() > 1 ? 2 : 1);
  } else {
    const qint64 code = ((c.whole(1) % 256) + 256) % 256;
    ch = QString(QChar(fromCp1252(static_cast<int>(code))));
  }
  const QByteArray one = ch.toUtf8();
  // Checked again in UTF-8 bytes, since a character such as "€" takes three bytes each.
  checkLength(c, n * one.size());
  c.textResult(ch.repeated(n));
}

// The result starts at `start`, and the part before it is dropped: Replace("abcabc", "b", "X", 3)
// works on "cabc" and gives "caXc". A count of -1 replaces every match.
void fnReplace(const Call& c) {
  const QString expr = c.text(0);
  const QString find = c.text(1);
  const QString repl = c.text(2);
  const qint64 start = c.has(3) ? c.whole(3) : 1;
  const qint64 count = c.has(4) ? c.whole(4) : -1;
  const Compare mode = compareArg(c, 5);
  if (start < 1) invalidArg(c.fn, QStringLiteral("start must be 1 or more"));
  if (count < -1) invalidArg(c.fn, QStringLiteral("count must be -1 or more"));
  if (start > expr.size()) return c.utf8Result("", 0);
  const QString tail = expr.mid(start - 1);
  // An empty search text or a count of 0 gives the tail unchanged.
  if (find.isEmpty() || count == 0) return c.textResult(tail);
  QString out;
  qsizetype pos = 0;
  qint64 done = 0;
  while (count == -1 || done < count) {
    const qsizetype hit = tail.indexOf(find, pos, cs(mode));
    if (hit < 0) break;
    out.append(QStringView(tail).mid(pos, hit - pos));
    out.append(repl);
    // Searching resumes after the replaced match, so text inserted by the replacement is never
    // matched again.
    pos = hit + find.size();
    ++done;
  }
  out.append(QStringView(tail).mid(pos));
  c.textResult(out);
}

void fnStrComp(const Call& c) {
  const Compare mode = compareArg(c, 2);
  const QString a = c.text(0), b = c.text(1);
  // Text mode uses Text::compare, the engine's own comparison without regard to case; either
  // result is reduced to -1, 0 or 1.
  const int r = mode == Compare::Binary ? QString::compare(a, b, Qt::CaseSensitive)
                                        : Text::compare(a, b);
  c.integer(r < 0 ? -1 : (r > 0 ? 1 : 0));
}

void fnStrReverse(const Call& c) {
  const QString s = c.text(0);
  QString out;
  out.reserve(s.size());
  // Walks from the end and keeps each surrogate pair in its order, so a character outside the
  // basic plane survives reversal.
  for (qsizetype i = s.size(); i > 0;) {
    --i;
    if (i > 0 && s[i].isLowSurrogate() && s[i - 1].isHighSurrogate()) {
      out.append(s[i - 1]);
      out.append(s[i]);
      --i;
    } else {
      out.append(s[i]);
    }
  }
  c.textResult(out);
}

void fnFormat(const Call& c) {
  const QString fmt = c.has(1) ? c.text(1) : QString();
  const QString key = fmt.trimmed().toLower();

  // What the value is: a number, a date, or other text.
  std::optional<double> number;
  std::optional<Moment> date;
  // A value is a number when stored as one or when its text reads as one; other text is a date
  // when dateOpt reads it; anything else is plain text.
  if (c.type(0) == SQLITE_INTEGER || c.type(0) == SQLITE_FLOAT) {
    number = c.numberOpt(0);
  } else if (c.type(0) == SQLITE_TEXT) {
    if (auto v = parseNumberText(c.utf8(0)))
      number = v;
    else
      date = c.dateOpt(0);
  }
  // A number counts as a date serial; a serial beyond the date range gives no date, and the text
  // is returned unchanged.
  auto asDate = [&]() -> std::optional<Moment> {
    if (date) return date;
    if (number) return fromSerial(*number);
    return std::nullopt;
  };
  auto asNumber = [&]() -> std::optional<double> {
    if (number) return number;
    if (date) return date->serial();
    return std::nullopt;
  };

  // Without a format, numbers are written as VBA writes them, dates in their general form and
  // other text as it is.
  if (key.isEmpty()) {
    if (number) return c.textResult(QString::fromLatin1(numberText(*number)));
    if (date) return c.textResult(generalDate(*date));
    return c.textResult(c.text(0));
  }

  // The named formats are fixed ISO and English forms, matched after trimming and lower-casing.
  static const QHash<QString, QString> kDateNames = {
      {QStringLiteral("general date"), QStringLiteral("c")},
      {QStringLiteral("long date"), QStringLiteral("dddd, mmmm d, yyyy")},
      {QStringLiteral("medium date"), QStringLiteral("dd-mmm-yy")},
      {QStringLiteral("short date"), QStringLiteral("yyyy-mm-dd")},
      {QStringLiteral("long time"), QStringLiteral("hh:nn:ss")},
      {QStringLiteral("medium time"), QStringLiteral("hh:nn AM/PM")},
      {QStringLiteral("short time"), QStringLiteral("hh:nn")},
  };
  static const QHash<QString, QString> kNumberNames = {
      {QStringLiteral("currency"), QStringLiteral("#,##0.00")},
      {QStringLiteral("fixed"), QStringLiteral("0.00")},
      {QStringLiteral("standard"), QStringLiteral("#,##0.00")},
      {QStringLiteral("percent"), QStringLiteral("0.00%")},
      {QStringLiteral("scientific"), QStringLiteral("0.00E+00")},
  };
  static const QHash<QString, std::pair<const char*, const char*>> kYesNoNames = {
      {QStringLiteral("yes/no"), {"Yes", "No"}},
      {QStringLiteral("true/false"), {"True", "False"}},
      {QStringLiteral("on/off"), {"On", "Off"}},
  };

  if (auto it = kDateNames.find(key); it != kDateNames.end()) {
    if (auto m = asDate()) return c.textResult(formatDate(*m, *it));
    return c.textResult(c.text(0));
  }
  if (key == QLatin1String("general number")) {
    if (auto v = asNumber()) return c.textResult(QString::fromLatin1(numberText(*v)));
    return c.textResult(c.text(0));
  }
  if (auto it = kNumberNames.find(key); it != kNumberNames.end()) {
    if (auto v = asNumber()) return c.textResult(formatNumber(*v, *it));
    return c.textResult(c.text(0));
  }
  if (auto it = kYesNoNames.find(key); it != kYesNoNames.end()) {
    if (auto v = asNumber()) return c.textResult(QLatin1String(*v != 0 ? it->first : it->second));
    return c.textResult(c.text(0));
  }

  // A number with a 0 or # placeholder is formatted as a number even when the format also has date
  // letters; date letters then format a date; any other format is applied as a number format when
  // the value has a number, and the text is returned otherwise.
  const FormatKind kind = classify(fmt);
  if (number && kind.digits) return c.textResult(formatNumber(*number, fmt));
  if (kind.dateParts) {
    if (auto m = asDate()) return c.textResult(formatDate(*m, fmt));
    return c.textResult(c.text(0));
  }
  if (auto v = asNumber()) return c.textResult(formatNumber(*v, fmt));
  c.textResult(c.text(0));
}

// The text of a value as CStr gives it: dates in their general form.
QString cstrText(const Call& c, int i) {
  // Text in the stored date shape gives the general date form; everything else gives the value's
  // text.
  if (auto m = c.storedDate(i)) return generalDate(*m);
  return c.text(i);
}

void fnStr(const Call& c) {
  if (auto m = c.storedDate(0)) return c.textResult(generalDate(*m));
  const double v = c.number(0);
  QByteArray t = numberText(v);
  // Non-negative numbers get a leading space where a minus would stand: Str(5) gives " 5" and
  // Str(-5) gives "-5".
  if (v >= 0) t.prepend(' ');
  c.utf8Result(t.constData(), t.size());
}

void fnHex(const Call& c) {
  const qint64 v = c.whole(0);
  char buf[16];
  // A negative stored integer from -32768 gives four hex digits, so -1 gives "FFFF"; other
  // negatives are written as 32 bits, so -40000 gives "FFFF63C0", and a float -1.0 gives
  // "FFFFFFFF".
  if (v < 0 && v >= -32768 && c.type(0) == SQLITE_INTEGER)
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<std::uint16_t>(v)));
  else
    std::snprintf(buf, sizeof buf, "%X", static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
  c.utf8Result(buf, static_cast<qsizetype>(std::strlen(buf)));
}

// conversion
void fnVal(const Call& c) {
  // Numbers are returned unchanged; only text goes through Val's reading.
  if (c.type(0) == SQLITE_INTEGER || c.type(0) == SQLITE_FLOAT) return c.copy(0);
  c.numberResult(valOf(c.utf8(0), c.fn));
}

// Each rounds half to even and raises Overflow outside its type's range.
void fnCLng(const Call& c) { c.integer(c.whole(0, INT32_MIN, INT32_MAX)); }
void fnCInt(const Call& c) { c.integer(c.whole(0, -32768, 32767)); }
void fnCByte(const Call& c) { c.integer(c.whole(0, 0, 255)); }

void fnCDbl(const Call& c) { c.numberResult(c.number(0)); }

void fnCSng(const Call& c) {
  const double v = c.number(0);
  if (std::fabs(v) > FLT_MAX) overflow(c.fn);
  // A single keeps about seven digits; give the value it shows.
  char buf[64];
  // Rounding to seven significant digits gives the value a single shows, so 1/3 gives 0.3333333.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  double s = 0;
  std::from_chars(buf, r.ptr, s);
  c.numberResult(s);
}

void fnCCur(const Call& c) {
  // Rounds half to even at four places on the decimal digits: 1.00005 keeps the even 0 and gives
  // 1.
  const double v = roundDecimal(c.number(0), 4, true);
  if (std::fabs(v) > 922337203685477.5807) overflow(c.fn);
  c.numberResult(v);
}

void fnCDec(const Call& c) {
  // Integers pass through untouched, keeping their full 64-bit value.
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(c.number(0));
}

void fnCBool(const Call& c) {
  if (auto b = c.boolOpt(0)) return c.yesNo(*b);
  mismatch(c.fn, QStringLiteral("'%1' is not True or False").arg(c.text(0)));
}

void fnCStr(const Call& c) { c.textResult(cstrText(c, 0)); }

void fnCDate(const Call& c) { c.dateResult(c.date(0)); }

void fnCVar(const Call& c) { c.copy(0); }

// numbers: a date stays a date under Int and Fix (Int(Now()) is today).
bool isDateText(const Call& c, int i) {
  // Text that reads as a number is a number first, so "2" stays a number under Int even though it
  // could be a serial.
  return c.type(i) == SQLITE_TEXT && !parseNumberText(c.utf8(i)) && c.dateOpt(i).has_value();
}

void fnInt(const Call& c) {
  // A date keeps only its day, so Int(Now()) gives today at midnight; numbers are floored, so
  // Int(-1.5) gives -2.
  if (isDateText(c, 0)) return c.dateResult({c.date(0).day, 0});
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(std::floor(c.number(0)));
}

void fnFix(const Call& c) {
  // Numbers are truncated toward zero, so Fix(-1.5) gives -1.
  if (isDateText(c, 0)) return c.dateResult({c.date(0).day, 0});
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(std::trunc(c.number(0)));
}

void fnAbs(const Call& c) {
  // Integers are kept as integers so large values lose no digits; the smallest 64-bit value has no
  // positive counterpart and raises Overflow.
  if (c.type(0) == SQLITE_INTEGER) {
    const qint64 v = sqlite3_value_int64(c.value(0));
    if (v == INT64_MIN) overflow(c.fn);
    return c.integer(v < 0 ? -v : v);
  }
  c.numberResult(std::fabs(c.number(0)));
}

void fnSgn(const Call& c) {
  const double v = c.number(0);
  c.integer(v > 0 ? 1 : (v < 0 ? -1 : 0));
}

void fnRound(const Call& c) {
  const qint64 places = c.has(1) ? c.whole(1) : 0;
  // Places must be 0 to 22; integers come back unchanged, and Round(2.5) gives 2 while
  // Round(2.675, 2) gives 2.68.
  if (places < 0 || places > 22) invalidArg(c.fn, QStringLiteral("decimals must be 0 to 22"));
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(roundDecimal(c.number(0), static_cast<int>(places), true));
}

void fnSqr(const Call& c) {
  const double v = c.number(0);
  if (v < 0) invalidArg(c.fn, QStringLiteral("negative number"));
  c.numberResult(std::sqrt(v));
}

// dates and times
Moment nowMoment() {
  // The local wall clock, with milliseconds dropped.
  const QDateTime now = QDateTime::currentDateTime();
  const QTime t = now.time();
  return Moment::of(now.date(), t.hour() * 3600 + t.minute() * 60 + t.second());
}

void fnNow(const Call& c) { c.dateResult(nowMoment()); }
// Date is today at midnight, Time the time of day on day 0.
void fnDate(const Call& c) { c.dateResult({nowMoment().day, 0}); }
void fnTime(const Call& c) { c.dateResult({0, nowMoment().secs}); }
// Keep only the date part or only the time part of the argument.
void fnDateValue(const Call& c) { c.dateResult({c.date(0).day, 0}); }
void fnTimeValue(const Call& c) { c.dateResult({0, c.date(0).secs}); }

void fnDateSerial(const Call& c) {
  qint64 y = c.whole(0, -32768, 32767);
  const qint64 m = c.whole(1, -32768, 32767);
  const qint64 d = c.whole(2, -32768, 32767);
  // Years 0 to 29 become 2000 to 2029 and 30 to 99 become 1930 to 1999; any year that ends outside
  // 100 to 9999 is invalid.
  if (y >= 0 && y < 30)
    y += 2000;
  else if (y >= 30 && y < 100)
    y += 1900;
  if (y < 100 || y > 9999) invalidArg(c.fn, QStringLiteral("year out of range"));
  // Months and days beyond their range roll over: month 13 is January of the
  // next year, day 0 the last day of the month before.
  const QDate first = QDate(static_cast<int>(y), 1, 1).addMonths(static_cast<int>(m - 1));
  // DateSerial(2024, 13, 1) starts from 2024-01-01 plus 12 months, which is 2025-01-01;
  // DateSerial(2024, 3, 0) is the day before 2024-03-01, which is 2024-02-29.
  c.dateResult({Moment::of(first, 0).day + d - 1, 0});
}

void fnTimeSerial(const Call& c) {
  const qint64 total = c.whole(0, -32768, 32767) * 3600 + c.whole(1, -32768, 32767) * 60 +
                       c.whole(2, -32768, 32767);
  // Seconds beyond a day carry into the day count: TimeSerial(25, 0, 0) is 90000 seconds, which
  // gives day 1 at 01:00.
  auto m = fromSerial(total / 86400.0);
  if (!m) overflow(c.fn);
  c.dateResult(*m);
}

// Each reads the argument as a date and returns one part of it; Year, Month and Day work on the
// calendar date and the others on the seconds.
void fnYear(const Call& c) { c.integer(c.date(0).date().year()); }
void fnMonth(const Call& c) { c.integer(c.date(0).date().month()); }
void fnDay(const Call& c) { c.integer(c.date(0).date().day()); }
void fnHour(const Call& c) { c.integer(c.date(0).secs / 3600); }
void fnMinute(const Call& c) { c.integer((c.date(0).secs / 60) % 60); }
void fnSecond(const Call& c) { c.integer(c.date(0).secs % 60); }

void fnWeekday(const Call& c) {
  const Moment m = c.date(0);
  // The weekday counts from the first day of the week, Sunday when none is given.
  c.integer(weekdayOf(m.date(), firstDayArg(c, 1)));
}

void fnDateAdd(const Call& c) {
  const Interval iv = intervalArg(c, 0);
  // The count is truncated, so DateAdd("d", 1.9, x) adds one day.
  const double count = std::trunc(c.number(1));
  const Moment m = c.date(2);
  // Counts beyond a billion are refused, which keeps the products below within 64 bits.
  if (std::fabs(count) > 1e9) invalidArg(c.fn, QStringLiteral("number out of range"));
  const auto n = static_cast<qint64>(count);
  auto addMonths = [&](qint64 months) {
    // Months are limited before the int cast; a month without the day, such as adding one month to
    // 2024-01-31, gives 2024-02-29.
    if (std::llabs(months) > 200000) invalidArg(c.fn, QStringLiteral("date out of range"));
    // QDate::addMonths keeps the day where it can and clamps it to the month's end.
    const QDate d = m.date().addMonths(static_cast<int>(months));
    c.dateResult(Moment::of(d, m.secs));
  };
  switch (iv) {
    case Interval::Year:
      return addMonths(n * 12);
    case Interval::Quarter:
      return addMonths(n * 3);
    case Interval::Month:
      return addMonths(n);
    case Interval::DayOfYear:
    // "y", "d" and "w" all add days.
    case Interval::Day:
    case Interval::Weekday:
      return c.dateResult({m.day + n, m.secs});
    case Interval::Week:
      return c.dateResult({m.day + 7 * n, m.secs});
    case Interval::Hour:
      // Hours, minutes and seconds are added to the total seconds, so crossing midnight carries
      // into the next day.
      return c.dateResult(Moment::fromTotal(m.total() + n * 3600));
    case Interval::Minute:
      return c.dateResult(Moment::fromTotal(m.total() + n * 60));
    case Interval::Second:
      return c.dateResult(Moment::fromTotal(m.total() + n));
  }
}

// DateDiff counts the boundaries crossed between the two moments: year ends for
// "yyyy", midnights for "d", week starts for "ww", whole weeks for "w".
void fnDateDiff(const Call& c) {
  const Interval iv = intervalArg(c, 0);
  const Moment a = c.date(1), b = c.date(2);
  const int firstDay = firstDayArg(c, 3);
  firstWeekArg(c, 4);  // checked; it does not change a difference
  // Year, quarter and month differences use only the calendar parts: 2023-12-31 to 2024-01-01 is 1
  // year.
  const QDate da = a.date(), db = b.date();
  switch (iv) {
    case Interval::Year:
      return c.integer(db.year() - da.year());
    case Interval::Quarter:
      return c.integer((db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3));
    case Interval::Month:
      return c.integer((db.year() * 12 + db.month()) - (da.year() * 12 + da.month()));
    case Interval::DayOfYear:
    case Interval::Day:
      return c.integer(b.day - a.day);
    case Interval::Weekday:
      // Whole weeks between the two days, truncated toward zero.
      return c.integer((b.day - a.day) / 7);
    case Interval::Week:
      // Counts week starts crossed: a Saturday to the next day, a Sunday, is 1 when weeks start on
      // Sunday.
      return c.integer(weekStart(da, firstDay).daysTo(weekStart(db, firstDay)) / 7);
    case Interval::Hour:
      // Hour boundaries crossed, floored so times before day 0 count the same way: 10:59 to 11:01
      // is 1.
      return c.integer(floorDiv(b.total(), 3600) - floorDiv(a.total(), 3600));
    case Interval::Minute:
      return c.integer(floorDiv(b.total(), 60) - floorDiv(a.total(), 60));
    case Interval::Second:
      return c.integer(b.total() - a.total());
  }
}

void fnDatePart(const Call& c) {
  const Interval iv = intervalArg(c, 0);
  const Moment m = c.date(1);
  // The first day of the week affects only "w" and "ww"; the first-week rule affects only "ww".
  const int firstDay = firstDayArg(c, 2);
  const int firstWeek = firstWeekArg(c, 3);
  const QDate d = m.date();
  switch (iv) {
    case Interval::Year:
      return c.integer(d.year());
    case Interval::Quarter:
      return c.integer((d.month() - 1) / 3 + 1);
    case Interval::Month:
      return c.integer(d.month());
    case Interval::DayOfYear:
      return c.integer(d.dayOfYear());
    case Interval::Day:
      return c.integer(d.day());
    case Interval::Weekday:
      return c.integer(weekdayOf(d, firstDay));
    case Interval::Week:
      return c.integer(weekOfYear(d, firstDay, firstWeek));
    case Interval::Hour:
      return c.integer(m.secs / 3600);
    case Interval::Minute:
      return c.integer((m.secs / 60) % 60);
    case Interval::Second:
      return c.integer(m.secs % 60);
  }
}

void fnMonthName(const Call& c) {
  const qint64 m = c.whole(0);
  if (m < 1 || m > 12) invalidArg(c.fn, QStringLiteral("month must be 1 to 12"));
  // The abbreviation is the first three letters of the English name; a Null abbreviate argument
  // counts as False.
  const bool abbrev = c.has(1) && c.boolean(1);
  c.textResult(QLatin1String(kMonthNames[m - 1], abbrev ? 3 : -1));
}

void fnWeekdayName(const Call& c) {
  const qint64 n = c.whole(0);
  if (n < 1 || n > 7) invalidArg(c.fn, QStringLiteral("weekday must be 1 to 7"));
  const bool abbrev = c.has(1) && c.boolean(1);
  const int firstDay = firstDayArg(c, 2);
  // The number counts from the first day of the week: WeekdayName(1, False, 2) picks index 1,
  // Monday.
  const char* name = kDayNames[(n - 1 + firstDay - 1) % 7];
  c.textResult(QLatin1String(name, abbrev ? 3 : -1));
}

// operator helpers
void opConcat(const Call& c) {
  // Registered without the Null rule: Null operands are skipped, floats are written as VBA writes
  // them, and other values are appended as SQLite's text of them.
  std::string out;
  bool any = false;
  for (int i = 0; i < c.argc; ++i) {
    switch (c.type(i)) {
      case SQLITE_NULL:
        continue;
      case SQLITE_FLOAT:
        out += numberText(sqlite3_value_double(c.value(i))).toStdString();
        break;
      default: {
        const auto s = c.utf8(i);
        out.append(s.data(), s.size());
      }
    }
    any = true;
  }
  // Null only when every operand was Null; otherwise Null operands added nothing.
  if (!any) return c.null();
  c.utf8Result(out.data(), static_cast<qsizetype>(out.size()));
}

// Both operands of \ and Mod are rounded to whole numbers first.
std::pair<qint64, qint64> integerOperands(const Call& c) {
  // Both operands are rounded half to even and limited to 2^53 in size; a divisor of 0 is
  // "Division by zero".
  const qint64 a = c.whole(0, -(qint64(1) << 53), qint64(1) << 53);
  const qint64 b = c.whole(1, -(qint64(1) << 53), qint64(1) << 53);
  if (b == 0) fail("Division by zero", c.fn);
  return {a, b};
}

void opIntDiv(const Call& c) {
  const auto [a, b] = integerOperands(c);
  c.integer(a / b);
}

void opMod(const Call& c) {
  const auto [a, b] = integerOperands(c);
  c.integer(a % b);
}

void opPow(const Call& c) {
  const double a = c.number(0), b = c.number(1);
  // Zero to a negative power is a division by zero; a negative base with a fractional exponent is
  // invalid.
  if (a == 0 && b < 0) fail("Division by zero", c.fn);
  if (a < 0 && b != std::trunc(b)) invalidArg(c.fn, QStringLiteral("a negative number to a fractional power"));
  c.numberResult(std::pow(a, b));
}

// Text as an operand of arithmetic: the number it holds, or a data type mismatch.
void opNum(const Call& c) { c.numberResult(c.number(0)); }

void opDateAddDays(const Call& c) {
  const Moment m = c.date(0);
  const double days = c.number(1);
  if (std::fabs(days) > 4e6) invalidArg(c.fn, QStringLiteral("date out of range"));
  // The day count's fraction becomes seconds, rounded to the nearest second, so adding 0.5 moves
  // the date forward 12 hours.
  c.dateResult(Moment::fromTotal(m.total() + std::llround(days * 86400.0)));
}

void opDateDiffDays(const Call& c) {
  const Moment a = c.date(0), b = c.date(1);
  // The first date minus the second in days, fraction included: noon on day 1 minus midnight on
  // day 0 gives 1.5.
  c.numberResult(static_cast<double>(a.total() - b.total()) / 86400.0);
}

// ---------------------------------------------------------------------------
// Aggregates

struct FirstLast {
  // A copy owned by the aggregate, freed by lastStep on replacement or by firstLastFinal.
  sqlite3_value* value;
  // SQLite zeroes a new aggregate context, so this starts false and value starts null.
  bool seen;
};

void firstStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* s = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  // Only the first row's value is kept, Null included.
  if (s->seen) return;
  s->value = sqlite3_value_dup(argv[0]);
  s->seen = true;
}

void lastStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* s = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  // Frees the previous row's copy before keeping the new row's; freeing a null pointer does
  // nothing.
  sqlite3_value_free(s->value);
  s->value = sqlite3_value_dup(argv[0]);
  s->seen = true;
}

void firstLastFinal(sqlite3_context* ctx) {
  // A size of 0 gives no context when no row was stepped, so an empty group gives Null.
  auto* s = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, 0));
  if (!s || !s->value) return sqlite3_result_null(ctx);
  // SQLite copies the result, so the copy can be freed right after; clearing the pointer keeps it
  // from being freed twice.
  sqlite3_result_value(ctx, s->value);
  sqlite3_value_free(s->value);
  s->value = nullptr;
}

struct Moments {
  // Count of non-Null values seen.
  qint64 n;
  double mean;
  // Running sum of squared differences from the mean.
  double m2;
};

void spreadStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // Null rows are skipped before the context exists, so they do not count toward n.
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
  auto* s = static_cast<Moments*>(sqlite3_aggregate_context(ctx, sizeof(Moments)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  // The aggregate's user data is its Jet name, used in the mismatch message when text holds no
  // number.
  Call c{ctx, 1, argv, static_cast<const char*>(sqlite3_user_data(ctx))};
  double x = 0;
  try {
    x = c.number(0);
  } catch (const FnError& e) {
    return sqlite3_result_error(ctx, e.message.c_str(), -1);
  }
  // Welford's running mean and sum of squares.
  ++s->n;
  const double delta = x - s->mean;
  s->mean += delta / static_cast<double>(s->n);
  s->m2 += delta * (x - s->mean);
}

template <bool Population, bool Root>
void spreadFinal(sqlite3_context* ctx) {
  auto* s = static_cast<Moments*>(sqlite3_aggregate_context(ctx, 0));
  const qint64 need = Population ? 1 : 2;
  // A sample needs two values and a population one; fewer give Null.
  if (!s || s->n < need) return sqlite3_result_null(ctx);
  const double var = s->m2 / static_cast<double>(Population ? s->n : s->n - 1);
  sqlite3_result_double(ctx, Root ? std::sqrt(var) : var);
}

// ---------------------------------------------------------------------------
// Registration

enum : unsigned {
  Strict = 1,    // any Null argument gives Null without calling the function
  Volatile = 2,  // depends on the clock
};

// Pairs a Jet name with its implementation and its Null and clock flags.
struct Def {
  std::string_view jetName;
  Impl impl;
  unsigned flags;
};

// boundFunctions looks up each catalogue entry here by name; an entry with no match throws when
// the functions are first built.
const Def kDefs[] = {
    {"IIf", fnIIf, 0},
    {"Nz", fnNz, 0},
    {"IsNull", fnIsNull, 0},
    {"IsNumeric", fnIsNumeric, 0},
    {"IsDate", fnIsDate, 0},
    {"Switch", fnSwitch, 0},
    {"Choose", fnChoose, 0},
    {"Chr", fnChr, Strict},
    {"ChrW", fnChrW, Strict},
    {"Asc", fnAsc, Strict},
    {"AscW", fnAscW, Strict},
    {"Left", fnLeft, Strict},
    {"Right", fnRight, Strict},
    {"Mid", fnMid, Strict},
    {"Len", fnLen, Strict},
    {"InStr", fnInStr, Strict},
    {"InStrRev", fnInStrRev, Strict},
    {"Trim", fnTrim, Strict},
    {"LTrim", fnLTrim, Strict},
    {"RTrim", fnRTrim, Strict},
    {"UCase", fnUCase, Strict},
    {"LCase", fnLCase, Strict},
    {"Space", fnSpace, Strict},
    {"String", fnString, Strict},
    {"Replace", fnReplace, Strict},
    {"StrComp", fnStrComp, Strict},
    {"StrReverse", fnStrReverse, Strict},
    {"Format", fnFormat, Strict},
    {"Str", fnStr, Strict},
    {"Hex", fnHex, Strict},
    {"Val", fnVal, Strict},
    {"CLng", fnCLng, Strict},
    {"CInt", fnCInt, Strict},
    {"CByte", fnCByte, Strict},
    {"CDbl", fnCDbl, Strict},
    {"CSng", fnCSng, Strict},
    {"CCur", fnCCur, Strict},
    {"CDec", fnCDec, Strict},
    {"CBool", fnCBool, Strict},
    {"CStr", fnCStr, Strict},
    {"CDate", fnCDate, Strict},
    {"CVar", fnCVar, 0},
    {"Int", fnInt, Strict},
    {"Fix", fnFix, Strict},
    {"Abs", fnAbs, Strict},
    {"Sgn", fnSgn, Strict},
    {"Round", fnRound, Strict},
    {"Sqr", fnSqr, Strict},
    {"Now", fnNow, Volatile},
    {"Date", fnDate, Volatile},
    {"Time", fnTime, Volatile},
    {"DateValue", fnDateValue, Strict},
    {"TimeValue", fnTimeValue, Strict},
    {"DateSerial", fnDateSerial, Strict},
    {"TimeSerial", fnTimeSerial, Strict},
    {"Year", fnYear, Strict},
    {"Month", fnMonth, Strict},
    {"Day", fnDay, Strict},
    {"Hour", fnHour, Strict},
    {"Minute", fnMinute, Strict},
    {"Second", fnSecond, Strict},
    {"Weekday", fnWeekday, Strict},
    {"DateAdd", fnDateAdd, Strict},
    {"DateDiff", fnDateDiff, Strict},
    {"DatePart", fnDatePart, Strict},
    {"MonthName", fnMonthName, Strict},
    {"WeekdayName", fnWeekdayName, Strict},
};

// Lives in a static vector for the life of the program, so the pointer given to SQLite as user
// data stays valid.
struct Bound {
  std::string sqlName;
  std::string jetName;
  int minArgs;
  int maxArgs;
  Impl impl;
  unsigned flags;
};

void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const auto* b = static_cast<const Bound*>(sqlite3_user_data(ctx));
  // Functions with a range of argument counts are registered for any count, so the range is
  // checked here.
  if (argc < b->minArgs || (b->maxArgs >= 0 && argc > b->maxArgs)) {
    const std::string m = "Wrong number of arguments used with function " + b->jetName;
    return sqlite3_result_error(ctx, m.c_str(), -1);
  }
  // For Strict functions any Null argument gives Null before the implementation runs.
  if (b->flags & Strict) {
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  }
  // FnError becomes its message as an SQL error, a failed allocation SQLite's out-of-memory error,
  // and any other exception its text.
  try {
    b->impl(Call{ctx, argc, argv, b->jetName.c_str()});
  } catch (const FnError& e) {
    sqlite3_result_error(ctx, e.message.c_str(), -1);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

const std::vector<Bound>& boundFunctions() {
  // Built on the first call. If a throw ends the building, the next call tries again, as the
  // language requires of a static local.
  static const std::vector<Bound> all = [] {
    std::vector<Bound> v;
    for (const FunctionSpec& entry : kJetFunctions) {
      const auto* def = std::find_if(std::begin(kDefs), std::end(kDefs),
                                     [&](const Def& d) { return d.jetName == entry.name; });
      if (def == std::end(kDefs))
        throw std::logic_error("No implementation for Jet function " + std::string(entry.name));
      // The SQLite name is "jet_" and the lower-cased Jet name, so InStrRev becomes
      // "jet_instrrev"; arity comes from the catalogue, the implementation and flags from kDefs.
      v.push_back({"jet_" + QString::fromLatin1(entry.name.data(), entry.name.size()).toLower().toStdString(),
                   std::string(entry.name), entry.minArgs, entry.maxArgs, def->impl, def->flags});
    }
    // The helpers' Jet names are the operator or a phrase, so messages read like "Division by zero
    // in \".
    v.push_back({"jet_concat", "&", 1, -1, opConcat, 0});
    v.push_back({"jet_intdiv", "\\", 2, 2, opIntDiv, Strict});
    v.push_back({"jet_mod", "Mod", 2, 2, opMod, Strict});
    v.push_back({"jet_pow", "^", 2, 2, opPow, Strict});
    v.push_back({"jet_num", "arithmetic", 1, 1, opNum, Strict});
    v.push_back({"jet_date_add_days", "date arithmetic", 2, 2, opDateAddDays, Strict});
    v.push_back({"jet_date_diff_days", "date arithmetic", 2, 2, opDateDiffDays, Strict});
    return v;
  }();
  return all;
}

// A failed registration throws with SQLite's message, leaving any functions already registered in
// place.
void check(sqlite3* db, int rc, const std::string& what) {
  if (rc != SQLITE_OK)
    throw std::runtime_error("Cannot register " + what + ": " + sqlite3_errmsg(db));
}

}  // namespace

void registerEngineFunctions(sqlite3* db) {
  // The text rules are registered before any function.
  Text::detail::registerTextRules(db);

  for (const Bound& b : boundFunctions()) {
    int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    if (!(b.flags & Volatile)) flags |= SQLITE_DETERMINISTIC;
    // A fixed count lets SQLite refuse a wrong count; -1 hands every count to the trampoline,
    // which checks the range.
    const int nArg = b.minArgs == b.maxArgs ? b.minArgs : -1;
    check(db,
          sqlite3_create_function_v2(db, b.sqlName.c_str(), nArg, flags,
                                     const_cast<Bound*>(&b), &trampoline, nullptr, nullptr, nullptr),
          b.sqlName);
  }

  // A function registered here is an aggregate and has no scalar implementation.
  struct Aggregate {
    const char* name;
    const char* jetName;
    void (*step)(sqlite3_context*, int, sqlite3_value**);
    void (*final)(sqlite3_context*);
  };
  // Static, so the Jet-name literals passed as user data stay valid for every connection.
  static const Aggregate kAggregates[] = {
      {"jet_first", "First", firstStep, firstLastFinal},
      {"jet_last", "Last", lastStep, firstLastFinal},
      {"jet_stdev", "StDev", spreadStep, spreadFinal<false, true>},
      {"jet_stdevp", "StDevP", spreadStep, spreadFinal<true, true>},
      {"jet_var", "Var", spreadStep, spreadFinal<false, false>},
      {"jet_varp", "VarP", spreadStep, spreadFinal<true, false>},
  };
  for (const Aggregate& a : kAggregates) {
    // Each takes one argument; the user data is the Jet name that spreadStep's messages use.
    check(db,
          sqlite3_create_function_v2(db, a.name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     const_cast<char*>(a.jetName), nullptr, a.step, a.final, nullptr),
          a.name);
  }
}

}  // namespace Jet
