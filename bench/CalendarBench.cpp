// The day calendar beside raw SQLite on the same file: 200,000 activities of 50 users
// over three years (2024 to 2026), a third of them meetings, a third of all open. The
// engine side does what the calendar does when it refreshes one user's day: the
// calendar's statement opened as a snapshot, every meeting's start, end, list text,
// customer and number read, and the twenty rows filled. Raw SQLite reads the same
// columns of the same rows with its best statement and fills the same rows.
// Run: build/bench/calendar_bench   (compare the Engine/Raw pair)
#include "BenchFile.h"
#include "CalendarRows.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "RawSqlite.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QDate>
#include <QVariant>

namespace {

constexpr int kActivities = 200000;
constexpr int kUsers = 50;
constexpr int kUser = 7;
const QDate kFirstDay(2024, 1, 1);
constexpr int kDays = 3 * 365 + 1;

struct CalendarFile : BenchFile::TemplateCopy {
  CalendarFile() {
    sqlite3* db = beginFilling();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, "
                       "Task_kundenummer, Task_Type, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_firmanavn, "
                       "Task_fuld_tekst) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 'Kvartalsmøde')",
                       -1, &s, nullptr);
    for (int i = 0; i < kActivities; ++i) {
      // Each user has a few activities a day, so a day holds several meetings of one user.
      const QByteArray day =
          kFirstDay.addDays((i / kUsers * 7919LL) % kDays).toString(Qt::ISODate).toUtf8() + " 00:00:00";
      const QByteArray hour = QByteArray::number(8 + i % 9).rightJustified(2, '0');
      const QByteArray endHour = QByteArray::number(9 + i % 9).rightJustified(2, '0');
      const QByteArray customer = "Kunde " + QByteArray::number(i % 5000);
      const QByteArray list = endHour + ":30 Møde " + customer;
      const int type = i % 3;
      sqlite3_bind_text(s, 1, day.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, ("1899-12-30 " + hour + ":00:00").constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, ("1899-12-30 " + endHour + ":30:00").constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 4, (i / 7) % 3 != 0 ? 1 : 0);  // a third open
      sqlite3_bind_int(s, 5, 1 + i % kUsers);
      sqlite3_bind_int(s, 6, 1 + i % 5000);
      sqlite3_bind_int(s, 7, type);
      sqlite3_bind_int(s, 8, type != 2 ? 1 : 0);
      sqlite3_bind_int(s, 9, type == 1 ? 1 : 0);
      sqlite3_bind_text(s, 10, list.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 11, customer.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    endFilling(db);
  }
};

CalendarFile& calendarFile() {
  static CalendarFile f;
  return f;
}

// The busiest day of the user: the most open meetings.
QDate busyDay(sqlite3* db) {
  const QByteArray sql = QByteArray("SELECT substr(Task_Dato, 1, 10) FROM Tasks WHERE Task_Bruger = ") +
                         QByteArray::number(kUser) +
                         " AND Task_Udført = 0 AND Task_Type = 2 GROUP BY Task_Dato ORDER BY count(*) DESC LIMIT 1";
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
  QDate day;
  if (sqlite3_step(s) == SQLITE_ROW)
    day = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))), Qt::ISODate);
  sqlite3_finalize(s);
  return day;
}

const QString kMore = QStringLiteral("More...");

void BM_CalendarDay_Engine(benchmark::State& state) {
  sqlite3* probe = BenchFile::openRaw(calendarFile().path);
  const QDate day = busyDay(probe);
  sqlite3_close(probe);
  auto db = Jet::Database::Open(calendarFile().path);
  const QString sql = CalendarRows::MeetingsSql(day, kUser, true);
  size_t count = 0;
  for (auto _ : state) {
    auto rs = db->OpenRecordset(sql, Jet::dbOpenSnapshot, 0);
    const auto meetings = CalendarRows::ReadMeetings(*rs, true);
    count = meetings.size();
    benchmark::DoNotOptimize(CalendarRows::Fill(8, meetings, kMore));
  }
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_CalendarDay_Engine)->Unit(benchmark::kMicrosecond);

void BM_CalendarDay_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(calendarFile().path);
  const QDate day = busyDay(db);
  const QByteArray sql =
      "SELECT Task_Start, Task_End, Task_Tekst, Task_kundenummer, Task_Nummer FROM Tasks WHERE "
      "Task_Dato = '" +
      day.toString(Qt::ISODate).toUtf8() + " 00:00:00' AND Task_Bruger = " + QByteArray::number(kUser) +
      " AND Task_Udført = 0 AND Task_Type = 2";
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
  size_t count = 0;
  for (auto _ : state) {
    std::vector<CalendarRows::Meeting> meetings;
    while (sqlite3_step(s) == SQLITE_ROW) {
      CalendarRows::Meeting m;
      const auto text = [s](int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
      };
      m.start = QTime::fromString(text(0).mid(11, 5), QStringLiteral("hh:mm"));
      m.end = QTime::fromString(text(1).mid(11, 5), QStringLiteral("hh:mm"));
      m.listText = text(2);
      m.customer = sqlite3_column_int(s, 3);
      m.taskNo = sqlite3_column_int(s, 4);
      meetings.push_back(std::move(m));
    }
    sqlite3_reset(s);
    count = meetings.size();
    benchmark::DoNotOptimize(CalendarRows::Fill(8, meetings, kMore));
  }
  sqlite3_finalize(s);
  state.counters["rows"] = static_cast<double>(count);
  sqlite3_close(db);
}
BENCHMARK(BM_CalendarDay_Raw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
