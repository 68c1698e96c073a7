/*
 * Pure day-sheet rules with no widgets. They filter keystrokes and parse typed times for the time
 * column, and report a row's first failing field as a message key, column and severity. They
 * format the day's total and each group's share, and build the report formula, the spool condition
 * and the SQL text. GridSql and TotalSql both take the clause from SheetCondition, so the grid and
 * its total select the same postings. GroupTimes reads the rows that GroupsSql returns.
 */
#include "DaySheetRules.h"

#include "NumberText.h"
#include "modCrystalReports.h"
#include "modDBUtil.h"

#include <QRegularExpression>
#include <cmath>

namespace DaySheetRules {

// Backspace is code 8; every other key, letters included, maps to 0 so the caller can drop it.
int TimeKey(int keyAscii) {
  if (keyAscii == ',') return '.';
  if (keyAscii == 8 || keyAscii == '.' || (keyAscii >= '0' && keyAscii <= '9')) return keyAscii;
  return 0;
}

// Returns nothing for empty text, a sign, two points or anything above kMostMinutes. For example,
// "1,5" becomes "1.5" and so 1.5 minutes, while "1000" matches the pattern but fails the limit.
std::optional<double> TimeOfText(const QString& typed) {
  QString text = typed.trimmed();
  text.replace(u',', u'.');
  static const QRegularExpression number(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  const double minutes = text.toDouble();
  if (minutes > kMostMinutes) return std::nullopt;
  return minutes;
}

// The checks run in a fixed order and stop at the first failure; an empty key means the row
// passes. A job of "0" counts as missing. A time longer than four characters fails like an
// unreadable one even when numeric, so "12.25" gets the same key as "abc".
RowFailure CheckRow(const Row& row) {
  if (row.customer.trimmed().isEmpty()) return {QStringLiteral("Text.134"), colCustomer, false};
  if (row.caseNo.trimmed().isEmpty()) return {QStringLiteral("Text.46"), colCase, true};
  if (row.job.trimmed().isEmpty() || row.job.trimmed() == u"0") return {QStringLiteral("Text.47"), colJob, true};
  if (row.time.trimmed().isEmpty()) return {QStringLiteral("Text.48"), colTime, true};
  if (row.time.trimmed().size() > 4 || !TimeOfText(row.time)) return {QStringLiteral("Text.44"), colTime, true};
  if (row.result.trimmed().isEmpty()) return {QStringLiteral("Text.49"), colResult, false};
  return {};
}

QString TotalText(double minutes) {
  // Rounds to whole minutes before splitting: 125.6 becomes 126, giving "02:06". The width is only
  // a minimum, so 6000 gives "100:00".
  const long long whole = std::llround(minutes);
  return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString ShareText(double groupMinutes, double totalMinutes) {
  // Both values are rounded to whole minutes first, so a total under half a minute counts as zero;
  // 30 of 120 gives 25.
  const long long total = std::llround(totalMinutes);
  const double share = total == 0 ? 0.0 : double(std::llround(groupMinutes)) / double(total) * 100.0;
  return Desktop::numberText(share, 2);
}

QString ReportFormula(const QString& userId, const QDate& day) {
  return QStringLiteral("(({posteringskartotek.medint}=") + modCrystalReports::FormulaText(userId) +
         QStringLiteral(") and ({posteringskartotek.dato}=") + modCrystalReports::CrystalDate(day) +
         QStringLiteral("))");
}

QString SpoolCondition(const QString& userId, const QDate& day) {
  return QStringLiteral("(( medint = ") + modDBUtil::SqlValue(Vb::Variant(userId)) + QStringLiteral(" AND ( dato = ") +
         modDBUtil::SqlValue(Vb::Variant(QVariant(day))) + QStringLiteral(")))");
}

QString SheetCondition(const QString& userId, const QDate& day) {
  return QStringLiteral("where medint = ") + modDBUtil::SqlValue(Vb::Variant(userId)) + QStringLiteral(" and dato = ") +
         modDBUtil::SqlValue(Vb::Variant(QVariant(day)));
}

QString GridSql(const QString& condition) {
  return QStringLiteral(
             "select ejdnr, SAGNR, JOBNR, TID, Description, BEM, MEDINT, DATO, nummer from posteringskartotek ") +
         condition;
}

QString TotalSql(const QString& condition) {
  return QStringLiteral("select sum([tid]) AS ttl from posteringskartotek ") + condition;
}

QString GroupsSql(const QString& userId, const QDate& day) {
  // One statement for the four groups: a statement costs more than its few rows.
  return QStringLiteral(
             "SELECT JobKartotek.GRUPPE, Sum(Posteringskartotek.TID) AS SumOfTID FROM Posteringskartotek INNER JOIN "
             "JobKartotek ON Posteringskartotek.JOBNR = JobKartotek.JOBNR WHERE ((JobKartotek.GRUPPE Between 1 And "
             "4) AND (Posteringskartotek.MEDINT=%1) AND (Posteringskartotek.DATO=%2)) GROUP BY JobKartotek.GRUPPE;")
      .arg(modDBUtil::SqlValue(Vb::Variant(userId)), modDBUtil::SqlValue(Vb::Variant(QVariant(day))));
}

std::array<double, 4> GroupTimes(const std::vector<std::vector<QVariant>>& rows) {
  std::array<double, 4> times{};
  for (const auto& row : rows) {
    // Rows with fewer than two values are skipped and groups outside 1 to 4 are ignored. A group
    // read twice keeps its last time.
    if (row.size() < 2) continue;
    const int group = row[0].toInt();
    if (group >= 1 && group <= 4) times[static_cast<size_t>(group - 1)] = row[1].toDouble();
  }
  return times;
}

}  // namespace DaySheetRules
