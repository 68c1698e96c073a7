// The offer editor's documents tab: the offer's letters and attached files, opened,
// added (the offer saved first), mailed and deleted with their files.
#include "DataControl.h"
#include "DocumentsFace.h"
#include "IntegrationFace.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "Tilbud.h"
#include "modDBUtil.h"
#include "modGrdUtil.h"
#include "modGroupwareIntegration.h"
#include "modMailMerge.h"
#include "modStdDataCtl.h"
#include "nvtRecordGrid.h"
#include "ui_Tilbud.h"

#include <QPushButton>

// Enables Delete only for administrators and Mail only when groupware integration is on. The
// groupware check runs inside ResumeNext, so if it fails the button keeps its designed state and
// the remaining connections are still made.
void Tilbud::setUpDocuments() {
  ui->cmdDocumentDelete->setEnabled(Rights::Administrator());
  ResumeNext([this] { ui->cmdDocumentMail->setEnabled(modGroupwareIntegration::GroupwareEnabled()); });
  connect(ui->cmdDocumentNew, &QPushButton::clicked, this, [this] { NewOfferDocument(false); });
  connect(ui->cmdDocumentAttach, &QPushButton::clicked, this, [this] { NewOfferDocument(true); });
  connect(ui->cmdDocumentMail, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("Tilbud.cmdEmail"), [this] {
      // Builds the mail from the customer box, the logged-in user (not the follow-up user) and
      // shownOffer(), which is null while a new offer is being added.
      Areas::Integration().CreateMail({.customer = CustomerNo(ui->dcbCustomer->Value().toInt()),
                                       .user = UserNo(Session().CurrentUserNo),
                                       .offer = OfferNo(shownOffer())});
    });
  });
  connect(ui->cmdDocumentDelete, &QPushButton::clicked, this, [this] { DeleteOfferDocuments(); });
}

// The aliases FileName, IScommon, TilKnyt, DokumentMoved and FollowupUser are the names that
// TabRowClick reads to open a document and that DeleteOfferDocuments passes as field names.
// Renaming one here breaks both. Rows are listed newest first.
QString Tilbud::DocumentsQuery() const {
  // The follow-up user's number is a constant column of every row (Null when the offer has none).
  return QStringLiteral(
             "SELECT distinctrow tilbudsdokumenter.*, user.User_Navn, "
             " Tilbudsdokumenter.Dokument_Moved AS DokumentMoved, Tilbudsdokumenter.td_common AS IScommon, "
             " Tilbudsdokumenter.td_FilNavn AS FileName, Tilbudsdokumenter.td_tilknyt as TilKnyt, ") +
         modDBUtil::SqlValue(Vb::Variant(ui->dcbFollowUp->Value()), Vb::vbLong) +
         QStringLiteral(
             " as FollowupUser  FROM tilbudsdokumenter LEFT JOIN user ON tilbudsdokumenter.td_user = "
             "user.User_Nummer  WHERE ") +
         modDBUtil::SqlIdCondition(QStringLiteral("tilbudsdokumenter.td_tilbudsnummer"), shownOffer()) +
         QStringLiteral(" ORDER BY tilbudsdokumenter.td_dato DESC;");
}

void Tilbud::RefreshOfferDocs() {
  NvtLib::WorkScope work(QStringLiteral("RefreshOfferDocs"));
  // A statement that cannot be read binds no rows: nothing of the offer shown before stays in sight.
  QString sql;
  ResumeNext([&] { sql = DocumentsQuery(); });
  // The hook receives the statement before it is bound, and receives an empty string when the
  // query could not be built.
  if (tabReadHook_) tabReadHook_(TabDocuments, sql);
  ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(ui->datDocuments, sql); });
}

void Tilbud::NewOfferDocument(bool attach) {
  // Does nothing while a new offer is being added, or when the mail-merge database path check
  // fails. A save that fails or is withdrawn also stops here, so a document is never added to an
  // offer that has not been stored.
  if (adding() || !modMailMerge::CheckMergeDbShortPath()) return;
  // The document belongs to the stored offer.
  if (!SaveOffer()) return;
  ResumeNext(QStringLiteral("Tilbud.cmdNewDocument"), [&] {
    // Unlike mail, the document's user is the follow-up user. The offer number is read from the
    // main recordset's key after the save, not from shownOffer().
    Areas::Documents().AddNew(
        {.customer = CustomerNo(ui->dcbCustomer->Value().toInt()),
         .user = UserNo(ui->dcbFollowUp->Value().toInt()),
         .attach = attach,
         .offer = OfferNo(ui->Data1->Recordset()->Fields(QStringLiteral("t_recordnummer")).Value())});
  });
}

void Tilbud::DeleteOfferDocuments() {
  ResumeNext(QStringLiteral("Tilbud.cmdDeleteDocument"), [this] {
    const auto set = ui->datDocuments->Recordset();
    // Works only when the documents grid has a current row. An empty or exhausted set does
    // nothing.
    if (!set || set->BOF() || set->EOF()) return;
    bool cancel = false;
    int prompt = 0;
    // Runs the standard delete confirmation; a cancel ends the deletion before any row or file is
    // touched.
    modGrdUtil::Std_SSDBGrid_BeforeDelete(ui->grdDocuments, cancel, prompt, QString());
    if (cancel) return;
    // Each field name here must match a column or alias in DocumentsQuery. The grid is read again
    // only when at least one document was actually deleted.
    if (Areas::Documents().DeleteSelectedDocuments(ui->grdDocuments, set,
                                                   {.table = QStringLiteral("tilbudsdokumenter"),
                                                    .keyField = QStringLiteral("td_recordnumer"),
                                                    .fileNameField = QStringLiteral("FileName"),
                                                    .commonField = QStringLiteral("IScommon"),
                                                    .userField = QStringLiteral("FollowupUser"),
                                                    .attachmentField = QStringLiteral("TilKnyt"),
                                                    .movedField = QStringLiteral("DokumentMoved")}) > 0)
      RefreshOfferDocs();
  });
}
