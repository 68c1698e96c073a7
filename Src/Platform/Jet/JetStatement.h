#pragma once
// A thin owner of one prepared SQLite statement, with the engine's value
// rules for binding and reading, and the mapping of SQLite failures to the
// engine's error numbers.
#include "JetTypes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace Jet {

// Binds a value by the storage rules: Null, booleans as 1/0, whole numbers,
// doubles, dates and times as 19-character text, byte arrays as blobs, the
// rest as text.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// True when the value holds a number: a whole number of any width (a char too)
// or a floating-point number. A Boolean is not a number here.
bool isNumberValue(const QVariant& value);

// Reads a column as the value of a field of the given type (dbUnknown: by the
// stored value's own kind). Null gives an invalid QVariant.
QVariant columnValue(sqlite3_stmt* stmt, int index, DataType type);

// The column as the plain text the file holds (dates as stored); nullopt for Null.
std::optional<QString> columnText(sqlite3_stmt* stmt, int index);

// Throws the engine error that stands for an SQLite failure code on this connection.
[[noreturn]] void raiseSqliteError(sqlite3* db, int rc, const QString& sql);

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const QByteArray& sql, const QString& jetSql = {});
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool valid() const { return stmt_ != nullptr; }
  sqlite3_stmt* handle() const { return stmt_; }
  void bind(int index, const QVariant& value) { bindValue(stmt_, index, value); }
  // Steps once: true for a row, false when done; throws the mapped engine error.
  bool step();
  void reset();
  int columnCount() const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  QString jetSql_;
};

}  // namespace Jet
