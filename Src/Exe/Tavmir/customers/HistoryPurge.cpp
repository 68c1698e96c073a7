#include "HistoryPurge.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "SearchConditions.h"
#include "Variant.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"

namespace HistoryPurge {

QString Condition(const Choice& c) {
  // Midnight of the chosen day: anything on that day is not before it.
  QString w = QStringLiteral("(tasks.task_dato < ") + modDBUtil::SqlValue(Vb::Variant(QVariant(c.before)), Vb::vbDate) +
              QStringLiteral(") AND (tasks.task_udført = True)");
  if (SearchConditions::Chosen(c.customer))
    w += QStringLiteral(" AND (tasks.task_kundenummer = ") + SearchConditions::WholeNumber(c.customer) + u')';
  if (SearchConditions::Chosen(c.contact))
    w += QStringLiteral(" AND (tasks.task_kontaktnummer = ") + SearchConditions::WholeNumber(c.contact) + u')';
  return w;
}

long Count(const Choice& c) {
  const auto result = MainDatabase()->Select(QStringLiteral("SELECT COUNT(*) FROM tasks WHERE ") + Condition(c));
  return result.rows.empty() ? 0 : result.rows.front().front().toLongLong();
}

Outcome Delete(const Choice& c, long expected) {
  try {
    const auto& db = MainDatabase();
    Jet::Transaction transaction(*db);
    if (!modNvtDbFuncs::DBExecuteSql(QStringLiteral("DELETE FROM tasks WHERE ") + Condition(c), false))
      return Outcome::Failed;
    // Someone added or removed such activities since the count: the user did
    // not confirm this number, so the guard rolls the delete back.
    if (db->RecordsAffected() != expected) return Outcome::Changed;
    transaction.Commit();
    return Outcome::Deleted;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("SletHist.Command3d2.Click"), e);
    return Outcome::Failed;
  }
}

}  // namespace HistoryPurge
