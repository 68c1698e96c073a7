/*
 * In the default reports face, most entries call a reports window by its form name through
 * AreaCalls. The customer previews go to the callbacks in DeveloperReports. MenuReports reads the
 * reports table of the open database itself. Areas::Reports() returns the installed face, or this
 * default while none is installed.
 */
#include "ReportsFace.h"

#include "AreaCalls.h"
#include "DeveloperReports.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"

void ReportsFace::DisplayStandardReport(int reportNo, const QString& formula, const QString& caption) {
  // Only a request that has a caption is checked first. If the rapporter window is not registered,
  // the message names the report and the call stops there. A request without a caption makes the
  // call regardless.
  if (!caption.isEmpty() && !FormRegistry::IsAvailable(QStringLiteral("rapporter"))) {
    FormCalls::NotAvailable(QStringLiteral("rapporter"), caption);
    return;
  }
  AreaCalls::Call("rapporter", "DisplayStandardReport", {reportNo, formula});
}

void ReportsFace::DisplayMerge(const QString& condition, const QString& templateName, const QString& attention,
                               bool asEmail) {
  AreaCalls::Call("flet", "DisplayMerge", {condition, templateName, attention, asEmail});
}

void ReportsFace::OpenSpoolReport(int reportNo, const QString& statement, const QString& title,
                                  const QVariantMap& filter) {
  AreaCalls::Call("View_Report", "OpenSpoolReport", {reportNo, statement, title, filter});
}

void ReportsFace::CreateReportToDo(const ToDoReportFilter& filter) {
  // An invalid date is passed as an invalid QVariant, so a missing bound arrives as none rather
  // than as a null date.
  auto date = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
  AreaCalls::Call("View_Report", "CreateReportToDo",
                  {int(filter.kind), date(filter.from), date(filter.to), filter.followUp, filter.user});
}

// The developer tools install these previews (the report engine's own are
// still to come); without the tools the window says it is not available.
void ReportsFace::CustomerReportPreview(CustomerNo customer) {
  DeveloperReports::ReportDisplay_F6(Vb::Variant(customer));
}

void ReportsFace::HistoryReportPreview(CustomerNo customer, const QVariant& userFilter, const QString& caller) {
  DeveloperReports::ReportDisplay_History(Vb::Variant(customer), Vb::Variant(userFilter), caller);
}

void ReportsFace::CloseReportOutput() { AreaCalls::Unload("rapporter"); }

void ReportsFace::CloseReportViewer() { AreaCalls::Close("frmCrystalReport"); }

std::vector<ReportsFace::MenuReport> ReportsFace::MenuReports(bool standard) {
  std::vector<MenuReport> out;
  try {
    const auto& db = DatabaseContext::instance().Database();
    if (!db) return out;
    // standard gives report_nummer < 100, and otherwise >= 100. Joining '' to the destination
    // turns a Null destination into empty text, so rows with a Null or an empty destination both
    // drop out.
    const QString sql = QStringLiteral(
                            "select * from reports where (report_nummer %1) and (('' & Report_destination)<>'') "
                            "order by report_nummer")
                            .arg(standard ? QStringLiteral("< 100") : QStringLiteral(">= 100"));
    auto rs = db->OpenRecordset(sql, Jet::dbOpenSnapshot);
    while (rs && !rs->EOF()) {
      const int n = rs->Fields(QStringLiteral("Report_nummer")).Value().toInt();
      // A row numbered 0 or below is skipped, and the read goes on to the next row.
      if (n > 0)
        out.push_back({n, rs->Fields(QStringLiteral("report_name")).Value().toString(),
                       rs->Fields(QStringLiteral("report_filename")).Value().toString()});
      rs->MoveNext();
    }
  } catch (...) {
  }
  return out;
}

namespace Areas {

namespace {
std::unique_ptr<ReportsFace>& installed() {
  static std::unique_ptr<ReportsFace> face;
  return face;
}
}  // namespace

void InstallReports(std::unique_ptr<ReportsFace> face) { installed() = std::move(face); }

ReportsFace& Reports() {
  static ReportsFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
