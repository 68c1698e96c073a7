// The value type: Empty apart from Null, conversions by the value types' rules,
// exact money, and the round trip through QVariant.
#include "JetTypes.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using Vb::Currency;
using Vb::Variant;

namespace {

// Runs f and returns the number of the Vb::Error it throws, or 0 when it returns normally. Any
// other exception passes through and fails the test.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Vb::Error& e) {
    return e.number();
  }
  return 0;
}

// Empty reads as an empty string or 0, while reading Null as text or a number throws
// InvalidUseOfNull.
TEST(Variant, EmptyIsNotNull) {
  const Variant empty;
  const Variant null = Variant::null();
  EXPECT_EQ(empty.type(), Vb::vbEmpty);
  EXPECT_EQ(null.type(), Vb::vbNull);
  EXPECT_FALSE(empty == null);
  EXPECT_EQ(empty.toString(), QString());
  EXPECT_EQ(empty.toLong(), 0);
  EXPECT_EQ(errorOf([&] { null.toString(); }), Vb::ErrNo::InvalidUseOfNull);
  EXPECT_EQ(errorOf([&] { null.toLong(); }), Vb::ErrNo::InvalidUseOfNull);
  // Both reach the engine as Null.
  EXPECT_FALSE(empty.toQVariant().isValid());
  EXPECT_FALSE(null.toQVariant().isValid());
  // An invalid QVariant coming from the engine becomes Null, not Empty.
  EXPECT_TRUE(Variant(QVariant()).isNull());
}

TEST(Variant, TypesOfValuesFromTheEngine) {
  struct Case {
    QVariant in;
    int type;
  };
  // A 64-bit integer stays vbLong while it fits, as 7 does, but 2 to the 40th does not fit and
  // becomes vbDouble. A QDate and a QDateTime both read as vbDate.
  const Case cases[] = {
      {QVariant(42), Vb::vbLong},
      {QVariant(qlonglong(7)), Vb::vbLong},
      {QVariant(qlonglong(1) << 40), Vb::vbDouble},
      {QVariant(1.5), Vb::vbDouble},
      {QVariant(true), Vb::vbBoolean},
      {QVariant(QStringLiteral("x")), Vb::vbString},
      {QVariant(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9))), Vb::vbDate},
      {QVariant(QDate(2026, 12, 13)), Vb::vbDate},
      {QVariant(), Vb::vbNull},
  };
  for (const Case& c : cases) {
    const Variant v(c.in);
    EXPECT_EQ(v.type(), c.type) << c.in.toString().toStdString();
    // Every other value must come back equal after toQVariant and a new Variant.
    if (c.in.isValid() && c.in.typeId() != QMetaType::QDate) {
      EXPECT_EQ(Variant(v.toQVariant()), v) << c.in.toString().toStdString();
    }
  }
}

// Whole-number conversions round half to even and check their range.
TEST(Variant, WholeNumberConversions) {
  struct Case {
    Variant in;
    int type;
    qint64 expected;  // ignored when error != 0
    int error;
  };
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, the same for negatives and for
  // Currency, where scaled 25000 is 2.5. The range is checked after rounding, so 255.5 becomes 256
  // and overflows Byte. True gives -1, text is trimmed and may be hex with &H, and empty text is a
  // mismatch, not 0.
  const Case cases[] = {
      {Variant(2.5), Vb::vbInteger, 2, 0},
      {Variant(3.5), Vb::vbInteger, 4, 0},
      {Variant(-2.5), Vb::vbLong, -2, 0},
      {Variant(-3.5), Vb::vbLong, -4, 0},
      {Variant(QStringLiteral(" 12 ")), Vb::vbLong, 12, 0},
      {Variant(QStringLiteral("&HFF")), Vb::vbInteger, 255, 0},
      {Variant(true), Vb::vbInteger, -1, 0},
      {Variant(false), Vb::vbByte, 0, 0},
      {Variant(32767.0), Vb::vbInteger, 32767, 0},
      {Variant(32768), Vb::vbInteger, 0, Vb::ErrNo::Overflow},
      {Variant(255.5), Vb::vbByte, 0, Vb::ErrNo::Overflow},
      {Variant(-1), Vb::vbByte, 0, Vb::ErrNo::Overflow},
      {Variant(3e10), Vb::vbLong, 0, Vb::ErrNo::Overflow},
      {Variant(QStringLiteral("abc")), Vb::vbLong, 0, Vb::ErrNo::TypeMismatch},
      {Variant(QString()), Vb::vbLong, 0, Vb::ErrNo::TypeMismatch},
      {Variant(Currency::fromScaled(25000)), Vb::vbLong, 2, 0},
      {Variant(Currency::fromScaled(35000)), Vb::vbLong, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in) + " to " + std::to_string(c.type));
    if (c.error) {
      EXPECT_EQ(errorOf([&] { c.in.convertedTo(c.type); }), c.error);
    } else {
      const Variant out = c.in.convertedTo(c.type);
      EXPECT_EQ(out.type(), c.type);
      EXPECT_EQ(out.toDouble(), static_cast<double>(c.expected));
    }
  }
}

TEST(Variant, TextDateAndBooleanConversions) {
  // Text dates are read in ISO order, month-first with slashes, or day-first with dots. A month of
  // 13 makes the slash form a type mismatch. A bare time gets day zero, the day that serial
  // numbers count from.
  EXPECT_EQ(Variant(QStringLiteral("2026-12-13 14:05")).toDate(), QDateTime(QDate(2026, 12, 13), QTime(14, 5)));
  EXPECT_EQ(Variant(QStringLiteral("12/13/2026")).toDate(), QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
  EXPECT_EQ(Variant(QStringLiteral("13.12.2026 9:05")).toDate(), QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
  EXPECT_EQ(Variant(QStringLiteral("14:05:09")).toDate(), QDateTime(QDate(1899, 12, 30), QTime(14, 5, 9)));
  // A number is a day count whose fraction is the time of day, so .75 is 18 hours. 1e9 days lies
  // outside the date range and overflows.
  EXPECT_EQ(Variant(36526).toDate(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
  EXPECT_EQ(Variant(36526.75).toDate(), QDateTime(QDate(2000, 1, 1), QTime(18, 0)));
  EXPECT_EQ(errorOf([] { Variant(QStringLiteral("13/13/2026")).toDate(); }), Vb::ErrNo::TypeMismatch);
  EXPECT_EQ(errorOf([] { Variant(1e9).toDate(); }), Vb::ErrNo::Overflow);

  // A date-time at midnight prints only its date, and a bare time prints only its time.
  EXPECT_EQ(Variant(QDateTime(QDate(2026, 12, 13), QTime(0, 0))).toString(), QStringLiteral("2026-12-13"));
  EXPECT_EQ(Variant(QTime(14, 5, 9)).toString(), QStringLiteral("14:05:09"));
  EXPECT_EQ(Variant(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9))).toString(), QStringLiteral("2026-12-13 14:05:09"));

  // Boolean text is true or false in any letter case, or a number where nonzero is true. Other
  // words such as yes are a type mismatch.
  EXPECT_TRUE(Variant(QStringLiteral("true")).toBoolean());
  EXPECT_FALSE(Variant(QStringLiteral("False")).toBoolean());
  EXPECT_TRUE(Variant(QStringLiteral("-1")).toBoolean());
  EXPECT_FALSE(Variant(0.0).toBoolean());
  EXPECT_EQ(errorOf([] { Variant(QStringLiteral("yes")).toBoolean(); }), Vb::ErrNo::TypeMismatch);
  EXPECT_EQ(Variant(true).toString(), QStringLiteral("True"));
}

TEST(Variant, NumberTextIsLocaleIndependent) {
  struct Case {
    double value;
    const char* plain;
    const char* signPosition;
  };
  // Up to 15 significant digits print plainly. From 1e15, and below 0.0001, an E form with a
  // signed two-digit exponent is used. The second form puts a space where a minus would go.
  const Case cases[] = {
      {0.0, "0", " 0"},
      {5.0, "5", " 5"},
      {-5.0, "-5", "-5"},
      {1.5, "1.5", " 1.5"},
      {0.1, "0.1", " 0.1"},
      {0.0001, "0.0001", " 0.0001"},
      {0.00001, "1E-05", " 1E-05"},
      {1.5e-7, "1.5E-07", " 1.5E-07"},
      {123456789012345.0, "123456789012345", " 123456789012345"},
      {1e15, "1E+15", " 1E+15"},
      {-1.25e20, "-1.25E+20", "-1.25E+20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vb::numberText(c.value), QLatin1String(c.plain));
    EXPECT_EQ(Vb::numberText(c.value, true), QLatin1String(c.signPosition));
  }
  // A float prints at its own precision, so 0.1f gives 0.1 rather than the digits of its double,
  // and 12345678 already takes the E form.
  EXPECT_EQ(Vb::numberText(0.1f), QStringLiteral("0.1"));
  EXPECT_EQ(Vb::numberText(12345678.0f, true), QStringLiteral(" 1.2345678E+07"));
}

TEST(Currency, IsExact) {
  struct Case {
    const char* text;
    qint64 scaled;
  };
  // Amounts are integers scaled by 10000, and a fifth decimal rounds half to even. 1.00005 is
  // 10000.5 units and becomes 10000, while 1.00015 is 10001.5 and becomes 10002. The last two
  // cases are the qint64 limits.
  const Case cases[] = {
      {"0.1", 1000},
      {"12.3456", 123456},
      {"-12.3456", -123456},
      {"1.00005", 10000},
      {"1.00015", 10002},
      {"1.000051", 10001},
      {"922337203685477.5807", 9223372036854775807LL},
      {"-922337203685477.5808", std::numeric_limits<qint64>::min()},
  };
  for (const Case& c : cases) {
    const auto v = Currency::fromText(QLatin1String(c.text));
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(v->scaled(), c.scaled) << c.text;
  }
  // A whole part past the limit raises Overflow, while text that is not a number, such as 1,5,
  // only gives an empty optional.
  EXPECT_EQ(errorOf([] { Currency::fromText(QStringLiteral("922337203685478")); }), Vb::ErrNo::Overflow);
  EXPECT_FALSE(Currency::fromText(QStringLiteral("1,5")).has_value());

  // Ten times 0.1 is exactly 1, as it is not in binary floating point.
  Currency sum;
  for (int i = 0; i < 10; ++i) sum = sum + Variant(0.1).toCurrency();
  EXPECT_EQ(sum, Currency::fromScaled(10000));
  // The double 0.1 + 0.2 rounds to four decimals and prints 0.3. Trailing zeros are dropped, so
  // -1234500 prints -123.45.
  EXPECT_EQ(Variant(0.1 + 0.2).toCurrency().toString(), QStringLiteral("0.3"));
  EXPECT_EQ(Currency::fromScaled(-1234500).toString(), QStringLiteral("-123.45"));
  EXPECT_EQ(Variant(Currency::fromScaled(123456)).toString(), QStringLiteral("12.3456"));
  // Scaled addition is checked, so passing qint64 max raises Overflow instead of wrapping.
  EXPECT_EQ(errorOf([] { Currency::fromScaled(std::numeric_limits<qint64>::max()) + Currency::fromScaled(1); }),
            Vb::ErrNo::Overflow);
}

// Money passes between the engine and the program whole: a money field's value
// is a Currency, and a Currency is the engine's money again.
TEST(Currency, TravelsToAndFromTheEngineWhole) {
  // Both qint64 limits and -1 are included, so a loss through a double or a sign error would show.
  for (qint64 units : {Q_INT64_C(1), Q_INT64_C(12345678901234567), std::numeric_limits<qint64>::max(),
                       std::numeric_limits<qint64>::min(), Q_INT64_C(-1)}) {
    const Variant v(Jet::moneyValue(units));
    EXPECT_EQ(v.type(), Vb::vbCurrency) << units;
    EXPECT_EQ(v.toCurrency().scaled(), units);
    EXPECT_EQ(Jet::moneyUnits(v.toQVariant()), std::optional<qint64>(units));
    EXPECT_EQ(Jet::moneyUnits(Variant(Currency::fromScaled(units)).toQVariant()), std::optional<qint64>(units));
  }
  EXPECT_EQ(Variant(Jet::moneyValue(12345678901234567)).toString(), QStringLiteral("1234567890123.4567"));
  // As a plain QVariant the amount is a number and a text.
  const QVariant q = Variant(Currency::fromScaled(125000)).toQVariant();
  // Read as a plain QVariant, the amount 12.5 gives 12.5 as a double and as text, and 12 from
  // toLongLong.
  EXPECT_EQ(q.toDouble(), 12.5);
  EXPECT_EQ(q.toString(), QStringLiteral("12.5"));
  EXPECT_EQ(q.toLongLong(), 12);
}

// The loose comparison used by VarEqual, VarMin and VarMax.
TEST(Variant, LooseComparison) {
  struct Case {
    Variant a;
    Variant b;
    std::optional<int> result;
  };
  // Null against anything, even Null, has no result. Empty equals 0 and empty text. A number
  // compares numerically with numeric text and sorts below non-numeric text. Text compares
  // case-sensitively, so a is above B. A date equals its day serial number.
  const Case cases[] = {
      {Variant::null(), Variant::null(), std::nullopt},
      {Variant::null(), Variant(0), std::nullopt},
      {Variant(), Variant(), 0},
      {Variant(), Variant(0), 0},
      {Variant(), Variant(QString()), 0},
      {Variant(5), Variant(5.0), 0},
      {Variant(true), Variant(-1), 0},
      {Variant(5), Variant(QStringLiteral("5")), 0},
      {Variant(5), Variant(QStringLiteral("10")), -1},
      {Variant(5), Variant(QStringLiteral("abc")), -1},
      {Variant(QStringLiteral("abc")), Variant(5), 1},
      {Variant(QStringLiteral("a")), Variant(QStringLiteral("B")), 1},
      {Variant(QDate(2000, 1, 1)), Variant(36526), 0},
      {Variant(Currency::fromScaled(1)), Variant(Currency::fromScaled(2)), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vb::compare(c.a, c.b), c.result)
        << ::testing::PrintToString(c.a) << " vs " << ::testing::PrintToString(c.b);
  }
}

}  // namespace
