/*
 * Builds the response search's SELECT in two stages. The first stage picks columns, joins and
 * conditions by the deepest level given: participant when the campaign is blank, then participant
 * and element, then element and response type. The second stage wraps that join in the customer
 * and contact tables, or narrows it by the given customer and contact. The confirmed option
 * becomes one more condition, or, when it is neither Yes nor No, an extra count or box column.
 * Every key enters the SQL as a long literal through modDBUtil::SqlValue.
 */
#include "CampBrowse.h"

#include "modDBUtil.h"
#include "modUtil.h"

namespace CampBrowse {

namespace {

// A key as a long SQL literal, so no value text is pasted into the statement as given.
QString key(const Vb::Variant& value) { return modDBUtil::SqlValue(value, Vb::vbLong); }

// Whether some linked element of the participant has a confirmed response.
const char* const kElementsConfirmed =
    "(SELECT COUNT(*) FROM CampParticipElms WHERE (CampParticips.CampParticip = CampParticipElms.CampParticip) AND "
    "EXISTS (SELECT * FROM CampParticipResps WHERE (CampParticipElms.CampElm = CampParticipResps.CampElm) AND "
    "(CampParticipElms.CampParticip = CampParticipResps.CampParticip) AND ((CampParticipResps.Confirmed)<>0)))";
// The confirmed responses of the participant to the element.
const char* const kResponsesConfirmed =
    "(SELECT COUNT(CampParticipResps.Confirmed) AS Confirmed FROM CampParticipResps  WHERE  "
    "(CampParticipElms.CampParticip = CampParticipResps.CampParticip)  AND (CampParticipElms.CampElm = "
    "CampParticipResps.CampElm)  AND  (CampParticipResps.Confirmed <> 0))";
// Participants joined to the elements they are linked to, one row per link; kResponsesConfirmed is
// correlated to this join's CampParticipElms.
const char* const kElementSource =
    "CampParticips INNER JOIN (CampElms INNER JOIN CampParticipElms ON CampElms.CampElm = CampParticipElms.CampElm) "
    "ON CampParticips.CampParticip = CampParticipElms.CampParticip";

}  // namespace

// Every WHERE gets at least one term, because the last one is the confirmed condition or (1=1);
// conditions from the levels and the customer come before it.
QString BrowseSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                  const Vb::Variant& element, const Vb::Variant& responseType, int confirmed) {
  QString columns, source, extra;
  QStringList conditions;
  QString confirmedCondition;
  // Sets a condition only for Yes or No; for Any the condition stays empty and the caller may add
  // the count as a column instead.
  const auto yesNo = [&](const QString& value) {
    if (confirmed == Yes) confirmedCondition = QStringLiteral("(0<>") + value + u')';
    if (confirmed == No) confirmedCondition = QStringLiteral("(0=") + value + u')';
  };
  if (modUtil::IsBlank(campaign)) {
    columns = QStringLiteral("CampParticips.CampParticip, Camps.Name AS Campaign");
    source = QStringLiteral("Camps INNER JOIN CampParticips ON Camps.Camp = CampParticips.Camp");
    // No campaign: a participant counts as confirmed when at least one of its linked elements has
    // a confirmed response.
    yesNo(QString::fromLatin1(kElementsConfirmed));
    if (confirmed != Yes && confirmed != No)
      extra = QString::fromLatin1(kElementsConfirmed) + QStringLiteral(" AS [ResponseElements Count]");
  } else if (modUtil::IsBlank(element)) {
    columns = QStringLiteral("CampParticips.CampParticip, CampElms.CampElm, CampElms.Name AS Element");
    source = QString::fromLatin1(kElementSource);
    conditions << QStringLiteral("(CampElms.Camp = ") + key(campaign) + u')';
    yesNo(QString::fromLatin1(kResponsesConfirmed));
    if (confirmed != Yes && confirmed != No)
      extra = QString::fromLatin1(kResponsesConfirmed) + QStringLiteral(" AS [Responses Count]");
  } else if (modUtil::IsBlank(responseType)) {
    conditions << QStringLiteral("(CampElms.CampElm = ") + key(element) + u')';
    if (confirmed == Yes) {
      columns = QStringLiteral(
          "CampParticips.CampParticip, CampParticipElms.CampElm, CampElmResps.CampRespType, CampRespTypes.Name AS "
          "Response");
      source = QStringLiteral(
          "(CampElms INNER JOIN (CampRespTypes INNER JOIN CampElmResps ON CampRespTypes.CampRespType = "
          "CampElmResps.CampRespType) ON CampElms.CampElm = CampElmResps.CampElm) INNER JOIN (CampParticips INNER "
          "JOIN CampParticipElms ON CampParticips.CampParticip = CampParticipElms.CampParticip) ON CampElms.CampElm = "
          "CampParticipElms.CampElm");
      // Each response type of the element gives one row per participant; a row is kept only when
      // the participant's response row for that type is confirmed, because a missing row makes the
      // subquery Null and (0<>Null) is not true.
      confirmedCondition = QStringLiteral(
          "(0<>(SELECT CampParticipResps.Confirmed FROM CampParticipResps WHERE (CampParticipResps.CampRespType = "
          "CampElmResps.CampRespType) AND (CampParticipResps.CampElm = CampParticipElms.CampElm) AND "
          "(CampParticipResps.CampParticip = CampParticips.CampParticip)))");
    } else {
      columns = QStringLiteral("CampParticips.CampParticip, CampParticipElms.CampElm");
      source = QString::fromLatin1(kElementSource);
      yesNo(QString::fromLatin1(kResponsesConfirmed));
      // Unlike the other levels, this adds the count for every option except No, so Yes lists it
      // too.
      if (confirmed != No) extra = QString::fromLatin1(kResponsesConfirmed) + QStringLiteral(" AS [Responses Count]");
    }
  } else {
    columns = QStringLiteral("CampParticips.CampParticip, CampParticipElms.CampElm, CampElmResps.CampRespType");
    source = QStringLiteral(
        "(CampElms INNER JOIN CampElmResps ON CampElms.CampElm = CampElmResps.CampElm) INNER JOIN (CampParticips "
        "INNER JOIN CampParticipElms ON CampParticips.CampParticip = CampParticipElms.CampParticip) ON "
        "CampElms.CampElm = CampParticipElms.CampElm");
    conditions << QStringLiteral("(CampElms.CampElm = ") + key(element) + u')'
               << QStringLiteral("(CampElmResps.CampRespType = ") + key(responseType) + u')';
    const QString response = QStringLiteral(
        "(SELECT CampParticipResps.Confirmed FROM CampParticipResps WHERE (CampParticipResps.CampParticip = "
        "CampParticips.CampParticip) AND (CampParticipResps.CampElm = CampParticipElms.CampElm) AND "
        "(CampParticipResps.CampRespType = CampElmResps.CampRespType))");
    if (confirmed == Yes) confirmedCondition = QStringLiteral("(0<>") + response + u')';
    // A linked participant without a response row for the type has not confirmed it.
    if (confirmed == No) confirmedCondition = QStringLiteral("(0=Nz(") + response + QStringLiteral(", 0))");
    // For Any, the participant's Confirmed value for the type is shown per row; it is Null when
    // there is no response row.
    if (confirmed != Yes && confirmed != No) extra = response + QStringLiteral(" AS [Confirmed]");
  }

  if (modUtil::IsBlank(customer)) {
    columns =
        QStringLiteral("Kunder.Firma_Firmanavn_1 AS Customer_Name, Kontakt.Kontakt_navn AS Contact_Name, ") + columns;
    // Kontakt is right-joined so that participants without a contact person, whose Contact is
    // Null, keep their row; the inner join to Kunder drops participants whose customer is missing.
    source = QStringLiteral("Kunder INNER JOIN (Kontakt RIGHT JOIN (") + source +
             QStringLiteral(
                 ") ON Kontakt.Kontakt_nummer = CampParticips.Contact) ON Kunder.Firma_Nummer = "
                 "CampParticips.Customer");
  } else {
    conditions << QStringLiteral("(CampParticips.Customer = ") + key(customer) + u')';
    if (modUtil::IsBlank(contact)) {
      columns = QStringLiteral("Kontakt.Kontakt_navn AS Contact_Name, ") + columns;
      // The inner join to Kontakt keeps only participants with a contact person; the contact's
      // name is shown because the customer is fixed.
      source = QStringLiteral("Kontakt INNER JOIN (") + source +
               QStringLiteral(") ON Kontakt.Kontakt_nummer = CampParticips.Contact");
    } else {
      conditions << QStringLiteral("(CampParticips.Contact = ") + key(contact) + u')';
    }
  }
  // The participant's campaign, customer and contact always lead the columns, whatever the level.
  columns = QStringLiteral("CampParticips.Camp, CampParticips.Customer, CampParticips.Contact, ") + columns;
  if (!extra.isEmpty()) columns += QStringLiteral(", ") + extra;
  conditions << (confirmedCondition.isEmpty() ? QStringLiteral("(1=1)") : confirmedCondition);
  return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + source + QStringLiteral(" WHERE ") +
         conditions.join(QStringLiteral(" AND "));
}

}  // namespace CampBrowse
