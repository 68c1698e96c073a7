// The aggregates SQLite does not have: First, Last, StDev, StDevP, Var, VarP.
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

// Per-group state of First, Last and jet_one. SQLite zero-fills the aggregate context when it
// first allocates it, so value starts null and seen false.
struct FirstLast {
  sqlite3_value* value;
  bool seen;
};

void firstStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* s = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  // Only the first row is kept; a Null first value is kept as a Null copy, so First can be Null.
  if (s->seen) return;
  s->value = sqlite3_value_dup(argv[0]);
  s->seen = true;
}

// jet_one(value): the value of a sub-query that stands for one value; a second
// row is an error, as it is in Jet.
void oneStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* s = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  // A second row, even after a Null first one, makes the query fail with the message Jet gives.
  if (s->seen) return sqlite3_result_error(ctx, "At most one record can be returned by this subquery.", -1);
  s->value = sqlite3_value_dup(argv[0]);
  s->seen = true;
}

void lastStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* s = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  // The previous copy is freed and the latest kept, so Last is the value of the final row in the
  // order SQLite feeds the rows; freeing null on the first row does nothing.
  sqlite3_value_free(s->value);
  s->value = sqlite3_value_dup(argv[0]);
  s->seen = true;
}

void firstLastFinal(sqlite3_context* ctx) {
  // Size 0 allocates nothing, so a group with no rows gets a null state and a Null result.
  auto* s = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, 0));
  if (!s || !s->value) return sqlite3_result_null(ctx);
  sqlite3_result_value(ctx, s->value);
  sqlite3_value_free(s->value);
  // Cleared after the free, so the copy cannot be freed a second time.
  s->value = nullptr;
}

// SQLite's aggregate memory is aligned for 8 bytes only: the 128-bit sum is
// copied in and out.
struct MoneySum {
  unsigned char sum[sizeof(__int128)];
  qint64 n;
};

void moneyAvgStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // Null amounts are skipped and not counted in n; fewer than 2^63 values of 64 bits add up within
  // 128 bits.
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
  auto* s = static_cast<MoneySum*>(sqlite3_aggregate_context(ctx, sizeof(MoneySum)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  __int128 sum;
  std::memcpy(&sum, s->sum, sizeof sum);
  sum += sqlite3_value_int64(argv[0]);
  std::memcpy(s->sum, &sum, sizeof sum);
  ++s->n;
}

void moneyAvgFinal(sqlite3_context* ctx) {
  auto* s = static_cast<MoneySum*>(sqlite3_aggregate_context(ctx, 0));
  if (!s || s->n == 0) return sqlite3_result_null(ctx);
  __int128 total;
  std::memcpy(&total, s->sum, sizeof total);
  // The mean of amounts within the range is within it.
  __int128 q = total / s->n;
  const __int128 rest = total % s->n;
  const __int128 twice = rest < 0 ? -2 * rest : 2 * rest;
  // Rounds half to even: q is truncated toward zero and twice the remainder decides. Total 5 over
  // n 2 gives 2 (rest 1, q even); 7 over 2 gives 4; -7 over 2 gives q -3, rest -1, so -4.
  if (twice > s->n || (twice == s->n && q % 2 != 0)) q += rest < 0 ? -1 : 1;
  sqlite3_result_int64(ctx, static_cast<qint64>(q));
}

struct Moments {
  qint64 n;
  double mean;
  double m2;
};

void spreadStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
  auto* s = static_cast<Moments*>(sqlite3_aggregate_context(ctx, sizeof(Moments)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  // The argument is converted through the call adapter; a value it cannot turn into a number ends
  // the query with the adapter's message.
  Call c{ctx, 1, argv, static_cast<const char*>(sqlite3_user_data(ctx))};
  double x = 0;
  try {
    x = c.number(0);
  } catch (const FnError& e) {
    return sqlite3_result_error(ctx, e.message.c_str(), -1);
  }
  // Welford's running mean and sum of squares.
  ++s->n;
  const double delta = x - s->mean;
  s->mean += delta / static_cast<double>(s->n);
  // Uses the already updated mean. Values 2 then 4: after the first, mean 2 and m2 0; after the
  // second, delta 2, mean 3, m2 = 2 * (4 - 3) = 2, so Var = 2 / 1 = 2 and VarP = 2 / 2 = 1.
  s->m2 += delta * (x - s->mean);
}

template <bool Population, bool Root>
void spreadFinal(sqlite3_context* ctx) {
  auto* s = static_cast<Moments*>(sqlite3_aggregate_context(ctx, 0));
  const qint64 need = Population ? 1 : 2;
  // The sample forms need two values and the population forms one; fewer, or no row at all (a null
  // state), give Null.
  if (!s || s->n < need) return sqlite3_result_null(ctx);
  const double var = s->m2 / static_cast<double>(Population ? s->n : s->n - 1);
  sqlite3_result_double(ctx, Root ? std::sqrt(var) : var);
}

// The four combinations: sample or population, with or without the square root.
template void spreadFinal<false, true>(sqlite3_context*);
template void spreadFinal<true, true>(sqlite3_context*);
template void spreadFinal<false, false>(sqlite3_context*);
template void spreadFinal<true, false>(sqlite3_context*);

}  // namespace Jet::Fn
