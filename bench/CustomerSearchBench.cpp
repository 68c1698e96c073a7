// The customer search beside raw SQLite on the same file: a million customers
// in the program's own customer table, searched the way the search window does
// it (the criteria builder's statement opened as a dynaset, its count and the
// first screen of the result grid read), and raw SQLite's best statements for
// the same rows.
// Run: build/bench/customer_search_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "CustomerSearch.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"

#include "RawSqlite.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <array>
#include <vector>

namespace {

const int kCustomers = Bench::Scaled(1000000);
constexpr int kScreenRows = 30;

// The columns of the result grid.
const std::array<QString, 11> kGridFields = {
    QStringLiteral("Firma_Firmanavn_1"), QStringLiteral("Firma_Firmanavn_2"),  QStringLiteral("Firma_Adresse_1"),
    QStringLiteral("Firma_Postnummer"),  QStringLiteral("Firma_Postdistrikt"), QStringLiteral("Firma_Telefonnummer"),
    QStringLiteral("Brancher_branche"),  QStringLiteral("kategori_text"),      QStringLiteral("Firma_Oprettet"),
    QStringLiteral("firma_gruppe"),      QStringLiteral("Max_Kontakt_last")};

// Surnames and names of firms; the first few begin with "han", many hold "sen".
const char* const kNames[] = {
    "Hansen",    "Hanssen",      "Handel",    "Jensen",     "Nielsen",     "Pedersen",  "Andersen",   "Christensen",
    "Larsen",    "Sørensen",     "Rasmussen", "Jørgensen",  "Petersen",    "Madsen",    "Kristensen", "Olsen",
    "Thomsen",   "Christiansen", "Poulsen",   "Johansen",   "Møller",      "Mortensen", "Knudsen",    "Jakobsen",
    "Mikkelsen", "Frederiksen",  "Laursen",   "Østergaard", "Holm",        "Schmidt",   "Eriksen",    "Kristiansen",
    "Nissen",    "Lauridsen",    "Clausen",   "Simonsen",   "Svendsen",    "Andreasen", "Iversen",    "Jeppesen",
    "Mogensen",  "Vestergaard",  "Nørgaard",  "Jessen",     "Søndergaard", "Bak",       "Kjær",       "Lund",
    "Berg",      "Dahl",         "Byg",       "Smed",       "Skov",        "Brandt",    "Bruun",      "Holst",
    "Koch",      "Krog",         "Friis",     "Vinther",    "Winther",     "Lind",      "Lyng",       "Ahmed",
    "Ali",       "Kaya",         "Yilmaz",    "Nguyen",     "Novak",       "Kowalski",  "Becker",     "Fischer",
    "Weber",     "Wagner",       "Hoffmann",  "Schulz",     "Keller",      "Richter",   "Wolf",       "Neumann",
    "Schwarz",   "Zimmermann",   "Braun",     "Krüger",     "Hartmann",    "Lange",     "Werner",     "Krause",
    "Meier",     "Lehmann",      "Schmitz",   "Schulze",    "Maier",       "Köhler",    "Herrmann",   "König",
    "Walter",    "Mayer",        "Huber",     "Kaiser",     "Fuchs",       "Peters",    "Lang",       "Scholz",
    "Möller",    "Weiß",         "Jung",      "Hahn",       "Schubert",    "Vogel",     "Friedrich",  "Günther",
    "Keller",    "Frank",        "Berger",    "Winkler",    "Roth",        "Beck",      "Lorenz",     "Baumann",
    "Franke",    "Albrecht",     "Schuster",  "Simon",      "Ludwig",      "Böhm",      "Winter",     "Kraus",
    "Martin",    "Schumacher",   "Krämer",    "Vogt",       "Stein",       "Jäger",     "Otto",       "Sommer",
    "Groß",      "Seidel",       "Heinrich",  "Brandt",     "Haas",        "Schreiber", "Graf",       "Schulte",
    "Dietrich",  "Ziegler",      "Kuhn",      "Kühn",       "Pohl",        "Engel",     "Horn",       "Busch",
    "Bergmann",  "Thomas",       "Voigt",     "Sauer",      "Arnold",      "Wolff",     "Pfeiffer",   "Åberg",
    "Ågesen",    "Ærø",
};
const char* const kForms[] = {" A/S", " ApS", " & Co", " I/S", " Holding", ""};

struct CustomerFile : BenchFile::TemplateCopy {
  CustomerFile() {
    sqlite3* db = beginFilling("PRAGMA cache_size=-262144;");
    // The customer table's indexes are made again after the rows are in: one sort each.
    std::vector<QByteArray> indexes;
    {
      sqlite3_stmt* q = nullptr;
      sqlite3_prepare_v2(db,
                         "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Kunder' AND sql "
                         "IS NOT NULL",
                         -1, &q, nullptr);
      std::vector<QByteArray> names;
      while (sqlite3_step(q) == SQLITE_ROW) {
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
      }
      sqlite3_finalize(q);
      for (const QByteArray& name : names)
        sqlite3_exec(db, ("DROP INDEX \"" + name + "\"").constData(), nullptr, nullptr, nullptr);
    }
    for (const char* sql : {"INSERT INTO brancher (Brancher_branche) VALUES ('Byggeri'), ('Handel'), ('Industri')",
                            "INSERT INTO kundekategorier (kategori_text) VALUES ('A-kunde'), ('B-kunde')"})
      sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, "
                       "Firma_Telefonnummer, Firma_branche, Firma_kategori, Firma_Oprettet, Firma_Peger_til_sælger) "
                       "VALUES (?1, ?2, ?3, 'Århus', ?4, ?5, ?6, '2024-03-01 09:00:00', 1)",
                       -1, &s, nullptr);
    const int names = static_cast<int>(std::size(kNames));
    const int forms = static_cast<int>(std::size(kForms));
    for (int i = 0; i < kCustomers; ++i) {
      // A spread of names: the surname by a stride through the list, the firm's form and a number.
      const QByteArray name = QByteArray(kNames[(static_cast<long long>(i) * 7919) % names]) + kForms[i % forms] + ' ' +
                              QByteArray::number(i % 997);
      const QByteArray street = QByteArray("Vestergade ") + QByteArray::number(i % 150);
      const QByteArray zip = QByteArray::number(1000 + i % 8000);
      const QByteArray phone = QByteArray::number(20000000 + i);
      sqlite3_bind_text(s, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, street.constData(), static_cast<int>(street.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, zip.constData(), static_cast<int>(zip.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 4, phone.constData(), static_cast<int>(phone.size()), SQLITE_TRANSIENT);
      if (i % 5 == 0)
        sqlite3_bind_null(s, 5);  // some customers have no trade
      else
        sqlite3_bind_int(s, 5, 1 + i % 3);
      sqlite3_bind_int(s, 6, 1 + i % 2);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    for (const QByteArray& sql : indexes) sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    endFilling(db);
  }
};

CustomerFile& customers() {
  static CustomerFile f;
  return f;
}

sqlite3* openRaw() {
  sqlite3* db = BenchFile::openRaw(customers().path);
  return db;
}

// The statement of a name search, as the search window builds it.
QString searchSql(const QString& name) {
  CustomerSearch::Criteria c;
  c.text[0] = name;
  return CustomerSearch::Build(c, nullptr).sql;
}

// The engine: open the search's dynaset, count it and read the first screen of the grid.
void engineSearch(benchmark::State& state, const QString& name) {
  auto db = Jet::Database::Open(customers().path);
  const QString sql = searchSql(name);
  long long count = 0;
  for (auto _ : state) {
    auto rs = db->OpenRecordset(sql, Jet::dbOpenDynaset);
    count = rs->RecordCount();
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext())
      for (const QString& f : kGridFields) benchmark::DoNotOptimize(rs->Fields(f).Value());
  }
  state.counters["found"] = static_cast<double>(count);
}

// Raw SQLite: the count, then the first screen of the same rows in the same order.
void rawSearch(benchmark::State& state, const char* countSql, const char* screenSql) {
  sqlite3* db = openRaw();
  long long count = 0;
  for (auto _ : state) {
    count = RawSqlite::count(db, countSql);
    RawSqlite::readAll(db, screenSql);
  }
  state.counters["found"] = static_cast<double>(count);
  sqlite3_close(db);
}

#define RAW_SCREEN(condition)                                                                                      \
  "SELECT k.Firma_Firmanavn_1, k.Firma_Firmanavn_2, k.Firma_Adresse_1, k.Firma_Postnummer, k.Firma_Postdistrikt, " \
  "k.Firma_Telefonnummer, b.Brancher_branche, c.kategori_text, k.Firma_Oprettet, k.firma_gruppe, k.Firma_Last "    \
  "FROM Kunder k LEFT JOIN kundekategorier c ON c.kategori_nummer = k.Firma_kategori "                             \
  "LEFT JOIN brancher b ON b.brancher_nummer = k.Firma_branche WHERE " condition                                   \
  " ORDER BY k.Firma_Firmanavn_1 LIMIT 30"

// ---- a name search by its beginning: "han*" ----------------------------------

void BM_SearchPrefix_Engine(benchmark::State& state) { engineSearch(state, QStringLiteral("han*")); }
BENCHMARK(BM_SearchPrefix_Engine)->Unit(benchmark::kMillisecond);

// Raw SQLite's best: the index range of "han" under the collation, read from the index alone for the count.
void BM_SearchPrefix_Raw(benchmark::State& state) {
  rawSearch(state, "SELECT count(*) FROM Kunder WHERE Firma_Firmanavn_1 >= 'han' AND Firma_Firmanavn_1 < 'hao'",
            RAW_SCREEN("k.Firma_Firmanavn_1 >= 'han' AND k.Firma_Firmanavn_1 < 'hao'"));
}
BENCHMARK(BM_SearchPrefix_Raw)->Unit(benchmark::kMillisecond);

// ---- a search for a part of the name: "*sen*" -------------------------------

void BM_SearchContains_Engine(benchmark::State& state) { engineSearch(state, QStringLiteral("*sen*")); }
BENCHMARK(BM_SearchContains_Engine)->Unit(benchmark::kMillisecond);

// Raw SQLite: a full scan with the engine's LIKE for the count, and the first screen in name order.
void BM_SearchContains_Raw(benchmark::State& state) {
  rawSearch(state, "SELECT count(*) FROM Kunder WHERE Firma_Firmanavn_1 LIKE '*sen*'",
            RAW_SCREEN("k.Firma_Firmanavn_1 LIKE '*sen*'"));
}
BENCHMARK(BM_SearchContains_Raw)->Unit(benchmark::kMillisecond);

// ---- the plans ---------------------------------------------------------------

// Fails when the engine's key statement or its count for "han*" reads the
// whole customer table or the whole of an index of it; the plans are the
// case's label.
void BM_SearchPrefix_PlanUsesTheIndex(benchmark::State& state) {
  auto db = Jet::Database::Open(customers().path);
  const Jet::Translation t = Jet::translate(searchSql(QStringLiteral("han*")), *db);
  sqlite3* raw = openRaw();
  QStringList plan;
  for (auto _ : state) {
    plan.clear();
    // The statements a dynaset reads its keys and counts its rows by.
    const QByteArray& keys = t.lookupKeySql.isEmpty() ? t.keySql : t.lookupKeySql;
    for (const QByteArray& sql : {keys, t.countSql}) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(raw, (QByteArray("EXPLAIN QUERY PLAN ") + sql).constData(), -1, &s, nullptr);
      while (sqlite3_step(s) == SQLITE_ROW)
        plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
      sqlite3_finalize(s);
    }
  }
  sqlite3_close(raw);
  const std::string text = plan.join(QStringLiteral("; ")).toStdString();
  if (t.countSql.isEmpty()) state.SkipWithError("the search has no count statement");
  for (const QString& step : plan)
    if (step.startsWith(QStringLiteral("SCAN Kunder"))) {
      const std::string error = "the search reads the whole table: " + text;
      state.SkipWithError(error.c_str());
    }
  state.SetLabel(text);
}
BENCHMARK(BM_SearchPrefix_PlanUsesTheIndex)->Iterations(1);

}  // namespace

TAVMIR_BENCH_MAIN()
