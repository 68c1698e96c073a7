#pragma once
// Text rules of the engine: case folding for every letter, the JETNOCASE
// collation, and Jet's LIKE.
#include "JetSqlTranslator.h"

#include <QString>

struct sqlite3;

namespace Jet::Text {

// Folds case for every letter (æ/Æ, ø/Ø, å/Å, ü/Ü, ß ...), for equality and look-ups.
QString fold(const QString& s);

// Orders two texts without regard to case, the way the JETNOCASE collation does:
// letters compare by their folded form, so texts that differ only in case are equal;
// the Danish letters come after z as æ, ø, å.
int compare(const QString& a, const QString& b);

// Jet's LIKE (wildcards *, ?, #, [a-z], [!x]) or ANSI's (%, _), without regard to case.
// A malformed pattern (an unclosed "[") matches nothing.
bool like(const QString& text, const QString& pattern, Wildcards wildcards = Wildcards::Jet);

// The texts a Jet LIKE pattern can match all lie, in the order of the JETNOCASE
// collation, at or above `lower` (the pattern's beginning before its first
// wildcard) and below `upper`, so a search by a typed beginning can read an
// index range and test LIKE on that range alone. False when the pattern begins
// with a wildcard, or its beginning holds a letter whose case folding expands
// (ß, ligatures): LIKE and the collation fold those differently.
// `whole`, when given, is set when the pattern is its beginning and '*' alone
// and the range holds no text that LIKE would refuse (no letter of another
// alphabet folds into the beginning, nothing sorts between its bound's letters):
// then the range alone decides.
bool likePrefixRange(const QString& pattern, QString& lower, QString& upper, bool* whole = nullptr);

// A typed text as a Jet LIKE pattern that matches only itself: each of Jet's
// wildcard characters (* ? # [) stands in brackets. With keepStar, a typed "*"
// stays the one wildcard the user may type (searches by a typed beginning).
QString likeLiteral(const QString& typed, bool keepStar = false);

}  // namespace Jet::Text

namespace Jet {
// Registers the JETNOCASE collation, the LIKE override, the operator helpers
// and every function of JetFunctionTable.h on a connection.
void registerEngineFunctions(sqlite3* db);

// The longest value the engine makes or keeps, in bytes (a text as UTF-8): 64 MiB,
// within Jet's memo limit. A longer one is refused (14, Out of string space)
// before it is made.
inline constexpr int kMaxValueBytes = 64 * 1024 * 1024;
}  // namespace Jet
