#pragma once
// Type numbers and option flags of the data-access objects, with the numbers
// callers and stored data rely on.
#include <QString>

namespace Jet {

// Field types (Field.Type).
enum DataType : int {
  dbUnknown = 0,
  dbBoolean = 1,
  dbByte = 2,
  dbInteger = 3,   // 16-bit
  dbLong = 4,      // 32-bit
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

}  // namespace Jet
