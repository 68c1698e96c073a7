/*
 * A card for a new document. Template mode merges and prints a letter from a template; attach mode
 * registers an existing file, which can also be moved or copied into a document folder.
 * DisplayAddNew sets kind_ (customer or offer), the case and offer numbers, clears the fields and
 * picks the mode. The combos' Change signals keep the contact list, the OK button and the target
 * label in step. Ok validates, builds a Row from the controls, prints or takes the file in as
 * needed, and save writes the row through DocumentRecords::Insert, then unloads the card.
 */
#include "TDOC.h"

#include "ActivitiesFace.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DialogService.h"
#include "DocumentCardSupport.h"
#include "FormCalls.h"
#include "JetDatabase.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "TARGET.h"
#include "frmDocument.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modFormUtil.h"
#include "modMailMerge.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "ui_TDOC.h"

namespace {
constexpr int kHelpContext = 48;
const QString kForm = QStringLiteral("TDOC");
}  // namespace

TDOC::TDOC(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TDOC>()) {
  ui->setupUi(this);
  NvtLib::WorkScope work(QStringLiteral("Load ") + kForm);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  DocumentCardSupport::LoadCard(this, ui->txtHeadline, ui->txtDescription, ui->cmdBrowse);
  // The target folder label is shown only to developer sessions.
  ui->lblTarget->setVisible(Session().UserIsDev);

  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this, [this](bool) { customerChanged(); });
  connect(ui->dcbContact, &Controls::NvtControl::Change, this, [this](bool) { contactChanged(); });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // When the user clears the user combo, it falls back to the session's current user.
    if (byUser && modUtil::IsBlank(Vb::Variant(ui->dcbUser->Value()))) ui->dcbUser->SetValue(Session().CurrentUserNo);
    showTarget();
  });
  connect(ui->dcbTemplate, &Controls::NvtControl::Change, this, [this](bool byUser) {
    if (byUser && mode_ == 0) docType_ = ui->dcbTemplate->Value().toString();
  });
  connect(ui->txtFileName, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (mode_ == 1 && text.contains(u'.')) docType_ = DocumentRecords::ExtensionOf(text.trimmed());
  });
  connect(ui->chkCommon, &QCheckBox::clicked, this, [this] { showTarget(); });
  connect(ui->chkSync, &QCheckBox::clicked, this, [this] { syncClicked(); });
  connect(ui->cmdBrowse, &QToolButton::clicked, this, [this] { browse(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  modCommonTypes::InstallDefaultButtons(this);
}

TDOC::~TDOC() = default;

void TDOC::DisplayAddNew(const QVariant& Customer_No, const QVariant& User_No, bool attach, const QVariant& Offer_No,
                         const QVariant& Case_No) {
  // The request goes to frmDocument and this card unloads before any of its own fields are set.
  if (modConfig::UseExternalDocuments()) {
    // The installation files its documents through the document card.
    if (auto* card = qobject_cast<frmDocument*>(FormCalls::Get(QStringLiteral("frmDocument"))))
      card->DisplayAddNew(Customer_No, User_No, attach, Offer_No, Case_No);
    modFormUtil::UnloadForm(this);
    return;
  }
  NvtLib::WorkScope work(kForm + QStringLiteral(" DisplayAddNew"));
  // The kind depends only on whether Offer_No is blank.
  const bool offer = !modUtil::IsBlank(Vb::Variant(Offer_No));
  kind_ = offer ? DocumentRecords::OfferDocument : DocumentRecords::CustomerDocument;
  // The template list depends on kind_, so kind_ must be set first.
  ResumeNext([this] { DocumentCardSupport::SetTemplateList(ui->dcbTemplate, kind_); });
  caseNo_ = modUtil::IsBlank(Vb::Variant(Case_No)) ? QVariant() : Case_No;
  offerNo_ = offer ? Offer_No : QVariant();
  docType_.clear();
  ui->txtFileName->clear();
  ui->txtHeadline->clear();
  ui->txtDescription->clear();
  ui->chkSync->setChecked(false);
  // setMode enables OK. customerChanged runs after it so that a blank customer disables OK again.
  setMode(attach ? 1 : 0);
  ResumeNext([&] { ui->dcbCustomer->SetValue(Customer_No); });
  // Called directly, so the contact list and OK state follow the customer just set.
  customerChanged();
  ResumeNext([&] { ui->dcbUser->SetValue(User_No); });
  ui->txtCreated->setText(Desktop::appClock().now().date().toString(QStringLiteral("dd-MM-yyyy")));
  showTarget();
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  (attach ? static_cast<QWidget*>(ui->txtFileName) : static_cast<QWidget*>(ui->dcbTemplate))->setFocus();
}

void TDOC::setMode(int mode) {
  mode_ = mode;
  const bool attach = mode == 1;
  // The sync box appears only in attach mode and only when the database version is at least 6.2.
  const bool syncAllowed = modVersionCheck::DbVersionAtLeast(6, 2);
  ui->chkSync->setVisible(attach && syncAllowed);
  ui->chkSync->setEnabled(attach && syncAllowed);
  ui->cmdBrowse->setVisible(attach);
  ui->cmdBrowse->setEnabled(attach);
  for (QWidget* w : std::initializer_list<QWidget*>{ui->txtHeadline, ui->lblHeadline, ui->dcbTemplate, ui->lblTemplate})
    w->setVisible(!attach);
  if (attach) {
    // In attach mode the common box stays disabled and unticked until sync is ticked.
    ui->chkCommon->setEnabled(false);
    ui->chkCommon->setChecked(false);
    modTranslateUtil::SetTag(ui->cmdOk, QStringLiteral("Button.OK"));
    modTranslateUtil::SetTag(ui->lblTitle, QStringLiteral("Dokument.AttachDoc"));
  } else {
    ui->chkCommon->setEnabled(true);
    // The template-mode default is the common folder when the config value
    // "DefaultDocumentLocation" is "1".
    ui->chkCommon->setChecked(modConfig::GetConfigString(QStringLiteral("DefaultDocumentLocation")).trimmed() ==
                              QLatin1String("1"));
    ui->txtFileName->setText(modMailMerge::NewDocumentName());
    modTranslateUtil::SetTag(ui->cmdOk, QStringLiteral("Button.Print"));
    modTranslateUtil::SetTag(ui->lblTitle, kind_ == DocumentRecords::OfferDocument
                                               ? QStringLiteral("PrintOffer.Caption")
                                               : QStringLiteral("Dokument.Caption"));
  }
  DocumentCardSupport::ShowTitle(this, ui->lblTitle, ui->cmdOk);
  ui->cmdOk->setEnabled(true);
}

void TDOC::customerChanged() {
  ResumeNext([this] {
    const QVariant customer = ui->dcbCustomer->Value();
    // The contact list is refilled only when the customer has changed. A contact no longer in the
    // list is cleared.
    if (ui->dcbContact->Customer() != customer) ui->dcbContact->SetCustomer(customer);
    if (!modUtil::IsBlank(Vb::Variant(ui->dcbContact->Value())) && !ui->dcbContact->ValueInList())
      ui->dcbContact->SetValue(QVariant());
    ui->cmdOk->setEnabled(!modUtil::IsBlank(Vb::Variant(customer)));
  });
}

void TDOC::contactChanged() {
  ResumeNext([this] { ui->txtPosition->setText(DocumentCardSupport::ContactPosition(ui->dcbContact->Value())); });
}

void TDOC::showTarget() {
  ResumeNext([this] {
    ui->lblTarget->setText(modMailMerge::DocumentDirectory(ui->chkCommon->isChecked(), ui->dcbUser->Value()));
  });
}

void TDOC::syncClicked() {
  const bool on = ui->chkSync->isChecked();
  ui->chkCommon->setEnabled(on);
  // Unticking sync also unticks common, so an unsynced attachment is never marked common.
  ui->chkCommon->setChecked(on && modConfig::GetConfigString(QStringLiteral("DefaultDocumentLocation")).trimmed() ==
                                      QLatin1String("1"));
  showTarget();
}

void TDOC::browse() {
  try {
    const QString chosen = Desktop::Dialogs().getOpenFileName(
        this, windowTitle(), modStdDisk::ToSlashes(ui->txtFileName->text().trimmed()),
        modTranslateUtil::GetText(QStringLiteral("Text.AllFiles"), QStringLiteral("All Files")) +
            QStringLiteral(" (*)"));
    // A cancelled dialog leaves the file name as it was.
    if (chosen.isEmpty()) return;
    ui->txtFileName->setText(chosen);
    docType_ = DocumentRecords::ExtensionOf(chosen);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("TDOC.cmdBrowse"), e);
  }
}

bool TDOC::ValidateDocument() { return DocumentCardSupport::Validate(controls(), mode_ == 1, {}); }

DocumentCardSupport::CardControls TDOC::controls() const {
  return {ui->dcbCustomer, ui->dcbContact, ui->dcbUser, ui->dcbTemplate, ui->txtFileName, ui->txtDescription};
}

DocumentRecords::Row TDOC::row() const {
  // Shared fields come from the controls; common and the mode-specific fields are set below.
  DocumentRecords::Row r = DocumentCardSupport::RowOf(controls(), caseNo_, offerNo_);
  r.common = ui->chkCommon->isChecked();
  if (mode_ == 0) {
    r.title = ui->txtHeadline->text().trimmed();
    r.fileName = ui->txtFileName->text().trimmed();
    r.kind = ui->dcbTemplate->Value().toString().trimmed();
  } else {
    // An attached file is registered by its whole path.
    r.attachment = modStdDisk::ToSlashes(ui->txtFileName->text().trimmed());
    r.kind = DocumentRecords::ExtensionOf(r.attachment);
  }
  return r;
}

bool TDOC::confirmSync(bool common, const QString& folder) {
  return DocumentCardSupport::ConfirmSync(modConfig::GetConfigSwitch(tcfgEnableTransferExtDocs), common, folder);
}

void TDOC::Ok() {
  // An Enter key that the focused widget handles ends OK here.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (!ValidateDocument()) return;
  DocumentRecords::Row r = row();
  if (mode_ == 0) {
    // OK is disabled while printing. It comes back only when the print or the save fails, and save
    // is not tried when printing fails.
    ui->cmdOk->setEnabled(false);
    const bool printed = modMailMerge::DoPrint(r.fileName, QString(), r.common, r.kind, kind_, r.user, r.customer,
                                               r.contact, r.offerNo, r.title);
    if (!printed || !save(r)) ui->cmdOk->setEnabled(true);
    return;
  }
  // Without a visible, ticked sync box, the file is registered where it lies.
  if (!ui->chkSync->isVisible() || !ui->chkSync->isChecked()) {
    save(r);
    return;
  }
  // Taking the file in: into the folder of the card's user, where the openers look, or the common folder.
  QString folder;
  ResumeNext([&] { folder = modMailMerge::DocumentDirectory(r.common, r.user); });
  // An empty folder or a declined confirmation writes nothing and leaves the card open.
  if (folder.isEmpty() || !confirmSync(r.common, folder)) return;
  // The same config switch chooses between moving and copying and feeds the confirmation.
  const bool move = modConfig::GetConfigSwitch(tcfgEnableTransferExtDocs);
  const QString source = r.attachment;
  const DocumentRecords::Taken taken = DocumentRecords::TakeInto(source, folder, move);
  if (!taken.ok) return;
  r.attachment = taken.target;
  // A file already in the folder was not moved, so the row does not mark it as moved.
  r.moved = move && !taken.existed;
  // Undo gets the original source path so a moved file can return there.
  if (!save(r)) DocumentRecords::Undo(source, taken, move);
}

bool TDOC::save(DocumentRecords::Row r) {
  try {
    // Only an offer letter made in template mode may get a second row for another customer.
    DocumentRecords::Insert(static_cast<DocumentRecords::Kind>(kind_), r,
                            kind_ == DocumentRecords::OfferDocument && mode_ == 0);
  } catch (const std::exception& e) {
    DocumentCardSupport::SaveFailed(QStringLiteral("TDOC.cmdOk"), e);
    return false;
  }
  // The card unloads only after a successful write. On failure it stays open with its data.
  modFormUtil::UnloadForm(this);
  return true;
}

void TDOC::Cancel() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  modFormUtil::UnloadForm(this);
}
