// The customer card's activities page beside raw SQLite on the same file: one
// customer with 20,000 open activities and 5,000 documents among others'
// rows. The engine side does what the card does when it shows the page: the
// page's query (tasks joined to their users, the customer's id condition)
// opened as a dynaset, re-opened in the page's sort, counted through a clone
// moved to the last row, and the first screen of the grid's columns read. Raw
// SQLite's best statements read the same count and the same first screen.
// Run: build/bench/customer_card_bench   (compare the Engine/Raw pair)
#include "BenchFile.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"

#include "RawSqlite.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QVariant>
#include <array>

namespace {

const int kActivities = Bench::Scaled(20000);
const int kDocuments = Bench::Scaled(5000);
const int kOtherCustomers = Bench::Scaled(2000, 2);  // each with a few activities of its own
constexpr int kScreenRows = 30;
constexpr int kCustomer = 1;

const std::array<QString, 6> kGridFields = {QStringLiteral("Task_Dato"),  QStringLiteral("Task_aktivitet"),
                                            QStringLiteral("Task_Tekst"), QStringLiteral("task_fuld_tekst"),
                                            QStringLiteral("User_Navn"),  QStringLiteral("Task_Nummer")};

struct CardFile : BenchFile::TemplateCopy {
  CardFile() {
    sqlite3* db = beginFilling();
    sqlite3_exec(db,
                 "INSERT INTO [user] (User_ID, User_Navn) VALUES ('AA', 'Anne Andersen'), ('BB', 'Bo Berg'), "
                 "('CC', 'Carl Clausen')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Kunder (Firma_Firmanavn_1) VALUES (?1)", -1, &s, nullptr);
    for (int i = 0; i <= kOtherCustomers; ++i) {
      const QByteArray name = "Kunde " + QByteArray::number(i);
      sqlite3_bind_text(s, 1, name.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db,
                       "INSERT INTO Tasks (Task_Dato, Task_Udført, Task_Bruger, Task_kundenummer, Task_aktivitet, "
                       "Task_Tekst, Task_fuld_tekst) VALUES (?1, ?2, ?3, ?4, 'Telefon', ?5, 'Opfølgning på tilbud')",
                       -1, &s, nullptr);
    auto task = [&](int i, int customer, bool done) {
      const QByteArray date = QByteArray("2026-") + QByteArray::number(1 + i % 12).rightJustified(2, '0') + '-' +
                              QByteArray::number(1 + i % 28).rightJustified(2, '0') + " 10:00:00";
      const QByteArray text = "Aktivitet " + QByteArray::number(i);
      sqlite3_bind_text(s, 1, date.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 2, done ? 1 : 0);
      sqlite3_bind_int(s, 3, 1 + i % 3);
      sqlite3_bind_int(s, 4, customer);
      sqlite3_bind_text(s, 5, text.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    };
    for (int i = 0; i < kActivities; ++i) task(i, kCustomer, false);
    for (int i = 0; i < kActivities / 4; ++i) task(i, kCustomer, true);
    for (int c = 2; c <= kOtherCustomers; ++c)
      for (int i = 0; i < 10; ++i) task(c * 10 + i, c, i % 2 == 0);
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db,
                       "INSERT INTO dokument (Dokument_kunde, Dokument_Dato, Dokument_Beskrivelse, Dokument_user) "
                       "VALUES (?1, '2026-05-01 00:00:00', 'Brev', 1)",
                       -1, &s, nullptr);
    for (int i = 0; i < kDocuments; ++i) {
      sqlite3_bind_int(s, 1, kCustomer);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    endFilling(db);
  }
};

CardFile& cardFile() {
  static CardFile f;
  return f;
}

// The card's query of the activities page for the customer, without the user filter.
const QString kPageSql = QStringLiteral(
    "SELECT DISTINCTROW tasks.*, user.User_Navn FROM tasks INNER JOIN user ON tasks.Task_Bruger = user.User_Nummer "
    "WHERE (tasks.task_udført = FALSE) AND  (tasks.task_kundenummer=1)  ");

void BM_ActivitiesPage_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(cardFile().path);
  long long count = 0;
  for (auto _ : state) {
    auto rs =
        db->OpenRecordset(kPageSql + QStringLiteral(" ORDER BY Task_Dato ASC"), Jet::dbOpenDynaset, Jet::dbSeeChanges);
    if (!rs->EOF()) rs->Clone()->MoveLast();
    count = rs->RecordCount();
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
      for (const QString& f : kGridFields) benchmark::DoNotOptimize(rs->Fields(f).Value());
  }
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_ActivitiesPage_Engine)->Unit(benchmark::kMillisecond);

// What the card did before: the rows opened, then opened again through a sort of the set.
void BM_ActivitiesPage_EngineSortedAfter(benchmark::State& state) {
  auto db = Jet::Database::Open(cardFile().path);
  for (auto _ : state) {
    auto rs = db->OpenRecordset(kPageSql, Jet::dbOpenDynaset, Jet::dbSeeChanges);
    rs->SetSort(QStringLiteral("Task_Dato ASC"));
    rs = rs->OpenRecordset(Jet::dbOpenDynaset, Jet::dbSeeChanges);
    if (!rs->EOF()) rs->Clone()->MoveLast();
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
      for (const QString& f : kGridFields) benchmark::DoNotOptimize(rs->Fields(f).Value());
  }
}
BENCHMARK(BM_ActivitiesPage_EngineSortedAfter)->Unit(benchmark::kMillisecond);

// ... and without the count (no walk to the last row).
void BM_ActivitiesPage_EngineNoCount(benchmark::State& state) {
  auto db = Jet::Database::Open(cardFile().path);
  for (auto _ : state) {
    auto rs =
        db->OpenRecordset(kPageSql + QStringLiteral(" ORDER BY Task_Dato"), Jet::dbOpenDynaset, Jet::dbSeeChanges);
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
      for (const QString& f : kGridFields) benchmark::DoNotOptimize(rs->Fields(f).Value());
  }
}
BENCHMARK(BM_ActivitiesPage_EngineNoCount)->Unit(benchmark::kMillisecond);

void BM_ActivitiesPage_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(cardFile().path);
  long long count = 0;
  const char* countSql =
      "SELECT count(*) FROM Tasks t JOIN [user] u ON t.Task_Bruger = u.User_Nummer "
      "WHERE t.Task_Udført = 0 AND t.Task_kundenummer = 1";
  const char* screenSql =
      "SELECT t.Task_Dato, t.Task_aktivitet, t.Task_Tekst, t.Task_fuld_tekst, u.User_Navn, t.Task_Nummer "
      "FROM Tasks t JOIN [user] u ON t.Task_Bruger = u.User_Nummer "
      "WHERE t.Task_Udført = 0 AND t.Task_kundenummer = 1 ORDER BY t.Task_Dato LIMIT 30";
  for (auto _ : state) {
    count = RawSqlite::count(db, countSql);
    RawSqlite::readAll(db, screenSql);
  }
  state.counters["rows"] = static_cast<double>(count);
  sqlite3_close(db);
}
BENCHMARK(BM_ActivitiesPage_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

TAVMIR_BENCH_MAIN()
