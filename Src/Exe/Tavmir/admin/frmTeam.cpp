/*
 * Edits one team row bound to dat, with three grids for members, sub-teams and parent teams, plus
 * a notes page and a structure page. Repositioning, switching pages, clicking an option, saving
 * and deleting all set reload_ and restart a 300 ms timer. TimerFired then refreshes any flagged
 * drop-downs and re-queries only the current page's grid, or rebuilds the structure text; after a
 * grid reload it fits the columns and sizes the drop-down to its key column. The grids can be
 * edited only with the "direct" option on a team that is already saved, and a new grid row is tied
 * to that team. Timer work waits for built_, which the constructor sets last.
 */
#include "frmTeam.h"

#include "Clock.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "frmDrp.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTeams.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmTeam.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("frmTeam");

// The key field of each grid's page: the one with the drop-down and the jump button.
const QString kKeyField[3] = {QStringLiteral("User_Nummer"), QStringLiteral("SubTeam"), QStringLiteral("Team")};

// The tab captions: key and the text when the key is missing.
struct PageText {
  const char* key;
  const char* text;
};
// One entry per tab, in tab order 0 to 4; pageCaption indexes it without a range check.
constexpr PageText kPages[5] = {{"Team.Page.Members", "Members"},
                                {"Team.Page.SubTeams", "Sub Teams"},
                                {"Team.Page.PartOf", "Part Of"},
                                {"Team.Page.Notes", "Notes"},
                                {"Team.Page.Structure", "Structure"}};

// Users whose User_Brugere flag is set are left out of the member drop-down.
const QString kUsersSql = QStringLiteral(
    "SELECT User_Nummer AS ValueField, (User_ID & ' - ' & User_Navn) AS DisplayField, User_ID, User_Navn FROM [User] "
    "WHERE NOT [User_Brugere] ORDER BY User_ID, User_Navn");
// The RIGHT JOIN keeps teams that have no leader; for those, User_ID is Null in the display text.
const QString kTeamsSql = QStringLiteral(
    "SELECT Teams.Team AS ValueField, (user.User_ID & ' - ' & Teams.Name) AS DisplayField, user.User_ID, Teams.Name "
    "FROM user RIGHT JOIN Teams ON user.User_Nummer = Teams.Leader ORDER BY User_ID, Teams.Name");

QString pageCaption(int page) {
  return modTranslateUtil::GetText(QString::fromLatin1(kPages[page].key), QString::fromLatin1(kPages[page].text));
}

QString title() { return modTranslateUtil::GetText(QStringLiteral("Team.Caption"), QStringLiteral("Team")); }

// The statement's rows whose team column is one of the teams (a comma list).
QString rowsOfTeams(const QString& select, const QString& column, const QString& teams) {
  // rowsOfTeams(sel, "TeamMembers.Team", "3,7") gives sel + " WHERE (TeamMembers.Team IN (3,7))".
  // An empty list would give "IN ()", which is why TimerFired substitutes "0".
  return select + QStringLiteral(" WHERE (") + column + QStringLiteral(" IN (") + teams + QStringLiteral("))");
}

}  // namespace

frmTeam::frmTeam(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTeam>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmTeam"));
  ui->setupUi(this);
  // Page order: 0 members, 1 sub-teams, 2 part-of.
  grids_ = {ui->grd_0, ui->grd_1, ui->grd_2};
  gridData_ = {ui->datGrid_0, ui->datGrid_1, ui->datGrid_2};
  ui->dteCreated->SetLocked(true);
  for (int page = 0; page < 3; ++page) {
    grids_[page]->SetAllowAddNew(false);
    grids_[page]->SetAllowDelete(false);
    grids_[page]->SetAllowUpdate(false);
    grids_[page]->SetDataSource(gridData_[page]);
  }
  // The filter is installed on both the editor and its viewport, because a text edit's mouse
  // events reach the viewport.
  ui->txtNotes->editor()->installEventFilter(this);
  ui->txtNotes->editor()->viewport()->installEventFilter(this);
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  ui->txtStructure->setFont(fixed);

  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  // Not single-shot: TimerFired stops the timer itself, and restarts it while the form is not yet
  // built.
  tim_->setInterval(300);

  connect(tim_, &QTimer::timeout, this, &frmTeam::TimerFired);
  connect(ui->dat, &Controls::DataControl::Reposition, this, &frmTeam::reposition);
  connect(ui->dat, &Controls::DataControl::Validate, this, &frmTeam::validate);
  connect(ui->dat, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->dat, err, response); });
  // Typing the name, or a user-made change in the leader or the notes, puts the current row into
  // edit mode.
  connect(ui->txtName, &QLineEdit::textEdited, this, &frmTeam::userTyped);
  for (Controls::NvtControl* c :
       {static_cast<Controls::NvtControl*>(ui->dcbUser), static_cast<Controls::NvtControl*>(ui->txtNotes)})
    connect(c, &Controls::NvtControl::Change, this, [this](bool byUser) {
      if (byUser) userTyped();
    });
  connect(ui->SSIndexTab1, &QTabWidget::currentChanged, this, &frmTeam::PageChanged);
  for (QRadioButton* option : {ui->optAll, ui->optDirect})
    connect(option, &QRadioButton::clicked, this, [this] {
      // Switching between all and direct teams changes both the team list and the edit rights, so
      // the page is reloaded.
      reload_ = true;
      restart();
    });
  for (int page = 0; page < 3; ++page) {
    nvtRecordGrid* grid = grids_[page];
    connect(grid, &nvtRecordGrid::InitColumnProps, this, [this, page] { gridSetUp(page); });
    connect(grid, &nvtRecordGrid::BtnClick, this, [this, page] { JumpClick(page); });
    connect(grid, &nvtRecordGrid::HeadClick, this, [this, page](int col) { HeadClick(page, col); });
    connect(grid, &nvtRecordGrid::BeforeUpdate, this, [this, page](bool& cancel) { newGridRow(page, cancel); });
    connect(grid, &nvtRecordGrid::ColResize, this,
            [this, page](int col, bool& cancel) { colResize(page, col, cancel); });
    connect(grid, &nvtRecordGrid::BeforeDelete, this, [this, grid](bool& cancel, int& prompt) {
      modGrdUtil::Std_SSDBGrid_BeforeDelete(grid, cancel, prompt, windowTitle());
    });
    connect(grid, &nvtRecordGrid::Error, this,
            [grid](int dataError, int& response) { modGrdUtil::GridErrorHandler(grid, dataError, response); });
  }
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmTeam::OkClick);
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmTeam::NewClick);
  connect(ui->cmdDelete, &QPushButton::clicked, this, &frmTeam::DeleteClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmTeam::CancelClick);

  // Load.
  ResumeNext([this] { modDBUtil::BindDataControl(ui->dat, nullptr); });
  for (Controls::DataControl* source : gridData_) ResumeNext([source] { modDBUtil::BindDataControl(source, nullptr); });
  ui->dat->BindFormControls(this);
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  for (int page = 0; page < 5; ++page) ui->SSIndexTab1->setTabText(page, pageCaption(page));
  for (int page = 0; page < 3; ++page) {
    auto* drop = new frmDrp(this);
    drop->SetGrd(grids_[page]);
    drop->SetDatafield(kKeyField[page]);
    // The member page looks up users; the sub-team and part-of pages look up teams.
    ResumeNext([&] { drop->SetSql(page == pgMembers ? kUsersSql : kTeamsSql); });
    drops_[page] = drop;
  }
  // From here on, timer runs do their work instead of waiting.
  built_ = true;
  updateButtons();
}

frmTeam::~frmTeam() {
  for (nvtRecordGrid* grid : grids_) grid->SetDataSource(nullptr);
}

QString frmTeam::rowQuery() const {
  return QStringLiteral(
      "SELECT Teams.*, (user.User_ID & ' - ' & user.User_Navn) AS User_Navn FROM Teams LEFT JOIN user ON "
      "Teams.Leader = user.User_Nummer");
}

// The team row and the rows of the grids are the first table of their
// statements; every other table is joined to it by LEFT JOIN on that table's
// key, so a row deleted or added in a grid is a row of that first table alone.
QString frmTeam::MembersSql(const QString& teams) {
  return rowsOfTeams(QStringLiteral("SELECT TeamMembers.*, (user.User_ID & ' - ' & Teams.Name) AS PartOf_Name FROM "
                                    "(TeamMembers LEFT JOIN Teams ON TeamMembers.Team = Teams.Team) LEFT JOIN user ON "
                                    "Teams.Leader = user.User_Nummer"),
                     QStringLiteral("TeamMembers.Team"), teams);
}

// Links where the shown teams are the parent; Teams_1 supplies the parent's name for PartOf_Name.
QString frmTeam::SubTeamsSql(const QString& teams) {
  return rowsOfTeams(
      QStringLiteral("SELECT TeamLinks.*, user.User_Navn, Teams_1.Name AS PartOf_Name FROM ((TeamLinks "
                     "LEFT JOIN Teams ON TeamLinks.SubTeam = Teams.Team) LEFT JOIN user ON Teams.Leader = "
                     "user.User_Nummer) LEFT JOIN Teams AS Teams_1 ON TeamLinks.Team = Teams_1.Team"),
      QStringLiteral("TeamLinks.Team"), teams);
}

// Links where the shown teams are the sub-team, that is, the teams they belong to.
QString frmTeam::PartOfSql(const QString& teams) {
  return rowsOfTeams(QStringLiteral("SELECT TeamLinks.*, user.User_Navn FROM (TeamLinks LEFT JOIN Teams ON "
                                    "TeamLinks.Team = Teams.Team) LEFT JOIN user ON Teams.Leader = user.User_Nummer"),
                     QStringLiteral("TeamLinks.SubTeam"), teams);
}

// A page outside 0 to 2 gives nullptr.
nvtRecordGrid* frmTeam::grd(int page) const { return page >= 0 && page < 3 ? grids_[page] : nullptr; }
Controls::DataControl* frmTeam::gridData(int page) const { return page >= 0 && page < 3 ? gridData_[page] : nullptr; }
QTabWidget* frmTeam::tab() const { return ui->SSIndexTab1; }
QLineEdit* frmTeam::txtName() const { return ui->txtName; }
nvtUserCombo* frmTeam::dcbUser() const { return ui->dcbUser; }
nvtDateEntry* frmTeam::dteCreated() const { return ui->dteCreated; }
nvtMemoField* frmTeam::txtNotes() const { return ui->txtNotes; }
QPlainTextEdit* frmTeam::txtStructure() const { return ui->txtStructure; }
QRadioButton* frmTeam::optAll() const { return ui->optAll; }
QRadioButton* frmTeam::optDirect() const { return ui->optDirect; }
QPushButton* frmTeam::cmdOk() const { return ui->cmdOk; }
QPushButton* frmTeam::cmdNew() const { return ui->cmdNew; }
QPushButton* frmTeam::cmdDelete() const { return ui->cmdDelete; }
QPushButton* frmTeam::cmdCancel() const { return ui->cmdCancel; }
Controls::DataControl* frmTeam::dat() const { return ui->dat; }
frmDrp* frmTeam::Drop(int page) const { return page >= 0 && page < 3 ? drops_[page] : nullptr; }

// A missing recordset or an exception from EditMode counts as "not new".
bool frmTeam::teamIsNew() const {
  const auto& rs = ui->dat->Recordset();
  try {
    return rs && rs->EditMode() == Jet::dbEditAdd;
  } catch (...) {
    return false;
  }
}

void frmTeam::restart() {
  // Stopping before starting resets the countdown, so a burst of changes leads to a single
  // TimerFired.
  tim_->stop();
  tim_->start();
}

void frmTeam::afterDisplaySet() {
  reload_ = true;
  restart();
}

void frmTeam::presetOwnerFields(const Vb::Variant&) {
  const int userNo = DatabaseContext::instance().CurrentUserNo();
  // A user number of 0 or less leaves the leader empty.
  ui->dcbUser->SetValue(userNo > 0 ? QVariant(userNo) : QVariant());
  ui->dteCreated->SetValue(Desktop::appClock().now());
  updateButtons();
  ui->txtName->setFocus();
}

void frmTeam::reposition() {
  ResumeNext([this] { modStdDataCtl::SetFormCaptionWithPosition(ui->dat, title()); });
  updateButtons();
  reload_ = true;
  // The grids stay disabled until the timer's reload decides whether they can be used.
  for (nvtRecordGrid* grid : grids_) grid->setEnabled(false);
  restart();
}

void frmTeam::updateButtons() {
  const auto& rs = ui->dat->Recordset();
  int mode = Jet::dbEditNone;
  bool onRow = false;
  try {
    if (rs) {
      mode = rs->EditMode();
      // A new row counts as a row even before it has a position; otherwise the current record must
      // lie between BOF and EOF.
      onRow = mode == Jet::dbEditAdd || (!rs->BOF() && !rs->EOF());
    }
  } catch (...) {
  }
  // OK while editing or adding; New only when idle and a recordset exists; Delete only on an
  // existing row that is not being added. An exception leaves the mode at none.
  ui->cmdOk->setEnabled(mode != Jet::dbEditNone);
  ui->cmdNew->setEnabled(mode == Jet::dbEditNone && rs);
  ui->cmdDelete->setEnabled(mode != Jet::dbEditAdd && onRow);
}

void frmTeam::userTyped() {
  ResumeNext([this] {
    const auto& rs = ui->dat->Recordset();
    // Edit starts only from the idle state on a real row, so repeated keystrokes do not call Edit
    // again.
    if (rs && rs->EditMode() == Jet::dbEditNone && !rs->BOF() && !rs->EOF()) rs->Edit();
  });
  updateButtons();
}

void frmTeam::validate(int& action, bool& save) {
  modStdDataCtl::Std_Data_Validate_Handler(ui->dat, action, save, QString());
  // Only a save refreshes the team drop-downs and reloads, since a renamed or new team changes
  // their lists.
  if (!save) return;
  drops_[pgSubTeams]->SetNeedsRefresh(true);
  drops_[pgPartOf]->SetNeedsRefresh(true);
  reload_ = true;
  restart();
}

void frmTeam::PageChanged() {
  const int page = ui->SSIndexTab1->currentIndex();
  // The all/direct options apply only to the three grid pages.
  ui->fraOptions->setVisible(page >= 0 && page <= 2);
  reload_ = true;
  restart();
}

QString frmTeam::ShowTeamStructure() {
  const Vb::Variant id = RecordID();
  // The first line, under the sub-teams caption, calls TeamTreeText with false; the second, under
  // the part-of caption, calls it with true.
  QString text = u' ' + pageCaption(pgSubTeams).trimmed() + QStringLiteral(" - ") +
                 modTeams::TeamTreeText(id, QString(), QString(), false);
  text += u'\n';
  text += u' ' + pageCaption(pgPartOf).trimmed() + QStringLiteral(" - ") +
          modTeams::TeamTreeText(id, QString(), QString(), true);
  return text;
}

void frmTeam::TimerFired() {
  tim_->stop();
  // The first load lets events through, so the timer may fire while the
  // editor is still being built: its work waits until every page is there.
  if (!built_) {
    tim_->start();
    return;
  }
  // Drop-downs are refreshed even when no reload is pending.
  for (frmDrp* drop : drops_)
    if (drop->NeedsRefresh()) ResumeNext([drop] { drop->RefreshData(); });
  const int page = ui->SSIndexTab1->currentIndex();
  if (reload_) {
    reload_ = false;
    const Vb::Variant id = RecordID();
    const bool isNew = teamIsNew();
    QString teams;
    if (!modUtil::IsBlank(id)) {
      const QString own = QString::number(id.toLong());
      // With "all" the list is gathered by modTeams, searching up for the part-of page and the
      // other way for the others; with "direct" it is the team's own number.
      teams = ui->optAll->isChecked() ? modTeams::CollectTeamIds(id, own, page == pgPartOf) : own;
    }
    if (teams.isEmpty()) teams = QStringLiteral("0");
    shownTeams_ = teams;
    // Edit rights need both "direct" and a saved team; with "all" the rows belong to other teams.
    const bool editable = ui->optDirect->isChecked() && !isNew;
    if (page >= 0 && page <= 2) {
      nvtRecordGrid* grid = grids_[page];
      const QString sql = page == pgMembers    ? MembersSql(teams)
                          : page == pgSubTeams ? SubTeamsSql(teams)
                                               : PartOfSql(teams);
      grid->setUpdatesEnabled(false);
      grid->SetAllowAddNew(editable);
      grid->SetAllowUpdate(editable);
      grid->SetAllowDelete(editable);
      ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(gridData_[page], sql, sorts_[page]); });
      // The parent-name column is shown only while the grid is read-only.
      if (nvtGridColumn* col = grid->Columns(QStringLiteral("PartOf_Name"))) col->SetVisible(!editable);
      grid->setUpdatesEnabled(true);
      fit_ = true;
      // A blank id or a new team leaves the grid disabled after it is filled.
      grid->setEnabled(!modUtil::IsBlank(id) && !isNew);
    } else if (page == pgStructure) {
      ResumeNext([this] { ui->txtStructure->setPlainText(ShowTeamStructure()); });
    }
  }
  // A fit follows only a grid reload, and each fit asks for the drop-down width to be synced next.
  if (fit_ && page >= 0 && page <= 2) {
    fit_ = false;
    ResumeNext([&] { modGrdUtil::FitGridColumns(grids_[page]); });
    dropWidth_ = true;
  }
  if (dropWidth_ && page >= 0 && page <= 2) {
    dropWidth_ = false;
    ResumeNext([&] {
      // The drop-down is given the width of the key field's Drop_ column.
      if (nvtGridColumn* col = grids_[page]->Columns(QStringLiteral("Drop_") + kKeyField[page]))
        drops_[page]->SetDropWidth(col->Width());
    });
  }
}

void frmTeam::gridSetUp(int page) {
  nvtRecordGrid* grid = grids_[page];
  const QString key = kKeyField[page];
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    const QString field = col->DataField();
    // The caption comes from "Team.Column.<field>" and falls back to the field name.
    col->SetCaption(modTranslateUtil::GetText(QStringLiteral("Team.Column.") + field, field));
  }
  // Page 2 shows the parent team's leader beside the parent team, nothing of the sub-team.
  if (page == pgPartOf)
    if (nvtGridColumn* col = grid->Columns(QStringLiteral("Role"))) col->SetVisible(false);
  ResumeNext([&] { modGrdUtil::AddJumpColumn(grid, key, QStringLiteral(">>")); });
  ResumeNext([&] { modGrdUtil::AttachDropToColumn(grid, key, drops_[page]); });
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    const bool role = col->DataField().compare(QStringLiteral("Role"), Qt::CaseInsensitive) == 0;
    // Every column is locked except drop-down columns, Role and button columns, so rows are built
    // from the drop-downs and Role alone.
    col->SetLocked(!col->DropDown() && !role && col->Style() != nvtGridColumn::StyleButton);
  }
  ResumeNext([&] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

void frmTeam::newGridRow(int page, bool&) {
  ResumeNext([&] {
    const auto rs = gridData_[page]->Recordset();
    // Only a row being added is filled in. On the part-of page the shown team becomes the SubTeam;
    // on the other pages it becomes the Team.
    if (!rs || rs->EditMode() != Jet::dbEditAdd) return;
    const Vb::Variant id = RecordID();
    if (modUtil::IsBlank(id)) return;
    modDBUtil::SetFieldValue(*rs, page == pgPartOf ? QStringLiteral("SubTeam") : QStringLiteral("Team"), id);
    modDBUtil::SetFieldValue(*rs, QStringLiteral("Created"), Vb::Variant(Desktop::appClock().now()));
  });
}

void frmTeam::colResize(int page, int colIndex, bool& cancel) {
  nvtRecordGrid* grid = grids_[page];
  const QString where = kForm + QStringLiteral(".grd_ColResize");
  ResumeNext(where, [&] {
    nvtGridColumn* col = grid->Columns(colIndex);
    // Resizing the key column or its Drop_ column schedules a drop-down width sync on the next
    // timer run.
    if (col && (col->DataField().compare(kKeyField[page], Qt::CaseInsensitive) == 0 ||
                col->Name().startsWith(QStringLiteral("Drop_"), Qt::CaseInsensitive))) {
      dropWidth_ = true;
      restart();
    }
  });
  ResumeNext(where, [&] { modGrdUtil::Std_SSDBGrid_ColResize(grid, colIndex, cancel); });
}

void frmTeam::HeadClick(int page, int colIndex) {
  QString sort;
  ResumeNext([&] {
    sort = modGrdUtil::SortGridByColumn(grids_[page], colIndex, sorts_[page], gridData_[page]->Recordset().get());
  });
  if (sort.isEmpty()) return;
  sorts_[page] = sort;
  reload_ = true;
  // TimerFired is called directly, so the sorted rows appear at once instead of after the delay.
  TimerFired();
}

void frmTeam::gotoTeam(const Vb::Variant& id) {
  // A clone of the bound set is searched first; a team not in it is shown alone.
  Display(id);
}

void frmTeam::JumpClick(int page) {
  ResumeNext([&] {
    nvtRecordGrid* grid = grids_[page];
    // The clicked column's DataField names the field whose value is the jump target.
    nvtGridColumn* button = grid->Columns(grid->Col());
    if (!button) return;
    const QString field = button->DataField();
    nvtGridColumn* col = grid->Columns(field);
    if (!col) return;
    const Vb::Variant value(col->Value());
    if (modUtil::IsBlank(value)) return;
    if (field.compare(QStringLiteral("Team"), Qt::CaseInsensitive) == 0 ||
        field.compare(QStringLiteral("SubTeam"), Qt::CaseInsensitive) == 0) {
      gotoTeam(value);
      // Swapping between the sub-team and part-of pages keeps the team just left in view: a
      // sub-team's part-of page lists its parent.
      if (page == pgSubTeams)
        ui->SSIndexTab1->setCurrentIndex(pgPartOf);
      else if (page == pgPartOf)
        ui->SSIndexTab1->setCurrentIndex(pgSubTeams);
      return;
    }
    if (field.compare(QStringLiteral("User_Nummer"), Qt::CaseInsensitive) == 0 ||
        field.compare(QStringLiteral("User_Navn"), Qt::CaseInsensitive) == 0) {
      // Users open in the "bruger" record form when it is available; otherwise the not-available
      // message is shown.
      const QString userForm = QStringLiteral("bruger");
      if (!FormRegistry::IsAvailable(userForm)) {
        FormCalls::NotAvailable(userForm);
        return;
      }
      if (RecordForm* form = FormRegistry::Record(userForm)) form->Display(value);
    }
  });
}

void frmTeam::OkClick() {
  // HandleEnterKey may consume the click first, in which case nothing is saved.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  modStdDataCtl::Std_Data_Save(ui->dat, QString());
  drops_[pgSubTeams]->SetNeedsRefresh(true);
  drops_[pgPartOf]->SetNeedsRefresh(true);
  updateButtons();
  // The drop-downs and the grids are refreshed after the save call, whatever its outcome.
  reload_ = true;
  restart();
}

void frmTeam::NewClick() {
  if (modStdDataCtl::Std_Data_AddNew(ui->dat)) presetOwnerFields(Vb::Variant::null());
}

void frmTeam::DeleteClick() {
  const Vb::Variant id = RecordID();
  if (modUtil::IsBlank(id)) return;
  const QString question =
      modTranslateUtil::GetText(QStringLiteral("Text.90"), QStringLiteral("Delete?")) + u' ' + ui->txtName->text();
  // The question adds the team's name to the translated "Delete?" text.
  if (Desktop::Dialogs().messageBox(question, windowTitle(), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question) !=
      Desktop::MsgResult::Yes)
    return;
  // The members and the links go with the team, or nothing goes.
  try {
    auto db = DatabaseContext::instance().Database();
    if (!db) return;
    Jet::Transaction transaction(*db);
    modTeams::DeleteTeamRows(id);
    // The team's member and link rows are removed in the same transaction as the team row, and
    // Commit runs only when the row delete reports success.
    if (modStdDataCtl::Std_Data_Delete(ui->dat)) transaction.Commit();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(kForm + QStringLiteral(".DeleteClick"), e);
  }
  // Refresh and reload run even when the delete was refused or threw.
  drops_[pgSubTeams]->SetNeedsRefresh(true);
  drops_[pgPartOf]->SetNeedsRefresh(true);
  reload_ = true;
  restart();
}

void frmTeam::CancelClick() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  // The form is hidden only when the cancel succeeds; the data control is then bound again with no
  // source.
  if (!modStdDataCtl::Std_Data_Cancel(ui->dat)) return;
  ResumeNext([this] { modDBUtil::BindDataControl(ui->dat, nullptr); });
  hide();
}

void frmTeam::NotesDoubleClick() {
  ResumeNext([this] {
    QPlainTextEdit* editor = ui->txtNotes->editor();
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    // The structure text is appended on a new line at the end, and the cursor is left after it.
    cursor.insertText(u'\n' + ShowTeamStructure());
    editor->setTextCursor(cursor);
  });
}

bool frmTeam::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == ui->txtNotes->editor() || watched == ui->txtNotes->editor()->viewport())) {
    NotesDoubleClick();
    // The double click is consumed, so the editor does not also select a word.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmTeam::keyPressEvent(QKeyEvent* event) {
  // Navigation keys for dat are handled before the widget sees them.
  if (modStdDataCtl::DataNavigateKey(ui->dat, event)) return;
  QWidget::keyPressEvent(event);
}

void frmTeam::closeEvent(QCloseEvent* event) {
  // Closing is refused when dat cannot leave the current row; otherwise the position is saved and
  // every drop-down is unloaded.
  if (!ui->dat->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  for (frmDrp* drop : drops_) ResumeNext([drop] { drop->Unload(); });
  QWidget::closeEvent(event);
}
