#pragma once
// The developer user's report road from the customer card. The report spool
// and its preview are not part of this version, so each report goes the
// classic way through the report output ("rapporter") with the same formula
// the card uses for every other user.
#include "Variant.h"

#include <QString>

namespace modPlayground {

// The total-customer report 16 of one customer. An error is reported as "ReportDisplay_F6(<RecordID>)".
void ReportDisplay_F6(const Vb::Variant& RecordID);
// The history report 2 of one customer's done activities. The user filter and the
// caller's name belong to the spool road and are not used here. An error shows its
// description in a message box titled with its number.
void ReportDisplay_History(const Vb::Variant& RecordID, const Vb::Variant& userFilter, const QString& callerName);
// Asks which road to time: Yes prints report 16 the classic way; No (the spool road) does nothing here.
void ReportSpeedTest(const Vb::Variant& RecordID);

// The formulas of the two reports for a customer number.
QString CustomerFormula(long customer);
QString HistoryFormula(long customer);

}  // namespace modPlayground
