/*
 * Keeps the two report callbacks that the developer tools install, and passes each report request
 * on to them. While a callback is empty, as it is before Install runs, the request shows the
 * not-available message for modPlayground instead.
 */
#include "DeveloperReports.h"

#include "FormCalls.h"

namespace DeveloperReports {

namespace {

CustomerReport& customerReport() {
  static CustomerReport report;
  return report;
}

HistoryReport& historyReport() {
  static HistoryReport report;
  return report;
}

}  // namespace

// Both callbacks are replaced together, so passing empty functions brings back the not-available
// message.
void Install(CustomerReport customer, HistoryReport history) {
  customerReport() = std::move(customer);
  historyReport() = std::move(history);
}

void ReportDisplay_F6(const Vb::Variant& recordId) {
  if (customerReport())
    customerReport()(recordId);
  else
    FormCalls::NotAvailable(QStringLiteral("modPlayground"));
}

void ReportDisplay_History(const Vb::Variant& recordId, const Vb::Variant& userFilter, const QString& callerName) {
  if (historyReport())
    historyReport()(recordId, userFilter, callerName);
  else
    FormCalls::NotAvailable(QStringLiteral("modPlayground"));
}

}  // namespace DeveloperReports
