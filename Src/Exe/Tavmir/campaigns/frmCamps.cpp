/*
 * Shows the campaign list on top of UserFilteredWindow. makeList hands list_ the grid, data
 * control and leader filter together with a callback that rebuilds the query from FilterUser,
 * period_ and the sort. The period buttons and the filter change state and then ask list_ to
 * requery. Row clicks and New go through FormRegistry to the campaign card, named frmCamp.
 */
#include "frmCamps.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "UserFilteredList.h"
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

// Form name passed to the instance counter: the constructor increments it and the destructor
// decrements it.
const QString kForm = QStringLiteral("frmCamps");

QString title() { return modTranslateUtil::GetText(QStringLiteral("Caption.Campaigns"), QStringLiteral("Campaigns")); }

}  // namespace

frmCamps::frmCamps(QWidget* parent) : UserFilteredWindow(parent), ui(std::make_unique<Ui::frmCamps>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCamps"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  makeList(ui->grd, ui->dat, ui->fltUser, [this](const QString& sort) {
    modStdDataCtl::Std_Data_Assign_Sql(ui->dat, sqlGridUserCamps(FilterUser(), period_, sort));
  });
  connect(ui->fltUser, &Controls::NvtControl::Change, this, [this](bool) { FilterChanged(); });
  QRadioButton* periods[] = {ui->optPeriod_0, ui->optPeriod_1, ui->optPeriod_2, ui->optPeriod_3};
  // Each button passes its index as the period: 0 all, 1 future, 2 present, 3 historical.
  for (int i = 0; i < 4; ++i) connect(periods[i], &QRadioButton::clicked, this, [this, i] { PeriodClick(i); });
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmCamps::columnSetUp);
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmCamps::NewClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmCamps::PrintClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCamps::CancelClick);
  modCommonTypes::InstallDefaultButtons(this);
  // The logged-on user's present campaigns first.
  list_->Load([this] { FilterChanged(); });
}

// list_ was given ui's grid, data control and filter, so it is released in the destructor body,
// before the ui member and its widgets are destroyed.
frmCamps::~frmCamps() {
  list_.reset();
  modTavmirLog::InstanceDec(kForm);
}

// The Active ? column uses the period-2 (present) condition, so it marks the rows that the present
// period would list. Example: leader 7, period 1 and sort [Start] DESC give WHERE, the future
// condition, AND (Leader = 7) ORDER BY [Start] DESC, with 7 formatted by SqlValue as a long.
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

void frmCamps::Display() { modFormUtil::GotoForm(this); }

// The leader filter is locked. When a record is given, period 0 shows campaigns of any date. The
// filter is on only when an owner key is passed; SS is not used.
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

// Stops list_'s timer before the requery below. Choosing All also turns the leader filter off with
// signals blocked, so no Change signal reaches FilterChanged and no second requery runs.
void frmCamps::PeriodClick(int period) {
  list_->tim()->stop();
  period_ = period;
  QRadioButton* periods[] = {ui->optPeriod_0, ui->optPeriod_1, ui->optPeriod_2, ui->optPeriod_3};
  for (int i = 0; i < 4; ++i) periods[i]->setChecked(i == period);
  if (period == 0) {
    const QSignalBlocker block(ui->fltUser);
    ui->fltUser->SetFilterOn(false);
    setWindowTitle(title());
  }
  list_->Requery();
}

void frmCamps::FilterChanged() {
  list_->SetFilterTitle(title());
  if (ui->fltUser->FilterOn()) {
    // A chosen leader and "All" exclude each other on the buttons; the period stays.
    if (ui->optPeriod_0->isChecked()) {
      ui->optPeriod_0->setAutoExclusive(false);
      ui->optPeriod_0->setChecked(false);
      ui->optPeriod_0->setAutoExclusive(true);
    }
  }
  list_->Requery();
}

void frmCamps::columnSetUp() {
  // The Active ? column gets its own number format; Start and End show as short dates.
  list_->ShowColumns({"Name", "Start", "End", "Active ?", "User_Navn"}, QStringLiteral("Camps.Column."),
                     [](nvtGridColumn* col, const QString& field) {
                       if (field == QStringLiteral("Active ?")) col->SetNumberFormat(QStringLiteral("X;X;-?"));
                       if (field == QStringLiteral("Start") || field == QStringLiteral("End"))
                         col->SetNumberFormat(QStringLiteral("Short Date"));
                     });
}

// A row click opens the campaign card through the registry.
void frmCamps::GridMouseUp(int button, int x, int y) {
  list_->GridMouseUp(button, x, y, [] { return FormRegistry::Record(QStringLiteral("frmCamp")); });
}

void frmCamps::NewClick() {
  ResumeNext([this] {
    // Opens a new campaign with the filtered leader as owner; nothing happens when the registry
    // returns no frmCamp record form.
    if (RecordForm* card = FormRegistry::Record(QStringLiteral("frmCamp"))) card->DisplayAddNew(FilterUser());
  });
}
