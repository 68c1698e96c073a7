#pragma once
// The raw SQLite side of the benchmarks: what it does with the rows it reads, each
// column made into the value the program would hold, so both sides of a pair pay
// for the same conversions.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QDate>
#include <QString>
#include <QVariant>

namespace RawSqlite {

inline QVariant columnValue(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(s, i);
    case SQLITE_FLOAT:
      return sqlite3_column_double(s, i);
    case SQLITE_TEXT:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
    default:
      return {};
  }
}

// The first column of the statement's first row as a number (0 when there is none).
inline long long count(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  const long long n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
  sqlite3_finalize(s);
  return n;
}

// Reads every column of every row of the statement.
inline void readAll(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(s); ++i) benchmark::DoNotOptimize(columnValue(s, i));
  sqlite3_finalize(s);
}

// A list's count and its first screen, read for as long as the benchmark runs (the count as "rows").
inline void countAndScreen(benchmark::State& state, sqlite3* db, const QByteArray& countSql,
                           const QByteArray& screenSql) {
  long long n = 0;
  for (auto _ : state) {
    n = count(db, countSql.constData());
    readAll(db, screenSql.constData());
  }
  state.counters["rows"] = static_cast<double>(n);
}

// The first column of the statement's first row as a date (its first ten
// characters, yyyy-mm-dd); invalid when there is none.
inline QDate firstDate(sqlite3* db, const QByteArray& sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
  QDate day;
  if (sqlite3_step(s) == SQLITE_ROW)
    day = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).left(10),
                            Qt::ISODate);
  sqlite3_finalize(s);
  return day;
}

}  // namespace RawSqlite
