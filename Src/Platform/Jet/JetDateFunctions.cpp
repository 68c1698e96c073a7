// The date and time functions, the calendar they share with Format, and date
// arithmetic.
#include "JetFunctionImpl.h"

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

// Looked up by month number minus one in fnMonthName; the short form is the first three letters,
// so "September" gives "Sep".
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
// Indexed from Sunday = 0, matching sundayDow minus one; fnWeekdayName shifts into it by the
// chosen first day.
const char* const kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Day of the week, Sunday = 1 .. Saturday = 7.
int sundayDow(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

namespace {

// A missing argument or 0 gives 1 (Sunday); 1 to 7 pass through as they are, and any other value
// goes to invalidArg.
int firstDayArg(const Call& c, int i) {
  if (!c.has(i)) return 1;
  const qint64 v = c.whole(i);
  if (v == 0) return 1;  // the system's first day: Sunday here
  if (v < 1 || v > 7) invalidArg(c.fn, QStringLiteral("firstdayofweek must be 0 to 7"));
  return static_cast<int>(v);
}

// A missing argument or 0 gives 1; 1 to 3 pass through, and other values go to invalidArg.
int firstWeekArg(const Call& c, int i) {
  if (!c.has(i)) return 1;
  const qint64 v = c.whole(i);
  if (v == 0) return 1;
  if (v < 1 || v > 3) invalidArg(c.fn, QStringLiteral("firstweekofyear must be 0 to 3"));
  return static_cast<int>(v);
}

// The day's place, 1 to 7, in a week that begins on firstDay. For example, a Sunday (sundayDow 1)
// with Monday first (2) gives (1 - 2 + 7) % 7 + 1 = 7.
int weekdayOf(const QDate& d, int firstDay) { return (sundayDow(d) - firstDay + 7) % 7 + 1; }

// Steps back weekdayOf - 1 days, so the result is always on firstDay and never after d.
QDate weekStart(const QDate& d, int firstDay) { return d.addDays(-(weekdayOf(d, firstDay) - 1)); }

}  // namespace

// Week 1 starts on the week holding January 1 for firstWeek 1, on the first week with at least
// four days in the new year for 2, and on the first full week for 3. A date before its year's week
// 1 counts from the previous year's week 1. For example, with Sunday first and rule 1, if January
// 1 is a Wednesday, week 1 starts on December 29, so January 5 gives 7 / 7 + 1 = 2.
int weekOfYear(const QDate& d, int firstDay, int firstWeek) {
  auto week1 = [&](int year) {
    const QDate jan1(year, 1, 1);
    const QDate ws = weekStart(jan1, firstDay);
    const qint64 before = ws.daysTo(jan1);  // days of that week in the old year
    if (firstWeek == 2) return before <= 3 ? ws : ws.addDays(7);
    if (firstWeek == 3) return before == 0 ? ws : ws.addDays(7);
    return ws;
  };
  QDate w1 = week1(d.year());
  if (d < w1) {
    w1 = week1(d.year() - 1);
  } else if (firstWeek == 2) {
    const QDate next = week1(d.year() + 1);
    if (d >= next) w1 = next;
  }
  return static_cast<int>(w1.daysTo(d) / 7) + 1;
}

namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// Trimmed and lowercased before matching, so " YYYY " means years; the error quotes the argument
// as given.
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

}  // namespace

void fnCDate(const Call& c) { c.dateResult(c.date(0)); }

namespace {

// Local time, truncated to whole seconds: milliseconds are dropped.
Moment nowMoment() {
  const QDateTime now = QDateTime::currentDateTime();
  const QTime t = now.time();
  return Moment::of(now.date(), t.hour() * 3600 + t.minute() * 60 + t.second());
}

}  // namespace

void fnNow(const Call& c) { c.dateResult(nowMoment()); }
// Date keeps the day with midnight; Time keeps the seconds with day number 0.
void fnDate(const Call& c) { c.dateResult({nowMoment().day, 0}); }
void fnTime(const Call& c) { c.dateResult({0, nowMoment().secs}); }
void fnDateValue(const Call& c) { c.dateResult({c.date(0).day, 0}); }
void fnTimeValue(const Call& c) { c.dateResult({0, c.date(0).secs}); }

// Each part is limited to -32768 to 32767. Years 0 to 29 become 2000 to 2029 and 30 to 99 become
// 1930 to 1999, so 5 gives 2005 and 45 gives 1945. The year must then lie in 100 to 9999, so
// negative years are refused.
void fnDateSerial(const Call& c) {
  qint64 y = c.whole(0, -32768, 32767);
  const qint64 m = c.whole(1, -32768, 32767);
  const qint64 d = c.whole(2, -32768, 32767);
  if (y >= 0 && y < 30)
    y += 2000;
  else if (y >= 30 && y < 100)
    y += 1900;
  if (y < 100 || y > 9999) invalidArg(c.fn, QStringLiteral("year out of range"));
  // Months and days beyond their range roll over: month 13 is January of the
  // next year, day 0 the last day of the month before.
  const QDate first = QDate(static_cast<int>(y), 1, 1).addMonths(static_cast<int>(m - 1));
  // The day offset is added to the day count, not to a QDate, so it is not clamped. January with
  // day 32 gives February 1.
  c.dateResult({Moment::of(first, 0).day + d - 1, 0});
}

void fnTimeSerial(const Call& c) {
  // Seconds in total; for example 1, 30, 0 gives 5400, which is serial 0.0625. An empty result
  // from fromSerial goes to overflow.
  const qint64 total = c.whole(0, -32768, 32767) * 3600 + c.whole(1, -32768, 32767) * 60 + c.whole(2, -32768, 32767);
  auto m = fromSerial(total / 86400.0);
  if (!m) overflow(c.fn);
  c.dateResult(*m);
}

void fnYear(const Call& c) { c.integer(c.date(0).date().year()); }
void fnMonth(const Call& c) { c.integer(c.date(0).date().month()); }
void fnDay(const Call& c) { c.integer(c.date(0).date().day()); }
// The time-of-day parts come from the seconds since midnight: 45296 gives hour 12, minute 34 and
// second 56.
void fnHour(const Call& c) { c.integer(c.date(0).secs / 3600); }
void fnMinute(const Call& c) { c.integer((c.date(0).secs / 60) % 60); }
void fnSecond(const Call& c) { c.integer(c.date(0).secs % 60); }

void fnWeekday(const Call& c) {
  const Moment m = c.date(0);
  c.integer(weekdayOf(m.date(), firstDayArg(c, 1)));
}

// The count is truncated toward zero, so 2.7 adds 2 and -2.7 adds -2. Counts beyond a billion are
// refused.
void fnDateAdd(const Call& c) {
  const Interval iv = intervalArg(c, 0);
  const double count = std::trunc(c.number(1));
  const Moment m = c.date(2);
  if (std::fabs(count) > 1e9) invalidArg(c.fn, QStringLiteral("number out of range"));
  const auto n = static_cast<qint64>(count);
  // Limited to 200000 months either way; the time of day is kept unchanged.
  auto addMonths = [&](qint64 months) {
    if (std::llabs(months) > 200000) invalidArg(c.fn, QStringLiteral("date out of range"));
    // QDate::addMonths keeps the day where it can and clamps it to the month's end.
    const QDate d = m.date().addMonths(static_cast<int>(months));
    c.dateResult(Moment::of(d, m.secs));
  };
  switch (iv) {
    case Interval::Year:
      // Years and quarters are whole months, so February 29 plus one year becomes February 28.
      return addMonths(n * 12);
    case Interval::Quarter:
      return addMonths(n * 3);
    case Interval::Month:
      return addMonths(n);
    // "y", "d" and "w" all add plain calendar days here.
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
      return c.dateResult({m.day + n, m.secs});
    case Interval::Week:
      return c.dateResult({m.day + 7 * n, m.secs});
    // The shift is made on the total in seconds, and fromTotal splits it again into day and
    // seconds, so 23:00 plus 2 hours lands at 01:00 on the next day.
    case Interval::Hour:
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
  const QDate da = a.date(), db = b.date();
  switch (iv) {
    case Interval::Year:
      // Month and day are ignored: December 31, 2023 to January 1, 2024 gives 1.
      return c.integer(db.year() - da.year());
    case Interval::Quarter:
      // Each quarter is numbered as year * 4 + quarter index, so March 31 to April 1 gives 1.
      return c.integer((db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3));
    case Interval::Month:
      return c.integer((db.year() * 12 + db.month()) - (da.year() * 12 + da.month()));
    case Interval::DayOfYear:
    case Interval::Day:
      // Differences of day counts; the time of day has no effect.
      return c.integer(b.day - a.day);
    case Interval::Weekday:
      // Integer division truncates toward zero: 13 days gives 1, and -13 gives -1.
      return c.integer((b.day - a.day) / 7);
    case Interval::Week:
      // Counts the week starts between the two dates: with Sunday first, Saturday to the next day
      // gives 1.
      return c.integer(weekStart(da, firstDay).daysTo(weekStart(db, firstDay)) / 7);
    case Interval::Hour:
      // floorDiv of the totals counts hour boundaries, so 10:59:59 to 11:00:00 gives 1. It also
      // counts correctly for totals below zero.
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
  const int firstDay = firstDayArg(c, 2);
  const int firstWeek = firstWeekArg(c, 3);
  const QDate d = m.date();
  switch (iv) {
    case Interval::Year:
      return c.integer(d.year());
    case Interval::Quarter:
      // Months 1 to 3 are quarter 1; May gives 4 / 3 + 1 = 2.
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

// A true second argument asks for the three-letter short name; a month outside 1 to 12 is refused.
void fnMonthName(const Call& c) {
  const qint64 m = c.whole(0);
  if (m < 1 || m > 12) invalidArg(c.fn, QStringLiteral("month must be 1 to 12"));
  const bool abbrev = c.has(1) && c.boolean(1);
  c.textResult(QLatin1String(kMonthNames[m - 1], abbrev ? 3 : -1));
}

// n counts from firstDay. With Monday first (2), n = 1 gives index 1 (Monday) and n = 7 gives (6 +
// 1) % 7 = 0 (Sunday).
void fnWeekdayName(const Call& c) {
  const qint64 n = c.whole(0);
  if (n < 1 || n > 7) invalidArg(c.fn, QStringLiteral("weekday must be 1 to 7"));
  const bool abbrev = c.has(1) && c.boolean(1);
  const int firstDay = firstDayArg(c, 2);
  const char* name = kDayNames[(n - 1 + firstDay - 1) % 7];
  c.textResult(QLatin1String(name, abbrev ? 3 : -1));
}

// Fractional days are allowed and rounded to the nearest second, so 0.5 adds 43200 seconds. More
// than 4 million days either way is refused.
void opDateAddDays(const Call& c) {
  const Moment m = c.date(0);
  const double days = c.number(1);
  if (std::fabs(days) > 4e6) invalidArg(c.fn, QStringLiteral("date out of range"));
  c.dateResult(Moment::fromTotal(m.total() + std::llround(days * 86400.0)));
}

// The first moment minus the second, in days with a fraction: 36 hours gives 1.5.
void opDateDiffDays(const Call& c) {
  const Moment a = c.date(0), b = c.date(1);
  c.numberResult(static_cast<double>(a.total() - b.total()) / 86400.0);
}

}  // namespace Jet::Fn
