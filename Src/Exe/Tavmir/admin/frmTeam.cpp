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

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kForm = QStringLiteral("frmTeam");

// The key field of each grid's page: the one with the drop-down and the jump button.
const QString kKeyField[3] = {QStringLiteral("User_Nummer"), QStringLiteral("SubTeam"), QStringLiteral("Team")};

// The tab captions: key and the text when the key is missing.
struct PageText {
  const char* key;
  const char* text;
};
constexpr PageText kPages[5] = {{"Team.Page.Members", "Members"},
                                {"Team.Page.SubTeams", "Sub Teams"},
                                {"Team.Page.PartOf", "Part Of"},
                                {"Team.Page.Notes", "Notes"},
                                {"Team.Page.Structure", "Structure"}};

const QString kUsersSql = QStringLiteral(
    "SELECT User_Nummer AS ValueField, (User_ID & ' - ' & User_Navn) AS DisplayField, User_ID, User_Navn FROM [User] "
    "WHERE NOT [User_Brugere] ORDER BY User_ID, User_Navn");
const QString kTeamsSql = QStringLiteral(
    "SELECT Teams.Team AS ValueField, (user.User_ID & ' - ' & Teams.Name) AS DisplayField, user.User_ID, Teams.Name "
    "FROM user RIGHT JOIN Teams ON user.User_Nummer = Teams.Leader ORDER BY User_ID, Teams.Name");

QString pageCaption(int page) {
  return modTranslateUtil::GetText(QString::fromLatin1(kPages[page].key), QString::fromLatin1(kPages[page].text));
}

QString title() { return modTranslateUtil::GetText(QStringLiteral("Team.Caption"), QStringLiteral("Team")); }

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const char* tag) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QString::fromUtf8(name));
  l->setProperty("Tag", QString::fromUtf8(tag));
  return l;
}

}  // namespace

frmTeam::frmTeam(QWidget* parent) : QWidget(parent) {
  NvtLib::WorkScope work(QStringLiteral("Load frmTeam"));
  setObjectName(kForm);
  setWindowTitle(QStringLiteral("Team"));
  setProperty("Tag", QStringLiteral("Team.Caption"));

  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("txtName"));
  name_->setMaxLength(50);
  name_->setProperty("DataSource", QStringLiteral("dat"));
  name_->setProperty("DataField", QStringLiteral("Name"));
  leader_ = new nvtUserCombo(this);
  leader_->setObjectName(QStringLiteral("dcbUser"));
  leader_->setAllownull(true);
  leader_->setProperty("DataSource", QStringLiteral("dat"));
  leader_->setProperty("DataField", QStringLiteral("Leader"));
  created_ = new nvtDateEntry(this);
  created_->setObjectName(QStringLiteral("dteCreated"));
  created_->setProperty("DataSource", QStringLiteral("dat"));
  created_->setProperty("DataField", QStringLiteral("Created"));
  created_->SetLocked(true);
  form->addRow(makeLabel(this, "lblName", "Navn:", "Team.Name"), name_);
  form->addRow(makeLabel(this, "lblUser", "Bruger:", "Team.Leader"), leader_);
  form->addRow(makeLabel(this, "lblCreated", "Oprettet:", "Team.Created"), created_);
  layout->addLayout(form);

  tab_ = new QTabWidget(this);
  tab_->setObjectName(QStringLiteral("SSIndexTab1"));
  for (int page = 0; page < 3; ++page) {
    auto* grid = new nvtRecordGrid(tab_);
    grid->setObjectName(QStringLiteral("grd_%1").arg(page));
    grid->SetAllowAddNew(false);
    grid->SetAllowDelete(false);
    grid->SetAllowUpdate(false);
    grid->setEnabled(false);
    auto* source = new Controls::DataControl(this);
    source->setObjectName(QStringLiteral("datGrid_%1").arg(page));
    source->hide();
    grid->SetDataSource(source);
    grids_[page] = grid;
    gridData_[page] = source;
    tab_->addTab(grid, pageCaption(page));
  }
  notes_ = new nvtMemoField(tab_);
  notes_->setObjectName(QStringLiteral("txtNotes"));
  notes_->setProperty("DataSource", QStringLiteral("dat"));
  notes_->setProperty("DataField", QStringLiteral("Notes"));
  notes_->editor()->installEventFilter(this);
  notes_->editor()->viewport()->installEventFilter(this);
  tab_->addTab(notes_, pageCaption(pgNotes));
  structure_ = new QPlainTextEdit(tab_);
  structure_->setObjectName(QStringLiteral("txtStructure"));
  structure_->setReadOnly(true);
  structure_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  structure_->setFont(fixed);
  tab_->addTab(structure_, pageCaption(pgStructure));
  layout->addWidget(tab_, 1);

  options_ = new QWidget(this);
  options_->setObjectName(QStringLiteral("fraOptions"));
  auto* optionRow = new QHBoxLayout(options_);
  optionRow->setContentsMargins(0, 0, 0, 0);
  all_ = new QRadioButton(QStringLiteral("All"), options_);
  all_->setObjectName(QStringLiteral("optAll"));
  all_->setProperty("Tag", QStringLiteral("Team.All"));
  direct_ = new QRadioButton(QStringLiteral("Direct"), options_);
  direct_->setObjectName(QStringLiteral("optDirect"));
  direct_->setProperty("Tag", QStringLiteral("Team.Direct"));
  direct_->setChecked(true);
  optionRow->addWidget(all_);
  optionRow->addWidget(direct_);
  optionRow->addStretch();
  layout->addWidget(options_);

  auto* buttons = new QHBoxLayout;
  new_ = modFormUtil::TaggedButton(this, "cmdNew", "&Opret", "Button.New");
  delete_ = modFormUtil::TaggedButton(this, "cmdDelete", "&Slet", "Button.Delete");
  ok_ = modFormUtil::TaggedButton(this, "cmdOk", "&Ok", "Button.OK");
  ok_->setDefault(true);
  cancel_ = modFormUtil::TaggedButton(this, "cmdCancel", "&Annuller", "Button.Cancel");
  cancel_->setProperty("Cancel", true);
  buttons->addWidget(new_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  dat_ = new Controls::DataControl(this);
  dat_->setObjectName(QStringLiteral("dat"));
  dat_->hide();

  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);

  connect(tim_, &QTimer::timeout, this, &frmTeam::TimerFired);
  connect(dat_, &Controls::DataControl::Reposition, this, &frmTeam::reposition);
  connect(dat_, &Controls::DataControl::Validate, this, &frmTeam::validate);
  connect(dat_, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(dat_, err, response); });
  connect(name_, &QLineEdit::textEdited, this, &frmTeam::userTyped);
  for (Controls::NvtControl* c : {static_cast<Controls::NvtControl*>(leader_), static_cast<Controls::NvtControl*>(notes_)})
    connect(c, &Controls::NvtControl::Change, this, [this](bool byUser) {
      if (byUser) userTyped();
    });
  connect(tab_, &QTabWidget::currentChanged, this, &frmTeam::PageChanged);
  for (QRadioButton* option : {all_, direct_})
    connect(option, &QRadioButton::clicked, this, [this] {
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
  connect(ok_, &QPushButton::clicked, this, &frmTeam::OkClick);
  connect(new_, &QPushButton::clicked, this, &frmTeam::NewClick);
  connect(delete_, &QPushButton::clicked, this, &frmTeam::DeleteClick);
  connect(cancel_, &QPushButton::clicked, this, &frmTeam::CancelClick);

  // Load.
  ResumeNext([this] { modDBUtil::BindDataControl(dat_, nullptr); });
  for (Controls::DataControl* source : gridData_)
    ResumeNext([source] { modDBUtil::BindDataControl(source, nullptr); });
  dat_->BindFormControls(this);
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  for (int page = 0; page < 5; ++page) tab_->setTabText(page, pageCaption(page));
  for (int page = 0; page < 3; ++page) {
    auto* drop = new frmDrp(this);
    drop->SetGrd(grids_[page]);
    drop->SetDatafield(kKeyField[page]);
    ResumeNext([&] { drop->SetSql(page == pgMembers ? kUsersSql : kTeamsSql); });
    drops_[page] = drop;
  }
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
  return QStringLiteral(
             "SELECT TeamMembers.*, (user.User_ID & ' - ' & Teams.Name) AS PartOf_Name FROM (TeamMembers LEFT JOIN "
             "Teams ON TeamMembers.Team = Teams.Team) LEFT JOIN user ON Teams.Leader = user.User_Nummer WHERE "
             "(TeamMembers.Team IN (") +
         teams + QStringLiteral("))");
}

QString frmTeam::SubTeamsSql(const QString& teams) {
  return QStringLiteral(
             "SELECT TeamLinks.*, user.User_Navn, Teams_1.Name AS PartOf_Name FROM ((TeamLinks LEFT JOIN Teams ON "
             "TeamLinks.SubTeam = Teams.Team) LEFT JOIN user ON Teams.Leader = user.User_Nummer) LEFT JOIN Teams AS "
             "Teams_1 ON TeamLinks.Team = Teams_1.Team WHERE (TeamLinks.Team IN (") +
         teams + QStringLiteral("))");
}

QString frmTeam::PartOfSql(const QString& teams) {
  return QStringLiteral(
             "SELECT TeamLinks.*, user.User_Navn FROM (TeamLinks LEFT JOIN Teams ON TeamLinks.Team = Teams.Team) LEFT "
             "JOIN user ON Teams.Leader = user.User_Nummer WHERE (TeamLinks.SubTeam IN (") +
         teams + QStringLiteral("))");
}

nvtRecordGrid* frmTeam::grd(int page) const { return page >= 0 && page < 3 ? grids_[page] : nullptr; }
Controls::DataControl* frmTeam::gridData(int page) const { return page >= 0 && page < 3 ? gridData_[page] : nullptr; }
frmDrp* frmTeam::Drop(int page) const { return page >= 0 && page < 3 ? drops_[page] : nullptr; }

bool frmTeam::teamIsNew() const {
  const auto& rs = dat_->Recordset();
  try {
    return rs && rs->EditMode() == Jet::dbEditAdd;
  } catch (...) {
    return false;
  }
}

void frmTeam::restart() {
  tim_->stop();
  tim_->start();
}

void frmTeam::afterDisplaySet() {
  reload_ = true;
  restart();
}

void frmTeam::presetOwnerFields(const Vb::Variant&) {
  const int userNo = DatabaseContext::instance().CurrentUserNo();
  leader_->SetValue(userNo > 0 ? QVariant(userNo) : QVariant());
  created_->SetValue(Desktop::appClock().now());
  updateButtons();
  name_->setFocus();
}

void frmTeam::reposition() {
  ResumeNext([this] {
    modStdDataCtl::SetFormCaptionWithPosition(dat_, title());
  });
  updateButtons();
  reload_ = true;
  for (nvtRecordGrid* grid : grids_) grid->setEnabled(false);
  restart();
}

void frmTeam::updateButtons() {
  const auto& rs = dat_->Recordset();
  int mode = Jet::dbEditNone;
  bool onRow = false;
  try {
    if (rs) {
      mode = rs->EditMode();
      onRow = mode == Jet::dbEditAdd || (!rs->BOF() && !rs->EOF());
    }
  } catch (...) {
  }
  ok_->setEnabled(mode != Jet::dbEditNone);
  new_->setEnabled(mode == Jet::dbEditNone && rs);
  delete_->setEnabled(mode != Jet::dbEditAdd && onRow);
}

void frmTeam::userTyped() {
  ResumeNext([this] {
    const auto& rs = dat_->Recordset();
    if (rs && rs->EditMode() == Jet::dbEditNone && !rs->BOF() && !rs->EOF()) rs->Edit();
  });
  updateButtons();
}

void frmTeam::validate(int& action, bool& save) {
  modStdDataCtl::Std_Data_Validate_Handler(dat_, action, save, QString());
  if (!save) return;
  drops_[pgSubTeams]->SetNeedsRefresh(true);
  drops_[pgPartOf]->SetNeedsRefresh(true);
  reload_ = true;
  restart();
}

void frmTeam::PageChanged() {
  const int page = tab_->currentIndex();
  options_->setVisible(page >= 0 && page <= 2);
  reload_ = true;
  restart();
}

QString frmTeam::ShowTeamStructure() {
  const Vb::Variant id = RecordID();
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
  for (frmDrp* drop : drops_)
    if (drop->NeedsRefresh()) ResumeNext([drop] { drop->RefreshData(); });
  const int page = tab_->currentIndex();
  if (reload_) {
    reload_ = false;
    const Vb::Variant id = RecordID();
    const bool isNew = teamIsNew();
    QString teams;
    if (!modUtil::IsBlank(id)) {
      const QString own = QString::number(id.toLong());
      teams = all_->isChecked() ? modTeams::CollectTeamIds(id, own, page == pgPartOf) : own;
    }
    if (teams.isEmpty()) teams = QStringLiteral("0");
    shownTeams_ = teams;
    const bool editable = direct_->isChecked() && !isNew;
    if (page >= 0 && page <= 2) {
      nvtRecordGrid* grid = grids_[page];
      const QString sql = page == pgMembers ? MembersSql(teams) : page == pgSubTeams ? SubTeamsSql(teams) : PartOfSql(teams);
      grid->setUpdatesEnabled(false);
      grid->SetAllowAddNew(editable);
      grid->SetAllowUpdate(editable);
      grid->SetAllowDelete(editable);
      ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(gridData_[page], sql, sorts_[page]); });
      if (nvtGridColumn* col = grid->Columns(QStringLiteral("PartOf_Name"))) col->SetVisible(!editable);
      grid->setUpdatesEnabled(true);
      fit_ = true;
      grid->setEnabled(!modUtil::IsBlank(id) && !isNew);
    } else if (page == pgStructure) {
      ResumeNext([this] { structure_->setPlainText(ShowTeamStructure()); });
    }
  }
  if (fit_ && page >= 0 && page <= 2) {
    fit_ = false;
    ResumeNext([&] { modGrdUtil::FitGridColumns(grids_[page]); });
    dropWidth_ = true;
  }
  if (dropWidth_ && page >= 0 && page <= 2) {
    dropWidth_ = false;
    ResumeNext([&] {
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
    col->SetLocked(!col->DropDown() && !role && col->Style() != nvtGridColumn::StyleButton);
  }
  ResumeNext([&] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

void frmTeam::newGridRow(int page, bool&) {
  ResumeNext([&] {
    const auto rs = gridData_[page]->Recordset();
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
  TimerFired();
}

void frmTeam::gotoTeam(const Vb::Variant& id) {
  // A clone of the bound set is searched first; a team not in it is shown alone.
  Display(id);
}

void frmTeam::JumpClick(int page) {
  ResumeNext([&] {
    nvtRecordGrid* grid = grids_[page];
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
      if (page == pgSubTeams) tab_->setCurrentIndex(pgPartOf);
      else if (page == pgPartOf) tab_->setCurrentIndex(pgSubTeams);
      return;
    }
    if (field.compare(QStringLiteral("User_Nummer"), Qt::CaseInsensitive) == 0 ||
        field.compare(QStringLiteral("User_Navn"), Qt::CaseInsensitive) == 0) {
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
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  modStdDataCtl::Std_Data_Save(dat_, QString());
  drops_[pgSubTeams]->SetNeedsRefresh(true);
  drops_[pgPartOf]->SetNeedsRefresh(true);
  updateButtons();
  reload_ = true;
  restart();
}

void frmTeam::NewClick() {
  if (modStdDataCtl::Std_Data_AddNew(dat_)) presetOwnerFields(Vb::Variant::null());
}

void frmTeam::DeleteClick() {
  const Vb::Variant id = RecordID();
  if (modUtil::IsBlank(id)) return;
  const QString question =
      modTranslateUtil::GetText(QStringLiteral("Text.90"), QStringLiteral("Delete?")) + u' ' + name_->text();
  if (Desktop::Dialogs().messageBox(question, windowTitle(), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question) !=
      Desktop::MsgResult::Yes)
    return;
  // The members and the links go with the team, or nothing goes.
  try {
    auto db = DatabaseContext::instance().Database();
    if (!db) return;
    Jet::Transaction transaction(*db);
    modTeams::DeleteTeamRows(id);
    if (modStdDataCtl::Std_Data_Delete(dat_)) transaction.Commit();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(kForm + QStringLiteral(".DeleteClick"), e);
  }
  drops_[pgSubTeams]->SetNeedsRefresh(true);
  drops_[pgPartOf]->SetNeedsRefresh(true);
  reload_ = true;
  restart();
}

void frmTeam::CancelClick() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  if (!modStdDataCtl::Std_Data_Cancel(dat_)) return;
  ResumeNext([this] { modDBUtil::BindDataControl(dat_, nullptr); });
  hide();
}

void frmTeam::NotesDoubleClick() {
  ResumeNext([this] {
    QPlainTextEdit* editor = notes_->editor();
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u'\n' + ShowTeamStructure());
    editor->setTextCursor(cursor);
  });
}

bool frmTeam::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == notes_->editor() || watched == notes_->editor()->viewport())) {
    NotesDoubleClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmTeam::keyPressEvent(QKeyEvent* event) {
  if (modStdDataCtl::DataNavigateKey(dat_, event)) return;
  QWidget::keyPressEvent(event);
}

void frmTeam::closeEvent(QCloseEvent* event) {
  if (!dat_->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  for (frmDrp* drop : drops_) ResumeNext([drop] { drop->Unload(); });
  QWidget::closeEvent(event);
}
