/*
 * Shows one activity row and lets its own salesperson store only its result. Display reads the row
 * by number, with the salesperson's name joined on by user number, and hands it to DisplaySet,
 * which binds the set to Data1 and brings the window forward. Each reposition of Data1 runs
 * showRow, which uses OwnEntry and the session rights to decide whether the result is visible and
 * whether it is locked. OK saves through the standard data save only when mayStore allows it, then
 * unloads; closing calls the standard cancel on Data1.
 */
#include "historik.h"

#include "DataControl.h"
#include "JetRecordset.h"
#include "LockedLook.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modNvtDbFuncs.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "ui_historik.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The help context the Help button opens.
constexpr int kHelp = 23;

}  // namespace

historik::historik(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::historik>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("historik"));
  ui->Data1->BindFormControls(this);
  modStdDataCtl::WireStandardEvents(
      ui->Data1, this, [] { return QString(); }, [this] { return ui->lblTitle->text(); });
  // Ownership can differ from row to row, so visibility and locking of the result are worked out
  // again after every move.
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { ResumeNext([this] { showRow(); }); });
  connect(ui->cmdOK, &QPushButton::clicked, this, &historik::OkClick);
  connect(ui->cmdHelp, &QPushButton::clicked, this, &historik::HelpClick);
  // These four fields stay locked for every row; only txtResult is unlocked, by showRow.
  for (QWidget* locked : {static_cast<QWidget*>(ui->txtPurpose), static_cast<QWidget*>(ui->txtTime),
                          static_cast<QWidget*>(ui->dteDate), static_cast<QWidget*>(ui->txtSales)})
    LockedLook::Apply(locked, true);
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
}

historik::~historik() = default;

Controls::DataControl* historik::data() const { return ui->Data1; }

void historik::Display(int Task_Nummer) {
  // The salesperson's name comes with the row; the row stays editable, so its result can be stored.
  std::shared_ptr<Jet::Recordset> set;
  ResumeNext([&] {
    // Any failure while opening is swallowed, which leaves set empty, and then nothing is shown.
    set = modNvtDbFuncs::nvtOpenRs(
        QStringLiteral("SELECT Tasks.*, [user].user_navn FROM Tasks LEFT JOIN [user] ON Tasks.task_bruger = "
                       "[user].User_Nummer WHERE Tasks.Task_Nummer = ") +
        modDBUtil::SqlValue(Vb::Variant(Task_Nummer), Vb::vbLong));
  });
  if (set) DisplaySet(set);
}

bool historik::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  NvtLib::WorkScope work(QStringLiteral("historik.DisplaySet"));
  if (!CurrentSet) return false;
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  ResumeNext([&] {
    auto clone = CurrentSet->Clone();
    if (!clone->BOF() || !clone->EOF()) clone->MoveLast();
  });
  ResumeNext([&] { modDBUtil::BindDataControl(ui->Data1, CurrentSet); });
  ResumeNext([this] { showRow(); });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  return false;
}

bool historik::OwnEntry() const {
  // By the salesperson's number: two users may bear one name.
  try {
    const auto rs = ui->Data1->Recordset();
    // An empty set or a position before the first or after the last row counts as not own.
    if (!rs || rs->BOF() || rs->EOF()) return false;
    const QVariant owner = rs->Fields(QStringLiteral("task_bruger")).Value();
    // A Null or 0 salesperson is never own, even when CurrentUserNo is 0 as well.
    return !owner.isNull() && owner.toInt() != 0 && owner.toInt() == Session().CurrentUserNo;
  } catch (const std::exception&) {
    return false;
  }
}

// Both conditions are needed: fixed time alone does not allow changes to someone else's row.
bool historik::mayStore() const { return Session().UserTimeFixed && OwnEntry(); }

void historik::showRow() {
  const bool own = OwnEntry();
  // A user who may edit others sees another salesperson's result but cannot change it, because
  // mayStore also requires OwnEntry.
  const bool visible = own || Session().UserMayEditOthers;
  const bool editable = mayStore();
  ui->txtResult->setVisible(visible);
  ui->lblResult->setVisible(visible);
  ui->lblOwnOnly->setVisible(!visible);
  LockedLook::Apply(ui->txtResult, !editable);
  if (visible && editable)
    ui->txtResult->setFocus();
  else
    ui->cmdOK->setFocus();
}

void historik::OkClick() {
  if (mayStore()) {
    // Only the result is stored: the locked fields keep what the row holds.
    for (auto* control : findChildren<Controls::NvtControl*>())
      if (control != ui->txtResult) control->SetDataChanged(false);
    // When the save fails the window stays open with the text that was typed.
    if (!modStdDataCtl::Std_Data_Save(ui->Data1, QString())) return;
  }
  QApplication::processEvents();
  modFormUtil::UnloadForm(this);
}

void historik::HelpClick() {
  ResumeNext([] { TARGET::ShowHelpContext(kHelp); });
}

void historik::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    modFormUtil::UnloadForm(this);
    return;
  }
  if (modStdDataCtl::DataNavigateKey(ui->Data1, event)) return;
  QWidget::keyPressEvent(event);
}

void historik::closeEvent(QCloseEvent* event) {
  // Calls the standard cancel on Data1 when the window closes.
  ResumeNext([this] { modStdDataCtl::Std_Data_Cancel(ui->Data1); });
  QWidget::closeEvent(event);
}
