/*
 * Builds Jet SQL texts for the standard record kinds, for campaign date windows and for lists of
 * campaigns, elements, participants and a customer's open work. A constant table keyed by SS holds
 * each kind's caption names and its one-record and list statements. StdRecordSql reads that table,
 * and for kinds 1 and 4 it builds the list text instead. The builders splice keys into the text as
 * literals. StdRecordDisplay is the only function here that runs SQL, and it passes its key as the
 * parameter prm of a query def. IsActiveNow applies, in code, the present-window rule that
 * SqlActiveCondition mode 2 expresses in SQL.
 */
#include "modStdSql.h"

#include "Clock.h"
#include "DatabaseContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "Translator.h"
#include "modDBUtil.h"
#include "modStdUser.h"
#include "modTranslateUtil.h"
#include "modUtil.h"

namespace modStdSql {

namespace {

// Turns a key into a Long SQL literal through modDBUtil::SqlValue.
QString longLiteral(const Vb::Variant& value) { return modDBUtil::SqlValue(value, Vb::vbLong); }

// Adapts the C-string field names that the builders use to SqlActiveCondition.
QString active(int mode, const char* start, const char* end) {
  return SqlActiveCondition(mode, QLatin1String(start), QLatin1String(end));
}

// One standard record kind: its caption names and its two statements.
struct StdKind {
  // The kind number that kindOf matches; numbers are unique in the table, and 9, 13 and 14 are
  // absent.
  int SS;
  // Caption name for mode 1; kind 18 leaves it empty, and StdKindCaption then falls back to a
  // numbered name.
  const char* singular;
  const char* plural;
  // Statement that finds one record through the parameter prm and gives ValueField and
  // DisplayField.
  const char* record;
  // List statement; empty for kinds that have no list, and for kinds 1 and 4, whose list is built
  // in StdRecordSql.
  const char* list;
};

// The list statements of kinds 1 and 4 are built; their cells stay empty here.
constexpr StdKind kKinds[] = {
    {1, "User", "Users",
     "SELECT user.User_Nummer AS ValueField, user.User_Navn AS DisplayField, IIf(('' & user.User_Stilling)<>'', "
     "user.User_Stilling & ' ', '') & user.User_Navn & IIf(('' & user.User_Afdeling)<>'', ' (' & user.User_Afdeling & "
     "') ', '') AS ToolTipField From User WHERE (User_Nummer = prm);",
     ""},
    {2, "Customer", "Customers",
     "SELECT Firma_Nummer AS ValueField, Firma_Firmanavn_1 AS DisplayField, Firma_Firmanavn_1 & ', ' & "
     "Firma_Adresse_1  & ', ' & Firma_Postdistrikt  AS ToolTipField FROM Kunder WHERE Firma_Nummer = prm",
     "SELECT Firma_Nummer AS ValueField, Firma_Firmanavn_1 AS DisplayField, Firma_Firmanavn_1, Firma_Adresse_1, "
     "Firma_Postdistrikt, Firma_Firmanavn_1 & ', ' & Firma_Adresse_1 AS ToolTipField  FROM Kunder WHERE "
     "Firma_Firmanavn_1 LIKE prm ORDER BY Firma_Firmanavn_1"},
    {3, "Contact", "Contacts",
     "SELECT Kontakt_Nummer AS ValueField, Kontakt_Navn AS DisplayField, Kontakt_Stilling & '  '  & Kontakt_Navn AS "
     "ToolTipField FROM Kontakt WHERE Kontakt_Nummer = prm",
     "SELECT Kontakt_Nummer AS ValueField, Kontakt_Navn AS DisplayField, Kontakt_Navn, Kontakt_Stilling FROM Kontakt "
     "WHERE (Kontakt_Navn LIKE prm) ORDER BY Kontakt_Navn"},
    {4, "Campaign", "Campaigns", "SELECT Camp AS ValueField, Name AS DisplayField FROM Camps WHERE Camp = prm", ""},
    {5, "CCSearch", "CCSearches",
     "SELECT CCQuery AS ValueField, Name AS DisplayField FROM CCQueries WHERE CCQuery = prm",
     "SELECT DISTINCTROW CCQuery AS ValueField, CCQueries.Name AS DisplayField, CCQueries.Name, user.User_Navn AS "
     "Creator, CCQueries.Created FROM user RIGHT JOIN CCQueries ON user.User_Nummer = CCQueries.Creator ORDER BY Name"},
    {6, "FollowUp", "FollowUps",
     "SELECT Opfølgning_nummer AS ValueField, Opfølgning_art AS DisplayField FROM opfølgningstyper WHERE "
     "Opfølgning_nummer = prm",
     "SELECT Opfølgning_nummer AS ValueField, Opfølgning_art AS DisplayField FROM opfølgningstyper ORDER BY "
     "Opfølgning_art"},
    {7, "CampElm", "CampElms", "SELECT CampElm AS ValueField, Name AS DisplayField FROM CampElms WHERE CampElm = prm",
     ""},
    {8, "CampType", "CampTypes",
     "SELECT CampType AS ValueField, Name AS DisplayField FROM CampTypes WHERE CampType = prm",
     "SELECT CampType AS ValueField, Name AS DisplayField FROM CampTypes ORDER BY Name"},
    {10, "CampRespType", "CampRespTypes",
     "SELECT CampRespType AS ValueField, Name AS DisplayField FROM CampRespTypes WHERE CampRespType = prm",
     "SELECT CampRespType AS ValueField, Name AS DisplayField FROM CampRespTypes ORDER BY Name"},
    {11, "MergeDoc", "MergeDocs",
     "SELECT flet_nummer AS ValueField, flet_kortnavn AS DisplayField FROM Flettedokumenter WHERE flet_nummer = prm",
     "SELECT flet_nummer AS ValueField, flet_kortnavn AS DisplayField FROM Flettedokumenter ORDER BY flet_kortnavn"},
    {12, "Attention", "Attentions",
     "SELECT attention_nummer AS ValueField, attention_tekst AS DisplayField FROM Attention WHERE attention_nummer = "
     "prm",
     "SELECT attention_nummer AS ValueField, attention_tekst AS DisplayField FROM Attention ORDER BY attention_tekst"},
    {15, "Case", "Cases",
     "SELECT sagsnummer AS ValueField, sagsnummer & ', ' & SagsTypeKartotek.SAGNAVN AS DisplayField FROM "
     "sagskartotek  INNER JOIN SagsTypeKartotek ON SagsKartotek.SAGSTYPE = SagsTypeKartotek.nummer WHERE (sagsnummer "
     "= prm)",
     ""},
    {16, "Job", "Jobs",
     "SELECT JOBNR AS ValueField, JOBNR AS DisplayField, JOBNAVN AS ToolTipField FROM JOBKARTOTEK WHERE JOBNR = prm",
     "SELECT JOBNR AS ValueField, JOBNR, JOBNAVN FROM JOBKARTOTEK ORDER BY JOBNR"},
    {17, "Offer", "Offers",
     "SELECT t_recordnummer AS ValueField, t_tilbudsnummer AS DisplayField FROM Tilbud WHERE (t_recordnummer = prm)",
     ""},
    {18, "", "", "SELECT Criteria AS ValueField, Description AS DisplayField FROM CCQCriterias WHERE Criteria = prm",
     ""},
};

// A linear search; an absent number gives nullptr, and every caller treats that as "no SQL".
const StdKind* kindOf(int SS) {
  for (const auto& k : kKinds)
    if (k.SS == SS) return &k;
  return nullptr;
}

// The active users but the built-in administrator, by name.
QString userListSql() {
  // The administrator's ID is quoted as a text literal; User_brugere = 0 is the filter that keeps
  // a user in this list.
  return QStringLiteral(
             "SELECT User_Nummer AS ValueField, User_Navn AS DisplayField, User_Navn, User_Stilling FROM User WHERE "
             "(User_brugere = 0) AND (User_ID <> %1) ORDER BY User_Navn")
      .arg(modDBUtil::SqlValue(InstallationSettings::BuiltinAdminId(), Vb::vbString));
}

// Shared opening of the participant grids. It ends in ", " so that the caller's next column
// follows directly.
const char* const kParticipColumns =
    "SELECT CampParticips.CampParticip AS ValueField, CampParticips.Customer AS _Customer, CampParticips.Contact AS "
    "_Contact, CampParticips.Camp AS _Camp, ";
// Customer and contact columns, also ending in ", " for the caller's next column.
const char* const kParticipCustomerColumns =
    "Kunder.Firma_Firmanavn_1, Kunder.Firma_Adresse_1, Kunder.Firma_Postnummer, Kunder.Firma_Postdistrikt, "
    "Kontakt.Kontakt_navn, Kontakt.Kontakt_Stilling, ";
// The contact is LEFT JOINed, so participants without a contact remain; the whole join is wrapped
// in parentheses so another join can be appended.
const char* const kParticipJoin =
    "(Kunder INNER JOIN (CampParticips LEFT JOIN Kontakt ON CampParticips.Contact = Kontakt.Kontakt_nummer) ON "
    "Kunder.Firma_Nummer = CampParticips.Customer)";
// DISTINCT collapses a customer who appears in several participant rows into one row. The text
// ends in "WHERE " so the caller supplies the condition.
const char* const kCampCustomerColumns =
    "SELECT DISTINCT Kunder.Firma_Nummer AS ValueField, Firma_Firmanavn_1 AS DisplayField, Firma_Firmanavn_1, "
    "Firma_Adresse_1, Firma_Postdistrikt FROM Kunder INNER JOIN (Camps INNER JOIN CampParticips ON Camps.Camp = "
    "CampParticips.Camp) ON Kunder.Firma_Nummer = CampParticips.Customer WHERE ";
// Tail of the customer-campaign query from the Leader column onward. The RIGHT JOINs keep
// campaigns that have no leader and participants that have no contact. It ends in "WHERE ".
const char* const kCustomerCampColumns =
    "U1.User_Navn AS Leader, Kontakt.Kontakt_navn FROM (User AS U1 RIGHT JOIN Camps ON U1.User_Nummer = "
    "Camps.Leader) INNER JOIN (Kontakt RIGHT JOIN CampParticips ON Kontakt.Kontakt_nummer = CampParticips.Contact) "
    "ON Camps.Camp = CampParticips.Camp WHERE ";

}  // namespace

// Unknown kinds and modes other than 1 and 2 give "". For example, StdRecordSql(4, 2) is
// CampaignListSql(null, 0): every campaign, because mode 0's condition is (1=1), with an Active ?
// column and the leader's name.
QString StdRecordSql(int SS, int mode) {
  const StdKind* kind = kindOf(SS);
  if (!kind) return {};
  if (mode == 1) return QString::fromUtf8(kind->record);
  if (mode != 2) return {};
  if (SS == 1) return userListSql();
  if (SS == 4) return CampaignListSql(Vb::Variant::null(), 0);
  return QString::fromUtf8(kind->list);
}

// For example, (2, 2) gives "Caption.Customers" and (18, 1) gives "Caption.StdRecord(18)". Mode 3
// leaves the name empty, so the translator is not asked. GetText is called only for its side
// effect, its result is dropped, and any failure is ignored, so the key is always returned.
QString StdKindCaption(int SS, int mode) {
  const StdKind* kind = kindOf(SS);
  QString name;
  if (mode == 1)
    name = kind && *kind->singular ? QString::fromUtf8(kind->singular) : QStringLiteral("StdRecord(%1)").arg(SS);
  else if (mode == 2)
    name = kind && *kind->plural ? QString::fromUtf8(kind->plural) : QStringLiteral("StdList(%1)").arg(SS);
  const QString key = QStringLiteral("Caption.") + name;
  try {
    if (!name.isEmpty() && NvtLib::translator().AutoInsert()) modTranslateUtil::GetText(key, name);
  } catch (...) {
  }
  return key;
}

QString StdRecordDisplay(const Vb::Variant& id, int SS) {
  const QString sql = StdRecordSql(SS, 1);
  // A blank id, or a kind with no one-record statement, gives "" without touching the database.
  if (sql.isEmpty() || modUtil::IsBlank(id)) return {};
  try {
    const auto& db = MainDatabase();
    // The statement goes through a query def so the key is bound to prm as a typed value instead
    // of being spliced into the text.
    auto query = db->CreateQueryDef(QString(), sql);
    // A case is found by its number, a text; every other kind by a Long.
    query->SetParameter(0, StdKindKeyType(SS) == Vb::vbString ? QVariant(id.toString()) : QVariant(id.toLong()));
    auto rs = query->OpenRecordset(Jet::dbOpenSnapshot);
    // No matching record gives ""; so does any exception below.
    if (rs->EOF()) return {};
    return rs->Fields(QStringLiteral("DisplayField")).Value().toString();
  } catch (...) {
    return {};
  }
}

int StdKindKeyType(int SS) { return SS == 15 ? Vb::vbString : Vb::vbLong; }

// Mode 2 compares the end with Date(), so an end dated today keeps the row active for the whole
// day. For [Start] and [End] it gives "(([Start]<=Now()) AND (([End]>=Date()) OR ([End] IS
// Null)))". In mode 3 a Null end is never historical, because a comparison with Null is not true.
QString SqlActiveCondition(int mode, const QString& startField, const QString& endField) {
  switch (mode) {
    case 1:
      return QStringLiteral("((%1>Now()) OR (%1 IS Null))").arg(startField);
    case 2:
      return QStringLiteral("((%1<=Now()) AND ((%2>=Date()) OR (%2 IS Null)))").arg(startField, endField);
    case 3:
      return QStringLiteral("(%1<Date())").arg(endField);
    default:
      return QStringLiteral("(1=1)");
  }
}

// Because mode 1 has no outer parentheses, a caller that ANDs it must wrap it; otherwise the AND
// binds only to the IS Null term.
QString SqlDateCondition(int mode, const QString& column) {
  switch (mode) {
    case 1:
      return QStringLiteral("(%1>=Now()) OR (%1 IS Null)").arg(column);
    case 2:
      return QStringLiteral("(%1<=Now())").arg(column);
    default:
      return QStringLiteral("(1=1)");
  }
}

bool IsActiveNow(const Vb::Variant& start, const Vb::Variant& end) {
  // Uses the application clock, so tests can replace the current time.
  return IsActiveNow(start, end, Desktop::appClock().now());
}

// The start is compared with the full time, but the end only by date. So with the start before
// now, an end at 09:00 today is still active at 14:00. A value that cannot be read as a date makes
// the result false.
bool IsActiveNow(const Vb::Variant& start, const Vb::Variant& end, const QDateTime& now) {
  try {
    if (modUtil::IsBlank(start)) return false;
    if (start.toDate() > now) return false;
    return modUtil::IsBlank(end) || end.toDate().date() >= now.date();
  } catch (...) {
    return false;
  }
}

// Type 0 gives an empty text, and types 1 to 3 give translated captions as quoted literals. Any
// other value gives the number itself. If translation throws, fixed English texts are used.
QString CampElmTypeExpr() {
  try {
    const auto caption = [](const char* key, const char* text) {
      return modDBUtil::SqlValue(modTranslateUtil::GetText(QLatin1String(key), QLatin1String(text)), Vb::vbString);
    };
    return QStringLiteral(
               "IIF(CampElmType=0,'', IIF(CampElmType=1,%1,IIF(CampElmType=2,%2,IIF(CampElmType=3,%3, "
               "CampElmType))))")
        .arg(caption("Caption.Activity", "Activity"), caption("Button.Dokument", "Document"),
             caption("Caption.EMail", "EMail"));
  } catch (...) {
    return QStringLiteral(
        "IIF(CampElmType=0,'', "
        "IIF(CampElmType=1,'Activity',IIF(CampElmType=2,'Document',IIF(CampElmType=3,'E-Mail', CampElmType))))");
  }
}

// The Active ? column uses the present window of each element's own Start and End.
QString CampElmListSql(const Vb::Variant& camp) {
  return QStringLiteral("SELECT CampElm AS ValueField, Name AS DisplayField, Name, ") + CampElmTypeExpr() +
         QStringLiteral(" AS [ElmType], ") + active(2, "[Start]", "[End]") +
         QStringLiteral(" AS [Active ?] FROM CampElms WHERE Camp = ") + longLiteral(camp) +
         QStringLiteral(" ORDER BY NAME");
}

// Mode 0 adds the Active ? column and filters with (1=1), so it lists every campaign. A blank
// leader joins User to add the leader's name; otherwise only that leader's campaigns are listed,
// with no Leader column.
QString CampaignListSql(const Vb::Variant& leader, int mode) {
  QString sql = QStringLiteral("SELECT C.Camp AS ValueField, C.Name AS DisplayField, C.Name, C.Start, C.End");
  if (mode == 0) sql += QStringLiteral(", (") + active(2, "[Start]", "[End]") + QStringLiteral(") AS [Active ?]");
  if (modUtil::IsBlank(leader))
    return sql +
           QStringLiteral(
               ", U1.User_Navn AS Leader FROM Camps AS C LEFT JOIN User AS U1 ON U1.User_Nummer = C.Leader "
               "WHERE ") +
           active(mode, "[Start]", "[End]");
  return sql + QStringLiteral(" FROM Camps AS C WHERE ") + active(mode, "[Start]", "[End]") +
         QStringLiteral(" AND (Leader = ") + longLiteral(leader) + QLatin1Char(')');
}

// One row per campaign. First is the earlier of the earliest End and the earliest Start, and Last
// is the later of the latest End and the latest Start. A campaign with no elements gives no row,
// because GROUP BY over zero rows yields none.
QString CampElmSummarySql(const Vb::Variant& camp) {
  return QStringLiteral(
             "SELECT CampElms.Camp AS ValueField, Count(*) AS Elements, "
             "iif(Min(CampElms.End)<Min(CampElms.Start),Min(CampElms.End),Min(CampElms.Start)) AS First, "
             "iif(Max(CampElms.End)>Max(CampElms.Start),Max(CampElms.End),Max(CampElms.Start)) AS Last, "
             "Sum(CampElms.Budget) AS TotalBudget FROM CampElms WHERE Camp = ") +
         longLiteral(camp) + QStringLiteral(" GROUP BY CampElms.Camp");
}

// The counts come ready-made from the view vReportCampElmResps; this only renames and filters
// them.
QString CampElmResponseReportSql(const Vb::Variant& camp) {
  return QStringLiteral(
             "SELECT Camp, CampElm, ElmName AS Element, RespName AS Response, Frequency, Average FROM "
             "vReportCampElmResps WHERE Camp = ") +
         longLiteral(camp);
}

// The RIGHT JOIN keeps elements without an employee; their User_Navn is Null.
QString CampElmGridSql(const Vb::Variant& camp) {
  return QStringLiteral(
             "SELECT CampElms.CampElm AS ValueField, CampElms.Name AS DisplayField, CampElms.Name, user.User_Navn, "
             "CampElms.Budget, ") +
         CampElmTypeExpr() + QStringLiteral(" AS ElmType, CampElms.Start, CampElms.End, ") +
         active(2, "[Start]", "[End]") +
         QStringLiteral(
             " AS [Active ?] FROM user RIGHT JOIN CampElms ON user.User_Nummer = CampElms.Employee WHERE "
             "(CampElms.Camp = ") +
         longLiteral(camp) + QStringLiteral(") ORDER BY CampElms.Name");
}

// The salesperson is LEFT JOINed through Firma_Peger_til_sælger, so customers without one still
// appear, with a Null name.
QString CampParticipGridSql(const Vb::Variant& camp) {
  return QLatin1String(kParticipColumns) + QStringLiteral("Kunder.Firma_Peger_til_sælger AS _CustomerUser, ") +
         QLatin1String(kParticipCustomerColumns) + QStringLiteral("user.User_Navn, CampParticips.Deactivated FROM ") +
         QLatin1String(kParticipJoin) +
         QStringLiteral(" LEFT JOIN user ON Kunder.Firma_Peger_til_sælger = user.User_Nummer WHERE ") +
         modDBUtil::SqlIdCondition(QStringLiteral("Camp"), camp);
}

QString CampElmParticipGridSql(const Vb::Variant& element, const Vb::Variant& user) {
  QString sql;
  // With a blank user, each customer's salesperson fills _CustomerUser and User_Navn. Otherwise
  // both columns are constants: the given user's number and name.
  if (modUtil::IsBlank(user)) {
    sql = QLatin1String(kParticipColumns) + QStringLiteral("Kunder.Firma_Peger_til_sælger AS _CustomerUser, ") +
          QLatin1String(kParticipCustomerColumns) +
          QStringLiteral(
              "user.User_Navn, CampParticips.Deactivated  FROM ((Kunder LEFT JOIN user ON "
              "Kunder.Firma_Peger_til_sælger = user.User_Nummer) INNER JOIN (CampParticips LEFT JOIN Kontakt ON "
              "CampParticips.Contact = Kontakt.Kontakt_nummer) ON Kunder.Firma_Nummer = CampParticips.Customer) "
              "INNER JOIN CampParticipElms ON CampParticips.CampParticip = CampParticipElms.CampParticip");
  } else {
    // The user's name is looked up once and spliced in as a text literal instead of being joined.
    sql = QLatin1String(kParticipColumns) + longLiteral(user) + QStringLiteral(" AS _CustomerUser, ") +
          QLatin1String(kParticipCustomerColumns) +
          modDBUtil::SqlValue(modStdUser::UserNameOfNumber(user), Vb::vbString) +
          QStringLiteral(" AS User_Navn, CampParticips.Deactivated  FROM ") + QLatin1String(kParticipJoin) +
          QStringLiteral(" INNER JOIN CampParticipElms ON CampParticips.CampParticip = CampParticipElms.CampParticip");
  }
  // The inner join with CampParticipElms limits both forms to participants attached to the
  // element.
  return sql + QStringLiteral(" WHERE ") + modDBUtil::SqlIdCondition(QStringLiteral("CampElm"), element);
}

// The mode chooses the campaign's date window, and any mode other than 1 to 3 lists all
// participants. Jet's & treats a Null contact name as empty, so such a row displays as " -  "
// followed by the company.
QString CampParticipantsSql(const Vb::Variant& camp, int mode) {
  return QStringLiteral(
             "SELECT CampParticips.CampParticip AS ValueField, Kontakt.Kontakt_navn & ' -  ' & "
             "Kunder.Firma_Firmanavn_1 AS DisplayField, Kunder.Firma_Firmanavn_1, Kunder.Firma_Adresse_1, "
             "Kontakt.Kontakt_navn FROM Kunder INNER JOIN (Camps INNER JOIN (Kontakt RIGHT JOIN CampParticips ON "
             "Kontakt.Kontakt_nummer = CampParticips.Contact) ON Camps.Camp = CampParticips.Camp) ON "
             "Kunder.Firma_Nummer = CampParticips.Customer WHERE ") +
         // Both tables have Camp: the participant's names it.
         active(mode, "[Start]", "[End]") + QStringLiteral(" AND (CampParticips.Camp = ") + longLiteral(camp) +
         QLatin1Char(')');
}

QString CustomerCampParticipSql(const Vb::Variant& customer, int mode, const Vb::Variant& leader) {
  QString sql;
  // A non-zero mode filters on the campaign's window and shows the name as DisplayField. Mode 0
  // filters only on the customer and adds an Active ? column instead of DisplayField.
  if (mode != 0)
    sql = QStringLiteral(
              "SELECT CampParticip AS ValueField, Camps.Name AS DisplayField, Camps.Name, Camps.Start, Camps.End, ") +
          QLatin1String(kCustomerCampColumns) + active(mode, "[Start]", "[End]") + QStringLiteral(" AND (Customer = ") +
          longLiteral(customer) + QLatin1Char(')');
  else
    sql = QStringLiteral("SELECT CampParticip AS ValueField, Camps.Name, Camps.Start, Camps.End, ") +
          active(2, "Camps.Start", "Camps.End") + QStringLiteral(" AS [Active ?], ") +
          QLatin1String(kCustomerCampColumns) + QStringLiteral(" (Customer = ") + longLiteral(customer) +
          QLatin1Char(')');
  // A blank leader adds no leader filter.
  if (!modUtil::IsBlank(leader)) sql += QStringLiteral(" AND (Leader=") + longLiteral(leader) + u')';
  return sql;
}

// DISTINCT is needed because a campaign with several of the customer's contacts would otherwise
// appear once per contact. A blank contact lists all of the customer's campaigns.
QString ParticipantCampaignsSql(const Vb::Variant& customer, const Vb::Variant& contact) {
  const QString head = QStringLiteral("SELECT DISTINCT Camps.Camp AS ValueField, Camps.Name, ") +
                       active(2, "Camps.Start", "Camps.End") +
                       QStringLiteral(
                           " AS [Active ?] FROM Camps INNER JOIN CampParticips ON Camps.Camp = CampParticips.Camp "
                           "WHERE ");
  if (modUtil::IsBlank(contact))
    return head + QStringLiteral("(Customer = ") + longLiteral(customer) + QStringLiteral(") ORDER BY Camps.Name;");
  return head + QStringLiteral("((Customer = ") + longLiteral(customer) + QStringLiteral(") AND (Contact = ") +
         longLiteral(contact) + QStringLiteral(")) ORDER BY Camps.Name;");
}

QString CampCustomersSql(const Vb::Variant& camp) {
  return QLatin1String(kCampCustomerColumns) + QStringLiteral("(Camps.Camp = ") + longLiteral(camp) + u')';
}

// The name pattern arrives as the parameter prm, as in the kinds' list statements.
QString CampCustomerLookupSql() {
  return QLatin1String(kCampCustomerColumns) + QStringLiteral("(Firma_Firmanavn_1 LIKE prm)");
}

// A case counts as open while its slutdato is Null; it is matched to the customer through ejdnr.
QString CustomerOpenCasesSql(const Vb::Variant& customer) {
  return QStringLiteral(
             "SELECT DISTINCTROW sagsnummer AS ValueField, sagsnummer & ', ' & SagsTypeKartotek.SAGNAVN AS "
             "DisplayField, sagsnummer, SagsTypeKartotek.SAGNAVN FROM sagskartotek  INNER JOIN SagsTypeKartotek ON "
             "SagsKartotek.SAGSTYPE = SagsTypeKartotek.nummer WHERE (sagskartotek.ejdnr = ") +
         longLiteral(customer) + QStringLiteral(") AND sagskartotek.slutdato is null ORDER BY sagsnummer");
}

// An offer counts as open while t_afsluttet is Null. The INNER JOINs drop offers whose status or
// creator has no matching row.
QString CustomerOpenOffersSql(const Vb::Variant& customer) {
  return QStringLiteral(
             "SELECT DISTINCTROW Tilbud.t_recordnummer AS ValueField, Tilbud.t_tilbudsnummer AS DisplayField, "
             "Tilbud.t_tilbudsnummer, Tilbud.t_oprettelsesdato, tstatus.t_status_tekst, user.User_ID FROM user INNER "
             "JOIN (tstatus INNER JOIN Tilbud ON tstatus.t_status_nummer = Tilbud.t_Status) ON user.User_Nummer = "
             "Tilbud.t_Oprettet_af Where (((Tilbud.t_peger_til_kunde) = ") +
         longLiteral(customer) +
         QStringLiteral(") AND ((Tilbud.t_afsluttet) Is Null)) ORDER BY Tilbud.t_tilbudsnummer");
}

QString CustomerContactListSql(const Vb::Variant& customer) {
  return QStringLiteral(
             "SELECT Kontakt_Nummer AS ValueField, Kontakt_Navn AS DisplayField, Kontakt_Navn, Kontakt_Stilling FROM "
             "Kontakt WHERE (kontakt_kundenummer = ") +
         longLiteral(customer) + QStringLiteral(") ORDER BY Kontakt_Navn");
}

// A blank creator lists every query with its creator's name, and the RIGHT JOIN keeps queries
// whose creator is missing. Otherwise only that creator's queries are listed. DateValue drops the
// time, and the newest come first.
QString CCQueryListSql(const Vb::Variant& creator) {
  if (modUtil::IsBlank(creator))
    return QStringLiteral(
        "SELECT DISTINCTROW CCQuery AS ValueField, Name As DisplayField, Name, user.User_Navn, "
        "DateValue(CCQueries.Created) AS Created FROM user RIGHT JOIN CCQueries ON user.User_Nummer = "
        "CCQueries.Creator ORDER BY CCQueries.Created DESC");
  return QStringLiteral(
             "SELECT DISTINCTROW CCQuery AS ValueField, Name As DisplayField, Name, DateValue(CCQueries.Created) AS "
             "Created FROM CCQueries WHERE Creator = ") +
         longLiteral(creator) + QStringLiteral(" ORDER BY CCQueries.Created DESC");
}

}  // namespace modStdSql
