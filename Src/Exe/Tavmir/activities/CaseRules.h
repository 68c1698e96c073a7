#pragma once
// The rules of a case and of its time postings that need no window: the checks
// before a case is stored, the checks of a posting row, how a typed time becomes
// minutes, and the three meanings of an open case.
#include "Variant.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace CaseRules {

// What the case card checks before a save: the fields as they stand (Null when blank).
struct CaseValues {
  QString caseNo;
  QVariant created;
  QVariant customer;
  QString customerNumber;  // the customer-number box
  QVariant createdBy, responsible, caseType;
};
// The field a failed check puts the focus on.
enum class CaseField { Unchanged, CaseNo, Created, Customer, CreatedBy, Responsible, CaseType };
struct CaseFailure {
  QString key;  // "" when the case may be stored
  CaseField focus = CaseField::Unchanged;
};
// A case number, a creation date, a customer with a customer number, who created
// it, who is responsible and its type; the first missing one fails.
CaseFailure ValidateCase(const CaseValues& c);

// A time as typed in a posting: minutes, with a point or a comma before a part of a
// minute ("1,5" is 1.5). Nothing when it is no number.
std::optional<double> MinutesOfText(const QString& typed);
// Whether the key may be typed in the time column: digits, the point, the slash and
// the comma (the comma is this country's decimal sign).
bool TimeKeyAccepted(QChar c);
inline constexpr double kMostMinutes = 999;

// A posting row as the grid holds it (the texts as shown).
struct PostingValues {
  QString job, id, date, time, result;
};
// The column a failed check returns to: 0 job, 1 id, 2 date, 3 time, 5 result.
struct PostingFailure {
  QString key;  // "" when the row may be stored
  int column = -1;
  bool critical = false;  // shown with the error icon, else with the OK button only
};
// A job other than "0", an employee, a date, a time of 0 to 999 minutes and a result.
PostingFailure CheckPosting(const PostingValues& row);
// A typed date as the grid reads it (dd-MM-yyyy and the like); an invalid date when none.
QDate DateOfText(const QString& typed);

// The jobs a posting may be made on, as the list of a grid's job column: the job
// number as ValueField and DisplayField, then the number and the name.
QString JobListSql();

// The open cases, as the attachment page and the case card read them: no end date.
QString OpenCaseCondition(const QString& table = QStringLiteral("sagskartotek"));
// The day sheet's open cases: ending today or later, or not at all.
QString OpenOnOrAfterTodayCondition(const QString& table = QStringLiteral("sagskartotek"));
// The case journal's open cases: ending after today, or not at all.
QString OpenAfterTodayCondition(const QString& table = QStringLiteral("sagskartotek"));

}  // namespace CaseRules
