/*
 * Builds a bound record window over the user table by filling the currency combo's list and lookup
 * queries, binding every form control to the data control, and wiring the standard record events
 * to this form. Its four command buttons call the shared add, save, undo and delete operations on
 * that data control. Key presses go to record navigation first. A close is cancelled when the data
 * control refuses to leave with the unload action.
 */
#include "frmDemoRecord.h"

#include "DataControl.h"
#include "DialogService.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "modCommonTypes.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "ui_frmDemoRecord.h"

#include <QCloseEvent>
#include <QKeyEvent>

frmDemoRecord::frmDemoRecord(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmDemoRecord>()) {
  ui->setupUi(this);
  ui->dcbCurrency->setListsql(modStdDataCtl::PickListSql(QStringLiteral("RecordId"), QStringLiteral("ISOCurrency"),
                                                         QStringLiteral("Currencies")));
  ui->dcbCurrency->setLookupsql(modStdDataCtl::PickRecordSql(QStringLiteral("RecordId"), QStringLiteral("ISOCurrency"),
                                                             QStringLiteral("Currencies")));
  ui->dat->BindFormControls(this);

  // The three callbacks supply the form's validation key, the fixed title "Demo" and the name box
  // text as the caption's suffix. The record-form test sees these together as "Demo [2 / 2] -
  // GOBNAK".
  modStdDataCtl::WireStandardEvents(
      ui->dat, this, [this] { return ValidationKey(); }, [] { return QStringLiteral("Demo"); },
      [this] { return Vb::Variant(ui->txtName->text()); });
  connect(ui->cmd_4, &QPushButton::clicked, this, [this] { newRow(); });
  connect(ui->cmd_8, &QPushButton::clicked, this, [this] { save(); });
  connect(ui->cmd_6, &QPushButton::clicked, this, [this] { undo(); });
  connect(ui->cmd_5, &QPushButton::clicked, this, [this] { deleteRow(); });
  modCommonTypes::InstallDefaultButtons(this);
}

frmDemoRecord::~frmDemoRecord() = default;

Controls::DataControl* frmDemoRecord::dat() const { return ui->dat; }

QString frmDemoRecord::ValidationKey() const {
  // A blank user id gives the text key "Text.100". Any other row passes with an empty key.
  if (modUtil::IsBlank(ui->txtUserId->Text())) return QStringLiteral("Text.100");
  return QString();
}

void frmDemoRecord::afterDisplaySet() { ui->txtUserId->setFocus(); }

void frmDemoRecord::newRow() {
  if (modStdDataCtl::Std_Data_AddNew(ui->dat)) ui->txtUserId->setFocus();
}

void frmDemoRecord::save() {
  // When the focused control takes the Enter key itself, no save runs and the result of the last
  // save stays unchanged.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  lastSave_ = modStdDataCtl::Std_Data_Save(ui->dat, ValidationKey());
}

void frmDemoRecord::undo() {
  // Escape is handled the same way: a control that consumes it stops the cancel.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  modStdDataCtl::Std_Data_Cancel(ui->dat);
}

void frmDemoRecord::deleteRow() {
  const auto answer =
      Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Text.66"), QStringLiteral("Delete?")),
                                    windowTitle(), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
  if (answer == Desktop::MsgResult::Yes) modStdDataCtl::Std_Data_Delete(ui->dat);
}

void frmDemoRecord::keyPressEvent(QKeyEvent* event) {
  if (modStdDataCtl::DataNavigateKey(ui->dat, event)) return;
  QWidget::keyPressEvent(event);
}

void frmDemoRecord::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open while the row cannot be left, for example when it is
  // unsaved and invalid.
  if (!ui->dat->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
