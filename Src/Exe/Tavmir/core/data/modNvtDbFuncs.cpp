/*
 * Opens recordsets on, and runs SQL statements against, either the main database or the user's
 * merge database. Two helpers take a function that returns the database, so each public pair
 * shares one code path. On failure, openers log the error and give a null pointer. Executors give
 * False and, unless quiet, show a message box and write the log. CopyTableToMergeDb combines the
 * executors: it runs SELECT INTO on the main connection, and it drops, empties or refills the
 * target through the merge connection.
 */
#include "modNvtDbFuncs.h"

#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "ProgramInfo.h"
#include "modTavmirLog.h"
#include "modUtil.h"

#include <QRandomGenerator>

namespace modNvtDbFuncs {

namespace {

// The user's merge database where it must be open (error 91 while nobody is logged on), as MainDatabase.
const std::shared_ptr<Jet::Database>& mergeDb() {
  // The context's merge database is read anew on each call, so a user logging on or off between
  // calls is seen at once.
  const auto& db = DatabaseContext::instance().MergeDatabase();
  // CopyTableToMergeDb's catch-all turns this throw into False.
  if (!db) throw Vb::objectNotSet();
  return db;
}

using DatabaseOf = const std::shared_ptr<Jet::Database>& (*)();

// Read-only requests get a snapshot; all others get a dynaset with dbSeeChanges. Any
// std::exception is logged together with the caller's name and the SQL, and the result is then
// nullptr.
std::shared_ptr<Jet::Recordset> openOn(DatabaseOf database, const char* name, const QString& sql, bool readOnly) {
  try {
    // The database is fetched inside the try, so a failure to get it is reported like any other
    // open failure.
    Jet::Database& db = *database();
    return readOnly ? db.OpenRecordset(sql, Jet::dbOpenSnapshot)
                    : db.OpenRecordset(sql, Jet::dbOpenDynaset, Jet::dbSeeChanges);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("%1, retrieving records '%2'").arg(QLatin1String(name), sql), e);
    const auto* jet = dynamic_cast<const Jet::JetError*>(&e);
    // Jet's too-few-parameters error does not say which name it could not resolve.
    if (jet && jet->number() == Jet::Err::TooFewParameters) {
      try {
        // Compiling the text as a query def with an empty name exposes its parameters, and the
        // first one is logged. Any failure while doing this is ignored, so the original error is
        // still the one reported.
        auto q = database()->CreateQueryDef(QString(), sql);
        modTavmirLog::WriteLog(QStringLiteral("The missing parameter is: ") + q->ParameterName(0));
      } catch (...) {
      }
    }
  }
  return nullptr;
}

// When quiet, a failure gives False with no dialog and no log entry. Otherwise the procedure name,
// the error number and description, whileText and the SQL form one text. The dialog closes the
// quote that whileText opened with "..'" and the log closes it with "'". For example, a failing
// DBExecuteSql("DELETE FROM X") shows text ending in "(while executing db sql 'DELETE FROM X..'".
bool executeOn(DatabaseOf database, const QString& sql, bool quiet, const QString& procedure,
               const QString& whileText) {
  try {
    database()->Execute(sql, Jet::dbSeeChanges);
    return true;
  } catch (const std::exception& e) {
    if (quiet) return false;
    const QString head = procedure +
                         QStringLiteral(" Problem encountered\r\nERR #%1 - %2)\r\n")
                             .arg(modTavmirLog::ErrorNumber(e))
                             .arg(modTavmirLog::ErrorDescription(e)) +
                         whileText + sql;
    try {
      // A failing dialog is swallowed so that the log line below is still written.
      Desktop::Dialogs().messageBox(head + QStringLiteral("..'"), ProgramInfo::Title());
    } catch (...) {
    }
    modTavmirLog::WriteLog(head + u'\'');
    return false;
  }
}

}  // namespace

std::shared_ptr<Jet::Recordset> nvtOpenRs(const QString& sql, bool readOnly) {
  return openOn(MainDatabase, "nvtOpenRs", sql, readOnly);
}

std::shared_ptr<Jet::Recordset> nvtMergeOpenRs(const QString& sql, bool readOnly) {
  return openOn(mergeDb, "nvtMergeOpenRs", sql, readOnly);
}

bool DBExecuteSql(const QString& sql, bool quiet) {
  return executeOn(MainDatabase, sql, quiet, QStringLiteral("DBExecuteSql"),
                   QStringLiteral("(while executing db sql '"));
}

bool MergeDBExecuteSql(const QString& sql, bool quiet) {
  return executeOn(mergeDb, sql, quiet, QStringLiteral("MergeDBExecuteSql"),
                   QStringLiteral("(while executing merge db sql '"));
}

// The field is read from the current row of a snapshot, and result is assigned only after the read
// succeeds, so on failure it keeps its old value. When not quiet, a failure first shows a dialog
// and then reports to the log; when quiet, nothing is shown or logged.
bool RetrieveSqlField(Vb::Variant& result, const QString& fieldName, const QString& sql, bool quiet) {
  try {
    auto rs = MainDatabase()->OpenRecordset(sql, Jet::dbOpenSnapshot);
    result = Vb::Variant(rs->Fields(fieldName).Value());
    return true;
  } catch (const std::exception& e) {
    if (!quiet) {
      try {
        Desktop::Dialogs().messageBox(
            QStringLiteral("Problem encountered\r\n(while retrieving field '%1: %2'\r\nERR #%3 - %4)")
                .arg(fieldName, sql)
                .arg(modTavmirLog::ErrorNumber(e))
                .arg(modTavmirLog::ErrorDescription(e)),
            ProgramInfo::Title());
      } catch (...) {
      }
      modTavmirLog::ReportError(QStringLiteral("RetrieveSqlField %1: %2").arg(fieldName, sql), e);
    }
    return false;
  }
}

bool CopyTableToMergeDb(const QString& targetTable, const QString& sourceTable, const QString& fieldList,
                        const QString& condition) {
  // The merge file's name is needed because the statement runs on the main connection and reaches
  // the merge file through an IN clause.
  QString mergeFile;
  try {
    mergeFile = mergeDb()->Name();
  } catch (...) {
    return false;
  }
  // Quotes are doubled so the path survives inside the single-quoted IN clause: C:\a'b\m.mdb
  // becomes 'C:\a''b\m.mdb'.
  mergeFile.replace(u'\'', QStringLiteral("''"));
  auto selectInto = [&](const QString& table) {
    QString s = QStringLiteral("SELECT ") + fieldList + QStringLiteral(" INTO ") + table + QStringLiteral(" IN '") +
                mergeFile + QStringLiteral("' FROM ") + sourceTable;
    // A blank condition leaves out WHERE, so every row of the source is copied.
    if (!modUtil::IsBlank(condition)) s += QStringLiteral(" WHERE ") + condition;
    return s;
  };
  // The main database sees the merge file through a connection of its own: after the
  // merge database's connection changed the file's tables, it reads them again.
  auto mainRereads = [] {
    try {
      MainDatabase()->schemaChanged();
    } catch (...) {
    }
  };
  // SELECT INTO creates the target, so this first attempt succeeds only when the target does not
  // exist yet.
  if (DBExecuteSql(selectInto(targetTable), true)) return true;
  // Otherwise the existing target is dropped and the copy is tried again; without the schema
  // re-read, the main connection would still see the dropped table.
  if (MergeDBExecuteSql(QStringLiteral("DROP TABLE ") + targetTable, true)) {
    mainRereads();
    return DBExecuteSql(selectInto(targetTable), true);
  }
  // If the table can be neither dropped nor emptied, the copy is abandoned.
  if (!MergeDBExecuteSql(QStringLiteral("DELETE FROM ") + targetTable, true)) return false;
  // The table cannot be replaced (another user holds it open): fill it through a temporary table.
  const QString temporary = QStringLiteral("[tmp%1]").arg(QRandomGenerator::global()->bounded(10000000, 100000000));
  bool ok = DBExecuteSql(selectInto(temporary), true);
  // Each call comes before "&& ok", so every step runs even after an earlier one failed; in
  // particular the temporary table is always dropped.
  ok = MergeDBExecuteSql(QStringLiteral("INSERT INTO ") + targetTable + QStringLiteral(" SELECT * FROM ") + temporary,
                         true) &&
       ok;
  ok = MergeDBExecuteSql(QStringLiteral("DROP TABLE ") + temporary, true) && ok;
  mainRereads();
  return ok;
}

}  // namespace modNvtDbFuncs
