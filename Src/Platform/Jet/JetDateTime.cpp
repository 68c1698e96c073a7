#include "JetDateTime.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <vector>

namespace Jet::DateText {

QString fromDateTime(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString fromDate(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }

QString fromTime(const QTime& t) { return QStringLiteral("1899-12-30 ") + t.toString(QStringLiteral("HH:mm:ss")); }

namespace {

std::optional<QTime> parseTime(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM|A|P)?\\s*$"),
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

// Making a local date and time asks the C library for the zone's offset
// (mktime), which costs more than everything else in reading a stored date
// (and, with TZ unset, a look at the zone file each time: see
// loadLocalTimeZoneOnce). The values themselves are remembered for the last
// few thousand distinct dates and times read, since rows repeat their dates.
class LocalDates {
 public:
  // Nothing for a day that does not exist (the fields are in range).
  std::optional<QDateTime> make(int y, int mo, int d, int h, int mi, int s) {
    const qint64 packed = ((((qint64(y) * 13 + mo) * 32 + d) * 24 + h) * 60 + mi) * 60 + s;
    size_t i = slotOf(packed);
    while (keys_[i] != kEmpty) {
      if (keys_[i] == packed) return values_[i];
      i = (i + 1) & (kValueSlots - 1);
    }
    if (!QDate::isValid(y, mo, d)) return std::nullopt;
    const QDateTime value(QDate(y, mo, d), QTime(h, mi, s));
    if (used_ >= kValueSlots / 2) {
      // Full enough to slow the probes: start again.
      std::fill(keys_.begin(), keys_.end(), kEmpty);
      used_ = 0;
      i = slotOf(packed);
    }
    keys_[i] = packed;
    values_[i] = value;
    ++used_;
    return value;
  }

 private:
  static constexpr qint64 kEmpty = -1;
  static constexpr int kValueBits = 13;
  static constexpr size_t kValueSlots = size_t(1) << kValueBits;
  static size_t slotOf(qint64 key) {
    return static_cast<size_t>((static_cast<quint64>(key) * 0x9E3779B97F4A7C15ull) >> (64 - kValueBits));
  }
  std::vector<qint64> keys_ = std::vector<qint64>(kValueSlots, kEmpty);
  std::vector<QDateTime> values_ = std::vector<QDateTime>(kValueSlots);
  size_t used_ = 0;
};

LocalDates& localDates() {
  static thread_local LocalDates dates;
  return dates;
}

// The stored form "YYYY-MM-DD HH:MM:SS" from anything that gives its characters
// by index, read without any allocation.
template <class Text>
std::optional<QDateTime> parseStoredForm(const Text& t, qsizetype size) {
  if (size != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':') return std::nullopt;
  bool bad = false;
  auto two = [&](int i) {
    const unsigned a = static_cast<unsigned>(t[i]) - '0';
    const unsigned b = static_cast<unsigned>(t[i + 1]) - '0';
    bad |= a > 9 || b > 9;
    return static_cast<int>(a * 10 + b);
  };
  const int y = two(0) * 100 + two(2);
  const int mo = two(5);
  const int d = two(8);
  const int h = two(11);
  const int mi = two(14);
  const int sec = two(17);
  if (bad || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  return localDates().make(y, mo, d, h, mi, sec);
}

struct Utf16 {
  const char16_t* p;
  char16_t operator[](int i) const { return p[i]; }
};

}  // namespace

void loadLocalTimeZoneOnce() {
  if (qEnvironmentVariableIsSet("TZ")) return;
  qputenv("TZ", ":/etc/localtime");
  tzset();
}

std::optional<QDateTime> parseStored(const char* utf8, qsizetype bytes) { return parseStoredForm(utf8, bytes); }

std::optional<QDateTime> parse(const QString& input) {
  if (auto stored = parseStoredForm(Utf16{reinterpret_cast<const char16_t*>(input.constData())}, input.size()))
    return stored;
  const QString text = input.trimmed();
  if (text.isEmpty()) return std::nullopt;
  // ISO forms: YYYY-MM-DD[( |T)HH:MM[:SS]]
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](.+))?$"));
  if (auto m = iso.match(text); m.hasMatch())
    return dateWithTime(ymd(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()), m.captured(4));
  // US forms: M/D/YYYY [time]
  static const QRegularExpression us(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{2,4})(?:\\s+(.+))?$"));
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
  return QDateTime(kDayZero.addDays(static_cast<qint64>(whole)), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace Jet::DateText
