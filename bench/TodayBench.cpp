// The today overview beside raw SQLite on the same file: 200,000 activities of 50
// users over three years (2024 to 2026), a third of them open. The engine side does
// what the overview does when it reads one user's list: the list's statement (every
// type, the open ones, sorted by date) opened as a dynaset, counted through a clone
// moved to the last row, and the first screen of the grid's columns read; for the
// Month from 15 November 2026 and for the Past up to 15 December 2026. Raw SQLite's
// best statements read the same count and the same first screen.
// Run: build/bench/today_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "EngineScreen.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "RawSqlite.h"
#include "TodayRules.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QDate>
#include <QVariant>

namespace {

const int kActivities = Bench::Scaled(200000);
constexpr int kUsers = 50;
constexpr int kUser = 7;
const QDate kFirstDay(2024, 1, 1);
constexpr int kDays = 3 * 365 + 1;
const QDate kMonthFrom(2026, 11, 15);
const QDate kToday(2026, 12, 15);

// The grid's bound columns.
const char* const kShown[] = {"Task_Type",      "task_high",        "Task_Dato",      "Task_Start",      "Task_End",
                              "Task_firmanavn", "Task_kontaktnavn", "Task_aktivitet", "Task_fuld_tekst", "Task_Udført"};

struct TodayFile : BenchFile::TemplateCopy {
  TodayFile() {
    sqlite3* db = beginFilling();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, "
                       "Task_kundenummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_firmanavn, "
                       "Task_kontaktnavn, Task_aktivitet, Task_fuld_tekst) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                       "?9, ?10, ?11, ?12, 'Møde', 'Kvartalsmøde')",
                       -1, &s, nullptr);
    for (int i = 0; i < kActivities; ++i) {
      const QByteArray day = kFirstDay.addDays((i * 7919LL) % kDays).toString(Qt::ISODate).toUtf8() + " 00:00:00";
      const QByteArray start = "1899-12-30 " + QByteArray::number(8 + i % 9).rightJustified(2, '0') + ":00:00";
      const QByteArray end = "1899-12-30 " + QByteArray::number(9 + i % 9).rightJustified(2, '0') + ":00:00";
      const QByteArray customer = "Kunde " + QByteArray::number(i % 5000);
      const QByteArray contact = "Kontakt " + QByteArray::number(i % 9000);
      const int type = i % 3;
      sqlite3_bind_text(s, 1, day.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, start.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, end.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 4, i % 3 != 0 ? 1 : 0);  // a third open
      sqlite3_bind_int(s, 5, 1 + i % kUsers);
      sqlite3_bind_int(s, 6, 1 + i % 5000);
      sqlite3_bind_int(s, 7, type);
      sqlite3_bind_int(s, 8, (i / 3) % 3);
      sqlite3_bind_int(s, 9, type != 2 ? 1 : 0);
      sqlite3_bind_int(s, 10, type == 1 ? 1 : 0);
      sqlite3_bind_text(s, 11, customer.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 12, contact.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    endFilling(db);
  }
};

TodayFile& todayFile() {
  static TodayFile f;
  return f;
}

QString listSql(int period, const QDate& shown) {
  return TodayRules::ListSql({kUser, shown, period, TodayRules::AllTypes, TodayRules::Open}, TodayRules::ByDate, false,
                             true);
}

void engine(benchmark::State& state, int period, const QDate& shown) {
  auto db = Jet::Database::Open(todayFile().path);
  EngineScreen::countAndScreen(state, *db, listSql(period, shown), 0, [](Jet::Recordset& rs) {
    for (const char* column : kShown) benchmark::DoNotOptimize(rs.Fields(QString::fromUtf8(column)).Value());
  });
}

void raw(benchmark::State& state, const QDate& from, const QDate& to) {
  sqlite3* db = BenchFile::openRaw(todayFile().path);
  const QByteArray where = QStringLiteral(
                               " FROM Tasks WHERE Task_Bruger = %1 AND Task_Dato >= '%2 00:00:00' AND "
                               "Task_Dato <= '%3 00:00:00' AND Task_Udført = 0")
                               .arg(kUser)
                               .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
                               .toUtf8();
  const QByteArray countSql = "SELECT count(*)" + where;
  const QByteArray screenSql =
      "SELECT Task_Type, task_high, Task_Dato, Task_Start, Task_End, Task_firmanavn, Task_kontaktnavn, "
      "Task_aktivitet, Task_fuld_tekst, Task_Udført" +
      where + " ORDER BY Task_Dato, Task_Start, Task_Type, task_high DESC LIMIT 30";
  RawSqlite::countAndScreen(state, db, countSql, screenSql);
  sqlite3_close(db);
}

void BM_TodayMonth_Engine(benchmark::State& state) { engine(state, TodayRules::Month, kMonthFrom); }
BENCHMARK(BM_TodayMonth_Engine)->Unit(benchmark::kMillisecond);

void BM_TodayMonth_Raw(benchmark::State& state) {
  raw(state, kMonthFrom, TodayRules::EndDate(TodayRules::Month, kMonthFrom));
}
BENCHMARK(BM_TodayMonth_Raw)->Unit(benchmark::kMillisecond);

void BM_TodayPast_Engine(benchmark::State& state) { engine(state, TodayRules::Past, kToday); }
BENCHMARK(BM_TodayPast_Engine)->Unit(benchmark::kMillisecond);

void BM_TodayPast_Raw(benchmark::State& state) { raw(state, QDate(1900, 1, 1), kToday); }
BENCHMARK(BM_TodayPast_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

TAVMIR_BENCH_MAIN()
