#pragma once
// The one road by which the engine runs a prepared statement: Database's
// statements, a query definition's (through Database::Execute) and every
// statement of a recordset. Private to the engine.
//
//   sqlite3_stmt* s = db.cachedStatement(t.sql, t.jetSql);   // or a Statement's handle()
//   detail::Run run(db.handle(), s, t.jetSql);  // resets the statement when it goes, also on an error
//   run.bind(t, values);          // the statement's parameters, each by its declared type
//   run.bindKey(n, key);          // further values after them: keys, or bind(n, value)
//   while (run.step()) { ... columnValue(s, i, type) ... }
//   run.finish();                 // an action statement: its one step, then reset
//   run.changes();                // the rows the last finished action statement changed
//
// step() gives true for a row and false at the end; on a failure it resets the
// statement and throws the engine's error for it (raiseSqliteError), naming
// the Jet text given to the Run. Statement::step() fails the same way. A statement of the cache is always handed on
// reset and without bindings, so the next Run finds it so too.
//
// bindParameters is the one binder of a translation's parameters: too few
// values fail with 3061 (Too few parameters); each value is bound in the form
// its declared type asks (parameterValue: a date given as text, money in
// ten-thousandths), then by the storage rules (bindValue).
#include "JetSqlTranslator.h"
#include "JetStatement.h"

#include <sqlite3.h>
#include <QString>
#include <QVariant>

#include <limits>
#include <utility>
#include <vector>

namespace Jet::detail {

// A key part that is Null (the missing side of an outer join).
constexpr qint64 kNullKey = std::numeric_limits<qint64>::min();

void bindParameters(sqlite3_stmt* stmt, const Translation& t, const std::vector<QVariant>& values);

// Leaves a statement as the cache hands it out: reset, without bindings.
inline void resetStatement(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

// A step that failed: resets the statement and throws the engine's error for
// SQLite's code, naming the Jet text (the SQLite text when there is none).
[[noreturn]] void stepFailed(sqlite3* db, sqlite3_stmt* stmt, int rc, const QString& jetSql);

inline void bindKey(sqlite3_stmt* stmt, int index, qint64 key) {
  if (key == kNullKey)
    sqlite3_bind_null(stmt, index);
  else
    sqlite3_bind_int64(stmt, index, key);
}

class Run {
 public:
  Run(sqlite3* db, sqlite3_stmt* stmt, QString jetSql) : db_(db), stmt_(stmt), jetSql_(std::move(jetSql)) {}
  explicit Run(const Statement& statement) : Run(statement.db(), statement.handle(), statement.jetSql()) {}
  ~Run() { reset(); }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  sqlite3_stmt* handle() const { return stmt_; }
  void bind(const Translation& t, const std::vector<QVariant>& values) { bindParameters(stmt_, t, values); }
  void bind(int index, const QVariant& value) { bindValue(stmt_, index, value); }
  void bindKey(int index, qint64 key) { detail::bindKey(stmt_, index, key); }  // kNullKey: Null
  void bindInt(int index, qint64 value) { sqlite3_bind_int64(stmt_, index, value); }

  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    stepFailed(db_, stmt_, rc, jetSql_);
  }

  // Runs an action statement (a row it gives is passed over) and resets it.
  void finish() {
    step();
    reset();
  }

  long long changes() const { return sqlite3_changes64(db_); }

  void reset() { resetStatement(stmt_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_;
  QString jetSql_;
};

}  // namespace Jet::detail
