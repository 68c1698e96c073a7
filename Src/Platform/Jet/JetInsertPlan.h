#pragma once
// INSERT INTO ... VALUES (...) whose values are constants, the statement a
// program sends again and again with other literals. Statements that differ in
// their literals only share one shape; its plan is their translation with the
// literals as parameters, so each such statement needs no more than a scan of
// its literals and their conversion (the same conversion the translation does)
// before the prepared statement runs again. Private to the engine.
#include "JetSqlLexer.h"
#include "JetSqlTranslator.h"

#include <QVariant>
#include <optional>
#include <vector>

namespace Jet {

struct InsertShape {
  struct Literal {
    int pos = 0;  // the literal's token in the statement
    int len = 0;
    Sql::Tok type = Sql::Tok::String;  // String, Number or Date
    bool negative = false;             // a number after a minus sign
  };
  QString key;  // the statement with its literals left out (their kinds kept)
  std::vector<Literal> literals;
};

struct InsertPlan {
  bool usable = false;           // false: statements of this shape take the full translation
  Translation translation;       // literal n is parameter ?n (no other parameters)
  std::vector<DataType> fields;  // the type of the field each literal is written to
};

// Whether the statement's first word begins with `word` (ignoring case): the
// look that most statements pay before a shape is sought.
bool startsWith(QStringView sql, QStringView word);

// The shape of an INSERT ... VALUES whose values are all literals (True, Null and
// the like count, as part of the shape); nothing for any other statement. A text
// that does not tokenize fails as its translation would.
std::optional<InsertShape> insertShape(const QString& sql);

// The plan of the statement's shape, from its full translation with the literals
// lifted; not usable when they cannot all be lifted. Throws as translate does.
InsertPlan planInsert(const QString& sql, const InsertShape& shape, const SchemaCatalog& schema,
                      const Dialect& dialect);

// The values to bind for one statement of a plan's shape: each literal converted
// for its field and put in the form the translation would have written it in.
// False when a literal needs the full translation (it has no form in its field's
// type, or is no valid number or date): that one reports the error.
bool liftedValues(const QString& sql, const InsertShape& shape, const InsertPlan& plan, std::vector<QVariant>& values);

}  // namespace Jet
