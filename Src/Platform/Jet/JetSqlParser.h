#pragma once
// Recursive-descent parser of Jet SQL: tokens to the statement tree.
#include "JetSqlAst.h"

#include <optional>

namespace Jet::Sql {

// How deep a statement may nest: brackets, function calls, NOT and signs,
// sub-queries, FROM items and stored queries all count, as does every level of
// an expression tree (a chain of AND is as tall as it is long). The parser
// refuses anything deeper (error 3360), so the binder and the renderer, which
// recurse over the tree, stay far from the end of the stack; SQLite's own
// limit of expression depth (1000) lies above this one as well.
inline constexpr int kMaxNesting = 500;

// The fields of a table, of a query's result and of one INSERT or UPDATE: the
// engine's limit, as Jet has it (error 3190).
inline constexpr int kMaxFields = 255;

// Parses the context's statement. Tables named in FROM, INSERT, UPDATE and
// DELETE are looked up while parsing; a stored query named in FROM is parsed
// in its place. Throws JetError on anything it does not accept.
Statement* parseStatement(Context& cx);

// The key under which a parameter name is compared: its parts, without
// brackets, joined by their separators, folded.
QString parameterKey(const Expr* name);

// The text inside a #...# date literal in the stored form, read as the parser
// reads it; nothing when it is no date.
std::optional<QString> storedDateLiteral(QStringView inner);

// Whether two names are the same without regard to case (for every letter).
bool sameName(QStringView a, QStringView b);

}  // namespace Jet::Sql
