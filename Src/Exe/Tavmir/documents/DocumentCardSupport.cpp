#include "DocumentCardSupport.h"

#include "ActivitiesFace.h"
#include "CustomersFace.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "SalesFace.h"
#include "modDBUtil.h"
#include "modTranslateUtil.h"
#include "modUtil.h"

namespace DocumentCardSupport {

void SetTemplateList(nvtBasicCombo* combo, int kind) {
  const bool offer = kind == 2;
  const QString table = offer ? QStringLiteral("Tilbudsskabeloner") : QStringLiteral("stddokumenter");
  const QString column = offer ? QStringLiteral("ts_kortnavn") : QStringLiteral("stddoc_kortnavn");
  const QString select = QStringLiteral("SELECT %1 AS ValueField, %1 AS DisplayField FROM %2").arg(column, table);
  combo->setListsql(select + QStringLiteral(" ORDER BY ") + column);
  combo->setLookupsql(select + QStringLiteral(" WHERE ") + column + QStringLiteral(" = prm"));
}

QString ContactPosition(const QVariant& contact) {
  if (modUtil::IsBlank(Vb::Variant(contact))) return QString();
  const auto rows = NvtLib::databaseContext()
                        .RequireDatabase()
                        ->Select(QStringLiteral("SELECT Kontakt_Stilling FROM Kontakt WHERE Kontakt_nummer = ") +
                                 modDBUtil::SqlValue(Vb::Variant(contact)))
                        .rows;
  return rows.empty() ? QString() : rows.front().front().toString();
}

bool ConfirmSync(bool move, bool common, const QString& folder) {
  auto t = [](const char* key) { return modTranslateUtil::GetText(QString::fromLatin1(key)); };
  QString text = t("Text.DokumentMoved_1") + QStringLiteral("\n\n") + t("Text.DokumentMoved_2") + u'\n';
  if (move)
    text += t(common ? "Text.DokumentMoved_3" : "Text.DokumentMoved_8") + QStringLiteral("\n\n") +
            t("Text.DokumentMoved_4") + u'\n' + folder;
  else
    text += t(common ? "Text.DokumentMoved_5" : "Text.DokumentMoved_9") + QStringLiteral("\n\n") +
            t("Text.DokumentMoved_6") + u'\n' + t("Text.DokumentMoved_7");
  return Desktop::Dialogs().messageBox(text, t("Text.DokumentMoved_0"), Desktop::MsgButtons::OkCancel,
                                       Desktop::MsgIcon::Information) == Desktop::MsgResult::Ok;
}

void UpdateDependantForms(const Vb::Variant& customer, const Vb::Variant& offerNo, const Vb::Variant& caseNo) {
  if (!modUtil::IsBlankOrZero(offerNo)) Areas::Sales().OfferActivitiesChanged();
  if (!modUtil::IsBlankOrZero(caseNo)) Areas::Activities().CaseDocumentsChanged();
  Areas::Customers().CustomerCardUpdated(customer);
}

}  // namespace DocumentCardSupport
