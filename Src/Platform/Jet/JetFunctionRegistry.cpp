// The registration of the Jet functions, operator helpers and aggregates on a
// connection, as SQLite functions named jet_<lower-case name>.
#include "JetCallAdapter.h"
#include "JetFunctionImpl.h"
#include "JetFunctionTable.h"
#include "JetText.h"


#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Jet::Text::detail {
void registerTextRules(sqlite3* db);  // JetText.cpp
}

namespace Jet {
namespace {

using namespace Fn;

enum : unsigned {
  Strict = 1,    // any Null argument gives Null without calling the function
  Volatile = 2,  // depends on the clock
};

struct Def {
  std::string_view jetName;
  Impl impl;
  unsigned flags;
};

const Def kDefs[] = {
    {"IIf", fnIIf, 0},
    {"Nz", fnNz, 0},
    {"IsNull", fnIsNull, 0},
    {"IsNumeric", fnIsNumeric, 0},
    {"IsDate", fnIsDate, 0},
    {"Switch", fnSwitch, 0},
    {"Choose", fnChoose, 0},
    {"Chr", fnChr, Strict},
    {"ChrW", fnChrW, Strict},
    {"Asc", fnAsc, Strict},
    {"AscW", fnAscW, Strict},
    {"Left", fnLeft, Strict},
    {"Right", fnRight, Strict},
    {"Mid", fnMid, Strict},
    {"Len", fnLen, Strict},
    {"InStr", fnInStr, Strict},
    {"InStrRev", fnInStrRev, Strict},
    {"Trim", fnTrim, Strict},
    {"LTrim", fnLTrim, Strict},
    {"RTrim", fnRTrim, Strict},
    {"UCase", fnUCase, Strict},
    {"LCase", fnLCase, Strict},
    {"Space", fnSpace, Strict},
    {"String", fnString, Strict},
    {"Replace", fnReplace, Strict},
    {"StrComp", fnStrComp, Strict},
    {"StrReverse", fnStrReverse, Strict},
    {"Format", fnFormat, Strict},
    {"Str", fnStr, Strict},
    {"Hex", fnHex, Strict},
    {"Val", fnVal, Strict},
    {"CLng", fnCLng, Strict},
    {"CInt", fnCInt, Strict},
    {"CByte", fnCByte, Strict},
    {"CDbl", fnCDbl, Strict},
    {"CSng", fnCSng, Strict},
    {"CCur", fnCCur, Strict},
    {"CDec", fnCDec, Strict},
    {"CBool", fnCBool, Strict},
    {"CStr", fnCStr, Strict},
    {"CDate", fnCDate, Strict},
    {"CVar", fnCVar, 0},
    {"Int", fnInt, Strict},
    {"Fix", fnFix, Strict},
    {"Abs", fnAbs, Strict},
    {"Sgn", fnSgn, Strict},
    {"Round", fnRound, Strict},
    {"Sqr", fnSqr, Strict},
    {"Now", fnNow, Volatile},
    {"Date", fnDate, Volatile},
    {"Time", fnTime, Volatile},
    {"DateValue", fnDateValue, Strict},
    {"TimeValue", fnTimeValue, Strict},
    {"DateSerial", fnDateSerial, Strict},
    {"TimeSerial", fnTimeSerial, Strict},
    {"Year", fnYear, Strict},
    {"Month", fnMonth, Strict},
    {"Day", fnDay, Strict},
    {"Hour", fnHour, Strict},
    {"Minute", fnMinute, Strict},
    {"Second", fnSecond, Strict},
    {"Weekday", fnWeekday, Strict},
    {"DateAdd", fnDateAdd, Strict},
    {"DateDiff", fnDateDiff, Strict},
    {"DatePart", fnDatePart, Strict},
    {"MonthName", fnMonthName, Strict},
    {"WeekdayName", fnWeekdayName, Strict},
};

struct Bound {
  std::string sqlName;
  std::string jetName;
  int minArgs;
  int maxArgs;
  Impl impl;
  unsigned flags;
};

void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const auto* b = static_cast<const Bound*>(sqlite3_user_data(ctx));
  if (argc < b->minArgs || (b->maxArgs >= 0 && argc > b->maxArgs)) {
    const std::string m = "Wrong number of arguments used with function " + b->jetName;
    return sqlite3_result_error(ctx, m.c_str(), -1);
  }
  if (b->flags & Strict) {
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  }
  try {
    b->impl(Call{ctx, argc, argv, b->jetName.c_str()});
  } catch (const FnError& e) {
    sqlite3_result_error(ctx, e.message.c_str(), -1);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

const std::vector<Bound>& boundFunctions() {
  static const std::vector<Bound> all = [] {
    std::vector<Bound> v;
    for (const FunctionSpec& entry : kJetFunctions) {
      const auto* def = std::find_if(std::begin(kDefs), std::end(kDefs),
                                     [&](const Def& d) { return d.jetName == entry.name; });
      if (def == std::end(kDefs))
        throw std::logic_error("No implementation for Jet function " + std::string(entry.name));
      v.push_back({"jet_" + QString::fromLatin1(entry.name.data(), entry.name.size()).toLower().toStdString(),
                   std::string(entry.name), entry.minArgs, entry.maxArgs, def->impl, def->flags});
    }
    v.push_back({"jet_concat", "&", 1, -1, opConcat, 0});
    v.push_back({"jet_intdiv", "\\", 2, 2, opIntDiv, Strict});
    v.push_back({"jet_mod", "Mod", 2, 2, opMod, Strict});
    v.push_back({"jet_pow", "^", 2, 2, opPow, Strict});
    v.push_back({"jet_num", "arithmetic", 1, 1, opNum, Strict});
    v.push_back({"jet_date_add_days", "date arithmetic", 2, 2, opDateAddDays, Strict});
    v.push_back({"jet_date_diff_days", "date arithmetic", 2, 2, opDateDiffDays, Strict});
    return v;
  }();
  return all;
}

void check(sqlite3* db, int rc, const std::string& what) {
  if (rc != SQLITE_OK)
    throw std::runtime_error("Cannot register " + what + ": " + sqlite3_errmsg(db));
}

}  // namespace

void registerEngineFunctions(sqlite3* db) {
  Text::detail::registerTextRules(db);

  for (const Bound& b : boundFunctions()) {
    int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    if (!(b.flags & Volatile)) flags |= SQLITE_DETERMINISTIC;
    const int nArg = b.minArgs == b.maxArgs ? b.minArgs : -1;
    check(db,
          sqlite3_create_function_v2(db, b.sqlName.c_str(), nArg, flags,
                                     const_cast<Bound*>(&b), &trampoline, nullptr, nullptr, nullptr),
          b.sqlName);
  }

  struct Aggregate {
    const char* name;
    const char* jetName;
    void (*step)(sqlite3_context*, int, sqlite3_value**);
    void (*final)(sqlite3_context*);
  };
  static const Aggregate kAggregates[] = {
      {"jet_first", "First", firstStep, firstLastFinal},
      {"jet_last", "Last", lastStep, firstLastFinal},
      {"jet_stdev", "StDev", spreadStep, spreadFinal<false, true>},
      {"jet_stdevp", "StDevP", spreadStep, spreadFinal<true, true>},
      {"jet_var", "Var", spreadStep, spreadFinal<false, false>},
      {"jet_varp", "VarP", spreadStep, spreadFinal<true, false>},
  };
  for (const Aggregate& a : kAggregates) {
    check(db,
          sqlite3_create_function_v2(db, a.name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     const_cast<char*>(a.jetName), nullptr, a.step, a.final, nullptr),
          a.name);
  }
}

}  // namespace Jet
