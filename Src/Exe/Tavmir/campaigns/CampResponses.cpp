#include "CampResponses.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "NvtLib.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modUtil.h"

namespace CampResponses {

namespace {

QString key(const Vb::Variant& value) { return modDBUtil::SqlValue(value, Vb::vbLong); }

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

QString listSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode,
                bool blankContactIsFirm) {
  QString where;
  const auto add = [&](const Vb::Variant& value, const char* column) {
    if (!modUtil::IsBlank(value))
      where += u'(' + QString::fromLatin1(column) + QStringLiteral(" = ") + key(value) + QStringLiteral(") AND ");
  };
  add(campaign, "P.Camp");
  add(element, "R.CampElm");
  add(responseType, "R.CampRespType");
  if (modUtil::IsBlank(contact)) {
    if (blankContactIsFirm) where += QStringLiteral("(P.Contact IS Null) AND ");
  } else {
    add(contact, "P.Contact");
  }
  add(customer, "P.Customer");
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

}  // namespace

QString DefaultOrder() { return QStringLiteral("Campaign, Element, Response, Contact_Name, Customer_Name, Confirmed"); }

QString ResponseListSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                        const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode,
                        QString& orderBy) {
  orderBy = DefaultOrder();
  return listSql(customer, contact, campaign, element, responseType, confirmedMode, true);
}

QString RespListSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                    const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode) {
  return listSql(customer, contact, campaign, element, responseType, confirmedMode, false) +
         QStringLiteral(" ORDER BY ") + DefaultOrder();
}

long CreateMissingResponses(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign) {
  QString sql = QStringLiteral(
      "INSERT INTO CampParticipResps SELECT CampParticipElms.CampParticip, CampElms.CampElm, "
      "CampElmResps.CampRespType FROM CampParticips INNER JOIN ((CampElms INNER JOIN CampElmResps ON CampElms.CampElm "
      "= CampElmResps.CampElm) INNER JOIN CampParticipElms ON CampElms.CampElm = CampParticipElms.CampElm) ON "
      "CampParticips.CampParticip = CampParticipElms.CampParticip WHERE (NOT Exists (SELECT * FROM CampParticipResps "
      "WHERE (CampParticip=CampParticipElms.CampParticip) AND (CampElm=CampElms.CampElm) AND "
      "(CampRespType=CampElmResps.CampRespType)))");
  const auto add = [&](const Vb::Variant& value, const char* column) {
    if (!modUtil::IsBlank(value))
      sql += QStringLiteral(" AND ([CampParticips].[") + QString::fromLatin1(column) + QStringLiteral("]=") +
             key(value) + u')';
  };
  add(customer, "Customer");
  add(contact, "Contact");
  add(campaign, "Camp");
  auto& db = *NvtLib::databaseContext().RequireDatabase();
  // The candidates are read where the rows are written, so two users opening the list at
  // once do not insert a row twice.
  Jet::Transaction tx(db);
  if (!modNvtDbFuncs::DBExecuteSql(sql)) return -1;
  const long added = static_cast<long>(db.RecordsAffected());
  tx.Commit();
  return added;
}

}  // namespace CampResponses
