#include "CustomerReport.h"

#include "DialogService.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "modContactList.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace CustomerReport {

QString CopyFieldList() {
  return QStringLiteral("Kunder.*, brancher.brancher_branche, [user].user_navn, kundekategorier.kategori_text");
}

QString CopySource() {
  // Outer joins throughout: a customer is copied also without a target group, a
  // salesperson or a trade.
  return QStringLiteral(
      "((Kunder LEFT JOIN kundekategorier ON kunder.firma_kategori = kundekategorier.kategori_nummer) "
      "LEFT JOIN [user] ON kunder.firma_peger_til_sælger = [user].user_nummer) "
      "LEFT JOIN brancher ON kunder.firma_branche = brancher.brancher_nummer");
}

bool FillCustomerList(const QString& where) {
  NvtLib::WorkScope work(QStringLiteral("CustomerReport.Fill"));
  // The search's where text without its leading word.
  QString condition = where.trimmed();
  condition.remove(QRegularExpression(QStringLiteral("^where\\s+"), QRegularExpression::CaseInsensitiveOption));
  if (modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("ib"), CopySource(), CopyFieldList(), condition)) return true;
  modTavmirLog::WriteLog(QStringLiteral("Customer list: the found customers could not be copied (%1)").arg(where));
  Desktop::Dialogs().messageBox(
      modTranslateUtil::GetText(
          QStringLiteral("SearchResCust.ReportDataFailed"),
          QStringLiteral("The customer list could not be prepared, so the report was not started.")),
      QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
  return false;
}

bool PrintCustomerList(const QString& where) {
  NvtLib::WorkScope work(QStringLiteral("Print"));
  if (!FillCustomerList(where)) return false;
  QCoreApplication::processEvents();
  Areas::Reports().DisplayStandardReport(kCustomerListReport, QString());
  return true;
}

QString ContactCopySource() {
  // A left join: a contact person whose customer is missing is listed too.
  return QStringLiteral("Kontakt LEFT JOIN Kunder ON kunder.firma_nummer = kontakt.kontakt_kundenummer");
}

bool FillContactList(const QString& condition) {
  return modContactList::FillContactList(ContactCopySource(), condition);
}

bool PrintContactList(const QString& condition) {
  NvtLib::WorkScope work(QStringLiteral("Print"));
  const bool ok = FillContactList(condition);
  // The report is printed in any case: it shows what the copy left.
  Areas::Reports().DisplayStandardReport(kContactListReport, QString());
  return ok;
}

}  // namespace CustomerReport
