#pragma once
// Jet nests joins in parentheses; SQLite hides the tables of a nested join
// behind a sub-query. The rewriting of a nested join as an equivalent
// left-deep sequence. Private to the engine.
#include "JetSqlAst.h"

#include <vector>

namespace Jet::Sql {

// A join sequence that SQLite reads left to right without parentheses, so
// that every table's rowid stays reachable.
struct Step {
  JoinType type = JoinType::None;
  TableRef* leaf = nullptr;
  Expr* on = nullptr;
  Expr* extra[4] = {};  // conditions ANDed to `on` after re-association
  int extras = 0;
};

// Rewrites the tree as an equivalent left-deep sequence appended to `out`
// (preferring LEFT to RIGHT joins). False when none is known.
bool flatten(TableRef* t, std::vector<Step>& out);

}  // namespace Jet::Sql
