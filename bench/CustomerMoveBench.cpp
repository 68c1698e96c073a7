// Moving a customer beside raw SQLite: the source customer has 50,000
// activities, 10,000 documents and 5,000 offers (and contact persons, cases,
// postings, projects, campaign participations and links) among other
// customers' rows. Each iteration copies the prepared file (not timed); the
// engine runs the customer move's steps on the copy in its one transaction,
// raw SQLite runs the same UPDATE statements in one transaction.
// Run: build/bench/customer_move_bench   (compare the Engine/Raw pair)
#include "BenchFile.h"
#include "CustomerMove.h"
#include "JetDatabase.h"
#include "JetText.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QFile>

namespace {

const int kTasks = Bench::Scaled(50000);
const int kDocuments = Bench::Scaled(10000);
const int kOffers = Bench::Scaled(5000, 5);
constexpr int kContacts = 20;
const int kOtherCustomers = Bench::Scaled(2000);  // each with a few rows of its own
// Source and target customer numbers; they match the two customers inserted with explicit numbers
// below.
constexpr int kSource = 1;
constexpr int kTarget = 2;
// Note stamp given to the engine as noteStamp and put into the raw notes statement, so both sides
// write the same text.
const char* const kStamp = "***** KQ 13-12-2026 09:05:00 *****";

// Any SQL error prints the statement and SQLite's message ("?" when none was returned) and aborts
// the whole run.
void exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    fprintf(stderr, "%s: %s\n", sql, error ? error : "?");
    sqlite3_free(error);
    std::abort();
  }
}

// Runs the statement once for each i in [0, n) with ?1 = i.
void fill(sqlite3* db, const char* sql, int n) {
  // A statement that fails to prepare aborts the run; the step results are not checked.
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    std::abort();
  }
  for (int i = 0; i < n; ++i) {
    sqlite3_bind_int(s, 1, i);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}

struct MoveFile : BenchFile::TemplateCopy {
  MoveFile() : TemplateCopy(QStringLiteral("prepared.mdb")) {
    sqlite3* db = beginFilling();
    // Customers 1 and 2 get explicit numbers and customer numbers A1 and B2; the other customers
    // are inserted without a number, and their rows below point at customers from 3 upward.
    exec(db,
         "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Kundenummer) VALUES "
         "(1, 'Hansen A/S', 'A1'), (2, 'Hansen og Søn', 'B2')");
    fill(db, "INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Kundenummer) VALUES ('Kunde ' || ?1, 'K' || ?1)",
         kOtherCustomers);
    // The source's rows.
    fill(db,
         "INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, kontakt_noter) VALUES "
         "(1, 'Kontakt ' || ?1, CASE WHEN ?1 % 2 = 0 THEN 'Noter ' || ?1 END)",
         kContacts);
    // One task in three is done, and each task points at one of the 20 contacts through 1 + ?1 %
    // 20.
    fill(db,
         "INSERT INTO Tasks (Task_Dato, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, "
         "Task_aktivitet, Task_Tekst, Task_firmanavn, Task_kontaktnavn) VALUES ('2026-05-01 10:00:00', ?1 % 3 = 0, 1, "
         "1, 1 + ?1 % 20, 'Telefon', 'Aktivitet ' || ?1, 'Hansen A/S', 'Kontakt')",
         kTasks);
    fill(db,
         "INSERT INTO dokument (Dokument_kunde, Dokument_Kundenavn, Dokument_Dato, Dokument_Beskrivelse, "
         "Dokument_user) VALUES (1, 'Hansen A/S', '2026-05-01 00:00:00', 'Brev ' || ?1, 1)",
         kDocuments);
    // Offer numbers are KQ plus seven zero-padded digits: substr(..., -7) keeps the last seven
    // characters, so ?1 = 42 gives KQ0000042.
    fill(db,
         "INSERT INTO Tilbud (t_tilbudsnummer, t_navn, t_peger_til_kunde, t_kunde_klartekst) VALUES "
         "('KQ' || substr('0000000' || ?1, -7), 'Tilbud ' || ?1, 1, 'Hansen A/S')",
         kOffers);
    fill(db,
         "INSERT INTO Tilbudsdokumenter (td_tilbudsnummer, td_peger_til_kunde, td_Kundenavn) VALUES "
         "(1 + ?1, 1, 'Hansen A/S')",
         kOffers / 5);
    fill(db, "INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR) VALUES ('S' || ?1, 1)", 100);
    // Postings point at the source by its customer number text A1 rather than its number, which is
    // why the move rewrites ejdnr as text.
    fill(db, "INSERT INTO Posteringskartotek (SAGNR, ejdnr, TID) VALUES ('S' || (?1 % 100), 'A1', 30)", 1000);
    // Every tenth project is marked as passed on to A1; the rest leave both columns NULL.
    fill(db,
         "INSERT INTO projekter (Projekt_firmanummer, Projekt_kortnavn, projekt_videregivet, "
         "Projekt_videregivet_til) VALUES (1, 'Projekt ' || ?1, CASE WHEN ?1 % 10 = 0 THEN 1 END, "
         "CASE WHEN ?1 % 10 = 0 THEN 'A1' END)",
         100);
    fill(db, "INSERT INTO Kundelink (Kundenr, linktype, Saelger) VALUES (1, 1, 1 + ?1)", 5);
    fill(db, "INSERT INTO CampParticips (Camp, Customer) VALUES (1 + ?1, 1)", 50);
    fill(db, "INSERT INTO Cust_Cust_Links (Owner, Customer) VALUES (1, 3 + ?1)", 10);
    fill(db, "INSERT INTO Customer_Offer_link (Offer_no, Customer_no) VALUES (1 + ?1, 1)", 10);
    // Everybody else's rows.
    fill(db,
         "INSERT INTO Tasks (Task_Dato, Task_Bruger, Task_kundenummer, Task_aktivitet, Task_Tekst, Task_firmanavn) "
         "VALUES ('2026-05-01 10:00:00', 1, 3 + ?1 / 10, 'Telefon', 'Aktivitet ' || ?1, 'Kunde')",
         kOtherCustomers * 10);
    fill(db,
         "INSERT INTO dokument (Dokument_kunde, Dokument_Kundenavn, Dokument_Beskrivelse) VALUES "
         "(3 + ?1 / 3, 'Kunde', 'Brev')",
         kOtherCustomers * 3);
    // Other customers' offers use the AA prefix so their numbers never clash with the source's KQ
    // numbers.
    fill(db,
         "INSERT INTO Tilbud (t_tilbudsnummer, t_peger_til_kunde, t_kunde_klartekst) VALUES "
         "('AA' || substr('0000000' || ?1, -7), 3 + ?1, 'Kunde')",
         kOtherCustomers);
    fill(db, "INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn) VALUES (3 + ?1 / 2, 'Person ' || ?1)",
         kOtherCustomers * 2);
    endFilling(db);
  }
};

MoveFile& moveFile() {
  static MoveFile f;
  return f;
}

// The same statements the customer move runs, in SQLite's own words.
const char* const kRawStatements[] = {
    nullptr,  // the contacts' note line, made below
    "UPDATE Kontakt SET Kontakt_Kundenummer = 2 WHERE Kontakt_Kundenummer = 1",
    "UPDATE Sagskartotek SET EJDNR = 2 WHERE EJDNR = 1",
    "UPDATE Posteringskartotek SET ejdnr = 'B2' WHERE ejdnr = 'A1'",
    "UPDATE projekter SET Projekt_firmanummer = 2 WHERE Projekt_firmanummer = 1",
    "UPDATE projekter SET projekt_videregivet = 2 WHERE projekt_videregivet = 1",
    "UPDATE projekter SET Projekt_videregivet_til = 'B2' WHERE Projekt_videregivet_til = 'A1'",
    "UPDATE dokument SET Dokument_kunde = 2, Dokument_Kundenavn = 'Hansen og Søn' WHERE Dokument_kunde = 1",
    "UPDATE Tilbud SET t_peger_til_kunde = 2, t_kunde_klartekst = 'Hansen og Søn' WHERE t_peger_til_kunde = 1",
    "UPDATE Tilbudsdokumenter SET td_peger_til_kunde = 2, td_Kundenavn = 'Hansen og Søn' WHERE td_peger_til_kunde = 1",
    "UPDATE Tasks SET Task_kundenummer = 2, Task_firmanavn = 'Hansen og Søn' WHERE Task_kundenummer = 1",
    "UPDATE Kundelink SET Kundenr = 2 WHERE Kundenr = 1",
    "UPDATE CampParticips SET Customer = 2 WHERE Customer = 1",
    "UPDATE Cust_Cust_Links SET Owner = 2 WHERE Owner = 1",
    "UPDATE Cust_Cust_Links SET Customer = 2 WHERE Customer = 1",
    "UPDATE Customer_Offer_link SET Customer_no = 2 WHERE Customer_no = 1",
};

// The engine's move on the file; only the move is timed.
void engineMove(benchmark::State& state, const QString& path) {
  // Opening the copy and filling in the move's input are not timed.
  state.PauseTiming();
  auto db = Jet::Database::Open(path);
  CustomerMove::CustomerMoveInput in;
  in.source = kSource;
  in.target = kTarget;
  in.sourceShown = QStringLiteral("Hansen A/S");
  in.targetName = QStringLiteral("Hansen og Søn");
  in.sourceNumber = QStringLiteral("A1");
  in.targetNumber = QStringLiteral("B2");
  in.noteStamp = QString::fromLatin1(kStamp);
  state.ResumeTiming();
  const auto outcome = CustomerMove::Run(*db, CustomerMove::CustomerSteps(in));
  state.PauseTiming();
  if (!outcome.done) {
    const std::string error =
        "the move failed at " + outcome.failedStep.toStdString() + ": " + outcome.error.toStdString();
    state.SkipWithError(error.c_str());
  }
  // Customer 2 starts with no tasks, so the count equals kTasks only if every source task moved.
  const auto moved = db->Select(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_kundenummer = 2")).rows;
  if (moved.empty() || moved.front().front().toInt() != kTasks) state.SkipWithError("the move left activities behind");
  // The database is closed while timing is paused.
  db.reset();
  // Timing must be left running on return, because moves() pauses it again at the start of its
  // next iteration.
  state.ResumeTiming();
}

// Raw SQLite's move on the file; only the move is timed.
void rawMove(benchmark::State& state, const QString& path) {
  state.PauseTiming();
  sqlite3* db = BenchFile::openRaw(path);
  // The timed transaction runs with a rollback journal file.
  exec(db, "PRAGMA journal_mode=DELETE");
  // Prepends the stamp, a CRLF, "Fhv. Hansen A/S" and another CRLF to each source contact's notes,
  // treating NULL notes as empty; it fills the nullptr first slot of kRawStatements because it
  // must run before the contacts are moved off customer 1.
  const QByteArray notes = QByteArray("UPDATE Kontakt SET kontakt_noter = '") + kStamp +
                           "' || char(13, 10) || 'Fhv. Hansen A/S' || char(13, 10) || ifnull(kontakt_noter, '') "
                           "WHERE Kontakt_Kundenummer = 1";
  state.ResumeTiming();
  // IMMEDIATE takes the write lock at the start, so all the updates run in one write transaction.
  exec(db, "BEGIN IMMEDIATE");
  for (const char* sql : kRawStatements) exec(db, sql ? sql : notes.constData());
  exec(db, "COMMIT");
  state.PauseTiming();
  sqlite3_close(db);
  state.ResumeTiming();
}

// A fresh copy of the prepared file for each iteration (not timed), the move on it.
void moves(benchmark::State& state, const QString& name, void (*move)(benchmark::State&, const QString&)) {
  // The prepared file is built once on first use, before the timed loop.
  const MoveFile& prepared = moveFile();
  const QString copy = prepared.dir.path() + u'/' + name;
  for (auto _ : state) {
    state.PauseTiming();
    // The old copy is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(copy);
    QFile::copy(prepared.path, copy);
    state.ResumeTiming();
    move(state, copy);
  }
  QFile::remove(copy);
}

// Three fixed iterations, each on a fresh copy of the prepared file.
void BM_CustomerMove_Engine(benchmark::State& state) { moves(state, QStringLiteral("engine.mdb"), engineMove); }
BENCHMARK(BM_CustomerMove_Engine)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CustomerMove_Raw(benchmark::State& state) { moves(state, QStringLiteral("raw.mdb"), rawMove); }
BENCHMARK(BM_CustomerMove_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

TAVMIR_BENCH_MAIN()
