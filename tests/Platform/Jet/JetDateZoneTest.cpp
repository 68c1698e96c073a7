// Stored dates read in a zone with daylight-saving time. The engine makes a
// local date and time once for each wall-clock time and remembers it, and must
// give what Qt gives for the same wall-clock time, across the changes of the clock.
// This program runs in Copenhagen's zone whatever the machine's is.
#include "JetDateTime.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cstdlib>
#include <ctime>

namespace {

const char* const kZone = "Europe/Copenhagen";

// Before main and before any date is made.
const bool kZoneSet = [] {
  if (!QFileInfo::exists(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(kZone))) return false;
  setenv("TZ", kZone, 1);
  tzset();
  return true;
}();

QString stored(const QDateTime& local) { return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

TEST(DateZone, StoredDatesGiveWhatQtGivesAcrossTheChangesOfTheClock) {
  if (!kZoneSet) GTEST_SKIP() << "no zone data for " << kZone;
  // Every 7 minutes 40 seconds over the two days the clock changes, and an
  // ordinary day: each value is made, then found again.
  for (const QDate day : {QDate(2026, 3, 29), QDate(2026, 10, 25), QDate(2026, 7, 1)}) {
    for (int pass = 0; pass < 2; ++pass) {  // the second pass finds the values remembered
      for (int s = 0; s < 86400; s += 460) {
        const QDate d = day;
        const QTime t = QTime(0, 0).addSecs(s);
        const QString text = d.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
        const QByteArray utf8 = text.toUtf8();
        const QDateTime qt(d, t);
        for (const std::optional<QDateTime>& got :
             {Jet::DateText::parseStored(utf8.constData(), utf8.size()), Jet::DateText::parse(text)}) {
          ASSERT_TRUE(got.has_value()) << text.toStdString();
          EXPECT_EQ(got->isValid(), qt.isValid()) << text.toStdString();
          if (!qt.isValid()) continue;  // in the hour the clock skips
          EXPECT_EQ(got->date(), d) << text.toStdString();
          EXPECT_EQ(got->time(), t) << text.toStdString();
          EXPECT_EQ(got->timeSpec(), Qt::LocalTime);
          if (day == QDate(2026, 10, 25) && t.hour() == 2) {
            // The hour that comes twice: either of its offsets is right.
            EXPECT_TRUE(got->offsetFromUtc() == 3600 || got->offsetFromUtc() == 7200) << text.toStdString();
          } else {
            EXPECT_EQ(got->toMSecsSinceEpoch(), qt.toMSecsSinceEpoch()) << text.toStdString();
            EXPECT_EQ(stored(*got), text);
          }
        }
      }
    }
  }
  // Summer and winter offsets, so the zone is really in use.
  EXPECT_EQ(Jet::DateText::parse(QStringLiteral("2026-07-01 12:00:00"))->offsetFromUtc(), 7200);
  EXPECT_EQ(Jet::DateText::parse(QStringLiteral("2026-01-15 12:00:00"))->offsetFromUtc(), 3600);
}

// Lord Howe Island moves its clock by half an hour, inside an hour: an offset
// taken for the whole hour would be wrong for part of it. Its days are not read
// by the test above (values are remembered by their wall-clock time, whatever the zone).
TEST(DateZone, AnOffsetThatChangesInsideTheHourIsNotTakenForTheWholeHour) {
  if (!kZoneSet || !QFileInfo::exists(QStringLiteral("/usr/share/zoneinfo/Australia/Lord_Howe")))
    GTEST_SKIP() << "no zone data";
  setenv("TZ", "Australia/Lord_Howe", 1);
  tzset();
  // On 2026-10-04 the clock goes from 02:00 to 02:30; on 2026-04-05 from 02:00
  // back to 01:30. A later minute of each hour is read first.
  for (const char* text : {"2026-10-04 02:40:00", "2026-10-04 02:10:00", "2026-10-04 02:20:00", "2026-04-05 01:50:00",
                           "2026-04-05 01:10:00", "2026-04-05 02:10:00"}) {
    const QString t = QString::fromLatin1(text);
    const std::optional<QDateTime> got = Jet::DateText::parse(t);
    const QDateTime qt(QDate::fromString(t.left(10), Qt::ISODate), QTime::fromString(t.mid(11), Qt::ISODate));
    ASSERT_TRUE(got.has_value()) << text;
    EXPECT_EQ(got->isValid(), qt.isValid()) << text;
    if (qt.isValid()) {
      EXPECT_EQ(stored(*got), t);
    }
  }
  setenv("TZ", kZone, 1);
  tzset();
}

// A program that starts without TZ names the system's zone file in it, so that
// the C library reads the file once instead of looking at it for every date
// made; a zone the session sets is kept.
TEST(DateZone, TheSystemZoneIsNamedOnceAndAZoneTheSessionSetsIsKept) {
  const QByteArray before = qgetenv("TZ");
  qunsetenv("TZ");
  Jet::DateText::loadLocalTimeZoneOnce();
  EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
  qputenv("TZ", kZone);
  Jet::DateText::loadLocalTimeZoneOnce();
  EXPECT_EQ(qgetenv("TZ"), QByteArray(kZone));
  qputenv("TZ", before);
  tzset();
}

}  // namespace
