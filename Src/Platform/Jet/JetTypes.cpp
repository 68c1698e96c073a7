/*
 * Maps field types to their DDL names and gives CURRENCY amounts their text form, their QVariant
 * wrapping and their reading from text and from doubles. moneyValue registers the Money meta type
 * and its converters on its first call, so every QVariant it builds converts to double, float,
 * text, bool and whole numbers. moneyFromDouble formats the double and hands the text to
 * moneyFromText, so both paths share one range check and one half-to-even rounding rule.
 */
#include "JetTypes.h"

#include <QLocale>
#include <QMetaType>
#include <cmath>
#include <limits>

namespace Jet {

// dbUnknown, and any number the enum does not name, falls through to the generic name VALUE.
QString typeName(DataType t) {
  switch (t) {
    case dbBoolean:
      return QStringLiteral("YESNO");
    case dbByte:
      return QStringLiteral("BYTE");
    case dbInteger:
      return QStringLiteral("SHORT");
    case dbLong:
      return QStringLiteral("LONG");
    case dbCurrency:
      return QStringLiteral("CURRENCY");
    case dbSingle:
      return QStringLiteral("SINGLE");
    case dbDouble:
      return QStringLiteral("DOUBLE");
    case dbDate:
      return QStringLiteral("DATETIME");
    case dbBinary:
      return QStringLiteral("BINARY");
    case dbText:
      return QStringLiteral("TEXT");
    case dbLongBinary:
      return QStringLiteral("LONGBINARY");
    case dbMemo:
      return QStringLiteral("MEMO");
    case dbGUID:
      return QStringLiteral("GUID");
    case dbDecimal:
      return QStringLiteral("DECIMAL");
    case dbUnknown:
      break;
  }
  return QStringLiteral("VALUE");
}

}  // namespace Jet

namespace Jet {

QString Money::toString() const {
  const bool negative = units < 0;
  // Negates through units + 1 so the smallest qint64 has a magnitude too: for
  // -9223372036854775808, -(units + 1) is 9223372036854775807, and adding 1 as unsigned gives
  // 9223372036854775808 with no signed overflow.
  const quint64 abs = negative ? static_cast<quint64>(-(units + 1)) + 1 : static_cast<quint64>(units);
  QString s = QString::number(abs / kScale);
  // Padding to four digits keeps the place of each digit: units 120500 give frac "0500", trimmed
  // to "05", so the text is 12.05 and not 12.5.
  QString frac = QStringLiteral("%1").arg(abs % kScale, 4, 10, QLatin1Char('0'));
  while (frac.endsWith(u'0')) frac.chop(1);
  if (!frac.isEmpty()) s += u'.' + frac;
  return negative ? u'-' + s : s;
}

namespace {

// The type and its conversions, registered once, before the first value is made.
int registerMoney() {
  const int id = qRegisterMetaType<Money>("Jet::Money");
  QMetaType::registerConverter<Money, double>([](Money m) { return m.toDouble(); });
  QMetaType::registerConverter<Money, float>([](Money m) { return static_cast<float>(m.toDouble()); });
  QMetaType::registerConverter<Money, QString>([](Money m) { return m.toString(); });
  QMetaType::registerConverter<Money, bool>([](Money m) { return m.units != 0; });
  // Whole numbers round half to the even, as the engine rounds.
  auto whole = [](Money m) {
    qint64 w = m.units / Money::kScale;
    const qint64 rest = m.units % Money::kScale;
    // C++ division truncates toward zero, so rest has the sign of units and at most one of these
    // two lines acts. For example, 25000 gives w 2 and rest 5000, and w is even, so the result
    // stays 2. -35000 gives w -3 and rest -5000, and w is odd, so the result becomes -4.
    if (rest > 5000 || (rest == 5000 && w % 2 != 0)) ++w;
    if (rest < -5000 || (rest == -5000 && w % 2 != 0)) --w;
    return w;
  };
  QMetaType::registerConverter<Money, qlonglong>([whole](Money m) { return static_cast<qlonglong>(whole(m)); });
  QMetaType::registerConverter<Money, int>([whole](Money m) { return static_cast<int>(whole(m)); });
  return id;
}

}  // namespace

QVariant moneyValue(qint64 units) {
  // The function-local static runs registerMoney once, and C++ makes that first run thread-safe,
  // before any Money is wrapped.
  static const int registered = registerMoney();
  (void)registered;
  return QVariant::fromValue(Money{units});
}

std::optional<qint64> moneyUnits(const QVariant& value) {
  if (value.metaType() != QMetaType::fromType<Money>()) return std::nullopt;
  return value.value<Money>().units;
}

std::optional<qint64> moneyFromText(QStringView input, bool* overflow) {
  if (overflow) *overflow = false;
  QStringView t = input.trimmed();
  bool negative = false;
  if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) {
    negative = t[0] == u'-';
    t = t.mid(1);
  }
  const qsizetype point = t.indexOf(u'.');
  const QStringView whole = point < 0 ? t : t.left(point);
  const QStringView frac = point < 0 ? QStringView() : t.mid(point + 1);
  // A lone sign or a lone point holds no digits and so is no amount; "5." and ".5" both pass.
  if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
  for (QStringView part : {whole, frac})
    for (QChar c : part)
      if (c < u'0' || c > u'9') return std::nullopt;
  // Digits beyond the range overflow; leading zeros do not count.
  __int128 units = 0;
  // The whole part is checked digit by digit, before it is scaled, so a long run of digits stops
  // early; __int128 holds the scaled value for the final range check.
  for (QChar c : whole) {
    units = units * 10 + (c.unicode() - u'0');
    if (units > static_cast<__int128>(std::numeric_limits<qint64>::max())) {
      if (overflow) *overflow = true;
      return std::nullopt;
    }
  }
  units *= Money::kScale;
  // Only the first four fractional digits reach units: "1.23" adds 2000 and 300, giving 12300.
  for (qsizetype i = 0; i < 4; ++i) {
    static constexpr int kPlace[] = {1000, 100, 10, 1};
    if (i < frac.size()) units += (frac[i].unicode() - u'0') * kPlace[i];
  }
  // Half to the even on the digits beyond the fourth.
  if (frac.size() > 4) {
    const int first = frac[4].unicode() - u'0';
    bool more = false;
    for (qsizetype i = 5; i < frac.size(); ++i)
      if (frac[i] != u'0') more = true;
    // The tie is broken on the parity of units. For 0.00005, units is 0 (even) and stays 0. For
    // 0.00015, units is 1 (odd) and becomes 2.
    if (first > 5 || (first == 5 && (more || units % 2 != 0))) ++units;
  }
  if (negative) units = -units;
  // The sign is applied before this check, so -922337203685477.5808 passes while the same positive
  // amount overflows.
  if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min()) {
    if (overflow) *overflow = true;
    return std::nullopt;
  }
  return static_cast<qint64>(units);
}

std::optional<qint64> moneyFromDouble(double value) {
  // Magnitudes above 1e15 are refused outright. Those between the Money limit and 1e15 reach
  // moneyFromText and fail its range check, which gives nothing as well.
  if (!std::isfinite(value) || std::fabs(value) > 1e15) return std::nullopt;
  // The shortest decimal reading of the double, rounded to four decimals.
  return moneyFromText(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

}  // namespace Jet
