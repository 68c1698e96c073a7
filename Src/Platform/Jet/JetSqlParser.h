#pragma once
// Recursive-descent parser of Jet SQL: tokens to the statement tree.
#include "JetSqlAst.h"

namespace Jet::Sql {

// Parses the context's statement. Tables named in FROM, INSERT, UPDATE and
// DELETE are looked up while parsing; a stored query named in FROM is parsed
// in its place. Throws JetError on anything it does not accept.
Statement* parseStatement(Context& cx);

// The key under which a parameter name is compared: its parts, without
// brackets, joined by their separators, folded.
QString parameterKey(const Expr* name);

// Whether two names are the same without regard to case (for every letter).
bool sameName(QStringView a, QStringView b);

}  // namespace Jet::Sql
