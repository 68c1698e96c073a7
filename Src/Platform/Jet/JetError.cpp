/*
 * Defines the engine's error exception and one process-wide list that holds the last reported
 * error. raise builds a JetError and passes it to record, which replaces the list with a single
 * entry made of the error's number, its description and the given source. raise then throws the
 * error. Errors lets callers read that entry, and ClearErrors empties the list. ErrorText maps an
 * error number to its general message by searching a fixed table, and falls back to a generic text
 * for any number not in the table.
 */
#include "JetError.h"

namespace Jet {

// The base runtime_error's what() text is fixed here as "Error <n>: <description>", so 3021 with
// "No current record." gives "Error 3021: No current record."; the SQL is kept only in sql_ and
// never appears in what().
JetError::JetError(int number, const QString& description, const QString& sql)
    : std::runtime_error(QStringLiteral("Error %1: %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description),
      sql_(sql) {}

// Uses a different layout from what(): number 3022 with description "x" gives "Err #3022 - x".
QString JetError::text() const { return QStringLiteral("Err #%1 - %2").arg(number_).arg(description_); }

namespace Engine {
namespace {
// The list lives in a function-local static, so it is built on first use whatever order other
// files initialise in, and every caller in the process shares this one list.
std::vector<ErrorInfo>& errorList() {
  static std::vector<ErrorInfo> list;
  return list;
}
}  // namespace

// Returns a reference to the live list, not a copy, so a caller holding it sees any later record
// or ClearErrors.
const std::vector<ErrorInfo>& Errors() { return errorList(); }

void ClearErrors() { errorList().clear(); }

void record(const JetError& e, const QString& source) {
  // assign(1, ...) drops every earlier entry and leaves exactly one; the error's SQL text is not
  // stored in the entry.
  errorList().assign(1, ErrorInfo{e.number(), e.description(), source});
}

void raise(int number, const QString& description, const QString& sql, const QString& source) {
  JetError e(number, description, sql);
  // Recording before the throw means the list already describes this failure when a handler
  // catches it; throw e then throws a copy of e.
  record(e, source);
  throw e;
}

QString ErrorText(int number) {
  struct Entry {
    int number;
    const char* text;
  };
  // A static table built once on the first call; lookups match on the number, and the first
  // matching entry wins.
  static const Entry texts[] = {
      {Err::OutOfStringSpace, "Out of string space."},
      {91, "Object variable or With block variable not set."},
      {Err::Reserved, "Reserved error; there is no message for this error."},
      {Err::InvalidArgument, "Invalid argument."},
      {Err::DuplicateTable, "Table already exists."},
      {Err::DuplicateObject, "Object already exists."},
      {Err::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit."},
      {Err::NoCurrentRecord, "No current record."},
      {Err::DuplicateKey,
       "The changes you requested to the table were not successful because they would create duplicate values in "
       "the index, primary key, or relationship."},
      {Err::FileNotFound, "Could not find file."},
      {Err::ReadOnlyDatabase, "Cannot update. Database or object is read-only."},
      {Err::TransactionNotStarted,
       "You tried to commit or roll back a transaction without first beginning a transaction."},
      {Err::InvalidPath, "Not a valid path."},
      {Err::FileInUse, "Could not use the file; file already in use."},
      {Err::CannotOpenDatabase,
       "Cannot open database. It may not be a database that your application recognizes, or the file may be corrupt."},
      {Err::TooFewParameters, "Too few parameters."},
      {Err::TypeMismatchInExpression, "Type mismatch in expression."},
      {Err::SyntaxErrorInExpression, "Syntax error in query expression."},
      {Err::TableNotFound, "The database engine cannot find the input table or query."},
      {Err::UndefinedFunction, "Undefined function in expression."},
      {Err::NotAggregate,
       "You tried to execute a query that does not include the specified expression as part of an aggregate function."},
      {Err::UnknownInsertField, "The INSERT INTO statement contains an unknown field name."},
      {Err::InvalidStatement,
       "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
      {Err::SyntaxErrorInFrom, "Syntax error in FROM clause."},
      {Err::SyntaxErrorInInsert, "Syntax error in INSERT INTO statement."},
      {Err::SyntaxErrorInQuery, "Syntax error in query. Incomplete query clause."},
      {Err::SyntaxErrorInUpdate, "Syntax error in UPDATE statement."},
      {Err::FieldTooSmall, "The field is too small to accept the amount of data you attempted to add."},
      {Err::FieldNotUpdatable, "Field cannot be updated."},
      {Err::RecordDeleted, "Record is deleted."},
      {Err::RecordChanged,
       "The database engine stopped the process because you and another user are attempting to change the same data "
       "at the same time."},
      {Err::RecordInUse, "The record cannot be deleted or changed because another table includes related records."},
      {Err::RelatedRecordRequired, "You cannot add or change a record because a related record is required."},
      {Err::CouldNotUpdateLocked, "Could not update; currently locked."},
      {Err::InvalidOperation, "Invalid operation."},
      {Err::NotSupported, "Operation is not supported for this type of object."},
      {Err::TableLocked, "Could not use the table; currently locked."},
      {Err::ItemNotFound, "Item not found in this collection."},
      {Err::PropertyNotFound, "Property not found."},
      {Err::SyntaxErrorInCreateTable, "Syntax error in CREATE TABLE statement."},
      {Err::SyntaxErrorInFieldDefinition, "Syntax error in field definition."},
      {Err::SyntaxErrorInAlterTable, "Syntax error in ALTER TABLE statement."},
      {Err::SyntaxErrorInDrop, "Syntax error in DROP TABLE or DROP INDEX."},
      {Err::FieldRequired, "The field cannot contain a Null value."},
      {Err::ZeroLengthString, "Field cannot be a zero-length string."},
      {Err::UnrecognizedFormat, "Unrecognized database format."},
      {Err::NumericFieldOverflow, "Numeric field overflow."},
      {Err::SubqueryRows, "At most one record can be returned by this subquery."},
      {Err::TableNotFoundForDrop, "Table does not exist."},
      {Err::FieldAlreadyExists, "Field already exists in table."},
      {Err::ObjectInvalid, "Object invalid or no longer set."},
      {Err::DataTypeMismatchInCriteria, "Data type mismatch in criteria expression."},
  };
  // A linear scan over the table; its size is small and fixed.
  for (const Entry& e : texts)
    if (e.number == number) return QString::fromLatin1(e.text);
  // Numbers with no entry fall through to here, including some that Err names, such as Overflow or
  // NoCurrentIndex.
  return QStringLiteral("Application-defined or object-defined error");
}

}  // namespace Engine
}  // namespace Jet
