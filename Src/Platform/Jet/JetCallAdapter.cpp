// The adapter between SQLite's values and the functions' VBA values: stored
// dates, the errors functions raise.
#include "JetCallAdapter.h"

#include <sqlite3.h>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Jet::Fn {

// Builds the message as "prefix in fn", adding ": detail" when detail is not empty, and throws it
// as an FnError; fail("Overflow", "Val") gives "Overflow in Val".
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

double valOf(std::string_view in, const char* fn) {
  bool tooLong = false;
  // The flag is set by leadingNumber when the text's number is too long to read, which is reported
  // as an overflow.
  const double v = detail::leadingNumber(in, tooLong);
  if (tooLong) overflow(fn);
  return v;
}

std::optional<Moment> fromSerial(double s) {
  // One day of slack on each side of the range; outside it, or for NaN and infinity, there is no
  // moment.
  if (!std::isfinite(s) || s < kMinDay - 1 || s > kMaxDay + 1) return std::nullopt;
  double whole = std::trunc(s);
  qint64 secs = std::llround(std::fabs(s - whole) * 86400.0);
  // A fraction that rounds to a full day carries into the next day, away from zero: 0.9999999
  // gives day 1, 0 seconds.
  if (secs >= 86400) {
    secs -= 86400;
    whole += s >= 0 ? 1 : -1;
  }
  return Moment{static_cast<qint64>(whole), static_cast<int>(secs)};
}

QByteArray momentText(const Moment& m) {
  const QDate d = m.date();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), m.secs / 3600,
                (m.secs / 60) % 60, m.secs % 60);
  return QByteArray(buf, 19);
}

void checkLength(const Call& c, qint64 n) {
  if (n < 0) invalidArg(c.fn, QStringLiteral("negative length"));
  // Passing -1 only reads the connection's length limit without changing it.
  if (n > sqlite3_limit(sqlite3_context_db_handle(c.ctx), SQLITE_LIMIT_LENGTH, -1)) fail("Out of string space", c.fn);
}

}  // namespace Jet::Fn
