#include "frmTeams.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kForm = QStringLiteral("frmTeams");

QString title() { return modTranslateUtil::GetText(QStringLiteral("Teams.Caption"), QStringLiteral("Teams")); }

}  // namespace

frmTeams::frmTeams(QWidget* parent) : QWidget(parent) {
  NvtLib::WorkScope work(QStringLiteral("Load frmTeams"));
  modTavmirLog::InstanceInc(kForm);
  setObjectName(kForm);
  setWindowTitle(QStringLiteral("Teams"));
  setProperty("Tag", QStringLiteral("Teams.Caption"));

  auto* layout = new QVBoxLayout(this);
  filter_ = new nvtUserFilter(this);
  filter_->setObjectName(QStringLiteral("fltUser"));
  layout->addWidget(filter_);
  grd_ = new nvtRecordGrid(this);
  grd_->setObjectName(QStringLiteral("grd"));
  grd_->SetAllowAddNew(false);
  grd_->SetAllowDelete(false);
  grd_->SetAllowUpdate(false);
  layout->addWidget(grd_, 1);
  auto* buttons = new QHBoxLayout;
  new_ = modFormUtil::TaggedButton(this, "cmdNew", "&Ny", "Button.New");
  print_ = modFormUtil::TaggedButton(this, "cmdPrint", "&Udskriv", "Teams.Print");
  cancel_ = modFormUtil::TaggedButton(this, "cmdCancel", "&Annuller", "Button.Cancel");
  buttons->addWidget(new_);
  buttons->addStretch();
  buttons->addWidget(print_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  dat_ = new Controls::DataControl(this);
  dat_->setObjectName(QStringLiteral("dat"));
  dat_->hide();
  grd_->SetDataSource(dat_);

  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);

  connect(tim_, &QTimer::timeout, this, &frmTeams::TimerFired);
  connect(filter_, &Controls::NvtControl::Change, this, [this](bool) { FilterChanged(); });
  connect(grd_, &nvtRecordGrid::InitColumnProps, this, &frmTeams::columnSetUp);
  connect(grd_, &nvtRecordGrid::HeadClick, this, &frmTeams::HeadClick);
  connect(grd_, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  connect(grd_, &nvtRecordGrid::ColResize, this,
          [this](int col, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(grd_, col, cancel); });
  connect(grd_, &nvtRecordGrid::Error, this,
          [this](int dataError, int& response) { modGrdUtil::GridErrorHandler(grd_, dataError, response); });
  connect(dat_, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(dat_, err, response); });
  connect(new_, &QPushButton::clicked, this, &frmTeams::NewClick);
  connect(print_, &QPushButton::clicked, this, &frmTeams::PrintClick);
  connect(cancel_, &QPushButton::clicked, this, &frmTeams::CancelClick);

  // Load.
  ResumeNext([this] { modDBUtil::BindDataControl(dat_, nullptr); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  requery_ = true;
  fit_ = true;
  // First the teams the logged-on user leads.
  ResumeNext([this] {
    filter_->SetValue(DatabaseContext::instance().CurrentUserNo());
    filter_->SetFilterOn(true);
    FilterChanged();
  });
  loaded_ = true;
}

frmTeams::~frmTeams() {
  // The timer goes first: no tick may reach a window that is being taken apart.
  delete tim_;
  tim_ = nullptr;
  grd_->SetDataSource(nullptr);
  modTavmirLog::InstanceDec(kForm);
}

QString frmTeams::sqlTeams(const Vb::Variant& user) {
  QString sql = QStringLiteral(
      "SELECT Teams.*, (user.User_ID & ' - ' & user.User_Navn) AS User_Navn FROM Teams LEFT JOIN user ON "
      "Teams.Leader = user.User_Nummer");
  if (!modUtil::IsBlank(user))
    sql += QStringLiteral(" WHERE (Teams.Leader = ") + modDBUtil::SqlValue(user, Vb::vbLong) + QStringLiteral(")");
  return sql;
}

Vb::Variant frmTeams::FilterUser() const {
  if (!filter_->FilterOn()) return Vb::Variant::null();
  return Vb::Variant(filter_->Value());
}

void frmTeams::Display() { modFormUtil::GotoForm(this); }

void frmTeams::DisplayList(int, const Vb::Variant& OwnerID, const Vb::Variant&) {
  ResumeNext([&] {
    modFormUtil::GotoForm(this);
    filter_->SetValue(modUtil::IsBlank(OwnerID) ? QVariant() : OwnerID.toQVariant());
    filter_->SetFilterOn(!modUtil::IsBlank(OwnerID));
    FilterChanged();
    filter_->SetLocked(true);
  });
}

void frmTeams::DataUpdated(const Vb::Variant&) {
  if (!loaded_ || !tim_) return;
  requery_ = true;
  tim_->stop();
  tim_->start();
}

void frmTeams::FilterChanged() {
  if (filter_->FilterOn())
    setWindowTitle(title() + QStringLiteral(" [") + filter_->DisplayText() + QStringLiteral("]"));
  else
    setWindowTitle(title());
  requery_ = true;
  tim_->stop();
  tim_->start();
}

void frmTeams::TimerFired() {
  if (!tim_) return;
  tim_->stop();
  // A closed window is not read or fitted any more; only a pending unload is done.
  if (!loaded_ && !close_) return;
  if (close_) {
    close_ = false;
    modFormUtil::UnloadForm(this);
    return;
  }
  NvtLib::WorkScope work(QStringLiteral("Grid"));
  if (requery_) {
    requery_ = false;
    ResumeNext([this] { modStdDataCtl::Std_Data_Assign_Sql(dat_, sqlTeams(FilterUser()), sort_); });
    filter_->SetLocked(false);
  }
  if (fit_) {
    fit_ = false;
    ResumeNext([this] { modGrdUtil::FitGridColumns(grd_); });
  }
}

void frmTeams::columnSetUp() {
  static const char* const kColumns[] = {"Team", "Name", "PartOf", "Leader", "User_Navn", "Created"};
  for (int i = 0; i < grd_->Cols(); ++i) {
    nvtGridColumn* col = grd_->Columns(i);
    const QString field = col->DataField();
    bool shown = false;
    for (const char* name : kColumns)
      if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) shown = true;
    col->SetVisible(shown);
    if (!shown) continue;
    col->SetCaption(modTranslateUtil::GetText(QStringLiteral("Team.Column.") + field, field));
    if (field.compare(QStringLiteral("Created"), Qt::CaseInsensitive) == 0) col->SetNumberFormat(QStringLiteral("Short Date"));
  }
  ResumeNext([this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grd_); });
}

void frmTeams::HeadClick(int colIndex) {
  QString sort;
  ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(grd_, colIndex, sort_, dat_->Recordset().get()); });
  if (sort.isEmpty()) return;
  sort_ = sort;
  requery_ = true;
  TimerFired();
}

RecordForm* frmTeams::editor() const { return FormRegistry::Record(QStringLiteral("frmTeam")); }

void frmTeams::GridMouseUp(int button, int x, int y) {
  if (inMouseUp_) return;
  inMouseUp_ = true;
  ResumeNext([&] {
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(grd_, dat_->Recordset(), nullptr, QString());
      return;
    }
    if (button != Qt::LeftButton || !modGrdUtil::HasColumnAtPoint(grd_, x, y)) return;
    const auto set = dat_->Recordset();
    if (!set || set->BOF() || set->EOF()) return;
    if (RecordForm* form = editor()) form->DisplaySet(set);
  });
  inMouseUp_ = false;
}

void frmTeams::NewClick() {
  ResumeNext([this] {
    if (RecordForm* form = editor()) form->DisplayNew(dat_->Recordset());
  });
}

void frmTeams::PrintClick() {
  ResumeNext([this] { modGrdUtil::GridExport(grd_, dat_->Recordset(), this, windowTitle()); });
}

void frmTeams::CancelClick() {
  close_ = true;
  tim_->stop();
  tim_->start();
  hide();
}

void frmTeams::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_ = true;
  if (resizing_) {
    tim_->stop();
    tim_->start();
    return;
  }
  resizing_ = true;
  ResumeNext([this] { TimerFired(); });
  resizing_ = false;
}

void frmTeams::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  loaded_ = false;
  close_ = false;
  if (tim_) tim_->stop();
  QWidget::closeEvent(event);
}
