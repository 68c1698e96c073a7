#pragma once
// Type numbers and option flags of the data-access objects, with the numbers
// callers and stored data rely on.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace Jet {

// Field types (Field.Type).
enum DataType : int {
  dbUnknown = 0,
  dbBoolean = 1,
  dbByte = 2,
  dbInteger = 3,  // 16-bit
  dbLong = 4,     // 32-bit
  dbCurrency = 5,
  dbSingle = 6,
  dbDouble = 7,
  dbDate = 8,
  dbBinary = 9,
  dbText = 10,
  dbLongBinary = 11,
  dbMemo = 12,
  dbGUID = 15,
  dbDecimal = 20,
};

// Recordset types (OpenRecordset type argument, Recordset.Type).
enum RecordsetType : int {
  dbOpenTable = 1,
  dbOpenDynaset = 2,
  dbOpenSnapshot = 4,
  dbOpenForwardOnly = 8,
};

// Options of OpenRecordset and Execute.
enum Option : int {
  dbDenyWrite = 1,
  dbDenyRead = 2,
  dbReadOnly = 4,
  dbAppendOnly = 8,
  dbSQLPassThrough = 64,
  dbFailOnError = 128,
  dbSeeChanges = 512,
};

// Recordset.EditMode.
enum EditModeEnum : int {
  dbEditNone = 0,
  dbEditInProgress = 1,
  dbEditAdd = 2,
};

// Property types (Properties.Append / CreateProperty).
enum PropertyType : int {
  dbPropText = 10,
  dbPropLong = 4,
  dbPropBoolean = 1,
};

// The Jet type name used in DDL for a field type ("TEXT", "LONG", ...).
QString typeName(DataType t);

// An exact amount of money as a CURRENCY field holds it: a whole number of
// ten-thousandths in 64 bits (-922337203685477.5808 .. 922337203685477.5807).
// The file stores the same whole number. A field of that type reads as a
// QVariant holding a Money; the value converts to double, text ("-12.5"),
// whole numbers and Yes/No like any number.
struct Money {
  static constexpr qint64 kScale = 10000;
  qint64 units = 0;
  friend constexpr bool operator==(Money a, Money b) { return a.units == b.units; }
  friend constexpr bool operator!=(Money a, Money b) { return a.units != b.units; }
  friend constexpr bool operator<(Money a, Money b) { return a.units < b.units; }
  double toDouble() const { return static_cast<double>(units) / kScale; }
  // "-1234.5678", "12.5", "3": a point, no trailing zeros.
  QString toString() const;
};

// A QVariant holding the amount.
QVariant moneyValue(qint64 units);
// The amount a QVariant holds, when it holds a Money.
std::optional<qint64> moneyUnits(const QVariant& value);
// The amount of a decimal text ("-1234.56789", blanks around; rounded to four
// decimals, half to the even). Nothing for other text; `overflow` tells a
// number beyond the range from text that is no such number.
std::optional<qint64> moneyFromText(QStringView text, bool* overflow = nullptr);
// The amount of a double, rounded by its shortest decimal reading (0.00005 is
// half a unit); nothing beyond the range.
std::optional<qint64> moneyFromDouble(double value);

}  // namespace Jet

Q_DECLARE_METATYPE(Jet::Money)
