/*
 * The offer editor's Documents tab, built on OfferGridPage. Query lists the shown offer's
 * documents newest first under fixed aliases, by which clicked, DeleteOfferDocuments and the
 * Documents area read the rows. Read binds the grid again, also after a delete removed anything.
 * New and Attach share NewOfferDocument, which stores the offer first; Mail opens a mail through
 * the Integration area.
 */
#include "OfferDocumentsPage.h"

#include "DataControl.h"
#include "DocumentsFace.h"
#include "IntegrationFace.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "modDBUtil.h"
#include "modGrdUtil.h"
#include "modGroupwareIntegration.h"
#include "modMailMerge.h"
#include "modStdDataCtl.h"
#include "nvtRecordGrid.h"
#include "ui_Tilbud.h"

#include <QPushButton>

OfferDocumentsPage::OfferDocumentsPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui)
    : OfferGridPage(
          form, host, OfferTab::Documents, ui.grdDocuments, ui.datDocuments,
          {"td_dato|td_kontaktpersonnavn|td_art|td_beskrivelse|User_Navn", "Dato|Attention|Type|Beskrivelse|Sælger"}) {
  // Only administrators may delete documents.
  ui.cmdDocumentDelete->setEnabled(Rights::Administrator());
  QPushButton* mail = ui.cmdDocumentMail;
  // The Mail button is enabled only when groupware integration reports itself enabled.
  ResumeNext([mail] { mail->setEnabled(modGroupwareIntegration::GroupwareEnabled()); });
  connect(ui.cmdDocumentNew, &QPushButton::clicked, this, [this] { NewOfferDocument(false); });
  connect(ui.cmdDocumentAttach, &QPushButton::clicked, this, [this] { NewOfferDocument(true); });
  connect(mail, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("Tilbud.cmdEmail"), [this] {
      // The offer number is narrowed from long to int for CreateMail.
      Areas::Integration().CreateMail(host_.offerCustomer().toInt(), Session().CurrentUserNo, 0,
                                      static_cast<int>(host_.shownOffer().toLong()), 0);
    });
  });
  connect(ui.cmdDocumentDelete, &QPushButton::clicked, this, [this] { DeleteOfferDocuments(); });
}

// The LEFT JOIN keeps documents with no matching user, their User_Navn then Null. FileName,
// TilKnyt, IScommon, FollowupUser and DokumentMoved are the names the click and delete code read,
// so renaming one breaks them.
QString OfferDocumentsPage::Query() const {
  // The follow-up user's number is a constant column of every row (Null when the offer has none).
  return QStringLiteral(
             "SELECT distinctrow tilbudsdokumenter.*, user.User_Navn, "
             " Tilbudsdokumenter.Dokument_Moved AS DokumentMoved, Tilbudsdokumenter.td_common AS IScommon, "
             " Tilbudsdokumenter.td_FilNavn AS FileName, Tilbudsdokumenter.td_tilknyt as TilKnyt, ") +
         modDBUtil::SqlValue(Vb::Variant(host_.offerFollowUpUser()), Vb::vbLong) +
         QStringLiteral(
             " as FollowupUser  FROM tilbudsdokumenter LEFT JOIN user ON tilbudsdokumenter.td_user = "
             "user.User_Nummer  WHERE ") +
         modDBUtil::SqlIdCondition(QStringLiteral("tilbudsdokumenter.td_tilbudsnummer"), host_.shownOffer()) +
         QStringLiteral(" ORDER BY tilbudsdokumenter.td_dato DESC;");
}

void OfferDocumentsPage::Read() {
  NvtLib::WorkScope work(QStringLiteral("RefreshOfferDocs"));
  // A statement that cannot be read binds no rows: nothing of the offer shown before stays in sight.
  QString sql;
  ResumeNext([&] { sql = Query(); });
  // The host learns of the statement before the grid is bound to it.
  host_.tabRead(tab(), sql);
  ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(data(), sql); });
}

void OfferDocumentsPage::clicked(const std::shared_ptr<Jet::Recordset>& set, const QString&) {
  // IScommon is turned into a boolean; the other three values go on as read.
  Areas::Documents().OpenDocument(set->Fields(QStringLiteral("FileName")).Value(),
                                  set->Fields(QStringLiteral("TilKnyt")).Value(),
                                  Vb::Variant(set->Fields(QStringLiteral("IScommon")).Value()).toBoolean(),
                                  set->Fields(QStringLiteral("FollowupUser")).Value());
}

void OfferDocumentsPage::NewOfferDocument(bool attach) {
  // Nothing happens while the offer is still being added or when the merge database path check
  // fails.
  if (host_.addingOffer() || !modMailMerge::CheckMergeDbShortPath()) return;
  // The document belongs to the stored offer.
  if (!host_.storeOffer()) return;
  ResumeNext(QStringLiteral("Tilbud.cmdNewDocument"), [&] {
    Areas::Documents().NewDocument(host_.offerCustomer().toInt(), host_.offerFollowUpUser().toInt(), attach,
                                   host_.offerField(QStringLiteral("t_recordnummer")), QVariant());
  });
}

void OfferDocumentsPage::DeleteOfferDocuments() {
  ResumeNext(QStringLiteral("Tilbud.cmdDeleteDocument"), [this] {
    const auto set = data()->Recordset();
    // No current row, in an empty set or past either end, deletes nothing.
    if (!set || set->BOF() || set->EOF()) return;
    bool cancel = false;
    int prompt = 0;
    // The standard before-delete step may set cancel, which stops here.
    modGrdUtil::Std_SSDBGrid_BeforeDelete(grid(), cancel, prompt, QString());
    if (cancel) return;
    // The column names must match the aliases of Query; the list is read again only when at least
    // one document went.
    if (Areas::Documents().DeleteSelectedDocuments(grid(), set, QStringLiteral("tilbudsdokumenter"),
                                                   QStringLiteral("td_recordnumer"), QStringLiteral("FileName"),
                                                   QStringLiteral("IScommon"), QStringLiteral("FollowupUser"),
                                                   QStringLiteral("TilKnyt"), QStringLiteral("DokumentMoved")) > 0)
      Read();
  });
}
