// The conversion of values assigned to a recordset's fields.
#include "JetValueConversion.h"

#include "JetDateTime.h"
#include "JetRecordsetErrors.h"
#include "JetStatement.h"

#include <QDateTime>
#include <cmath>

namespace Jet::detail {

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

[[noreturn]] void conversionError() { fail(Err::DataTypeConversion, QStringLiteral("Data type conversion error.")); }

double numberOf(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;  // True is -1, as in the engine's expressions
  if (isNumberValue(v)) return v.toDouble();
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  if (!ok) conversionError();
  return d;
}

}  // namespace

QVariant convertForField(const QVariant& value, DataType type) {
  if (!value.isValid() || value.isNull()) return QVariant();
  switch (type) {
    case dbBoolean: {
      if (value.typeId() == QMetaType::Bool) return value.toBool();
      if (isNumberValue(value)) return value.toDouble() != 0.0;
      const QString s = value.toString().trimmed().toCaseFolded();
      if (s == u"true" || s == u"yes" || s == u"on") return true;
      if (s == u"false" || s == u"no" || s == u"off") return false;
      return numberOf(value) != 0.0;
    }
    case dbByte:
    case dbInteger:
    case dbLong: {
      const double d = numberOf(value);
      const double r = std::nearbyint(d);  // to the even whole number, as the engine rounds
      if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18) conversionError();
      return QVariant(static_cast<qlonglong>(r));
    }
    case dbCurrency: return std::round(numberOf(value) * 10000.0) / 10000.0;
    case dbSingle:
    case dbDouble:
    case dbDecimal: return numberOf(value);
    case dbDate: {
      switch (value.typeId()) {
        case QMetaType::QDateTime: return value.toDateTime();
        case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
        case QMetaType::QTime: return QDateTime(DateText::kDayZero, value.toTime());
        default: break;
      }
      if (isNumberValue(value)) return DateText::fromSerial(value.toDouble());
      if (auto dt = DateText::parse(value.toString())) return *dt;
      conversionError();
    }
    case dbText:
    case dbMemo:
      if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      if (value.typeId() == QMetaType::QDateTime) return DateText::fromDateTime(value.toDateTime());
      return value.toString();
    case dbBinary:
    case dbLongBinary: return value.toByteArray();
    default: return value;
  }
}

}  // namespace Jet::detail
