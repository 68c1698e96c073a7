/*
 * Implements the user administration window, one user row bound to the datUser data control.
 * Construction restricts what each box accepts, wires buttons and signals, and runs load(). load()
 * adapts the form to the database version and the current user's rights, sets up the teams page,
 * binds the controls and assigns the row query. Every record move goes through reposition(), which
 * resets the per-box edited flags, refreshes buttons and restarts the timer that later reloads the
 * team memberships. OK and a save on navigation both pass readyToStore() (Validate, then password
 * hashing) before the row is stored. Focus-out checks run through eventFilter and fire only after
 * the user has typed in the box.
 */
#include "bruger.h"

#include "Clock.h"
#include "CodeChoice.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FlytUser.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "NumberText.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "PasswordHash.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "UserRules.h"
#include "frmDrp.h"
#include "frmTeam.h"
#include "modConfig.h"
#include "modCurrency.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTeams.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"
#include "ui_bruger.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Tab indexes of SSTab1, in the same order as the frames returned by page().
constexpr int kPageUser = 0;
constexpr int kPageParameters = 1;
constexpr int kPageTeams = 2;
constexpr int kPageGroupware = 3;

// Groupware kinds.
constexpr int kOutlook = 1;
constexpr int kGroupWise = 2;
constexpr int kNotes = 3;

// Validate requires the first five of these boxes to be filled, but not the inbox folder. Each
// box's label is found by replacing the "txt" prefix with "lbl".
const char* const kNotesBoxes[] = {"txtLNFullServerName", "txtLNServerName",     "txtLNMailDbName",
                                   "txtLNFullUserName",   "txtLNCalendarFolder", "txtLNInboxFolder"};

// Typed letters become capitals.
void capitals(QLineEdit* e) {
  // Reacts only to textEdited, so text set by code or by the binding is left alone. setText would
  // move the caret to the end, so the caret is restored. Text already in capitals returns early.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int caret = e->cursorPosition();
    e->setText(upper);
    e->setCursorPosition(caret);
  });
}

void onlyTyped(QLineEdit* e, const QString& pattern) {
  // The validator is parented to the box, which owns it.
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
}

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

QString withBackslash(const QString& folder) {
  const QString t = folder.trimmed();
  if (t.isEmpty() || t.endsWith(u'\\') || t.endsWith(u'/')) return t;
  return t + u'\\';
}

}  // namespace

bruger::bruger(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::bruger>()) {
  ui->setupUi(this);
  ui->fraGroupware->AddDeclaredOptions();
  // What typing may put into the boxes.
  // No length limit on typing the id: an id longer than four characters is refused with a
  // message when the row is saved (Users.InvalidId), never cut short without a word.
  capitals(ui->txtID);
  // Lower-case letters pass this pattern and are then turned into capitals by the textEdited
  // handler set up just before.
  onlyTyped(ui->txtID, QStringLiteral("[A-Za-z0-9]*"));
  capitals(ui->txtPassword);
  onlyTyped(ui->txtPhone, QStringLiteral("[0-9 ()+-]*"));
  onlyTyped(ui->txtMobile, QStringLiteral("[0-9 ()+-]*"));
  // At most four digits. UserRules::LevelProblem decides whether the typed level is acceptable.
  onlyTyped(ui->txtLevel, QStringLiteral("[0-9]{0,4}"));
  onlyTyped(ui->txtOfferGroup, QStringLiteral("[0-9]?"));
  // One digit here. Validate then accepts only 1 to 4.
  onlyTyped(ui->txtCategory, QStringLiteral("[0-9]?"));
  onlyTyped(ui->txtDays, QStringLiteral("[0-9]*"));
  onlyTyped(ui->txtAlarm, QStringLiteral("[0-9]*"));
  onlyTyped(ui->txtModemPort, QStringLiteral("[0-9]?"));
  // The rate label starts at 100 with two decimals until a currency is chosen.
  ui->lblRate->setText(Desktop::numberText(100, 2));
  ui->grdTeams->SetAllowAddNew(true);
  ui->grdTeams->SetAllowDelete(true);
  // Single-shot and restarted by every reposition(), so quick moves through the rows reload the
  // teams once, 300 ms after the last move.
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(300);
  connect(ui->cmdBrowseWp, &QPushButton::clicked, this, [this] { browse(ui->txtWpPath, ui->txtWpProgram); });
  connect(ui->cmdBrowseSs, &QPushButton::clicked, this, [this] { browse(ui->txtSsPath, ui->txtSsProgram); });
  connect(ui->Command3d1, &QPushButton::clicked, this, [this] { NewClick(); });
  connect(ui->Command3d2, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(ui->Command3d3, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(ui->Command3d4, &QPushButton::clicked, this, [this] { ReportClick(); });
  connect(ui->Command3d5, &QPushButton::clicked, this, [this] { HelpClick(); });
  connect(timer_, &QTimer::timeout, this, [this] { RefreshTeams(); });
  connect(ui->txtIndexId, &QLineEdit::textEdited, this, [this] { IndexSearch(false); });
  connect(ui->txtIndexName, &QLineEdit::textEdited, this, [this] { IndexSearch(true); });
  connect(ui->txtQuickSearch, &QLineEdit::returnPressed, this, [this] { QuickSearchUser(); });
  connect(ui->txtName, &QLineEdit::textEdited, this, [this] { nameEdited_ = true; });
  connect(ui->txtPostcode, &QLineEdit::textEdited, this, [this] { postcodeEdited_ = true; });
  connect(ui->txtDays, &QLineEdit::textEdited, this, [this] { daysEdited_ = true; });
  connect(ui->txtAlarm, &QLineEdit::textEdited, this, [this] { alarmEdited_ = true; });
  connect(ui->txtWpPath, &QLineEdit::textEdited, this, [this] { wpPathEdited_ = true; });
  connect(ui->txtSsPath, &QLineEdit::textEdited, this, [this] { ssPathEdited_ = true; });
  // Example: a port of "3" unticks Tapi, while "0" or a blank box ticks it. Only 1 to 4 count as a
  // modem port.
  connect(ui->txtModemPort, &QLineEdit::textChanged, this, [this](const QString& t) {
    bool ok = false;
    const int port = t.trimmed().toInt(&ok);
    ui->chkTapi->setChecked(!(ok && port >= 1 && port <= 4));
  });
  // clicked fires only on a user click, not when the binding sets the box, and only ticking starts
  // the deactivation.
  connect(ui->chkInactive, &QCheckBox::clicked, this, [this](bool on) {
    if (on) DeactivateUser();
  });
  connect(ui->cboWordProcessor, &CodeCombo::Chosen, this, [this](int code) { wordProcessorChosen(code); });
  connect(ui->cboSpreadsheet, &CodeCombo::Chosen, this, [this](int code) { spreadsheetChosen(code); });
  // The Notes folder names are filled only on this user choice. A row that is loaded keeps its
  // stored folders.
  connect(ui->fraGroupware, &CodeOptions::Chosen, this, [this](int code) {
    ShowGroupwareFields();
    if (code == kNotes) {
      // Chosen by the user: the Notes folders get their fixed names.
      Control<QLineEdit>("txtLNCalendarFolder")->setText(QStringLiteral("($Calendar)|Calendar"));
      Control<QLineEdit>("txtLNInboxFolder")->setText(QStringLiteral("($Inbox)"));
    }
  });
  connect(ui->dcbCurrency, &nvtBasicCombo::Change, this, [this](bool) { currencyChanged(); });
  // The filter lets eventFilter run the focus-out checks for these six boxes.
  for (QWidget* w : {static_cast<QWidget*>(ui->txtName), static_cast<QWidget*>(ui->txtPostcode),
                     static_cast<QWidget*>(ui->txtDays), static_cast<QWidget*>(ui->txtAlarm),
                     static_cast<QWidget*>(ui->txtWpPath), static_cast<QWidget*>(ui->txtSsPath)})
    w->installEventFilter(this);
  load();
}

// The grid is detached from the data control before the ui object and its controls are destroyed.
bruger::~bruger() { ui->grdTeams->SetDataSource(nullptr); }

Controls::DataControl* bruger::Data() const { return ui->datUser; }
Controls::DataControl* bruger::TeamData() const { return ui->datTeams; }
nvtRecordGrid* bruger::TeamGrid() const { return ui->grdTeams; }
QTabWidget* bruger::Pages() const { return ui->SSTab1; }

// The index is not checked; it must be 0 to 3.
QFrame* bruger::page(int index) const {
  QFrame* const pages[] = {ui->fraPage_0, ui->fraPage_1, ui->fraPage_2, ui->fraPage_3};
  return pages[index];
}

void bruger::load() {
  NvtLib::WorkScope work(QStringLiteral("Load bruger"));
  const QString where = QStringLiteral("bruger.Load");
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(ui->datUser); });
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(ui->datTeams); });
  searchById_.reset();
  searchByName_.reset();
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext(where, [this] {
    modTranslateUtil::TranslateForm(this);
    // Each page frame carries its translation key in the "TabKey" property. An untranslated key
    // keeps the designer's tab text.
    for (int i = 0; i < 4; ++i) {
      const QString text = modTranslateUtil::GetText(page(i)->property("TabKey").toString(), QString());
      if (!text.isEmpty()) ui->SSTab1->setTabText(i, text);
    }
  });

  // Groupware from database version 5.15; older databases keep only the mailbox.
  groupwareOn_ = modVersionCheck::DbVersionAtLeast(5, 15);
  if (!groupwareOn_) {
    modStdDataCtl::DisconnectControl(ui->fraGroupware);
    // These DataField clearings happen before BindFormControls runs further down in load().
    ui->fraGroupware->setProperty("DataField", QVariant());
    ui->fraGroupware->hide();
  }
  if (modVersionCheck::DbVersionAtLeast(6, 3)) {
    modCurrency::SetUpCurrencyCombo(ui->dcbCurrency);
  } else {
    ui->dcbCurrency->setProperty("DataField", QVariant());
    for (QWidget* w : {static_cast<QWidget*>(ui->dcbCurrency), static_cast<QWidget*>(ui->lblCurrency),
                       static_cast<QWidget*>(ui->lblRate), findChild<QWidget*>(QStringLiteral("lblRateCaption"))})
      if (w) w->hide();
  }
  if (!modVersionCheck::DbVersionAtLeast(5, 6)) {
    ui->chkSuper->setProperty("DataField", QVariant());
    ui->chkSuper->hide();
  }
  if (!modVersionCheck::DbVersionAtLeast(5, 9))
    Control<QLineEdit>("txtMailboxName")->setProperty("DataField", QVariant());

  // The office programs.
  ui->cboWordProcessor->AddCode(
      0, modTranslateUtil::GetText(QStringLiteral("Users.NoWordProcessor"), QStringLiteral("No word processor")));
  // Codes paired with captions. wordProcessorChosen reads the caption's start to choose the
  // program name.
  const std::pair<int, const char*> wordProcessors[] = {
      {11, "Word 97/2000 for Windows"},          {7, "Word for Windows ver. 7.0 Dansk"},
      {8, "Word for Windows ver. 7.0 English"},  {10, "Word for Windows ver. 7.0 Svensk"},
      {13, "Word for Windows ver. 7.0 Deutsch"}, {14, "WordPerfect 9 Dk SP1 (Build 9.0.0.588)"}};
  for (const auto& [code, caption] : wordProcessors) ui->cboWordProcessor->AddCode(code, QString::fromLatin1(caption));
  ui->cboSpreadsheet->AddCode(
      0, modTranslateUtil::GetText(QStringLiteral("Users.NoSpreadsheet"), QStringLiteral("No spreadsheet")));
  const std::pair<int, const char*> spreadsheets[] = {
      {5, "Excel 2000"}, {4, "Excel 97"}, {3, "Excel 95"}, {2, "Excel 5"}};
  for (const auto& [code, caption] : spreadsheets) ui->cboSpreadsheet->AddCode(code, QString::fromLatin1(caption));

  // The teams page.
  bool teams = false;
  // The teams page shows when teams are enabled and the user is an administrator, or when teams
  // are enabled and the current user has the team right.
  ResumeNext([&] { teams = modTeams::TeamsEnabled() && Rights::Administrator(); });
  ResumeNext([&] { teams = teams || (modTeams::TeamsEnabled() && NvtLib::globalContext().CurrentUser().TeamRight()); });
  ui->SSTab1->setTabVisible(kPageTeams, teams);
  if (teams) {
    // drpTeam_ exists only when the teams page is shown, which is why closeEvent checks it.
    drpTeam_ = new frmDrp(this);
    drpTeam_->SetGrd(ui->grdTeams);
    drpTeam_->SetDatafield(QStringLiteral("Team"));
    ResumeNext(where, [this] {
      drpTeam_->SetSql(QStringLiteral(
          "SELECT Teams.Team AS ValueField, (user.User_ID & ' - ' & Teams.Name) AS DisplayField, user.User_ID, "
          "Teams.Name FROM user RIGHT JOIN Teams ON user.User_Nummer = Teams.Leader ORDER BY User_ID, Teams.Name"));
    });
    connect(ui->grdTeams, &nvtRecordGrid::InitColumnProps, this, [this] {
      ResumeNext([this] {
        for (int i = 0; i < ui->grdTeams->Cols(); ++i) {
          nvtGridColumn* c = ui->grdTeams->Columns(i);
          const QString caption =
              modTranslateUtil::GetText(QStringLiteral("Users.TeamColumn.") + c->DataField(), QString());
          if (!caption.isEmpty()) c->SetCaption(caption);
          // Every column is locked except Role. The drop column is unlocked again further down,
          // after this loop.
          c->SetLocked(c->DataField().compare(QStringLiteral("Role"), Qt::CaseInsensitive) != 0);
          if (c->DataField().compare(QStringLiteral("Created"), Qt::CaseInsensitive) == 0)
            c->SetNumberFormat(QStringLiteral("Short Date"));
        }
        modGrdUtil::AttachDropToColumn(ui->grdTeams, QStringLiteral("Team"), drpTeam_);
        if (nvtGridColumn* drop = ui->grdTeams->Columns(QStringLiteral("Drop_Team"))) drop->SetLocked(false);
        modGrdUtil::AddJumpColumn(ui->grdTeams, QStringLiteral("Team"), QStringLiteral(">>"));
        modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->grdTeams);
      });
    });
    modGrdUtil::ConnectStandardEvents(ui->grdTeams);
    connect(ui->grdTeams, &nvtRecordGrid::BeforeDelete, this, [this](bool& cancel, int& prompt) {
      modGrdUtil::Std_SSDBGrid_BeforeDelete(ui->grdTeams, cancel, prompt, {});
    });
    // Only a row being added is filled. The membership gets the key of the user shown, and a
    // creation time unless one is already set.
    connect(ui->grdTeams, &nvtRecordGrid::BeforeUpdate, this, [this](bool&) {
      ResumeNext([this] {
        auto rs = ui->datTeams->Recordset();
        if (!rs || rs->EditMode() != Jet::dbEditAdd) return;
        // A new membership belongs to the user shown; it is made now.
        rs->Fields(QStringLiteral("User_Nummer")).SetValue(RecordID().toQVariant());
        if (rs->Fields(QStringLiteral("Created")).Value().isNull())
          rs->Fields(QStringLiteral("Created")).SetValue(Desktop::appClock().now());
      });
    });
    connect(ui->grdTeams, &nvtRecordGrid::BtnClick, this, [this] { teamJump(); });
  }

  // Slots run in connection order. The rights check in validateEvent therefore comes before the
  // standard events, and readyToStore comes last.
  ui->datUser->BindFormControls(this);
  // Before the save question: a row the user may not change is never saved.
  connect(ui->datUser, &Controls::DataControl::Validate, this,
          [this](int& action, bool& save) { validateEvent(action, save); });
  modStdDataCtl::WireStandardEvents(
      ui->datUser, this, [] { return QString(); }, [this] { return ui->lblTitle->text(); },
      [this] { return Vb::Variant(ui->txtName->text()); });
  // A row saved on the way to another one passes the same checks as OK; a wrong one keeps the form on it.
  connect(ui->datUser, &Controls::DataControl::Validate, this, [this](int& action, bool& save) {
    if (save && !readyToStore()) {
      action = 0;
      save = false;
    }
  });
  connect(ui->datUser, &Controls::DataControl::Reposition, this, [this] { reposition(); });

  // With the start-empty switch the WHERE (1=2) query shows no row until the user searches.
  const bool startEmpty = modConfig::GetConfigSwitch(tcfgUserSetStartEmpty);
  ResumeNext(where, [&] {
    QString sql = startEmpty ? QStringLiteral("SELECT * FROM User WHERE (1=2)")
                             : QStringLiteral("SELECT * FROM User ORDER BY User_Navn");
    // Anybody but an administrator sees his own row alone.
    if (!Rights::Administrator())
      sql = QStringLiteral("SELECT * FROM User WHERE ") +
            modDBUtil::SqlIdCondition(QStringLiteral("User_Nummer"), Vb::Variant(Session().CurrentUserNo));
    modStdDataCtl::Std_Data_Assign_Sql(ui->datUser, sql);
  });

  // The same controls are hidden for every non-administrator; New also returns early in NewClick.
  if (!Rights::Administrator()) {
    ui->chkCalendar->hide();
    ui->fraRights->hide();
    ui->Command3d1->hide();
    ui->lblPassword->hide();
    ui->txtPassword->hide();
  }
  // Run once by hand so that buttons, caption and the team timer match the first row.
  reposition();
}

// The key comes from the bound number box. A blank or non-numeric text, as on a new row, gives
// Null.
Vb::Variant bruger::RecordID() const {
  const QString t = ui->txtUserNummer->text().trimmed();
  if (t.isEmpty()) return Vb::Variant::null();
  bool ok = false;
  const int n = t.toInt(&ok);
  return ok ? Vb::Variant(n) : Vb::Variant::null();
}

void bruger::Display(const Vb::Variant& id, const QString&, const QString&) {
  NvtLib::WorkScope work(QStringLiteral("bruger.Display"));
  ResumeNext(QStringLiteral("bruger.Display"), [&] {
    modFormUtil::GotoForm(this);
    // The current recordset is searched first. The query is replaced by this one user only when no
    // current row matches.
    const QString condition = QStringLiteral("User_Nummer=") + modDBUtil::SqlValue(id);
    if (ui->datUser->Recordset()) {
      if (!ui->datUser->FindFirst(condition)) return;  // the changed row was kept
      if (!ui->datUser->Recordset()->NoMatch()) return;
    }
    modStdDataCtl::Std_Data_Assign_Sql(ui->datUser, QStringLiteral("SELECT * FROM [user] WHERE ") + condition);
  });
}

bool bruger::adding() const {
  const auto& rs = ui->datUser->Recordset();
  return rs && rs->EditMode() == Jet::dbEditAdd;
}

bool bruger::ownRow() const {
  const Vb::Variant id = RecordID();
  // A new row (Null key) is never the user's own row.
  return !id.isNull() && id.toLong() == Session().CurrentUserNo;
}

void bruger::reposition() {
  ResumeNext([this] {
    modStdDataCtl::SetFormCaptionWithPosition(ui->datUser, ui->lblTitle->text(), Vb::Variant(ui->txtName->text()));
  });
  ResumeNext([this] { UpdateUserButtons(); });
  // Clearing these flags stops focus-out checks from firing for values that were loaded rather
  // than typed. The typed password is cleared so it never carries over to another row.
  nameEdited_ = postcodeEdited_ = daysEdited_ = alarmEdited_ = wpPathEdited_ = ssPathEdited_ = false;
  ui->txtPassword->clear();
  // The grid stays disabled until RefreshTeams has loaded the memberships of the new row.
  ui->grdTeams->setEnabled(false);
  timer_->start();
}

bool bruger::UpdateUserButtons() {
  const auto& rs = ui->datUser->Recordset();
  bool onRow = false;
  bool editing = false;
  try {
    onRow = rs && !rs->BOF() && !rs->EOF();
    editing = rs && rs->EditMode() != Jet::dbEditNone;
  } catch (...) {
  }
  const bool isNew = adding();
  const bool enabled = isNew || onRow;
  bool changed = false;
  // Pages and index boxes are switched only when enabled flips. The return value tells the caller
  // whether that happened.
  if (lastEnabled_ != (enabled ? 1 : 0)) {
    lastEnabled_ = enabled ? 1 : 0;
    for (int i = 0; i < 4; ++i) page(i)->setEnabled(enabled);
    ui->txtIndexId->setEnabled(enabled);
    ui->txtIndexName->setEnabled(enabled);
    ui->lblIndex->setEnabled(enabled);
    changed = true;
  }
  // Report needs a current row that is not being edited. The id can be typed only while adding.
  ui->Command3d4->setEnabled(!editing && onRow);
  ui->Command3d1->setEnabled(!isNew);
  ui->txtID->setReadOnly(!isNew);
  const QString builtin = InstallationSettings::BuiltinAdminId();
  // The built-in administrator's name and master flag cannot be changed.
  const bool nameLocked = !builtin.isEmpty() && ui->txtID->text() == builtin;
  ui->txtName->setReadOnly(nameLocked);
  for (QLineEdit* e : {ui->txtID, ui->txtName}) {
    QPalette p = e->palette();
    // Read-only boxes take the button colour so the lock is visible.
    p.setColor(QPalette::Base, e->isReadOnly() ? QApplication::palette().color(QPalette::Button)
                                               : QApplication::palette().color(QPalette::Base));
    e->setPalette(p);
  }
  ui->chkMaster->setEnabled(!nameLocked);
  ShowGroupwareFields();
  return changed;
}

void bruger::ShowGroupwareFields() {
  if (!groupwareOn_) return;
  const QVariant v = ui->fraGroupware->Code();
  // No chosen option counts as kind 0, which hides all groupware boxes.
  const int kind = v.isValid() ? v.toInt() : 0;
  auto show = [this](const char* name, bool on) {
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(on);
  };
  show("lblMailbox", kind == kOutlook);
  show("txtMailboxEntryId", kind == kOutlook);
  show("lblMailboxName", kind == kOutlook || kind == kGroupWise);
  show("txtMailboxName", kind == kOutlook || kind == kGroupWise);
  for (const char* name : kNotesBoxes) {
    show(name, kind == kNotes);
    // Example: "txtLNMailDbName" gives the label "lblLNMailDbName".
    show((QByteArray("lbl") + QByteArray(name).mid(3)).constData(), kind == kNotes);
  }
}

void bruger::RefreshTeams() {
  // Stopped so a call from elsewhere does not leave a later timeout pending.
  timer_->stop();
  if (!ui->SSTab1->isTabVisible(kPageTeams)) return;
  ResumeNext([this] {
    ui->grdTeams->setUpdatesEnabled(false);
    modStdDataCtl::Std_Data_Assign_Sql(
        ui->datTeams, QStringLiteral("SELECT TeamMembers.* FROM TeamMembers WHERE ") +
                          modDBUtil::SqlIdCondition(QStringLiteral("TeamMembers.User_Nummer"), RecordID()));
    if (ui->grdTeams->DataSource() != ui->datTeams) ui->grdTeams->SetDataSource(ui->datTeams);
    modGrdUtil::FitGridColumns(ui->grdTeams);
  });
  ui->grdTeams->setUpdatesEnabled(true);
  // Memberships can be edited only on a saved row, because the BeforeUpdate handler writes
  // RecordID() into each new membership.
  ui->grdTeams->setEnabled(!RecordID().isNull() && !adding());
}

void bruger::teamJump() {
  ResumeNext([this] {
    nvtGridColumn* team = ui->grdTeams->Columns(QStringLiteral("Team"));
    if (!team) return;
    const Vb::Variant value(team->Value());
    if (modUtil::IsBlank(value)) return;
    // Opens the team card of the Team value in the current grid row; a blank value opens nothing.
    FormCalls::Show<frmTeam>(QStringLiteral("frmTeam"), [&](frmTeam& card) { card.Display(int(value.toLong())); });
  });
}

bool bruger::Validate() {
  try {
    // A non-administrator may only store his own row; anything else only beeps.
    if (!Rights::Administrator() && !ownRow()) {
      Desktop::Dialogs().beep();
      return false;
    }
    auto refuse = [](const char* key, QWidget* focus, int icon = 0) {
      modTranslateUtil::ShowTextMessage(QString::fromLatin1(key), icon);
      if (focus) focus->setFocus();
      return false;
    };
    if (isBlank(ui->txtName->text())) return refuse("Text.33", ui->txtName);
    // A typed password or an already stored hash is enough.
    if (isBlank(ui->txtPassword->text()) && isBlank(ui->txtPasswordHash->text()))
      return refuse("Text.34", ui->txtPassword);
    const QString levelKey = UserRules::LevelProblem(ui->txtLevel->text());
    if (!levelKey.isEmpty()) return refuse(levelKey.toLatin1().constData(), ui->txtLevel);
    bool ok = false;
    const int category = ui->txtCategory->text().trimmed().toInt(&ok);
    if (!ok || category < 1 || category > 4) return refuse("Text.295", ui->txtCategory);
    const int kind = ui->fraGroupware->Code().isValid() ? ui->fraGroupware->Code().toInt() : 0;
    if (groupwareOn_ && kind == kGroupWise && isBlank(Control<QLineEdit>("txtMailboxName")->text()))
      modTranslateUtil::ShowTextMessage(QStringLiteral("text.ErrorNoGroupwiseID"));
    if (groupwareOn_ && kind == kNotes) {
      for (int i = 0; i < 5; ++i) {
        QLineEdit* e = Control<QLineEdit>(kNotesBoxes[i]);
        if (!isBlank(e->text())) continue;
        Desktop::Dialogs().messageBox(
            modTranslateUtil::GetText(QStringLiteral("Text.NotesParametersNotOk"),
                                      QStringLiteral("All Lotus Notes settings must be filled out.")),
            QString());
        e->setFocus();
        return false;
      }
    }
    const QString id = ui->txtID->text().trimmed();
    if (!UserRules::IsValidUserId(id)) return refuse("Users.InvalidId", ui->txtID);
    const auto sameId = UserRules::OtherUsersWithId(id, RecordID());
    // A count that cannot be read refuses the id just like a duplicate.
    if (!sameId || *sameId > 0) return refuse("Text.40", ui->txtID);
    // The last active administrator keeps the right and stays active; a count that
    // cannot be read refuses the change.
    if (!(UserRules::IsAdministrator(id, ui->chkMaster->isChecked()) && !ui->chkInactive->isChecked())) {
      const auto others = UserRules::OtherActiveAdministrators(RecordID());
      if (!others || *others == 0) return refuse("Text.39", ui->chkMaster);
    }
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("bruger.Validate"), e);
    return false;
  }
}

bool bruger::readyToStore() {
  // After the checks, a typed password replaces the stored hash. A blank box keeps the stored
  // hash.
  if (!Validate()) return false;
  // A typed password is stored only as its hash.
  if (isBlank(ui->txtPassword->text())) return true;
  const QString hash = PasswordHash::Hash(ui->txtPassword->text().trimmed());
  // An empty hash is logged and stops the save, so the password is never stored as typed.
  if (hash.isEmpty()) {
    modTavmirLog::LogError(51, QStringLiteral("The password could not be hashed"), QStringLiteral("bruger.OkClick"));
    return false;
  }
  ui->txtPasswordHash->setText(hash);
  ui->txtPassword->clear();
  return true;
}

void bruger::validateEvent(int& action, bool& save) {
  // Drops only the save. The action, such as moving to another row, goes on.
  if (save && !Rights::Administrator() && !ownRow()) save = false;
  (void)action;
}

void bruger::OkClick() {
  // inOk_ blocks re-entry, for example from Enter pressed while a save runs. The Reset guard
  // clears it on every return path.
  if (inOk_) return;
  inOk_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inOk_};
  QWidget* focus = QApplication::focusWidget();
  // Enter in the postcode box looks up the town instead of saving.
  if (focus == ui->txtPostcode) {
    postcodeEdited_ = true;
    ui->txtTown->setFocus();
    PostcodeLeft();
    return;
  }
  if (focus == ui->txtQuickSearch) {
    QuickSearchUser();
    return;
  }
  if (!readyToStore()) return;
  if (!modStdDataCtl::Std_Data_Save(ui->datUser)) return;
  ui->txtPassword->clear();
  const QString where = QStringLiteral("brugere.command3d2.click");
  const SessionState& s = Session();
  // The folder, the user list and the session are updated only after a successful save.
  ResumeNext(where, [&] { UserRules::EnsureUserFolder(s.DocumentPath, s.DataPath, ui->txtID->text()); });
  ResumeNext(where, [] { NvtLib::globalContext().Users().Refresh(); });
  const Vb::Variant saved = RecordID();
  // The session copy is refreshed only when the saved row is the logged-in user.
  if (!saved.isNull() && saved.toLong() == Session().CurrentUserNo) ResumeNext(where, [this] { sessionRefresh(); });
  reposition();
}

void bruger::sessionRefresh() {
  NvtLib::globalContext().CurrentUser().Refresh();
  SessionState& s = Session();
  // Seconds since midnight, for example 14:30:00 gives 52200.
  s.AlarmResetTime = Desktop::appClock().now().time().msecsSinceStartOfDay() / 1000;
  // A blank or non-numeric interval is stored as 0.
  s.UserPopupInterval = static_cast<qint16>(ui->txtAlarm->text().trimmed().toInt());
  s.UserWordProcessor = static_cast<qint16>(ui->cboWordProcessor->Code().toInt());
  s.UserWordProcessorProgram = ui->txtWpProgram->text().trimmed();
  s.UserSpreadsheetProgram = ui->txtSsProgram->text().trimmed();
  s.UserWordProcessorPath = ui->txtWpPath->text();
  s.UserSpreadsheetPath = ui->txtSsPath->text();
}

void bruger::CancelClick() {
  bool cancelled = false;
  ResumeNext([&] { cancelled = modStdDataCtl::Std_Data_Cancel(ui->datUser); });
  ResumeNext([] { Areas::Reports().CloseReportViewer(); });
  // The form closes only when the data control reports the cancel as done.
  if (cancelled) modFormUtil::UnloadForm(this);
}

void bruger::NewClick() {
  if (!Rights::Administrator()) return;
  if (!modStdDataCtl::Std_Data_AddNew(ui->datUser)) return;
  // Pending events are handled before the defaults are written.
  QApplication::processEvents();
  // These defaults pass Validate: level 0 is valid and category 1 is within 1 to 4.
  ui->txtLevel->setText(QStringLiteral("0"));
  ui->txtCategory->setText(QStringLiteral("1"));
  ui->txtOfferGroup->setText(QStringLiteral("0"));
  UpdateUserButtons();
  ui->SSTab1->setCurrentIndex(kPageUser);
  ui->txtName->setFocus();
}

void bruger::ReportClick() {
  ResumeNext(QStringLiteral("bruger.Report"), [] { Areas::Reports().DisplayStandardReport(1, QString()); });
}

// Help topic 87 for the parameters page, 24 for all other pages.
void bruger::HelpClick() { TARGET::ShowHelpContext(ui->SSTab1->currentIndex() == kPageParameters ? 87 : 24); }

std::shared_ptr<Jet::Recordset> bruger::User_SearchRS(const QString& text) {
  const auto& db = DatabaseContext::instance().Database();
  if (!db) return nullptr;
  // Both query definitions are made once and reused. load() resets them so they are made again.
  if (!searchById_)
    searchById_ = db->CreateQueryDef(
        QString(), QStringLiteral("SELECT * FROM [user] WHERE ([User_ID] LIKE prm) ORDER BY [User_ID]"));
  if (!searchByName_)
    searchByName_ = db->CreateQueryDef(
        QString(), QStringLiteral("SELECT * FROM [user] WHERE ([user_navn] LIKE prm) ORDER BY [User_ID]"));
  QString typed = text;
  return modDBUtil::OpenSearchQuery(typed, searchById_, searchByName_, true);
}

void bruger::QuickSearchUser() {
  // The shared data mutex makes a second search return at once while one is running. It is
  // released both inside and after the search.
  if (modStdDataCtl::GetDataMutex()) return;
  modStdDataCtl::SetDataMutex(true);
  NvtLib::WorkScope work(QStringLiteral("QuickSearch"));
  ResumeNext([this] {
    std::shared_ptr<Jet::Recordset> found = User_SearchRS(ui->txtQuickSearch->text());
    modStdDataCtl::SetDataMutex(false);
    if (!found || found->EOF()) {
      // No match leaves the form on an empty result rather than the previous row.
      modStdDataCtl::Std_Data_Assign_Sql(ui->datUser, QStringLiteral("SELECT * FROM User WHERE (1=2)"));
      UpdateUserButtons();
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.68"), 16);
      ui->txtQuickSearch->setFocus();
      return;
    }
    modDBUtil::BindDataControl(ui->datUser, found);
    UpdateUserButtons();
  });
  modStdDataCtl::SetDataMutex(false);
}

void bruger::IndexSearch(bool byName) {
  // inIndex_ keeps the setText calls below from starting another search.
  if (inIndex_) return;
  inIndex_ = true;
  QLineEdit* typed = byName ? ui->txtIndexName : ui->txtIndexId;
  // Only the text left of the caret counts. Example: typing "KN" when a row "KNI" exists shows
  // "KNI" with the caret after "KN".
  const QString prefix = typed->text().left(typed->cursorPosition());
  bool found = false;
  ResumeNext([&] {
    if (prefix.isEmpty() || !ui->datUser->Recordset()) return;
    const QString field = byName ? QStringLiteral("User_Navn") : QStringLiteral("User_ID");
    // likeLiteral makes the typed characters stand for themselves, so only the appended * is a
    // wildcard.
    found = ui->datUser->FindFirst(
                field + QStringLiteral(" LIKE ") +
                modDBUtil::SqlValue(Vb::Variant(Jet::Text::likeLiteral(prefix) + QStringLiteral("*")))) &&
            !ui->datUser->Recordset()->NoMatch();
  });
  if (found) {
    ui->txtIndexId->setText(ui->txtID->text());
    ui->txtIndexName->setText(ui->txtName->text());
  } else {
    // No match clears both index boxes and leaves only the typed prefix.
    ui->txtIndexId->clear();
    ui->txtIndexName->clear();
    typed->setText(prefix);
  }
  typed->setCursorPosition(qMin(prefix.size(), typed->text().size()));
  inIndex_ = false;
}

void bruger::NameLeft() {
  if (!nameEdited_) return;
  nameEdited_ = false;
  // An id is suggested only when none has been typed and the id box is editable, which means only
  // while adding.
  if (isBlank(ui->txtName->text()) || !isBlank(ui->txtID->text()) || ui->txtID->isReadOnly()) return;
  ui->txtID->setText(UserRules::InitialsId(ui->txtName->text()));
}

void bruger::PostcodeLeft() {
  if (!postcodeEdited_) return;
  postcodeEdited_ = false;
  const QString code = ui->txtPostcode->text().trimmed();
  if (code.isEmpty()) return;
  ResumeNext([&] {
    const auto& db = DatabaseContext::instance().Database();
    if (!db) return;
    const auto t = db->Select(QStringLiteral("SELECT [by] FROM postnummer WHERE postnummer = ") +
                              modDBUtil::SqlValue(Vb::Variant(code), Vb::vbString));
    // An unknown postcode leaves the town as it is.
    if (!t.rows.empty() && !t.rows.front().empty()) ui->txtTown->setText(t.rows.front().front().toString());
  });
}

void bruger::daysLeft() {
  if (!daysEdited_) return;
  daysEdited_ = false;
  // A blank box converts to 0 and is reported with Text.215.
  const int days = ui->txtDays->text().trimmed().toInt();
  if (days > 365)
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.218"));
  else if (days < 1)
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.215"));
  else
    return;
  // Focus is set in a later event, after the focus change that triggered the check is finished.
  QTimer::singleShot(0, ui->txtDays, [this] { ui->txtDays->setFocus(); });
}

void bruger::alarmLeft() {
  if (!alarmEdited_) return;
  alarmEdited_ = false;
  // The limit is 60; anything above it is warned and the box gets focus back.
  if (ui->txtAlarm->text().trimmed().toInt() <= 60) return;
  modTranslateUtil::ShowTextMessage(QStringLiteral("Text.219"));
  QTimer::singleShot(0, ui->txtAlarm, [this] { ui->txtAlarm->setFocus(); });
}

void bruger::folderLeft(QLineEdit* folder, QLineEdit* program, const char* key) {
  const QString t = withBackslash(folder->text());
  if (t != folder->text()) folder->setText(t);
  if (t.isEmpty()) return;
  // Warns only: the path is kept even when the program is not found in it.
  if (!modStdDisk::FileExists(modStdDisk::ToSlashes(t) + program->text().trimmed()))
    modTranslateUtil::ShowTextMessage(QString::fromLatin1(key));
}

void bruger::browse(QLineEdit* folder, QLineEdit* program) {
  const QString name = program->text().trimmed();
  const QString filter =
      name.isEmpty() ? QStringLiteral("*.exe (*.exe);;*.* (*)") : QStringLiteral("%1 (%1);;*.* (*)").arg(name);
  const QString start = isBlank(folder->text()) ? QString() : modStdDisk::ToSlashes(folder->text().trimmed()) + name;
  const QString chosen = Desktop::Dialogs().getOpenFileName(this, QString(), start, filter);
  if (chosen.isEmpty()) return;
  program->setText(modStdDisk::FileNameOfPath(chosen));
  folder->setText(withBackslash(modStdDisk::FolderOfPath(chosen)));
}

void bruger::wordProcessorChosen(int code) {
  const QString caption = ui->cboWordProcessor->currentText();
  if (caption.startsWith(QLatin1String("WordPerfect")))
    ui->txtWpProgram->clear();
  else if (caption.startsWith(QLatin1String("Word ")))
    ui->txtWpProgram->setText(code == 11 ? QString() : QStringLiteral("WinWord.exe"));
  else if (caption.startsWith(QLatin1String("Lotus")))
    ui->txtWpProgram->setText(QStringLiteral("WordPro.exe"));
}

void bruger::spreadsheetChosen(int code) {
  // Code 0, "No spreadsheet", leaves the program name as it is.
  if (code > 0) ui->txtSsProgram->setText(QStringLiteral("Excel.Exe"));
}

void bruger::currencyChanged() {
  ResumeNext([this] { modCurrency::ShowRate(ui->dcbCurrency, ui->lblRate); });
}

void bruger::DeactivateUser() {
  auto untick = [this] {
    ui->chkInactive->setChecked(false);
    // The tick is undone and the bound box is marked unchanged, so the refused tick is not stored.
    if (auto* bound = Controls::boundControlOf(ui->chkInactive)) bound->SetDataChanged(false);
  };
  if (adding()) {
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("Text.UserNotSaved"),
                                  QStringLiteral("The user has not been saved, so it cannot be deactivated.")),
        QString());
    untick();
    return;
  }
  const Vb::Variant id = RecordID();
  if (id.isNull()) {
    untick();
    return;
  }
  // The last active administrator stays active.
  if (UserRules::IsAdministrator(ui->txtID->text(), ui->chkMaster->isChecked())) {
    const auto others = UserRules::OtherActiveAdministrators(id);
    if (!others || *others == 0) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.39"));
      untick();
      return;
    }
  }
  // The tick stays only when moving the user succeeds.
  if (!FlytUser::MoveUser(static_cast<int>(id.toLong()))) untick();
}

bool bruger::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == ui->txtName) NameLeft();
    if (watched == ui->txtPostcode) PostcodeLeft();
    if (watched == ui->txtDays) daysLeft();
    if (watched == ui->txtAlarm) alarmLeft();
    if (watched == ui->txtWpPath && wpPathEdited_) {
      wpPathEdited_ = false;
      folderLeft(ui->txtWpPath, ui->txtWpProgram, "Text.216");
    }
    if (watched == ui->txtSsPath && ssPathEdited_) {
      ssPathEdited_ = false;
      folderLeft(ui->txtSsPath, ui->txtSsProgram, "Text.217");
    }
  }
  // Events are passed on, so the boxes still get their focus handling.
  return QWidget::eventFilter(watched, event);
}

void bruger::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F && (event->modifiers() & Qt::ControlModifier)) {
    ui->txtQuickSearch->setFocus();
    ui->txtQuickSearch->selectAll();
    return;
  }
  // Shift+Enter is left to the normal key handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & Qt::ShiftModifier)) {
    OkClick();
    return;
  }
  if (modStdDataCtl::DataNavigateKey(ui->datUser, event)) return;
  QWidget::keyPressEvent(event);
}

void bruger::closeEvent(QCloseEvent* event) {
  // A row the data control will not leave (for example a refused save) keeps the window open.
  if (!ui->datUser->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  if (drpTeam_) drpTeam_->Unload();
  QWidget::closeEvent(event);
}
