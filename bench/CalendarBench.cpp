// The day calendar's refresh beside raw SQLite on the same file: 200,000 activities of
// 50 users on the weekdays of three years (2024 to 2026). Each user has five or six
// activities a weekday from 08:00 on, every other one a meeting (three a day, four on
// a day of six), the others phone calls and tasks; the days before 15 June 2026 are
// done but for one activity in ten, the days from then on are open. Each user keeps a
// note on every third weekday.
//
// A refresh is what the calendar does when it is activated or its day changes: the
// user's open meetings of the day through the calendar's own statement, opened as a
// snapshot, every meeting's start, end, list text, customer and number read and the
// twenty rows filled; then the user's note of the day through its own statement.
// Raw SQLite reads the same columns of the same rows with its best statements,
// prepared once with the day and user bound, and fills the same rows.
//   CalendarDay:  one day refreshed again and again (the calendar activated).
//   CalendarDays: a refresh of each weekday of the three years once, on a fresh
//                 connection (the user clicks through the days): every statement
//                 text is new to the engine; the days' statements share one plan
//                 and prepared statement, as the raw side's bound day does.
// Run: build/bench/calendar_bench   (compare each Engine/Raw pair)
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

const int kActivities = Bench::Scaled(200000);
constexpr int kUsers = 50;
constexpr int kUser = 7;
const QDate kFirstDay(2024, 1, 1);
const QDate kLastDay(2026, 12, 31);
const QDate kToday(2026, 6, 15);
// The day refreshed again and again: a Tuesday after today, with its three open meetings and a note.
const QDate kShownDay(2026, 9, 15);
const QString kMore = QStringLiteral("More...");

std::vector<QDate> weekdays() {
  std::vector<QDate> days;
  for (QDate d = kFirstDay; d <= kLastDay; d = d.addDays(1))
    if (d.dayOfWeek() <= 5) days.push_back(d);
  return days;
}

QByteArray stored(const QDate& day) { return day.toString(Qt::ISODate).toUtf8() + " 00:00:00"; }
QByteArray storedTime(int minutes) {
  return "1899-12-30 " + QTime(0, 0).addSecs(minutes * 60).toString(QStringLiteral("hh:mm")).toUtf8() + ":00";
}

struct CalendarFile : BenchFile::TemplateCopy {
  CalendarFile() {
    const std::vector<QDate> days = weekdays();
    sqlite3* db = beginFilling();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, "
                       "Task_kundenummer, Task_Type, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_firmanavn, "
                       "Task_fuld_tekst) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 'Kvartalsmøde')",
                       -1, &s, nullptr);
    for (int i = 0; i < kActivities; ++i) {
      // Slot n of every user lies on the same weekday; the slots of one weekday are
      // n, n + weekdays, n + 2 weekdays ... and take their places in the day in that order.
      const int slot = i / kUsers, user = 1 + i % kUsers;
      const int weekday = static_cast<int>((slot * 7919LL) % static_cast<long long>(days.size()));
      const int place = slot / static_cast<int>(days.size());
      const QDate day = days[static_cast<size_t>(weekday)];
      const int start = 8 * 60 + place * 90, end = start + 30 * (1 + (slot + user) % 3);
      const int type = place % 2 == 0 || place == 5 ? 2 : (slot + user) % 2;
      const bool done = day < kToday && (slot + user) % 10 != 0;
      const QByteArray customer = "Kunde " + QByteArray::number(1 + (slot * 31 + user) % 5000);
      const QByteArray list =
          QTime(0, 0).addSecs(end * 60).toString(QStringLiteral("hh:mm")).toUtf8() + " Møde " + customer;
      sqlite3_bind_text(s, 1, stored(day).constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, storedTime(start).constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, storedTime(end).constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 4, done ? 1 : 0);
      sqlite3_bind_int(s, 5, user);
      sqlite3_bind_int(s, 6, 1 + (slot * 31 + user) % 5000);
      sqlite3_bind_int(s, 7, type);
      sqlite3_bind_int(s, 8, type != 0 ? 1 : 0);
      sqlite3_bind_int(s, 9, type == 1 ? 1 : 0);
      sqlite3_bind_text(s, 10, list.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 11, customer.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    const int noteDays = (static_cast<int>(days.size()) + 2) / 3;
    BenchFile::insertRows(
        db, "INSERT INTO kalender (kalender_bruger, kalender_dato, kalender_memo) VALUES (?1, ?2, ?3)",
        kUsers * noteDays, [&](sqlite3_stmt* n, int i) {
          sqlite3_bind_int(n, 1, 1 + i % kUsers);
          sqlite3_bind_text(n, 2, stored(days[static_cast<size_t>(3 * (i / kUsers))]).constData(), -1,
                            SQLITE_TRANSIENT);
          sqlite3_bind_text(n, 3, "Ring til revisor; tilbud til Kunde 12 inden fredag", -1, SQLITE_STATIC);
        });
    const QByteArray note = "INSERT INTO kalender (kalender_bruger, kalender_dato, kalender_memo) SELECT " +
                            QByteArray::number(kUser) + ", '" + stored(kShownDay) +
                            "', 'Husk kontrakten' WHERE NOT EXISTS (SELECT 1 FROM kalender WHERE kalender_bruger = " +
                            QByteArray::number(kUser) + " AND kalender_dato = '" + stored(kShownDay) + "')";
    sqlite3_exec(db, note.constData(), nullptr, nullptr, nullptr);
    endFilling(db);
  }
};

CalendarFile& calendarFile() {
  static CalendarFile f;
  return f;
}

// One refresh through the engine, as the calendar does it; the number of meetings.
size_t engineRefresh(Jet::Database& db, const QDate& day) {
  auto rs = db.OpenRecordset(CalendarRows::MeetingsSql(day, kUser, true), Jet::dbOpenSnapshot, 0);
  const auto meetings = CalendarRows::ReadMeetings(*rs, true);
  benchmark::DoNotOptimize(CalendarRows::Fill(8, meetings, kMore));
  auto note = db.OpenRecordset(CalendarRows::DayNoteSql(kUser, day), Jet::dbOpenSnapshot, 0);
  benchmark::DoNotOptimize(note->EOF() ? QString() : note->Fields(QStringLiteral("kalender_memo")).Value().toString());
  return meetings.size();
}

// Raw SQLite's best: both statements prepared once, the day and user bound.
struct RawCalendar {
  sqlite3* db = BenchFile::openRaw(calendarFile().path);
  sqlite3_stmt* meetings = nullptr;
  sqlite3_stmt* note = nullptr;
  RawCalendar() {
    sqlite3_prepare_v2(db,
                       "SELECT Task_Start, Task_End, Task_Tekst, Task_kundenummer, Task_Nummer FROM Tasks WHERE "
                       "Task_Dato = ?1 AND Task_Bruger = ?2 AND Task_Udført = 0 AND Task_Type = 2",
                       -1, &meetings, nullptr);
    sqlite3_prepare_v2(db, "SELECT kalender_memo FROM kalender WHERE kalender_bruger = ?1 AND kalender_dato = ?2", -1,
                       &note, nullptr);
  }
  ~RawCalendar() {
    sqlite3_finalize(meetings);
    sqlite3_finalize(note);
    sqlite3_close(db);
  }
  static QString text(sqlite3_stmt* s, int c) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
  }
  size_t refresh(const QDate& day) {
    const QByteArray date = stored(day);
    sqlite3_bind_text(meetings, 1, date.constData(), static_cast<int>(date.size()), SQLITE_STATIC);
    sqlite3_bind_int(meetings, 2, kUser);
    std::vector<CalendarRows::Meeting> found;
    while (sqlite3_step(meetings) == SQLITE_ROW) {
      CalendarRows::Meeting m;
      m.start = QTime::fromString(text(meetings, 0).mid(11, 5), QStringLiteral("hh:mm"));
      m.end = QTime::fromString(text(meetings, 1).mid(11, 5), QStringLiteral("hh:mm"));
      m.listText = text(meetings, 2);
      m.customer = sqlite3_column_int(meetings, 3);
      m.taskNo = sqlite3_column_int(meetings, 4);
      found.push_back(std::move(m));
    }
    sqlite3_reset(meetings);
    benchmark::DoNotOptimize(CalendarRows::Fill(8, found, kMore));
    sqlite3_bind_int(note, 1, kUser);
    sqlite3_bind_text(note, 2, date.constData(), static_cast<int>(date.size()), SQLITE_STATIC);
    benchmark::DoNotOptimize(sqlite3_step(note) == SQLITE_ROW ? text(note, 0) : QString());
    sqlite3_reset(note);
    return found.size();
  }
};

void BM_CalendarDay_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(calendarFile().path);
  size_t count = 0;
  for (auto _ : state) count = engineRefresh(*db, kShownDay);
  state.counters["meetings"] = static_cast<double>(count);
}
BENCHMARK(BM_CalendarDay_Engine)->Unit(benchmark::kMicrosecond);

void BM_CalendarDay_Raw(benchmark::State& state) {
  RawCalendar raw;
  size_t count = 0;
  for (auto _ : state) count = raw.refresh(kShownDay);
  state.counters["meetings"] = static_cast<double>(count);
}
BENCHMARK(BM_CalendarDay_Raw)->Unit(benchmark::kMicrosecond);

void BM_CalendarDays_Engine(benchmark::State& state) {
  const std::vector<QDate> days = weekdays();
  auto db = Jet::Database::Open(calendarFile().path);
  size_t i = 0, count = 0;
  for (auto _ : state) count += engineRefresh(*db, days[i++ % days.size()]);
  state.counters["meetings"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}
// One round of the weekdays, so that every day is seen once.
const int kWeekdays = static_cast<int>(weekdays().size());
BENCHMARK(BM_CalendarDays_Engine)->Unit(benchmark::kMicrosecond)->Iterations(kWeekdays);

void BM_CalendarDays_Raw(benchmark::State& state) {
  const std::vector<QDate> days = weekdays();
  RawCalendar raw;
  size_t i = 0, count = 0;
  for (auto _ : state) count += raw.refresh(days[i++ % days.size()]);
  state.counters["meetings"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalendarDays_Raw)->Unit(benchmark::kMicrosecond)->Iterations(kWeekdays);

}  // namespace

TAVMIR_BENCH_MAIN()
