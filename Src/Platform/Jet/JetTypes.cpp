#include "JetTypes.h"

namespace Jet {

QString typeName(DataType t) {
  switch (t) {
    case dbBoolean: return QStringLiteral("YESNO");
    case dbByte: return QStringLiteral("BYTE");
    case dbInteger: return QStringLiteral("SHORT");
    case dbLong: return QStringLiteral("LONG");
    case dbCurrency: return QStringLiteral("CURRENCY");
    case dbSingle: return QStringLiteral("SINGLE");
    case dbDouble: return QStringLiteral("DOUBLE");
    case dbDate: return QStringLiteral("DATETIME");
    case dbBinary: return QStringLiteral("BINARY");
    case dbText: return QStringLiteral("TEXT");
    case dbLongBinary: return QStringLiteral("LONGBINARY");
    case dbMemo: return QStringLiteral("MEMO");
    case dbGUID: return QStringLiteral("GUID");
    case dbDecimal: return QStringLiteral("DECIMAL");
    case dbUnknown: break;
  }
  return QStringLiteral("VALUE");
}

}  // namespace Jet
