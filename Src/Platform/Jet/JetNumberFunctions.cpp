// The numeric functions and conversions, and the arithmetic operators that
// SQLite does not do as Jet does (\\, Mod, ^, text as a number).
#include "JetFunctionImpl.h"

#include "JetCallAdapter.h"
#include "JetTypes.h"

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
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Jet::Fn {

Decimal toDecimal(double ax, int decimals, bool halfEven) {
  ax = std::fabs(ax);
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  const auto dot = s.find('.');
  std::string ip = s.substr(0, dot);
  std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  if (static_cast<int>(fp.size()) <= decimals) {
    fp.append(decimals - fp.size(), '0');
  } else {
    const char first = fp[decimals];
    const bool restNonZero = fp.find_first_not_of('0', decimals + 1) != std::string::npos;
    fp.resize(decimals);
    const char lastKept = decimals > 0 ? fp.back() : (ip.empty() ? '0' : ip.back());
    bool up = first > '5' || (first == '5' && restNonZero);
    if (first == '5' && !restNonZero) up = halfEven ? ((lastKept - '0') % 2 == 1) : true;
    if (up) {
      std::string all = ip + fp;
      int i = static_cast<int>(all.size()) - 1;
      while (i >= 0 && all[i] == '9') all[i--] = '0';
      if (i >= 0)
        ++all[i];
      else
        all.insert(all.begin(), '1');
      ip = all.substr(0, all.size() - decimals);
      fp = all.substr(all.size() - decimals);
    }
  }
  const auto nz = ip.find_first_not_of('0');
  ip = nz == std::string::npos ? std::string() : ip.substr(nz);
  return {ip, fp};
}

namespace {

double fromDecimal(const Decimal& d, bool negative) {
  std::string s = (d.intDigits.empty() ? std::string("0") : d.intDigits);
  if (!d.fracDigits.empty()) s += "." + d.fracDigits;
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return negative ? -v : v;
}

}  // namespace

namespace {

double roundDecimal(double x, int decimals, bool halfEven) {
  if (!std::isfinite(x)) return x;
  return fromDecimal(toDecimal(x, decimals, halfEven), x < 0);
}

}  // namespace

void fnVal(const Call& c) {
  if (c.type(0) == SQLITE_INTEGER || c.type(0) == SQLITE_FLOAT) return c.copy(0);
  c.numberResult(valOf(c.utf8(0), c.fn));
}

void fnCLng(const Call& c) { c.integer(c.whole(0, INT32_MIN, INT32_MAX)); }
void fnCInt(const Call& c) { c.integer(c.whole(0, -32768, 32767)); }
void fnCByte(const Call& c) { c.integer(c.whole(0, 0, 255)); }

void fnCDbl(const Call& c) { c.numberResult(c.number(0)); }

void fnCSng(const Call& c) {
  const double v = c.number(0);
  if (std::fabs(v) > FLT_MAX) overflow(c.fn);
  // A single keeps about seven digits; give the value it shows.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  double s = 0;
  std::from_chars(buf, r.ptr, s);
  c.numberResult(s);
}

// Money in SQL is a whole number of ten-thousandths (as a CURRENCY field holds
// it): CCur gives that number, and the money operators work on it exactly.
void fnCCur(const Call& c) {
  std::optional<qint64> units;
  if (c.type(0) == SQLITE_INTEGER) {
    qint64 scaled = 0;
    if (__builtin_mul_overflow(static_cast<qint64>(sqlite3_value_int64(c.value(0))), Money::kScale, &scaled))
      overflow(c.fn);
    units = scaled;
  } else {
    if (c.type(0) == SQLITE_TEXT) {
      bool beyond = false;
      units = moneyFromText(c.text(0), &beyond);
      if (beyond) overflow(c.fn);
    }
    if (!units) {
      units = moneyFromDouble(c.number(0));
      if (!units) overflow(c.fn);
    }
  }
  sqlite3_result_int64(c.ctx, *units);
}

void opMoneyAdd(const Call& c) {
  qint64 r = 0;
  if (__builtin_add_overflow(sqlite3_value_int64(c.value(0)), sqlite3_value_int64(c.value(1)), &r)) overflow("+");
  sqlite3_result_int64(c.ctx, r);
}

void opMoneySub(const Call& c) {
  qint64 r = 0;
  if (__builtin_sub_overflow(sqlite3_value_int64(c.value(0)), sqlite3_value_int64(c.value(1)), &r)) overflow("-");
  sqlite3_result_int64(c.ctx, r);
}

// A product of two amounts, rounded to four decimals, half to the even.
void opMoneyMul(const Call& c) {
  const __int128 p = static_cast<__int128>(sqlite3_value_int64(c.value(0))) * sqlite3_value_int64(c.value(1));
  __int128 q = p / Money::kScale;
  const __int128 rest = p % Money::kScale;
  const __int128 twice = rest < 0 ? -2 * rest : 2 * rest;
  if (twice > Money::kScale || (twice == Money::kScale && q % 2 != 0)) q += rest < 0 ? -1 : 1;
  if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min()) overflow("*");
  sqlite3_result_int64(c.ctx, static_cast<qint64>(q));
}

// An amount as a file of an earlier build stored it; a value beyond the range stays as it was.
void opMoneyUpgrade(const Call& c) {
  std::optional<qint64> units;
  if (c.type(0) == SQLITE_INTEGER) {
    qint64 scaled = 0;
    if (!__builtin_mul_overflow(static_cast<qint64>(sqlite3_value_int64(c.value(0))), Money::kScale, &scaled))
      units = scaled;
  } else if (c.type(0) == SQLITE_FLOAT) {
    units = moneyFromDouble(sqlite3_value_double(c.value(0)));
  }
  if (!units) return c.copy(0);
  sqlite3_result_int64(c.ctx, *units);
}

// An amount as text, whole: "1234567890123.4567".
void opMoneyText(const Call& c) {
  const QByteArray t = Money{sqlite3_value_int64(c.value(0))}.toString().toLatin1();
  sqlite3_result_text(c.ctx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

void fnCDec(const Call& c) {
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(c.number(0));
}

void fnCBool(const Call& c) {
  if (auto b = c.boolOpt(0)) return c.yesNo(*b);
  mismatch(c.fn, QStringLiteral("'%1' is not True or False").arg(c.text(0)));
}

namespace {

// numbers: a date stays a date under Int and Fix (Int(Now()) is today).
bool isDateText(const Call& c, int i) {
  return c.type(i) == SQLITE_TEXT && !parseNumberText(c.utf8(i)) && c.dateOpt(i).has_value();
}

}  // namespace

void fnInt(const Call& c) {
  if (isDateText(c, 0)) return c.dateResult({c.date(0).day, 0});
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(std::floor(c.number(0)));
}

void fnFix(const Call& c) {
  if (isDateText(c, 0)) return c.dateResult({c.date(0).day, 0});
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(std::trunc(c.number(0)));
}

void fnAbs(const Call& c) {
  if (c.type(0) == SQLITE_INTEGER) {
    const qint64 v = sqlite3_value_int64(c.value(0));
    if (v == INT64_MIN) overflow(c.fn);
    return c.integer(v < 0 ? -v : v);
  }
  c.numberResult(std::fabs(c.number(0)));
}

void fnSgn(const Call& c) {
  const double v = c.number(0);
  c.integer(v > 0 ? 1 : (v < 0 ? -1 : 0));
}

void fnRound(const Call& c) {
  const qint64 places = c.has(1) ? c.whole(1) : 0;
  if (places < 0 || places > 22) invalidArg(c.fn, QStringLiteral("decimals must be 0 to 22"));
  if (c.type(0) == SQLITE_INTEGER) return c.copy(0);
  c.numberResult(roundDecimal(c.number(0), static_cast<int>(places), true));
}

void fnSqr(const Call& c) {
  const double v = c.number(0);
  if (v < 0) invalidArg(c.fn, QStringLiteral("negative number"));
  c.numberResult(std::sqrt(v));
}

namespace {

// Both operands of \ and Mod are rounded to whole numbers first.
std::pair<qint64, qint64> integerOperands(const Call& c) {
  const qint64 a = c.whole(0, -(qint64(1) << 53), qint64(1) << 53);
  const qint64 b = c.whole(1, -(qint64(1) << 53), qint64(1) << 53);
  if (b == 0) fail("Division by zero", c.fn);
  return {a, b};
}

}  // namespace

void opIntDiv(const Call& c) {
  const auto [a, b] = integerOperands(c);
  c.integer(a / b);
}

void opMod(const Call& c) {
  const auto [a, b] = integerOperands(c);
  c.integer(a % b);
}

void opDiv(const Call& c) {
  const double a = c.number(0), b = c.number(1);
  if (b == 0) fail("Division by zero", c.fn);
  const double q = a / b;
  if (!std::isfinite(q)) overflow(c.fn);
  sqlite3_result_double(c.ctx, q);
}

void opPow(const Call& c) {
  const double a = c.number(0), b = c.number(1);
  if (a == 0 && b < 0) fail("Division by zero", c.fn);
  if (a < 0 && b != std::trunc(b)) invalidArg(c.fn, QStringLiteral("a negative number to a fractional power"));
  c.numberResult(std::pow(a, b));
}

// Text as an operand of arithmetic: the number it holds, or a data type mismatch.
void opNum(const Call& c) { c.numberResult(c.number(0)); }

// Arithmetic with a text operand. The helpers are strict: a Null operand gives
// Null before the text is looked at, so 'a' + Null is Null, not a mismatch.
void opAdd(const Call& c) {
  if (c.type(0) == SQLITE_TEXT && c.type(1) == SQLITE_TEXT) return c.textResult(c.text(0) + c.text(1));
  c.numberResult(c.number(0) + c.number(1));
}

void opSub(const Call& c) { c.numberResult(c.number(0) - c.number(1)); }

void opMul(const Call& c) { c.numberResult(c.number(0) * c.number(1)); }

}  // namespace Jet::Fn
