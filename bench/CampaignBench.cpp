// Campaigns beside raw SQLite on the same file: attaching a customer search's
// 100,000 rows to a campaign in one transaction (each row's mail stop looked up
// (the engine side reads the file's mail stops once per run, raw SQLite steps one
// prepared statement per row), the participant added and linked to an element),
// and the first screen of a campaign card's participant page for 50,000
// participants (the page's query as a dynaset in the page's sort, counted through
// a clone moved to the last row, the first screen of the grid's columns read).
// Generating an activity element's work for 20,000 linked participants beside raw
// SQLite's count, read and inserts in one transaction.
// Run: build/bench/campaign_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "CampAttach.h"
#include "CampGenerate.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "RawSqlite.h"
#include "modMailStop.h"
#include "modStdSql.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QVariant>
#include <array>

namespace {

// Each count is scaled by the same factor. Campaigns 2 and 3 take customers by Firma_Nummer up to
// their counts, so their participants are the first customers made.
const int kCustomers = Bench::Scaled(100000);
const int kPageParticipants = Bench::Scaled(50000);
const int kGenerateParticipants = Bench::Scaled(20000);
// The first screen of the participant grid. It matches the LIMIT 30 of the raw side's screen
// statement.
constexpr int kScreenRows = 30;

// The eight columns of the participant grid, read by name on the engine side. The raw screen
// statement selects them in the same order.
const std::array<QString, 8> kGridFields = {QStringLiteral("Firma_Firmanavn_1"), QStringLiteral("Firma_Adresse_1"),
                                            QStringLiteral("Firma_Postnummer"),  QStringLiteral("Firma_Postdistrikt"),
                                            QStringLiteral("Kontakt_navn"),      QStringLiteral("Kontakt_Stilling"),
                                            QStringLiteral("User_Navn"),         QStringLiteral("Deactivated")};

// Customers 1..100,000 (every tenth mail-stopped), campaign 1 with element 1 for the
// attach, campaign 2 with the first 50,000 customers as participants.
struct CampaignFile : BenchFile::TemplateCopy {
  // Users AA and BB, campaigns 1 and 2, and element 1 of campaign 1 are written first. Customers
  // then point to seller 1 or 2 by the parity of their number: customer 1 gets 2, customer 2 gets
  // 1.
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
    // Numbers run from 1, so Firma_Nummer is 1..kCustomers. The name is taken from i times 7919 so
    // that name order differs from number order: at full scale, customer 1 is "Kunde 7919" and
    // customer 13 is "Kunde 2947".
    for (int i = 1; i <= kCustomers; ++i) {
      const QByteArray name = "Kunde " + QByteArray::number((i * 7919LL) % kCustomers);
      sqlite3_bind_int(s, 1, i);
      sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 3, 1 + i % 2);
      // Customers 10, 20, 30 … are mail-stopped. At full scale the attach therefore skips 10,000
      // of the 100,000 rows.
      sqlite3_bind_int(s, 4, i % 10 == 0 ? 1 : 0);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    const QByteArray page =
        "INSERT INTO CampParticips (Camp, Customer, Deactivated) SELECT 2, Firma_Nummer, 0 FROM "
        "Kunder WHERE Firma_Nummer <= " +
        QByteArray::number(kPageParticipants);
    // Campaign 2's participants have no contact, so their Contact column stays NULL.
    sqlite3_exec(db, page.constData(), nullptr, nullptr, nullptr);
    // Campaign 3: 20,000 participants linked to its activity element 3.
    const QByteArray generate =
        "INSERT INTO Camps (Camp, Name, Leader) VALUES (3, 'Generate', 1);"
        "INSERT INTO CampElms (CampElm, Camp, Name, CampElmType, TaskType, FollowUp) VALUES (3, 3, 'Call', 1, 1, 1);"
        "INSERT INTO CampParticips (Camp, Customer, Deactivated) SELECT 3, Firma_Nummer, 0 FROM Kunder "
        "WHERE Firma_Nummer <= " +
        QByteArray::number(kGenerateParticipants) +
        ";"
        "INSERT INTO CampParticipElms (CampParticip, CampElm) SELECT CampParticip, 3 FROM CampParticips "
        "WHERE Camp = 3";
    // Every participant of campaign 3 is linked to element 3. No task of element 3 exists yet, so
    // all of them are candidates for the generate benchmarks.
    sqlite3_exec(db, generate.constData(), nullptr, nullptr, nullptr);
    endFilling(db);
  }
};

// The file is built once, on first use, and every benchmark opens the same path. The attach and
// generate benchmarks write to it, so they clear their own rows before each run.
CampaignFile& campaignFile() {
  static CampaignFile f;
  return f;
}

// Removes element 1's links first, then campaign 1's participants. Each attach run therefore
// starts with the campaign empty.
void clearAttach(sqlite3* db) {
  sqlite3_exec(db, "DELETE FROM CampParticipElms WHERE CampElm = 1; DELETE FROM CampParticips WHERE Camp = 1", nullptr,
               nullptr, nullptr);
}

void BM_CampAttach_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(campaignFile().path);
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The clearing is kept out of the timing; only the attach itself is measured.
    clearAttach(db->handle());
    state.ResumeTiming();
    CampAttach::Request r;
    r.campaign = 1;
    r.element = 1;
    r.option = CampAttach::BlankContact;
    // The source is a dynaset over every customer. customerField names the column of it that holds
    // the customer number.
    r.source =
        db->OpenRecordset(QStringLiteral("SELECT Firma_Nummer, Firma_Firmanavn_1 FROM Kunder"), Jet::dbOpenDynaset);
    r.customerField = QStringLiteral("Firma_Nummer");
    // The mail stops are read inside the timed loop, so each run pays for one full read of them.
    // .added counts only participants that were newly made.
    added = CampAttach::Execute(*db, r, modMailStop::ReadMailStops(*db)).added;
  }
  state.counters["added"] = static_cast<double>(added);
}
// Three iterations, each a whole attach of every customer row.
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
    // The write lock is taken up front. Every look-up and insert of the run then lies in this one
    // transaction, committed after the walk.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The statements are prepared inside the timed loop, as the engine side builds its work per
    // run.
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
      // A customer counts as stopped only when its row is found and the flag is nonzero. A missing
      // row or a NULL flag reads as not stopped.
      const bool stopped = sqlite3_step(stop) == SQLITE_ROW && sqlite3_column_int(stop, 0) != 0;
      sqlite3_reset(stop);
      // A stopped customer gets neither a participant nor a link.
      if (stopped) continue;
      sqlite3_bind_int64(find, 1, customer);
      sqlite3_int64 participant = 0;
      // An existing participant of campaign 1 without a contact is reused. After clearAttach there
      // is none, so every customer that is not stopped takes the insert path.
      if (sqlite3_step(find) == SQLITE_ROW) participant = sqlite3_column_int64(find, 0);
      sqlite3_reset(find);
      if (!participant) {
        sqlite3_bind_int64(insert, 1, customer);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        // The id of the row just inserted becomes the participant that the link points to.
        participant = sqlite3_last_insert_rowid(db);
        ++added;
      }
      // The link is made whether the participant was found or newly inserted.
      sqlite3_bind_int64(link, 1, participant);
      sqlite3_step(link);
      sqlite3_reset(link);
    }
    // The statements are finalized before COMMIT.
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
    // The page's own query, in the page's sort by company name, opened as a dynaset as the page
    // opens it.
    auto rs = db->OpenRecordset(modStdSql::CampParticipGridSql(2) + QStringLiteral(" ORDER BY [Firma_Firmanavn_1] ASC"),
                                Jet::dbOpenDynaset, Jet::dbSeeChanges);
    // The clone is moved to the last row so that RecordCount gives the full count without moving
    // rs itself. This is done only when the set has rows.
    if (!rs->EOF()) rs->Clone()->MoveLast();
    count = rs->RecordCount();
    // Reads at most kScreenRows rows, stopping early at EOF, and every grid field of each row.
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
  // Both statements are prepared on each iteration: first the count, then the sorted first screen.
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, countSql, -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) count = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, screenSql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(s); ++i) {
        QVariant v;
        // Only INTEGER and TEXT are converted. Other types, including the NULLs from the LEFT
        // JOINs when a participant has no contact, stay an empty QVariant.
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

// Generating an activity element's work for 20,000 participants: the candidates
// counted, read and given one activity each, in one transaction.
void BM_Generate_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(campaignFile().path);
  CampGenerate::Element e;
  // Element 3 of campaign 3, given as the element setup passes it. The raw side writes the same
  // date, time, texts and fallback user 1 as literals.
  e.camp = 3;
  e.element = 3;
  e.taskType = 1;
  e.followUp = Vb::Variant(1);
  e.followUpText = QStringLiteral("Opkald");
  e.fullText = QStringLiteral("Ring om messen");
  e.date = QDate(2026, 12, 14);
  e.time = QTime(10, 15);
  e.fallbackUser = 1;
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Deleting element 3's tasks makes every linked participant a candidate again for the next
    // run.
    db->Execute(QStringLiteral("DELETE FROM Tasks WHERE CampElm = 3"));
    state.ResumeTiming();
    // Activities are added only when the count finds candidates. added keeps the result of the
    // last run.
    if (CampGenerate::CountCandidates(*db, 3) > 0) added = CampGenerate::AddActivities(*db, e);
  }
  state.counters["added"] = static_cast<double>(added);
}
BENCHMARK(BM_Generate_Engine)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Generate_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(campaignFile().path);
  // The candidates are active participants linked to element 3 that have no task of element 3 for
  // the same customer and contact. A NULL contact matches only a task with a NULL contact.
  const char* part =
      " FROM CampParticips p JOIN CampParticipElms l ON l.CampParticip = p.CampParticip JOIN Kunder k ON "
      "k.Firma_Nummer = p.Customer LEFT JOIN Kontakt c ON c.Kontakt_nummer = p.Contact WHERE NOT p.Deactivated AND "
      "l.CampElm = 3 AND NOT EXISTS (SELECT 1 FROM Tasks t WHERE t.Task_kundenummer = p.Customer AND "
      "(t.Task_kontaktnummer = p.Contact OR (p.Contact IS NULL AND t.Task_kontaktnummer IS NULL)) AND t.CampElm = 3)";
  const QByteArray countSql = QByteArray("SELECT count(*)") + part;
  const QByteArray readSql =
      QByteArray(
          "SELECT p.Customer, p.Contact, coalesce(c.Kontakt_Peger_til_sælger, k.Firma_Peger_til_sælger), "
          "k.Firma_Firmanavn_1, c.Kontakt_navn") +
      part;
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3_exec(db, "DELETE FROM Tasks WHERE CampElm = 3", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    added = 0;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The count runs inside the transaction. When it is zero, nothing is prepared, but COMMIT
    // still ends the transaction.
    if (RawSqlite::count(db, countSql.constData()) > 0) {
      sqlite3_stmt *read = nullptr, *insert = nullptr;
      sqlite3_prepare_v2(db, readSql.constData(), -1, &read, nullptr);
      sqlite3_prepare_v2(db,
                         "INSERT INTO Tasks (Task_kundenummer, Task_firmanavn, Task_kontaktnummer, Task_kontaktnavn, "
                         "Attachment_Type, CampElm, Camp, task_opfølgningsnummer, Task_aktivitet, task_foreløbig, "
                         "Task_Udført, Task_Bruger, Task_Dato, Task_Tekst, Task_fuld_tekst, task_telefon, "
                         "Task_Tidsfastsat, Task_Start, task_starttext, Task_Type) VALUES (?1, ?2, ?3, ?4, 2, 3, 3, "
                         "1, 'Opkald', 0, 0, ?5, '2026-12-14 00:00:00', ?6, 'Ring om messen', 1, 1, "
                         "'1899-12-30 10:15:00', '10:15', 1)",
                         -1, &insert, nullptr);
      while (sqlite3_step(read) == SQLITE_ROW) {
        const QString name = RawSqlite::columnValue(read, 3).toString();
        // The list text is "Opkald " plus at most the first 25 characters of the name, trimmed and
        // cut to 40 characters. For example, "Kunde 7919" gives "Opkald Kunde 7919".
        const QByteArray text = (QStringLiteral("Opkald ") + name.left(25)).trimmed().left(40).toUtf8();
        // The parameters do not follow the column order: the company name is column 3 and the
        // contact is column 1.
        sqlite3_bind_value(insert, 1, sqlite3_column_value(read, 0));
        sqlite3_bind_value(insert, 2, sqlite3_column_value(read, 3));
        sqlite3_bind_value(insert, 3, sqlite3_column_value(read, 1));
        sqlite3_bind_value(insert, 4, sqlite3_column_value(read, 4));
        // The user is the contact's seller, else the company's seller. When both are NULL it is 1,
        // the same as the engine side's fallbackUser.
        if (sqlite3_column_type(read, 2) == SQLITE_NULL)
          sqlite3_bind_int(insert, 5, 1);
        else
          sqlite3_bind_value(insert, 5, sqlite3_column_value(read, 2));
        // The text is a local of this row, so SQLite is asked to copy it.
        sqlite3_bind_text(insert, 6, text.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        ++added;
      }
      sqlite3_finalize(read);
      sqlite3_finalize(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.counters["added"] = static_cast<double>(added);
  sqlite3_close(db);
}
// Three iterations, each generating the work for every candidate.
BENCHMARK(BM_Generate_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// No options are given, so no heap policy and no QApplication are used.
TAVMIR_BENCH_MAIN()
