/*
 * Collects what a new customer or offer document needs, then either merges a letter from a
 * template and prints it (mode 0) or registers an existing file (mode 1), optionally taking it
 * into the user's or the common folder first. DisplayAddNew resets every field and picks the kind
 * and mode, so it must run before Ok. chooseLocation, updateExternal and arrange keep the location
 * buttons, the external folder box, the sync box and the panels consistent with each other. In
 * mode 1 every edit restarts a single-shot timer, and CheckFile then enables OK only when
 * FullFileName names an existing file. Ok builds a row from the controls; save inserts it and
 * hides the card.
 */
#include "frmDocument.h"

#include "Clock.h"
#include "DialogService.h"
#include "DocumentCardSupport.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modFormUtil.h"
#include "modMailMerge.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "ui_frmDocument.h"

#include <QFileInfo>

namespace {
constexpr int kHelpContext = 48;
const QString kForm = QStringLiteral("frmDocument");

// Accepts only 0, 1 or 2 after trimming. For example " 2 " gives 2, while "5", "" or "x" give 0.
int defaultLocation() {
  bool ok = false;
  const int n = modConfig::GetConfigString(QStringLiteral("DefaultDocumentLocation")).trimmed().toInt(&ok);
  return ok && n >= 0 && n <= 2 ? n : 0;
}

bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }
}  // namespace

frmDocument::frmDocument(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmDocument>()) {
  ui->setupUi(this);
  NvtLib::WorkScope work(QStringLiteral("Load ") + kForm);
  DocumentCardSupport::LoadCard(this, ui->txtHeadline, ui->txtDescription, ui->cmdBrowse);
  // A panel disabled in the designer stays hidden in arrange. A panel that is not found keeps
  // true.
  for (int i = 0; i < 4; ++i)
    if (auto* panel = findChild<QWidget*>(QStringLiteral("fra_%1").arg(i))) panelShown_[i] = panel->isEnabled();
  ui->lblTarget->setVisible(false);
  // The title is the caption's.
  ui->lblTitle->setVisible(false);

  // This delays the check: each edit restarts the 300 ms wait, so the disk is checked once after
  // typing pauses rather than on every key.
  fileCheck_.setSingleShot(true);
  fileCheck_.setInterval(300);
  connect(&fileCheck_, &QTimer::timeout, this, [this] { CheckFile(); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this, [this](bool byUser) { customerChanged(byUser); });
  connect(ui->dcbContact, &Controls::NvtControl::Change, this, [this](bool) {
    ResumeNext([this] { ui->txtPosition->setText(DocumentCardSupport::ContactPosition(ui->dcbContact->Value())); });
  });
  // If the user clears the user box, it falls back to the session's user. In mode 1 the user's
  // folder is part of FullFileName, so the file check starts again.
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool byUser) {
    if (byUser && blank(ui->dcbUser->Value())) ui->dcbUser->SetValue(Session().CurrentUserNo);
    if (mode_ == 1) restartFileCheck();
  });
  // Only a template the user picks in mode 0 becomes the document type. In mode 1, setThisFN takes
  // the type from the file's extension.
  connect(ui->dcbTemplate, &Controls::NvtControl::Change, this, [this](bool byUser) {
    if (byUser && mode_ == 0) docType_ = ui->dcbTemplate->Value().toString();
  });
  connect(ui->txtFileName, &QLineEdit::textEdited, this, [this] { restartFileCheck(); });
  connect(ui->txtFileName, &QLineEdit::editingFinished, this, [this] { fileNameLeft(); });
  connect(ui->txtExternal, &QLineEdit::textChanged, this, [this] { restartFileCheck(); });
  // i is captured by value, so each button passes its own index.
  for (int i = 0; i < 3; ++i) connect(location(i), &QRadioButton::clicked, this, [this, i] { chooseLocation(i); });
  connect(ui->chkSync, &QCheckBox::clicked, this, [this] { syncClicked(); });
  connect(ui->cmdBrowse, &QToolButton::clicked, this, [this] { browse(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  modCommonTypes::InstallDefaultButtons(this);
  // Until a document is started the card shows a letter in the user's folder.
  chooseLocation(0);
}

frmDocument::~frmDocument() = default;

// Any index other than 0 or 1 gives the third button.
QRadioButton* frmDocument::location(int index) const {
  return index == 0 ? ui->optLocation_0 : index == 1 ? ui->optLocation_1 : ui->optLocation_2;
}

QRadioButton* frmDocument::target(int index) const { return index == 0 ? ui->optTarget_0 : ui->optTarget_1; }

// Returns 0 when no button is checked.
int frmDocument::Location() const {
  for (int i = 0; i < 3; ++i)
    if (location(i)->isChecked()) return i;
  return 0;
}

// A non-blank Offer_No makes this an offer document. kind_ is set before the template list is
// filled and before setMode, which picks the title by kind_.
void frmDocument::DisplayAddNew(const QVariant& Customer_No, const QVariant& User_No, bool attach,
                                const QVariant& Offer_No, const QVariant& Case_No) {
  NvtLib::WorkScope work(kForm + QStringLiteral(" DisplayAddNew"));
  const bool offer = !blank(Offer_No);
  kind_ = offer ? DocumentRecords::OfferDocument : DocumentRecords::CustomerDocument;
  ResumeNext([this] { DocumentCardSupport::SetTemplateList(ui->dcbTemplate, kind_); });
  caseNo_ = blank(Case_No) ? QVariant() : Case_No;
  offerNo_ = offer ? Offer_No : QVariant();
  docType_.clear();
  for (QLineEdit* box : {ui->txtFileName, ui->txtHeadline, ui->txtDescription, ui->txtExternal}) box->clear();
  ResumeNext([this] { ui->dcbTemplate->SetValue(QVariant()); });
  ui->chkSync->setChecked(false);
  // Exclusivity is lifted for a moment, because an auto-exclusive button cannot be unchecked
  // directly; this leaves neither target chosen.
  for (int i = 0; i < 2; ++i) {
    target(i)->setAutoExclusive(false);
    target(i)->setChecked(false);
    target(i)->setAutoExclusive(true);
  }
  setMode(attach ? 1 : 0);
  // The customer is set before customerChanged(false), so the contact list follows the customer.
  // Passing false keeps any contact already set.
  ResumeNext([&] { ui->dcbCustomer->SetValue(Customer_No); });
  customerChanged(false);
  ResumeNext([&] { ui->dcbUser->SetValue(User_No); });
  ui->txtCreated->setText(Desktop::appClock().now().date().toString(QStringLiteral("dd-MM-yyyy")));
  // Attaching starts on the external folder with no name. Printing gets an automatic name unless
  // the configuration switch turns it off, and starts on the configured location.
  if (attach) {
    chooseLocation(2);
  } else {
    if (!modConfig::GetConfigSwitch(tcfgDisableDocAutoName)) ui->txtFileName->setText(modMailMerge::NewDocumentName());
    chooseLocation(defaultLocation());
  }
  updateExternal();
  // In mode 1, OK waits for CheckFile or customerChanged to find the file.
  ui->cmdOk->setEnabled(!attach);
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  ui->dcbContact->setFocus();
}

// The location buttons are never user-enabled in mode 1, so only setThisFN moves them there.
// Browse stays visible in mode 1, when the default location is external, or when the location is
// not forced.
void frmDocument::setMode(int mode) {
  mode_ = mode;
  const bool attach = mode == 1;
  ui->fra_1->setVisible(false);
  arrange();
  ui->cmdOk->setEnabled(!attach);
  const bool forced = modConfig::GetConfigSwitch(tcfgForceDefaultDocsLoc);
  for (int i = 0; i < 3; ++i) location(i)->setEnabled(!attach && !forced);
  ui->cmdBrowse->setVisible(attach || defaultLocation() == 2 || !forced);
  modTranslateUtil::SetTag(ui->cmdOk, attach ? QStringLiteral("Button.OK") : QStringLiteral("Button.Print"));
  modTranslateUtil::SetTag(ui->lblTitle, attach ? QStringLiteral("Dokument.AttachDoc")
                                         : kind_ == DocumentRecords::OfferDocument
                                             ? QStringLiteral("PrintOffer.Caption")
                                             : QStringLiteral("Dokument.Caption"));
  DocumentCardSupport::ShowTitle(this, ui->lblTitle, ui->cmdOk);
}

// CurrentFolder prefers any text in this box, whatever the location. Clearing the box away from
// location 2 is therefore what makes the user or common folder apply.
void frmDocument::updateExternal() {
  const QString text = ui->txtExternal->text().trimmed();
  if (Location() == 2 && text.isEmpty())
    ResumeNext([this] { ui->txtExternal->setText(modMailMerge::ExternalBasePath()); });
  else if (Location() != 2 && !text.isEmpty())
    ui->txtExternal->clear();
}

// Syncing is offered only for an external file in mode 1. Leaving location 2 unchecks it, so Ok
// never tries to take in a file that already lies in a standard folder.
void frmDocument::chooseLocation(int index) {
  location(index)->setChecked(true);
  ui->txtExternal->setVisible(index == 2);
  ui->lblExternal->setVisible(index == 2);
  updateExternal();
  if (index != 2 && ui->chkSync->isChecked()) ui->chkSync->setChecked(false);
  ui->chkSync->setEnabled(index == 2 && mode_ == 1);
  arrange();
  if (mode_ == 1) restartFileCheck();
}

// The template panel shows only when printing. The sync panel shows only for an external file in
// mode 1. The target buttons show only while sync is checked. adjustSize then fits the card to
// what is shown.
void frmDocument::arrange() {
  const bool external = Location() == 2;
  ui->fra_1->setVisible(panelShown_[1] && external && mode_ == 1);
  for (int i = 0; i < 2; ++i) target(i)->setVisible(ui->chkSync->isChecked());
  ui->fra_0->setVisible(panelShown_[0]);
  ui->fra_2->setVisible(panelShown_[2] && mode_ == 0);
  ui->fra_3->setVisible(panelShown_[3]);
  adjustSize();
}

// With no target chosen, this picks the common folder (1) when the configured default location is
// 1, and otherwise the user's folder (0).
void frmDocument::syncClicked() {
  if (ui->chkSync->isChecked() && !target(0)->isChecked() && !target(1)->isChecked())
    target(defaultLocation() == 1 ? 1 : 0)->setChecked(true);
  arrange();
}

void frmDocument::restartFileCheck() {
  if (mode_ != 1) return;
  fileCheck_.stop();
  fileCheck_.start();
}

// The timer is stopped first, so a direct call also cancels a pending timeout.
void frmDocument::CheckFile() {
  fileCheck_.stop();
  bool exists = false;
  ResumeNext([&] { exists = QFileInfo(FullFileName()).isFile(); });
  ui->cmdOk->setEnabled(exists);
}

// Location 1 asks for the common folder; the others ask for the folder of the card's user. If the
// lookup fails, the result is empty.
QString frmDocument::standardFolder() const {
  QString folder;
  ResumeNext([&] { folder = modMailMerge::DocumentDirectory(Location() == 1, ui->dcbUser->Value()); });
  return folder;
}

// Any folder part of the typed name is applied to the base folder. For example, with an empty
// external box, base "/docs/u7" and name "sub/a.doc", the join gives "/docs/u7/sub/a.doc" and the
// folder is "/docs/u7/sub". FullFileName then adds "a.doc" back.
QString frmDocument::CurrentFolder() const {
  const QString external = ui->txtExternal->text().trimmed();
  QString folder = external.isEmpty() ? standardFolder() : modStdDisk::ToSlashes(external);
  const QString name = modStdDisk::ToSlashes(ui->txtFileName->text().trimmed());
  if (!name.isEmpty()) folder = modStdDisk::FolderOfPath(modStdDisk::JoinPath(folder, name));
  return folder;
}

QString frmDocument::FullFileName() const {
  return modStdDisk::JoinPath(CurrentFolder(), modStdDisk::FileNameOfPath(ui->txtFileName->text().trimmed()));
}

// The external folder is written before chooseLocation, so updateExternal finds the box filled and
// does not replace it with the base path. For other locations, chooseLocation clears it. The user
// changes only when the file lies in a different user's folder.
void frmDocument::setThisFN(const QString& path) {
  const DocumentRecords::Placement p = DocumentRecords::Classify(path);
  if (p.location == DocumentRecords::UserFolder && ui->dcbUser->Value().toString() != p.user.toString())
    ui->dcbUser->SetValue(p.user.toQVariant());
  ui->txtFileName->setText(p.fileName);
  if (p.location == DocumentRecords::ExternalFolder) ui->txtExternal->setText(p.folder);
  chooseLocation(p.location);
  if (mode_ == 1) docType_ = p.extension;
  if (ui->txtDescription->text().trimmed().isEmpty()) ui->txtDescription->setText(p.description);
}

// This acts only on text the user edited. For example, "C:\a\b.doc" becomes "C:/a/b.doc", which
// has ':' second and is classified as a whole path. "sub/b.doc" is joined to the current base
// folder first. A bare name is left as typed.
void frmDocument::fileNameLeft() {
  if (!ui->txtFileName->isModified()) return;
  ui->txtFileName->setModified(false);
  const QString text = modStdDisk::ToSlashes(ui->txtFileName->text().trimmed());
  if (text.startsWith(u'/') || (text.size() > 1 && text[1] == u':'))
    setThisFN(text);
  else if (text.contains(u'/'))
    setThisFN(modStdDisk::JoinPath(ui->txtExternal->text().trimmed().isEmpty()
                                       ? standardFolder()
                                       : modStdDisk::ToSlashes(ui->txtExternal->text().trimmed()),
                                   text));
}

// fileNameLeft runs first, so a path typed just before the click decides where the dialog opens.
// Mode 1 opens an existing file; mode 0 asks for a save name, filtered first by the document
// extension. Returns false on cancel or error, which is what ValidateDocument receives from its
// browse callback.
bool frmDocument::browse() {
  fileNameLeft();
  try {
    const QString all = modTranslateUtil::GetText(QStringLiteral("Text.AllFiles"), QStringLiteral("All Files")) +
                        QStringLiteral(" (*)");
    const QString start = ui->txtFileName->text().trimmed().isEmpty() ? CurrentFolder() : FullFileName();
    QString chosen;
    if (mode_ == 1) {
      chosen = Desktop::Dialogs().getOpenFileName(this, windowTitle(), start, all);
    } else {
      const QString ext = modMailMerge::DocumentExtension();
      chosen = Desktop::Dialogs().getSaveFileName(
          this, windowTitle(), start,
          modTranslateUtil::GetText(QStringLiteral("Text.TavmirDocument"), QStringLiteral("Tavmir Document")) +
              QStringLiteral(" (*") + ext + QStringLiteral(");;") + all);
    }
    if (chosen.isEmpty()) return false;
    setThisFN(chosen);
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmDocument.cmdBrowse"), e);
    return false;
  }
}

// A change by the user clears a contact that no longer belongs to the chosen customer. OK needs a
// customer and, in mode 1, an existing file.
void frmDocument::customerChanged(bool byUser) {
  ResumeNext([&] {
    const QVariant customer = ui->dcbCustomer->Value();
    if (ui->dcbContact->Customer() != customer) ui->dcbContact->SetCustomer(customer);
    if (byUser && !blank(ui->dcbContact->Value()) && (blank(customer) || !ui->dcbContact->ValueInList()))
      ui->dcbContact->SetValue(QVariant());
    ui->cmdOk->setEnabled(!blank(customer) && (mode_ == 0 || QFileInfo(FullFileName()).isFile()));
  });
}

bool frmDocument::ValidateDocument() {
  return DocumentCardSupport::Validate(controls(), mode_ == 1, [this] { return browse(); });
}

DocumentCardSupport::CardControls frmDocument::controls() const {
  return {ui->dcbCustomer, ui->dcbContact, ui->dcbUser, ui->dcbTemplate, ui->txtFileName, ui->txtDescription};
}

// The headline is kept only when printing. The kind comes from the template in mode 0 and from the
// file's extension in mode 1.
DocumentRecords::Row frmDocument::row() const {
  DocumentRecords::Row r = DocumentCardSupport::RowOf(controls(), caseNo_, offerNo_);
  r.title = mode_ == 0 ? ui->txtHeadline->text().trimmed() : QString();
  r.fileName = modStdDisk::ToSlashes(ui->txtFileName->text().trimmed());
  r.attachment = modStdDisk::ToSlashes(ui->txtExternal->text().trimmed());
  r.kind = mode_ == 0 ? ui->dcbTemplate->Value().toString().trimmed() : docType_;
  r.common = Location() == 1;
  return r;
}

// When the focused control consumes Enter, the command stops here.
void frmDocument::Ok() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (!ValidateDocument()) return;
  DocumentRecords::Row r = row();
  if (mode_ == 0) {
    ui->cmdOk->setEnabled(false);
    // OK stays disabled while printing. save runs only after a successful print, and OK is enabled
    // again if either step fails.
    if (!modMailMerge::DoPrint(r.fileName, r.attachment, r.common, r.kind, kind_, r.user, r.customer, r.contact,
                               r.offerNo, r.title) ||
        !save(r))
      ui->cmdOk->setEnabled(true);
    return;
  }
  // Without sync, the file is registered where it lies.
  if (!ui->chkSync->isChecked()) {
    if (!save(r)) ui->cmdOk->setEnabled(true);
    return;
  }
  // Taking the file in: into the folder of the card's user, where the openers look, or the common folder.
  const bool common = target(1)->isChecked();
  QString folder;
  ResumeNext([&] { folder = modMailMerge::DocumentDirectory(common, r.user); });
  // If no folder can be found, nothing happens and the card stays open.
  if (folder.isEmpty()) return;
  const bool move = modConfig::GetConfigSwitch(tcfgEnableTransferExtDocs);
  if (!DocumentCardSupport::ConfirmSync(move, common, folder)) return;
  const QString source = FullFileName();
  const DocumentRecords::Taken taken = DocumentRecords::TakeInto(source, folder, move);
  if (!taken.ok) return;
  // The row names the file by its name in the target folder, which may differ from the source. The
  // cleared attachment makes the row point into the standard folder. moved is set only for a move
  // that did not find the file already there.
  r.fileName = modStdDisk::FileNameOfPath(taken.target);
  r.attachment.clear();
  r.common = common;
  r.moved = move && !taken.existed;
  // A failed insert reverses the copy or move, so no file is left without its row.
  if (!save(r)) {
    DocumentRecords::Undo(source, taken, move);
    ui->cmdOk->setEnabled(true);
    return;
  }
  ui->txtFileName->setText(r.fileName);
  ui->txtExternal->clear();
}

// On success, a pending file check is stopped before the card hides, so it cannot fire on a hidden
// card.
bool frmDocument::save(const DocumentRecords::Row& r) {
  try {
    DocumentRecords::Insert(static_cast<DocumentRecords::Kind>(kind_), r, false);
  } catch (const std::exception& e) {
    DocumentCardSupport::SaveFailed(QStringLiteral("frmDocument.cmdOk"), e);
    return false;
  }
  fileCheck_.stop();
  hide();
  return true;
}

// When the focused control consumes Escape, the card stays open.
void frmDocument::Cancel() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  fileCheck_.stop();
  hide();
}
