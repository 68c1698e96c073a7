#pragma once
// The case search's rules that need no window: the selection of the chosen
// criteria as SQL for the case journal or as a report selection formula, the
// checks of the report dates, the report number of a report type, and the
// condition and filter of the developer's spool preview. Typed or picked values
// enter SQL only through modDBUtil::SqlValue and a formula only through
// modCrystalReports.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <array>
#include <functional>

namespace CaseSearchRules {

inline constexpr int kCollectionListReport = 19;

// The date boxes in their order: each pair is "from" then "to".
enum DateBox : int {
  CreatedFrom = 0,
  CreatedTo,
  StartFrom,
  StartTo,
  EndFrom,
  EndTo,
  PostedFrom,
  PostedTo,
  Deadline1From,
  Deadline1To,
  Deadline2From,
  Deadline2To,
  kDateBoxes
};

struct Criteria {
  std::array<QDate, kDateBoxes> dates;  // invalid: not given
  QString caseNo;                       // as typed
  QVariant responsible;                 // User_Nummer; Null: none chosen
  QString responsibleName;
  QVariant caseType;  // SagsTypeKartotek.nummer; Null: none
  QString caseTypeText;
  QVariant employee;   // User_Nummer of the employee; Null: none
  QString employeeId;  // that employee's User_ID
  QString employeeName;
  QString customerBox;  // the customer-number box as typed
  QVariant customer;    // Firma_Nummer; Null: none chosen
  QString customerName;
  QVariant contact;  // Kontakt_nummer; Null: none
  QString contactName;
  bool administrator = false;
  int currentUserNo = 0;
};

enum class Form { Sql, Formula };

struct Selection {
  QString clause;   // every condition but the end dates (the formula: all of them)
  QString enddate;  // the SQL form's end-date conditions
  int user = 0;     // the SQL form's responsible user (0: every user)
};

// The customer record of a typed customer number (Null when none).
using CustomerLookup = std::function<QVariant(const QString& customerNumber)>;

// The selection of the criteria. The SQL form leaves the end dates to `enddate`
// and the responsible user to `user`; the formula form joins every condition and
// always holds a plain user to his own cases.
Selection SearchClause(Form form, const Criteria& c, const CustomerLookup& recordOfCustomerNumber);

// The first report date at fault: the key of its message and the box to focus.
struct DateFailure {
  QString key;  // "" when the dates may be printed
  int box = -1;
};
// The creation and start dates must be given; no pair may end before it begins
// (a pair of the last four with a blank end passes).
DateFailure ValidateReportDates(const std::array<QDate, kDateBoxes>& dates);

// The report of a report type (0 customer print, 1 employee print, 2 collection
// list) with or without the summing.
int ReportNumber(int reportType, bool summed);

// The developer's spool condition: the SQL selection with its end dates and its
// responsible user, so the preview holds the same cases as the journal.
QString SpoolCondition(const Selection& sql);
// The case report filter of the preview: each given value under its name.
QVariantMap ReportFilter(const Criteria& c);

// The case journal's statement: the shown columns first, then the rest of the
// case and the customer's key, over the postings too, so that a search may test
// their columns; each case once.
QString JournalSql(const QString& where, const QString& sort);
// The journal's open cases on that day: no end date or one after it; of one
// responsible user (0: every user).
QString OpenCasesWhere(int user, const QDate& today);
// The journal's search result: the selection's clause, its end dates and its
// responsible user (0: every user).
QString SearchResultWhere(const Selection& sql);

}  // namespace CaseSearchRules
