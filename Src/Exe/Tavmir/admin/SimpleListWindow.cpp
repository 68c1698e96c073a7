/*
 * Shared base of the code-list windows. The constructor finds by name the controls setupUi
 * created, binds the read-only grid and the edit panel to one data control, and wires buttons,
 * grid clicks and grid keys to the handlers. browse and edit switch between the two states. The
 * handlers ask the subclass's hooks (changeKey, deleteKey, check, inUseCount) before editing,
 * deleting or saving. After a saved change or a delete they call browse, reload and afterChange,
 * in that order. window_ 1 has a single box; any other value has three.
 */
#include "SimpleListWindow.h"

#include "DataControl.h"
#include "DialogService.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

SimpleListWindow::SimpleListWindow(int window, const std::function<void(QWidget*)>& setupUi, QWidget* parent)
    : QWidget(parent), window_(window) {
  // setupUi must create the controls looked up below. cmd_3 is the only button whose absence every
  // later use checks.
  setupUi(this);
  // The controls the window's .ui file declares.
  auto find = [this](auto* type, const QString& name) {
    // The pointer argument only supplies the type, so each lookup returns a pointer of the
    // member's own type.
    return findChild<std::remove_pointer_t<decltype(type)>*>(name);
  };
  grd_ = find(grd_, QStringLiteral("grd"));
  dat_ = find(dat_, QStringLiteral("dat"));
  panEdit_ = find(panEdit_, QStringLiteral("panEdit"));
  lblTitle_ = find(lblTitle_, QStringLiteral("lblTitle"));
  // Only these button numbers are looked up; the other cmd_ entries stay null.
  for (int i : {3, 4, 5, 6, 8, 9, 11}) cmd_[i] = find(cmd_[i], QStringLiteral("cmd_%1").arg(i));
  // Window 1 names its box "txt" and its label "lbl"; other windows use "txt_0" to "txt_2" and
  // "lbl_0" to "lbl_2". Each box gets this window as event filter so its text is selected on
  // focus.
  for (int i = 0; i < (window_ == 1 ? 1 : 3); ++i) {
    const QString suffix = window_ == 1 ? QString() : QStringLiteral("_%1").arg(i);
    txt_[i] = find(txt_[i], QStringLiteral("txt") + suffix);
    lbl_[i] = find(lbl_[i], QStringLiteral("lbl") + suffix);
    if (txt_[i]) txt_[i]->installEventFilter(this);
  }
  for (int i = 0; i < 5; ++i) {
    imgIcon_[i] = find(imgIcon_[i], QStringLiteral("imgIcon_%1").arg(i));
    // Each icon label holds the picture of its own index, and setIcon reads the window icon back
    // from these labels.
    imgIcon_[i]->setPixmap(ListIcon(i));
  }
  // The grid never edits; rows change only through the edit panel bound below.
  grd_->SetAllowAddNew(false);
  grd_->SetAllowDelete(false);
  grd_->SetAllowUpdate(false);
  grd_->SetDataSource(dat_);
  dat_->BindFormControls(this);

  connect(cmd_[4], &QPushButton::clicked, this, [this] { NewClick(); });
  if (cmd_[3]) connect(cmd_[3], &QPushButton::clicked, this, [this] { EditClick(); });
  connect(cmd_[5], &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(cmd_[8], &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cmd_[6], &QPushButton::clicked, this, [this] { UndoClick(); });
  connect(cmd_[9], &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(cmd_[11], &QPushButton::clicked, this, [this] { HelpClick(); });
  // Data errors and validation go to the shared standard handlers, which get response, action and
  // save by reference.
  connect(dat_, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(dat_, err, response); });
  connect(dat_, &Controls::DataControl::Validate, this,
          [this](int& action, bool& save) { modStdDataCtl::Std_Data_Validate_Handler(dat_, action, save); });
  connect(grd_, &nvtRecordGrid::MouseUp, this, [this](int buttonPressed, int, int x, int y) {
    if (buttonPressed == Qt::RightButton) {
      GridExport();
      return;
    }
    // A click on a cell of a row (the grid has made it current) opens it as Space does.
    const QModelIndex cell = grd_->indexAt(QPoint(x, y) - grd_->viewport()->pos());
    if (!editing_ && grd_->isEnabled() && cell.isValid() && cell.row() < grd_->Rows()) GridEdit();
  });
  grd_->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // The window starts with icon 0 in the browse state.
  setIcon(0);
  browse();
}

// The grid lets go of dat_ before the child widgets are destroyed.
SimpleListWindow::~SimpleListWindow() { grd_->SetDataSource(nullptr); }

QPushButton* SimpleListWindow::cmd(int index) const { return index >= 0 && index < 12 ? cmd_[index] : nullptr; }
QLineEdit* SimpleListWindow::txt(int index) const { return index >= 0 && index < 3 ? txt_[index] : nullptr; }
QLabel* SimpleListWindow::lbl(int index) const { return index >= 0 && index < 3 ? lbl_[index] : nullptr; }
QLabel* SimpleListWindow::imgIcon(int index) const { return index >= 0 && index < 5 ? imgIcon_[index] : nullptr; }

QPixmap SimpleListWindow::ListIcon(int index) {
  // A card of rows under a band of the icon's colour.
  static const QColor colours[5] = {QColor(0x70, 0x70, 0x70), QColor(0x2a, 0x6f, 0xb8), QColor(0x3b, 0x8e, 0x3b),
                                    QColor(0xd0, 0x7a, 0x1c), QColor(0x80, 0x4a, 0xa8)};
  // An index outside 0 to 4 takes the grey of icon 0.
  const QColor colour = colours[index >= 0 && index < 5 ? index : 0];
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(140), 1.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(4.5, 3.5, 23, 25), 3, 3);
  p.fillRect(QRectF(5.5, 4.5, 21, 6), colour);
  p.setPen(QPen(colour.darker(120), 2));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(9, 15.5 + i * 4.5), QPointF(23, 15.5 + i * 4.5));
  return picture;
}

void SimpleListWindow::setIcon(int index) {
  // An index outside 0 to 4 falls back to 0, and icon_ keeps the choice for IconIndex.
  icon_ = index >= 0 && index < 5 ? index : 0;
  setWindowIcon(QIcon(imgIcon_[icon_]->pixmap()));
}

// The box that takes the focus on edit: the only box in window 1, txt_1 in the others.
QLineEdit* SimpleListWindow::firstBox() const { return window_ == 1 ? txt_[0] : txt_[1]; }

Vb::Variant SimpleListWindow::RecordID() const {
  Vb::Variant id;
  ResumeNext([&] {
    const auto rs = dat_->Recordset();
    // A row being added has no key yet, so after New both Edit and Delete see Empty.
    if (modStdDataCtl::DataState(rs) >= modStdDataCtl::dsOnRow && rs->EditMode() != Jet::dbEditAdd)
      id = Vb::Variant(rs->Fields(QStringLiteral("ValueField")).Value());
  });
  return id;
}

void SimpleListWindow::browse() {
  editing_ = false;
  grd_->setEnabled(true);
  panEdit_->setVisible(false);
  panEdit_->setEnabled(false);
  cmd_[4]->setEnabled(true);
  // In browse the "Cancel" property sits on Cancel (9); edit moves it to Undo (6).
  cmd_[9]->setProperty("Cancel", true);
  cmd_[6]->setProperty("Cancel", false);
  cmd_[8]->setDefault(false);
  if (cmd_[3]) {
    // Edit is enabled only while the grid's current row is a saved one.
    cmd_[3]->setEnabled(!modUtil::IsBlank(RecordID()));
    cmd_[3]->setDefault(true);
  }
  // Help is shown only when the list has set a help id.
  cmd_[11]->setVisible(helpId_ != 0);
  grd_->setFocus();
}

void SimpleListWindow::edit() {
  editing_ = true;
  panEdit_->setVisible(true);
  panEdit_->setEnabled(true);
  grd_->setEnabled(false);
  cmd_[4]->setEnabled(false);
  if (cmd_[3]) {
    cmd_[3]->setEnabled(false);
    cmd_[3]->setDefault(false);
  }
  // Delete needs a saved row under the cursor, not a new one.
  cmd_[5]->setEnabled(modStdDataCtl::DataState(dat_->Recordset()) == modStdDataCtl::dsOnRow &&
                      !modUtil::IsBlank(RecordID()));
  cmd_[9]->setProperty("Cancel", false);
  cmd_[6]->setProperty("Cancel", true);
  // Enter in the edit panel is OK.
  cmd_[8]->setDefault(true);
  firstBox()->setFocus();
  firstBox()->selectAll();
}

void SimpleListWindow::showError(const QString& key, QLineEdit* focus) {
  modTranslateUtil::ShowTextMessage(key, Desktop::MsgBox::Critical);
  if (focus) focus->setFocus();
}

int SimpleListWindow::usedBy(bool forChange) {
  NvtLib::WorkScope work(forChange ? QStringLiteral("Change Check") : QStringLiteral("Delete Check"));
  return inUseCount(forChange);
}

void SimpleListWindow::NewClick() {
  // When AddNew fails the window stays in browse.
  if (!modStdDataCtl::Std_Data_AddNew(dat_)) return;
  edit();
}

void SimpleListWindow::EditClick() {
  if (modUtil::IsBlank(RecordID())) return;
  edit();
}

void SimpleListWindow::GridEdit() {
  if (modUtil::IsBlank(RecordID())) return;
  // A list without a changeKey is never checked. With one, a row used elsewhere shows that message
  // and the window stays in browse.
  if (changeKey() && usedBy(true) > 0) {
    modTranslateUtil::ShowTextMessage(QString::fromUtf8(changeKey()));
    return;
  }
  edit();
}

void SimpleListWindow::OkClick() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  QLineEdit* focus = nullptr;
  // check fills focus with the box to mark; an empty key lets the save go on.
  const QString key = check(focus);
  if (!key.isEmpty()) {
    // "-" asks for no message: only the focus moves.
    if (key != QLatin1String("-"))
      showError(key, focus);
    else if (focus)
      focus->setFocus();
    return;
  }
  // A save that fails keeps the edit state with what was typed.
  if (!modStdDataCtl::Std_Data_Save(dat_)) return;
  // Back to browse first, then the list reloads and the subclass reacts to the change.
  browse();
  reload();
  afterChange();
}

void SimpleListWindow::DeleteClick() {
  // Without a deleteKey the row is deleted unchecked. With one, a row in use shows that key as a
  // critical message and stays.
  if (deleteKey() && usedBy(false) > 0) {
    showError(QString::fromUtf8(deleteKey()), nullptr);
    return;
  }
  modStdDataCtl::Std_Data_Delete(dat_);
  browse();
  reload();
  afterChange();
}

void SimpleListWindow::UndoClick() {
  // When HandleEscapeKey reports that it handled the key, nothing is undone.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  modStdDataCtl::Std_Data_Cancel(dat_);
  browse();
}

void SimpleListWindow::CancelClick() {
  // The pending edit is dropped before the window unloads.
  modStdDataCtl::Std_Data_Cancel(dat_);
  browse();
  modFormUtil::UnloadForm(this);
}

void SimpleListWindow::HelpClick() {
  if (helpId_ != 0) TARGET::ShowHelpContext(helpId_);
}

void SimpleListWindow::GridExport() {
  ResumeNext([this] { modGrdUtil::GridExport(grd_, dat_->Recordset(), nullptr, QString()); });
}

bool SimpleListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == grd_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Space, Return and Enter on the grid are consumed and open the current row through GridEdit,
    // change check included.
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      GridEdit();
      return true;
    }
  }
  // A focused box selects its text so typing replaces it.
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched)) box->selectAll();
  return QWidget::eventFilter(watched, event);
}

void SimpleListWindow::closeEvent(QCloseEvent* event) {
  // Closing leaves an unsaved row as it was.
  if (editing_) modStdDataCtl::Std_Data_Cancel(dat_);
  QWidget::closeEvent(event);
}
