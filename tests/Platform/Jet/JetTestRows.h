// The rows of a recordset or a result table as one text, for tests that
// compare what two roads read.
#pragma once

#include "JetDatabase.h"
#include "JetRecordset.h"

#include <QString>
#include <QStringList>

namespace JetTestRows {

// Every field as text, Null as "Null", joined by "|"; the rows by ";".
inline QString rowText(const QVariantList& fields) {
  QStringList out;
  for (const QVariant& v : fields) out << (v.isNull() ? QStringLiteral("Null") : v.toString());
  return out.join(u'|');
}

// Reads the set from where it stands to its end.
inline QString rowsOf(Jet::Recordset& rs) {
  QStringList rows;
  for (; !rs.EOF(); rs.MoveNext()) {
    QVariantList fields;
    for (int i = 0; i < rs.FieldCount(); ++i) fields << rs.Fields(i).Value();
    rows << rowText(fields);
  }
  return rows.join(u';');
}

inline QString rowsOf(const Jet::ResultTable& table) {
  QStringList rows;
  for (const auto& row : table.rows) rows << rowText(QVariantList(row.begin(), row.end()));
  return rows.join(u';');
}

}  // namespace JetTestRows
