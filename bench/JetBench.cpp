// The engine beside raw SQLite doing the same work on the same file.
// Run: build/bench/jet_bench   (compare each Engine/Raw pair)
#include "JetDatabase.h"
#include "JetText.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

constexpr int kInsertRows = 10000;

struct File {
  QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/tavmir-bench-XXXXXX")};
  QString path = dir.path() + QStringLiteral("/bench.mdb");
  File() {
    auto db = Jet::Database::Create(path);
    db->Execute(QStringLiteral("CREATE TABLE Kunder (Firma_Nummer COUNTER PRIMARY KEY, Firma_Navn TEXT(50), "
                               "Firma_By TEXT(30), Firma_Oprettet DATETIME, Firma_Aktiv YESNO, Firma_Omsætning CURRENCY)"));
  }
};

sqlite3* openRaw(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Jet::registerEngineFunctions(db);  // the file's columns use the engine's collation
  return db;
}

QString insertJet(int i) {
  return QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_By, Firma_Oprettet, Firma_Aktiv, Firma_Omsætning) "
                        "VALUES ('Firma %1', 'Århus', #12/13/2026 14:05:09#, True, %2)")
      .arg(i)
      .arg(i * 1.25);
}

QByteArray insertRaw(int i) {
  return QStringLiteral("INSERT INTO \"Kunder\" (\"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\", \"Firma_Aktiv\", "
                        "\"Firma_Omsætning\") VALUES ('Firma %1', 'Århus', '2026-12-13 14:05:09', 1, %2)")
      .arg(i)
      .arg(i * 1.25)
      .toUtf8();
}

void BM_Insert10000_Engine(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    File f;
    auto db = Jet::Database::Open(f.path);
    state.ResumeTiming();
    db->BeginTrans();
    for (int i = 0; i < kInsertRows; ++i) db->Execute(insertJet(i));
    db->CommitTrans();
  }
}
BENCHMARK(BM_Insert10000_Engine)->Unit(benchmark::kMillisecond);

void BM_Insert10000_Raw(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    File f;
    sqlite3* db = openRaw(f.path);
    state.ResumeTiming();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kInsertRows; ++i) {
      const QByteArray sql = insertRaw(i);
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &s, nullptr);
      sqlite3_step(s);
      sqlite3_finalize(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insert10000_Raw)->Unit(benchmark::kMillisecond);

struct Filled : File {
  Filled() {
    auto db = Jet::Database::Open(path);
    db->BeginTrans();
    for (int i = 0; i < 1000; ++i) db->Execute(insertJet(i));
    db->CommitTrans();
  }
};

void BM_SelectByKey_Engine(benchmark::State& state) {
  Filled f;
  auto db = Jet::Database::Open(f.path);
  const QString sql = QStringLiteral("SELECT Firma_Navn, Firma_By, Firma_Oprettet FROM Kunder WHERE Firma_Nummer = 500");
  for (auto _ : state) {
    auto r = db->Select(sql);
    benchmark::DoNotOptimize(r.rows[0][0]);
  }
}
BENCHMARK(BM_SelectByKey_Engine);

void BM_SelectByKey_Raw(benchmark::State& state) {
  Filled f;
  sqlite3* db = openRaw(f.path);
  const char* sql = "SELECT \"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\" FROM \"Kunder\" WHERE \"Firma_Nummer\" = 500";
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  for (auto _ : state) {
    sqlite3_reset(s);
    if (sqlite3_step(s) == SQLITE_ROW) {
      QString a = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
      QString b = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
      QString c = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
      benchmark::DoNotOptimize(a);
      benchmark::DoNotOptimize(b);
      benchmark::DoNotOptimize(c);
    }
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}
BENCHMARK(BM_SelectByKey_Raw);

}  // namespace

BENCHMARK_MAIN();
