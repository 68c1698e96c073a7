#pragma once
// A thin owner of one prepared SQLite statement, and the mapping of SQLite
// failures to the engine's error numbers. The rules for values lie in
// JetValues.h; running a statement, in JetSqliteGuards.h.
#include "JetTypes.h"
#include "JetValues.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Jet {

// The one owner of a prepared statement: it finalizes the statement when it goes.
struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const noexcept;
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares a statement (`flags` as sqlite3_prepare_v3 takes them). On a failure
// the handle is empty and `rc` holds SQLite's code.
StatementHandle prepareStatement(sqlite3* db, const QByteArray& sql, unsigned flags, int& rc);

// Throws the engine error that stands for an SQLite failure code on this connection.
[[noreturn]] void raiseSqliteError(sqlite3* db, int rc, const QString& sql);

// A prepared statement that maps SQLite's failures to the engine's errors.
class Statement {
 public:
  Statement() = default;
  // Prepares the statement; throws the mapped engine error when SQLite cannot.
  Statement(sqlite3* db, const QByteArray& sql, const QString& jetSql = {});

  bool valid() const { return stmt_ != nullptr; }
  sqlite3_stmt* handle() const { return stmt_.get(); }
  sqlite3* db() const { return db_; }
  const QString& jetSql() const { return jetSql_; }
  void bind(int index, const QVariant& value) { bindValue(stmt_.get(), index, value); }
  // Steps once: true for a row, false when done; throws the mapped engine error
  // (as the runner of JetSqliteGuards.h does, which implements it).
  bool step();
  void reset();
  int columnCount() const;

 private:
  sqlite3* db_ = nullptr;
  StatementHandle stmt_;
  QString jetSql_;
};

}  // namespace Jet
