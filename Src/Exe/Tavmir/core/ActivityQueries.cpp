/*
 * Checks whether a user has an open phone task due today before the given time, using the activity
 * tables.
 */
#include "ActivityQueries.h"

#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "modDBUtil.h"
#include "modVersionCheck.h"

namespace ActivityQueries {

bool HasDuePhoneTask(int userNo, const QDateTime& now) {
  const auto& db = NvtLib::databaseContext().Database();
  // Without an open database, the answer is false instead of an error.
  if (!db) return false;
  // Databases of version 6.2 or later mark phone tasks by type; older ones use the task_telefon
  // flag.
  const QString phone = modVersionCheck::DbVersionAtLeast(6, 2) ? QStringLiteral("(tasks.task_type=1)")
                                                                : QStringLiteral("(tasks.task_telefon=true)");
  const QString sql = QStringLiteral("SELECT * FROM tasks WHERE ((tasks.task_bruger=%1) AND (tasks.task_dato=%2) AND "
                                     "(tasks.task_start<%3) AND (tasks.task_udført=false) AND %4) "
                                     "with owneraccess option;")
                          .arg(userNo)
                          .arg(modDBUtil::SqlValue(now.date()), modDBUtil::SqlValue(now.time()), phone);
  auto rs = db->OpenRecordset(sql, Jet::dbOpenDynaset);
  // The task is due when the dynaset has at least one row.
  return rs && !rs->EOF();
}

}  // namespace ActivityQueries
