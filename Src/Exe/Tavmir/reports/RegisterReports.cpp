/*
 * Connects the reports area to the rest of the program: the window "rapporter" gets a factory in
 * FormRegistry, and a Reports object is installed as what other areas call for reports.
 */
#include "RegisterReports.h"

#include "FormCalls.h"
#include "FormRegistry.h"
#include "ReportsFace.h"
#include "modFormUtil.h"
#include "rapporter.h"

namespace {

// What the other areas ask of the reports, answered by the report output window.
class Reports : public ReportsFace {
 public:
  // The third argument is unused; if FormCalls yields no rapporter, the call does nothing.
  void DisplayStandardReport(int reportNo, const QString& formula, const QString&) override {
    auto* output = qobject_cast<rapporter*>(FormCalls::Get(QStringLiteral("rapporter")));
    if (!output) return;
    output->DisplayStandardReport(reportNo, formula);
    modFormUtil::ShowFormSafe(output);
  }
  void CloseReportOutput() override {
    // Closes the window only when one is loaded; none is created for this.
    if (QWidget* output = FormRegistry::Loaded(QStringLiteral("rapporter"))) modFormUtil::UnloadForm(output);
  }
};

}  // namespace

void RegisterReports() {
  FormRegistry::Register(QStringLiteral("rapporter"), [] { return new rapporter; });
  Areas::InstallReports(std::make_unique<Reports>());
}
