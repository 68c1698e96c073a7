/*
 * Builds the Jet SQL for campaign mail merges and campaign response lists, and runs the merge
 * steps against the merge database. Versions, read from the database, decides which joins and
 * columns sqlFrom and MergeSelectList produce. CCMerge first copies the user table into the merge
 * database, then fills the table flettefil from the FROM clause, the select list and the caller's
 * WHERE, and drops the table on failure. CCMergeTrim rewrites the attention, description, date and
 * user columns of that table afterwards. RespList and RespListSql add a WHERE clause to a fixed
 * join of campaign response rows.
 */
#include "modCampUtil.h"

#include "Clock.h"
#include "DatabaseContext.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"
#include "modUtil.h"
#include "modVersionCheck.h"

#include <QStringList>

namespace modCampUtil {

namespace {

// These are selected in this order as kunder.<column>; MergeSelectList reads them as UTF-8 because
// some names hold non-ASCII letters.
const char* const kCustomerColumns[] = {
    "Firma_Firmanavn_1", "Firma_Firmanavn_2", "Firma_Adresse_1",     "firma_prio",
    "Firma_Adresse_2",   "Firma_Adresse_3",   "Firma_Postnummer",    "Firma_Postdistrikt",
    "Firma_Postbox",     "Firma_Land",        "Firma_Telefonnummer", "Firma_Telefax",
    "Firma_leverandør",  "Firma_Oprettet",    "Firma_ændret",        "Firma_Kundenummer"};

// These are selected in this order as kontakt.<column>, after the contact names and before the
// contact's own fields.
const char* const kContactColumns[] = {"Kontakt_Stilling",      "Kontakt_Lokalnummer",  "Kontakt_Privatadresse",
                                       "Kontakt_Postnummer",    "Kontakt_Postdistrikt", "Kontakt_Land",
                                       "Kontakt_Telefonnummer", "Kontakt_Telefax",      "Kontakt_Uddannelse",
                                       "Kontakt_Refererer_til", "Kontakt_Afdeling"};

// A caller's text goes into a statement only as a quoted SQL literal made by SqlValue.
QString text(const QString& s) { return modDBUtil::SqlValue(Vb::Variant(s), Vb::vbString); }

// An own field that the customer and the contact both have is named with its table.
QString ownField(const char* table, const char* prefix, int n, bool qualified) {
  // With `qualified`, the column is aliased to its own dotted text: table kunder, prefix "egen_"
  // and n 12 give "kunder.egen_12 AS [kunder.egen_12]". Without it, the bare column is returned.
  const QString column = QString::fromLatin1(table) + u'.' + QString::fromLatin1(prefix) + QString::number(n);
  if (!qualified) return column;
  return column + QStringLiteral(" AS [") + column + u']';
}

}  // namespace

// The flags are read anew on each call, so a merge follows the version of the database it runs
// against.
Versions Versions::OfDatabase() {
  Versions v;
  v.contactSalespersonByNumber = modVersionCheck::DbVersionAtLeast(5, 7);
  v.mailStop = modVersionCheck::DbVersionAtLeast(5, 10);
  v.contactNames = modVersionCheck::DbVersionAtLeast(6, 0);
  v.allOwnFields = modVersionCheck::DbVersionAtLeast(6, 1);
  return v;
}

// There are four FROM clauses. With contactSalespersonByNumber, the contact's salesperson is
// joined by user number; otherwise by user name. With participants, the participant rows
// inner-joined to their elements drive the query. Without them, customers drive it with their
// contacts.
QString sqlFrom(bool withParticipants, const Versions& v) {
  if (v.contactSalespersonByNumber) {
    if (withParticipants)
      return QStringLiteral(
          " [user] RIGHT JOIN (Kunder RIGHT JOIN (Kontakt RIGHT JOIN (CampParticips INNER JOIN CampParticipElms ON "
          "CampParticips.CampParticip = CampParticipElms.CampParticip) ON Kontakt.Kontakt_nummer = "
          "CampParticips.Contact) ON Kunder.Firma_Nummer = CampParticips.Customer) ON user.User_Nummer = "
          "Kontakt.Kontakt_Peger_til_sælger ");
    // Customers without contacts are kept, with NULL contact and user columns.
    return QStringLiteral(
        " Kunder LEFT JOIN ([user] RIGHT JOIN Kontakt ON user.User_Nummer = Kontakt.Kontakt_Peger_til_sælger) ON "
        "Kunder.Firma_Nummer = Kontakt.Kontakt_Kundenummer ");
  }
  if (withParticipants)
    return QStringLiteral(
        " (Kunder RIGHT JOIN (Kontakt RIGHT JOIN (CampParticips INNER JOIN CampParticipElms ON "
        "CampParticips.CampParticip = CampParticipElms.CampParticip) ON Kontakt.Kontakt_nummer = "
        "CampParticips.Contact) ON Kunder.Firma_Nummer = CampParticips.Customer) LEFT JOIN [user] ON "
        "Kontakt.Kontakt_Sælger = user.User_Navn ");
  return QStringLiteral(
      " (Kunder LEFT JOIN Kontakt ON Kunder.Firma_Nummer = Kontakt.Kontakt_Kundenummer) LEFT JOIN [user] ON "
      "Kontakt.Kontakt_Sælger = user.User_Navn ");
}

QString MergeSelectList(const QString& templateName, const QString& attention, const QDate& today, const Versions& v) {
  // The merge date is today's date passed in by the caller, written as an SQL date literal.
  QString s = modDBUtil::SqlValue(Vb::Variant(today), Vb::vbDate) + QStringLiteral(" AS flet_dato ");
  s += QStringLiteral(", 'Fletdoc' AS flet_art ");
  s += QStringLiteral(", ") + text(templateName) + QStringLiteral(" & ': Flettedokument' AS Flet_beskrivelse ");
  s += QStringLiteral(
      ", iif([user].[User_Nummer] IS NULL, [kunder].[Firma_Peger_til_sælger], [user].[User_Nummer]) AS "
      "[User_Nummer] ");
  // Before the mail-stop version every row gets 0, so the column exists whatever the version.
  s += v.mailStop ? QStringLiteral(
                        ", iif(Kontakt_Nummer IS NULL, kunder.Firma_MailStop, kontakt.kontakt_MailStop) AS MailStop ")
                  : QStringLiteral(", 0 AS MailStop ");
  // Joining '' to a NULL e-mail gives an empty text, so the test yields false instead of NULL.
  s += QStringLiteral(", ((('' & kunder.firma_email)<>'') OR (('' & kontakt.kontakt_email)<>'')) AS HasEmail ");
  s += QStringLiteral(", [Kunder].[Firma_Nummer]+0 AS [Firma_Nummer]");
  s += QStringLiteral(", [kunder].[Firma_Peger_til_sælger]");
  for (const char* c : kCustomerColumns) s += QStringLiteral(", kunder.") + QString::fromUtf8(c);
  // All 20 customer fields are always selected. Fields 1 to 10 are always aliased; 11 to 20 only
  // with allOwnFields.
  for (int n = 1; n <= 20; ++n) s += QStringLiteral(", ") + ownField("kunder", "egen_", n, n <= 10 || v.allOwnFields);
  s += QStringLiteral(", kunder.firma_email");
  s += QStringLiteral(", [Kontakt].[Kontakt_nummer]+0 AS [Kontakt_nummer] ");
  s += v.contactSalespersonByNumber ? QStringLiteral(", [Kontakt].[Kontakt_Peger_til_sælger] ")
                                    : QStringLiteral(", [user].[User_Nummer] AS [Kontakt_Peger_til_sælger] ");
  // A blank attention keeps the contact name as it is. Otherwise an empty or NULL name takes the
  // attention text, under the alias Kontakt_navn.
  if (modUtil::IsBlank(attention))
    s += QStringLiteral(", kontakt.Kontakt_navn ");
  else
    s += QStringLiteral(", iif(('' & kontakt.Kontakt_navn) = '', ") + text(attention) +
         QStringLiteral(", kontakt.Kontakt_navn) AS Kontakt_navn");
  if (v.contactNames) s += QStringLiteral(", kontakt.FirstNames, kontakt.LastName ");
  for (const char* c : kContactColumns) s += QStringLiteral(", kontakt.") + QString::fromUtf8(c);
  // The contact's own fields stop at 10 without allOwnFields, and these ten are always aliased.
  const int contactOwn = v.allOwnFields ? 20 : 10;
  for (int n = 1; n <= contactOwn; ++n)
    s += QStringLiteral(", ") + ownField("kontakt", "Egen_", n, n <= 10 || v.allOwnFields);
  s += QStringLiteral(", kontakt.kontakt_fax, kontakt.kontakt_email ");
  return s;
}

// Selects the participants of one campaign element that are not deactivated and that have no
// document yet for the same customer, element and contact. A NULL contact matches only a document
// whose contact is NULL too.
QString CampElmCondition(const Vb::Variant& element) {
  return QStringLiteral(" (CampElm=") + modDBUtil::SqlValue(element, Vb::vbLong) +
         QStringLiteral(
             ") AND (NOT CampParticips.Deactivated) AND (NOT EXISTS (SELECT * FROM Dokument AS d WHERE "
             "(CampParticips.Customer=d.Dokument_kunde) AND ((CampParticips.Contact=d.Dokument_kontakt) OR "
             "((CampParticips.Contact IS NULL) AND (d.Dokument_kontakt IS NULL))) AND "
             "(CampParticipElms.CampElm=d.CampElm) )) ");
}

// The copy runs inside ResumeNext, so any exception counts as a failed copy. The primary key and
// the unique index are added only after a successful copy, and their results are not checked.
bool CopyUserTableToMerge() {
  bool ok = false;
  ResumeNext([&] {
    ok = modNvtDbFuncs::CopyTableToMergeDb(
        QStringLiteral("[User]"), QStringLiteral("[User]"),
        QStringLiteral("User_Nummer, User_ID, User_Navn, User_Afdeling, User_Stilling, User_besøgsadresse, "
                       "User_postnummer, User_postdistrikt, User_telefon, User_mobiltelefon, User_personsøger, "
                       "User_lokalnummer"),
        QString());
  });
  if (!ok) return false;
  modNvtDbFuncs::MergeDBExecuteSql(
      QStringLiteral("ALTER TABLE [user] ADD CONSTRAINT PK_user_PrimaryKey PRIMARY KEY (User_Nummer)"), true);
  modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("CREATE UNIQUE INDEX User_ID ON [user] (User_ID)"), true);
  return true;
}

bool CCMerge(const QString& sqlWhere, const QString& templateName, const QString& attention,
             const Vb::Variant& campElm) {
  NvtLib::WorkScope work(QStringLiteral("CCMerge"));
  try {
    // The result of this copy is not checked, so the merge goes on even when it failed.
    CopyUserTableToMerge();
    const QString list =
        MergeSelectList(templateName, attention, Desktop::appClock().now().date(), Versions::OfDatabase());
    // The participant joins are used only when a campaign element is given.
    const QString source = sqlFrom(!modUtil::IsBlank(campElm));
    // A successful copy returns at once. A failed one is logged with its WHERE clause and falls
    // through to the DROP, as a thrown error does.
    if (modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("[flettefil]"), source, list, sqlWhere)) return true;
    modTavmirLog::WriteLog(
        QStringLiteral("modCampUtil.CCMerge: the merge table could not be built (%1)").arg(sqlWhere));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modCampUtil.CCMerge"), e);
  }
  // No merge may run on what is left of an old or a half-filled table.
  modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("DROP TABLE [flettefil]"), true);
  return false;
}

// Every update runs even after an earlier one failed, because the call stands left of &&. `ok`
// ends true only when all of them succeeded.
bool CCMergeTrim(const QString& attention, const QString& templateText, const Vb::Variant& user) {
  NvtLib::WorkScope work(QStringLiteral("CCMergeTrim"));
  // Rows without a contact number or a contact name take the attention text; an empty attention
  // writes an empty text here.
  bool ok =
      modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("UPDATE flettefil SET [kontakt_navn] =") + text(attention) +
                                       QStringLiteral(" WHERE ((kontakt_navn IS Null) OR (Kontakt_nummer IS Null));"));
  ok = modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("UPDATE flettefil SET flet_beskrivelse=") + text(templateText) +
                                        QStringLiteral(" & ': Flettedokument'")) &&
       ok;
  ok = modNvtDbFuncs::MergeDBExecuteSql(
           QStringLiteral("UPDATE flettefil SET flet_dato=") +
           modDBUtil::SqlValue(Vb::Variant(Desktop::appClock().now().date()), Vb::vbDate)) &&
       ok;
  // A given user is written into every row. Otherwise each row takes the contact's salesperson,
  // else the customer's, else the current user from DatabaseContext.
  if (!modUtil::IsBlank(user))
    ok = modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("UPDATE flettefil SET user_nummer=") +
                                          modDBUtil::SqlValue(user, Vb::vbLong)) &&
         ok;
  else
    ok = modNvtDbFuncs::MergeDBExecuteSql(
             QStringLiteral("UPDATE flettefil SET user_nummer=iif([Kontakt_Peger_til_sælger] IS NULL, "
                            "iif([Firma_Peger_til_sælger] IS NULL, ") +
             modDBUtil::SqlValue(Vb::Variant(DatabaseContext::instance().CurrentUserNo()), Vb::vbLong) +
             QStringLiteral(", [Firma_Peger_til_sælger]) , [Kontakt_Peger_til_sælger])")) &&
         ok;
  return ok;
}

namespace {

// The join the saved query vEditCampParticipResps stands for, its columns under the
// query's names: a dynaset on it writes Confirmed into the response row.
const char* const kSelect =
    "SELECT DISTINCTROW (P.Customer & ':' & P.Contact & ':' & R.CampElm & ':' & R.CampRespType) AS ValueField, "
    "P.Customer AS [_Customer], P.Contact AS [_Contact], C.[Name] AS Campaign, E.[Name] AS Element, "
    "T.[Name] AS Response, N.Kontakt_navn AS Contact_Name, K.Firma_Firmanavn_1 AS Customer_Name, R.Confirmed "
    "FROM (((((CampParticipResps AS R INNER JOIN CampParticips AS P ON R.CampParticip = P.CampParticip) "
    "INNER JOIN Camps AS C ON P.Camp = C.Camp) INNER JOIN CampElms AS E ON R.CampElm = E.CampElm) "
    "INNER JOIN CampRespTypes AS T ON R.CampRespType = T.CampRespType) "
    "LEFT JOIN Kunder AS K ON P.Customer = K.Firma_Nummer) LEFT JOIN Kontakt AS N ON P.Contact = N.Kontakt_nummer "
    "WHERE ";

}  // namespace

// Filters are added in the order campaign, element, response type, contact and customer, each
// ending in " AND ", so the confirmed term always closes the clause.
QString RespList(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                 const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode,
                 BlankContact blankContact) {
  QString where;
  // A blank value adds no filter; any other value goes in as a long literal from SqlValue.
  const auto add = [&](const Vb::Variant& value, const char* column) {
    if (!modUtil::IsBlank(value))
      where += u'(' + QString::fromLatin1(column) + QStringLiteral(" = ") + modDBUtil::SqlValue(value, Vb::vbLong) +
               QStringLiteral(") AND ");
  };
  add(campaign, "P.Camp");
  add(element, "R.CampElm");
  add(responseType, "R.CampRespType");
  // With a blank contact, BlankContactIsFirm keeps only rows with no contact (P.Contact IS Null);
  // BlankContactIsAny puts no condition on the contact.
  if (modUtil::IsBlank(contact)) {
    if (blankContact == BlankContactIsFirm) where += QStringLiteral("(P.Contact IS Null) AND ");
  } else {
    add(contact, "P.Contact");
  }
  add(customer, "P.Customer");
  // Mode 0 keeps unconfirmed rows (NULL or 0), mode 1 confirmed rows, and any other mode
  // everything. With every id blank, BlankContactIsAny and mode 2, the WHERE clause is just
  // "(1=1)".
  switch (confirmedMode) {
    case 0:
      where += QStringLiteral("((R.Confirmed Is Null) OR (R.Confirmed = 0))");
      break;
    case 1:
      where += QStringLiteral("(R.Confirmed <> 0)");
      break;
    default:
      where += QStringLiteral("(1=1)");
  }
  return QString::fromLatin1(kSelect) + where;
}

// These are the select list's aliases, so the order fits only SQL built by RespList.
QString RespListOrder() {
  return QStringLiteral("Campaign, Element, Response, Contact_Name, Customer_Name, Confirmed");
}

QString RespListSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                    const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode) {
  // Always BlankContactIsAny, so a blank contact matches rows with and without a contact.
  return RespList(customer, contact, campaign, element, responseType, confirmedMode, BlankContactIsAny) +
         QStringLiteral(" ORDER BY ") + RespListOrder();
}

}  // namespace modCampUtil
