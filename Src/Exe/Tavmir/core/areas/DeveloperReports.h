#pragma once
// The developer user's report road of the customer card, as the developer
// tools give it (they install it when they are registered). Without the
// tools the window is not available, and says so.
#include "Variant.h"

#include <QString>
#include <functional>

namespace DeveloperReports {

using CustomerReport = std::function<void(const Vb::Variant& recordId)>;
using HistoryReport =
    std::function<void(const Vb::Variant& recordId, const Vb::Variant& userFilter, const QString& callerName)>;

void Install(CustomerReport customer, HistoryReport history);

// The total-customer report of one customer.
void ReportDisplay_F6(const Vb::Variant& recordId);
// The report of one customer's done activities.
void ReportDisplay_History(const Vb::Variant& recordId, const Vb::Variant& userFilter, const QString& callerName);

}  // namespace DeveloperReports
