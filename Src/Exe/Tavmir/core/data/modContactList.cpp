/*
 * Builds the column list for the contact list's copy and runs two copies into the merge database:
 * first the chosen contacts under that list, then the whole Firma table. FieldList skips Kontakt's
 * key in its loop and adds it at the end as a numeric expression, after the two customer columns.
 */
#include "modContactList.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetSchema.h"
#include "NvtLib.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"

#include <QCoreApplication>
#include <QStringList>

namespace modContactList {

QString FieldList() {
  QStringList fields;
  try {
    // If the table definition cannot be read, the error is reported and the list still gets the
    // three fixed columns, so the copy runs with those alone.
    const Jet::TableInfo table = MainDatabase()->TableDef(QStringLiteral("Kontakt"));
    for (const Jet::ColumnInfo& c : table.columns)
      if (c.name.compare(QStringLiteral("Kontakt_nummer"), Qt::CaseInsensitive) != 0)
        fields << QStringLiteral("kontakt.[") + c.name + u']';
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modContactList.FieldList"), e);
  }
  fields << QStringLiteral("kunder.firma_firmanavn_1") << QStringLiteral("kunder.firma_telefonnummer")
         << QStringLiteral("kontakt.Kontakt_nummer+0 AS Kontakt_nummer");
  return fields.join(QStringLiteral(", "));
}

bool FillContactList(const QString& source, const QString& condition) {
  NvtLib::WorkScope work(QStringLiteral("CustomerReport.FillContacts"));
  // Lets pending window events run between the copies, which block while they work.
  QCoreApplication::processEvents();
  bool ok = modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("kontakt"), source, FieldList(), condition);
  QCoreApplication::processEvents();
  // The copy call comes before "&& ok", so the firma copy runs even after a failed contact copy;
  // either failure ends as one False.
  ok = modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("firma"), QStringLiteral("Firma"), QStringLiteral("*"),
                                         QString()) &&
       ok;
  QCoreApplication::processEvents();
  if (!ok)
    modTavmirLog::WriteLog(QStringLiteral("Contact list: the found contacts could not be copied (%1)").arg(condition));
  return ok;
}

}  // namespace modContactList
