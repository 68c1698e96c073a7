#include "JetDateTime.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace Jet::DateText {

QString fromDateTime(const QDateTime& dt) {
  return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString fromDate(const QDate& d) {
  return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString fromTime(const QTime& t) {
  return QStringLiteral("1899-12-30 ") + t.toString(QStringLiteral("HH:mm:ss"));
}

namespace {

std::optional<QTime> parseTime(const QString& text) {
  static const QRegularExpression re(
      QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM|A|P)?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  auto m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  int h = m.captured(1).toInt();
  int mi = m.captured(2).toInt();
  int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
  QString ampm = m.captured(4).toUpper();
  if (!ampm.isEmpty()) {
    if (h < 1 || h > 12) return std::nullopt;
    if (ampm.startsWith(u'P') && h != 12) h += 12;
    if (ampm.startsWith(u'A') && h == 12) h = 0;
  }
  QTime t(h, mi, s);
  if (!t.isValid()) return std::nullopt;
  return t;
}

std::optional<QDate> ymd(int y, int m, int d) {
  if (y < 100) y += (y < 30 ? 2000 : 1900);  // Jet's two-digit year window
  QDate date(y, m, d);
  if (!date.isValid()) return std::nullopt;
  return date;
}

// A date followed by an optional time of day ("" for midnight).
std::optional<QDateTime> dateWithTime(std::optional<QDate> date, const QString& time) {
  if (!date) return std::nullopt;
  if (time.isEmpty()) return QDateTime(*date, QTime(0, 0, 0));
  auto t = parseTime(time);
  if (!t) return std::nullopt;
  return QDateTime(*date, *t);
}

}  // namespace

namespace {
// The stored form "YYYY-MM-DD HH:MM:SS", read without any allocation.
std::optional<QDateTime> parseStored(const QString& t) {
  if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':')
    return std::nullopt;
  int v[6];
  const int starts[6] = {0, 5, 8, 11, 14, 17};
  const int lengths[6] = {4, 2, 2, 2, 2, 2};
  for (int f = 0; f < 6; ++f) {
    int n = 0;
    for (int i = starts[f]; i < starts[f] + lengths[f]; ++i) {
      const char16_t c = t[i].unicode();
      if (c < u'0' || c > u'9') return std::nullopt;
      n = n * 10 + (c - u'0');
    }
    v[f] = n;
  }
  // Making a local date and time asks the C library for the zone's offset, which
  // costs more than everything else here; rows repeat their dates, so the last
  // few hundred are remembered.
  struct Entry {
    qint64 packed = -1;
    QDateTime value;
  };
  static thread_local std::array<Entry, 512> recent;
  const qint64 packed = ((((qint64(v[0]) * 13 + v[1]) * 32 + v[2]) * 24 + v[3]) * 60 + v[4]) * 60 + v[5];
  Entry& e = recent[static_cast<size_t>((packed ^ (packed >> 9) ^ (packed >> 17)) & 511)];
  if (e.packed == packed) return e.value;
  const QDate d(v[0], v[1], v[2]);
  const QTime tm(v[3], v[4], v[5]);
  if (!d.isValid() || !tm.isValid()) return std::nullopt;
  e.packed = packed;
  e.value = QDateTime(d, tm);
  return e.value;
}
}  // namespace

std::optional<QDateTime> parse(const QString& input) {
  if (auto stored = parseStored(input)) return stored;
  const QString text = input.trimmed();
  if (text.isEmpty()) return std::nullopt;
  // ISO forms: YYYY-MM-DD[( |T)HH:MM[:SS]]
  static const QRegularExpression iso(
      QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](.+))?$"));
  if (auto m = iso.match(text); m.hasMatch())
    return dateWithTime(ymd(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()), m.captured(4));
  // US forms: M/D/YYYY [time]
  static const QRegularExpression us(
      QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{2,4})(?:\\s+(.+))?$"));
  if (auto m = us.match(text); m.hasMatch())
    return dateWithTime(ymd(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt()), m.captured(4));
  if (auto t = parseTime(text)) return QDateTime(kDayZero, *t);
  return std::nullopt;
}

std::optional<QString> fromJetLiteral(const QString& inner) {
  auto dt = parse(inner);
  if (!dt) return std::nullopt;
  return fromDateTime(*dt);
}

double toSerial(const QDateTime& dt) {
  const double days = static_cast<double>(kDayZero.daysTo(dt.date()));
  const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
  // Jet counts the fraction away from zero for days before the day zero.
  return days >= 0 ? days + frac : days - frac;
}

QDateTime fromSerial(double serial) {
  double whole = std::trunc(serial);
  double frac = std::fabs(serial - whole);
  qint64 ms = std::llround(frac * 86400000.0);
  if (ms >= 86400000) {
    ms -= 86400000;
    whole += serial >= 0 ? 1 : -1;
  }
  return QDateTime(kDayZero.addDays(static_cast<qint64>(whole)),
                   QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace Jet::DateText
