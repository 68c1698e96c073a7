/*
 * Turns the case search's criteria into either a SQL WHERE fragment for the case journal or a
 * report selection formula, and checks the report dates. SearchClause builds a Selection.
 * SearchResultWhere and SpoolCondition join its parts into one condition, and ReportFilter passes
 * the same criteria to the preview by name. In the SQL form the end dates and the responsible user
 * stay apart from the clause until those joins.
 */
#include "CaseSearchRules.h"

#include "modCrystalReports.h"
#include "modDBUtil.h"

namespace CaseSearchRules {

namespace {

// A picker value counts as chosen when it is not Null, is valid and is not blank text.
bool chosen(const QVariant& v) { return !v.isNull() && v.isValid() && !v.toString().trimmed().isEmpty(); }

// Appends a condition after " AND " when the clause holds one already.
void join(QString& clause, const QString& condition) {
  if (!clause.isEmpty()) clause += QStringLiteral(" AND ");
  clause += condition;
}

// One field per pair of date boxes, in the order of the boxes: pair 0 is the creation date and
// pair 2 the end date, which the SQL form keeps apart.
const char* const kDateFields[] = {"sagskartotek.oprettelsesdato", "sagskartotek.startdato", "sagskartotek.slutdato",
                                   "posteringskartotek.dato",      "sagskartotek.deadl1",    "sagskartotek.deadl2"};

}  // namespace

Selection SearchClause(Form form, const Criteria& c, const CustomerLookup& recordOfCustomerNumber) {
  const bool sql = form == Form::Sql;
  // The formula form wraps field names in braces, as in {sagskartotek.sagsnummer}.
  auto field = [sql](const char* name) {
    const QString n = QString::fromLatin1(name);
    return sql ? n : u'{' + n + u'}';
  };
  auto date = [sql](const QDate& d) {
    return sql ? modDBUtil::SqlValue(Vb::Variant(QVariant(d))) : modCrystalReports::CrystalDate(d);
  };
  auto text = [sql](const QString& t) {
    return sql ? modDBUtil::SqlValue(Vb::Variant(t)) : modCrystalReports::FormulaText(t);
  };
  // A non-numeric value becomes 0.
  auto number = [](const QVariant& v) { return QString::number(v.toLongLong()); };

  Selection s;
  for (int pair = 0; pair < kDateBoxes / 2; ++pair) {
    const bool end = pair == 2;
    // In the SQL form the end-date pair goes to enddate. Every other pair, and all of the
    // formula's end dates, go into clause.
    QString& target = sql && end ? s.enddate : s.clause;
    const QString f = field(kDateFields[pair]);
    // Example: a given StartFrom adds (sagskartotek.startdato>=date), with the date written by
    // SqlValue or CrystalDate.
    if (const QDate from = c.dates[2 * pair]; from.isValid())
      join(target, u'(' + f + QStringLiteral(">=") + date(from) + u')');
    if (const QDate to = c.dates[2 * pair + 1]; to.isValid())
      join(target, u'(' + f + QStringLiteral("<=") + date(to) + u')');
  }
  if (const QString no = c.caseNo.trimmed().toUpper(); !no.isEmpty())
    join(s.clause, u'(' + field("sagskartotek.sagsnummer") + u'=' + text(no) + u')');
  // A plain user sees his own cases only, whatever the picker shows.
  const QVariant responsible = c.administrator ? c.responsible : QVariant(c.currentUserNo);
  // The SQL form keeps the user as a number, 0 when none is chosen, for the caller to join; the
  // formula tests medansvar directly.
  if (sql)
    s.user = chosen(responsible) ? responsible.toInt() : 0;
  else if (chosen(responsible))
    join(s.clause, u'(' + field("sagskartotek.medansvar") + u'=' + number(responsible) + u')');
  if (chosen(c.caseType)) join(s.clause, u'(' + field("sagskartotek.sagstype") + u'=' + number(c.caseType) + u')');
  // An employee counts only with a User_ID, because postings are matched on medint.
  if (chosen(c.employee) && !c.employeeId.trimmed().isEmpty())
    join(s.clause, u'(' + field("posteringskartotek.medint") + u'=' + text(c.employeeId) + u')');
  if (!c.customerBox.trimmed().isEmpty()) {
    QVariant customer = c.customer;
    // A typed number without a picked customer is looked up. When neither gives a customer, no
    // customer condition is added.
    if (!chosen(customer) && recordOfCustomerNumber) customer = recordOfCustomerNumber(c.customerBox);
    if (chosen(customer)) join(s.clause, u'(' + field("sagskartotek.ejdnr") + u'=' + number(customer) + u')');
  } else if (chosen(c.customer)) {
    // A customer without a customer number has no cases.
    join(s.clause, QStringLiteral("(1=2)"));
  }
  if (chosen(c.contact)) join(s.clause, u'(' + field("sagskartotek.kontaktperson") + u'=' + number(c.contact) + u')');
  return s;
}

DateFailure ValidateReportDates(const std::array<QDate, kDateBoxes>& dates) {
  // The creation and start dates, boxes 0 to 3, are all required.
  for (int box = CreatedFrom; box <= StartTo; ++box)
    if (!dates[box].isValid()) return {QStringLiteral("Text.51"), box};
  for (int from = CreatedFrom; from < kDateBoxes; from += 2) {
    const QDate a = dates[from], b = dates[from + 1];
    // A blank start or end skips the order test.
    if (a.isValid() && b.isValid() && b < a) return {QStringLiteral("Text.182"), from};
  }
  return {};
}

int ReportNumber(int reportType, bool summed) {
  switch (reportType) {
    case 0:
      return summed ? 21 : 20;
    case 1:
      return summed ? 23 : 22;
    default:
      // Any other type gives the collection list, summed or not.
      return kCollectionListReport;
  }
}

QString SpoolCondition(const Selection& sql) {
  QString condition = sql.clause;
  if (!sql.enddate.isEmpty()) join(condition, sql.enddate);
  if (sql.user != 0) join(condition, QStringLiteral("(sagskartotek.medansvar=%1)").arg(sql.user));
  // An empty selection still gives a condition, (1=1).
  return condition.isEmpty() ? QStringLiteral("(1=1)") : condition;
}

QVariantMap ReportFilter(const Criteria& c) {
  static const char* const kDateNames[] = {"CreateDateFrom", "CreateDateTo", "StartDateFrom", "StartDateTo",
                                           "EndDateFrom",    "EndDateTo",    "PostDateFrom",  "PostDateTo",
                                           "Deadline1From",  "Deadline1To",  "Deadline2From", "Deadline2To"};
  QVariantMap m;
  for (int box = 0; box < kDateBoxes; ++box)
    if (c.dates[box].isValid()) m.insert(QString::fromLatin1(kDateNames[box]), c.dates[box]);
  if (!c.caseNo.trimmed().isEmpty()) {
    bool whole = false;
    const int n = c.caseNo.trimmed().toInt(&whole);
    // A case number that is not a whole number goes in as 0.
    m.insert(QStringLiteral("CaseNo"), whole ? n : 0);
  }
  // Each chosen value goes in twice: its key under the name, and the shown text under the name
  // plus "Name", as in Responsible and ResponsibleName.
  auto pick = [&m](const char* key, const QVariant& value, const QString& shown) {
    if (!chosen(value)) return;
    m.insert(QLatin1String(key), value);
    m.insert(QLatin1String(key) + QStringLiteral("Name"), shown);
  };
  pick("Responsible", c.responsible, c.responsibleName);
  pick("CaseType", c.caseType, c.caseTypeText);
  pick("Employee", c.employee, c.employeeName);
  if (!c.customerBox.trimmed().isEmpty()) {
    bool whole = false;
    const int n = c.customerBox.trimmed().toInt(&whole);
    m.insert(QStringLiteral("CustomerNo"), whole ? n : 0);
  }
  pick("Customer", c.customer, c.customerName);
  pick("Contact", c.contact, c.contactName);
  return m;
}

QString JournalSql(const QString& where, const QString& sort) {
  // Without a sort the journal is ordered by creation date.
  return QStringLiteral(
             "SELECT DISTINCTROW SagsKartotek.OPRETTELSESDATO, SagsKartotek.SAGSNUMMER, "
             "Kunder.Firma_Firmanavn_1, SagsTypeKartotek.SAGNAVN, SagsKartotek.STARTDATO, SagsKartotek.SLUTDATO, "
             "SagsKartotek.DEADL1, SagsKartotek.DEADL2, SagsKartotek.nummer, SagsKartotek.EJDNR, "
             "SagsKartotek.KONTAKTPERSON, SagsKartotek.MEDOPRET, SagsKartotek.MEDANSVAR, SagsKartotek.SAGSTYPE, "
             "SagsKartotek.[TEXT], SagsKartotek.TEXTDEADL1, SagsKartotek.TEXTDEADL2, Kunder.Firma_Nummer "
             "FROM ((SagsKartotek LEFT JOIN SagsTypeKartotek ON SagsKartotek.SAGSTYPE = SagsTypeKartotek.nummer) "
             "LEFT JOIN Kunder ON SagsKartotek.EJDNR = Kunder.Firma_Nummer) LEFT JOIN Posteringskartotek ON "
             "SagsKartotek.SAGSNUMMER = Posteringskartotek.SAGNR") +
         where + QStringLiteral(" ORDER BY ") +
         (sort.isEmpty() ? QStringLiteral("sagskartotek.oprettelsesdato") : sort);
}

QString OpenCasesWhere(int user, const QDate& today) {
  // The (1=1) start lets each further condition begin with AND.
  QString where = QStringLiteral(" WHERE (1=1)  AND ((sagskartotek.slutdato Is Null) OR (sagskartotek.slutdato >") +
                  modDBUtil::SqlValue(Vb::Variant(QVariant(today))) + QStringLiteral(")) ");
  // User 0 adds no responsible-user condition.
  if (user != 0) where += QStringLiteral(" AND (sagskartotek.medansvar =%1) ").arg(user);
  return where;
}

QString SearchResultWhere(const Selection& sql) {
  QString where = QStringLiteral(" WHERE (1=1) ");
  if (!sql.clause.isEmpty()) where += QStringLiteral(" AND ") + sql.clause;
  if (!sql.enddate.isEmpty()) where += QStringLiteral(" AND ") + sql.enddate;
  if (sql.user != 0) where += QStringLiteral(" AND (sagskartotek.medansvar =%1)").arg(sql.user);
  return where;
}

}  // namespace CaseSearchRules
