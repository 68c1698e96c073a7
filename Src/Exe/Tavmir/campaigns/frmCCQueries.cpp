#include "frmCCQueries.h"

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
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmCCQueries.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kForm = QStringLiteral("frmCCSearches");
}  // namespace

frmCCQueries::frmCCQueries(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCCQueries>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCCQueries"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);

  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);

  connect(tim_, &QTimer::timeout, this, &frmCCQueries::TimerFired);
  connect(ui->fltUser, &Controls::NvtControl::Change, this, [this](bool) { FilterChanged(); });
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmCCQueries::columnSetUp);
  connect(ui->grd, &nvtRecordGrid::HeadClick, this, &frmCCQueries::HeadClick);
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->dat, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->dat, err, response); });
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmCCQueries::NewClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmCCQueries::PrintClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCCQueries::CancelClick);
  modCommonTypes::InstallDefaultButtons(this);

  ResumeNext([this] { modDBUtil::BindDataControl(ui->dat, nullptr); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  requery_ = true;
  fit_ = true;
  ResumeNext([this] {
    ui->fltUser->SetValue(DatabaseContext::instance().CurrentUserNo());
    ui->fltUser->SetFilterOn(true);
    FilterChanged();
  });
  loaded_ = true;
}

frmCCQueries::~frmCCQueries() {
  delete tim_;
  tim_ = nullptr;
  ui->grd->SetDataSource(nullptr);
  modTavmirLog::InstanceDec(kForm);
}

nvtRecordGrid* frmCCQueries::grd() const { return ui->grd; }
Controls::DataControl* frmCCQueries::dat() const { return ui->dat; }
nvtUserFilter* frmCCQueries::UserFilter() const { return ui->fltUser; }

QString frmCCQueries::ListSql(const Vb::Variant& user, const QString& sort) {
  QString sql = QStringLiteral(
      "SELECT CCQueries.*, user.User_Navn FROM user RIGHT JOIN CCQueries ON user.User_Nummer = CCQueries.Creator");
  if (!modUtil::IsBlank(user))
    sql += QStringLiteral(" WHERE CCQueries.Creator = ") + modDBUtil::SqlValue(user, Vb::vbLong);
  if (!sort.isEmpty()) sql += QStringLiteral(" ORDER BY ") + sort;
  return sql;
}

Vb::Variant frmCCQueries::FilterUser() const {
  if (!ui->fltUser->FilterOn()) return Vb::Variant::null();
  return Vb::Variant(ui->fltUser->Value());
}

void frmCCQueries::Display() {
  NvtLib::WorkScope work(QStringLiteral("frmCCSearches.DisplaySet"));
  modFormUtil::GotoForm(this);
}

void frmCCQueries::DisplayList(int, const Vb::Variant& OwnerKey, const Vb::Variant&) {
  ResumeNext([&] {
    ui->fltUser->SetLocked(true);
    ui->fltUser->SetValue(modUtil::IsBlank(OwnerKey) ? QVariant() : OwnerKey.toQVariant());
    ui->fltUser->SetFilterOn(!modUtil::IsBlank(OwnerKey));
    FilterChanged();
  });
}

void frmCCQueries::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int) {
  ResumeNext([&] {
    if (!CurrentSet) return;
    auto clone = CurrentSet->Clone();
    if (!CurrentSet->BOF() && !CurrentSet->EOF()) clone->SetBookmark(CurrentSet->Bookmark());
    modDBUtil::BindDataControl(ui->dat, clone);
    modFormUtil::GotoForm(this);
  });
}

void frmCCQueries::DataUpdated(const Vb::Variant&) {
  if (!loaded_ || !tim_) return;
  requery_ = true;
  restart();
}

void frmCCQueries::restart() {
  tim_->stop();
  tim_->start();
}

void frmCCQueries::FilterChanged() {
  const QString title = ui->lblTitle->text();
  setWindowTitle(ui->fltUser->FilterOn() ? title + QStringLiteral(" [") + ui->fltUser->DisplayText() + u']' : title);
  requery_ = true;
  restart();
}

void frmCCQueries::TimerFired() {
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
    ResumeNext([this] { modStdDataCtl::Std_Data_Assign_Sql(ui->dat, ListSql(FilterUser(), sort_)); });
    ui->fltUser->SetLocked(false);
  }
  if (fit_) {
    fit_ = false;
    ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
  }
}

void frmCCQueries::columnSetUp() {
  static const char* const kColumns[] = {"Name", "User_Navn", "Created"};
  for (int i = 0; i < ui->grd->Cols(); ++i) {
    nvtGridColumn* col = ui->grd->Columns(i);
    const QString field = col->DataField();
    bool shown = false;
    for (const char* name : kColumns)
      if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) shown = true;
    col->SetVisible(shown);
    if (!shown) continue;
    col->SetCaption(modTranslateUtil::GetText(QStringLiteral("CCQueries.Column.") + field, field));
    if (field == QStringLiteral("Created")) col->SetNumberFormat(QStringLiteral("Short Date"));
  }
  ResumeNext([this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->grd); });
}

void frmCCQueries::HeadClick(int colIndex) {
  QString sort;
  ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(ui->grd, colIndex, sort_, ui->dat->Recordset().get()); });
  if (sort.isEmpty()) return;
  sort_ = sort;
  requery_ = true;
  TimerFired();
}

void frmCCQueries::GridMouseUp(int button, int x, int y) {
  if (inMouseUp_) return;
  inMouseUp_ = true;
  ResumeNext([&] {
    if (button == Qt::RightButton) {
      PrintClick();
      return;
    }
    if (button != Qt::LeftButton || !modGrdUtil::HasColumnAtPoint(ui->grd, x, y)) return;
    const auto set = ui->dat->Recordset();
    if (!set || set->BOF() || set->EOF()) return;
    if (RecordForm* editor = FormRegistry::Record(QStringLiteral("frmCCSearch"))) editor->DisplaySet(set);
  });
  inMouseUp_ = false;
}

void frmCCQueries::NewClick() {
  ResumeNext([this] {
    if (RecordForm* editor = FormRegistry::Record(QStringLiteral("frmCCSearch"))) editor->DisplayAddNew(FilterUser());
  });
}

void frmCCQueries::PrintClick() {
  ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, windowTitle()); });
}

void frmCCQueries::CancelClick() {
  close_ = true;
  restart();
  hide();
}

void frmCCQueries::resizeEvent(QResizeEvent* event) {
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

void frmCCQueries::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  loaded_ = false;
  close_ = false;
  if (tim_) tim_->stop();
  QWidget::closeEvent(event);
}
