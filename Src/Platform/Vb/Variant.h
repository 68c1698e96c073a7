#pragma once
// The program's one value type.
//
// Fields, controls and the engine speak QVariant (an invalid QVariant is
// Null). The program's own procedures work on loosely typed values whose rules
// QVariant does not keep: Empty (a value never set) apart from Null, an exact
// money amount, the numbered value types (2 Integer, 3 Long, 4 Single,
// 5 Double, 6 Currency, 7 Date, 8 String, 11 Boolean, 17 Byte) and the
// conversion rules between them (rounding half to even, overflow and type
// mismatch errors, -1 for True). Vb::Variant is that value: a small type that
// is made from a QVariant implicitly and gives one back with toQVariant(),
// so every layer can pass values on without thinking of the difference.
//
// Decisions:
// - Empty and Null both become an invalid QVariant (the engine stores Null);
//   a Currency becomes the engine's exact money value (Jet::Money), which a
//   CURRENCY field gives and takes, and which is a Currency again.
// - A whole number from a QVariant is a Long when it fits in 32 bits, else a Double.
// - Numbers turn into text with a point as decimal separator, whatever the
//   locale; text turns into a number with a point, or with the locale's own
//   separator when the text has no other reading.
// - Dates turn into text as "yyyy-MM-dd", "HH:mm:ss" or both (a date without
//   a time, a time on the day zero, or both). Text turns into a date from the
//   forms the engine's literals take ("yyyy-MM-dd[ HH:mm[:ss]]", "M/D/YYYY [time]",
//   a time alone) and the day-first form "d.M.yyyy [time]".
// - Failed conversions throw Vb::Error with the numbers callers test
//   (6 overflow, 13 type mismatch, 94 invalid use of Null).
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <compare>
#include <iosfwd>
#include <optional>
#include <stdexcept>

namespace Vb {

enum VarType : int {
  vbEmpty = 0,
  vbNull = 1,
  vbInteger = 2,
  vbLong = 3,
  vbSingle = 4,
  vbDouble = 5,
  vbCurrency = 6,
  vbDate = 7,
  vbString = 8,
  vbObject = 9,
  vbError = 10,
  vbBoolean = 11,
  vbVariant = 12,
  vbDecimal = 14,
  vbByte = 17,
};

// Numbers of the run-time errors the program raises and tests.
namespace ErrNo {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int InternalError = 51;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int UserDefinedBase = -2147221504;  // 0x80040000
}  // namespace ErrNo

// A run-time error of the program: number, description and the source that raised it.
class Error : public std::runtime_error {
 public:
  Error(int number, const QString& description, const QString& source = {});
  int number() const { return number_; }
  const QString& description() const { return description_; }
  const QString& source() const { return source_; }
  // "Err #<n> - <description>"
  QString text() const;

  static Error overflow();
  static Error typeMismatch();
  static Error invalidUseOfNull();

 private:
  int number_;
  QString description_;
  QString source_;
};

// Error 91 "Object variable or With block variable not set": a database, recordset or
// window that is needed is not there.
Error objectNotSet(const QString& source = {});

// An exact money amount: a whole number of ten-thousandths, in 64 bits.
class Currency {
 public:
  static constexpr qint64 kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromScaled(qint64 units) {
    Currency c;
    c.units_ = units;
    return c;
  }
  // The amount rounded to four decimals, half to even; Error 6 when out of range.
  static Currency fromDouble(double value);
  // Reads "-1234.56789" exactly (rounded to four decimals, half to even); nothing for other text.
  static std::optional<Currency> fromText(const QString& text);

  constexpr qint64 scaled() const { return units_; }
  double toDouble() const { return static_cast<double>(units_) / kScale; }
  // "-1234.5678", "12.5", "3": a point, no trailing zeros.
  QString toString() const;

  Currency operator+(Currency other) const;  // Error 6 on overflow
  Currency operator-(Currency other) const;
  Currency operator-() const;
  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  qint64 units_ = 0;
};

class Variant {
 public:
  Variant() = default;  // Empty
  static Variant null();

  Variant(bool value);
  Variant(qint16 value);  // Integer
  Variant(int value);     // Long
  Variant(qint64 value);  // Long when it fits, else Double
  Variant(long value) : Variant(static_cast<qint64>(value)) {}
  Variant(quint8 value);  // Byte
  Variant(float value);   // Single
  Variant(double value);  // Double
  Variant(Currency value);
  Variant(const QString& value);
  Variant(const char* utf8);
  Variant(const QDateTime& value);  // Date
  Variant(const QDate& value);      // Date at midnight
  Variant(const QTime& value);      // Date on the day zero
  Variant(const QVariant& value);   // invalid or null: Null

  VarType type() const { return type_; }
  bool isEmpty() const { return type_ == vbEmpty; }
  bool isNull() const { return type_ == vbNull; }
  // Numbers, Booleans, Empty and texts that read as a number.
  bool isNumeric() const;
  // Dates and texts that read as a date.
  bool isDate() const;

  QVariant toQVariant() const;

  // Conversions by the rules of the value types; they throw Vb::Error.
  qint16 toInteger() const;
  qint32 toLong() const;
  quint8 toByte() const;
  float toSingle() const;
  double toDouble() const;
  Currency toCurrency() const;
  QDateTime toDate() const;
  QString toString() const;
  bool toBoolean() const;
  // The value converted to a value type (1 gives Null); Error 13 for a type that is not supported.
  Variant convertedTo(int type) const;

  // Same type and same value (Empty equals Empty, Null equals Null).
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  VarType type_ = vbEmpty;
  QVariant data_;
};

// The loose comparison of two values: nothing when either is Null; numbers,
// dates and Booleans compare as numbers; texts compare exactly (case counts);
// Empty is 0 against a number and "" against a text; a number and a text
// compare as numbers when the text reads as a number, otherwise the number is the smaller.
std::optional<int> compare(const Variant& a, const Variant& b);

// A number in the locale-independent form: a point as decimal separator and
// the exponent form for very large or very small values (1E+20, 1.5E-07).
// With signPosition, a blank stands in place of the sign of a value that is not negative.
QString numberText(double value, bool signPosition = false);
QString numberText(float value, bool signPosition = false);

// A date's serial number (days since 30 December 1899, the time as the fraction) and back.
double dateSerial(const QDateTime& date);
QDateTime dateFromSerial(double serial);  // Error 6 outside the years 100 to 9999

// For test output.
void PrintTo(const Variant& value, std::ostream* os);

}  // namespace Vb
