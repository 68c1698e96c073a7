#pragma once
// The printed customer list (reports 4 and 5) and contact list (report 3): the
// choices of their selection windows, the checks of those choices, and the
// record-selection formula the report engine reads. Everything here is a
// function of the choices alone, so the windows stay thin.
//
// Typed text enters a formula only as a string literal (double quotes, inner
// quotes doubled) and a statement only through modDBUtil::SqlValue; dates are
// written as date(y,m,d) in formulas. Postal codes are compared by their
// numeric value, in the check and in the formula alike, so "900" lies below
// "1000" and a code with letters counts as 0.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace ListReportSelection {

inline constexpr int kContactListReport = 3;
inline constexpr int kCustomerListReport = 4;
inline constexpr int kCustomerContactListReport = 5;
// The letters a priority may be.
inline constexpr const char* kPriorities = "ABCDEFGHIJKL";

// The logged-on user's level range: level 0 means no range.
struct LevelRange {
  int level = 0;
  int from = 0;
  int to = 0;
};

// A code list's choice: its value (Null for the all row) and shown text.
struct Code {
  QVariant value;
  QString text;
};

struct CustomerChoices {
  QVariant salesperson;  // User_Nummer; Null: all salespersons
  QString salespersonName;
  QDate from, to;        // an invalid date: the field is empty
  bool changed = false;  // the period applies to the change date, else to the creation date
  Code branch, category, group;
  QString employeesFrom = QStringLiteral("0"), employeesTo = QStringLiteral("999999");
  QString postalFrom = QStringLiteral("0"), postalTo = QStringLiteral("9999");
  QString priority;
  bool allPriorities = true;
  bool withContacts = false;  // the list of customers with their contact persons
  LevelRange level;
};

enum class Activity { Last, Next, None };

struct ContactChoices {
  QVariant salesperson;
  QString salespersonName;
  QDate from, to;
  bool changed = false;
  QDate activityFrom, activityTo;
  Activity activity = Activity::Last;
  Code material, responsibility;
  LevelRange level;
  bool salespersonByNumber = true;  // the database knows the contact's salesperson by number (5.7 and later)
};

// The controls a failed check sends the focus to.
enum class Field { PeriodFrom, ActivityFrom, EmployeesFrom, PostalFrom, Priority };

struct Failure {
  QString textKey;
  Field field;
};

// The first check that fails, in the windows' order; nothing when the choices can be printed.
std::optional<Failure> CheckCustomerChoices(const CustomerChoices& c);
std::optional<Failure> CheckContactChoices(const ContactChoices& c);

// The customer list's report: 5 with contact persons, else 4.
int CustomerReport(const CustomerChoices& c);
QString CustomerFormula(const CustomerChoices& c);
QString ContactFormula(const ContactChoices& c);

// The developer user's spool road: the statement over the report's spool query,
// and the filter the spool table records, by its column names.
QString CustomerSpoolStatement(const CustomerChoices& c);
QString ContactSpoolStatement(const ContactChoices& c);
QVariantMap CustomerSpoolFilter(const CustomerChoices& c);
QVariantMap ContactSpoolFilter(const ContactChoices& c);

// Runs a step of a report click, trying it again while another user holds the
// same data (error 3197), at most `attempts` times in all; any other failure, or
// the last conflict, is written to the error log with the where-text. True when
// the step ran through.
bool RunStep(const std::function<void()>& step, const QString& where, int attempts = 3);

}  // namespace ListReportSelection
