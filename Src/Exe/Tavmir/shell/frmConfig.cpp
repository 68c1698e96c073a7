/*
 * Runs the administrator's configuration window. It maps numbered check boxes to configuration
 * switches and also handles the template extension, the default document location and the external
 * base path. Display checks rights, loads the window through the form registry, centres it, fills
 * in the values and brings it forward. Any edit enables OK through changed. save writes
 * everything, unloads the window, reopens the database, rebinds the global context to it and has
 * the main window host follow the session. applyGates hides or disables boxes by database version,
 * developer rights and external documents. SetLanguageID rebuilds the location list from database
 * 6.2 on.
 */
#include "frmConfig.h"

#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetWorkspace.h"
#include "MainWindowHost.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "modConfig.h"
#include "modFormUtil.h"
#include "modMain.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "ui_frmConfig.h"

#include <QCheckBox>

namespace {

const QString kDefaultText = QStringLiteral("<default>");

}  // namespace

frmConfig::frmConfig(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmConfig>()) {
  ui->setupUi(this);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Every check box marks the form changed, chkTxt included.
  for (QCheckBox* c : findChildren<QCheckBox*>()) connect(c, &QCheckBox::clicked, this, [this] { changed(); });
  connect(ui->cboFileLocation, &QComboBox::currentIndexChanged, this, [this] { changed(); });
  connect(ui->txtExtBasePath, &QLineEdit::textEdited, this, [this] { changed(); });
  // chkDisableFuture_2 can be changed only while chkModule_3 is ticked.
  connect(ui->chkModule_3, &QCheckBox::clicked, this, [this](bool on) { ui->chkDisableFuture_2->setEnabled(on); });
  // Ticking shows the stored TemplateExt for editing; unticking shows the "<default>" placeholder
  // and locks the box.
  connect(ui->chkTxt, &QCheckBox::toggled, this, [this](bool on) {
    ui->txt->setText(on ? modConfig::GetConfigString(QStringLiteral("TemplateExt")) : kDefaultText);
    ui->txt->setEnabled(on);
  });
  // A missing leading dot is added, so "doc" becomes ".doc". An empty box, text that already
  // starts with a dot, and the placeholder stay as they are.
  connect(ui->txt, &QLineEdit::editingFinished, this, [this] {
    const QString text = ui->txt->text().trimmed();
    if (!text.isEmpty() && !text.startsWith(QLatin1Char('.')) && text != kDefaultText)
      ui->txt->setText(QLatin1Char('.') + text);
  });
  connect(ui->cmdDef, &QPushButton::clicked, this, [this] { restoreDefaults(); });
  connect(ui->cmd_1, &QPushButton::clicked, this, [this] { save(); });
  connect(ui->cmd_0, &QPushButton::clicked, this, [this] { modFormUtil::UnloadForm(this); });
  connect(ui->cmdFN, &QToolButton::clicked, this, [this] { browse(); });
  // Loading the window translates it, however it is opened.
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
}

frmConfig::~frmConfig() = default;

// Numbers go in tens: 0 to 9 give chk_n, 10 to 19 chkModule, 20 to 29 chkOptionalFuture and 30 on
// chkDisableFuture, each with the remainder. For example, 13 gives chkModule_3. A name with no box
// gives null, and every caller skips it.
QCheckBox* frmConfig::box(int n) const {
  QString name;
  if (n < 10)
    name = QStringLiteral("chk_%1").arg(n);
  else if (n < 20)
    name = QStringLiteral("chkModule_%1").arg(n - 10);
  else if (n < 30)
    name = QStringLiteral("chkOptionalFuture_%1").arg(n - 20);
  else
    name = QStringLiteral("chkDisableFuture_%1").arg(n - 30);
  return findChild<QCheckBox*>(name);
}

frmConfig* frmConfig::Display() {
  // Without administrator rights no window is loaded, and the caller gets null.
  if (!Rights::Require(Rights::Administrator(), QStringLiteral("frmConfig"))) return nullptr;
  NvtLib::WorkScope work(QStringLiteral("Config.Display"));
  frmConfig* form = nullptr;
  ResumeNext([&] {
    // The form is fetched from the registry by name after loading; qobject_cast gives null if that
    // name holds another type.
    if (modFormUtil::LoadFormSafe(QStringLiteral("frmConfig")))
      form = qobject_cast<frmConfig*>(FormRegistry::Loaded(QStringLiteral("frmConfig")));
  });
  if (!form) return nullptr;
  ResumeNext([form] { modFormUtil::CenterForm(form); });
  form->load();
  ResumeNext([form] { modFormUtil::GotoForm(form); });
  return form;
}

void frmConfig::load() {
  // A box is ticked when its switch differs from inverted(n); an inverted box shows a switch that
  // is on as unticked.
  for (int n = tcfgMin; n <= tcfgMax; ++n)
    if (QCheckBox* c = box(n)) ResumeNext([&] { c->setChecked(modConfig::GetConfigSwitch(n) != inverted(n)); });
  ResumeNext([this] {
    ui->chkTxt->setChecked(!modConfig::GetConfigString(QStringLiteral("TemplateExt")).isEmpty());
    ui->txt->setText(ui->chkTxt->isChecked() ? modConfig::GetConfigString(QStringLiteral("TemplateExt"))
                                             : kDefaultText);
    ui->txt->setEnabled(ui->chkTxt->isChecked());
  });
  ResumeNext([this] {
    bool ok = false;
    const int index = modConfig::GetConfigString(QStringLiteral("DefaultDocumentLocation")).toInt(&ok);
    // A location that isn't a number selects nothing (-1).
    ui->cboFileLocation->setCurrentIndex(ok ? index : -1);
  });
  ResumeNext([this] { ui->txtExtBasePath->setText(modConfig::GetConfigString(QStringLiteral("ExtBasePath"))); });
  ResumeNext([this] { ui->chkDisableFuture_2->setEnabled(ui->chkModule_3->isChecked()); });
  // setCurrentIndex above fires currentIndexChanged, which enables OK. Disabling it after all
  // values are in keeps OK off until the user edits something.
  ui->cmd_1->setEnabled(false);
  applyGates();
}

void frmConfig::applyGates() {
  // A box that shows a setting in force stays enabled and visible whatever its gate.
  const auto gate = [](QCheckBox* c, bool enabled, bool visible) {
    const bool inForce = c->isChecked();
    c->setEnabled(enabled || inForce);
    c->setVisible(visible || inForce);
  };
  ResumeNext([&] {
    // chk_3 can be changed only from database 5.6 on and chk_9 only from 5.10 on.
    // chkOptionalFuture_6 is shown only from 6.2 on.
    gate(ui->chk_3, modVersionCheck::DbVersionAtLeast(5, 6), true);
    gate(ui->chk_9, modVersionCheck::DbVersionAtLeast(5, 10), true);
    gate(ui->chkOptionalFuture_6, true, modVersionCheck::DbVersionAtLeast(6, 2));
    const bool developerUser = Rights::DeveloperUser();
    // Developer-only boxes are hidden from other users unless they are ticked.
    gate(ui->chkOptionalFuture_0, true, developerUser);
    gate(ui->chkOptionalFuture_2, true, developerUser);
    gate(ui->chkOptionalFuture_7, true, developerUser);
    const bool external = modConfig::UseExternalDocuments();
    gate(ui->chkOptionalFuture_5, true, external);
    // Automatic naming is in force when its box is unticked (the switch is on).
    ui->chkDisableFuture_1->setVisible(external || !ui->chkDisableFuture_1->isChecked());
    gate(ui->chkTxt, true, external);
    // The extension box stays visible while an extension is set, even without external documents.
    ui->txt->setVisible(external || ui->chkTxt->isChecked());
    ui->txtExtBasePath->setVisible(external);
    ui->cmdFN->setVisible(external);
    ui->lbl_1->setVisible(external);
  });
}

void frmConfig::changed() { ui->cmd_1->setEnabled(true); }

void frmConfig::SetLanguageID(int languageId) {
  // The id is kept even when an older database leaves the list untouched.
  languageId_ = languageId;
  if (!modVersionCheck::DbVersionAtLeast(6, 2)) return;
  try {
    const int index = ui->cboFileLocation->currentIndex();
    // Blocking signals keeps the rebuild from enabling OK.
    const QSignalBlocker block(ui->cboFileLocation);
    ui->cboFileLocation->clear();
    ui->cboFileLocation->addItem(
        modTranslateUtil::GetText(QStringLiteral("Dokument.UserDoc"), QStringLiteral("Lagres som brugerdokument")));
    ui->cboFileLocation->addItem(
        modTranslateUtil::GetText(QStringLiteral("Dokument.CommonDoc"), QStringLiteral("Lagres som fællesdokument")));
    if (modConfig::UseExternalDocuments())
      ui->cboFileLocation->addItem(modTranslateUtil::GetText(QStringLiteral("Dokument.ExternalDoc"),
                                                             QStringLiteral("Lagres som eksternt dokument")));
    // The old selection is kept only if it still exists. With external documents off only two
    // items remain, so index 2 becomes -1.
    ui->cboFileLocation->setCurrentIndex(index < ui->cboFileLocation->count() ? index : -1);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmConfig.LanguageID"), e);
  }
}

void frmConfig::restoreDefaults() {
  // Any answer other than 6 ends here, unless the question's text is missing; then the built-in
  // yes/no question below asks instead.
  if (modTranslateUtil::AskTextMessage(QStringLiteral("AskYN.Replace with defaults"), 4) != 6) {
    // A missing text still asks, with the built-in question.
    if (!modTranslateUtil::GetText(QStringLiteral("AskYN.Replace with defaults")).isEmpty()) return;
    if (Desktop::Dialogs().messageBox(QStringLiteral("Replace with default values?"),
                                      QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::YesNo,
                                      Desktop::MsgIcon::Question) != Desktop::MsgResult::Yes)
      return;
  }
  // Each box ends up ticked only where it is inverted, so save writes every switch off, since
  // checked != inverted is false.
  for (int n = tcfgMin; n <= tcfgMax; ++n)
    if (QCheckBox* c = box(n)) c->setChecked(inverted(n));
  ui->chkTxt->setChecked(false);
  if (ui->cboFileLocation->count() > 0) ui->cboFileLocation->setCurrentIndex(0);
  ui->txtExtBasePath->clear();
  // setChecked doesn't fire chkModule_3's clicked handler, so the dependent box is enabled here by
  // hand.
  ui->chkDisableFuture_2->setEnabled(true);
  changed();
}

void frmConfig::save() {
  NvtLib::WorkScope work(QStringLiteral("Config.Save"));
  for (int n = tcfgMin; n <= tcfgMax; ++n)
    if (QCheckBox* c = box(n)) modConfig::SetConfigSwitch(n, c->isChecked() != inverted(n));
  ResumeNext([this] {
    // An unticked box stores an empty extension, which load reads back as unticked.
    modConfig::SetConfigString(QStringLiteral("TemplateExt"), ui->chkTxt->isChecked() ? ui->txt->text() : QString());
    // An empty list (older databases) shows no choice; the stored location stays.
    if (ui->cboFileLocation->count() > 0)
      modConfig::SetConfigString(QStringLiteral("DefaultDocumentLocation"),
                                 QString::number(ui->cboFileLocation->currentIndex()));
    modConfig::SetConfigString(QStringLiteral("ExtBasePath"), ui->txtExtBasePath->text());
  });
  ResumeNext([this] { modFormUtil::UnloadForm(this); });
  ResumeNext([] {
    DatabaseContext& context = DatabaseContext::instance();
    if (!context.Database()) return;
    // The database is reopened under the same name and bound with the current user, so the saved
    // configuration is read afresh. With no database open, this step does nothing.
    auto reopened = context.Workspace().OpenDatabase(context.Database()->Name());
    context.SetDatabase(reopened);
    NvtLib::globalContext().Bind(reopened, context.CurrentUserNo());
  });
  ResumeNext([] {
    // The main window host, when one is served, follows the session with false.
    if (MainWindowHost* host = MainWindowHost::Served()) host->FollowSession(false);
  });
}

void frmConfig::browse() {
  // The external base path is a folder: the folder chooser of the dialog service picks it.
  try {
    // The chooser's title names the window, the documents frame and the label, in that order.
    const QString title =
        QStringLiteral("TheTavmir [%1 -> %2 -> %3]").arg(windowTitle(), ui->fraDocuments->title(), ui->lbl_1->text());
    const QString chosen = Desktop::Dialogs().getExistingDirectory(this, title, ui->txtExtBasePath->text());
    if (chosen.isEmpty()) return;  // cancelled: nothing changes
    // Stored with a trailing "/" and marked changed, so OK becomes enabled.
    ui->txtExtBasePath->setText(modMain::NormalizedFolder(chosen));
    changed();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmConfig.cmdFN_Click"), e);
  }
}
