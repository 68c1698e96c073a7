#pragma once
// Errors of the database engine. Every failure the engine reports is a
// JetError carrying the engine's error number, so callers can test the
// numbers they care about (3021, 3022, 3061, 3167, 3197 ...).
#include <QString>
#include <stdexcept>
#include <vector>

namespace Jet {

namespace Err {
enum : int {
  Reserved = 3000,                 // fallback for an engine failure without a mapped number
  InvalidArgument = 3001,
  CannotOpenDatabase = 3049,
  DuplicateObject = 3012,          // object '<name>' already exists
  UpdateWithoutEdit = 3020,
  NoCurrentRecord = 3021,
  DuplicateKey = 3022,
  FileNotFound = 3024,
  ReadOnlyDatabase = 3027,
  TransactionNotStarted = 3034,
  InvalidPath = 3044,
  FileInUse = 3045,
  TooFewParameters = 3061,
  SyntaxErrorInExpression = 3075,  // syntax error (missing operator) in query expression
  TableNotFound = 3078,            // cannot find the input table or query
  UndefinedFunction = 3085,
  DuplicateTable = 3010,
  TypeMismatchInExpression = 3071,
  NotAggregate = 3122,
  UnknownInsertField = 3127,
  InvalidStatement = 3129,
  SyntaxErrorInFrom = 3131,
  SyntaxErrorInInsert = 3134,
  SyntaxErrorInUpdate = 3144,
  SyntaxErrorInQuery = 3141,
  FieldTooSmall = 3163,
  FieldNotUpdatable = 3164,
  RecordDeleted = 3167,
  RecordChanged = 3197,
  RecordInUse = 3200,
  RelatedRecordRequired = 3201,
  CouldNotUpdateLocked = 3218,
  InvalidOperation = 3219,
  NotSupported = 3251,
  TableLocked = 3260,
  ItemNotFound = 3265,
  PropertyNotFound = 3270,
  SyntaxErrorInCreateTable = 3290,
  SyntaxErrorInFieldDefinition = 3292,
  SyntaxErrorInAlterTable = 3293,
  SyntaxErrorInDrop = 3295,
  FieldRequired = 3314,
  ZeroLengthString = 3315,
  UnrecognizedFormat = 3343,
  TableNotFoundForDrop = 3376,
  FieldAlreadyExists = 3380,
  ObjectInvalid = 3420,
  DataTypeMismatchInCriteria = 3464,
};
}

class JetError : public std::runtime_error {
 public:
  JetError(int number, const QString& description, const QString& sql = {});
  int number() const { return number_; }
  const QString& description() const { return description_; }
  const QString& sql() const { return sql_; }
  // "Err #<n> - <description>"
  QString text() const;

 private:
  int number_;
  QString description_;
  QString sql_;
};

// One entry of the engine's error list (DBEngine.Errors).
struct ErrorInfo {
  int number = 0;
  QString description;
  QString source;  // "DAO.Database", "DAO.Recordset", ...
};

// The engine's error list: the errors of the last failed operation, first the
// most specific one. An operation that fails replaces the list.
namespace Engine {
const std::vector<ErrorInfo>& Errors();
void ClearErrors();
// Records the error in the list (replacing it) and throws it.
[[noreturn]] void raise(int number, const QString& description, const QString& sql = {},
                        const QString& source = QStringLiteral("DAO.Database"));
// Records an error that is already a JetError in the list (used when rethrowing).
void record(const JetError& e, const QString& source = QStringLiteral("DAO.Database"));
// The engine's general text of an error number (without the names a raised error
// fills in); "Application-defined or object-defined error" for a number it has no text for.
QString ErrorText(int number);
}  // namespace Engine

}  // namespace Jet
