#pragma once
// SELECT statements that differ only in the literals their WHERE compares
// columns with: the calendar's day, a user's number, a customer's name. Such
// statements share one shape; the plan of a shape is its translation with
// those literals as parameters, so that each statement needs no more than a
// scan of its literals before one prepared statement runs again. The literals
// a plan cannot take (a LIKE pattern, TOP n, a number in money, ...) stay in
// its translation and in its key: statements that differ there have plans of
// their own. Private to the engine.
#include "JetInsertPlan.h"
#include "JetSqlTranslator.h"

#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace Jet {

struct SelectShape {
  QString key;  // the statement with every literal left out (its kind kept)
  std::vector<InsertShape::Literal> literals;
};

struct SelectPlan {
  // Parameter n is the literal literalOf[n-1]; none: statements of this shape
  // take the full translation.
  std::shared_ptr<const Translation> translation;
  std::vector<int> literalOf;  // by parameter: the literal's index in the shape
  std::vector<bool> lifted;    // by literal of the shape: a parameter
};

// The shape of a SELECT with at least one literal; nothing for any other
// statement. A text that does not tokenize fails as its translation would.
std::optional<SelectShape> selectShape(const QString& sql);

// The plan of the statement, from its translation with the compared literals
// lifted; without a translation when none is, or when the statement has
// parameters of its own. Throws as translate does.
SelectPlan planSelect(const QString& sql, const SelectShape& shape, const SchemaCatalog& schema,
                      const Dialect& dialect);

// The key under which statements of the shape share a plan: the shape, and the
// literals a plan of the shape keeps in its text (`lifted` false).
QString selectPlanKey(const QString& sql, const SelectShape& shape, const std::vector<bool>& lifted);

// The values to bind to the plan for one statement of its key: each lifted
// literal in the form the translation would have written it in. False when a
// literal needs the full translation (a date that is none): that one reports it.
bool selectValues(const QString& sql, const SelectShape& shape, const SelectPlan& plan, std::vector<QVariant>& values);

}  // namespace Jet
