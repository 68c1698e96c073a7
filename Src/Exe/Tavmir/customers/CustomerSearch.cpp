/*
 * Turns the customer search window's criteria into a Jet SELECT, and keeps the same criteria as a
 * row for the spool table. Conditions gathers one parenthesised test per filled box or chosen list
 * and joins them with "and"; Build wraps them in a head for the new or the old database layout, or
 * reports a bad priority or no criteria instead. CriteriaRecord lists the criteria as column/value
 * pairs, AddFilterSql turns those into one UPDATE of the spool table, and SpoolFillSql copies the
 * customers that Build's where text finds into that table. Box numbers index Criteria::text
 * throughout.
 */
#include "CustomerSearch.h"

#include "SearchConditions.h"
#include "Variant.h"
#include "modDBUtil.h"
#include "modTeams.h"

#include <QStringList>

namespace CustomerSearch {

namespace {

// The boxes searched by the pattern test, with their columns, before the share.
struct Box {
  // Index into Criteria::text.
  int index;
  const char* column;
};

// Boxes 0 to 13, each searched as a pattern; boxes 14 to 18 and 39 get other tests in Conditions.
constexpr Box kLeadingPatterns[] = {
    {0, "firma_firmanavn_1"},  {1, "firma_firmanavn_2"},   {2, "firma_adresse_1"},    {3, "firma_adresse_2"},
    {4, "firma_adresse_3"},    {5, "firma_postnummer"},    {6, "firma_postdistrikt"}, {7, "firma_postbox"},
    {8, "firma_land"},         {9, "firma_telefonnummer"}, {10, "firma_telefax"},     {11, "firma_telex"},
    {12, "firma_ejerforhold"}, {13, "firma_ejer"},
};

// A typed priority is valid only as a substring of this run, so "CD" passes while "AC" and "M" do
// not.
const QString kPriorities = QStringLiteral("ABCDEFGHIJKL");

QString column(const char* name) { return QStringLiteral("kunder.") + QString::fromUtf8(name); }

using SearchConditions::Chosen;
using SearchConditions::Pattern;
using SearchConditions::WholeNumber;

// A whole number typed by the user as a literal; NULL (matching no row) when the
// text is none.
QString wholeNumber(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok);
  // Example: "15" gives the Long literal for 15; "1x" or "" fails toInt and gives NULL.
  return ok ? modDBUtil::SqlValue(Vb::Variant(n), Vb::vbLong) : QStringLiteral("NULL");
}

// The comparison boxes: "<n", ">n", "=pattern" or a pattern.
QString comparison(const QString& col, const QString& text) {
  // Conditions calls this only after checking the text is not empty, so front() has a character.
  const QChar first = text.front();
  const QString rest = text.mid(1);
  // "<50" tests below 50 and ">50" above; "<abc" gives "< NULL", which no row passes.
  if (first == u'<') return col + QStringLiteral(" < ") + wholeNumber(rest);
  if (first == u'>') return col + QStringLiteral(" > ") + wholeNumber(rest);
  // A leading "=" is dropped and the rest searched as a pattern, so "=<5" looks for the text "<5".
  if (first == u'=') return Pattern(col, rest);
  return Pattern(col, text);
}

}  // namespace

int OwnFieldBox(int n) {
  // Own fields 1 to 10 are boxes 19 to 28, 11 to 19 run backwards from box 37 (11 gives 37, 19
  // gives 29), and 20 is box 38; any other n gives -1.
  if (n >= 1 && n <= 10) return 18 + n;   // 19 .. 28
  if (n >= 11 && n <= 19) return 48 - n;  // 37 down to 29
  if (n == 20) return 38;
  return -1;
}

QString TeamUsersFromDatabase(const QVariant& team) {
  const QString start = WholeNumber(team);
  // A team that does not read as a whole number passes an empty start rather than the text NULL.
  return modTeams::TeamMemberUserList(Vb::Variant(team), start == QStringLiteral("NULL") ? QString() : start, false);
}

// badPriority is cleared first, so it is valid after any return.
QString Conditions(const Criteria& c, const TeamUsers& teamUsers, bool& badPriority) {
  badPriority = false;
  QStringList conditions;
  auto add = [&](const QString& condition) { conditions << u'(' + condition + u')'; };
  auto text = [&](int index) -> const QString& { return c.text[static_cast<size_t>(index)]; };

  for (const Box& b : kLeadingPatterns)
    if (!text(b.index).isEmpty()) add(Pattern(column(b.column), text(b.index)));
  if (!text(14).isEmpty()) add(comparison(column("firma_andel_af_ejerforhold"), text(14)));
  if (!text(16).isEmpty()) add(Pattern(column("firma_leverandør"), text(16)));
  if (!text(17).isEmpty()) add(comparison(column("firma_antal_ansatte"), text(17)));
  if (!text(18).isEmpty()) {
    const QString prio = text(18).toUpper();
    // A bad priority returns at once and drops the conditions gathered so far; Build then reports
    // BadPriority rather than running a partial search.
    if (!kPriorities.contains(prio)) {
      badPriority = true;
      return QString();
    }
    // One letter is that priority; a run of neighbouring letters ("CD") is any of them.
    QStringList letters;
    for (QChar ch : prio) letters << modDBUtil::SqlValue(Vb::Variant(QString(ch)), Vb::vbString);
    // Example: "c" is upper-cased and gives firma_prio = the literal for C; "CD" gives firma_prio
    // IN with the literals for C and D.
    add(letters.size() == 1 ? column("firma_prio") + QStringLiteral(" = ") + letters.front()
                            : column("firma_prio") + QStringLiteral(" IN (") + letters.join(u',') + u')');
  }
  if (!text(15).isEmpty()) add(Pattern(column("firma_kundenummer"), text(15)));
  if (!text(39).isEmpty()) add(SearchConditions::Email(column("firma_email"), text(39)));
  for (int n = 1; n <= 20; ++n)
    if (!text(OwnFieldBox(n)).isEmpty()) add(Pattern(QStringLiteral("kunder.egen_%1").arg(n), text(OwnFieldBox(n))));

  if (!c.trade.shown.isEmpty()) add(column("firma_branche") + QStringLiteral(" = ") + WholeNumber(c.trade.value));
  if (!c.target.shown.isEmpty()) add(column("firma_kategori") + QStringLiteral(" = ") + WholeNumber(c.target.value));
  // Stars around the shown group let it match anywhere inside firma_gruppe.
  if (!c.group.shown.isEmpty()) add(Pattern(column("firma_gruppe"), u'*' + c.group.shown.trimmed() + u'*'));
  if (!c.ownList.shown.isEmpty())
    add(column("peger_egen_tabel") + QStringLiteral(" = ") + WholeNumber(c.ownList.value));

  // With the team switch on, the single user choice is ignored; with no team chosen or no lookup
  // given, no salesperson condition is added at all.
  if (c.team) {
    if (Chosen(c.teamId) && teamUsers) {
      // The list is read from the database; only its whole numbers are written.
      QStringList users;
      // Each item is kept only when it reads as a whole number, so a list with no numeric items
      // adds no condition.
      for (const QString& u : teamUsers(c.teamId).split(u',', Qt::SkipEmptyParts)) {
        const QString n = WholeNumber(u.trimmed());
        if (n != QStringLiteral("NULL")) users << n;
      }
      if (!users.isEmpty()) add(column("firma_peger_til_sælger") + QStringLiteral(" IN (") + users.join(u',') + u')');
    }
  } else if (Chosen(c.user)) {
    add(column("firma_peger_til_sælger") + QStringLiteral(" = ") + WholeNumber(c.user));
  }

  // Link user and link type restrict through one Kundelink subquery, so both must hold on the same
  // link row.
  if (c.linksOn) {
    QStringList link;
    if (Chosen(c.linkUser)) link << QStringLiteral("Kundelink.saelger = ") + WholeNumber(c.linkUser);
    if (Chosen(c.linkType)) link << QStringLiteral("Kundelink.linktype = ") + WholeNumber(c.linkType);
    if (!link.isEmpty())
      add(QStringLiteral("kunder.Firma_Nummer IN (SELECT Kundelink.Kundenr FROM Kundelink WHERE ") +
          link.join(QStringLiteral(" AND ")) + u')');
  }
  // Empty when nothing is filled or chosen; Build turns that into NoCriteria.
  return conditions.join(QStringLiteral(" and "));
}

Statement Build(const Criteria& c, const TeamUsers& teamUsers) {
  Statement st;
  bool badPriority = false;
  const QString conditions = Conditions(c, teamUsers, badPriority);
  // Checked before the empty test, because Conditions returns "" on a bad priority too.
  if (badPriority) {
    st.outcome = Outcome::BadPriority;
    return st;
  }
  if (conditions.isEmpty()) {
    st.outcome = Outcome::NoCriteria;
    return st;
  }
  QString head;
  // The right joins keep every customer, even one without a trade or target group; the old head's
  // Max over the joined Kontakt rows needs the GROUP BY added below.
  if (!c.oldDatabase) {
    head = QStringLiteral(
        "SELECT DISTINCTROW Kunder.*, [Kunder].[Firma_ændret] AS [ChangedAt], [Kunder].[Firma_Ændret_Af] AS "
        "[ChangedBy], Firma_Last AS Max_Kontakt_last, brancher.Brancher_branche, kundekategorier.kategori_text "
        " FROM brancher RIGHT JOIN (kundekategorier RIGHT JOIN Kunder ON kundekategorier.kategori_nummer = "
        "Kunder.Firma_kategori) ON brancher.Brancher_nummer = Kunder.Firma_branche ");
  } else {
    head = QStringLiteral(
        "SELECT Kunder.Firma_Nummer, Kunder.Firma_Firmanavn_1, Kunder.Firma_Firmanavn_2, Kunder.Firma_Adresse_1, "
        "Kunder.Firma_Postnummer, Kunder.Firma_Postdistrikt, Kunder.Firma_Telefonnummer, Kunder.Firma_Telefax, "
        "Kunder.Firma_antal_ansatte, Kunder.Firma_Oprettet, Kunder.firma_gruppe, Max(Kontakt.Kontakt_last) AS "
        "Max_Kontakt_last FROM Kunder LEFT JOIN Kontakt ON Kunder.Firma_Nummer = Kontakt.Kontakt_Kundenummer");
  }
  // Kept apart from sql: FillCustomerList strips its leading "where" and SpoolFillSql appends it
  // to its own SELECT, so its columns must stay named kunder.<column>.
  st.where = QStringLiteral("Where (") + conditions + u')';
  st.sql = head + u' ' + st.where;
  if (c.oldDatabase)
    st.sql += QStringLiteral(
        " GROUP BY Firma_Nummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, "
        "Firma_Postdistrikt, Firma_Telefonnummer, Firma_Telefax, Firma_antal_ansatte, Firma_Oprettet, firma_gruppe");
  st.sql += QStringLiteral(" ORDER BY firma_firmanavn_1;");
  st.outcome = Outcome::Ok;
  return st;
}

SpoolFilter CriteriaRecord(const Criteria& c) {
  SpoolFilter record;
  auto text = [&](const char* column, int box) {
    record.push_back({QLatin1String(column), c.text[static_cast<size_t>(box)]});
  };
  auto number = [&](const char* column, const QVariant& v) {
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // A choice that does not read as a number is stored as 0, which AddFilterSql skips.
    record.push_back({QLatin1String(column), ok ? n : 0LL});
  };
  auto shown = [&](const char* column, const QString& t) { record.push_back({QLatin1String(column), t}); };
  text("Ext_Firmanummer", 15);
  text("Ext_Firmanavn_1", 0);
  text("Ext_Firmanavn_2", 1);
  text("Ext_Adresse_1", 2);
  text("Ext_Adresse_2", 3);
  text("Ext_Adresse_3", 4);
  text("Ext_Postnummer", 5);
  text("Ext_Distrikt", 6);
  text("Ext_PostBoks", 7);
  text("Ext_Land", 8);
  text("Ext_Telefonnummer", 9);
  text("Ext_Telefax", 10);
  text("Ext_Email", 39);
  text("Ext_Leverandoer", 16);
  text("Ext_Prioritet", 18);
  text("Ext_AntalAnsatte", 17);
  text("Ext_Ejerforhold", 12);
  text("Ext_Ejer", 13);
  text("Ext_AndelIprocent", 14);
  text("Ext_Telex", 11);
  // Same box mapping as the search, so Ext_EgetFelt_n holds own field n.
  for (int n = 1; n <= 20; ++n)
    record.push_back({QStringLiteral("Ext_EgetFelt_%1").arg(n), c.text[static_cast<size_t>(OwnFieldBox(n))]});
  number("Ext_Branche_No", c.trade.value);
  number("Ext_Maalgruppe_No", c.target.value);
  number("Ext_Gruppe_No", c.group.value);
  number("Ext_Egentabel_No", c.ownList.value);
  number("Ext_AnsvSaelger_No", c.user);
  number("Ext_UserLink_No", c.linkUser);
  number("Ext_LinkType_No", c.linkType);
  record.push_back({QStringLiteral("Ext_Team"), c.team});
  shown("Ext_Branche_Name", c.trade.shown);
  shown("Ext_Maalgruppe_Name", c.target.shown);
  shown("Ext_Gruppe_Name", c.group.shown);
  shown("Ext_Egentabel_Name", c.ownList.shown);
  shown("Ext_AnsvSaelger_Name", c.userShown);
  shown("Ext_UserLink_Name", c.linkUserShown);
  shown("Ext_LinkType_Name", c.linkTypeShown);
  return record;
}

QString AddFilterSql(const SpoolFilter& filter) {
  QStringList sets;
  for (const SpoolValue& v : filter) {
    // A bool is set only when true, text only when not blank and any other value only when above
    // zero, so unchosen criteria write nothing.
    if (v.value.typeId() == QMetaType::Bool) {
      if (v.value.toBool()) sets << v.column + QStringLiteral(" = True");
    } else if (v.value.typeId() == QMetaType::QString) {
      if (v.value.toString().trimmed().isEmpty()) continue;
      sets << v.column + QStringLiteral(" = ") + modDBUtil::SqlValue(Vb::Variant(v.value.toString()), Vb::vbString);
    } else if (v.value.toLongLong() > 0) {
      sets << v.column + QStringLiteral(" = ") + QString::number(v.value.toLongLong());
    }
  }
  // With nothing to set the result is "" rather than an UPDATE without SET, so callers must skip
  // it.
  if (sets.isEmpty()) return QString();
  return QStringLiteral("UPDATE ") + kSpoolTable + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
}

QString SpoolFillSql(const QString& mergeFile, const QString& where) {
  QString file = mergeFile;
  // The path sits inside a quoted IN '...' clause, so each quote is doubled: a'b.mdb becomes
  // a''b.mdb.
  file.replace(u'\'', QStringLiteral("''"));
  // The saved query stands in for the customer table, so the where text's
  // columns (kunder.<column>) are the query's.
  return QStringLiteral("INSERT INTO ") + kSpoolTable + QStringLiteral(" IN '") + file +
         QStringLiteral("' SELECT kunder.* FROM fsp_Spool_Skunder AS kunder ") + where;
}

}  // namespace CustomerSearch
