#pragma once
// A thin owner of one prepared SQLite statement, with the engine's value
// rules for binding and reading, and the mapping of SQLite failures to the
// engine's error numbers.
#include "JetTypes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;

namespace Jet {

// Binds a value by the storage rules: Null, booleans as 1/0, whole numbers,
// doubles, dates and times as 19-character text, byte arrays as blobs, the
// rest as text.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// The same rules for the result of a registered function.
void resultValue(sqlite3_context* ctx, const QVariant& value);

// True when the value holds a number: a whole number of any width (a char too)
// or a floating-point number. A Boolean is not a number here.
bool isNumberValue(const QVariant& value);

// Reads a column as the value of a field of the given type (dbUnknown: by the
// stored value's own kind). Null gives an invalid QVariant.
QVariant columnValue(sqlite3_stmt* stmt, int index, DataType type);

// The column as the plain text the file holds (dates as stored); nullopt for Null.
std::optional<QString> columnText(sqlite3_stmt* stmt, int index);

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
  void bind(int index, const QVariant& value) { bindValue(stmt_.get(), index, value); }
  // Steps once: true for a row, false when done; throws the mapped engine error.
  bool step();
  void reset();
  int columnCount() const;

 private:
  sqlite3* db_ = nullptr;
  StatementHandle stmt_;
  QString jetSql_;
};

}  // namespace Jet
