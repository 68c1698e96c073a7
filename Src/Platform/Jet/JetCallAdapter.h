#pragma once
// How the Jet functions see their arguments and give their results: the
// adapter between SQLite's values and VBA's (numbers, dates, truth values,
// text), the errors a function raises, and the date form the engine stores.
// Private to the engine.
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
#include "JetValues.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Jet::Fn {

using detail::numberText;
using detail::parseNumberText;

// ---------------------------------------------------------------------------
// Errors: a function fails with a message that SQLite passes on as the
// statement's error.

struct FnError {
  std::string message;
};

[[noreturn]] void fail(const char* prefix, const char* fn, const QString& detail = {});

[[noreturn]] inline void mismatch(const char* fn, const QString& detail = {}) {
  fail("Data type mismatch", fn, detail);
}
[[noreturn]] inline void invalidArg(const char* fn, const QString& detail = {}) {
  fail("Invalid procedure call or argument", fn, detail);
}
[[noreturn]] inline void overflow(const char* fn) { fail("Overflow", fn); }

// ---------------------------------------------------------------------------
// Numbers

inline double bankers(double x) {
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

inline qint64 floorDiv(qint64 a, qint64 b) {
  qint64 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// VBA's Val: blanks anywhere are dropped, the longest leading number is read.
double valOf(std::string_view in, const char* fn);

// ---------------------------------------------------------------------------
// Dates: a naive date and time (no time zone, no daylight saving), as days
// from the day zero and seconds into the day.

inline const qint64 kDayZeroJd = QDate(1899, 12, 30).toJulianDay();
inline constexpr qint64 kMinDay = -657434;  // 100-01-01
inline constexpr qint64 kMaxDay = 2958465;  // 9999-12-31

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
  double serial() const {
    const double frac = secs / 86400.0;
    return day >= 0 ? day + frac : day - frac;
  }
};

std::optional<Moment> fromSerial(double s);

inline bool dig(char c) { return c >= '0' && c <= '9'; }
inline int num2(const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

// The stored form, read without regular expressions (it is read on every row).
inline std::optional<Moment> parseStored(const char* s, int n) {
  if (n != 19 || !s) return std::nullopt;
  static constexpr char shape[] = "dddd-dd-dd dd:dd:dd";
  for (int i = 0; i < 19; ++i) {
    if (shape[i] == 'd' ? !dig(s[i]) : s[i] != shape[i]) return std::nullopt;
  }
  const int y = num2(s) * 100 + num2(s + 2);
  const int mo = num2(s + 5), d = num2(s + 8);
  const int h = num2(s + 11), mi = num2(s + 14), se = num2(s + 17);
  if (!QDate::isValid(y, mo, d) || h > 23 || mi > 59 || se > 59) return std::nullopt;
  return Moment::of(QDate(y, mo, d), h * 3600 + mi * 60 + se);
}

QByteArray momentText(const Moment& m);

// ---------------------------------------------------------------------------
// Calls

struct Call {
  sqlite3_context* ctx;
  int argc;
  sqlite3_value** argv;
  const char* fn;  // the Jet name, for messages

  bool has(int i) const { return i < argc; }
  int type(int i) const { return sqlite3_value_type(argv[i]); }
  bool isNull(int i) const { return type(i) == SQLITE_NULL; }
  sqlite3_value* value(int i) const { return argv[i]; }

  std::string_view utf8(int i) const {
    const char* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
    return s ? std::string_view(s, sqlite3_value_bytes(argv[i])) : std::string_view();
  }

  // The argument as text, numbers written the way VBA writes them.
  QString text(int i) const {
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

  std::optional<Moment> storedDate(int i) const {
    if (type(i) != SQLITE_TEXT) return std::nullopt;
    const auto s = utf8(i);
    return parseStored(s.data(), static_cast<int>(s.size()));
  }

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

  double number(int i) const {
    if (auto v = numberOpt(i)) return *v;
    if (isNull(i)) mismatch(fn, QStringLiteral("Null is not a number"));
    mismatch(fn, QStringLiteral("'%1' is not a number").arg(text(i)));
  }

  // A whole number, rounded as VBA rounds to Long.
  qint64 whole(int i, qint64 lo = INT32_MIN, qint64 hi = INT32_MAX) const {
    const double r = bankers(number(i));
    if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi))) overflow(fn);
    return static_cast<qint64>(r);
  }

  std::optional<Moment> dateOpt(int i) const {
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

  Moment date(int i) const {
    if (auto m = dateOpt(i)) return *m;
    mismatch(fn, QStringLiteral("'%1' is not a date").arg(text(i)));
  }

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

  bool boolean(int i) const {
    if (isNull(i)) return false;
    if (auto b = boolOpt(i)) return *b;
    mismatch(fn, QStringLiteral("'%1' is not True or False").arg(text(i)));
  }

  // ---- results
  void null() const { sqlite3_result_null(ctx); }
  void integer(qint64 v) const { sqlite3_result_int64(ctx, v); }
  void yesNo(bool v) const { sqlite3_result_int(ctx, v ? 1 : 0); }
  void numberResult(double v) const {
    if (!std::isfinite(v)) overflow(fn);
    if (v == std::trunc(v) && std::fabs(v) < 9.0e18)
      sqlite3_result_int64(ctx, static_cast<qint64>(v));
    else
      sqlite3_result_double(ctx, v);
  }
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
  void dateResult(const Moment& m) const {
    if (m.day < kMinDay || m.day > kMaxDay) invalidArg(fn, QStringLiteral("date out of range"));
    const QByteArray b = momentText(m);
    utf8Result(b.constData(), b.size());
  }
  void copy(int i) const { sqlite3_result_value(ctx, argv[i]); }
};

// Length checks before building long texts (Space, String).
void checkLength(const Call& c, qint64 n);

}  // namespace Jet::Fn
