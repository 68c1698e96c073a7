// The offer journal beside raw SQLite on the same file: 100,000 offers of ten
// follow-up users with 1,000,000 lines (one in five in a foreign currency). Three
// pairs: the journal of every user's offers ("All"), its count and first screen;
// the totals in a foreign currency ("Update") beside raw SQLite's sums per rate
// over the same join, both turned into the same shown total; and a search for
// the offers with a line of one item. Each raw side is the quickest statement
// found for the same rows (the journal's dynaset holds every key in order, while
// raw SQLite keeps only the first screen's rows).
// Run: build/bench/offer_journal_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "OfferJournal.h"
#include "OfferSearch.h"
#include "RawSqlite.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QVariant>
#include <functional>

namespace {

const int kOffers = Bench::Scaled(100000);
constexpr int kLinesPerOffer = 10;
constexpr int kUsers = 10;
constexpr int kStatuses = 5;
constexpr int kItems = 2000;
constexpr int kScreenRows = 30;
constexpr int kShownColumns = 9;
const QDate kToday(2026, 12, 13);

QByteArray day(int i) {
  return QByteArray("20") + QByteArray::number(20 + i % 6) + '-' +
         QByteArray::number(1 + i % 12).rightJustified(2, '0') + '-' +
         QByteArray::number(1 + (i / 12) % 28).rightJustified(2, '0') + " 00:00:00";
}

struct OfferFile : BenchFile::TemplateCopy {
  OfferFile() {
    sqlite3* db = beginFilling();
    auto run = [db](const char* sql, int n, const std::function<void(sqlite3_stmt*, int)>& bind) {
      BenchFile::insertRows(db, sql, n, bind);
    };
    run("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (?1, ?2)", kStatuses, [](sqlite3_stmt* s, int i) {
      const QByteArray text = "Status " + QByteArray::number(i);
      sqlite3_bind_int(s, 1, (i + 1) * 10);
      sqlite3_bind_text(s, 2, text.constData(), -1, SQLITE_TRANSIENT);
    });
    run("INSERT INTO Tilbud (t_tilbudsnummer, t_navn, t_peger_til_kunde, t_Status, t_Oprettet_af, t_Følges_op_af, "
        "t_oprettelsesdato, t_tilbudsdato, t_afsluttet, t_Sandsynlighed, t_gruppe, t_kunde_klartekst, "
        "t_kontaktperson_klartekst, t_status_klartekst) VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6, ?6, ?7, ?8, 0, ?9, ?9, "
        "'Status')",
        kOffers, [](sqlite3_stmt* s, int i) {
          const QByteArray number = "U" + QByteArray::number(i).rightJustified(8, '0');
          const QByteArray name = "Tilbud " + QByteArray::number(i);
          const QByteArray customer = "Kunde " + QByteArray::number(i % 5000);
          const QByteArray created = day(i);
          const QByteArray closed = day(i + 40);
          sqlite3_bind_text(s, 1, number.constData(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_int(s, 3, 1 + i % 5000);
          sqlite3_bind_int(s, 4, 1 + i % kStatuses);
          sqlite3_bind_int(s, 5, 1 + i % kUsers);
          sqlite3_bind_text(s, 6, created.constData(), -1, SQLITE_TRANSIENT);
          if (i % 3 == 0)
            sqlite3_bind_text(s, 7, closed.constData(), -1, SQLITE_TRANSIENT);
          else
            sqlite3_bind_null(s, 7);
          sqlite3_bind_int(s, 8, (i * 7) % 101);
          sqlite3_bind_text(s, 9, customer.constData(), -1, SQLITE_TRANSIENT);
        });
    // Money in ten-thousandths, as the engine stores a CURRENCY column.
    run("INSERT INTO Offer_Lines (Offer_no, Item_no, Item_text, Amount, Calc_Amount, CurrencyRate, Order_Date) "
        "VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6)",
        kOffers * kLinesPerOffer, [](sqlite3_stmt* s, int i) {
          const QByteArray item = "I-" + QByteArray::number((i * 7919LL) % kItems);
          const QByteArray ordered = day(i / kLinesPerOffer + 5);
          sqlite3_bind_int(s, 1, 1 + i / kLinesPerOffer);
          sqlite3_bind_text(s, 2, item.constData(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_int64(s, 3, 10000LL * (100 + i % 900));
          sqlite3_bind_int64(s, 4, 10000LL * (50 + i % 450));
          if (i % 5 == 0)
            sqlite3_bind_int64(s, 5, 10000LL * 745);
          else
            sqlite3_bind_null(s, 5);
          sqlite3_bind_text(s, 6, ordered.constData(), -1, SQLITE_TRANSIENT);
        });
    endFilling(db);
  }
};

OfferFile& offerFile() {
  static OfferFile f;
  return f;
}

// The journal's state for every user's offers, or for a search's result.
OfferJournal::State allOffers() {
  OfferJournal::State s;
  s.offerType = 2;
  s.today = kToday;
  return s;
}

OfferJournal::State itemSearch() {
  OfferSearch::Criteria c;
  c.createdFrom = QDate(1990, 1, 1);
  c.createdTo = kToday;
  c.item = QStringLiteral("I-42");
  const OfferSearch::Request r = OfferSearch::CreateSQL(c);
  OfferJournal::State s = allOffers();
  s.mode = 1;
  s.whereOffer = r.whereOffer;
  s.whereOfferline = r.whereOfferline;
  return s;
}

// What the journal does when it loads: the grid's statement as a dynaset, counted, and its first screen.
long long engineScreen(Jet::Database& db, const QString& sql) {
  auto rs = db.OpenRecordset(sql, Jet::dbOpenDynaset, 0);
  if (!rs->EOF()) rs->Clone()->MoveLast();
  const long long count = rs->RecordCount();
  for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
    for (const char* f : {"t_oprettelsesdato", "t_tilbudsdato", "t_tilbudsnummer", "t_navn", "t_kunde_klartekst",
                          "t_kontaktperson_klartekst", "t_status_kode", "t_status_klartekst", "t_Sandsynlighed"})
      benchmark::DoNotOptimize(rs->Fields(QString::fromUtf8(f)).Value());
  return count;
}

const char* const kRawColumns =
    "SELECT t.t_oprettelsesdato, t.t_tilbudsdato, t.t_tilbudsnummer, t.t_navn, t.t_kunde_klartekst, "
    "t.t_kontaktperson_klartekst, s.t_status_kode, t.t_status_klartekst, t.t_Sandsynlighed ";

void BM_JournalAll_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(offerFile().path);
  const QString sql = OfferJournal::GridSql(allOffers(), QStringLiteral("tilbud.t_oprettelsesdato desc"));
  long long count = 0;
  for (auto _ : state) count = engineScreen(*db, sql);
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_JournalAll_Engine)->Unit(benchmark::kMillisecond);

const char* const kRawOffers = "FROM Tilbud t JOIN tstatus s ON t.t_Status = s.t_status_nummer";

void BM_JournalAll_Raw(benchmark::State& state) {
  // The count from the status index alone, the first screen by a sort that keeps
  // only the newest 30 rows.
  sqlite3* db = BenchFile::openRaw(offerFile().path);
  const QByteArray countSql = QByteArray("SELECT count(*) ") + kRawOffers;
  const QByteArray screenSql = QByteArray(kRawColumns) + kRawOffers + " ORDER BY t.t_oprettelsesdato DESC LIMIT 30";
  RawSqlite::countAndScreen(state, db, countSql, screenSql);
  sqlite3_close(db);
}
BENCHMARK(BM_JournalAll_Raw)->Unit(benchmark::kMillisecond);

void BM_TotalsForeignCurrency_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(offerFile().path);
  OfferJournal::Totals t;
  for (auto _ : state) t = OfferJournal::ComputeOn(*db, allOffers(), true, 100, 745);
  state.counters["offers"] = t.count;
  state.SetLabel(OfferJournal::TotalText(t.total).toStdString());
}
BENCHMARK(BM_TotalsForeignCurrency_Engine)->Unit(benchmark::kMillisecond);

void BM_TotalsForeignCurrency_Raw(benchmark::State& state) {
  // The same figures as the journal: the lines' sums per rate (an empty rate
  // counts 100), each times its rate, exactly. The lines' rate index holds what
  // the sums read in rate order, so the grouping sorts nothing (without it,
  // reading the lines once and summing here beat SQL's grouping, which sorts them).
  sqlite3* db = BenchFile::openRaw(offerFile().path);
  const QByteArray countSql = QByteArray("SELECT count(*) ") + kRawOffers;
  const QByteArray sumsSql = QByteArray("SELECT l.CurrencyRate, sum(l.Amount), sum(l.Calc_Amount) ") + kRawOffers +
                             " JOIN Offer_Lines l ON t.t_recordnummer = l.Offer_no GROUP BY l.CurrencyRate";
  OfferJournal::Totals t;
  for (auto _ : state) {
    const int count = static_cast<int>(RawSqlite::count(db, countSql.constData()));
    OfferJournal::RatedSums sums;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sumsSql.constData(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      const __int128 rate = sqlite3_column_type(s, 0) == SQLITE_NULL ? 100 * 10000 : sqlite3_column_int64(s, 0);
      sums.total += sqlite3_column_int64(s, 1) * rate;
      sums.weighted += sqlite3_column_int64(s, 2) * rate;
    }
    sqlite3_finalize(s);
    t = OfferJournal::FromRatedSums(count, sums, 100, 745);
  }
  state.counters["offers"] = t.count;
  state.SetLabel(OfferJournal::TotalText(t.total).toStdString());
  sqlite3_close(db);
}
BENCHMARK(BM_TotalsForeignCurrency_Raw)->Unit(benchmark::kMillisecond);

void BM_ItemSearch_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(offerFile().path);
  const QString sql = OfferJournal::GridSql(itemSearch(), QStringLiteral("tilbud.t_oprettelsesdato desc"));
  long long count = 0;
  for (auto _ : state) count = engineScreen(*db, sql);
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_ItemSearch_Engine)->Unit(benchmark::kMillisecond);

void BM_ItemSearch_Raw(benchmark::State& state) {
  // One statement: the lines are searched once, the count rides on every row.
  sqlite3* db = BenchFile::openRaw(offerFile().path);
  const QByteArray sql = QByteArray(kRawColumns) + ", count(*) OVER () " + kRawOffers +
                         " WHERE t.t_recordnummer IN (SELECT Offer_no FROM Offer_Lines WHERE Item_no = 'I-42') AND "
                         "t.t_oprettelsesdato >= '1990-01-01 00:00:00' AND t.t_oprettelsesdato <= '2026-12-13 "
                         "00:00:00' ORDER BY t.t_oprettelsesdato DESC LIMIT 30";
  long long count = 0;
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    count = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int i = 0; i < kShownColumns; ++i) benchmark::DoNotOptimize(RawSqlite::columnValue(s, i));
      count = sqlite3_column_int64(s, kShownColumns);
    }
    sqlite3_finalize(s);
  }
  state.counters["rows"] = static_cast<double>(count);
  sqlite3_close(db);
}
BENCHMARK(BM_ItemSearch_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

TAVMIR_BENCH_MAIN()
