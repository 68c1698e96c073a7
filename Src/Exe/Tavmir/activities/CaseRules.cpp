/*
 * Window-free checks and SQL fragments for cases and their time postings. ValidateCase and
 * CheckPosting stop at the first failing field and return its message key and where the focus
 * goes.
 */
#include "CaseRules.h"

#include "modUtil.h"

#include <QDate>
#include <QLocale>

namespace CaseRules {

namespace {

bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }

}  // namespace

CaseFailure ValidateCase(const CaseValues& c) {
  if (c.caseNo.trimmed().isEmpty()) return {QStringLiteral("TimeReg.NoCaseNumber"), CaseField::CaseNo};
  if (blank(c.created)) return {QStringLiteral("Text.51"), CaseField::Created};
  if (blank(c.customer)) return {QStringLiteral("Text.112"), CaseField::Customer};
  // A missing customer number keeps the focus where it is.
  if (c.customerNumber.trimmed().isEmpty()) return {QStringLiteral("Text.128"), CaseField::Unchanged};
  if (blank(c.createdBy)) return {QStringLiteral("TimeReg.NoCreator"), CaseField::CreatedBy};
  if (blank(c.responsible)) return {QStringLiteral("Text.207"), CaseField::Responsible};
  if (blank(c.caseType)) return {QStringLiteral("Text.208"), CaseField::CaseType};
  return {};
}

std::optional<double> MinutesOfText(const QString& typed) {
  QString text = typed.trimmed();
  // "1,5" becomes "1.5" before the conversion.
  text.replace(u',', u'.');
  bool ok = false;
  const double minutes = text.toDouble(&ok);
  // Signs are refused, so a negative time never passes.
  if (!ok || text.isEmpty() || text.startsWith(u'-') || text.startsWith(u'+')) return std::nullopt;
  return minutes;
}

// The range from '.' to '9' covers the point, the slash and the ten digits.
bool TimeKeyAccepted(QChar c) { return (c >= u'.' && c <= u'9') || c == u','; }

QDate DateOfText(const QString& typed) {
  const QString text = typed.trimmed();
  for (const char* format :
       {"dd-MM-yyyy", "d-M-yyyy", "yyyy-MM-dd", "dd-MM-yy", "d-M-yy", "dd.MM.yyyy", "dd/MM/yyyy"}) {
    QDate d = QDate::fromString(text, QString::fromLatin1(format));
    // A two-digit year reads as 19xx, and a year before 1950 moves a century on: "01-02-25" gives
    // 2025, while "01-02-60" stays 1960.
    if (d.isValid() && d.year() < 1950 && QString::fromLatin1(format).count(u'y') == 2) d = d.addYears(100);
    if (d.isValid()) return d;
  }
  return {};
}

PostingFailure CheckPosting(const PostingValues& row) {
  if (row.job.trimmed() == u"0") return {QStringLiteral("Text.47"), 0, false};
  if (row.id.trimmed().isEmpty()) return {QStringLiteral("Text.246"), 1, false};
  if (!DateOfText(row.date).isValid()) return {QStringLiteral("Text.51"), 2, true};
  if (row.time.trimmed().isEmpty()) return {QStringLiteral("Text.48"), 3, true};
  const auto minutes = MinutesOfText(row.time);
  // "1000" has four characters but is above 999; "999,5" has five characters and fails on length
  // alone.
  if (row.time.trimmed().size() > 4 || !minutes || *minutes > kMostMinutes)
    return {QStringLiteral("TimeReg.TimeRange"), 3, true};
  if (row.result.trimmed().isEmpty()) return {QStringLiteral("Text.49"), 5, false};
  return {};
}

QString OpenCaseCondition(const QString& table) { return table + QStringLiteral(".slutdato Is Null"); }

// Date() is the database's today.
QString OpenOnOrAfterTodayCondition(const QString& table) {
  return QStringLiteral("(%1.slutdato Is Null Or %1.slutdato >= Date())").arg(table);
}

QString OpenAfterTodayCondition(const QString& table) {
  return QStringLiteral("(%1.slutdato Is Null Or %1.slutdato > Date())").arg(table);
}

QString JobListSql() {
  return QStringLiteral(
      "SELECT JOBNR AS ValueField, JOBNR AS DisplayField, JOBNR, JOBNAVN FROM jobkartotek ORDER BY jobnr");
}

}  // namespace CaseRules
