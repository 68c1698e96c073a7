#pragma once
// The Jet functions that statements may call. The SQL translator checks calls
// against this table and writes them as calls of the SQLite function
// `jet_<lower-case name>`; JetFunctions registers those on every connection.
#include "JetTypes.h"

#include <string_view>

namespace Jet {

// What a function gives, for the translator's type rules.
enum class ResultKind { Any, Text, Number, Date, Boolean };

struct FunctionSpec {
  std::string_view name;    // Jet name, as documented
  int minArgs;
  int maxArgs;              // -1: any number
  ResultKind result;
};

inline constexpr FunctionSpec kJetFunctions[] = {
    // logic and nulls
    {"IIf", 3, 3, ResultKind::Any},
    {"Nz", 1, 2, ResultKind::Any},
    {"IsNull", 1, 1, ResultKind::Boolean},
    {"IsNumeric", 1, 1, ResultKind::Boolean},
    {"IsDate", 1, 1, ResultKind::Boolean},
    {"Switch", 2, -1, ResultKind::Any},
    {"Choose", 2, -1, ResultKind::Any},
    // text
    {"Chr", 1, 1, ResultKind::Text},
    {"ChrW", 1, 1, ResultKind::Text},
    {"Asc", 1, 1, ResultKind::Number},
    {"AscW", 1, 1, ResultKind::Number},
    {"Left", 2, 2, ResultKind::Text},
    {"Right", 2, 2, ResultKind::Text},
    {"Mid", 2, 3, ResultKind::Text},
    {"Len", 1, 1, ResultKind::Number},
    {"InStr", 2, 4, ResultKind::Number},   // InStr([start,] s1, s2 [, compare])
    {"InStrRev", 2, 4, ResultKind::Number},
    {"Trim", 1, 1, ResultKind::Text},
    {"LTrim", 1, 1, ResultKind::Text},
    {"RTrim", 1, 1, ResultKind::Text},
    {"UCase", 1, 1, ResultKind::Text},
    {"LCase", 1, 1, ResultKind::Text},
    {"Space", 1, 1, ResultKind::Text},
    {"String", 2, 2, ResultKind::Text},
    {"Replace", 3, 6, ResultKind::Text},
    {"StrComp", 2, 3, ResultKind::Number},
    {"StrReverse", 1, 1, ResultKind::Text},
    {"Format", 1, 2, ResultKind::Text},
    {"Str", 1, 1, ResultKind::Text},
    {"Hex", 1, 1, ResultKind::Text},
    // conversion
    {"Val", 1, 1, ResultKind::Number},
    {"CLng", 1, 1, ResultKind::Number},
    {"CInt", 1, 1, ResultKind::Number},
    {"CByte", 1, 1, ResultKind::Number},
    {"CDbl", 1, 1, ResultKind::Number},
    {"CSng", 1, 1, ResultKind::Number},
    {"CCur", 1, 1, ResultKind::Number},
    {"CDec", 1, 1, ResultKind::Number},
    {"CBool", 1, 1, ResultKind::Boolean},
    {"CStr", 1, 1, ResultKind::Text},
    {"CDate", 1, 1, ResultKind::Date},
    {"CVar", 1, 1, ResultKind::Any},
    // numbers
    {"Int", 1, 1, ResultKind::Number},
    {"Fix", 1, 1, ResultKind::Number},
    {"Abs", 1, 1, ResultKind::Number},
    {"Sgn", 1, 1, ResultKind::Number},
    {"Round", 1, 2, ResultKind::Number},
    {"Sqr", 1, 1, ResultKind::Number},
    // dates and times (stored as text "YYYY-MM-DD HH:MM:SS", local time)
    {"Now", 0, 0, ResultKind::Date},
    {"Date", 0, 0, ResultKind::Date},
    {"Time", 0, 0, ResultKind::Date},
    {"DateValue", 1, 1, ResultKind::Date},
    {"TimeValue", 1, 1, ResultKind::Date},
    {"DateSerial", 3, 3, ResultKind::Date},
    {"TimeSerial", 3, 3, ResultKind::Date},
    {"Year", 1, 1, ResultKind::Number},
    {"Month", 1, 1, ResultKind::Number},
    {"Day", 1, 1, ResultKind::Number},
    {"Hour", 1, 1, ResultKind::Number},
    {"Minute", 1, 1, ResultKind::Number},
    {"Second", 1, 1, ResultKind::Number},
    {"Weekday", 1, 2, ResultKind::Number},
    {"DateAdd", 3, 3, ResultKind::Date},
    {"DateDiff", 3, 5, ResultKind::Number},
    {"DatePart", 2, 4, ResultKind::Number},
    {"MonthName", 1, 2, ResultKind::Text},
    {"WeekdayName", 1, 3, ResultKind::Text},
};

// Aggregates are written as SQLite's own (Count, Sum, Avg, Min, Max) or as
// registered aggregates jet_first, jet_last, jet_stdev, jet_stdevp, jet_var, jet_varp.
inline constexpr std::string_view kJetAggregates[] = {
    "Count", "Sum", "Avg", "Min", "Max", "First", "Last", "StDev", "StDevP", "Var", "VarP",
};

// Helper functions the translator writes for operators, registered beside the Jet functions:
//   jet_concat(a, b, ...)     the & operator: Null counts as "" unless every operand is Null
//   jet_intdiv(a, b)          the \ operator
//   jet_mod(a, b)             the Mod operator
//   jet_pow(a, b)             the ^ operator
//   jet_num(t)                text as an operand of arithmetic (a mismatch unless it holds a number)
//   jet_date_add_days(d, n)   date + number, date - number (n negated)
//   jet_date_diff_days(a, b)  date - date, in days (a double)
//   jet_like_ansi(pattern, text)  LIKE with % and _ (the OLE DB road)
//   like(pattern, text [, escape])  overridden: Jet's LIKE (*, ?, #, [a-z], [!x]), case-insensitive
// The collation JETNOCASE compares and sorts text without regard to case, for every letter.

}  // namespace Jet
