/*
 * Shows the rows of a stored SQL statement in a read-only grid, with sorting by header click,
 * export, column fitting and drop-down lists. Display prepares the statement on the main or merge
 * database and refuses anything but a read-only SELECT. It fills each parameter from the active
 * child window's record ID or from an input box, then opens a dynaset as base_. Retrieve binds
 * that set, sorted by sort_, and writes the position caption. A prmMasterId parameter with a value
 * makes the grid editable, and newRowMaster writes that ID into the MasterId of each new row.
 */
#include "frmStdList.h"

#include "CustomersFace.h"
#include "ui_frmStdList.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "ResumeNext.h"
#include "StdListGrid.h"
#include "frmDrp.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// The RecordID of the main window's active child window, as text ("" when it has none).
QString activeChildRecordId(const QWidget* self) {
  // Only an MDI main window whose central widget is an MDI area has children to ask; otherwise the
  // result is empty.
  auto* main = qobject_cast<QMainWindow*>(modFormUtil::GetMDIForm());
  auto* area = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
  if (!area) return {};
  QMdiSubWindow* sub = area->activeSubWindow();
  // When no sub-window is active, for example because the main window lost focus, the current
  // sub-window is used.
  if (!sub) sub = area->currentSubWindow();
  QWidget* child = sub ? sub->widget() : nullptr;
  // The list never serves as its own source of a record ID.
  if (!child || child == self) return {};
  if (auto* form = dynamic_cast<RecordForm*>(child)) {
    // A RecordForm answers only when it offers a RecordID; a blank ID gives "", so the caller asks
    // the user instead.
    if (!form->Offers(RecordForm::mRecordID)) return {};
    const Vb::Variant id = form->RecordID();
    return modUtil::IsBlank(id) ? QString() : id.toString();
  }
  // Other windows can still supply an ID through a dynamic "RecordID" property; an unset or null
  // one gives "".
  const QVariant id = child->property("RecordID");
  return id.isValid() && !id.isNull() ? id.toString() : QString();
}

}  // namespace

frmStdList::frmStdList(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmStdList>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmStdList"));
  ui->setupUi(this);
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);
  // Not single-shot: TimerFired stops it after each tick.
  tim_->setSingleShot(false);
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);

  connect(tim_, &QTimer::timeout, this, &frmStdList::TimerFired);
  connect(ui->dat, &Controls::DataControl::Reposition, this, &frmStdList::reposition);
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmStdList::ColumnSetUp);
  connect(ui->grd, &nvtRecordGrid::BtnClick, this, &frmStdList::JumpClick);
  connect(ui->grd, &nvtRecordGrid::HeadClick, this, &frmStdList::HeadClick);
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->grd, &nvtRecordGrid::BeforeDelete, this, [this](bool& cancel, int& prompt) {
    modGrdUtil::Std_SSDBGrid_BeforeDelete(ui->grd, cancel, prompt, windowTitle());
  });
  // Just before a row is written, newRowMaster fills in the master ID of a new row.
  connect(ui->grd, &nvtRecordGrid::BeforeUpdate, this, &frmStdList::newRowMaster);
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmStdList::OkClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmStdList::ExportClick);
  connect(ui->chkGridFit, &QCheckBox::clicked, this, &frmStdList::GridFitClick);

  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
}

// The grid lets go of the data control before the form's children are destroyed.
frmStdList::~frmStdList() { ui->grd->SetDataSource(nullptr); }

nvtRecordGrid* frmStdList::grd() const { return ui->grd; }
Controls::DataControl* frmStdList::dat() const { return ui->dat; }
frmDrp* frmStdList::Drop(const QString& field) const { return drops_.Drop(field); }
QString frmStdList::PanelCaption() const { return ui->nvtBottomPanel1->Caption(); }

void frmStdList::Display(const QString& sql, const QString& title, bool mergeReport) {
  NvtLib::WorkScope work(QStringLiteral("StdList.Display"));
  title_ = title;
  setWindowTitle(title);
  // Each Display starts over: the sort, the master ID and the edit rights of the last statement
  // are reset, and the control is unbound before the new statement is read.
  sort_.clear();
  statement_ = sql;
  masterId_.clear();
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  query_.reset();
  base_.reset();
  modDBUtil::BindDataControl(ui->dat, nullptr);

  // A reference to the database handle; a null handle leaves query_ empty, so the window shows no
  // rows.
  const auto& db = mergeReport ? DatabaseContext::instance().MergeDatabase() : DatabaseContext::instance().Database();
  ResumeNext([&] {
    if (db) query_ = db->CreateQueryDef(QString(), sql);
  });

  // Only a plain SELECT runs here: a report row may hold any statement.
  // A statement that cannot be prepared gives a window without rows.
  bool plainSelect = true;
  if (query_) {
    bool prepared = false;
    ResumeNext([&] {
      const auto t = query_->translation();
      prepared = t != nullptr;
      // Both the SELECT kind and the read-only flag must hold; an untranslated statement keeps
      // plainSelect true and is only dropped.
      plainSelect = !t || (t->kind == Jet::StatementKind::Select && t->readOnly);
    });
    if (!prepared) query_.reset();
  }
  if (!plainSelect) {
    query_.reset();
    modTranslateUtil::ShowTextMessageArg(
        QStringLiteral("Notification.StdListSelectOnly"),
        QStringLiteral("Only a SELECT statement can be shown in a list; the statement was not run:\n%1"), sql);
    return;
  }

  if (query_) {
    int count = 0;
    ResumeNext([&] { count = query_->ParameterCount(); });
    for (int i = 0; i < count; ++i) {
      // Each parameter has a value of its own.
      QString name;
      ResumeNext([&] { name = query_->ParameterName(i); });
      // Brackets are stripped for matching and for the prompt, e.g. "[RecordID]" becomes
      // "RecordID"; the matching ignores case.
      if (name.startsWith(u'[') && name.endsWith(u']')) name = name.mid(1, name.size() - 2);
      QString value;
      if (name.compare(QStringLiteral("recordid"), Qt::CaseInsensitive) == 0) {
        value = activeChildRecordId(this);
      } else if (name.compare(QStringLiteral("prmMasterId"), Qt::CaseInsensitive) == 0) {
        value = activeChildRecordId(this);
        if (!value.isEmpty()) {
          masterId_ = value;
          ui->grd->SetAllowAddNew(true);
          ui->grd->SetAllowDelete(true);
          ui->grd->SetAllowUpdate(true);
        }
      }
      if (value.isEmpty()) {
        // Each unfilled parameter is asked for in turn, and each answer is added to the title,
        // e.g. "Title, Code = 7".
        value = Desktop::Dialogs().inputBox(name + QStringLiteral(": "), windowTitle(), QString());
        setWindowTitle(windowTitle() + QStringLiteral(", ") + name + QStringLiteral(" = ") + value);
      }
      // Cancelled or left empty: nothing is read and the window stays as it is.
      if (value.isEmpty()) return;
      ResumeNext([&] { query_->SetParameter(i, value); });
    }
    ResumeNext([&] { base_ = query_->OpenRecordset(Jet::dbOpenDynaset, Jet::dbSeeChanges); });
  }
  Retrieve();
  modFormUtil::GotoForm(this);
}

void frmStdList::Retrieve() {
  NvtLib::WorkScope work(QStringLiteral("Retrieve"));
  // The "..." caption is painted through processEvents before the binding, which can be slow; the
  // grid does not paint while it is rebound.
  ui->nvtBottomPanel1->SetCaption(QStringLiteral("..."));
  QCoreApplication::processEvents();
  ui->grd->setUpdatesEnabled(false);
  StdListGrid::BindRows(ui->dat, base_, sort_);
  ui->grd->setUpdatesEnabled(true);
  // The position caption replaces the "..." written above.
  reposition();
}

// Runs on the grid's InitColumnProps signal, that is, each time the grid builds its columns, with
// no per-field hook.
void frmStdList::ColumnSetUp() { StdListGrid::SetUpColumns(ui->grd, drops_); }

void frmStdList::JumpClick() { StdListGrid::JumpClick(ui->grd); }

void frmStdList::HeadClick(int colIndex) {
  QString sort;
  ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(ui->grd, colIndex, sort_, ui->dat->Recordset().get()); });
  // A column that cannot be sorted (a memo) leaves the order as it was.
  if (sort.isEmpty()) return;
  sort_ = sort;
  Retrieve();
}

void frmStdList::ExportClick() {
  ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, windowTitle()); });
}

void frmStdList::OkClick() {
  hide();
  // The window is hidden and events are processed first, so it disappears before the unload work
  // runs.
  QCoreApplication::processEvents();
  modFormUtil::UnloadForm(this);
}

void frmStdList::GridFitClick() {
  ResumeNext([this] {
    // Unchecking the box rebuilds the columns instead of fitting them.
    if (ui->chkGridFit->isChecked())
      modGrdUtil::FitGridColumns(ui->grd);
    else
      ui->grd->RebuildColumns();
  });
}

void frmStdList::TimerFired() {
  tim_->stop();
  // The columns are fitted only when the fit box is checked; otherwise a resize just leads to an
  // empty tick.
  if (ui->chkGridFit->isChecked()) ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
}

void frmStdList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The timer restarts on every resize, so a drag ends in one fit 300 ms after the last size
  // change.
  tim_->stop();
  tim_->start();
}

void frmStdList::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  // The drop-down lists go when the window closes, not only when the form is destroyed.
  ClearDrops();
  QWidget::closeEvent(event);
}

void frmStdList::AddDrop(const QString& field, const QString& sql) { drops_.Add(this, ui->grd, field, sql); }

void frmStdList::ClearDrops() { drops_.Clear(); }

void frmStdList::reposition() {
  // For example, the title "Orders" on row 3 of 40 gives "Orders [3 / 40]".
  ui->nvtBottomPanel1->SetCaption(title_ + u' ' + modStdDataCtl::RecordPositionText(ui->dat->Recordset()));
}

void frmStdList::newRowMaster(bool&) {
  // Only a list opened with a master ID writes it, and only into a row being added whose set has a
  // MasterId field, so editing an existing row leaves its master as it was.
  if (masterId_.isEmpty()) return;
  ResumeNext([this] {
    const auto rs = ui->grd->Recordset();
    if (rs && rs->EditMode() == Jet::dbEditAdd && modDBUtil::FieldExists(*rs, QStringLiteral("MasterId")))
      modDBUtil::SetFieldValue(*rs, QStringLiteral("MasterId"), Vb::Variant(masterId_));
  });
}
