/*
 * Builds short texts that describe a recordset's fields, its position and edit state, and a
 * data-control action code.
 */
#include "modTestOnly.h"

#include "JetRecordset.h"

#include <QStringList>

namespace modTestOnly {

QString FieldNameList(Jet::Recordset& rs) {
  QStringList names;
  for (int i = 0; i < rs.FieldCount(); ++i) names << rs.Fields(i).Name();
  return names.join(QStringLiteral(", "));
}

QString PositionText(Jet::Recordset& rs, long long count) {
  // EOF is tested before BOF, so a recordset at both shows "EOF". Row index 2 with a count of 10
  // gives "3 / 10".
  QString out = rs.EOF()   ? QStringLiteral("EOF")
                : rs.BOF() ? QStringLiteral("BOF")
                           : QString::number(rs.AbsolutePosition() + 1);
  out += count < 0 ? QStringLiteral(" (%1)").arg(rs.RecordCount()) : QStringLiteral(" / %1").arg(count);
  return out;
}

QString DataActionName(int action) {
  static const char* const names[] = {
      "vbDataActionCancel", "MoveFirst", "MovePrevious", "MoveNext", "MoveLast", "AddNew", "Update", "Delete", "Find",
      "Bookmark",           "Close",     "Unload"};
  // Only codes 0 to 11 have names: 3 gives "DataAction.MoveNext" and 15 gives "DataAction.15?".
  const QString name = action >= 0 && action < 12 ? QString::fromLatin1(names[action]) : QString::number(action) + u'?';
  return QStringLiteral("DataAction.") + name;
}

QString RecordsetStateText(Jet::Recordset& rs) {
  // The position is shown just as AbsolutePosition gives it, counting from 0, unlike in
  // PositionText.
  QString out = QStringLiteral(" [%1]").arg(rs.AbsolutePosition());
  switch (const int mode = rs.EditMode()) {
    case 0:
      out += QStringLiteral(" dbEditNone");
      break;
    case 1:
      out += QStringLiteral(" dbEditInProgress");
      break;
    case 2:
      out += QStringLiteral(" dbEditAdd");
      break;
    default:
      out += QStringLiteral(" dbEdit?%1").arg(mode);
      break;
  }
  if (rs.BOF()) out += QStringLiteral(" BOF");
  if (rs.EOF()) out += QStringLiteral(" EOF");
  return out;
}

}  // namespace modTestOnly
