#include "frmCamps.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modStdSql.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmCamps.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("frmCamps");

QString title() { return modTranslateUtil::GetText(QStringLiteral("Caption.Campaigns"), QStringLiteral("Campaigns")); }

}  // namespace

frmCamps::frmCamps(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCamps>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCamps"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);

  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);

  connect(tim_, &QTimer::timeout, this, &frmCamps::TimerFired);
  connect(ui->fltUser, &Controls::NvtControl::Change, this, [this](bool) { FilterChanged(); });
  QRadioButton* periods[] = {ui->optPeriod_0, ui->optPeriod_1, ui->optPeriod_2, ui->optPeriod_3};
  for (int i = 0; i < 4; ++i) connect(periods[i], &QRadioButton::clicked, this, [this, i] { PeriodClick(i); });
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmCamps::columnSetUp);
  connect(ui->grd, &nvtRecordGrid::HeadClick, this, &frmCamps::HeadClick);
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->dat, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->dat, err, response); });
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmCamps::NewClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmCamps::PrintClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCamps::CancelClick);
  modCommonTypes::InstallDefaultButtons(this);

  ResumeNext([this] { modDBUtil::BindDataControl(ui->dat, nullptr); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  requery_ = true;
  fit_ = true;
  // The logged-on user's present campaigns first.
  ResumeNext([this] {
    ui->fltUser->SetValue(DatabaseContext::instance().CurrentUserNo());
    ui->fltUser->SetFilterOn(true);
    FilterChanged();
  });
  loaded_ = true;
}

frmCamps::~frmCamps() {
  delete tim_;
  tim_ = nullptr;
  ui->grd->SetDataSource(nullptr);
  modTavmirLog::InstanceDec(kForm);
}

nvtRecordGrid* frmCamps::grd() const { return ui->grd; }
Controls::DataControl* frmCamps::dat() const { return ui->dat; }
nvtUserFilter* frmCamps::UserFilter() const { return ui->fltUser; }

QString frmCamps::sqlGridUserCamps(const Vb::Variant& leader, int period, const QString& sort) {
  QString sql = QStringLiteral("SELECT C.* , (") +
                modStdSql::SqlActiveCondition(2, QStringLiteral("[Start]"), QStringLiteral("[End]")) +
                QStringLiteral(
                    ") AS [Active ?], U1.User_Navn FROM Camps AS C LEFT JOIN User AS U1 ON U1.User_Nummer = C.Leader "
                    "WHERE ") +
                modStdSql::SqlActiveCondition(period, QStringLiteral("[Start]"), QStringLiteral("[End]"));
  if (!modUtil::IsBlank(leader))
    sql += QStringLiteral(" AND (Leader = ") + modDBUtil::SqlValue(leader, Vb::vbLong) + QStringLiteral(")");
  if (!sort.isEmpty()) sql += QStringLiteral(" ORDER BY ") + sort;
  return sql;
}

Vb::Variant frmCamps::FilterUser() const {
  if (!ui->fltUser->FilterOn()) return Vb::Variant::null();
  return Vb::Variant(ui->fltUser->Value());
}

void frmCamps::Display() { modFormUtil::GotoForm(this); }

void frmCamps::DisplayList(int, const Vb::Variant& OwnerKey, const Vb::Variant& RecordID) {
  ResumeNext([&] {
    modFormUtil::GotoForm(this);
    ui->fltUser->SetLocked(true);
    if (!modUtil::IsBlank(RecordID)) PeriodClick(0);
    ui->fltUser->SetValue(modUtil::IsBlank(OwnerKey) ? QVariant() : OwnerKey.toQVariant());
    ui->fltUser->SetFilterOn(!modUtil::IsBlank(OwnerKey));
    FilterChanged();
  });
}

void frmCamps::DataUpdated(const Vb::Variant&) {
  if (!loaded_ || !tim_) return;
  requery_ = true;
  restart();
}

void frmCamps::restart() {
  tim_->stop();
  tim_->start();
}

void frmCamps::PeriodClick(int period) {
  tim_->stop();
  period_ = period;
  QRadioButton* periods[] = {ui->optPeriod_0, ui->optPeriod_1, ui->optPeriod_2, ui->optPeriod_3};
  for (int i = 0; i < 4; ++i) periods[i]->setChecked(i == period);
  if (period == 0) {
    const QSignalBlocker block(ui->fltUser);
    ui->fltUser->SetFilterOn(false);
    setWindowTitle(title());
  }
  requery_ = true;
  restart();
}

void frmCamps::FilterChanged() {
  if (ui->fltUser->FilterOn()) {
    setWindowTitle(title() + QStringLiteral(" [") + ui->fltUser->DisplayText() + QStringLiteral("]"));
    // A chosen leader and "All" exclude each other on the buttons; the period stays.
    if (ui->optPeriod_0->isChecked()) {
      ui->optPeriod_0->setAutoExclusive(false);
      ui->optPeriod_0->setChecked(false);
      ui->optPeriod_0->setAutoExclusive(true);
    }
  } else {
    setWindowTitle(title());
  }
  requery_ = true;
  restart();
}

void frmCamps::TimerFired() {
  if (!tim_) return;
  tim_->stop();
  if (!loaded_ && !close_) return;
  if (close_) {
    close_ = false;
    modFormUtil::UnloadForm(this);
    return;
  }
  NvtLib::WorkScope work(QStringLiteral("Grid"));
  if (requery_) {
    requery_ = false;
    ResumeNext([this] { modStdDataCtl::Std_Data_Assign_Sql(ui->dat, sqlGridUserCamps(FilterUser(), period_, sort_)); });
    ui->fltUser->SetLocked(false);
  }
  if (fit_) {
    fit_ = false;
    ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
  }
}

void frmCamps::columnSetUp() {
  static const char* const kColumns[] = {"Name", "Start", "End", "Active ?", "User_Navn"};
  for (int i = 0; i < ui->grd->Cols(); ++i) {
    nvtGridColumn* col = ui->grd->Columns(i);
    const QString field = col->DataField();
    bool shown = false;
    for (const char* name : kColumns)
      if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) shown = true;
    col->SetVisible(shown);
    if (!shown) continue;
    col->SetCaption(modTranslateUtil::GetText(QStringLiteral("Camps.Column.") + field, field));
    if (field == QStringLiteral("Active ?")) col->SetNumberFormat(QStringLiteral("X;X;-?"));
    if (field == QStringLiteral("Start") || field == QStringLiteral("End"))
      col->SetNumberFormat(QStringLiteral("Short Date"));
  }
  ResumeNext([this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->grd); });
}

void frmCamps::HeadClick(int colIndex) {
  QString sort;
  ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(ui->grd, colIndex, sort_, ui->dat->Recordset().get()); });
  if (sort.isEmpty()) return;
  sort_ = sort;
  requery_ = true;
  TimerFired();
}

void frmCamps::GridMouseUp(int button, int x, int y) {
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
    if (RecordForm* card = FormRegistry::Record(QStringLiteral("frmCamp"))) card->DisplaySet(set);
  });
  inMouseUp_ = false;
}

void frmCamps::NewClick() {
  ResumeNext([this] {
    if (RecordForm* card = FormRegistry::Record(QStringLiteral("frmCamp"))) card->DisplayAddNew(FilterUser());
  });
}

void frmCamps::PrintClick() {
  ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, windowTitle()); });
}

void frmCamps::CancelClick() {
  close_ = true;
  restart();
  hide();
}

void frmCamps::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_ = true;
  if (resizing_) {
    restart();
    return;
  }
  resizing_ = true;
  ResumeNext([this] { TimerFired(); });
  resizing_ = false;
}

void frmCamps::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  loaded_ = false;
  close_ = false;
  if (tim_) tim_->stop();
  QWidget::closeEvent(event);
}
