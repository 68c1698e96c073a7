/*
 * Edits rows of the ProgButtons table through the data control dat. The constructor binds the
 * form's controls to dat, wires the standard data events and loads every row ordered by
 * ButtonNumber. Open loads the form through the registry and calls Display, which finds the row by
 * number or adds a new one with that number. OK saves and then closes, Cancel discards and closes,
 * and closeEvent lets the data control refuse to let the window close. Create refuses
 * non-administrators before any window exists.
 */
#include "frmProgButtons.h"

#include "DataControl.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "ui_frmProgButtons.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// Also set as the widget's object name, which is the name Open looks the loaded form up by.
const QString kFormName = QStringLiteral("frmProgButtons");

QString title() {
  return modTranslateUtil::GetText(QStringLiteral("Caption.DefineLinks"), QStringLiteral("Definition af Links"));
}

}  // namespace

frmProgButtons::frmProgButtons(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmProgButtons>()) {
  ui->setupUi(this);
  setObjectName(kFormName);
  // No minimize or maximize buttons, and the window is held at its designer size.
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  setFixedSize(size());
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ui->dat->BindFormControls(this);
  modStdDataCtl::WireStandardEvents(
      ui->dat, this, [] { return QString(); }, [] { return title(); });
  // All rows are read once here; Display then searches among them instead of querying again.
  ResumeNext(QStringLiteral("frmProgButtons.Load"), [this] {
    modStdDataCtl::Std_Data_Assign_Sql(ui->dat, QStringLiteral("SELECT * FROM ProgButtons ORDER BY ButtonNumber"));
  });
  connect(ui->txtExeFile, &QLineEdit::textChanged, this, [this](const QString& text) { exeFileChanged(text); });
  connect(ui->cmdBrowse, &QPushButton::clicked, this, [this] { browse(); });
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { ok(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
  modCommonTypes::InstallDefaultButtons(this);
}

frmProgButtons::~frmProgButtons() = default;

Controls::DataControl* frmProgButtons::dat() const { return ui->dat; }

QWidget* frmProgButtons::Create() {
  // A non-administrator gets a log line, an explanation and nullptr; no window is built.
  if (!Rights::Administrator()) {
    modTavmirLog::WriteLog(kFormName + QStringLiteral(" refused: only administrators define program buttons"));
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("Text.ProgButtonsAdminOnly"),
                                  QStringLiteral("Only an administrator may define program buttons, since what they "
                                                 "start runs on every user's workstation.")),
        QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
    return nullptr;
  }
  return new frmProgButtons;
}

// When loading fails, nullptr is returned and nothing is displayed. Otherwise the loaded form is
// found by name and moved to the button's row.
frmProgButtons* frmProgButtons::Open(int buttonNumber) {
  if (!modFormUtil::LoadFormSafe(kFormName)) return nullptr;
  auto* form = qobject_cast<frmProgButtons*>(FormRegistry::Loaded(kFormName));
  if (form) form->Display(buttonNumber);
  return form;
}

// When no recordset exists, found stays false and a row is added. The new row gets the requested
// number, e.g. Display(3) on a table without button 3 adds a row numbered 3. If AddNew fails,
// nothing is filled in.
void frmProgButtons::Display(int buttonNumber) {
  NvtLib::WorkScope work(QStringLiteral("frmProgButtons.Display"));
  ResumeNext(QStringLiteral("frmProgButtons.Display"), [&] {
    const auto& set = ui->dat->Recordset();
    bool found = false;
    if (set) {
      ui->dat->FindFirst(QStringLiteral("ButtonNumber =") + modDBUtil::SqlValue(buttonNumber));
      found = !set->NoMatch();
    }
    if (!found && modStdDataCtl::Std_Data_AddNew(ui->dat)) ui->txtButtonNumber->setText(QString::number(buttonNumber));
  });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
}

// Targets starting with "ActiveX:" or "Access:", in any case, untick and disable the
// customer-number box. Any other text enables the box again but leaves its tick as it was.
void frmProgButtons::exeFileChanged(const QString& text) {
  // What runs a service or a plug-in gets the card's key, never the customer number.
  const bool keyed = text.startsWith(QStringLiteral("ActiveX:"), Qt::CaseInsensitive) ||
                     text.startsWith(QStringLiteral("Access:"), Qt::CaseInsensitive);
  if (keyed) ui->chkCustomerNumber->setChecked(false);
  ui->chkCustomerNumber->setEnabled(!keyed);
}

void frmProgButtons::browse() {
  ResumeNext([this] {
    const QString filter = modTranslateUtil::GetText(QStringLiteral("Text.AllFiles"), QStringLiteral("Alle filer")) +
                           QStringLiteral(" (*)");
    const QString chosen =
        Desktop::Dialogs().getOpenFileName(this, ui->lblExeFile->text(), ui->txtExeFile->text(), filter);
    // A cancelled file dialog leaves the path as it was and keeps the focus where it is.
    if (chosen.isEmpty()) return;
    ui->txtExeFile->setText(chosen);
    ui->txtCommandLine->setFocus();
  });
}

// When HandleEnterKey takes the press for the focused widget, nothing is saved. Otherwise the row
// is saved, and the window closes only when the save succeeds.
void frmProgButtons::ok() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (modStdDataCtl::Std_Data_Save(ui->dat)) close();
}

// After the Escape check, changes are discarded and the window closes; closeEvent still asks the
// data control.
void frmProgButtons::cancel() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  modStdDataCtl::Std_Data_Cancel(ui->dat);
  close();
}

// Navigation keys go to the data control first; only keys it leaves reach the default handling.
void frmProgButtons::keyPressEvent(QKeyEvent* event) {
  if (modStdDataCtl::DataNavigateKey(ui->dat, event)) return;
  QWidget::keyPressEvent(event);
}

void frmProgButtons::closeEvent(QCloseEvent* event) {
  // Leaving with the unload action may refuse; ignoring the event then keeps the window open on
  // its row.
  if (!ui->dat->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
