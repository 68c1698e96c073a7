#pragma once
// The catalogue of the Jet functions, the operator helpers and the aggregates:
// one entry each, read by everything that needs to know about them. The parser
// checks a call's name and number of arguments against it, the binder takes the
// result's type from it, the renderer writes the call as the entry's SQLite
// function, and registerEngineFunctions registers each entry's implementation
// under that name on every connection.
#include "JetFunctionImpl.h"
#include "JetTypes.h"

#include <cstddef>
#include <string_view>

namespace Jet {

// How the binder types the result of a call.
enum class ResultKind {
  Fixed,     // always `type` (dbUnknown: not known before the call runs)
  Argument,  // the first argument's type when it is a number, otherwise `type`
  Nz,        // the first argument's type, or the second's when the first is not known
  IIf,       // the type both branches share (a Null branch takes the other one's)
};

// How an implementation is registered.
enum FunctionFlags : unsigned {
  kStrict = 1,    // any Null argument gives Null without calling the function
  kVolatile = 2,  // depends on the clock (not deterministic)
};

struct FunctionSpec {
  std::string_view name;     // Jet name, as documented (and as the error messages name it)
  std::string_view sqlName;  // the SQLite function a call is written as: jet_<lower-case name>
  int minArgs;
  int maxArgs;  // -1: any number
  ResultKind result;
  DataType type;
  Fn::Impl impl;
  unsigned flags;
};

// Dates and times are stored as text "YYYY-MM-DD HH:MM:SS", local time.
inline constexpr FunctionSpec kJetFunctions[] = {
    // logic and nulls
    {"IIf", "jet_iif", 3, 3, ResultKind::IIf, dbUnknown, Fn::fnIIf, 0},
    {"Nz", "jet_nz", 1, 2, ResultKind::Nz, dbUnknown, Fn::fnNz, 0},
    {"IsNull", "jet_isnull", 1, 1, ResultKind::Fixed, dbBoolean, Fn::fnIsNull, 0},
    {"IsNumeric", "jet_isnumeric", 1, 1, ResultKind::Fixed, dbBoolean, Fn::fnIsNumeric, 0},
    {"IsDate", "jet_isdate", 1, 1, ResultKind::Fixed, dbBoolean, Fn::fnIsDate, 0},
    {"Switch", "jet_switch", 2, -1, ResultKind::Fixed, dbUnknown, Fn::fnSwitch, 0},
    {"Choose", "jet_choose", 2, -1, ResultKind::Fixed, dbUnknown, Fn::fnChoose, 0},
    // text
    {"Chr", "jet_chr", 1, 1, ResultKind::Fixed, dbText, Fn::fnChr, kStrict},
    {"ChrW", "jet_chrw", 1, 1, ResultKind::Fixed, dbText, Fn::fnChrW, kStrict},
    {"Asc", "jet_asc", 1, 1, ResultKind::Fixed, dbLong, Fn::fnAsc, kStrict},
    {"AscW", "jet_ascw", 1, 1, ResultKind::Fixed, dbLong, Fn::fnAscW, kStrict},
    {"Left", "jet_left", 2, 2, ResultKind::Fixed, dbText, Fn::fnLeft, kStrict},
    {"Right", "jet_right", 2, 2, ResultKind::Fixed, dbText, Fn::fnRight, kStrict},
    {"Mid", "jet_mid", 2, 3, ResultKind::Fixed, dbText, Fn::fnMid, kStrict},
    {"Len", "jet_len", 1, 1, ResultKind::Fixed, dbLong, Fn::fnLen, kStrict},
    // InStr([start,] s1, s2 [, compare])
    {"InStr", "jet_instr", 2, 4, ResultKind::Fixed, dbLong, Fn::fnInStr, kStrict},
    {"InStrRev", "jet_instrrev", 2, 4, ResultKind::Fixed, dbLong, Fn::fnInStrRev, kStrict},
    {"Trim", "jet_trim", 1, 1, ResultKind::Fixed, dbText, Fn::fnTrim, kStrict},
    {"LTrim", "jet_ltrim", 1, 1, ResultKind::Fixed, dbText, Fn::fnLTrim, kStrict},
    {"RTrim", "jet_rtrim", 1, 1, ResultKind::Fixed, dbText, Fn::fnRTrim, kStrict},
    {"UCase", "jet_ucase", 1, 1, ResultKind::Fixed, dbText, Fn::fnUCase, kStrict},
    {"LCase", "jet_lcase", 1, 1, ResultKind::Fixed, dbText, Fn::fnLCase, kStrict},
    {"Space", "jet_space", 1, 1, ResultKind::Fixed, dbText, Fn::fnSpace, kStrict},
    {"String", "jet_string", 2, 2, ResultKind::Fixed, dbText, Fn::fnString, kStrict},
    {"Replace", "jet_replace", 3, 6, ResultKind::Fixed, dbText, Fn::fnReplace, kStrict},
    {"StrComp", "jet_strcomp", 2, 3, ResultKind::Fixed, dbLong, Fn::fnStrComp, kStrict},
    {"StrReverse", "jet_strreverse", 1, 1, ResultKind::Fixed, dbText, Fn::fnStrReverse, kStrict},
    {"Format", "jet_format", 1, 2, ResultKind::Fixed, dbText, Fn::fnFormat, kStrict},
    {"Str", "jet_str", 1, 1, ResultKind::Fixed, dbText, Fn::fnStr, kStrict},
    {"Hex", "jet_hex", 1, 1, ResultKind::Fixed, dbText, Fn::fnHex, kStrict},
    // conversion
    {"Val", "jet_val", 1, 1, ResultKind::Fixed, dbDouble, Fn::fnVal, kStrict},
    {"CLng", "jet_clng", 1, 1, ResultKind::Fixed, dbLong, Fn::fnCLng, kStrict},
    {"CInt", "jet_cint", 1, 1, ResultKind::Fixed, dbInteger, Fn::fnCInt, kStrict},
    {"CByte", "jet_cbyte", 1, 1, ResultKind::Fixed, dbByte, Fn::fnCByte, kStrict},
    {"CDbl", "jet_cdbl", 1, 1, ResultKind::Fixed, dbDouble, Fn::fnCDbl, kStrict},
    {"CSng", "jet_csng", 1, 1, ResultKind::Fixed, dbSingle, Fn::fnCSng, kStrict},
    {"CCur", "jet_ccur", 1, 1, ResultKind::Fixed, dbCurrency, Fn::fnCCur, kStrict},
    {"CDec", "jet_cdec", 1, 1, ResultKind::Fixed, dbDecimal, Fn::fnCDec, kStrict},
    {"CBool", "jet_cbool", 1, 1, ResultKind::Fixed, dbBoolean, Fn::fnCBool, kStrict},
    {"CStr", "jet_cstr", 1, 1, ResultKind::Fixed, dbText, Fn::fnCStr, kStrict},
    {"CDate", "jet_cdate", 1, 1, ResultKind::Fixed, dbDate, Fn::fnCDate, kStrict},
    {"CVar", "jet_cvar", 1, 1, ResultKind::Fixed, dbUnknown, Fn::fnCVar, 0},
    // numbers
    {"Int", "jet_int", 1, 1, ResultKind::Argument, dbDouble, Fn::fnInt, kStrict},
    {"Fix", "jet_fix", 1, 1, ResultKind::Argument, dbDouble, Fn::fnFix, kStrict},
    {"Abs", "jet_abs", 1, 1, ResultKind::Argument, dbDouble, Fn::fnAbs, kStrict},
    {"Sgn", "jet_sgn", 1, 1, ResultKind::Fixed, dbInteger, Fn::fnSgn, kStrict},
    {"Round", "jet_round", 1, 2, ResultKind::Argument, dbDouble, Fn::fnRound, kStrict},
    {"Sqr", "jet_sqr", 1, 1, ResultKind::Fixed, dbDouble, Fn::fnSqr, kStrict},
    // dates and times
    {"Now", "jet_now", 0, 0, ResultKind::Fixed, dbDate, Fn::fnNow, kVolatile},
    {"Date", "jet_date", 0, 0, ResultKind::Fixed, dbDate, Fn::fnDate, kVolatile},
    {"Time", "jet_time", 0, 0, ResultKind::Fixed, dbDate, Fn::fnTime, kVolatile},
    {"DateValue", "jet_datevalue", 1, 1, ResultKind::Fixed, dbDate, Fn::fnDateValue, kStrict},
    {"TimeValue", "jet_timevalue", 1, 1, ResultKind::Fixed, dbDate, Fn::fnTimeValue, kStrict},
    {"DateSerial", "jet_dateserial", 3, 3, ResultKind::Fixed, dbDate, Fn::fnDateSerial, kStrict},
    {"TimeSerial", "jet_timeserial", 3, 3, ResultKind::Fixed, dbDate, Fn::fnTimeSerial, kStrict},
    {"Year", "jet_year", 1, 1, ResultKind::Fixed, dbLong, Fn::fnYear, kStrict},
    {"Month", "jet_month", 1, 1, ResultKind::Fixed, dbLong, Fn::fnMonth, kStrict},
    {"Day", "jet_day", 1, 1, ResultKind::Fixed, dbLong, Fn::fnDay, kStrict},
    {"Hour", "jet_hour", 1, 1, ResultKind::Fixed, dbLong, Fn::fnHour, kStrict},
    {"Minute", "jet_minute", 1, 1, ResultKind::Fixed, dbLong, Fn::fnMinute, kStrict},
    {"Second", "jet_second", 1, 1, ResultKind::Fixed, dbLong, Fn::fnSecond, kStrict},
    {"Weekday", "jet_weekday", 1, 2, ResultKind::Fixed, dbLong, Fn::fnWeekday, kStrict},
    {"DateAdd", "jet_dateadd", 3, 3, ResultKind::Fixed, dbDate, Fn::fnDateAdd, kStrict},
    {"DateDiff", "jet_datediff", 3, 5, ResultKind::Fixed, dbLong, Fn::fnDateDiff, kStrict},
    {"DatePart", "jet_datepart", 2, 4, ResultKind::Fixed, dbLong, Fn::fnDatePart, kStrict},
    {"MonthName", "jet_monthname", 1, 2, ResultKind::Fixed, dbText, Fn::fnMonthName, kStrict},
    {"WeekdayName", "jet_weekdayname", 1, 3, ResultKind::Fixed, dbText, Fn::fnWeekdayName, kStrict},
};

// The helpers the renderer writes for operators that SQLite does not evaluate
// as Jet does; `name` is what their error messages name.
enum class Helper {
  Concat,
  IntDiv,
  Mod,
  Pow,
  Num,
  DateAddDays,
  DateDiffDays,
  Add,
  Sub,
  Mul,
  Div,
  Truth,
  Store,
  MoneyAdd,
  MoneySub,
  MoneyMul,
  MoneyText,
  MoneyUpgrade,
};

inline constexpr FunctionSpec kJetHelpers[] = {
    // a & b & ...: Null counts as "" unless every operand is Null
    {"&", "jet_concat", 1, -1, ResultKind::Fixed, dbText, Fn::opConcat, 0},
    {"\\", "jet_intdiv", 2, 2, ResultKind::Fixed, dbLong, Fn::opIntDiv, kStrict},
    {"Mod", "jet_mod", 2, 2, ResultKind::Fixed, dbLong, Fn::opMod, kStrict},
    {"^", "jet_pow", 2, 2, ResultKind::Fixed, dbDouble, Fn::opPow, kStrict},
    // text as an operand of arithmetic: a mismatch unless it holds a number
    {"arithmetic", "jet_num", 1, 1, ResultKind::Fixed, dbDouble, Fn::opNum, kStrict},
    // date + number, date - number (the number negated)
    {"date arithmetic", "jet_date_add_days", 2, 2, ResultKind::Fixed, dbDate, Fn::opDateAddDays, kStrict},
    // date - date, in days (a double)
    {"date arithmetic", "jet_date_diff_days", 2, 2, ResultKind::Fixed, dbDouble, Fn::opDateDiffDays, kStrict},
    // + - * / with a text operand: Null first (any Null operand gives Null), then
    // the text as the number it holds; + of two texts joins them
    {"+", "jet_add", 2, 2, ResultKind::Fixed, dbUnknown, Fn::opAdd, kStrict},
    {"-", "jet_sub", 2, 2, ResultKind::Fixed, dbUnknown, Fn::opSub, kStrict},
    {"*", "jet_mul", 2, 2, ResultKind::Fixed, dbUnknown, Fn::opMul, kStrict},
    // a / b: also by anything but a number literal other than 0, since division by zero is an error
    {"/", "jet_div", 2, 2, ResultKind::Fixed, dbDouble, Fn::opDiv, kStrict},
    // a value that is not known to be a number or Yes/No standing alone as a
    // condition: True or False by the number its text holds, else a mismatch
    {"criteria expression", "jet_truth", 1, 1, ResultKind::Fixed, dbBoolean, Fn::opTruth, kStrict},
    // jet_store(value, field type, value type): what INSERT and UPDATE write, in the field's kind
    {"INSERT or UPDATE", "jet_store", 3, 3, ResultKind::Fixed, dbUnknown, Fn::opStore, kStrict},
    // money (ten-thousandths, as a CURRENCY field holds it): + - * exactly, an
    // overflow beyond the range; as text, whole
    {"+", "jet_money_add", 2, 2, ResultKind::Fixed, dbCurrency, Fn::opMoneyAdd, kStrict},
    {"-", "jet_money_sub", 2, 2, ResultKind::Fixed, dbCurrency, Fn::opMoneySub, kStrict},
    {"*", "jet_money_mul", 2, 2, ResultKind::Fixed, dbCurrency, Fn::opMoneyMul, kStrict},
    {"&", "jet_money_text", 1, 1, ResultKind::Fixed, dbText, Fn::opMoneyText, kStrict},
    // an amount as a file of an earlier build stored it, in ten-thousandths
    {"CCur", "jet_money_upgrade", 1, 1, ResultKind::Fixed, dbCurrency, Fn::opMoneyUpgrade, kStrict},
};

constexpr const FunctionSpec& helper(Helper h) { return kJetHelpers[static_cast<std::size_t>(h)]; }

// How the binder types the result of an aggregate.
enum class AggregateResult {
  Long,      // Count
  Double,    // StDev, StDevP, Var, VarP
  Average,   // Avg: Currency for a Currency argument, otherwise Double
  Argument,  // the argument's own type and size: Sum, Min, Max, First, Last
};

struct AggregateSpec {
  std::string_view name;     // Jet name
  std::string_view sqlName;  // SQLite's own aggregate, or one registered as jet_<lower-case name>
  AggregateResult result;
  bool star;  // takes * for its argument (Count(*))
  // The registered implementation; nullptr for SQLite's own aggregates.
  void (*step)(sqlite3_context*, int, sqlite3_value**);
  void (*final)(sqlite3_context*);
};

inline constexpr AggregateSpec kJetAggregates[] = {
    {"Count", "COUNT", AggregateResult::Long, true, nullptr, nullptr},
    {"Sum", "SUM", AggregateResult::Argument, false, nullptr, nullptr},
    {"Avg", "AVG", AggregateResult::Average, false, nullptr, nullptr},
    {"Min", "MIN", AggregateResult::Argument, false, nullptr, nullptr},
    {"Max", "MAX", AggregateResult::Argument, false, nullptr, nullptr},
    {"First", "jet_first", AggregateResult::Argument, false, Fn::firstStep, Fn::firstLastFinal},
    {"Last", "jet_last", AggregateResult::Argument, false, Fn::lastStep, Fn::firstLastFinal},
    {"StDev", "jet_stdev", AggregateResult::Double, false, Fn::spreadStep, Fn::spreadFinal<false, true>},
    {"StDevP", "jet_stdevp", AggregateResult::Double, false, Fn::spreadStep, Fn::spreadFinal<true, true>},
    {"Var", "jet_var", AggregateResult::Double, false, Fn::spreadStep, Fn::spreadFinal<false, false>},
    {"VarP", "jet_varp", AggregateResult::Double, false, Fn::spreadStep, Fn::spreadFinal<true, false>},
};

// Avg of money, exactly: the mean of the ten-thousandths, rounded half to the even.
inline constexpr AggregateSpec kMoneyAverage = {"Avg", "jet_money_avg",  AggregateResult::Average,
                                                false, Fn::moneyAvgStep, Fn::moneyAvgFinal};

// Jet's LIKE and the comparison of text without regard to case are registered
// with the functions (JetText.cpp):
//   jet_like_ansi(pattern, text)  LIKE with % and _ (the OLE DB road)
//   like(pattern, text [, escape])  overridden: Jet's LIKE (*, ?, #, [a-z], [!x]), case-insensitive
// The collation JETNOCASE compares and sorts text without regard to case, for every letter.

}  // namespace Jet
