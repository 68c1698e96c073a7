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
#include "ui_frmTeams.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("frmTeams");

QString title() { return modTranslateUtil::GetText(QStringLiteral("Teams.Caption"), QStringLiteral("Teams")); }

}  // namespace

frmTeams::frmTeams(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTeams>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmTeams"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);

  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);

  connect(tim_, &QTimer::timeout, this, &frmTeams::TimerFired);
  connect(ui->fltUser, &Controls::NvtControl::Change, this, [this](bool) { FilterChanged(); });
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmTeams::columnSetUp);
  connect(ui->grd, &nvtRecordGrid::HeadClick, this, &frmTeams::HeadClick);
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->dat, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->dat, err, response); });
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmTeams::NewClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmTeams::PrintClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmTeams::CancelClick);

  // Load.
  ResumeNext([this] { modDBUtil::BindDataControl(ui->dat, nullptr); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  requery_ = true;
  fit_ = true;
  // First the teams the logged-on user leads.
  ResumeNext([this] {
    ui->fltUser->SetValue(DatabaseContext::instance().CurrentUserNo());
    ui->fltUser->SetFilterOn(true);
    FilterChanged();
  });
  loaded_ = true;
}

frmTeams::~frmTeams() {
  // The timer goes first: no tick may reach a window that is being taken apart.
  delete tim_;
  tim_ = nullptr;
  ui->grd->SetDataSource(nullptr);
  modTavmirLog::InstanceDec(kForm);
}

nvtRecordGrid* frmTeams::grd() const { return ui->grd; }
Controls::DataControl* frmTeams::dat() const { return ui->dat; }
nvtUserFilter* frmTeams::UserFilter() const { return ui->fltUser; }

QString frmTeams::sqlTeams(const Vb::Variant& user) {
  QString sql = QStringLiteral(
      "SELECT Teams.*, (user.User_ID & ' - ' & user.User_Navn) AS User_Navn FROM Teams LEFT JOIN user ON "
      "Teams.Leader = user.User_Nummer");
  if (!modUtil::IsBlank(user))
    sql += QStringLiteral(" WHERE (Teams.Leader = ") + modDBUtil::SqlValue(user, Vb::vbLong) + QStringLiteral(")");
  return sql;
}

Vb::Variant frmTeams::FilterUser() const {
  if (!ui->fltUser->FilterOn()) return Vb::Variant::null();
  return Vb::Variant(ui->fltUser->Value());
}

void frmTeams::Display() { modFormUtil::GotoForm(this); }

void frmTeams::DisplayList(int, const Vb::Variant& OwnerID, const Vb::Variant&) {
  ResumeNext([&] {
    modFormUtil::GotoForm(this);
    ui->fltUser->SetValue(modUtil::IsBlank(OwnerID) ? QVariant() : OwnerID.toQVariant());
    ui->fltUser->SetFilterOn(!modUtil::IsBlank(OwnerID));
    FilterChanged();
    ui->fltUser->SetLocked(true);
  });
}

void frmTeams::DataUpdated(const Vb::Variant&) {
  if (!loaded_ || !tim_) return;
  requery_ = true;
  tim_->stop();
  tim_->start();
}

void frmTeams::FilterChanged() {
  if (ui->fltUser->FilterOn())
    setWindowTitle(title() + QStringLiteral(" [") + ui->fltUser->DisplayText() + QStringLiteral("]"));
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
    ResumeNext([this] { modStdDataCtl::Std_Data_Assign_Sql(ui->dat, sqlTeams(FilterUser()), sort_); });
    ui->fltUser->SetLocked(false);
  }
  if (fit_) {
    fit_ = false;
    ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
  }
}

void frmTeams::columnSetUp() {
  static const char* const kColumns[] = {"Team", "Name", "PartOf", "Leader", "User_Navn", "Created"};
  for (int i = 0; i < ui->grd->Cols(); ++i) {
    nvtGridColumn* col = ui->grd->Columns(i);
    const QString field = col->DataField();
    bool shown = false;
    for (const char* name : kColumns)
      if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) shown = true;
    col->SetVisible(shown);
    if (!shown) continue;
    col->SetCaption(modTranslateUtil::GetText(QStringLiteral("Team.Column.") + field, field));
    if (field.compare(QStringLiteral("Created"), Qt::CaseInsensitive) == 0)
      col->SetNumberFormat(QStringLiteral("Short Date"));
  }
  ResumeNext([this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->grd); });
}

void frmTeams::HeadClick(int colIndex) {
  QString sort;
  ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(ui->grd, colIndex, sort_, ui->dat->Recordset().get()); });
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
      modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), nullptr, QString());
      return;
    }
    if (button != Qt::LeftButton || !modGrdUtil::HasColumnAtPoint(ui->grd, x, y)) return;
    const auto set = ui->dat->Recordset();
    if (!set || set->BOF() || set->EOF()) return;
    if (RecordForm* form = editor()) form->DisplaySet(set);
  });
  inMouseUp_ = false;
}

void frmTeams::NewClick() {
  ResumeNext([this] {
    if (RecordForm* form = editor()) form->DisplayNew(ui->dat->Recordset());
  });
}

void frmTeams::PrintClick() {
  ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, windowTitle()); });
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
