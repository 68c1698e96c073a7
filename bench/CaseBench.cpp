// The cases beside raw SQLite on the same file: 100,000 cases of 50 responsible
// users over three years (2024 to 2026), a third of them without an end date, with
// 400,000 time postings of 50 employees. The engine side runs the statements the
// windows build: the case journal's open cases of one user and a search on a
// posting period (each opened as a dynaset like the journal's data control,
// counted through a clone moved to the last row and the first screen of the grid's
// columns read), and the day sheet's refresh of one employee's busiest day (the
// grid's rows, the total and the four job groups' sums). Raw SQLite's best
// statements read the same rows: the count and the first screen, or the day's rows,
// its total and the groups' sums in one grouped statement.
// Run: build/bench/case_bench   (compare each Engine/Raw pair)
#include "BenchFile.h"
#include "CaseSearchRules.h"
#include "DaySheetRules.h"
#include "EngineScreen.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "RawSqlite.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QDate>
#include <QVariant>

namespace {

const int kCases = Bench::Scaled(100000);
const int kPostings = Bench::Scaled(400000);
constexpr int kUsers = 50;
constexpr int kCustomers = 5000;
constexpr int kJobs = 20;
constexpr int kUser = 7;
const QDate kFirstDay(2024, 1, 1);
constexpr int kDays = 3 * 365 + 1;
const QDate kToday(2026, 12, 15);
const QDate kPostedFrom(2026, 11, 1);
const QDate kPostedTo(2026, 11, 30);

QByteArray dateText(const QDate& d) { return d.toString(Qt::ISODate).toUtf8() + " 00:00:00"; }
QByteArray userId(int user) { return "U" + QByteArray::number(user).rightJustified(2, '0'); }
QByteArray caseNo(int i) { return userId(1 + i % kUsers) + QByteArray::number(i).rightJustified(7, '0'); }
QDate created(int i) { return kFirstDay.addDays((i * 7919LL) % kDays); }

struct CaseFile : BenchFile::TemplateCopy {
  CaseFile() {
    sqlite3* db = beginFilling();
    BenchFile::insertRows(db, "INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES (?1, ?2)", kCustomers,
                          [](sqlite3_stmt* s, int i) {
                            sqlite3_bind_text(s, 1, QByteArray::number(10000 + i).constData(), -1, SQLITE_TRANSIENT);
                            sqlite3_bind_text(s, 2, ("Kunde " + QByteArray::number(i)).constData(), -1,
                                              SQLITE_TRANSIENT);
                          });
    BenchFile::insertRows(
        db, "INSERT INTO SagsTypeKartotek (SAGNR, SAGNAVN) VALUES (?1, ?2)", 10, [](sqlite3_stmt* s, int i) {
          sqlite3_bind_int(s, 1, i + 1);
          sqlite3_bind_text(s, 2, ("Sagstype " + QByteArray::number(i + 1)).constData(), -1, SQLITE_TRANSIENT);
        });
    BenchFile::insertRows(
        db, "INSERT INTO JobKartotek (JOBNR, JOBNAVN, GRUPPE) VALUES (?1, ?2, ?3)", kJobs, [](sqlite3_stmt* s, int i) {
          sqlite3_bind_int(s, 1, 10 + i);
          sqlite3_bind_text(s, 2, ("Job " + QByteArray::number(10 + i)).constData(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_int(s, 3, 1 + i % 4);
        });
    BenchFile::insertRows(db,
                          "INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR, OPRETTELSESDATO, MEDOPRET, MEDANSVAR, "
                          "SAGSTYPE, STARTDATO, SLUTDATO) VALUES (?1, ?2, ?3, ?4, ?4, ?5, ?3, ?6)",
                          kCases, [](sqlite3_stmt* s, int i) {
                            sqlite3_bind_text(s, 1, caseNo(i).constData(), -1, SQLITE_TRANSIENT);
                            sqlite3_bind_int(s, 2, 1 + i % kCustomers);
                            sqlite3_bind_text(s, 3, dateText(created(i)).constData(), -1, SQLITE_TRANSIENT);
                            sqlite3_bind_int(s, 4, 1 + i % kUsers);
                            sqlite3_bind_int(s, 5, 1 + i % 10);
                            // A third without an end; the others end 30 to 429 days after they began.
                            if (i % 3 == 0)
                              sqlite3_bind_null(s, 6);
                            else
                              sqlite3_bind_text(s, 6, dateText(created(i).addDays(30 + i % 400)).constData(), -1,
                                                SQLITE_TRANSIENT);
                          });
    BenchFile::insertRows(db,
                          "INSERT INTO Posteringskartotek (SAGNR, JOBNR, MEDINT, DATO, TID, Description, BEM, "
                          "ejdnr) VALUES (?1, ?2, ?3, ?4, ?5, 'Opgave', 'Udført', ?6)",
                          kPostings, [](sqlite3_stmt* s, int j) {
                            const int c = (j * 7LL) % kCases;
                            sqlite3_bind_text(s, 1, caseNo(c).constData(), -1, SQLITE_TRANSIENT);
                            sqlite3_bind_int(s, 2, 10 + j % kJobs);
                            sqlite3_bind_text(s, 3, userId(1 + j % kUsers).constData(), -1, SQLITE_TRANSIENT);
                            // Each employee posts a few times a day.
                            const QDate day = kFirstDay.addDays((j / kUsers * 7919LL) % kDays);
                            sqlite3_bind_text(s, 4, dateText(day).constData(), -1, SQLITE_TRANSIENT);
                            sqlite3_bind_double(s, 5, 15 + j % 120 + (j % 2) * 0.5);
                            sqlite3_bind_text(s, 6, QByteArray::number(10000 + c % kCustomers).constData(), -1,
                                              SQLITE_TRANSIENT);
                          });
    endFilling(db);
  }
};

CaseFile& caseFile() {
  static CaseFile f;
  return f;
}

// The user's day with the most postings.
QDate busyDay(sqlite3* db) {
  return RawSqlite::firstDate(db, "SELECT DATO FROM Posteringskartotek WHERE MEDINT = '" + userId(kUser) +
                                      "' GROUP BY DATO ORDER BY count(*) DESC LIMIT 1");
}

// ---- the journal: a statement opened as its data control does, counted, first screen read ----

void journal(benchmark::State& state, const QString& sql) {
  auto db = Jet::Database::Open(caseFile().path);
  EngineScreen::countAndScreen(state, *db, sql, Jet::dbSeeChanges, [](Jet::Recordset& rs) {
    for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(rs.Fields(c).Value());
  });
}

void rawJournal(benchmark::State& state, const QByteArray& where) {
  sqlite3* db = BenchFile::openRaw(caseFile().path);
  RawSqlite::countAndScreen(
      state, db, "SELECT count(*) FROM Sagskartotek s WHERE " + where,
      "SELECT s.OPRETTELSESDATO, s.SAGSNUMMER, k.Firma_Firmanavn_1, t.SAGNAVN, s.STARTDATO, s.SLUTDATO, s.DEADL1, "
      "s.DEADL2 FROM Sagskartotek s LEFT JOIN SagsTypeKartotek t ON s.SAGSTYPE = t.nummer LEFT JOIN Kunder k ON "
      "s.EJDNR = k.Firma_Nummer WHERE " +
          where + " ORDER BY s.OPRETTELSESDATO LIMIT 30");
  sqlite3_close(db);
}

void BM_OpenCases_Engine(benchmark::State& state) {
  journal(state, CaseSearchRules::JournalSql(CaseSearchRules::OpenCasesWhere(kUser, kToday), QString()));
}
BENCHMARK(BM_OpenCases_Engine)->Unit(benchmark::kMillisecond);

void BM_OpenCases_Raw(benchmark::State& state) {
  rawJournal(state, "s.MEDANSVAR = " + QByteArray::number(kUser) + " AND (s.SLUTDATO IS NULL OR s.SLUTDATO > '" +
                        dateText(kToday) + "')");
}
BENCHMARK(BM_OpenCases_Raw)->Unit(benchmark::kMillisecond);

// An administrator's search of every user's cases with a posting in November 2026
// (the creation and start dates at the search window's presets).
void BM_PostingPeriod_Engine(benchmark::State& state) {
  CaseSearchRules::Criteria c;
  c.dates[CaseSearchRules::CreatedFrom] = c.dates[CaseSearchRules::StartFrom] = QDate(1990, 1, 1);
  c.dates[CaseSearchRules::CreatedTo] = c.dates[CaseSearchRules::StartTo] = kToday;
  c.dates[CaseSearchRules::PostedFrom] = kPostedFrom;
  c.dates[CaseSearchRules::PostedTo] = kPostedTo;
  c.administrator = true;
  c.currentUserNo = kUser;
  const auto selection =
      CaseSearchRules::SearchClause(CaseSearchRules::Form::Sql, c, [](const QString&) { return QVariant(); });
  journal(state, CaseSearchRules::JournalSql(CaseSearchRules::SearchResultWhere(selection), QString()));
}
BENCHMARK(BM_PostingPeriod_Engine)->Unit(benchmark::kMillisecond);

void BM_PostingPeriod_Raw(benchmark::State& state) {
  rawJournal(state, "s.OPRETTELSESDATO >= '1990-01-01 00:00:00' AND s.OPRETTELSESDATO <= '" + dateText(kToday) +
                        "' AND s.STARTDATO >= '1990-01-01 00:00:00' AND s.STARTDATO <= '" + dateText(kToday) +
                        "' AND s.SAGSNUMMER IN (SELECT SAGNR FROM Posteringskartotek WHERE DATO >= '" +
                        dateText(kPostedFrom) + "' AND DATO <= '" + dateText(kPostedTo) + "')");
}
BENCHMARK(BM_PostingPeriod_Raw)->Unit(benchmark::kMillisecond);

// ---- the day sheet's refresh ----

void BM_DaySheet_Engine(benchmark::State& state) {
  sqlite3* probe = BenchFile::openRaw(caseFile().path);
  const QDate day = busyDay(probe);
  sqlite3_close(probe);
  auto db = Jet::Database::Open(caseFile().path);
  const QString user = QString::fromLatin1(userId(kUser));
  long long count = 0;
  for (auto _ : state) {
    // As the sheet reads them: under one read transaction.
    Jet::Transaction reading(*db, Jet::Transaction::Read);
    const QString condition = DaySheetRules::SheetCondition(user, day);
    auto rs = db->OpenRecordset(DaySheetRules::GridSql(condition), Jet::dbOpenDynaset, Jet::dbSeeChanges);
    // The grid reads through a clone, counted as the set counts when first asked.
    auto reader = rs->Clone();
    count = reader->RecordCount();
    for (; !reader->EOF(); reader->MoveNext())
      for (int c = 0; c < 6; ++c) benchmark::DoNotOptimize(reader->Fields(c).Value());
    const double total = db->Select(DaySheetRules::TotalSql(condition)).rows.front().front().toDouble();
    benchmark::DoNotOptimize(DaySheetRules::TotalText(total));
    for (const double time : DaySheetRules::GroupTimes(db->Select(DaySheetRules::GroupsSql(user, day)).rows))
      benchmark::DoNotOptimize(DaySheetRules::ShareText(time, total));
    reading.Commit();
  }
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_DaySheet_Engine)->Unit(benchmark::kMicrosecond);

void BM_DaySheet_Raw(benchmark::State& state) {
  sqlite3* db = BenchFile::openRaw(caseFile().path);
  const QDate day = busyDay(db);
  const QByteArray where = " WHERE p.MEDINT = '" + userId(kUser) + "' AND p.DATO = '" + dateText(day) + "'";
  const QByteArray gridSql =
      "SELECT p.ejdnr, p.SAGNR, p.JOBNR, p.TID, p.Description, p.BEM FROM Posteringskartotek p" + where;
  const QByteArray totalSql = "SELECT sum(p.TID) FROM Posteringskartotek p" + where;
  const QByteArray groupsSql =
      "SELECT j.GRUPPE, sum(p.TID) FROM Posteringskartotek p JOIN JobKartotek j ON p.JOBNR = j.JOBNR" + where +
      " GROUP BY j.GRUPPE";
  const auto number = [db](const QByteArray& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    const double n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_double(s, 0) : 0;
    sqlite3_finalize(s);
    return n;
  };
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);  // one lock for the three statements, as the sheet
    RawSqlite::readAll(db, gridSql.constData());
    const double total = number(totalSql);
    benchmark::DoNotOptimize(DaySheetRules::TotalText(total));
    double sums[5] = {0, 0, 0, 0, 0};
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, groupsSql.constData(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      const int g = sqlite3_column_int(s, 0);
      if (g >= 1 && g <= 4) sums[g] = sqlite3_column_double(s, 1);
    }
    sqlite3_finalize(s);
    for (int g = 1; g <= 4; ++g) benchmark::DoNotOptimize(DaySheetRules::ShareText(sums[g], total));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.counters["rows"] = number("SELECT count(*) FROM Posteringskartotek p" + where);
  sqlite3_close(db);
}
BENCHMARK(BM_DaySheet_Raw)->Unit(benchmark::kMicrosecond);

}  // namespace

TAVMIR_BENCH_MAIN()
