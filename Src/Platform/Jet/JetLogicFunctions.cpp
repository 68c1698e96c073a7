// The functions of logic and Null: IIf, Nz, IsNull, IsNumeric, IsDate, Switch,
// Choose, CVar, and a value standing alone as a condition.
#include "JetFunctionImpl.h"

#include "JetCallAdapter.h"

#include <sqlite3.h>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Jet::Fn {

// The condition picks argument 1 when true and argument 2 otherwise, and that argument is copied
// as it is, so its type carries through: IIf(x > 0, 'yes', 0) gives text or a number depending on
// x.
void fnIIf(const Call& c) { c.copy(c.boolean(0) ? 1 : 2); }

void fnNz(const Call& c) {
  if (!c.isNull(0)) return c.copy(0);
  if (c.has(1)) return c.copy(1);
  // Nz with a Null value and no second argument gives an empty text, neither Null nor zero.
  c.utf8Result("", 0);
}

void fnIsNull(const Call& c) { c.yesNo(c.isNull(0)); }

void fnIsNumeric(const Call& c) {
  switch (c.type(0)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return c.yesNo(true);
    case SQLITE_TEXT:
      return c.yesNo(parseNumberText(c.utf8(0)).has_value());
    default:
      return c.yesNo(false);
  }
}

// Only a text argument can count as a date; a number is never a date here, even one a date could
// be made from.
void fnIsDate(const Call& c) { c.yesNo(c.type(0) == SQLITE_TEXT && c.dateOpt(0).has_value()); }

void fnSwitch(const Call& c) {
  // An odd count of arguments would leave a last condition with no value, so it is refused before
  // any condition is tested.
  if (c.argc % 2 != 0) invalidArg(c.fn, QStringLiteral("needs pairs of condition and value"));
  // Pairs are tested in order and the first true condition's value is returned; when none is true
  // the result is Null.
  for (int i = 0; i < c.argc; i += 2)
    if (c.boolean(i)) return c.copy(i + 1);
  c.null();
}

void fnChoose(const Call& c) {
  if (c.isNull(0)) return c.null();
  // The index is truncated, not rounded: Choose(2.9, 'a', 'b', 'c') takes idx 2 and copies
  // argument 2, 'b'; 0.5 or 4 fall outside 1 to 3 and give Null.
  const double idx = std::trunc(c.number(0));
  if (idx < 1 || idx > c.argc - 1) return c.null();
  c.copy(static_cast<int>(idx));
}

void fnCVar(const Call& c) { c.copy(0); }

void opTruth(const Call& c) { c.yesNo(c.boolean(0)); }

}  // namespace Jet::Fn
