// A saved customer/contact search beside raw SQLite on the same files: 200,000
// customers with 400,000 contact persons, a search of a postcode range OR a
// trade. The results page's first screen and count (the results query as a
// dynaset, counted through a clone moved to the last row, the first screen of
// the grid's columns read), and the merge table built for the search in the
// user's merge file (a make-table query through the attached file, against raw
// SQLite's INSERT ... SELECT into the attached file).
// Run: build/bench/criteria_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "CCCriteria.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "JetWorkspace.h"
#include "RawSqlite.h"
#include "modCampUtil.h"
#include "modVersionCheck.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QFile>
#include <QVariant>

namespace {

// Number of customers seeded; the contact fill below gives each customer two contact rows, so the
// results join yields two rows per matching customer.
const int kCustomers = Bench::Scaled(200000);
// Rows read for the first screen on the engine side; the raw screen statement's LIMIT 30 must stay
// equal to this.
constexpr int kScreenRows = 30;

// The search: postcode 2000..2999 OR trade 3, as the criterion editor writes it.
QString condition() {
  return CCCriteria::Combine({{QStringLiteral("3"), QStringLiteral("(Firma_Postnummer >= '2000') AND "
                                                                   "(Firma_Postnummer <= '2999')")},
                              {QStringLiteral("1"), QStringLiteral("([Firma_branche] IN (3))")}});
}
// The same search as condition(), hand-written for the raw statements with the alias k they both
// use; a change to one must be made in the other or the Engine/Raw pairs stop comparing the same
// rows.
const char* const kRawCondition =
    "((k.Firma_Postnummer >= '2000') AND (k.Firma_Postnummer <= '2999')) OR (k.Firma_branche IN (3))";

struct CriteriaFiles {
  Bench::ScratchDir dir;
  // Members are initialized in declaration order, so dir exists before path and merge call
  // dir.path(); moving these fields above dir would break that.
  QString path = dir.path() + QStringLiteral("/target.mdb");
  QString merge = dir.path() + QStringLiteral("/flet.mdb");
  CriteriaFiles() {
    // Each template is copied into the scratch directory, and each copy is given owner read and
    // write so the benchmarks can change it.
    for (const auto& [from, to] :
         {std::pair{QStringLiteral("target.mdb"), path}, {QStringLiteral("flet.mdb"), merge}}) {
      QFile::copy(QStringLiteral(TAVMIR_TEMPLATE_DIR "/") + from, to);
      QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    sqlite3* db = BenchFile::openRaw(path);
    // Journal and sync are off and the whole fill is one transaction; this only speeds up setup
    // and is never timed.
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO [user] (User_ID, User_Navn) VALUES ('AA', 'Anne Andersen'), ('BB', 'Bo Berg')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    // Prepared once and reused for every customer through bind, step and reset; columns not bound
    // here take the fixed literals.
    sqlite3_prepare_v2(db,
                       "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Adresse_1, Firma_Postnummer, "
                       "Firma_Postdistrikt, Firma_Peger_til_sælger, Firma_branche, Firma_prio, Firma_MailStop, egen_1) "
                       "VALUES (?1, ?2, 'Vej 1', ?3, 'By', ?4, ?5, 'A', 0, 'x')",
                       -1, &s, nullptr);
    for (int i = 1; i <= kCustomers; ++i) {
      // Names are scattered so name order differs from number order, e.g. i = 1 gives "Kunde 7919"
      // and i = 30 gives 237570 % 200000 = "Kunde 37570"; the 64-bit multiply keeps i * 7919 from
      // overflowing int.
      const QByteArray name = "Kunde " + QByteArray::number((i * 7919LL) % kCustomers);
      // Postcodes run 1000..9999, e.g. i = 1 gives 1037 and i = 28 gives 2036; since 37 and 9000
      // share no factor, about one customer in nine falls in the searched 2000..2999 range.
      const QByteArray zip = QByteArray::number(1000 + (i * 37LL) % 9000);
      sqlite3_bind_int(s, 1, i);
      sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, zip.constData(), -1, SQLITE_TRANSIENT);
      // Alternates between 1 and 2.
      sqlite3_bind_int(s, 4, 1 + i % 2);
      // Trades cycle 1..12, so customers with i % 12 == 2 have trade 3 and match the second branch
      // of the search.
      sqlite3_bind_int(s, 5, 1 + i % 12);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    // Two contacts per customer; only the first gets an email, so the merge's HasEmail and the
    // grid's email column see both filled and empty values.
    sqlite3_exec(db,
                 "INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, Kontakt_Stilling, kontakt_email, "
                 "Kontakt_Peger_til_sælger, kontakt_MailStop) SELECT Firma_Nummer, 'Anna ' || Firma_Nummer, 'Chef', "
                 "'a@x.dk', 1, 0 FROM Kunder;"
                 "INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, Kontakt_Stilling, Kontakt_Peger_til_sælger, "
                 "kontakt_MailStop) SELECT Firma_Nummer, 'Bo ' || Firma_Nummer, 'Indkøb', 2, 0 FROM Kunder",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);  // no ANALYZE: the program never runs it
    sqlite3_close(db);
  }
};

// Built once on first call and shared by all four benchmarks; each benchmark calls it before its
// timed loop, so the fill is never timed.
CriteriaFiles& files() {
  static CriteriaFiles f;
  return f;
}

void BM_ResultsFirstScreen_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(files().path);
  const QString sql = CCCriteria::ResultsSql(condition(), QString());
  static const char* const kColumns[] = {
      "Firma_Nummer",          "Kontakt_Nummer",      "Firma_Firmanavn_1", "Kontakt_Stilling", "Kontakt_navn",
      "Kontakt_Telefonnummer", "kontakt_email",       "Firma_prio",        "Firma_Postnummer", "Firma_Adresse_1",
      "firma_email",           "Firma_antal_ansatte", "Company_User",      "Contact_User"};
  long long count = 0;
  for (auto _ : state) {
    // Moving a clone rather than rs leaves rs on its first row for the screen read below; the EOF
    // check skips the move when nothing matched.
    auto rs = db->OpenRecordset(sql, Jet::dbOpenDynaset, Jet::dbSeeChanges);
    if (!rs->EOF()) rs->Clone()->MoveLast();
    count = rs->RecordCount();
    // Reads at most kScreenRows rows, stopping early on a shorter result.
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
      for (const char* f : kColumns) benchmark::DoNotOptimize(rs->Fields(QLatin1String(f)).Value());
  }
  // Reports the last iteration's count so it can be checked against the raw side's.
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_ResultsFirstScreen_Engine)->Unit(benchmark::kMillisecond);

void BM_ResultsFirstScreen_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(files().path);
  // One FROM/JOIN/WHERE tail shared by the count and the screen statement, so both cover exactly
  // the same rows.
  const QByteArray source =
      QByteArray(
          " FROM Kunder k LEFT JOIN Kontakt c ON k.Firma_Nummer = c.Kontakt_Kundenummer LEFT JOIN [user] u "
          "ON u.User_Nummer = k.Firma_Peger_til_sælger LEFT JOIN brancher b ON k.Firma_branche = "
          "b.Brancher_nummer LEFT JOIN kundekategorier g ON k.Firma_kategori = g.kategori_nummer WHERE ") +
      kRawCondition;
  const QByteArray countSql = "SELECT count(*)" + source;
  const QByteArray screenSql =
      "SELECT k.Firma_Nummer || ':' || c.Kontakt_nummer, k.Firma_Nummer, c.Kontakt_nummer, k.Firma_Firmanavn_1, "
      "c.Kontakt_Stilling, c.Kontakt_navn, c.Kontakt_Telefonnummer, c.kontakt_email, k.Firma_prio, "
      "k.Firma_Postnummer, k.Firma_Adresse_1, k.firma_email, k.Firma_antal_ansatte, u.User_Navn, c.Kontakt_Sælger" +
      source + " LIMIT 30";
  long long count = 0;
  for (auto _ : state) {
    count = RawSqlite::count(db, countSql.constData());
    sqlite3_stmt* s = nullptr;
    // Prepared inside the loop, so preparation is timed as the engine's recordset open is.
    sqlite3_prepare_v2(db, screenSql.constData(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(s); ++i) benchmark::DoNotOptimize(RawSqlite::columnValue(s, i));
    sqlite3_finalize(s);
  }
  state.counters["rows"] = static_cast<double>(count);
  sqlite3_close(db);
}
BENCHMARK(BM_ResultsFirstScreen_Raw)->Unit(benchmark::kMillisecond);

void BM_CCMerge_Engine(benchmark::State& state) {
  auto& ctx = DatabaseContext::instance();
  // The shared context gets the target file, the merge file and user 1 before the loop, so only
  // CCMerge itself is timed.
  ctx.SetDatabase(ctx.Workspace().OpenDatabase(files().path));
  ctx.SetMergeDatabase(ctx.Workspace().OpenDatabase(files().merge));
  ctx.SetCurrentUserNo(1);
  modVersionCheck::ReadDbVersion();
  const QString where = condition();
  bool ok = false;
  // Each iteration makes the merge table again; ok keeps only the last iteration's result.
  for (auto _ : state) ok = modCampUtil::CCMerge(where, QStringLiteral("Jul"), QString(), Vb::Variant());
  // Counted in the merge file after the loop; the query returns one row, which rows[0][0] reads.
  state.counters["rows"] = static_cast<double>(
      ctx.MergeDatabase()->Select(QStringLiteral("SELECT Count(*) FROM flettefil")).rows[0][0].toLongLong());
  if (!ok) state.SkipWithError("the merge table was not made");
  // Clears the shared context so later benchmarks start without these databases.
  ctx.SetMergeDatabase(nullptr);
  ctx.SetDatabase(nullptr);
}
BENCHMARK(BM_CCMerge_Engine)->Unit(benchmark::kMillisecond)->Iterations(5);

// Raw SQLite: the users and the merge table made again in the attached merge file.
void BM_CCMerge_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(files().path);
  // Attaches the merge file as m, so one connection reads the target's tables and writes the merge
  // file's.
  const QByteArray attach = "ATTACH DATABASE '" + files().merge.toUtf8() + "' AS m";
  sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
  QByteArray list =
      "date('now') AS flet_dato, 'Fletdoc' AS flet_art, 'Jul' || ': Flettedokument' AS Flet_beskrivelse, "
      "coalesce(u.User_Nummer, k.Firma_Peger_til_sælger) AS User_Nummer, CASE WHEN c.Kontakt_nummer IS NULL THEN "
      "k.Firma_MailStop ELSE c.kontakt_MailStop END AS MailStop, (coalesce(k.firma_email, '') <> '' OR "
      "coalesce(c.kontakt_email, '') <> '') AS HasEmail, k.Firma_Nummer + 0 AS Firma_Nummer, "
      "k.Firma_Peger_til_sælger, k.Firma_Firmanavn_1, k.Firma_Firmanavn_2, k.Firma_Adresse_1, k.firma_prio, "
      "k.Firma_Adresse_2, k.Firma_Adresse_3, k.Firma_Postnummer, k.Firma_Postdistrikt, k.Firma_Postbox, k.Firma_Land, "
      "k.Firma_Telefonnummer, k.Firma_Telefax, k.Firma_leverandør, k.Firma_Oprettet, k.Firma_ændret, "
      "k.Firma_Kundenummer";
  // Custom fields are aliased with their table name, e.g. n = 3 gives k.egen_3 AS "kunder.egen_3",
  // so customer and contact fields of the same number don't collide.
  for (int n = 1; n <= 20; ++n)
    list += ", k.egen_" + QByteArray::number(n) + " AS \"kunder.egen_" + QByteArray::number(n) + '"';
  list +=
      ", k.firma_email, c.Kontakt_nummer + 0 AS Kontakt_nummer, c.Kontakt_Peger_til_sælger, c.Kontakt_navn, "
      "c.FirstNames, c.LastName, c.Kontakt_Stilling, c.Kontakt_Lokalnummer, c.Kontakt_Privatadresse, "
      "c.Kontakt_Postnummer, c.Kontakt_Postdistrikt, c.Kontakt_Land, c.Kontakt_Telefonnummer, c.Kontakt_Telefax, "
      "c.Kontakt_Uddannelse, c.Kontakt_Refererer_til, c.Kontakt_Afdeling";
  for (int n = 1; n <= 20; ++n)
    list += ", c.Egen_" + QByteArray::number(n) + " AS \"kontakt.Egen_" + QByteArray::number(n) + '"';
  list += ", c.kontakt_fax, c.kontakt_email";
  // Both tables are dropped and created again, so every iteration starts from nothing as the
  // engine's make-table does.
  const QByteArray build =
      "DROP TABLE IF EXISTS m.[user]; CREATE TABLE m.[user] AS SELECT User_Nummer, User_ID, User_Navn, User_Afdeling, "
      "User_Stilling, User_besøgsadresse, User_postnummer, User_postdistrikt, User_telefon, User_mobiltelefon, "
      "User_personsøger, User_lokalnummer FROM main.[user]; DROP TABLE IF EXISTS m.flettefil; CREATE TABLE "
      "m.flettefil AS SELECT " +
      list +
      " FROM Kunder k LEFT JOIN Kontakt c ON k.Firma_Nummer = c.Kontakt_Kundenummer LEFT JOIN main.[user] u ON "
      "u.User_Nummer = c.Kontakt_Peger_til_sælger WHERE " +
      kRawCondition;
  // The whole script runs in one call per iteration.
  for (auto _ : state) sqlite3_exec(db, build.constData(), nullptr, nullptr, nullptr);
  state.counters["rows"] = static_cast<double>(RawSqlite::count(db, "SELECT count(*) FROM m.flettefil"));
  sqlite3_close(db);
}
BENCHMARK(BM_CCMerge_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The program's heap policy: freed blocks stay with the process for the next list.
TAVMIR_BENCH_MAIN(.programHeap = true)
