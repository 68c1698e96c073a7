/*
 * Turns the choices of the customer list and contact list reports into four things: a check that
 * returns the first refused field with its message key, the report formula in braces-and-fields
 * syntax, the spool SELECT over a stored view, and a name-to-value map for the spool filter. The
 * formula and the statement always contain a date range on the created or changed column, so they
 * rely on both period dates being valid; the check functions refuse a choice where they are not.
 * Typed text reaches the SQL only through modDBUtil::SqlValue or SearchConditions::WholeNumber.
 * RunStep runs one step and retries it when the record changed underneath.
 */
#include "ListReportSelection.h"

#include "JetError.h"
#include "SearchConditions.h"
#include "Variant.h"
#include "modCrystalReports.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"
#include "modVarUtil.h"

namespace ListReportSelection {

namespace {

using modCrystalReports::CrystalDate;
using modCrystalReports::FormulaText;

bool chosen(const QVariant& v) { return SearchConditions::Chosen(v); }

// Fifteen significant digits in 'g' format print whole values below 1e15 without an exponent, e.g.
// 250 gives "250" and 1000000 gives "1000000".
QString number(double value) { return QString::number(value, 'g', 15); }

QString whole(const QVariant& v) { return SearchConditions::WholeNumber(v); }

// The salesperson part both lists share when nobody is chosen: the level range, or nothing.
QString levelCondition(const LevelRange& level, const QString& column) {
  // Level 0 means no level filter; level 3 with from 2 and to 5 on {user.user_brugerniveau} gives
  // "{user.user_brugerniveau}>=2 and {user.user_brugerniveau}<=5", both ends inclusive.
  if (level.level == 0) return {};
  return column + QStringLiteral(">=") + QString::number(level.from) + QStringLiteral(" and ") + column +
         QStringLiteral("<=") + QString::number(level.to);
}

// "<field>>=<from> and <field><=<to>", joined to what the formula holds.
void addRange(QString& f, const QString& field, const QDate& from, const QDate& to) {
  // The joiner is needed only after a salesperson or level part; with no salesperson and level 0
  // the formula starts with the date range itself.
  if (!f.isEmpty()) f += QStringLiteral(" and ");
  f += field + QStringLiteral(">=") + CrystalDate(from) + QStringLiteral(" and ") + field + QStringLiteral("<=") +
       CrystalDate(to);
}

// Dates and texts enter the statement only as literals made by SqlValue, never as raw typed text.
QString sqlDate(const QDate& d) { return modDBUtil::SqlValue(Vb::Variant(QVariant(d)), Vb::vbDate); }
QString sqlText(const QString& t) { return modDBUtil::SqlValue(Vb::Variant(t), Vb::vbString); }

// Conditions of a statement: the first begins with " WHERE ", every other with " AND ".
struct Where {
  QString text;
  void add(const QString& condition) {
    // Adding "A" and then "B" gives " WHERE A AND B"; with nothing added the text stays "",
    // leaving the bare SELECT.
    text += (text.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
  }
};

QString sqlRange(const QString& column, const QString& from, const QString& to) {
  // Both bounds must already be literals or numbers; the range includes both ends.
  return column + QStringLiteral(" >= ") + from + QStringLiteral(" AND ") + column + QStringLiteral(" <= ") + to;
}

// The code list's text for the spool filter: "" for the all row.
QString codeText(const Code& code) { return chosen(code.value) ? code.text : QString(); }

}  // namespace

// The order of the checks decides which message the user sees. The period order is checked only
// when both dates are valid, and missing dates are reported last. Employee and postal bounds are
// compared by Val of their text, so "10" to "5" gives Text.183.
std::optional<Failure> CheckCustomerChoices(const CustomerChoices& c) {
  if (c.from.isValid() && c.to.isValid() && c.from.daysTo(c.to) < 0)
    return Failure{QStringLiteral("Text.182"), Field::PeriodFrom};
  if (modVarUtil::Val(c.employeesTo) < modVarUtil::Val(c.employeesFrom))
    return Failure{QStringLiteral("Text.183"), Field::EmployeesFrom};
  if (modVarUtil::Val(c.postalTo) < modVarUtil::Val(c.postalFrom))
    return Failure{QStringLiteral("Text.184"), Field::PostalFrom};
  // The priority passes when it occurs anywhere inside kPriorities, so a run of neighbouring
  // letters passes as well as one letter.
  if (!QLatin1String(kPriorities).contains(c.priority)) return Failure{QStringLiteral("text.158"), Field::Priority};
  if (!c.from.isValid() || !c.to.isValid()) return Failure{QStringLiteral("Text.181"), Field::PeriodFrom};
  return std::nullopt;
}

// Both period orders share message Text.12 and differ only in the field given focus; missing dates
// are reported after both order checks.
std::optional<Failure> CheckContactChoices(const ContactChoices& c) {
  if (c.from.isValid() && c.to.isValid() && c.from.daysTo(c.to) < 0)
    return Failure{QStringLiteral("Text.12"), Field::PeriodFrom};
  if (c.activityFrom.isValid() && c.activityTo.isValid() && c.activityFrom.daysTo(c.activityTo) < 0)
    return Failure{QStringLiteral("Text.12"), Field::ActivityFrom};
  if (!c.from.isValid() || !c.to.isValid()) return Failure{QStringLiteral("Text.181"), Field::PeriodFrom};
  if (!c.activityFrom.isValid() || !c.activityTo.isValid())
    return Failure{QStringLiteral("Text.181"), Field::ActivityFrom};
  return std::nullopt;
}

int CustomerReport(const CustomerChoices& c) {
  return c.withContacts ? kCustomerContactListReport : kCustomerListReport;
}

QString CustomerFormula(const CustomerChoices& c) {
  QString f;
  // Without a chosen salesperson the level range applies. With contacts the contact's salesperson
  // is matched by name, otherwise the customer's salesperson pointer is matched by number.
  if (!chosen(c.salesperson))
    f = levelCondition(c.level, QStringLiteral("{user.user_brugerniveau}"));
  else if (c.withContacts)
    f = QStringLiteral("{kontakt.kontakt_sælger}=") + FormulaText(c.salespersonName);
  else
    f = QStringLiteral("{kunder.firma_peger_til_sælger}=") + whole(c.salesperson);
  addRange(f, c.changed ? QStringLiteral("{kunder.firma_ændret}") : QStringLiteral("{kunder.firma_oprettet}"), c.from,
           c.to);
  if (chosen(c.branch.value)) f += QStringLiteral(" and {kunder.firma_branche}=") + whole(c.branch.value);
  if (chosen(c.category.value)) f += QStringLiteral(" and {kunder.firma_kategori}=") + whole(c.category.value);
  // Group is a membership test of the list's text in the group field, not an equality.
  if (chosen(c.group.value))
    f += QStringLiteral(" and ") + FormulaText(c.group.text) + QStringLiteral(" IN {kunder.firma_gruppe}");
  // The defaults "0", "999999" and "9999" are compared as typed text: "0" adds nothing, while "00"
  // adds a bound of 0.
  if (c.employeesFrom != QLatin1String("0"))
    f += QStringLiteral(" and {kunder.firma_antal_ansatte}>=") + number(modVarUtil::Val(c.employeesFrom));
  if (c.employeesTo != QLatin1String("999999"))
    f += QStringLiteral(" and {kunder.firma_antal_ansatte}<=") + number(modVarUtil::Val(c.employeesTo));
  if (c.postalFrom != QLatin1String("0"))
    f += QStringLiteral(" and Val({kunder.firma_postnummer})>=") + number(modVarUtil::Val(c.postalFrom));
  if (c.postalTo != QLatin1String("9999"))
    f += QStringLiteral(" and Val({kunder.firma_postnummer})<=") + number(modVarUtil::Val(c.postalTo));
  // TrimLeft strips leading spaces from the priority text inside the formula, which the spool
  // statement does by hand.
  if (!c.allPriorities) f += QStringLiteral(" and {kunder.firma_prio}=TrimLeft(") + FormulaText(c.priority) + u')';
  return f;
}

QString ContactFormula(const ContactChoices& c) {
  QString f;
  if (!chosen(c.salesperson))
    f = levelCondition(c.level, QStringLiteral("{user.user_brugerniveau}"));
  else if (c.salespersonByNumber)
    f = QStringLiteral("{kontakt.Kontakt_Peger_til_sælger}=") + whole(c.salesperson);
  else
    f = QStringLiteral("{kontakt.kontakt_sælger}=") + FormulaText(c.salespersonName);
  addRange(f, c.changed ? QStringLiteral("{kontakt.kontakt_ændret}") : QStringLiteral("{kontakt.kontakt_oprettet}"),
           c.from, c.to);
  // None requires both the last and the next activity to be empty; Last and Next put the activity
  // period on that one column.
  switch (c.activity) {
    case Activity::None:
      f += QStringLiteral(" and isnull({kontakt.kontakt_last}) and isnull({kontakt.kontakt_next})");
      break;
    case Activity::Last:
      addRange(f, QStringLiteral("{kontakt.kontakt_last}"), c.activityFrom, c.activityTo);
      break;
    case Activity::Next:
      addRange(f, QStringLiteral("{kontakt.kontakt_next}"), c.activityFrom, c.activityTo);
      break;
  }
  // The code texts are trimmed before they enter the formula.
  if (chosen(c.material.value))
    f += QStringLiteral(" and ") + FormulaText(c.material.text.trimmed()) +
         QStringLiteral(" in {kontakt.kontakt_materiale}");
  if (chosen(c.responsibility.value))
    f += QStringLiteral(" and ") + FormulaText(c.responsibility.text.trimmed()) +
         QStringLiteral(" in {kontakt.kontakt_ansvar}");
  return f;
}

QString CustomerSpoolStatement(const CustomerChoices& c) {
  Where w;
  // Unlike the formula, the statement always matches a chosen salesperson by the user's name.
  if (chosen(c.salesperson))
    w.add(QStringLiteral("User_Navn = ") + sqlText(c.salespersonName));
  else if (c.level.level != 0)
    w.add(sqlRange(QStringLiteral("user_brugerniveau"), QString::number(c.level.from), QString::number(c.level.to)));
  w.add(sqlRange(c.changed ? QStringLiteral("kunder.firma_ændret") : QStringLiteral("kunder.firma_oprettet"),
                 sqlDate(c.from), sqlDate(c.to)));
  if (chosen(c.branch.value)) w.add(QStringLiteral("Firma_branche = ") + whole(c.branch.value));
  if (chosen(c.category.value)) w.add(QStringLiteral("Firma_Kategori = ") + whole(c.category.value));
  if (chosen(c.group.value)) w.add(SearchConditions::MultiValued(QStringLiteral("Firma_gruppe"), c.group.text));
  if (c.employeesFrom != QLatin1String("0"))
    w.add(QStringLiteral("Firma_antal_ansatte >= ") + number(modVarUtil::Val(c.employeesFrom)));
  if (c.employeesTo != QLatin1String("999999"))
    w.add(QStringLiteral("Firma_antal_ansatte <= ") + number(modVarUtil::Val(c.employeesTo)));
  if (c.postalFrom != QLatin1String("0"))
    w.add(QStringLiteral("Val(Firma_Postnummer) >= ") + number(modVarUtil::Val(c.postalFrom)));
  if (c.postalTo != QLatin1String("9999"))
    w.add(QStringLiteral("Val(Firma_Postnummer) <= ") + number(modVarUtil::Val(c.postalTo)));
  // Leading spaces are removed, as TrimLeft does in the formula: " B" becomes "B".
  if (!c.allPriorities) {
    QString priority = c.priority;
    while (priority.startsWith(u' ')) priority.remove(0, 1);
    w.add(QStringLiteral("Firma_prio = ") + sqlText(priority));
  }
  // withContacts picks the view, as it picks the report in CustomerReport.
  return (c.withContacts ? QStringLiteral("SELECT * FROM fsp_Spool_Rkunder")
                         : QStringLiteral("SELECT * FROM fsp_Spool_RKunder_UK")) +
         w.text;
}

QString ContactSpoolStatement(const ContactChoices& c) {
  Where w;
  if (chosen(c.salesperson))
    w.add(QStringLiteral("User_Navn = ") + sqlText(c.salespersonName));
  else if (c.level.level != 0)
    w.add(sqlRange(QStringLiteral("user_brugerniveau"), QString::number(c.level.from), QString::number(c.level.to)));
  w.add(sqlRange(c.changed ? QStringLiteral("kontakt_ændret") : QStringLiteral("kontakt_oprettet"), sqlDate(c.from),
                 sqlDate(c.to)));
  switch (c.activity) {
    case Activity::None:
      w.add(QStringLiteral("ISNULL(kontakt_last) AND ISNULL(kontakt_next)"));
      break;
    case Activity::Last:
      w.add(sqlRange(QStringLiteral("kontakt_last"), sqlDate(c.activityFrom), sqlDate(c.activityTo)));
      break;
    case Activity::Next:
      w.add(sqlRange(QStringLiteral("kontakt_next"), sqlDate(c.activityFrom), sqlDate(c.activityTo)));
      break;
  }
  // Here the code texts go to MultiValued as the list shows them, untrimmed.
  if (chosen(c.material.value))
    w.add(SearchConditions::MultiValued(QStringLiteral("kontakt.kontakt_materiale"), c.material.text));
  if (chosen(c.responsibility.value))
    w.add(SearchConditions::MultiValued(QStringLiteral("kontakt.kontakt_ansvar"), c.responsibility.text));
  return QStringLiteral("SELECT * FROM fsp_Spool_Kontakt") + w.text;
}

// codeText gives "" for the all row. Employee bounds are stored as whole numbers, the cast cutting
// off any fraction ("12.7" gives 12). Postal bounds and priority stay as typed.
QVariantMap CustomerSpoolFilter(const CustomerChoices& c) {
  return {
      {QStringLiteral("Date_From"), c.from},
      {QStringLiteral("Date_To"), c.to},
      {QStringLiteral("Created"), !c.changed},
      {QStringLiteral("Changed"), c.changed},
      {QStringLiteral("Branche"), codeText(c.branch)},
      {QStringLiteral("Kategori"), codeText(c.category)},
      {QStringLiteral("Gruppe"), codeText(c.group)},
      {QStringLiteral("KunKmedK"), c.withContacts},
      {QStringLiteral("User"), chosen(c.salesperson) ? c.salespersonName : QString()},
      {QStringLiteral("AntalAnsatte_From"), static_cast<qlonglong>(modVarUtil::Val(c.employeesFrom))},
      {QStringLiteral("AntalAnsatte_To"), static_cast<qlonglong>(modVarUtil::Val(c.employeesTo))},
      {QStringLiteral("Postnummer_From"), c.postalFrom},
      {QStringLiteral("Postnummer_To"), c.postalTo},
      {QStringLiteral("Prioritet"), c.priority},
      {QStringLiteral("All_Prioritet"), c.allPriorities},
  };
}

QVariantMap ContactSpoolFilter(const ContactChoices& c) {
  // "All" is true exactly when no salesperson is chosen, and "User" is then "".
  return {
      {QStringLiteral("User"), chosen(c.salesperson) ? c.salespersonName : QString()},
      {QStringLiteral("Date_From"), c.from},
      {QStringLiteral("Date_To"), c.to},
      {QStringLiteral("Activity_From"), c.activityFrom},
      {QStringLiteral("Activity_To"), c.activityTo},
      {QStringLiteral("Created"), !c.changed},
      {QStringLiteral("Changed"), c.changed},
      {QStringLiteral("LastActivity"), c.activity == Activity::Last},
      {QStringLiteral("NextActivity"), c.activity == Activity::Next},
      {QStringLiteral("NoActivity"), c.activity == Activity::None},
      {QStringLiteral("Materiale"), codeText(c.material).trimmed()},
      {QStringLiteral("Ansvar"), codeText(c.responsibility).trimmed()},
      {QStringLiteral("All"), !chosen(c.salesperson)},
  };
}

// Only Jet's RecordChanged error is retried, and only while attempts remain: with attempts 3, the
// first two such failures rerun the step and the third is logged and gives false. Attempts of 1 or
// less never retry. Any other error is logged at once with the where text and gives false.
bool RunStep(const std::function<void()>& step, const QString& where, int attempts) {
  for (int attempt = 1;; ++attempt) {
    try {
      step();
      return true;
    } catch (const Jet::JetError& e) {
      if (e.number() == Jet::Err::RecordChanged && attempt < attempts) continue;
      modTavmirLog::LogError(e.number(), e.description(), where);
      return false;
    } catch (const std::exception& e) {
      modTavmirLog::LogError(modTavmirLog::ErrorNumber(e), modTavmirLog::ErrorDescription(e), where);
      return false;
    }
  }
}

}  // namespace ListReportSelection
