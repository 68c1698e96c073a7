#include "modStdSql.h"

#include "NvtLib.h"

namespace modStdSql {

QString StdRecordSql(int SS, int mode) {
  if (mode != 2) return {};
  switch (SS) {
    case 8:
      return QStringLiteral("SELECT CampType AS ValueField, Name AS DisplayField FROM CampTypes ORDER BY Name");
    case 10:
      return QStringLiteral("SELECT CampRespType AS ValueField, Name AS DisplayField FROM CampRespTypes ORDER BY Name");
    default:
      return {};
  }
}

QString StdKindCaption(int SS, int mode) {
  QString name;
  try {
    name = NvtLib::kindNames().RecordKindName(SS);
  } catch (...) {
  }
  const bool named = !name.isEmpty() && !name.startsWith(QStringLiteral("StdKind("));
  if (mode == 2)
    return named ? QStringLiteral("Caption.") + name + QLatin1Char('s') : QStringLiteral("Caption.StdList(%1)").arg(SS);
  return named ? QStringLiteral("Caption.") + name : QStringLiteral("Caption.StdRecord(%1)").arg(SS);
}

QString SqlActiveCondition(int mode, const QString& startField, const QString& endField) {
  switch (mode) {
    case 1:
      return QStringLiteral("((%1>Now()) OR (%1 IS Null))").arg(startField);
    case 2:
      return QStringLiteral("((%1<=Now()) AND ((%2>=Date()) OR (%2 IS Null)))").arg(startField, endField);
    case 3:
      return QStringLiteral("(%1<Date())").arg(endField);
    default:
      return QStringLiteral("(1=1)");
  }
}

}  // namespace modStdSql
