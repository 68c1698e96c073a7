// Campaigns beside raw SQLite on the same file: attaching a customer search's
// 100,000 rows to a campaign in one transaction (each row's mail stop looked up
// (the engine side reads the file's mail stops once per run, raw SQLite steps one
// prepared statement per row), the participant added and linked to an element),
// and the first screen of a campaign card's participant page for 50,000
// participants (the page's query as a dynaset in the page's sort, counted through
// a clone moved to the last row, the first screen of the grid's columns read).
// Run: build/bench/campaign_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "CampAttach.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "modMailStop.h"
#include "modStdSql.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QVariant>
#include <array>

namespace {

constexpr int kCustomers = 100000;
constexpr int kPageParticipants = 50000;
constexpr int kScreenRows = 30;

const std::array<QString, 8> kGridFields = {QStringLiteral("Firma_Firmanavn_1"), QStringLiteral("Firma_Adresse_1"),
                                            QStringLiteral("Firma_Postnummer"),  QStringLiteral("Firma_Postdistrikt"),
                                            QStringLiteral("Kontakt_navn"),      QStringLiteral("Kontakt_Stilling"),
                                            QStringLiteral("User_Navn"),         QStringLiteral("Deactivated")};

// Customers 1..100,000 (every tenth mail-stopped), campaign 1 with element 1 for the
// attach, campaign 2 with the first 50,000 customers as participants.
struct CampaignFile : BenchFile::TemplateCopy {
  CampaignFile() {
    sqlite3* db = beginFilling();
    sqlite3_exec(db,
                 "INSERT INTO [user] (User_ID, User_Navn) VALUES ('AA', 'Anne Andersen'), ('BB', 'Bo Berg');"
                 "INSERT INTO Camps (Camp, Name) VALUES (1, 'Attach'), (2, 'Page');"
                 "INSERT INTO CampElms (CampElm, Camp, Name) VALUES (1, 1, 'Letter')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Adresse_1, Firma_Postnummer, "
                       "Firma_Postdistrikt, Firma_Peger_til_sælger, Firma_MailStop) VALUES (?1, ?2, 'Vej 1', '8000', "
                       "'Aarhus', ?3, ?4)",
                       -1, &s, nullptr);
    for (int i = 1; i <= kCustomers; ++i) {
      const QByteArray name = "Kunde " + QByteArray::number((i * 7919) % kCustomers);
      sqlite3_bind_int(s, 1, i);
      sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 3, 1 + i % 2);
      sqlite3_bind_int(s, 4, i % 10 == 0 ? 1 : 0);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db,
                 "INSERT INTO CampParticips (Camp, Customer, Deactivated) SELECT 2, Firma_Nummer, 0 FROM Kunder "
                 "WHERE Firma_Nummer <= 50000",
                 nullptr, nullptr, nullptr);
    endFilling(db);
  }
};

CampaignFile& campaignFile() {
  static CampaignFile f;
  return f;
}

void clearAttach(sqlite3* db) {
  sqlite3_exec(db, "DELETE FROM CampParticipElms; DELETE FROM CampParticips WHERE Camp = 1", nullptr, nullptr, nullptr);
}

void BM_CampAttach_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(campaignFile().path);
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clearAttach(db->handle());
    state.ResumeTiming();
    CampAttach::Request r;
    r.campaign = 1;
    r.element = 1;
    r.option = CampAttach::BlankContact;
    r.source =
        db->OpenRecordset(QStringLiteral("SELECT Firma_Nummer, Firma_Firmanavn_1 FROM Kunder"), Jet::dbOpenDynaset);
    r.customerField = QStringLiteral("Firma_Nummer");
    added = CampAttach::Execute(*db, r, modMailStop::ReadMailStops(*db)).added;
  }
  state.counters["added"] = static_cast<double>(added);
}
BENCHMARK(BM_CampAttach_Engine)->Unit(benchmark::kMillisecond)->Iterations(3);

// Raw SQLite: the same walk in one transaction, a look-up of the mail stop and of
// an existing participant per row, the participant and its link inserted.
void BM_CampAttach_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(campaignFile().path);
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clearAttach(db);
    state.ResumeTiming();
    added = 0;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *rows = nullptr, *stop = nullptr, *find = nullptr, *insert = nullptr, *link = nullptr;
    sqlite3_prepare_v2(db, "SELECT Firma_Nummer FROM Kunder", -1, &rows, nullptr);
    sqlite3_prepare_v2(db, "SELECT Firma_MailStop FROM Kunder WHERE Firma_Nummer = ?1", -1, &stop, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT CampParticip FROM CampParticips WHERE Camp = 1 AND Customer = ?1 AND Contact IS NULL",
                       -1, &find, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated) VALUES (1, ?1, NULL, 0)",
                       -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (?1, 1)", -1, &link, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const sqlite3_int64 customer = sqlite3_column_int64(rows, 0);
      sqlite3_bind_int64(stop, 1, customer);
      const bool stopped = sqlite3_step(stop) == SQLITE_ROW && sqlite3_column_int(stop, 0) != 0;
      sqlite3_reset(stop);
      if (stopped) continue;
      sqlite3_bind_int64(find, 1, customer);
      sqlite3_int64 participant = 0;
      if (sqlite3_step(find) == SQLITE_ROW) participant = sqlite3_column_int64(find, 0);
      sqlite3_reset(find);
      if (!participant) {
        sqlite3_bind_int64(insert, 1, customer);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        participant = sqlite3_last_insert_rowid(db);
        ++added;
      }
      sqlite3_bind_int64(link, 1, participant);
      sqlite3_step(link);
      sqlite3_reset(link);
    }
    for (sqlite3_stmt* s : {rows, stop, find, insert, link}) sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.counters["added"] = static_cast<double>(added);
  sqlite3_close(db);
}
BENCHMARK(BM_CampAttach_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParticipantPage_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(campaignFile().path);
  long long count = 0;
  for (auto _ : state) {
    auto rs = db->OpenRecordset(modStdSql::CampParticipGridSql(2) + QStringLiteral(" ORDER BY [Firma_Firmanavn_1] ASC"),
                                Jet::dbOpenDynaset, Jet::dbSeeChanges);
    if (!rs->EOF()) rs->Clone()->MoveLast();
    count = rs->RecordCount();
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
      for (const QString& f : kGridFields) benchmark::DoNotOptimize(rs->Fields(f).Value());
  }
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_ParticipantPage_Engine)->Unit(benchmark::kMillisecond);

void BM_ParticipantPage_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(campaignFile().path);
  long long count = 0;
  const char* countSql =
      "SELECT count(*) FROM CampParticips p JOIN Kunder k ON k.Firma_Nummer = p.Customer WHERE p.Camp = 2";
  const char* screenSql =
      "SELECT k.Firma_Firmanavn_1, k.Firma_Adresse_1, k.Firma_Postnummer, k.Firma_Postdistrikt, c.Kontakt_navn, "
      "c.Kontakt_Stilling, u.User_Navn, p.Deactivated FROM CampParticips p JOIN Kunder k ON k.Firma_Nummer = "
      "p.Customer LEFT JOIN Kontakt c ON c.Kontakt_nummer = p.Contact LEFT JOIN [user] u ON u.User_Nummer = "
      "k.Firma_Peger_til_sælger WHERE p.Camp = 2 ORDER BY k.Firma_Firmanavn_1 LIMIT 30";
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, countSql, -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) count = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, screenSql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(s); ++i) {
        QVariant v;
        switch (sqlite3_column_type(s, i)) {
          case SQLITE_INTEGER:
            v = sqlite3_column_int64(s, i);
            break;
          case SQLITE_TEXT:
            v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
            break;
          default:
            break;
        }
        benchmark::DoNotOptimize(v);
      }
    sqlite3_finalize(s);
  }
  state.counters["rows"] = static_cast<double>(count);
  sqlite3_close(db);
}
BENCHMARK(BM_ParticipantPage_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
