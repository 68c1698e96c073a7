// The registration of the catalogue's functions, operator helpers and
// aggregates on a connection, under their SQLite names.
#include "JetCallAdapter.h"
#include "JetFunctionImpl.h"
#include "JetFunctionTable.h"
#include "JetText.h"

#include <sqlite3.h>

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Jet::Text::detail {
void registerTextRules(sqlite3* db);  // JetText.cpp
}

namespace Jet {
namespace {

// A function's SQLite name is jet_ and its Jet name in lower case.
constexpr bool sqlNameFollowsName(const FunctionSpec& f) {
  if (f.sqlName.size() != f.name.size() + 4 || f.sqlName.substr(0, 4) != "jet_") return false;
  for (std::size_t i = 0; i < f.name.size(); ++i) {
    const char c = f.name[i];
    if (f.sqlName[i + 4] != (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c)) return false;
  }
  return true;
}

constexpr bool everySqlNameFollowsName() {
  for (const FunctionSpec& f : kJetFunctions)
    if (!sqlNameFollowsName(f)) return false;
  return true;
}
static_assert(everySqlNameFollowsName(), "a Jet function is registered as jet_<lower-case name>");

// Calls the entry's implementation (the entry is the function's user data).
void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const auto* f = static_cast<const FunctionSpec*>(sqlite3_user_data(ctx));
  if (argc < f->minArgs || (f->maxArgs >= 0 && argc > f->maxArgs)) {
    const std::string m = "Wrong number of arguments used with function " + std::string(f->name);
    return sqlite3_result_error(ctx, m.c_str(), -1);
  }
  if (f->flags & kStrict) {
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  }
  try {
    // Every name in the catalogue is a literal, so its text ends in a 0.
    f->impl(Fn::Call{ctx, argc, argv, f->name.data()});
  } catch (const Fn::FnError& e) {
    sqlite3_result_error(ctx, e.message.c_str(), -1);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void check(sqlite3* db, int rc, std::string_view what) {
  if (rc != SQLITE_OK) throw std::runtime_error("Cannot register " + std::string(what) + ": " + sqlite3_errmsg(db));
}

void registerFunction(sqlite3* db, const FunctionSpec& f) {
  int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS;
  if (!(f.flags & kVolatile)) flags |= SQLITE_DETERMINISTIC;
  const int nArg = f.minArgs == f.maxArgs ? f.minArgs : -1;
  const std::string name(f.sqlName);
  check(db,
        sqlite3_create_function_v2(db, name.c_str(), nArg, flags, const_cast<FunctionSpec*>(&f), &trampoline, nullptr,
                                   nullptr, nullptr),
        f.sqlName);
}

}  // namespace

void registerEngineFunctions(sqlite3* db) {
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
  Text::detail::registerTextRules(db);
  for (const FunctionSpec& f : kJetFunctions) registerFunction(db, f);
  for (const FunctionSpec& f : kJetHelpers) registerFunction(db, f);
  auto aggregates = std::vector<const AggregateSpec*>();
  for (const AggregateSpec& a : kJetAggregates) aggregates.push_back(&a);
  aggregates.push_back(&kMoneyAverage);
  for (const AggregateSpec* ap : aggregates) {
    const AggregateSpec& a = *ap;
    if (!a.step) continue;  // SQLite's own
    const std::string name(a.sqlName);
    // The aggregate's user data is its Jet name, for messages.
    check(db,
          sqlite3_create_function_v2(db, name.c_str(), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     const_cast<char*>(a.name.data()), nullptr, a.step, a.final, nullptr),
          a.sqlName);
  }
  check(db,
        sqlite3_create_function_v2(db, "jet_one", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   nullptr, Fn::oneStep, Fn::firstLastFinal, nullptr),
        "jet_one");
}

}  // namespace Jet
