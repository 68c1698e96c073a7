// The campaign responses beside raw SQLite on the same file, for 20,000 participants
// of one campaign, each linked to its 5 elements, each element offering 4 response
// types: the response search with every criterion blank and "Any" (one row per
// participant with the number of its elements that have a confirmed response; the
// statement as a dynaset, counted through a clone moved to the last row, the first
// screen of the grid's columns read), and making the 400,000 missing response rows
// of the campaign in one transaction beside raw SQLite's INSERT ... SELECT.
// Run: build/bench/response_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "CampBrowse.h"
#include "CampResponses.h"
#include "DatabaseContext.h"
#include "EngineScreen.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetWorkspace.h"
#include "RawSqlite.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QVariant>
#include <array>

namespace {

const int kParticipants = Bench::Scaled(20000);

const std::array<QString, 4> kGridFields = {QStringLiteral("Customer_Name"), QStringLiteral("Contact_Name"),
                                            QStringLiteral("Campaign"), QStringLiteral("ResponseElements Count")};

// Campaign 1 with elements 1..5, each offering types 1..4; customers 1..20,000, the even
// ones with a contact person who is the participant, the odd ones taking part as firms.
// withResponses: every response row there, about one in eleven confirmed.
struct ResponseFile : BenchFile::TemplateCopy {
  explicit ResponseFile(bool withResponses) {
    sqlite3* db = beginFilling();
    sqlite3_exec(db,
                 "INSERT INTO Camps (Camp, Name) VALUES (1, 'Kundeaften');"
                 "INSERT INTO CampElms (CampElm, Camp, Name) VALUES (1, 1, 'Invitation'), (2, 1, 'Påmindelse'), "
                 "(3, 1, 'Opkald'), (4, 1, 'Aften'), (5, 1, 'Tak');"
                 "INSERT INTO CampRespTypes (CampRespType, Name) VALUES (1, 'Deltager'), (2, 'Ønsker besøg'), "
                 "(3, 'Ikke interesseret'), (4, 'Senere');"
                 "INSERT INTO CampElmResps (CampElm, CampRespType) SELECT CampElm, CampRespType FROM CampElms, "
                 "CampRespTypes",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *customer = nullptr, *contact = nullptr, *participant = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1) VALUES (?1, ?2)", -1, &customer,
                       nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn) VALUES (?1, ?1, ?2)",
                       -1, &contact, nullptr);
    sqlite3_prepare_v2(
        db, "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (?1, 1, ?1, ?2, 0)",
        -1, &participant, nullptr);
    for (int i = 1; i <= kParticipants; ++i) {
      const QByteArray name = "Kunde " + QByteArray::number((i * 7919LL) % kParticipants);
      sqlite3_bind_int(customer, 1, i);
      sqlite3_bind_text(customer, 2, name.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(customer);
      sqlite3_reset(customer);
      sqlite3_bind_int(participant, 1, i);
      if (i % 2 == 0) {
        const QByteArray person = "Person " + QByteArray::number(i);
        sqlite3_bind_int(contact, 1, i);
        sqlite3_bind_text(contact, 2, person.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(contact);
        sqlite3_reset(contact);
        sqlite3_bind_int(participant, 2, i);
      } else {
        sqlite3_bind_null(participant, 2);
      }
      sqlite3_step(participant);
      sqlite3_reset(participant);
    }
    for (sqlite3_stmt* s : {customer, contact, participant}) sqlite3_finalize(s);
    sqlite3_exec(db,
                 "INSERT INTO CampParticipElms (CampParticip, CampElm) SELECT CampParticip, CampElm FROM "
                 "CampParticips, CampElms",
                 nullptr, nullptr, nullptr);
    if (withResponses)
      sqlite3_exec(db,
                   "INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed) SELECT "
                   "l.CampParticip, l.CampElm, r.CampRespType, ((l.CampParticip * 7 + l.CampElm * 3 + r.CampRespType) "
                   "% 11 = 0) FROM CampParticipElms l JOIN CampElmResps r ON r.CampElm = l.CampElm",
                   nullptr, nullptr, nullptr);
    endFilling(db);
  }
};

ResponseFile& browseFile() {
  static ResponseFile f(true);
  return f;
}
ResponseFile& createFile() {
  static ResponseFile f(false);
  return f;
}

void BM_BrowseAny_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(browseFile().path);
  const QString sql =
      CampBrowse::BrowseSql(QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), CampBrowse::Any);
  EngineScreen::countAndScreen(state, *db, sql, 0, [](Jet::Recordset& rs) {
    for (const QString& f : kGridFields) benchmark::DoNotOptimize(rs.Fields(f).Value());
  });
}
BENCHMARK(BM_BrowseAny_Engine)->Unit(benchmark::kMillisecond);

// Raw SQLite: the count, then the first screen with each row's count of elements
// that have a confirmed response.
void BM_BrowseAny_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(browseFile().path);
  const char* from =
      " FROM CampParticips p JOIN Camps m ON m.Camp = p.Camp JOIN Kunder k ON k.Firma_Nummer = p.Customer LEFT JOIN "
      "Kontakt c ON c.Kontakt_nummer = p.Contact";
  const QByteArray countSql = QByteArray("SELECT count(*)") + from;
  const QByteArray screenSql =
      QByteArray(
          "SELECT k.Firma_Firmanavn_1, c.Kontakt_navn, m.Name, (SELECT count(*) FROM CampParticipElms e WHERE "
          "e.CampParticip = p.CampParticip AND EXISTS (SELECT 1 FROM CampParticipResps r WHERE r.CampElm = e.CampElm "
          "AND r.CampParticip = e.CampParticip AND r.Confirmed <> 0))") +
      from + " LIMIT 30";
  RawSqlite::countAndScreen(state, db, countSql, screenSql);
  sqlite3_close(db);
}
BENCHMARK(BM_BrowseAny_Raw)->Unit(benchmark::kMillisecond);

void BM_CreateMissing_Engine(benchmark::State& state) {
  auto& ctx = DatabaseContext::instance();
  ctx.SetDatabase(ctx.Workspace().OpenDatabase(createFile().path));
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ctx.Database()->Execute(QStringLiteral("DELETE FROM CampParticipResps"));
    state.ResumeTiming();
    added = CampResponses::CreateMissingResponses(QVariant(), QVariant(), 1);
  }
  state.counters["added"] = static_cast<double>(added);
  ctx.SetDatabase(nullptr);
}
BENCHMARK(BM_CreateMissing_Engine)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CreateMissing_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(createFile().path);
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3_exec(db, "DELETE FROM CampParticipResps", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_exec(db,
                 "BEGIN IMMEDIATE; INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType) SELECT "
                 "l.CampParticip, e.CampElm, r.CampRespType FROM CampParticips p JOIN CampParticipElms l ON "
                 "l.CampParticip = p.CampParticip JOIN CampElms e ON e.CampElm = l.CampElm JOIN CampElmResps r ON "
                 "r.CampElm = e.CampElm WHERE NOT EXISTS (SELECT 1 FROM CampParticipResps x WHERE x.CampParticip = "
                 "l.CampParticip AND x.CampElm = e.CampElm AND x.CampRespType = r.CampRespType) AND p.Camp = 1",
                 nullptr, nullptr, nullptr);
    added = static_cast<long>(sqlite3_changes(db));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.counters["added"] = static_cast<double>(added);
  sqlite3_close(db);
}
BENCHMARK(BM_CreateMissing_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The program's heap policy: freed blocks stay with the process for the next list.
TAVMIR_BENCH_MAIN(.programHeap = true)
