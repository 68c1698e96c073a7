/*
 * Lists the saved searches (CCQueries rows), each with its creator's name, for one user or for
 * all. The constructor gives makeList the grid, the data control, the user filter and a callback.
 * On each re-read the callback rebuilds the SQL from ListSql for the filter's user and the grid's
 * sort. A filter change or DisplayList goes through FilterChanged, which updates the list's title
 * and requeries. DisplaySet binds a copy of a caller's set instead of the list's own query. Row
 * clicks and New both use the frmCCSearch record form.
 */
#include "frmCCQueries.h"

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
// The name under which this list's instances are counted in the log, on creation and on
// destruction.
const QString kForm = QStringLiteral("frmCCSearches");
}  // namespace

frmCCQueries::frmCCQueries(QWidget* parent) : UserFilteredWindow(parent), ui(std::make_unique<Ui::frmCCQueries>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCCQueries"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  // Every requery of the list runs this callback, so the SQL always follows the filter's current
  // user and the sort handed in.
  makeList(ui->grd, ui->dat, ui->fltUser,
           [this](const QString& sort) { modStdDataCtl::Std_Data_Assign_Sql(ui->dat, ListSql(FilterUser(), sort)); });
  connect(ui->fltUser, &Controls::NvtControl::Change, this, [this](bool) { FilterChanged(); });
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmCCQueries::columnSetUp);
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmCCQueries::NewClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmCCQueries::PrintClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCCQueries::CancelClick);
  modCommonTypes::InstallDefaultButtons(this);
  // The logged-on user's searches first.
  list_->Load([this] { FilterChanged(); });
}

frmCCQueries::~frmCCQueries() {
  // list_ is inherited, so without this it would outlive ui's widgets and the callbacks that
  // capture this; releasing it here lets it go while they still exist.
  list_.reset();
  modTavmirLog::InstanceDec(kForm);
}

// The RIGHT JOIN keeps searches whose Creator matches no user row; their User_Navn is then Null. A
// blank user adds no WHERE, so every search is listed. The sort text is appended after ORDER BY as
// it is given.
QString frmCCQueries::ListSql(const Vb::Variant& user, const QString& sort) {
  QString sql = QStringLiteral(
      "SELECT CCQueries.*, user.User_Navn FROM user RIGHT JOIN CCQueries ON user.User_Nummer = CCQueries.Creator");
  if (!modUtil::IsBlank(user))
    sql += QStringLiteral(" WHERE CCQueries.Creator = ") + modDBUtil::SqlValue(user, Vb::vbLong);
  if (!sort.isEmpty()) sql += QStringLiteral(" ORDER BY ") + sort;
  return sql;
}

void frmCCQueries::Display() {
  NvtLib::WorkScope work(QStringLiteral("frmCCSearches.DisplaySet"));
  modFormUtil::GotoForm(this);
}

// A blank OwnerKey clears the filter and switches it off, so every user's searches are shown.
// Otherwise the filter is set to the owner and switched on. The filter is locked in both cases. SS
// and RecordID are not used.
void frmCCQueries::DisplayList(int, const Vb::Variant& OwnerKey, const Vb::Variant&) {
  ResumeNext([&] {
    ui->fltUser->SetLocked(true);
    ui->fltUser->SetValue(modUtil::IsBlank(OwnerKey) ? QVariant() : OwnerKey.toQVariant());
    ui->fltUser->SetFilterOn(!modUtil::IsBlank(OwnerKey));
    FilterChanged();
  });
}

// The clone lets the grid move without moving the caller's set. A bookmark is copied only when the
// caller is on a row, because at BOF or EOF there is none to take. A null set changes nothing.
void frmCCQueries::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int) {
  ResumeNext([&] {
    if (!CurrentSet) return;
    auto clone = CurrentSet->Clone();
    if (!CurrentSet->BOF() && !CurrentSet->EOF()) clone->SetBookmark(CurrentSet->Bookmark());
    modDBUtil::BindDataControl(ui->dat, clone);
    modFormUtil::GotoForm(this);
  });
}

void frmCCQueries::FilterChanged() {
  list_->SetFilterTitle(ui->lblTitle->text());
  list_->Requery();
}

// Only the name, the creator's name and the creation date are shown. Their captions are looked up
// under "CCQueries.Column.", and Created is formatted as a short date.
void frmCCQueries::columnSetUp() {
  list_->ShowColumns({"Name", "User_Navn", "Created"}, QStringLiteral("CCQueries.Column."),
                     [](nvtGridColumn* col, const QString& field) {
                       if (field == QStringLiteral("Created")) col->SetNumberFormat(QStringLiteral("Short Date"));
                     });
}

void frmCCQueries::GridMouseUp(int button, int x, int y) {
  list_->GridMouseUp(button, x, y, [] { return FormRegistry::Record(QStringLiteral("frmCCSearch")); });
}

// The new search is preset to the filter's user, and it is blank when the filter is off. Nothing
// happens when the registry returns no record form.
void frmCCQueries::NewClick() {
  ResumeNext([this] {
    if (RecordForm* editor = FormRegistry::Record(QStringLiteral("frmCCSearch"))) editor->DisplayAddNew(FilterUser());
  });
}
