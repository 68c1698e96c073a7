/*
 * Lists the reports for a menu from the reports table of the shared database, and swallows any
 * error.
 */
#include "ReportQueries.h"

#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"

namespace ReportQueries {

std::vector<MenuReport> MenuReports(bool standard) {
  std::vector<MenuReport> out;
  try {
    const auto& db = NvtLib::databaseContext().Database();
    if (!db) return out;
    // Concatenating with '' makes a Null destination compare as empty, so rows with no destination
    // are left out; standard picks the numbers below 100.
    const QString sql = QStringLiteral("select * from reports where (report_nummer %1) and (('' & Report_destination)<>'') "
                                       "order by report_nummer")
                            .arg(standard ? QStringLiteral("< 100") : QStringLiteral(">= 100"));
    auto rs = db->OpenRecordset(sql, Jet::dbOpenSnapshot);
    while (rs && !rs->EOF()) {
      const int n = rs->Fields(QStringLiteral("Report_nummer")).Value().toInt();
      if (n > 0)
        out.push_back({n, rs->Fields(QStringLiteral("report_name")).Value().toString(),
                       rs->Fields(QStringLiteral("report_filename")).Value().toString()});
      rs->MoveNext();
    }
  } catch (...) {
  }
  return out;
}

}  // namespace ReportQueries
