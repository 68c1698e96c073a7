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
  Overflow = 6,  // a number too large for its type
  DivisionByZero = 11,
  OutOfStringSpace = 14,      // a text longer than the engine keeps
  ServerDuplicateKey = 2627,  // a duplicate key, as a database server reports it
  Reserved = 3000,            // fallback for an engine failure without a mapped number
  InvalidArgument = 3001,
  DuplicateTable = 3010,
  DuplicateObject = 3012,  // object '<name>' already exists
  NoCurrentIndex = 3019,   // operation invalid without a current index
  UpdateWithoutEdit = 3020,
  NoCurrentRecord = 3021,
  DuplicateKey = 3022,
  FileNotFound = 3024,
  ReadOnlyDatabase = 3027,
  TransactionNotStarted = 3034,
  InvalidPath = 3044,
  FileInUse = 3045,
  CannotOpenDatabase = 3049,
  TooFewParameters = 3061,
  CannotExecuteSelect = 3065,
  UnknownFieldName = 3070,  // not a valid field name or expression
  TypeMismatchInExpression = 3071,
  SyntaxErrorInExpression = 3075,  // syntax error (missing operator) in query expression
  TableNotFound = 3078,            // cannot find the input table or query
  AmbiguousField = 3079,           // a field of more than one table of FROM; a table twice in FROM
  UndefinedFunction = 3085,
  AggregateNotAllowed = 3096,  // an aggregate function where none may be
  CircularReference = 3102,    // a stored query that uses itself
  CircularAlias = 3103,        // an alias of the SELECT list that uses itself
  NotAggregate = 3122,
  DuplicateOutputDestination = 3124,  // a field written twice by one INSERT or UPDATE
  UnknownInsertField = 3127,
  SpecifyDeleteTable = 3128,  // DELETE through a join without the table to delete from
  InvalidStatement = 3129,
  SyntaxErrorInFrom = 3131,
  SyntaxErrorInInsert = 3134,
  SyntaxErrorInJoin = 3135,
  SyntaxErrorInOrderBy = 3138,
  SyntaxErrorInParameters = 3139,
  SyntaxErrorInQuery = 3141,
  CharactersAfterEnd = 3142,  // characters found after the end of the statement
  SyntaxErrorInUpdate = 3144,
  SyntaxErrorInWhere = 3145,
  InvalidBookmark = 3159,
  FieldTooSmall = 3163,
  FieldNotUpdatable = 3164,
  RecordDeleted = 3167,
  TooManyFields = 3190,  // more fields than a table or a query may have
  FieldDefinedTwice = 3191,
  RecordChanged = 3197,
  RecordInUse = 3200,
  RelatedRecordRequired = 3201,
  CouldNotUpdateLocked = 3218,
  InvalidOperation = 3219,
  NotSupported = 3251,
  TableLocked = 3260,
  ItemNotFound = 3265,
  PropertyNotFound = 3270,
  PrimaryKeyExists = 3283,
  SyntaxErrorInCreateTable = 3290,
  SyntaxErrorInFieldDefinition = 3292,
  SyntaxErrorInAlterTable = 3293,
  SyntaxErrorInDrop = 3295,
  JoinNotSupported = 3296,     // a JOIN's ON without a comparison of its tables
  SubqueryFields = 3306,       // a sub-query that can give more than one field
  UnionColumnMismatch = 3307,  // the members of a union give different numbers of columns
  FieldRequired = 3314,
  ZeroLengthString = 3315,
  UnrecognizedFormat = 3343,
  NumericFieldOverflow = 3349,  // a value beyond the range of the field it is written to
  SubqueryRows = 3354,          // a sub-query for one value gave more than one row
  ValueCountMismatch = 3346,    // INSERT values and fields do not match in number
  ObjectExists = 3367,          // cannot append: an object of that name is in the collection
  QueryTooComplex = 3360,       // a statement nested deeper than the engine follows
  TableNotFoundForDrop = 3376,
  FieldAlreadyExists = 3380,
  ObjectInvalid = 3420,
  DataTypeConversion = 3421,
  DataTypeMismatchInCriteria = 3464,
  DuplicateValue = 3604,  // a duplicate value, as another road reports it (treated as DuplicateKey)
  NotAnIndex = 3800,      // not an index of this table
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
