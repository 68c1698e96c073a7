/*
 * Turns the search window's Criteria into SQL text. BoxColumn maps box indexes to contact columns,
 * and Conditions makes one parenthesized condition for each filled criterion. Build puts the fixed
 * select in front of them and the name order after them. AddFilterSql and SpoolFillSql make the
 * report's spool statements from a filter record and a where text.
 */
#include "ContactSearch.h"

#include "SearchConditions.h"
#include "Variant.h"
#include "modDBUtil.h"

#include <QStringList>

namespace ContactSearch {

namespace {

// Indexed by box 0 .. kEmailBox; the own fields have no entry here.
constexpr const char* kBoxColumns[kEmailBox + 1] = {
    "kontakt_navn",     "kontakt_stilling",      "kontakt_privatadresse", "kontakt_postnummer", "kontakt_postdistrikt",
    "kontakt_land",     "kontakt_telefonnummer", "kontakt_telefax",       "kontakt_uddannelse", "kontakt_refererer_til",
    "kontakt_afdeling", "kontakt_lokalnummer",   "kontakt_fax",           "kontakt_email",
};

}  // namespace

QString BoxColumn(int index) {
  if (index >= 0 && index <= kEmailBox) return QStringLiteral("kontakt.") + QString::fromUtf8(kBoxColumns[index]);
  // Own fields are numbered from 1: index 14 gives kontakt.egen_1, index 23 kontakt.egen_10.
  if (index >= kFirstOwnField && index < kTextBoxes)
    return QStringLiteral("kontakt.egen_%1").arg(index - kFirstOwnField + 1);
  return QString();
}

QString Conditions(const Criteria& c) {
  using namespace SearchConditions;
  QStringList conditions;
  auto add = [&](const QString& condition) { conditions << u'(' + condition + u')'; };
  for (int i = 0; i < kTextBoxes; ++i) {
    const QString& typed = c.text[static_cast<size_t>(i)];
    if (typed.isEmpty()) continue;
    // The e-mail box takes the Email condition, and every other box a Pattern on its column.
    add(i == kEmailBox ? Email(BoxColumn(i), typed) : Pattern(BoxColumn(i), typed));
  }
  if (!c.material.isEmpty()) add(MultiValued(QStringLiteral("kontakt.kontakt_materiale"), c.material));
  if (!c.responsibility.isEmpty()) add(MultiValued(QStringLiteral("kontakt.kontakt_ansvar"), c.responsibility));
  if (Chosen(c.customer)) add(QStringLiteral("kontakt.kontakt_kundenummer = ") + WholeNumber(c.customer));
  if (Chosen(c.user)) {
    // On old databases the salesperson is held by name, so the typed name is matched as a pattern
    // instead of the user number.
    if (c.oldDatabase)
      add(Pattern(QStringLiteral("kontakt.kontakt_sælger"), c.userName));
    else
      add(QStringLiteral("kontakt.Kontakt_Peger_til_sælger = ") + WholeNumber(c.user));
  }
  if (c.linksOn) {
    QStringList link;
    if (Chosen(c.linkUser)) link << QStringLiteral("Kontaktlink.saelger = ") + WholeNumber(c.linkUser);
    if (Chosen(c.linkType)) link << QStringLiteral("Kontaktlink.linktype = ") + WholeNumber(c.linkType);
    // The link subquery is added only when a link user or type is chosen; when both are chosen,
    // both must hold on the same link row.
    if (!link.isEmpty())
      add(QStringLiteral("kontakt.Kontakt_nummer IN (SELECT Kontaktlink.Kontaktnr FROM Kontaktlink WHERE ") +
          link.join(QStringLiteral(" AND ")) + u')');
  }
  // E.g. name and customer 12 filled give "(name pattern) and (kontakt.kontakt_kundenummer = 12)".
  return conditions.join(QStringLiteral(" and "));
}

QString AddFilterSql(const SpoolFilter& filter) {
  QStringList sets;
  for (const SpoolValue& v : filter) {
    // Texts are quoted by SqlValue and skipped when blank; other values must read as a number
    // above 0, so 0 and unreadable values are left out.
    if (v.value.typeId() == QMetaType::QString) {
      if (v.value.toString().trimmed().isEmpty()) continue;
      sets << v.column + QStringLiteral(" = ") + modDBUtil::SqlValue(Vb::Variant(v.value.toString()), Vb::vbString);
    } else {
      bool ok = false;
      const qlonglong n = v.value.toLongLong(&ok);
      if (!ok || n <= 0) continue;
      sets << v.column + QStringLiteral(" = ") + QString::number(n);
    }
  }
  if (sets.isEmpty()) return QString();
  return QStringLiteral("UPDATE ") + kSpoolTable + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
}

QString SpoolFillSql(const QString& mergeFile, const QString& where) {
  QString file = mergeFile;
  // Doubling each quote keeps a quote in the path inside the quoted file name.
  file.replace(u'\'', QStringLiteral("''"));
  // The saved query stands in for the contact table, so the where text's
  // columns (kontakt.<column>) are the query's.
  return QStringLiteral("INSERT INTO ") + kSpoolTable + QStringLiteral(" IN '") + file +
         QStringLiteral("' SELECT kontakt.* FROM fsp_Spool_Skontakt AS kontakt ") + where;
}

Statement Build(const Criteria& c) {
  Statement st;
  st.select = QStringLiteral(
      "SELECT DISTINCTROW Kontakt.*, [Kontakt_ændret] AS [ChangedAt], [Kontakt_Ændret_af] AS [ChangedBy], "
      "[Kontakt_Sælger] AS [EmployeeName], Kunder.Firma_Nummer, Kunder.Firma_Firmanavn_1 FROM (Kunder RIGHT JOIN "
      "Kontakt ON Kunder.Firma_Nummer = Kontakt.Kontakt_Kundenummer)");
  const QString conditions = Conditions(c);
  // With no criterion, where holds only the order clause and condition stays "".
  if (!conditions.isEmpty()) {
    st.condition = u'(' + conditions + u')';
    st.where = QStringLiteral("where ") + st.condition + u' ';
  }
  st.where += QStringLiteral("order by kontakt.kontakt_navn");
  return st;
}

}  // namespace ContactSearch
