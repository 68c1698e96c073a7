/*
 * Builds the team list window. The constructor hands the generated form's grid, data control and
 * user filter to the shared list through makeList, whose query callback assigns sqlTeams for the
 * filter's current user with the requested sort. The first load, filter changes and DisplayList
 * all end in FilterChanged, which sets the list's title and asks it to requery. New and mouse
 * releases on the grid reach the team editor, looked up by name in the form registry; New passes
 * it the list's own recordset.
 */
#include "frmTeams.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "UserFilteredList.h"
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

frmTeams::frmTeams(QWidget* parent) : UserFilteredWindow(parent), ui(std::make_unique<Ui::frmTeams>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmTeams"));
  // Paired with InstanceDec in the destructor, so the log counts live instances of this form.
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  makeList(ui->grd, ui->dat, ui->fltUser,
           [this](const QString& sort) { modStdDataCtl::Std_Data_Assign_Sql(ui->dat, sqlTeams(FilterUser()), sort); });
  connect(ui->fltUser, &Controls::NvtControl::Change, this, [this](bool) { FilterChanged(); });
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmTeams::columnSetUp);
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmTeams::NewClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmTeams::PrintClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmTeams::CancelClick);
  // First the teams the logged-on user leads.
  list_->Load([this] { FilterChanged(); });
}

frmTeams::~frmTeams() {
  // The list holds callbacks that capture this and ui; ui is a member of this class and is
  // destroyed after this body, while list_ belongs to the base and would outlive it, so the list
  // is released here first.
  list_.reset();
  modTavmirLog::InstanceDec(kForm);
}

QString frmTeams::sqlTeams(const Vb::Variant& user) {
  QString sql = QStringLiteral(
      "SELECT Teams.*, (user.User_ID & ' - ' & user.User_Navn) AS User_Navn FROM Teams LEFT JOIN user ON "
      "Teams.Leader = user.User_Nummer");
  // A blank user adds no WHERE, so every team is listed, including those without a leader thanks
  // to the LEFT JOIN.
  if (!modUtil::IsBlank(user))
    sql += QStringLiteral(" WHERE (Teams.Leader = ") + modDBUtil::SqlValue(user, Vb::vbLong) + QStringLiteral(")");
  return sql;
}

void frmTeams::Display() { modFormUtil::GotoForm(this); }

void frmTeams::DisplayList(int, const Vb::Variant& OwnerID, const Vb::Variant&) {
  ResumeNext([&] {
    modFormUtil::GotoForm(this);
    // A blank owner clears the filter value and switches the filter off, so the list shows every
    // team.
    ui->fltUser->SetValue(modUtil::IsBlank(OwnerID) ? QVariant() : OwnerID.toQVariant());
    ui->fltUser->SetFilterOn(!modUtil::IsBlank(OwnerID));
    FilterChanged();
    // The lock is set only after the requery, so the query above still runs with the filter
    // unlocked.
    ui->fltUser->SetLocked(true);
  });
}

void frmTeams::FilterChanged() {
  list_->SetFilterTitle(title());
  list_->Requery();
}

void frmTeams::columnSetUp() {
  list_->ShowColumns({"Team", "Name", "PartOf", "Leader", "User_Navn", "Created"}, QStringLiteral("Team.Column."),
                     [](nvtGridColumn* col, const QString& field) {
                       // Only the Created column gets a format; the other columns keep the grid's
                       // defaults.
                       if (field.compare(QStringLiteral("Created"), Qt::CaseInsensitive) == 0)
                         col->SetNumberFormat(QStringLiteral("Short Date"));
                     });
}

RecordForm* frmTeams::editor() const { return FormRegistry::Record(QStringLiteral("frmTeam")); }

void frmTeams::GridMouseUp(int button, int x, int y) {
  list_->GridMouseUp(button, x, y, [this] { return editor(); });
}

void frmTeams::NewClick() {
  ResumeNext([this] {
    // When no editor is registered under that name, nothing happens.
    if (RecordForm* form = editor()) form->DisplayNew(ui->dat->Recordset());
  });
}
