/*
 * Checks the project card, builds the project list's SQL and sums, and builds the report
 * selection's formula, spool condition and spool filter. Everything is computed from plain value
 * structs. chosen() decides whether a picker counts, and the sql helpers pass picked values
 * through modDBUtil::SqlValue. wholeNumber() and noCondition() decide whether the amount and
 * probability boxes add a condition. ReportFormula and SpoolClause dereference wholeNumber()
 * without checking it, so they rely on CheckReport having passed first. The list's FROM, level
 * condition and criteria are shared by ListSelect and SumsSql, so the sums cover the same rows as
 * the list.
 */
#include "ProjectRules.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "SessionState.h"
#include "Variant.h"
#include "modCrystalReports.h"
#include "modDBUtil.h"
#include "modUtil.h"
#include "modVarUtil.h"

#include <cmath>

namespace ProjectRules {

namespace {

// A picker counts as chosen unless modUtil::IsBlank finds its value blank; every optional
// condition below depends on this test.
bool chosen(const QVariant& v) { return !modUtil::IsBlank(Vb::Variant(v)); }

QString sql(const QVariant& v, int type) { return modDBUtil::SqlValue(Vb::Variant(v), type); }
QString sqlLong(const QVariant& v) { return sql(v, Vb::vbLong); }
QString sqlDate(const QDate& d) { return sql(QVariant(d), Vb::vbDate); }

// A whole number as the user typed it, without blanks; nothing when it is not one.
std::optional<long long> wholeNumber(const QString& text) {
  bool ok = false;
  const long long n = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

// An empty box or exactly "0" means no condition. "00" is not "0", so it passes wholeNumber and
// yields a condition of >=0.
bool noCondition(const QString& text) { return text.trimmed().isEmpty() || text.trimmed() == QLatin1String("0"); }

// Picked values enter a formula only as the digits of toLongLong; a value that does not convert
// becomes "0".
QString digits(const QVariant& v) { return QString::number(v.toLongLong()); }

}  // namespace

// Reads the session each call, so a change of the logged-on user's levels shows at the next call.
LevelRange SessionLevel() { return {Session().UserLevel, Session().UserLevelFrom, Session().UserLevelTo}; }

// ---- the card ------------------------------------------------------------------------

std::optional<CardFailure> CheckCard(const CardValues& v) {
  // The checks run in the card's order and only the first failure is returned, with the field that
  // takes the focus.
  if (v.name.trimmed().isEmpty()) return CardFailure{QStringLiteral("Text.84"), CardField::Name};
  if (!chosen(v.product)) return CardFailure{QStringLiteral("Text.91"), CardField::Product};
  // The probability goes through BoxNumber, so an empty box is 0 and passes; "150" gives 150 and
  // fails with Text.85.
  const double probability = BoxNumber(v.probability);
  if (probability < 0 || probability > 100) return CardFailure{QStringLiteral("Text.85"), CardField::Probability};
  if (!chosen(v.start)) return CardFailure{QStringLiteral("Text.86"), CardField::Start};
  if (!chosen(v.decision)) return CardFailure{QStringLiteral("Text.87"), CardField::Decision};
  if (!chosen(v.status)) return CardFailure{QStringLiteral("Text.88"), CardField::Status};
  return std::nullopt;
}

double BoxNumber(const QString& text) { return modVarUtil::Val(text.trimmed()); }

bool NameTaken(int customer, const QString& name, int exceptProject) {
  const auto& db = MainDatabase();
  // Counts this customer's projects with the same short name, excluding exceptProject; the name
  // enters only as a SqlValue string literal.
  const QString statement = QStringLiteral("SELECT COUNT(*) FROM projekter WHERE Projekt_firmanummer = ") +
                            QString::number(customer) + QStringLiteral(" AND Projekt_kortnavn = ") +
                            modDBUtil::SqlValue(Vb::Variant(name), Vb::vbString) +
                            QStringLiteral(" AND Projekt_nummer <> ") + QString::number(exceptProject);
  const auto result = db->Select(statement);
  // A result with no rows counts as not taken.
  return !result.rows.empty() && result.rows.front().front().toInt() > 0;
}

// ---- the list ------------------------------------------------------------------------

QString ListFrom() {
  // Only Kontakt is LEFT JOINed, so a project without a contact person still lists. A project
  // missing its product, customer, status code or user row drops out.
  return QStringLiteral(
      " FROM ((((projekter LEFT JOIN Kontakt ON projekter.Projekt_kontaktperson = Kontakt.Kontakt_nummer) INNER JOIN "
      "produkter ON projekter.Projekt_produktnummer = produkter.Produkt_nummer) INNER JOIN Kunder ON "
      "projekter.Projekt_firmanummer = Kunder.Firma_Nummer) INNER JOIN statuskoder ON projekter.projekt_statuskode = "
      "statuskoder.Status_nummer) INNER JOIN user ON projekter.Projekt_bruger = user.User_Nummer");
}

QString ListSelect() {
  return QStringLiteral(
             "SELECT DISTINCTROW projekter.Projekt_kortnavn, statuskoder.Status_tekst, Kunder.Firma_Firmanavn_1, "
             "Kontakt.Kontakt_navn, projekter.Projekt_igangsættelse, projekter.projekt_beslutning, "
             "projekter.Projekt_sandsynlighed, projekter.Projekt_beløbsramme, produkter.Produkt_kortnavn, "
             "projekter.Projekt_nummer, Kunder.Firma_Nummer, projekter.Projekt_bruger, "
             "projekter.Projekt_kontaktperson, user.user_brugerniveau, projekter.Projekt_videregivet_til, "
             "statuskoder.Status_kode") +
         ListFrom();
}

QString LevelCondition(const LevelRange& level) {
  // Level 0 still yields a WHERE, so Criteria's " AND (...)" pieces can always be appended. For
  // level 3 with from 2 and to 5 this gives " WHERE (user.user_brugerniveau>=2) AND
  // (user.user_brugerniveau<=5)".
  if (level.level == 0) return QStringLiteral(" WHERE (1=1)");
  return QStringLiteral(" WHERE (user.user_brugerniveau>=") + QString::number(level.from) +
         QStringLiteral(") AND (user.user_brugerniveau<=") + QString::number(level.to) + u')';
}

QString Criteria(const ListCriteria& c) {
  QString out;
  // Each chosen picker appends its column head, its value as a vbLong SqlValue and a closing
  // parenthesis; unchosen pickers add nothing.
  auto add = [&](const QVariant& v, const char* head) {
    if (chosen(v)) out += QLatin1String(head) + sqlLong(v) + u')';
  };
  add(c.salesperson, " AND (projekt_bruger =");
  add(c.statusFrom, " AND (statuskoder.status_kode >=");
  add(c.product, " AND (projekt_produktnummer =");
  add(c.passedTo, " AND (projekt_videregivet =");
  add(c.statusTo, " AND (statuskoder.status_kode <=");
  return out;
}

QString SortText(int option) {
  switch (option) {
    case 0:
      return QStringLiteral(" Order by projekt_igangsættelse");
    case 1:
      return QStringLiteral(" Order by projekt_beslutning");
    case 2:
      return QStringLiteral(" Order by projekt_beløbsramme desc");
    case 3:
      return QStringLiteral(" Order by projekt_sandsynlighed desc");
    case 4:
      return QStringLiteral(" Order by statuskoder.status_kode");
    default:
      return {};
  }
}

QString SumsSql(const LevelRange& level, const QString& criteria) {
  // vagt1 weights each budget by its probability percent, so 40 and 1000 add 400; vagt2 is the
  // plain sum. It must be given the same criteria as the list.
  return QStringLiteral(
             "SELECT Sum(([projekt_sandsynlighed]*[projekt_beløbsramme])/100) AS vagt1 , Sum(projekt_beløbsramme) AS "
             "vagt2 ") +
         ListFrom() + LevelCondition(level) + criteria;
}

QString WholePart(const QVariant& sum) {
  // A blank sum, as when no rows match, gives "0". Otherwise the value is floored, so 1234.9 gives
  // "1234" and -2.5 gives "-3".
  if (!chosen(sum)) return QStringLiteral("0");
  return QString::number(static_cast<long long>(std::floor(sum.toDouble())));
}

// ---- the report selection ---------------------------------------------------------

std::optional<ReportFailure> CheckReport(const ReportChoices& c) {
  // The date order is checked before emptiness, so a reversed range reports Text.182. Only after
  // that does a missing date report Text.181; both put the focus on DateFrom.
  if (c.from.isValid() && c.to.isValid() && c.from.daysTo(c.to) < 0)
    return ReportFailure{QStringLiteral("Text.182"), ReportField::DateFrom};
  if (!c.from.isValid() || !c.to.isValid()) return ReportFailure{QStringLiteral("Text.181"), ReportField::DateFrom};
  // Amount and probability are checked only when they set a condition; any text that is not a
  // whole number fails here.
  if (!noCondition(c.amount) && !wholeNumber(c.amount))
    return ReportFailure{QStringLiteral("ProjectR.WholeNumber"), ReportField::Amount};
  if (!noCondition(c.probability) && !wholeNumber(c.probability))
    return ReportFailure{QStringLiteral("ProjectR.WholeNumber"), ReportField::Probability};
  if (chosen(c.salesperson) && c.salespersonOutside)
    return ReportFailure{QStringLiteral("Text.23"), ReportField::Salesperson};
  return std::nullopt;
}

QString ReportFormula(const ReportChoices& c) {
  using modCrystalReports::CrystalDate;
  QString f;
  // A chosen salesperson replaces the level range; the level range applies only when no
  // salesperson is picked.
  if (chosen(c.salesperson))
    f = QStringLiteral("{projekter.projekt_bruger}=") + digits(c.salesperson);
  else if (c.level.level != 0)
    f = QStringLiteral("{user.user_brugerniveau}>=") + QString::number(c.level.from) +
        QStringLiteral(" and {user.user_brugerniveau}<=") + QString::number(c.level.to);
  // The decision flag picks which date field the from/to range applies to.
  const QString field = c.decision ? QStringLiteral("{projekter.projekt_beslutning}")
                                   : QStringLiteral("{projekter.projekt_igangsættelse}");
  // " and " is added only when a salesperson or level condition precedes the date range.
  if (!f.isEmpty()) f += QStringLiteral(" and ");
  f += field + QStringLiteral(">=") + CrystalDate(c.from) + QStringLiteral(" and ") + field + QStringLiteral("<=") +
       CrystalDate(c.to);
  // Safe to dereference only because CheckReport has rejected non-numbers; " 250 " adds ">=250".
  if (!noCondition(c.amount))
    f += QStringLiteral(" and {projekter.projekt_beløbsramme}>=") + QString::number(*wholeNumber(c.amount));
  if (!noCondition(c.probability))
    f += QStringLiteral(" and {projekter.projekt_sandsynlighed}>=") + QString::number(*wholeNumber(c.probability));
  // "All passed" overrides a picked passedTo.
  if (c.allPassed)
    f += QStringLiteral(" and {projekter.projekt_videregivet}<>0");
  else if (chosen(c.passedTo))
    f += QStringLiteral(" and {projekter.projekt_videregivet}=") + digits(c.passedTo);
  if (chosen(c.statusFrom)) f += QStringLiteral(" and {statuskoder.status_kode}>=") + digits(c.statusFrom);
  if (chosen(c.statusTo)) f += QStringLiteral(" and {statuskoder.status_kode}<=") + digits(c.statusTo);
  if (chosen(c.product)) f += QStringLiteral(" and {projekter.projekt_produktnummer}=") + digits(c.product);
  return f;
}

QString SpoolClause(const ReportChoices& c) {
  QString s;
  if (chosen(c.salesperson))
    s = (c.level.level != 0 ? QStringLiteral("(projekt_bruger =") : QStringLiteral("(projekt_bruger = ")) +
        sqlLong(c.salesperson) + u')';
  else if (c.level.level != 0)
    s = QStringLiteral("(user_brugerniveau >=") + QString::number(c.level.from) +
        QStringLiteral(" AND user_brugerniveau <=") + QString::number(c.level.to) + u')';
  const QString column = c.decision ? QStringLiteral("projekt_beslutning") : QStringLiteral("projekt_igangsættelse");
  // The date range opens with "( " when nothing precedes it, and with " AND ( " after a
  // salesperson or level condition.
  s += (s.isEmpty() ? QStringLiteral("( ") : QStringLiteral(" AND ( ")) + column + QStringLiteral(" >=") +
       sqlDate(c.from) + QStringLiteral(") AND ( ") + column + QStringLiteral(" <=") + sqlDate(c.to) + u')';
  if (!noCondition(c.amount))
    s += QStringLiteral(" AND ( projekt_beløbsramme >=") + sqlLong(QVariant(*wholeNumber(c.amount))) + u')';
  // Probability is quoted as vbInteger, whereas the amount uses vbLong.
  if (!noCondition(c.probability))
    s += QStringLiteral(" AND ( projekt_sandsynlighed >=") + sql(QVariant(*wholeNumber(c.probability)), Vb::vbInteger) +
         u')';
  if (c.allPassed)
    s += QStringLiteral(" AND ( projekt_videregivet <> 0 )");
  else if (chosen(c.passedTo))
    s += QStringLiteral(" AND ( projekt_videregivet =") + sqlLong(c.passedTo) + u')';
  if (chosen(c.statusFrom)) s += QStringLiteral(" and ( status_kode >=") + sql(c.statusFrom, Vb::vbInteger) + u')';
  if (chosen(c.statusTo)) s += QStringLiteral(" and ( status_kode <=") + sql(c.statusTo, Vb::vbInteger) + u')';
  if (chosen(c.product)) s += QStringLiteral(" and ( projekter.projekt_produktnummer =") + sqlLong(c.product) + u')';
  return s;
}

QVariantMap SpoolFilter(const ReportChoices& c) {
  QVariantMap m;
  // Each date is recorded only when its field is filled. StartDate and DecisionDate are both
  // always present and always opposite.
  if (c.from.isValid()) m.insert(QStringLiteral("DateFrom"), c.from);
  if (c.to.isValid()) m.insert(QStringLiteral("DateTo"), c.to);
  m.insert(QStringLiteral("StartDate"), !c.decision);
  m.insert(QStringLiteral("DecisionDate"), c.decision);
  // A chosen picker records its value under the key and its display text under the key plus
  // "Text".
  auto code = [&](const char* key, const QVariant& value, const QString& text) {
    if (!chosen(value)) return;
    m.insert(QLatin1String(key), value);
    m.insert(QLatin1String(key) + QStringLiteral("Text"), text);
  };
  code("StatusFrom", c.statusFrom, c.statusFromText);
  code("StatusTo", c.statusTo, c.statusToText);
  code("Salesperson", c.salesperson, c.salespersonName);
  code("Product", c.product, c.productText);
  code("PassedTo", c.passedTo, c.passedToText);
  // Amount and probability are recorded whenever they parse, so "0" records 0 even though the
  // formula skips it; an empty box records nothing.
  if (const auto n = wholeNumber(c.amount)) m.insert(QStringLiteral("Amount"), *n);
  if (const auto n = wholeNumber(c.probability)) m.insert(QStringLiteral("Probability"), *n);
  return m;
}

}  // namespace ProjectRules
