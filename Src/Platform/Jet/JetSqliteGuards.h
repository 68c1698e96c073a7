#pragma once
// Small guards around the SQLite statements that the recordsets use: binding a
// set's parameters and keys, stepping with the engine's errors, resetting a
// statement on every way out. Private to the engine.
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

}  // namespace Jet::detail
