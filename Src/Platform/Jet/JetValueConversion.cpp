// The conversion of values written to fields: by a recordset, by a literal of
// INSERT or UPDATE, and on each row by jet_store.
#include "JetValueConversion.h"

#include "JetCallAdapter.h"
#include "JetDateTime.h"
#include "JetFunctionImpl.h"
#include "JetRecordsetErrors.h"
#include "JetStatement.h"
#include "JetText.h"

#include <QDateTime>
#include <cmath>

namespace Jet::detail {

// Only Bool, Int, LongLong, Double and the three date and time types are told apart; every other
// type, Money and Float among them, counts as text.
DataType typeOfValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool: return dbBoolean;
    case QMetaType::Int:
    case QMetaType::LongLong: return dbLong;
    case QMetaType::Double: return dbDouble;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: return dbDate;
    case QMetaType::QByteArray: return dbLongBinary;
    default: return dbText;
  }
}

namespace {

// Numbers as VBA's CDbl reads text (blanks around, "." for the decimal point, an
// exponent, &H and &O); True is -1, as in the engine's expressions. Nothing for
// text that holds no number and for values beyond a Double.
std::optional<double> numberOf(const QVariant& v) {
  // True counts as -1, so Yes/No written to a number or money field gives -1 and not 1.
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
  std::optional<double> d;
  if (isNumberValue(v))
    d = v.toDouble();
  else
    d = Fn::parseNumberText(v.toString().toStdString());
  // An infinite or NaN Double gives nothing, the same as text that holds no number.
  if (d && !std::isfinite(*d)) return std::nullopt;
  return d;
}

}  // namespace

std::optional<QVariant> tryConvertForField(const QVariant& value, DataType type) {
  // A missing or null value becomes a null QVariant for every field type; it is never refused.
  if (!value.isValid() || value.isNull()) return QVariant();
  switch (type) {
    case dbBoolean: {
      if (value.typeId() == QMetaType::Bool) return value.toBool();
      if (isNumberValue(value)) return value.toDouble() != 0.0;
      // Words are compared after trimming and case folding, so " YES " is True. Other text falls
      // back to its number reading, so "0" is False and "abc" has no form.
      const QString s = value.toString().trimmed().toCaseFolded();
      if (s == u"true" || s == u"yes" || s == u"on") return true;
      if (s == u"false" || s == u"no" || s == u"off") return false;
      const auto d = numberOf(value);
      if (!d) return std::nullopt;
      return *d != 0.0;
    }
    case dbByte:
    case dbInteger:
    case dbLong: {
      const auto d = numberOf(value);
      if (!d) return std::nullopt;
      // For example, 2.5 becomes 2 and 3.5 becomes 4. The Byte, Integer and Long ranges are left
      // to fitsField.
      const double r = std::nearbyint(*d);  // to the even whole number, as the engine rounds
      // The bound keeps the cast to qlonglong within 64 bits; a number beyond it has no form here
      // and does not count as an overflow.
      if (r < -9.2e18 || r > 9.2e18) return std::nullopt;
      return QVariant(static_cast<qlonglong>(r));
    }
    case dbCurrency: {
      if (moneyUnits(value)) return value;
      // True becomes -1 in money, that is -10000 units.
      if (value.typeId() == QMetaType::Bool) return moneyValue(value.toBool() ? -Money::kScale : 0);
      std::optional<qint64> units;
      // Whole-number types are scaled exactly, so 12 becomes 120000 units. A product beyond 64
      // bits throws FieldOverflow.
      if (isNumberValue(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float) {
        qint64 scaled = 0;
        if (__builtin_mul_overflow(static_cast<qint64>(value.toLongLong()), Money::kScale, &scaled))
          throw FieldOverflow{};
        units = scaled;
      } else if (!isNumberValue(value)) {
        // Text is read exactly where it is a plain decimal number.
        bool overflow = false;
        // Text that moneyFromText rejects without overflow, such as "1E3" or "&H10", is left to
        // the double reading below.
        units = moneyFromText(value.toString(), &overflow);
        if (overflow) throw FieldOverflow{};
      }
      // Doubles and floats, and text that is no plain decimal, are read as a double and rounded by
      // its shortest decimal form, so 0.1 gives exactly 1000 units.
      if (!units) {
        const auto d = numberOf(value);
        if (!d) return std::nullopt;
        units = moneyFromDouble(*d);
        // A number that reads but lies beyond the money range counts as an overflow, not as a
        // conversion error.
        if (!units) throw FieldOverflow{};
      }
      return moneyValue(*units);
    }
    case dbSingle:
    case dbDouble:
    case dbDecimal: {
      const auto d = numberOf(value);
      if (!d) return std::nullopt;
      return *d;
    }
    case dbDate: {
      switch (value.typeId()) {
        case QMetaType::QDateTime: return value.toDateTime();
        // A date alone gets midnight; a time alone is placed on DateText::kDayZero.
        case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
        case QMetaType::QTime: return QDateTime(DateText::kDayZero, value.toTime());
        default: break;
      }
      if (isNumberValue(value)) {
        // A date serial, within the years 100 to 9999.
        const double serial = value.toDouble();
        // NaN fails both comparisons and so is refused along with serials outside the range.
        if (!(serial > static_cast<double>(Fn::kMinDay) - 1 && serial < static_cast<double>(Fn::kMaxDay) + 1))
          return std::nullopt;
        return DateText::fromSerial(serial);
      }
      // Text goes through DateText::parse; text it cannot read has no date form.
      if (auto dt = DateText::parse(value.toString())) return *dt;
      return std::nullopt;
    }
    case dbText:
    case dbMemo:
      // Yes/No is written as True or False, and a QDateTime in the DateText form. Every other
      // value takes QVariant::toString.
      if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      if (value.typeId() == QMetaType::QDateTime) return DateText::fromDateTime(value.toDateTime());
      return value.toString();
    case dbBinary:
    case dbLongBinary: return value.toByteArray();
    // Any other field type, GUID among them, takes the value unchanged.
    default: return value;
  }
}

bool tooLong(const QVariant& stored) {
  switch (stored.typeId()) {
    case QMetaType::QString: {
      const QString s = stored.toString();
      // A UTF-16 unit encodes to at most three UTF-8 bytes, so the UTF-8 length is computed only
      // when the string could exceed kMaxValueBytes.
      return s.size() * 3 > Jet::kMaxValueBytes && s.toUtf8().size() > Jet::kMaxValueBytes;
    }
    case QMetaType::QByteArray: return stored.toByteArray().size() > Jet::kMaxValueBytes;
    default: return false;
  }
}

bool fitsField(const QVariant& stored, DataType type) {
  if (stored.isNull()) return true;
  const auto within = [&](qlonglong low, qlonglong high) {
    // Only Byte, Integer and Long have ranges here. The value is compared through toLongLong after
    // conversion, which has already rounded it to a whole number.
    const qlonglong n = stored.toLongLong();
    return n >= low && n <= high;
  };
  switch (type) {
    case dbByte: return within(0, 255);
    case dbInteger: return within(-32768, 32767);
    case dbLong: return within(-2147483648LL, 2147483647LL);
    default: return true;
  }
}

QVariant convertForField(const QVariant& value, DataType type) {
  std::optional<QVariant> v;
  try {
    // In tryConvertForField only the CURRENCY case throws FieldOverflow; it is reported here with
    // the same Overflow error that fitsField leads to.
    v = tryConvertForField(value, type);
  } catch (const FieldOverflow&) {
    fail(Err::Overflow, QStringLiteral("Overflow."));
  }
  if (!v) fail(Err::DataTypeConversion, QStringLiteral("Data type conversion error."));
  if (!fitsField(*v, type)) fail(Err::Overflow, QStringLiteral("Overflow."));
  // Failures are checked in a fixed order: no form first, then range, then length.
  if (tooLong(*v)) fail(Err::OutOfStringSpace, QStringLiteral("Out of string space."));
  return *v;
}

QVariant parameterValue(const QVariant& value, DataType declared) {
  // A date parameter given as text is parsed; text that does not parse is bound as it stands, not
  // refused.
  if (declared == dbDate && value.typeId() == QMetaType::QString) {
    if (auto dt = DateText::parse(value.toString())) return *dt;
    return value;
  }
  if (declared == dbCurrency) {
    std::optional<QVariant> converted;
    try {
      // A CURRENCY parameter must convert. Failures raise through Engine::raise with a
      // parameter-specific overflow number, not through fail.
      converted = tryConvertForField(value, dbCurrency);
    } catch (const FieldOverflow&) {
      Engine::raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow: a Currency parameter."));
    }
    if (!converted) Engine::raise(Err::DataTypeConversion, QStringLiteral("Data type conversion error."));
    const QVariant money = *converted;
    // Bound as the whole number of ten-thousandths, so 12.5 binds as 125000. A null value holds no
    // Money and is returned as it is.
    if (auto units = moneyUnits(money)) return QVariant(static_cast<qlonglong>(*units));
    return money;
  }
  // Money given to a parameter of any other type binds as a double: 125000 units becomes 12.5.
  if (auto units = moneyUnits(value)) return QVariant(static_cast<double>(*units) / Money::kScale);
  return value;
}

}  // namespace Jet::detail

namespace Jet::Fn {

// jet_store(value, field type, the value's own type): a value that INSERT or
// UPDATE writes, in the field's kind by the conversion a recordset's field
// assignment makes. The value's own type tells Yes/No (stored 1/0) from numbers.
void opStore(const Call& c) {
  // Argument 1 is the field's type number and argument 2 the type number of the value as the
  // statement wrote it; both are read as ints.
  const auto target = static_cast<DataType>(sqlite3_value_int(c.value(1)));
  const bool yesNo = sqlite3_value_int(c.value(2)) == dbBoolean;
  const bool money = sqlite3_value_int(c.value(2)) == dbCurrency;  // ten-thousandths
  QVariant v;
  switch (c.type(0)) {
    case SQLITE_INTEGER: {
      const qint64 n = sqlite3_value_int64(c.value(0));
      // An integer becomes Yes/No when argument 2 says Boolean, raw ten-thousandths when it says
      // Currency, and a plain whole number otherwise.
      v = yesNo ? QVariant(n != 0) : money ? moneyValue(n) : QVariant(static_cast<qlonglong>(n));
      break;
    }
    case SQLITE_FLOAT: {
      const double d = sqlite3_value_double(c.value(0));
      // A REAL tagged as money is divided by kScale into a double, so it then takes the CURRENCY
      // case's double reading and rounding.
      v = yesNo ? QVariant(d != 0.0) : QVariant(money ? d / Money::kScale : d);
      break;
    }
    case SQLITE_BLOB:
      // A blob is copied byte for byte into a QByteArray.
      v = QByteArray(static_cast<const char*>(sqlite3_value_blob(c.value(0))), sqlite3_value_bytes(c.value(0)));
      break;
    default: {
      const auto s = c.utf8(0);
      v = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
      break;
    }
  }
  std::optional<QVariant> stored;
  try {
    stored = detail::tryConvertForField(v, target);
  } catch (const detail::FieldOverflow&) {
    fail("Numeric field overflow", c.fn, QStringLiteral("'%1' is beyond the range of a %2 field").arg(c.text(0), typeName(target)));
  }
  if (!stored)
    fail("Data type conversion error", c.fn, QStringLiteral("'%1' is no %2 value").arg(c.text(0), typeName(target)));
  // The range check follows conversion, so "300" written to a Byte converts to 300 and only then
  // fails here.
  if (!detail::fitsField(*stored, target))
    fail("Numeric field overflow", c.fn, QStringLiteral("%1 does not fit a %2 field").arg(c.text(0), typeName(target)));
  // The result goes back through the storage rules of resultValue, so Yes/No leaves as 1/0 and
  // money as its units.
  resultValue(c.ctx, *stored);
}

}  // namespace Jet::Fn
