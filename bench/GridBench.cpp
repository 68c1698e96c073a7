// The record grid over a million rows beside raw SQLite doing the same work:
// open the set, show the first screen, jump to the last row and show that screen.
// Raw SQLite reads the same keys (every key of the table, in order) and the
// rows the two screens show, by key.
// Run: build/bench/grid_bench   (offscreen unless QT_QPA_PLATFORM says otherwise)
// The counter grid_MB is the memory the grid takes above its recordset's.
// The process runs under the program's memory policy (MemoryPolicy.h), as the
// program does; both sides share it.
#include "BenchFile.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetSqlTranslator.h"
#include "JetText.h"
#include "nvtRecordGrid.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>
#include <QApplication>
#include <QHeaderView>

namespace {

const int kRows = Bench::Scaled(1000000);
constexpr int kColumns = 6;

struct Million {
  Bench::ScratchDir dir;
  QString path = dir.path() + QStringLiteral("/bench.mdb");
  Million() {
    {
      auto db = Jet::Database::Create(path);
      db->Execute(
          QStringLiteral("CREATE TABLE Kunder (Firma_Nummer COUNTER PRIMARY KEY, Firma_Navn TEXT(50), "
                         "Firma_By TEXT(30), Firma_Oprettet DATETIME, Firma_Aktiv YESNO, "
                         "Firma_Omsætning CURRENCY)"));
    }
    sqlite3* db = BenchFile::openRaw(path);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO \"Kunder\" (\"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\", \"Firma_Aktiv\", "
                       "\"Firma_Omsætning\") VALUES (?1, 'Århus', '2026-12-13 14:05:09', ?2, ?3)",
                       -1, &s, nullptr);
    for (int i = 0; i < kRows; ++i) {
      const QByteArray name = QByteArray("Firma ") + QByteArray::number(i);
      sqlite3_bind_text(s, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 2, i % 2);
      sqlite3_bind_double(s, 3, i * 1.25);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

Million& million() {
  static Million m;
  return m;
}

// The grid's window: a usual list window's size.
struct Window {
  QWidget form;
  nvtRecordGrid* grid = new nvtRecordGrid(&form);
  Window() {
    form.resize(900, 600);
    grid->setGeometry(0, 0, 900, 600);
    form.show();
  }
};

// Reads every cell of the rows the grid shows, as painting them does; the number of rows.
int showScreen(nvtRecordGrid* grid) {
  const int first = grid->rowAt(0);
  int last = grid->rowAt(grid->viewport()->height() - 1);
  if (last < 0) last = grid->model()->rowCount() - 1;
  for (int r = first; r <= last; ++r)
    for (int c = 0; c < grid->Cols(); ++c) benchmark::DoNotOptimize(grid->model()->index(r, c).data());
  return last - first + 1;
}

// The heap in use, with the large blocks malloc maps on their own.
size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

void BM_Grid1M_OpenShowJump_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(million().path);
  db->OpenRecordset(QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer"), Jet::dbOpenDynaset);  // warm
  double gridBytes = 0;
  for (auto _ : state) {
    // A fresh window each time, shown and laid out before the clock runs.
    state.PauseTiming();
    auto w = std::make_unique<Window>();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer"), Jet::dbOpenDynaset);
    const size_t withSet = heapInUse();
    w->grid->SetRecordset(rs);
    QCoreApplication::processEvents();
    showScreen(w->grid);
    w->grid->SetRow(kRows - 1);
    w->grid->scrollTo(w->grid->currentIndex());
    QCoreApplication::processEvents();
    const int shown = showScreen(w->grid);
    gridBytes = static_cast<double>(heapInUse() - withSet);
    if (w->grid->Rows() != kRows || shown < 10) state.SkipWithError("the grid did not show the rows");
    state.PauseTiming();
    w.reset();
    rs.reset();
    state.ResumeTiming();
  }
  state.counters["grid_MB"] = gridBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_Grid1M_OpenShowJump_Engine)->Unit(benchmark::kMillisecond);

// Raw SQLite: every key in order, then the shown rows of the first and the last screen by key.
void BM_Grid1M_OpenShowJump_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(million().path);
  Window w;
  sqlite3_exec(db, "SELECT count(*) FROM \"Kunder\"", nullptr, nullptr, nullptr);  // warm
  const int screen = w.grid->viewport()->height() / w.grid->verticalHeader()->defaultSectionSize() + 1;
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"Firma_Nummer\" FROM \"Kunder\" ORDER BY \"Firma_Nummer\"", -1, &s, nullptr);
    std::vector<qint64> keys;
    while (sqlite3_step(s) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db,
                       "SELECT \"Firma_Nummer\", \"Firma_Navn\", \"Firma_By\", \"Firma_Oprettet\", \"Firma_Aktiv\", "
                       "\"Firma_Omsætning\" FROM \"Kunder\" WHERE \"Firma_Nummer\" = ?1",
                       -1, &s, nullptr);
    auto readRow = [&](qint64 key) {
      sqlite3_bind_int64(s, 1, key);
      if (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < kColumns; ++c) {
          switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
              benchmark::DoNotOptimize(QVariant(sqlite3_column_int64(s, c)));
              break;
            case SQLITE_FLOAT:
              benchmark::DoNotOptimize(QVariant(sqlite3_column_double(s, c)));
              break;
            default:
              benchmark::DoNotOptimize(QVariant(QString::fromUtf8(
                  reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c))));
          }
        }
      sqlite3_reset(s);
    };
    for (int i = 0; i < screen && i < static_cast<int>(keys.size()); ++i) readRow(keys[static_cast<size_t>(i)]);
    for (int i = 0; i < screen && i < static_cast<int>(keys.size()); ++i)
      readRow(keys[keys.size() - 1 - static_cast<size_t>(i)]);
    sqlite3_finalize(s);
    if (keys.size() != static_cast<size_t>(kRows)) state.SkipWithError("wrong row count");
  }
  sqlite3_close(db);
}
BENCHMARK(BM_Grid1M_OpenShowJump_Raw)->Unit(benchmark::kMillisecond);

// The recordset alone, for the share of the time and memory that is the engine's.
void BM_Grid1M_OpenOnly(benchmark::State& state) {
  auto db = Jet::Database::Open(million().path);
  db->OpenRecordset(QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer"), Jet::dbOpenDynaset);  // warm
  double setBytes = 0;
  for (auto _ : state) {
    const size_t before = heapInUse();
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer"), Jet::dbOpenDynaset);
    setBytes = static_cast<double>(heapInUse() - before);
    benchmark::DoNotOptimize(rs.get());
  }
  state.counters["set_MB"] = setBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_Grid1M_OpenOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// The program's heap policy, as the program runs under it; both sides share it.
TAVMIR_BENCH_MAIN(.programHeap = true, .widgets = true)
