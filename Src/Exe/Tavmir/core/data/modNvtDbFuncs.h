#pragma once
// Recordsets and SQL execution on the main database and on the user's merge
// database. Openers never throw: they report a failure and give nothing.
// Executors never throw: they give False and, unless told to be quiet, show
// and log the failure.
#include "Variant.h"

#include <QString>
#include <memory>

namespace Jet {
class Recordset;
}

namespace modNvtDbFuncs {

// A dynaset (option 512), or a snapshot when read-only, on the main database.
std::shared_ptr<Jet::Recordset> nvtOpenRs(const QString& sql, bool readOnly = false);
// The same on the merge database.
std::shared_ptr<Jet::Recordset> nvtMergeOpenRs(const QString& sql, bool readOnly = false);

bool DBExecuteSql(const QString& sql, bool quiet = false);
bool MergeDBExecuteSql(const QString& sql, bool quiet = false);

// The named field's value in the first row of the statement's result.
bool RetrieveSqlField(Vb::Variant& result, const QString& fieldName, const QString& sql, bool quiet = false);

// Copies rows of the main database into a table of the merge database
// ("SELECT <fields> INTO <target> IN '<merge file>' FROM <source> [WHERE <condition>]"),
// replacing the table, or emptying and refilling it when it cannot be replaced.
bool CopyTableToMergeDb(const QString& targetTable, const QString& sourceTable, const QString& fieldList,
                        const QString& condition);

}  // namespace modNvtDbFuncs
