#include "KundeLnk.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "WorkStatus.h"
#include "frmDrp.h"
#include "modArrangeUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_KundeLnk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {

const QString kSalesperson = QStringLiteral("Saelger");
const QString kLinkType = QStringLiteral("linktype");

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

}  // namespace

KundeLnk::KundeLnk(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::KundeLnk>()) {
  ui->setupUi(this);
  // A sizable tool window without minimise, maximise and close, not in the task bar.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setModal(false);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this); });

  nvtRecordGrid* grid = ui->SSDBGrid1;
  grid->SetDataSource(ui->Data2);
  grid->SetAllowAddNew(false);
  grid->SetAllowDelete(false);
  grid->SetAllowUpdate(false);
  userDrop_ = new frmDrp(this);
  userDrop_->setObjectName(QStringLiteral("drp_0"));
  userDrop_->SetGrd(grid);
  typeDrop_ = new frmDrp(this);
  typeDrop_->setObjectName(QStringLiteral("drp_1"));
  typeDrop_->SetGrd(grid);
  // Until a Display member opens it on an owner, the full user list.
  ResumeNext([this] { userDrop_->SetList(NvtLib::globalContext().Users().List()); });

  connect(grid, &nvtRecordGrid::InitColumnProps, this, [this] { setUpColumns(); });
  connect(grid, &nvtRecordGrid::ColResize, this,
          [grid](int c, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(grid, c, cancel); });
  connect(grid, &nvtRecordGrid::BeforeDelete, this, [this, grid](bool& cancel, int& prompt) {
    if (!deleteAsked_) modGrdUtil::Std_SSDBGrid_BeforeDelete(grid, cancel, prompt, {});
  });
  connect(grid, &nvtRecordGrid::Error, this, [grid](int e, int& r) { modGrdUtil::GridErrorHandler(grid, e, r); });
  connect(grid, &nvtRecordGrid::BeforeUpdate, this, [this](bool& cancel) { beforeUpdate(cancel); });
  connect(grid, &nvtRecordGrid::AfterUpdate, this, [this] { countUpdate(); });
  connect(grid, &nvtRecordGrid::AfterDelete, this, [this] { countUpdate(); });
  connect(grid, &nvtRecordGrid::RowColChange, this, [this](int, int) { rowColChange(); });
  connect(ui->Data2, &Controls::DataControl::Reposition, this, [this] { countUpdate(); });
  connect(ui->Data2, &Controls::DataControl::Error, this,
          [this](int e, int& r) { modStdDataCtl::Std_Data_Error(ui->Data2, e, r); });
  connect(userDrop_, &frmDrp::DroppingDown, this, [this] { LookUpSalesperson(); });
  connect(ui->SSCommand1, &QPushButton::clicked, this, [this] { OK(); });
  grid->installEventFilter(this);
}

KundeLnk::~KundeLnk() = default;

nvtRecordGrid* KundeLnk::Grid() const { return ui->SSDBGrid1; }
Controls::DataControl* KundeLnk::Data() const { return ui->Data2; }

void KundeLnk::DisplayModal(const QVariant& Company, QObject* hwnd, bool AllowAddDel, QObject* chkUser) {
  open(Company, hwnd, AllowAddDel, chkUser, false);
}

void KundeLnk::DisplayContact(const QVariant& Contact, QObject* hwnd, bool AllowAddDel, QObject* chkUser) {
  open(Contact, hwnd, AllowAddDel, chkUser, true);
}

void KundeLnk::open(const QVariant& key, QObject* anchor, bool allowAddDel, QObject* countBox, bool contact) {
  int owner = 0;
  ResumeNext([&] {
    if (!modUtil::IsBlankOrZero(Vb::Variant(key))) owner = Vb::Variant(key).toLong();
  });
  if (owner == 0) return;
  NvtLib::WorkScope work(QStringLiteral("DisplayModal"));
  owner_ = owner;
  contact_ = contact;
  // Each step goes on when the one before failed: the window may open with an empty list.
  ResumeNext([&] {
    QDialog::setVisible(false);
    if (auto* box = qobject_cast<QWidget*>(anchor)) modArrangeUtil::PlaceDropDown(box, this, 0);
  });
  keyColumn_ = contact ? QStringLiteral("Kontaktnr") : QStringLiteral("Kundenr");
  ResumeNext([this] { bindShortList(); });
  ResumeNext([this] {
    typeDrop_->SetSql(contact_ ? QStringLiteral("SELECT Nummer AS ValueField, Tekst AS DisplayField FROM KLinkType "
                                                "ORDER BY Tekst")
                               : QStringLiteral("SELECT Nummer AS ValueField, Tekst AS DisplayField FROM linktype "
                                                "ORDER BY Tekst"));
  });
  QCoreApplication::processEvents();
  ResumeNext([this] {
    modStdDataCtl::Std_Data_Assign_Sql(
        ui->Data2, QStringLiteral("SELECT * FROM %1 WHERE %2 = %3")
                       .arg(contact_ ? QStringLiteral("Kontaktlink") : QStringLiteral("Kundelink"), keyColumn_)
                       .arg(owner_));
  });
  ui->SSDBGrid1->SetAllowAddNew(allowAddDel);
  ui->SSDBGrid1->SetAllowDelete(allowAddDel);
  ui->SSDBGrid1->SetAllowUpdate(allowAddDel);
  // Read-only, the owner's box is not the window's to change.
  countBox_ = allowAddDel ? qobject_cast<QAbstractButton*>(countBox) : nullptr;
  countUpdate();
  opened_ = true;
  show();
  QCoreApplication::processEvents();
}

QString KundeLnk::shortListSql() const {
  const int me = DatabaseContext::instance().CurrentUserNo();
  const QString linked = contact_ ? QStringLiteral("SELECT Saelger FROM Kontaktlink WHERE Kontaktnr = %1")
                                  : QStringLiteral("SELECT Saelger FROM Kundelink WHERE Kundenr = %1");
  // The columns of the full list (GlobalContext's users): the list shows the id and the name.
  return QStringLiteral(
             "SELECT User_Nummer AS ValueField, User_Navn AS DisplayField, User_ID AS DisplayField2, "
             "User_Navn FROM [user] WHERE (User_Nummer = %1) OR (User_Nummer IN (%2)) ORDER BY User_Navn")
      .arg(me)
      .arg(linked.arg(owner_));
}

void KundeLnk::bindShortList() {
  userDrop_->SetSql(shortListSql());
  shortList_ = true;
}

void KundeLnk::setUpColumns() {
  nvtRecordGrid* grid = ui->SSDBGrid1;
  ResumeNext([&] {
    for (int i = 0; i < grid->Cols(); ++i) {
      nvtGridColumn* col = grid->Columns(i);
      const QString field = col->DataField();
      // The owner's key is the same in every row and the window writes it itself.
      if (field.compare(QStringLiteral("RecID"), Qt::CaseInsensitive) == 0 ||
          field.compare(keyColumn_, Qt::CaseInsensitive) == 0) {
        col->SetVisible(false);
        continue;
      }
      const QString caption = modTranslateUtil::GetText(QStringLiteral("#Columns.") + field, QString());
      if (!caption.isEmpty()) col->SetCaption(caption);
    }
  });
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
  ResumeNext([&] {
    modGrdUtil::AttachDropToColumn(grid, kSalesperson, userDrop_);
    modGrdUtil::AttachDropToColumn(grid, kLinkType, typeDrop_);
  });
  ResumeNext([grid] { modGrdUtil::FitGridColumns(grid); });
}

void KundeLnk::LookUpSalesperson() {
  ResumeNext(QStringLiteral("KundeLnk.LookUpSalesperson"), [this] {
    nvtRecordGrid* grid = ui->SSDBGrid1;
    nvtGridColumn* key = grid->Columns(kSalesperson);
    const QString text = userDrop_->CellText().trimmed();
    // Typed: the cell shows a text that is not the one of the row's user.
    const bool typed = !text.isEmpty() && (!key || text != userDrop_->DisplayOf(key->Value()));
    shortList_ = false;
    if (!typed) {
      userDrop_->SetList(NvtLib::globalContext().Users().List());
      return;
    }
    const auto found = NvtLib::globalContext().Users().Find(text, 0);
    if (!found || found->RecordCount() == 0) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.68"), Desktop::MsgBox::Critical);
      return;
    }
    userDrop_->SetList(found);
    userDrop_->Data()->MoveFirst();
    userDrop_->PickListRow();
  });
}

void KundeLnk::rowColChange() {
  if (!ui->SSDBGrid1->DataChanged() && !shortList_) ResumeNext([this] { bindShortList(); });
}

void KundeLnk::beforeUpdate(bool& cancel) {
  const auto rs = ui->SSDBGrid1->Recordset();
  if (!rs) return;
  try {
    if (isNullValue(rs->Fields(kSalesperson).Value())) {
      // A link to no one: told, and the row stays to be completed or dropped.
      cancel = true;
      modTranslateUtil::ShowTextMessage(QStringLiteral("UserLinks.NoSalesperson"), Desktop::MsgBox::Exclamation);
      return;
    }
    rs->Fields(keyColumn_).SetValue(owner_);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("KundeLnk.BeforeUpdate"), e);
    cancel = true;
  }
}

void KundeLnk::countUpdate() {
  long long count = 0;
  ResumeNext([&] {
    if (const auto rs = ui->Data2->Recordset()) count = rs->RecordCount();
  });
  ui->lblCount->setText(QString::number(count) + u' ' + ui->lblRecCount->text());
  if (countBox_) countBox_->setText(count > 0 ? QString::number(count) : QStringLiteral("..."));
}

void KundeLnk::OK() {
  if (closing_) return;
  QCoreApplication::processEvents();
  nvtRecordGrid* grid = ui->SSDBGrid1;
  // A cell still being typed in is written into the row first.
  if (QWidget* editor = grid->indexWidget(grid->currentIndex())) {
    QAbstractItemDelegate* delegate = grid->itemDelegateForColumn(grid->currentIndex().column());
    if (!delegate) delegate = grid->itemDelegate();
    if (delegate) emit delegate->commitData(editor);
  }
  if (!grid->Update()) return;
  countUpdate();
  closing_ = true;
  QDialog::setVisible(false);
  modFormUtil::UnloadForm(this);
}

void KundeLnk::reject() {
  // Escape drops the row being written, then closes as OK does.
  ui->SSDBGrid1->CancelUpdate();
  OK();
}

void KundeLnk::setVisible(bool visible) {
  // Only an opened window shows; the form calls show every window they call.
  if (visible && !opened_) return;
  QDialog::setVisible(visible);
}

bool KundeLnk::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate && isVisible() && !closing_) {
    // The user clicked elsewhere: save and close, once the click has been taken
    // and unless it was a box of this window's own (a message, the grid's list).
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (closing_ || !isVisible() || isActiveWindow()) return;
          if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
          OK();
        },
        Qt::QueuedConnection);
  }
  return QDialog::event(event);
}

void KundeLnk::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ResumeNext([this] { modGrdUtil::FitGridColumns(ui->SSDBGrid1); });
}

void KundeLnk::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this); });
  countBox_ = nullptr;
  QDialog::closeEvent(event);
}

void KundeLnk::deleteRows() {
  nvtRecordGrid* grid = ui->SSDBGrid1;
  // Asked before the transaction, so no answer is waited for with the file locked.
  bool cancel = false;
  int prompt = 1;
  modGrdUtil::Std_SSDBGrid_BeforeDelete(grid, cancel, prompt, {});
  if (cancel) return;
  const int wanted = grid->SelBookmarksCount() > 0 ? grid->SelBookmarksCount() : 1;
  bool whole = false;
  deleteAsked_ = true;
  ResumeNext(QStringLiteral("KundeLnk.Delete"), [&] {
    Jet::Transaction transaction(*MainDatabase());
    if (grid->DeleteSelected() == wanted) {
      transaction.Commit();
      whole = true;
    }
  });
  deleteAsked_ = false;
  // The selected rows go together or not at all; after a failure the list is read again.
  if (!whole)
    ResumeNext([this] {
      ui->Data2->Recordset()->Requery();
      ui->SSDBGrid1->ReBind();
    });
  countUpdate();
}

bool KundeLnk::eventFilter(QObject* watched, QEvent* event) {
  // Enter on the salesperson column looks the typed text up and is swallowed.
  if (watched == ui->SSDBGrid1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && ui->SSDBGrid1->AllowDelete() &&
        !ui->SSDBGrid1->indexWidget(ui->SSDBGrid1->currentIndex())) {
      deleteRows();
      return true;
    }
    nvtGridColumn* col = ui->SSDBGrid1->Columns(ui->SSDBGrid1->Col());
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && col &&
        col->Name() == QStringLiteral("Drop_") + kSalesperson) {
      LookUpSalesperson();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
