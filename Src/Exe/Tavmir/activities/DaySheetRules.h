#pragma once
// The day sheet's rules that need no window: the time typed into a posting, the
// checks of a posting row before it is stored, the day's total as hours and
// minutes, a job group's share of it, and the selection of the day-sheet report.
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace DaySheetRules {

inline constexpr int kDaySheetReport = 24;
inline constexpr int kHelp = 387;
inline constexpr double kMostMinutes = 999;

// The grid's columns.
enum Column : int { colCustomer = 0, colCase = 1, colJob = 2, colTime = 3, colPurpose = 4, colResult = 5 };

// The key typed into the time column: a comma becomes a point; only digits, the
// point and Backspace pass (0 for a refused key).
int TimeKey(int keyAscii);
// A typed time in minutes: 0 to 999 with at most one decimal point (a comma is
// one). Nothing for any other text.
std::optional<double> TimeOfText(const QString& typed);

// A posting row as the grid holds it (the texts as shown).
struct Row {
  QString customer, caseNo, job, time, result;
};
struct RowFailure {
  QString key;  // "" when the row may be stored
  int column = -1;
  bool critical = false;  // with the error icon, else with the OK button only
};
// The first failing check of a row, in the grid's order.
RowFailure CheckRow(const Row& row);

// The day's total: whole hours and the minutes left, each with two digits at least.
QString TotalText(double minutes);
// A group's share of the total in per cent with two decimals in the language's
// form; zero for a day without time.
QString ShareText(double groupMinutes, double totalMinutes);

// The report's selection formula, and the developer's spool condition.
QString ReportFormula(const QString& userId, const QDate& day);
QString SpoolCondition(const QString& userId, const QDate& day);

// The sheet's statements: the employee's postings of the day (the shown columns
// first, in the grid's order), their total, and the time of each job group (one
// row per group that has postings: the group and its time).
QString SheetCondition(const QString& userId, const QDate& day);
QString GridSql(const QString& condition);
QString TotalSql(const QString& condition);
QString GroupsSql(const QString& userId, const QDate& day);
// The time of groups 1 to 4 (at 0 to 3) from the rows of GroupsSql; 0 for a group without a row.
std::array<double, 4> GroupTimes(const std::vector<std::vector<QVariant>>& rows);

}  // namespace DaySheetRules
