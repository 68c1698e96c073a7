// A raw SQLite connection with the engine's functions and collation, for tests
// that run SQL straight through SQLite and compare the first column as text.
#pragma once

#include "JetText.h"
#include "TestPrinters.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>

#include <ostream>

namespace JetTestSql {

struct Db {
  sqlite3* db = nullptr;
  Db() {
    sqlite3_open(":memory:", &db);
    Jet::registerEngineFunctions(db);
  }
  ~Db() { sqlite3_close(db); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  void exec(const char* sql) {
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  }

  // The first column of every row, joined with "|": NULL as "NULL", reals with
  // 15 significant digits, an error as "ERROR: <message>".
  QString column(const QString& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
      return QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(db));
    QStringList rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      switch (sqlite3_column_type(st, 0)) {
        case SQLITE_NULL:
          rows << QStringLiteral("NULL");
          break;
        case SQLITE_FLOAT:
          rows << QString::number(sqlite3_column_double(st, 0), 'g', 15);
          break;
        default:
          rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      }
    }
    QString out = rows.join(u'|');
    if (rc != SQLITE_DONE) out = QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return out;
  }
};

}  // namespace JetTestSql
