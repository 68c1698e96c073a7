/*
 * Builds the SQL text behind the attachment page's five combos. ListSql gives the rows a combo
 * offers for the shown customer, contact, case and campaign, and LookupSql gives the query that
 * finds one stored value through the parameter prm. When no customer is given (blank or 0), every
 * list but the element list gets a query ending in the impossible condition (1=2), so the combo
 * keeps its columns but shows no rows. Keys enter the text as long literals through
 * modDBUtil::SqlValue.
 */
#include "ActivityAttach.h"

#include "CaseRules.h"
#include "modDBUtil.h"
#include "modStdSql.h"
#include "modUtil.h"

namespace ActivityAttach {

namespace {

// Ends in WHERE, so each caller appends its own condition; the join supplies the case type's name
// for the display text.
const QString kCaseFrom = QStringLiteral(
    "FROM sagskartotek  INNER JOIN SagsTypeKartotek ON SagsKartotek.SAGSTYPE = SagsTypeKartotek.nummer WHERE ");
const QString kJobSelect =
    QStringLiteral("SELECT JOBNR AS ValueField, ('' & JOBNR & ', ' & JOBNAVN) AS DisplayField FROM JOBKARTOTEK ");
// %1 takes "DISTINCTROW " for a customer's offers and nothing for the empty list; DisplayField2
// shows the creation date, status text and creating user.
const QString kOfferSelect = QStringLiteral(
    "SELECT %1Tilbud.t_recordnummer AS ValueField, Tilbud.t_tilbudsnummer AS DisplayField, ('' & "
    "Tilbud.t_oprettelsesdato & ', ' & tstatus.t_status_tekst & ', ' & user.User_ID) AS DisplayField2 FROM user "
    "INNER JOIN (tstatus INNER JOIN Tilbud ON tstatus.t_status_nummer = Tilbud.t_Status) ON user.User_Nummer = "
    "Tilbud.t_Oprettet_af WHERE ");
// Appended after a customer condition: it keeps campaigns without an end or ending today or later,
// latest start first.
const QString kRunningCampaign = QStringLiteral(
    " AND (([Camps].[End] Is Null) Or ([Camps].[End] >= DateValue(Now()))) ORDER BY [Camps].[Start] DESC;");

QString whole(const Vb::Variant& v) { return modDBUtil::SqlValue(v, Vb::vbLong); }

}  // namespace

QString ListSql(int list, const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& caseNo,
                const Vb::Variant& campaign) {
  // The element list depends only on the campaign, so it is answered before the customer is looked
  // at and is never emptied for a missing customer.
  if (list == ElementList) return modStdSql::CampElmListSql(campaign);
  const bool none = modUtil::IsBlankOrZero(customer);
  switch (list) {
    case CaseList:
      if (none)
        return QStringLiteral(
                   "SELECT sagsnummer AS ValueField, sagsnummer & ', ' & SagsTypeKartotek.SAGNAVN AS "
                   "DisplayField ") +
               kCaseFrom + QStringLiteral("(1=2)");
      return QStringLiteral(
                 "SELECT DISTINCTROW sagsnummer AS ValueField, sagsnummer & ', ' & SagsTypeKartotek.SAGNAVN AS "
                 "DisplayField ") +
             kCaseFrom + QStringLiteral("(sagskartotek.ejdnr = ") + whole(customer) + QStringLiteral(") AND ") +
             CaseRules::OpenCaseCondition() + QStringLiteral(" ORDER BY sagsnummer");
    case JobList:
      // The case only decides whether the list is empty; the non-empty query selects all rows of
      // JOBKARTOTEK ordered by number.
      if (none || modUtil::IsBlank(caseNo)) return kJobSelect + QStringLiteral("WHERE (1=2)");
      return kJobSelect + QStringLiteral("ORDER BY JOBNR");
    case OfferList:
      if (none) return kOfferSelect.arg(QString()) + QStringLiteral("(1=2)");
      // Only offers of this customer whose t_afsluttet is Null.
      return kOfferSelect.arg(QStringLiteral("DISTINCTROW ")) + QStringLiteral("(((Tilbud.t_peger_til_kunde) = ") +
             whole(customer) + QStringLiteral(") AND ((Tilbud.t_afsluttet) Is Null)) ORDER BY Tilbud.t_tilbudsnummer");
    case CampaignList:
      if (none)
        return QStringLiteral(
            "SELECT Camps.Camp AS ValueField, Camps.Name AS DisplayField, ([Camps].[Start] & ' .. ' & [Camps].[End]) "
            "AS DisplayField2 FROM Camps INNER JOIN CampParticips ON Camps.Camp = CampParticips.Camp WHERE (1=2)");
      // Without a contact, every running campaign the customer takes part in; with contact 5 and
      // customer 12 the condition is ((Customer = 12) AND ((Contact IS Null) OR (Contact = 5))).
      if (modUtil::IsBlankOrZero(contact))
        return QStringLiteral(
                   "SELECT DISTINCT [Camps].[Camp] AS ValueField, [Camps].[Name] AS DisplayField, ([Camps].[Start] & "
                   "' .. ' & [Camps].[End]) AS DisplayField2, [Camps].[Start] FROM [Camps] INNER JOIN CampParticips "
                   "ON [Camps].[Camp] = [CampParticips].[Camp] WHERE ([Customer] = ") +
               whole(customer) + QStringLiteral(")") + kRunningCampaign;
      // Start is selected as well, so the DISTINCT query may be ordered by it.
      return QStringLiteral(
                 "SELECT DISTINCT Camps.Camp AS ValueField, Camps.Name AS DisplayField, ([Camps].[Start] & ' .. ' & "
                 "[Camps].[End]) AS DisplayField2, [Camps].[Start] FROM Camps INNER JOIN CampParticips ON Camps.Camp "
                 "= CampParticips.Camp WHERE ((Customer = ") +
             whole(customer) + QStringLiteral(") AND ((Contact IS Null) OR (Contact = ") + whole(contact) +
             QStringLiteral(")))") + kRunningCampaign;
    // An index outside the five lists gives an empty query text.
    default:
      return {};
  }
}

// Depends only on the list, not on customer, contact, case or campaign; prm stays in the text as
// the parameter's name.
QString LookupSql(int list) {
  switch (list) {
    case CaseList:
      return QStringLiteral(
                 "SELECT sagsnummer AS ValueField, sagsnummer & ', ' & SagsTypeKartotek.SAGNAVN AS DisplayField ") +
             kCaseFrom + QStringLiteral("sagsnummer = prm");
    case JobList:
      return kJobSelect + QStringLiteral("WHERE JOBNR = prm");
    case OfferList:
      // Reads Tilbud alone, without the status and user joins of the list.
      return QStringLiteral(
          "SELECT t_recordnummer AS ValueField, t_tilbudsnummer AS DisplayField FROM Tilbud WHERE (t_recordnummer = "
          "prm)");
    case CampaignList:
      return QStringLiteral("SELECT Camp AS ValueField, Name AS DisplayField FROM Camps WHERE Camp = prm");
    case ElementList:
      return QStringLiteral("SELECT CampElm AS ValueField, Name AS DisplayField FROM CampElms WHERE CampElm = prm");
    default:
      return {};
  }
}

}  // namespace ActivityAttach
