#pragma once
// The implementations of the Jet functions, the operator helpers and the
// aggregates, each in the file of its kind, and what those files share.
// Private to the engine.
#include <QString>
#include <string>

class QDate;
struct sqlite3_context;
struct sqlite3_value;

namespace Jet::Fn {

struct Call;  // JetCallAdapter.h
struct Moment;

// A function's implementation.
using Impl = void (*)(const Call&);

// ---- shared between the files

// The decimal digits of |x| rounded to `decimals` places, worked on the shortest
// decimal form of x so that 2.675 rounds as the decimal 2.675 does.
struct Decimal {
  std::string intDigits;   // no leading zeros; empty for 0
  std::string fracDigits;  // exactly `decimals` digits
};

Decimal toDecimal(double ax, int decimals, bool halfEven);  // JetNumberFunctions.cpp

extern const char* const kMonthNames[12];  // JetDateFunctions.cpp
extern const char* const kDayNames[7];
// Day of the week, Sunday = 1 .. Saturday = 7.
int sundayDow(const QDate& d);
int weekOfYear(const QDate& d, int firstDay, int firstWeek);

// The general form of a date: the date alone at midnight, the time alone on
// the day zero, otherwise both (also what CStr gives for a date). JetFormat.cpp
QString generalDate(const Moment& m);

// ---- logic and nulls (JetLogicFunctions.cpp)
void fnIIf(const Call& c);
void fnNz(const Call& c);
void fnIsNull(const Call& c);
void fnIsNumeric(const Call& c);
void fnIsDate(const Call& c);
void fnSwitch(const Call& c);
void fnChoose(const Call& c);
void fnCVar(const Call& c);
void opTruth(const Call& c);  // a value standing alone as a condition

// ---- text (JetTextFunctions.cpp)
void fnChr(const Call& c);
void fnChrW(const Call& c);
void fnAsc(const Call& c);
void fnAscW(const Call& c);
void fnLeft(const Call& c);
void fnRight(const Call& c);
void fnMid(const Call& c);
void fnLen(const Call& c);
void fnInStr(const Call& c);
void fnInStrRev(const Call& c);
void fnTrim(const Call& c);
void fnLTrim(const Call& c);
void fnRTrim(const Call& c);
void fnUCase(const Call& c);
void fnLCase(const Call& c);
void fnSpace(const Call& c);
void fnString(const Call& c);
void fnReplace(const Call& c);
void fnStrComp(const Call& c);
void fnStrReverse(const Call& c);
void fnStr(const Call& c);
void fnHex(const Call& c);
void fnCStr(const Call& c);
void opConcat(const Call& c);  // the & operator

// ---- Format (JetFormat.cpp)
void fnFormat(const Call& c);

// ---- numbers and conversions (JetNumberFunctions.cpp)
void fnVal(const Call& c);
void fnCLng(const Call& c);
void fnCInt(const Call& c);
void fnCByte(const Call& c);
void fnCDbl(const Call& c);
void fnCSng(const Call& c);
void fnCCur(const Call& c);
void fnCDec(const Call& c);
void fnCBool(const Call& c);
void fnInt(const Call& c);
void fnFix(const Call& c);
void fnAbs(const Call& c);
void fnSgn(const Call& c);
void fnRound(const Call& c);
void fnSqr(const Call& c);
void opIntDiv(const Call& c);  // the \\ operator
void opMod(const Call& c);     // Mod
void opDiv(const Call& c);     // the / operator
void opPow(const Call& c);     // ^
void opNum(const Call& c);     // text as an operand of arithmetic
void opAdd(const Call& c);     // + with a text operand: concatenation of two texts, else a sum
void opSub(const Call& c);     // - with a text operand
void opMul(const Call& c);     // * with a text operand

// ---- dates and times (JetDateFunctions.cpp)
void fnCDate(const Call& c);
void fnNow(const Call& c);
void fnDate(const Call& c);
void fnTime(const Call& c);
void fnDateValue(const Call& c);
void fnTimeValue(const Call& c);
void fnDateSerial(const Call& c);
void fnTimeSerial(const Call& c);
void fnYear(const Call& c);
void fnMonth(const Call& c);
void fnDay(const Call& c);
void fnHour(const Call& c);
void fnMinute(const Call& c);
void fnSecond(const Call& c);
void fnWeekday(const Call& c);
void fnDateAdd(const Call& c);
void fnDateDiff(const Call& c);
void fnDatePart(const Call& c);
void fnMonthName(const Call& c);
void fnWeekdayName(const Call& c);
void opDateAddDays(const Call& c);   // date + number, date - number
void opDateDiffDays(const Call& c);  // date - date

// ---- writing fields (JetValues.cpp)
void opStore(const Call& c);  // a value INSERT or UPDATE writes, in the field's kind

// ---- money (JetNumberFunctions.cpp): ten-thousandths, as a CURRENCY field holds them
void opMoneyAdd(const Call& c);
void opMoneySub(const Call& c);
void opMoneyMul(const Call& c);
void opMoneyText(const Call& c);
void opMoneyUpgrade(const Call& c);

// ---- aggregates (JetAggregates.cpp)
void firstStep(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void moneyAvgStep(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void moneyAvgFinal(sqlite3_context* ctx);
void lastStep(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void oneStep(sqlite3_context* ctx, int argc, sqlite3_value** argv);  // with firstLastFinal
void firstLastFinal(sqlite3_context* ctx);
void spreadStep(sqlite3_context* ctx, int argc, sqlite3_value** argv);
// StDev (Root) and Var, of a sample or of the whole population.
template <bool Population, bool Root>
void spreadFinal(sqlite3_context* ctx);

}  // namespace Jet::Fn
