/*
 * Opens customer reports through the reports area, each with a formula built from the record ID
 * taken as the customer number. Each entry catches its own error: F6 logs it, and the other two
 * show it in a message box.
 */
#include "modPlayground.h"

#include "DialogService.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

namespace modPlayground {

namespace {

long customerNumber(const Vb::Variant& recordId) { return static_cast<long>(recordId.toLong()); }

void showReport(int reportNo, const QString& formula) { Areas::Reports().DisplayStandardReport(reportNo, formula); }

// The error's description in a message box titled with its number.
void showError(const std::exception& e) {
  ResumeNext([&] {
    Desktop::Dialogs().messageBox(modTavmirLog::ErrorDescription(e), QString::number(modTavmirLog::ErrorNumber(e)));
  });
}

}  // namespace

// For customer 42 this gives "{kunder.firma_nummer}=42".
QString CustomerFormula(long customer) { return QStringLiteral("{kunder.firma_nummer}=") + QString::number(customer); }

// For customer 42 this gives "(({tasks.task_kundenummer}=42) and ({tasks.task_udført}=true))", so
// only that customer's done tasks are included.
QString HistoryFormula(long customer) {
  return QStringLiteral("(({tasks.task_kundenummer}=") + QString::number(customer) +
         QStringLiteral(") and ({tasks.task_udført}=true))");
}

void ReportDisplay_F6(const Vb::Variant& RecordID) {
  try {
    showReport(16, CustomerFormula(customerNumber(RecordID)));
  } catch (const std::exception& e) {
    // The log entry names the call and shows the record ID as text.
    ResumeNext([&] { modTavmirLog::ReportError(QStringLiteral("ReportDisplay_F6(%1)").arg(RecordID.toString()), e); });
  }
}

void ReportDisplay_History(const Vb::Variant& RecordID, const Vb::Variant& /*userFilter*/,
                           const QString& /*callerName*/) {
  try {
    showReport(2, HistoryFormula(customerNumber(RecordID)));
  } catch (const std::exception& e) {
    showError(e);
  }
}

void ReportSpeedTest(const Vb::Variant& RecordID) {
  try {
    const auto answer = Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("Playground.SpeedQuestion"),
                                  QStringLiteral("Old report: press Yes. New report: press No.")),
        modTranslateUtil::GetText(QStringLiteral("Playground.SpeedTitle"), QStringLiteral("Speed test")),
        Desktop::MsgButtons::YesNoCancel, Desktop::MsgIcon::Question);
    // Only Yes opens a report; No and Cancel return without one.
    if (answer == Desktop::MsgResult::Yes) showReport(16, CustomerFormula(customerNumber(RecordID)));
  } catch (const std::exception& e) {
    showError(e);
  }
}

}  // namespace modPlayground
