// The engine beside raw SQLite doing the same work on the same file.
// Run: build/bench/jet_bench   (compare each Engine/Raw pair; bash scripts/bench jet_bench)
#include "BenchFile.h"
#include "BenchRun.h"
#include "JetDatabase.h"
#include "JetDateTime.h"
#include "JetRecordset.h"
#include "JetSqlTranslator.h"
#include "JetText.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <vector>

namespace {

// Times the database engine against raw SQLite doing the same work on scratch files built here:
// inserts, a lookup by key, walks through every row of a set, memo text, dates and a money sum.
// Shared files are built once, on first use, through function-local statics (large(), notes(),
// times(), money()), and filled by raw SQLite in one transaction before any benchmark loop starts.
// The insert benchmarks instead build a fresh File in each iteration with the clock paused. walk
// and walkRaw do the same reading for the engine and for SQLite, and each reports a wrong row
// count through SkipWithError. Here, ten thousand rows before Bench::Scaled.
const int kInsertRows = Bench::Scaled(10000);

// The largest scale the programs take (TAVMIR_BENCH_SCALE).
constexpr int kLargestScale = 1000;

// Row i's amount, i * 1.25, as the file holds money: in ten-thousandths. In 64
// bits: in an int the product passes the largest int at row 171,799, and a
// loop that filled 200,000 rows by it never ended.
constexpr sqlite3_int64 amount(int i) { return sqlite3_int64{i} * 12500; }
// Checked at compile time for the last row of the largest file: 199,999,999 * 12,500 =
// 2,499,999,987,500, far above the int limit but well inside 64 bits. The argument itself,
// 200,000,000 - 1, still fits an int.
static_assert(amount(200000 * kLargestScale - 1) == 2'499'999'987'500LL,
              "the amounts of the largest file fit their type");

// The table is created through the engine, so its columns carry the engine's types; every
// benchmark file derives from this one.
struct File {
  Bench::ScratchDir dir;
  // Built from dir.path(), so dir must stay declared above path: members are initialised in the
  // order they are declared.
  QString path = dir.path() + QStringLiteral("/bench.mdb");
  File() {
    // The handle is local to the constructor and goes away when it ends, before a benchmark opens
    // the file again.
    auto db = Jet::Database::Create(path);
    db->Execute(
        QStringLiteral("CREATE TABLE Kunder (Firma_Nummer COUNTER PRIMARY KEY, Firma_Navn TEXT(50), "
                       "Firma_By TEXT(30), Firma_Oprettet DATETIME, Firma_Aktiv YESNO, Firma_Omsætning CURRENCY)"));
  }
};

// Raw SQLite's connection, with the engine's functions (the file's columns use its collation).
sqlite3* openRaw(const QString& path) { return BenchFile::openRaw(path); }

// The row in the engine's dialect: a #…# date literal, True and the amount as a decimal, for
// example i = 3 gives 'Firma 3' and 3.75. Each i makes a statement with its own literals.
QString insertJet(int i) {
  return QStringLiteral(
             "INSERT INTO Kunder (Firma_Navn, Firma_By, Firma_Oprettet, Firma_Aktiv, Firma_Omsætning) "
             "VALUES ('Firma %1', 'Århus', #12/13/2026 14:05:09#, True, %2)")
      .arg(i)
      .arg(i * 1.25);
}

// The same row as SQLite stores it: the date as text, 1 for True and the amount in ten-thousandths
// (i = 3 gives 37500 where the engine's text has 3.75).
QByteArray insertRaw(int i) {
  return QStringLiteral(
             "INSERT INTO \"Kunder\" (\"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\", \"Firma_Aktiv\", "
             "\"Firma_Omsætning\") VALUES ('Firma %1', 'Århus', '2026-12-13 14:05:09', 1, %2)")
      .arg(i)
      .arg(amount(i))
      .toUtf8();
}

// Only the transaction and its kInsertRows Execute calls fall inside the clock; making and opening
// the file are paused out.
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

// Each row gets its own statement, prepared from text, stepped and finalized, with no reuse or
// binding, matching the engine receiving a new text per row. BEGIN IMMEDIATE takes the write lock
// at the start.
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

// Translating one small INSERT in full, each with its own literals (what the
// first INSERT of its shape pays before SQLite sees it; those that follow with
// other literals only have them converted and bound).
void BM_TranslateInsert(benchmark::State& state) {
  // One file for the whole benchmark: the statements are only translated, never run, so the table
  // stays empty and the file is never written.
  File f;
  auto db = Jet::Database::Open(f.path);
  int i = 0;
  for (auto _ : state) {
    // i++ gives each iteration new literals.
    const Jet::Translation t = Jet::translate(insertJet(i++), *db);
    benchmark::DoNotOptimize(t.sql);
  }
}
BENCHMARK(BM_TranslateInsert)->Unit(benchmark::kMicrosecond);

// A thousand rows through the engine in one transaction, so the lookup of key 500 has a row to
// find. r.rows[0][0] below assumes it does.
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
  const QString sql =
      QStringLiteral("SELECT Firma_Navn, Firma_By, Firma_Oprettet FROM Kunder WHERE Firma_Nummer = 500");
  for (auto _ : state) {
    // Select is given the statement text in every iteration, so its handling of the text is timed
    // along with the lookup.
    auto r = db->Select(sql);
    benchmark::DoNotOptimize(r.rows[0][0]);
  }
}
BENCHMARK(BM_SelectByKey_Engine);

void BM_SelectByKey_Raw(benchmark::State& state) {
  Filled f;
  sqlite3* db = openRaw(f.path);
  const char* sql =
      "SELECT \"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\" FROM \"Kunder\" WHERE \"Firma_Nummer\" = 500";
  sqlite3_stmt* s = nullptr;
  // Prepared once, outside the loop: only the step and the three text conversions are timed.
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  for (auto _ : state) {
    // The reset must come before each step; without it, a second step returns SQLITE_DONE and
    // nothing is read.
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

// ---- recordsets over 200,000 rows ------------------------------------------

const int kWalkRows = Bench::Scaled(200000);

// The walk file: kWalkRows rows written through bound parameters in SQLite's storage form (Aktiv
// as 0 or 1, amount in ten-thousandths, date as text). The ?4 placed before ?2 is harmless, since
// parameters bind by number.
struct Large : File {
  Large() {
    sqlite3* db = openRaw(path);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO \"Kunder\" (\"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\", \"Firma_Aktiv\", "
                       "\"Firma_Omsætning\") VALUES (?1, 'Århus', ?4, ?2, ?3)",
                       -1, &s, nullptr);
    for (int i = 0; i < kWalkRows; ++i) {
      const QByteArray name = QByteArray("Firma ") + QByteArray::number(i);
      sqlite3_bind_text(s, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 2, i % 2);
      // In 64 bits: the last row at scale 1 is 199,999 * 12,500 = 2,499,987,500, above the int
      // limit of 2,147,483,647.
      sqlite3_bind_int64(s, 3, amount(i));
      // Dates spread over a thousand days, each with its own time of day.
      const QByteArray when = QDateTime(QDate(2024, 1, 1).addDays(i % 1000), QTime(8, 0).addSecs(i % 600))
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                  .toUtf8();
      // For example i = 1234: day 234 after New Year is 2024-08-22, and 1234 % 600 = 34 seconds
      // gives 08:00:34. The day and time pair repeats every 3,000 rows.
      sqlite3_bind_text(s, 4, when.constData(), static_cast<int>(when.size()), SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

// Built on first call and kept for the run. Each benchmark calls it before its loop, so building
// the file is never timed.
Large& large() {
  static Large l;
  return l;
}

// Walks a set from its first row to its last, reading the given columns of
// each row; the same work for the engine's sets and for raw SQLite.
void walk(benchmark::State& state, const QString& path, const QString& sql, int type, const std::vector<int>& columns,
          long long rows) {
  // One connection for all iterations. Each iteration opens a new set of the given type and reads
  // columns by position, so opening the set is timed every time.
  auto db = Jet::Database::Open(path);
  for (auto _ : state) {
    auto rs = db->OpenRecordset(sql, type);
    long long n = 0;
    while (!rs->EOF()) {
      for (int i : columns) benchmark::DoNotOptimize(rs->Fields(i).Value());
      rs->MoveNext();
      ++n;
    }
    // Counting the rows guards against a set that stops early or repeats rows, which would make a
    // fast time meaningless.
    if (n != rows) state.SkipWithError("wrong row count");
  }
}

// Raw SQLite running the same statement and reading the same columns into
// values with the getter of each value's kind (dates as their text).
void walkRaw(benchmark::State& state, const QString& path, const char* sql, const std::vector<int>& columns,
             long long rows) {
  sqlite3* db = openRaw(path);
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    // Prepared inside the loop, as the engine opens its set inside the loop.
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    long long n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int i : columns) {
        QVariant v;
        // A NULL falls through to the default case and leaves an empty QVariant.
        switch (sqlite3_column_type(s, i)) {
          case SQLITE_INTEGER:
            v = sqlite3_column_int(s, i);
            break;
          case SQLITE_FLOAT:
            v = sqlite3_column_double(s, i);
            break;
          case SQLITE_TEXT:
            v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
            break;
          default:
            break;
        }
        benchmark::DoNotOptimize(v);
      }
      ++n;
    }
    sqlite3_finalize(s);
    if (n != rows) state.SkipWithError("wrong row count");
  }
  sqlite3_close(db);
}

const QString kWalkSql =
    QStringLiteral("SELECT Firma_Navn, Firma_By, Firma_Oprettet, Firma_Aktiv, Firma_Omsætning FROM Kunder");
// The raw statement quotes every name and asks for key order outright.
const char* const kWalkRawSql =
    "SELECT \"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\", \"Firma_Aktiv\", \"Firma_Omsætning\" "
    "FROM \"Kunder\" ORDER BY \"Firma_Nummer\"";
// Positions in the select list, not in the table: 0 is Firma_Navn and 4 is Firma_Omsætning.
const std::vector<int> kAllFive{0, 1, 2, 3, 4};
// Reading one column of the five: a set should cost little for the columns
// that nobody reads.
const std::vector<int> kFirstOnly{0};

void BM_Walk200k_Dynaset_Engine(benchmark::State& state) {
  walk(state, large().path, kWalkSql, Jet::dbOpenDynaset, kAllFive, kWalkRows);
}
BENCHMARK(BM_Walk200k_Dynaset_Engine)->Unit(benchmark::kMillisecond);

void BM_Walk200k_Snapshot_Engine(benchmark::State& state) {
  walk(state, large().path, kWalkSql, Jet::dbOpenSnapshot, kAllFive, kWalkRows);
}
BENCHMARK(BM_Walk200k_Snapshot_Engine)->Unit(benchmark::kMillisecond);

void BM_Walk200k_Raw(benchmark::State& state) { walkRaw(state, large().path, kWalkRawSql, kAllFive, kWalkRows); }
BENCHMARK(BM_Walk200k_Raw)->Unit(benchmark::kMillisecond);

void BM_Walk200k_OneColumn_Dynaset_Engine(benchmark::State& state) {
  walk(state, large().path, kWalkSql, Jet::dbOpenDynaset, kFirstOnly, kWalkRows);
}
BENCHMARK(BM_Walk200k_OneColumn_Dynaset_Engine)->Unit(benchmark::kMillisecond);

void BM_Walk200k_OneColumn_Snapshot_Engine(benchmark::State& state) {
  walk(state, large().path, kWalkSql, Jet::dbOpenSnapshot, kFirstOnly, kWalkRows);
}
BENCHMARK(BM_Walk200k_OneColumn_Snapshot_Engine)->Unit(benchmark::kMillisecond);

void BM_Walk200k_OneColumn_Raw(benchmark::State& state) {
  walkRaw(state, large().path, kWalkRawSql, kFirstOnly, kWalkRows);
}
BENCHMARK(BM_Walk200k_OneColumn_Raw)->Unit(benchmark::kMillisecond);

// ---- a memo of 2 KB per row -------------------------------------------------

const int kMemoRows = Bench::Scaled(20000);

struct Notes {
  Bench::ScratchDir dir;
  QString path = dir.path() + QStringLiteral("/notes.mdb");
  Notes() {
    {
      auto db = Jet::Database::Create(path);
      db->Execute(
          QStringLiteral("CREATE TABLE Notater (Notat_Nummer COUNTER PRIMARY KEY, Notat_Emne TEXT(50), "
                         "Notat_Tekst MEMO)"));
    }
    sqlite3* db = openRaw(path);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO \"Notater\" (\"Notat_Emne\", \"Notat_Tekst\") VALUES (?1, ?2)", -1, &s,
                       nullptr);
    const QByteArray filler = QStringLiteral("Kunden ringede om levering til Århus; aftalt ny dato. ").toUtf8();
    for (int i = 0; i < kMemoRows; ++i) {
      const QByteArray subject = QByteArray("Notat ") + QByteArray::number(i);
      // Every row its own text of 2 KB.
      QByteArray text = subject + ": ";
      while (text.size() < 2048) text += filler;
      // The filler is added until the text reaches 2048 bytes or more, then cut back to exactly
      // 2048 bytes.
      text.truncate(2048);
      sqlite3_bind_text(s, 1, subject.constData(), static_cast<int>(subject.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

Notes& notes() {
  static Notes n;
  return n;
}

const QString kMemoSql = QStringLiteral("SELECT Notat_Emne, Notat_Tekst FROM Notater");
const char* const kMemoRawSql = "SELECT \"Notat_Emne\", \"Notat_Tekst\" FROM \"Notater\" ORDER BY \"Notat_Nummer\"";
const std::vector<int> kBothColumns{0, 1};

void BM_WalkMemo20k_Dynaset_Engine(benchmark::State& state) {
  walk(state, notes().path, kMemoSql, Jet::dbOpenDynaset, kBothColumns, kMemoRows);
}
BENCHMARK(BM_WalkMemo20k_Dynaset_Engine)->Unit(benchmark::kMillisecond);

void BM_WalkMemo20k_Snapshot_Engine(benchmark::State& state) {
  walk(state, notes().path, kMemoSql, Jet::dbOpenSnapshot, kBothColumns, kMemoRows);
}
BENCHMARK(BM_WalkMemo20k_Snapshot_Engine)->Unit(benchmark::kMillisecond);

void BM_WalkMemo20k_Raw(benchmark::State& state) { walkRaw(state, notes().path, kMemoRawSql, kBothColumns, kMemoRows); }
BENCHMARK(BM_WalkMemo20k_Raw)->Unit(benchmark::kMillisecond);

void BM_OpenMoveLast200k_Dynaset_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(large().path);
  for (auto _ : state) {
    // A table name instead of a statement; MoveLast then puts the whole table's keys behind the
    // set before the last row's first field is read.
    auto rs = db->OpenRecordset(QStringLiteral("Kunder"), Jet::dbOpenDynaset);
    rs->MoveLast();
    benchmark::DoNotOptimize(rs->Fields(0).Value());
  }
}
BENCHMARK(BM_OpenMoveLast200k_Dynaset_Engine)->Unit(benchmark::kMillisecond);

// Raw SQLite reading every key of the table, as a dynaset's walk to its last row would.
void BM_OpenMoveLast200k_Raw(benchmark::State& state) {
  // On this file rowid is Firma_Nummer, so this reads the same keys the dynaset needs.
  sqlite3* db = openRaw(large().path);
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM \"Kunder\"", -1, &s, nullptr);
    std::vector<qint64> keys;
    while (sqlite3_step(s) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(keys.data());
  }
  sqlite3_close(db);
}
BENCHMARK(BM_OpenMoveLast200k_Raw)->Unit(benchmark::kMillisecond);

// ---- dates, each row its own ---------------------------------------------------

// 200,000 times of day, every one different (a log of calls): no date is read twice.
struct Times : File {
  // Rows are 97 seconds apart, starting 2024-01-01 08:00:00. Row 199,999 lands 19,399,903 seconds
  // later, about 224 days on, and every time differs from the one before.
  Times() {
    sqlite3* db = openRaw(path);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO \"Kunder\" (\"Firma_Navn\", \"Firma_Oprettet\") VALUES ('Firma', ?1)", -1, &s,
                       nullptr);
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < kWalkRows; ++i) {
      // Widened to 64 bits before multiplying, so the product stays in range at large scales.
      const QByteArray when = start.addSecs(qint64(i) * 97).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
      sqlite3_bind_text(s, 1, when.constData(), static_cast<int>(when.size()), SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

Times& times() {
  static Times t;
  return t;
}

void BM_WalkDates200k_Snapshot_Engine(benchmark::State& state) {
  walk(state, times().path, QStringLiteral("SELECT Firma_Oprettet FROM Kunder"), Jet::dbOpenSnapshot, kFirstOnly,
       kWalkRows);
}
BENCHMARK(BM_WalkDates200k_Snapshot_Engine)->Unit(benchmark::kMillisecond);

// Raw SQLite reading the same texts and making the same local dates of them.
void BM_WalkDates200k_Raw(benchmark::State& state) {
  sqlite3* db = openRaw(times().path);
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"Firma_Oprettet\" FROM \"Kunder\" ORDER BY \"Firma_Nummer\"", -1, &s, nullptr);
    long long n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      // two(i) reads the two digits at offset i of "yyyy-MM-dd HH:mm:ss". For "2024-01-01
      // 08:01:37", two(0) = 20 and two(2) = 24 make the year 2024, and two(17) = 37 is the second.
      // No check is made, so every stored date must have exactly this layout.
      auto two = [t](int i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); };
      QVariant v(QDateTime(QDate(two(0) * 100 + two(2), two(5), two(8)), QTime(two(11), two(14), two(17))));
      benchmark::DoNotOptimize(v);
      ++n;
    }
    sqlite3_finalize(s);
    if (n != kWalkRows) state.SkipWithError("wrong row count");
  }
  sqlite3_close(db);
}
BENCHMARK(BM_WalkDates200k_Raw)->Unit(benchmark::kMillisecond);

// Summing a money column over a million rows: the engine's Sum of a CURRENCY
// column (exact, in ten-thousandths) beside raw SQLite summing the integers.
const int kMoneyRows = Bench::Scaled(1000000);

// The table is made by raw SQLite with CURRENCY as its declared type. Amounts are in
// ten-thousandths: i = 2 stores 24,691, that is 2.4691. Across a million rows the sum is 10 *
// (12,345 * 4,999,950,000 + 100,000) = 617,243,828,500,000, which fits 64 bits.
struct Money : File {
  Money() {
    sqlite3* db = openRaw(path);
    sqlite3_exec(db, "CREATE TABLE \"Geld\" (\"Id\" INTEGER PRIMARY KEY, \"Beløb\" CURRENCY)", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO \"Geld\" (\"Beløb\") VALUES (?1)", -1, &s, nullptr);
    for (int i = 0; i < kMoneyRows; ++i) {
      sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(i % 100000) * 12345 + 1);  // 1.2345 * n + 0.0001
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

Money& money() {
  static Money m;
  return m;
}

void BM_SumMoney1M_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(money().path);
  for (auto _ : state) {
    // The engine gets the statement text in every iteration, so its handling of that text is timed
    // with the sum.
    const Jet::ResultTable r = db->Select(QStringLiteral("SELECT Sum(Beløb) AS Total FROM Geld"));
    benchmark::DoNotOptimize(r.rows[0][0]);
  }
}
BENCHMARK(BM_SumMoney1M_Engine)->Unit(benchmark::kMillisecond);

void BM_SumMoney1M_Raw(benchmark::State& state) {
  sqlite3* db = openRaw(money().path);
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    // SUM over integers gives an integer here, read exactly as an int64.
    sqlite3_prepare_v2(db, "SELECT SUM(\"Beløb\") FROM \"Geld\"", -1, &s, nullptr);
    sqlite3_step(s);
    benchmark::DoNotOptimize(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_SumMoney1M_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

TAVMIR_BENCH_MAIN()
