// The adapter between SQLite's values and the functions' VBA values: numbers
// as text and text as numbers, stored dates, the errors functions raise.
#include "JetCallAdapter.h"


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

namespace Jet::detail {

// VBA's number → text: whole numbers without a decimal part, otherwise up to 15
// significant digits, exponents written "1E+20" / "1.5E-07".
QByteArray numberText(double v) {
  if (v == 0) return QByteArrayLiteral("0");
  char buf[64];
  if (std::trunc(v) == v && std::fabs(v) < 1e15) {
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return QByteArray(buf, static_cast<int>(r.ptr - buf));
  }
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  for (char* p = buf; p < r.ptr; ++p)
    if (*p == 'e') *p = 'E';
  return QByteArray(buf, static_cast<int>(r.ptr - buf));
}

}  // namespace Jet::detail

namespace Jet::Fn {

[[noreturn]] void fail(const char* prefix, const char* fn, const QString& detail) {
  std::string m = prefix;
  m += " in ";
  m += fn;
  if (!detail.isEmpty()) {
    m += ": ";
    m += detail.toStdString();
  }
  throw FnError{m};
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "&H1F" / "&O17" / "&17": VBA sizes the result by its digits, so "&HFFFF" is -1.
std::optional<double> parseRadix(std::string_view s, size_t& pos) {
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
    if (d >= base) break;
    v = v * base + d;
    if (++digits > 22) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  pos = i;
  if (v <= 0xFFFF && (base == 16 ? digits <= 4 : v <= 0177777))
    return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
  if (v <= 0xFFFFFFFFull)
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
  return std::nullopt;
}

// Scans digits[.digits][(E|D)[sign]digits] from pos; gives the text from_chars reads.
bool scanDecimal(std::string_view s, size_t& pos, std::string& out) {
  size_t i = pos;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
  }
  if (digits == 0) return false;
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

std::optional<double> parseNumberText(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  s = s.substr(b, e - b);
  if (s.empty()) return std::nullopt;
  size_t pos = 0;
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
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc()) return std::nullopt;
  return neg ? -v : v;
}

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

QByteArray momentText(const Moment& m) {
  const QDate d = m.date();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                m.secs / 3600, (m.secs / 60) % 60, m.secs % 60);
  return QByteArray(buf, 19);
}

void checkLength(const Call& c, qint64 n) {
  if (n < 0) invalidArg(c.fn, QStringLiteral("negative length"));
  if (n > sqlite3_limit(sqlite3_context_db_handle(c.ctx), SQLITE_LIMIT_LENGTH, -1))
    fail("Out of string space", c.fn);
}

}  // namespace Jet::Fn
