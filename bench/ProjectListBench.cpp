// The project list beside raw SQLite on the same file: 100,000 projects of
// 5,000 customers, ten salespersons at five levels, 20 products and eight status
// codes. The engine side does what the list does when it loads: the list's
// statement (the user's level range, sorted by the decision date) opened as a
// dynaset, counted through a clone moved to the last row, the first screen of
// the grid's columns read, and the figures' sums read. Raw SQLite's best
// statements read the same count, the same first screen and the same sums.
// Run: build/bench/project_list_bench   (compare the Engine/Raw pair)
#include "BenchFile.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "ProjectRules.h"
#include "RawSqlite.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QVariant>
#include <functional>

namespace {

const int kProjects = Bench::Scaled(100000);
constexpr int kCustomers = 5000;
constexpr int kUsers = 10;
constexpr int kProducts = 20;
constexpr int kStatuses = 8;
constexpr int kScreenRows = 30;
constexpr int kShownColumns = 9;
// The level range's last two values match the raw side's condition, user levels 2 to 4, so both
// sides count and sum the same projects.
const ProjectRules::LevelRange kLevel{1, 2, 4};

// Fills a copy of the template file once: the users, customers, contacts, products and status
// codes go in first, so each project's numbers can point at them.
struct ProjectFile : BenchFile::TemplateCopy {
  ProjectFile() {
    sqlite3* db = beginFilling();
    auto run = [db](const char* sql, int n, const std::function<void(sqlite3_stmt*, int)>& bind) {
      BenchFile::insertRows(db, sql, n, bind);
    };
    run("INSERT INTO [user] (User_ID, User_Navn, user_brugerniveau) VALUES (?1, ?1, ?2)", kUsers,
        [](sqlite3_stmt* s, int i) {
          const QByteArray id = "U" + QByteArray::number(i);
          sqlite3_bind_text(s, 1, id.constData(), -1, SQLITE_TRANSIENT);
          // Levels cycle 1 to 5, so each of the ten users shares its level with one other user.
          sqlite3_bind_int(s, 2, 1 + i % 5);
        });
    run("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES (?1)", kCustomers, [](sqlite3_stmt* s, int i) {
      const QByteArray name = "Kunde " + QByteArray::number(i);
      sqlite3_bind_text(s, 1, name.constData(), -1, SQLITE_TRANSIENT);
    });
    run("INSERT INTO Kontakt (Kontakt_kundenummer, Kontakt_navn) VALUES (?1, ?2)", kCustomers,
        [](sqlite3_stmt* s, int i) {
          const QByteArray name = "Kontakt " + QByteArray::number(i);
          // Contact i belongs to customer i + 1, which gives one contact for each of the 5,000
          // customers.
          sqlite3_bind_int(s, 1, i + 1);
          sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
        });
    run("INSERT INTO produkter (produkt_kortnavn, produkt_varenummer, produkt_pris) VALUES (?1, ?1, 1000)", kProducts,
        [](sqlite3_stmt* s, int i) {
          const QByteArray name = "Produkt " + QByteArray::number(i);
          sqlite3_bind_text(s, 1, name.constData(), -1, SQLITE_TRANSIENT);
        });
    run("INSERT INTO statuskoder (Status_kode, Status_tekst) VALUES (?1, ?2)", kStatuses, [](sqlite3_stmt* s, int i) {
      const QByteArray text = "Status " + QByteArray::number(i);
      // Status codes run 10, 20 … 80, while projects store 1 + i % 8; the raw side joins that
      // number on Status_nummer, not on the code.
      sqlite3_bind_int(s, 1, (i + 1) * 10);
      sqlite3_bind_text(s, 2, text.constData(), -1, SQLITE_TRANSIENT);
    });
    run("INSERT INTO projekter (Projekt_firmanummer, Projekt_kortnavn, Projekt_kontaktperson, Projekt_bruger, "
        "Projekt_produktnummer, projekt_statuskode, Projekt_igangsættelse, projekt_beslutning, Projekt_beløbsramme, "
        "Projekt_sandsynlighed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
        kProjects, [](sqlite3_stmt* s, int i) {
          const int customer = 1 + i % kCustomers;
          const QByteArray name = "Projekt " + QByteArray::number(i);
          const QByteArray start = QByteArray("2026-") + QByteArray::number(1 + i % 12).rightJustified(2, '0') + '-' +
                                   QByteArray::number(1 + i % 28).rightJustified(2, '0') + " 00:00:00";
          // The decision day advances once every seven projects; for example, i = 13 gives month 1
          // + 13 % 12 = 2 and day 1 + (13 / 7) % 28 = 2, so 2027-02-02; the list sorts by this
          // date.
          const QByteArray decision = QByteArray("2027-") + QByteArray::number(1 + i % 12).rightJustified(2, '0') +
                                      '-' + QByteArray::number(1 + (i / 7) % 28).rightJustified(2, '0') + " 00:00:00";
          sqlite3_bind_int(s, 1, customer);
          sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
          // The raw side's LEFT JOIN keeps a project whose contact number matches no contact row.
          sqlite3_bind_int(s, 3, i % 3 == 0 ? 0 : customer);  // a third without a contact person
          sqlite3_bind_int(s, 4, 1 + i % kUsers);
          sqlite3_bind_int(s, 5, 1 + i % kProducts);
          sqlite3_bind_int(s, 6, 1 + i % kStatuses);
          sqlite3_bind_text(s, 7, start.constData(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_text(s, 8, decision.constData(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_double(s, 9, 1000.0 * (1 + i % 50));
          // Probabilities fall in 0..100; for example, i = 20 gives 140 % 101 = 39.
          sqlite3_bind_int(s, 10, static_cast<int>((i * 7LL) % 101));
        });
    endFilling(db);
  }
};

// Built on first use and shared by both benchmarks, so both read the same file and the filling is
// not timed.
ProjectFile& projectFile() {
  static ProjectFile f;
  return f;
}

void BM_ProjectList_Engine(benchmark::State& state) {
  auto db = Jet::Database::Open(projectFile().path);
  const QString list = ProjectRules::ListSelect() + ProjectRules::LevelCondition(kLevel) + ProjectRules::SortText(1);
  const QString sums = ProjectRules::SumsSql(kLevel, QString());
  long long count = 0;
  QString weighted;
  for (auto _ : state) {
    auto rs = db->OpenRecordset(list, Jet::dbOpenDynaset, 0);
    // Moving a clone to the last row lets the dynaset's RecordCount cover every row, while rs
    // itself stays on the first row for the screen; an empty result skips the move.
    if (!rs->EOF()) rs->Clone()->MoveLast();
    count = rs->RecordCount();
    // Reads up to 30 rows of the first nine columns by position, stopping early when the list is
    // shorter.
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
      for (int c = 0; c < kShownColumns; ++c) benchmark::DoNotOptimize(rs->Fields(c).Value());
    // The sums come from a second statement opened as a snapshot; only vagt1 becomes the label,
    // and vagt2 is read so that its conversion is still paid for.
    auto total = db->OpenRecordset(sums, Jet::dbOpenSnapshot, 0);
    weighted = ProjectRules::WholePart(total->Fields(QStringLiteral("vagt1")).Value());
    benchmark::DoNotOptimize(ProjectRules::WholePart(total->Fields(QStringLiteral("vagt2")).Value()));
  }
  state.counters["rows"] = static_cast<double>(count);
  state.SetLabel(weighted.toStdString());
}
BENCHMARK(BM_ProjectList_Engine)->Unit(benchmark::kMillisecond);

void BM_ProjectList_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(projectFile().path);
  // The inner joins drop any project whose product, customer, status or user number matches no
  // row, and the WHERE applies the same level range as kLevel.
  const char* from =
      " FROM projekter p LEFT JOIN Kontakt k ON p.Projekt_kontaktperson = k.Kontakt_nummer "
      "JOIN produkter d ON p.Projekt_produktnummer = d.Produkt_nummer "
      "JOIN Kunder c ON p.Projekt_firmanummer = c.Firma_Nummer "
      "JOIN statuskoder s ON p.projekt_statuskode = s.Status_nummer "
      "JOIN [user] u ON p.Projekt_bruger = u.User_Nummer "
      "WHERE u.user_brugerniveau >= 2 AND u.user_brugerniveau <= 4";
  const QByteArray countSql = QByteArray("SELECT count(*)") + from;
  const QByteArray screenSql = QByteArray(
                                   "SELECT p.Projekt_kortnavn, s.Status_tekst, c.Firma_Firmanavn_1, k.Kontakt_navn, "
                                   "p.Projekt_igangsættelse, p.projekt_beslutning, p.Projekt_sandsynlighed, "
                                   "p.Projekt_beløbsramme, d.Produkt_kortnavn") +
                               from + " ORDER BY p.projekt_beslutning LIMIT 30";
  // The integer probability times the REAL frame gives a REAL result, so the division by 100 keeps
  // fractions; for example, 39 × 21000.0 / 100 = 8190.
  const QByteArray sumsSql =
      QByteArray("SELECT sum(p.Projekt_sandsynlighed * p.Projekt_beløbsramme / 100), sum(p.Projekt_beløbsramme)") +
      from;
  long long count = 0;
  double weighted = 0;
  for (auto _ : state) {
    // Each pass makes the engine side's three reads: the count, the first 30 rows in decision-date
    // order, and the sums.
    count = RawSqlite::count(db, countSql.constData());
    RawSqlite::readAll(db, screenSql.constData());
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sumsSql.constData(), -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) {
      weighted = sqlite3_column_double(s, 0);
      benchmark::DoNotOptimize(sqlite3_column_double(s, 1));
    }
    sqlite3_finalize(s);
  }
  state.counters["rows"] = static_cast<double>(count);
  // The weighted sum is truncated to whole units, so the label can be set beside the engine side's
  // label.
  state.SetLabel(std::to_string(static_cast<long long>(weighted)));
  sqlite3_close(db);
}
BENCHMARK(BM_ProjectList_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

TAVMIR_BENCH_MAIN()
