/*
 * Prepares and owns SQLite statements, and turns an SQLite failure into the engine's error.
 * raiseSqliteError chooses the error first by the primary code, then by the connection's extended
 * code for constraint failures, and last by how SQLite's message begins. Every branch ends in
 * Engine::raise with no break, so the cases rely on it never returning. Statement's constructor
 * and prepareStatement share one rule: a failed prepare leaves no handle behind.
 */
#include "JetStatement.h"

#include "JetError.h"
#include "JetText.h"

#include <sqlite3.h>

namespace Jet {

void raiseSqliteError(sqlite3* db, int rc, const QString& sql) {
  // The extended code is read from the connection because rc may carry only the primary code.
  // Masking with 0xff gives the primary code either way: SQLITE_CONSTRAINT_UNIQUE (2067) & 0xff is
  // 19, SQLITE_CONSTRAINT.
  const int extended = sqlite3_extended_errcode(db);
  const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
  const int primary = rc & 0xff;
  switch (primary) {
    case SQLITE_CONSTRAINT:
      switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
          Engine::raise(Err::DuplicateKey,
                        QStringLiteral("The changes you requested to the table were not successful because they "
                                       "would create duplicate values in the index, primary key, or relationship. "
                                       "(%1)")
                            .arg(msg),
                        sql);
        case SQLITE_CONSTRAINT_NOTNULL: {
          // SQLite's message reads "NOT NULL constraint failed: t.col", so the text after the
          // first colon, trimmed, names the field ("t.col").
          QString field = msg.section(u':', 1).trimmed();
          Engine::raise(Err::FieldRequired,
                        QStringLiteral("The field '%1' cannot contain a Null value because the Required property "
                                       "for this field is set to True. Enter a value in this field.")
                            .arg(field),
                        sql);
        }
        case SQLITE_CONSTRAINT_CHECK:
          // Only a failed CHECK whose message holds the jet_size_ marker maps to FieldTooSmall,
          // and the message shows what follows that marker. Any other CHECK breaks out to the
          // generic rule error below.
          if (msg.contains(QLatin1String("jet_size_"))) {
            Engine::raise(Err::FieldTooSmall,
                          QStringLiteral("The field is too small to accept the amount of data you attempted to "
                                         "add. Try inserting or pasting less data. (%1)")
                              .arg(msg.section(QLatin1String("jet_size_"), 1)),
                          sql);
          }
          break;
        case SQLITE_CONSTRAINT_FOREIGNKEY:
          Engine::raise(Err::RelatedRecordRequired,
                        QStringLiteral("You cannot add or change a record because a related record is required."), sql);
        default:
          break;
      }
      // Reached by a CHECK without the marker and by every extended constraint code not listed
      // above.
      Engine::raise(Err::Reserved, QStringLiteral("The change breaks a rule of the table: %1").arg(msg), sql);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      Engine::raise(Err::TableLocked,
                    QStringLiteral("Could not update; currently locked by another user. (%1)").arg(msg), sql);
    case SQLITE_READONLY:
      Engine::raise(Err::ReadOnlyDatabase, QStringLiteral("Cannot update. Database or object is read-only."), sql);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      Engine::raise(Err::UnrecognizedFormat, QStringLiteral("Unrecognized database format. (%1)").arg(msg), sql);
    case SQLITE_CANTOPEN:
      Engine::raise(Err::CannotOpenDatabase, QStringLiteral("Cannot open the database file. (%1)").arg(msg), sql);
    // A full disk and an I/O failure both map to Reserved with one message; SQLite's own text
    // tells them apart.
    case SQLITE_FULL:
    case SQLITE_IOERR:
      Engine::raise(Err::Reserved, QStringLiteral("Disk or network error. (%1)").arg(msg), sql);
    default:
      break;
  }
  // SQLite's own limits of nesting (its parser's stack, the depth of an expression).
  if (msg.startsWith(QLatin1String("parser stack overflow")) ||
      msg.startsWith(QLatin1String("Expression tree is too large")))
    Engine::raise(Err::QueryTooComplex, QStringLiteral("Query is too complex. (%1)").arg(msg), sql);
  // The remaining codes are told apart by the start of SQLite's message. The tests are
  // case-sensitive, so "Numeric field overflow" never matches the plain "Overflow" test.
  if (msg.startsWith(QLatin1String("Division by zero"))) Engine::raise(Err::DivisionByZero, msg, sql);
  // kMaxValueBytes is only reported in the message; the size check itself happens elsewhere.
  if (primary == SQLITE_TOOBIG || msg.startsWith(QLatin1String("Out of string space")))
    Engine::raise(
        Err::OutOfStringSpace,
        QStringLiteral("Out of string space: a value longer than %1 bytes. (%2)").arg(kMaxValueBytes).arg(msg), sql);
  if (msg.startsWith(QLatin1String("At most one record")))
    Engine::raise(Err::SubqueryRows, QStringLiteral("At most one record can be returned by this subquery."), sql);
  // A value beyond its field's range; SQLite's own for a sum of whole numbers
  // (money) beyond 64 bits.
  if (msg.startsWith(QLatin1String("Numeric field overflow")) || msg.startsWith(QLatin1String("integer overflow")))
    Engine::raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow. (%1)").arg(msg), sql);
  if (msg.startsWith(QLatin1String("Overflow"))) Engine::raise(Err::Overflow, msg, sql);
  if (msg.startsWith(QLatin1String("Data type mismatch"))) Engine::raise(Err::DataTypeMismatchInCriteria, msg, sql);
  if (msg.startsWith(QLatin1String("Data type conversion error"))) Engine::raise(Err::DataTypeConversion, msg, sql);
  if (msg.startsWith(QLatin1String("no such table")))
    Engine::raise(Err::TableNotFound,
                  QStringLiteral("The database engine cannot find the input table or query '%1'.")
                      .arg(msg.section(u':', 1).trimmed()),
                  sql);
  // Any failure that matched nothing above ends here.
  Engine::raise(Err::TypeMismatchInExpression, QStringLiteral("The expression could not be evaluated: %1").arg(msg),
                sql);
}

void StatementFinalizer::operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }

// The raw pointer is wrapped before rc is checked, so anything SQLite handed back on a failure is
// finalized by reset(). The null tail pointer means text after the first statement in sql is
// ignored.
StatementHandle prepareStatement(sqlite3* db, const QByteArray& sql, unsigned flags, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()), flags, &stmt, nullptr);
  StatementHandle owned(stmt);
  if (rc != SQLITE_OK) owned.reset();
  return owned;
}

// On a failed prepare the error names the Jet text, or the SQLite text when no Jet text was given.
// The constructor throws, so no half-made Statement exists.
Statement::Statement(sqlite3* db, const QByteArray& sql, const QString& jetSql) : db_(db), jetSql_(jetSql) {
  int rc = SQLITE_OK;
  stmt_ = prepareStatement(db, sql, 0, rc);
  if (rc != SQLITE_OK) raiseSqliteError(db, rc, jetSql.isEmpty() ? QString::fromUtf8(sql) : jetSql);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_.get()); }

}  // namespace Jet
