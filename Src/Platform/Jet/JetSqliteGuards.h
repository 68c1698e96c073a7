#pragma once
// Small guards around SQLite statements and transactions that the recordsets
// use: binding a set's parameters and keys, stepping with the engine's errors,
// resetting a statement on every way out, short read and write transactions.
// Private to the engine.
#include "JetSqlTranslator.h"
#include "JetStatement.h"

#include <QString>
#include <QVariant>
#include <sqlite3.h>

#include <limits>
#include <vector>

namespace Jet::detail {

// A key part that is Null (the missing side of an outer join).
constexpr qint64 kNullKey = std::numeric_limits<qint64>::min();

void bindStatementParameters(sqlite3_stmt* stmt, const Translation& t, const std::vector<QVariant>& values);

inline void bindKey(sqlite3_stmt* stmt, int index, qint64 key) {
  if (key == kNullKey)
    sqlite3_bind_null(stmt, index);
  else
    sqlite3_bind_int64(stmt, index, key);
}

// Resets a statement when leaving a scope, also on an error.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

inline bool stepRow(sqlite3* db, sqlite3_stmt* stmt, const QString& sql) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(stmt);
  raiseSqliteError(db, rc, sql);
}

void execOrRaise(sqlite3* db, const char* sql);

// Reads many rows in one read transaction (when none is open), so the file is
// locked once for all of them instead of once per row.
class ReadTransaction {
 public:
  explicit ReadTransaction(sqlite3* db) : db_(db) {
    if (sqlite3_get_autocommit(db_)) began_ = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ReadTransaction() {
    if (began_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  sqlite3* db_;
  bool began_ = false;
};

// One short write transaction (a savepoint inside the caller's transaction),
// so that the check for other users' changes and the write are one step.
class WriteTransaction {
 public:
  explicit WriteTransaction(sqlite3* db) : db_(db), nested_(!sqlite3_get_autocommit(db)) {
    execOrRaise(db_, nested_ ? "SAVEPOINT jet_rs_write" : "BEGIN IMMEDIATE");
  }
  ~WriteTransaction() {
    if (done_) return;
    if (nested_) {
      sqlite3_exec(db_, "ROLLBACK TO jet_rs_write", nullptr, nullptr, nullptr);
      sqlite3_exec(db_, "RELEASE jet_rs_write", nullptr, nullptr, nullptr);
    } else {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  void commit() {
    execOrRaise(db_, nested_ ? "RELEASE jet_rs_write" : "COMMIT");
    done_ = true;
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

 private:
  sqlite3* db_;
  bool nested_;
  bool done_ = false;
};

}  // namespace Jet::detail
