/*
 * Supplies the response list statement and its default order through modCampUtil, and fills in
 * missing response rows. CreateMissingResponses issues one INSERT … SELECT over participants,
 * their linked elements and the response types those elements offer, skipping any
 * participant/element/type triple already present. The customer, contact and campaign narrow it by
 * extra AND conditions.
 */
#include "CampResponses.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "NvtLib.h"
#include "modCampUtil.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modUtil.h"

namespace CampResponses {

namespace {

// Keys are written as long literals.
QString key(const Vb::Variant& value) { return modDBUtil::SqlValue(value, Vb::vbLong); }

}  // namespace

QString DefaultOrder() { return modCampUtil::RespListOrder(); }

QString ResponseListSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                        const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode,
                        QString& orderBy) {
  // orderBy is filled before the statement is built, whatever RespList returns.
  orderBy = DefaultOrder();
  return modCampUtil::RespList(customer, contact, campaign, element, responseType, confirmedMode,
                               modCampUtil::BlankContactIsFirm);
}

long CreateMissingResponses(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign) {
  QString sql = QStringLiteral(
      "INSERT INTO CampParticipResps SELECT CampParticipElms.CampParticip, CampElms.CampElm, "
      "CampElmResps.CampRespType FROM CampParticips INNER JOIN ((CampElms INNER JOIN CampElmResps ON CampElms.CampElm "
      "= CampElmResps.CampElm) INNER JOIN CampParticipElms ON CampElms.CampElm = CampParticipElms.CampElm) ON "
      "CampParticips.CampParticip = CampParticipElms.CampParticip WHERE (NOT Exists (SELECT * FROM CampParticipResps "
      "WHERE (CampParticip=CampParticipElms.CampParticip) AND (CampElm=CampElms.CampElm) AND "
      "(CampRespType=CampElmResps.CampRespType)))");
  // A blank key adds no condition. Customer 12 with blank contact and campaign appends " AND
  // ([CampParticips].[Customer]=12)".
  const auto add = [&](const Vb::Variant& value, const char* column) {
    if (!modUtil::IsBlank(value))
      sql += QStringLiteral(" AND ([CampParticips].[") + QString::fromLatin1(column) + QStringLiteral("]=") +
             key(value) + u')';
  };
  add(customer, "Customer");
  add(contact, "Contact");
  add(campaign, "Camp");
  auto& db = *MainDatabase();
  // The candidates are read where the rows are written, so two users opening the list at
  // once do not insert a row twice.
  Jet::Transaction tx(db);
  // On failure, -1 is returned before Commit is reached.
  if (!modNvtDbFuncs::DBExecuteSql(sql)) return -1;
  // Taken right after the insert, so it counts only the rows it added.
  const long added = static_cast<long>(db.RecordsAffected());
  tx.Commit();
  return added;
}

}  // namespace CampResponses
