/*
 * Runs the logon: Logon(mode) builds the dialog on the heap, findPlace picks the data and document
 * folders for the mode, OpenTarget opens that place's target.mdb, and the session in force is kept
 * in before_ before the user fields are cleared and the dialog is shown. A login press looks up
 * the user row, CheckUserEntry checks password and block flag, and only then are the shared
 * database's later columns and indexes added before finishLogin fills the session, stores the
 * password hash and accepts. A refused attempt puts the session back through undoAttempt; Cancel
 * either returns to the previous logon whole or closes the program down. The file-level current
 * pointer and the SessionState from Session() are the state every step shares.
 */
#include "logstart.h"

#include "Clock.h"
#include "DialogService.h"
#include "InstallationSettings.h"
#include "IntegrationFace.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "JetWorkspace.h"
#include "MainWindowHost.h"
#include "MsgBoxStyle.h"
#include "NewP.h"
#include "NvtLib.h"
#include "PasswordHash.h"
#include "ProgramInfo.h"
#include "ProtectedStorage.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "Settings.h"
#include "Splash.h"
#include "StartSupport.h"
#include "TARGET.h"
#include "modDBUtil.h"
#include "modExternal.h"
#include "modPersistenceUtil.h"
#include "modShellLink.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "ui_logstart.h"
#include "upstart.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <exception>

namespace {

// A QPointer, so it reads null once the dialog is deleted; Logon sets it only for the length of
// exec.
QPointer<logstart> current;
// Does nothing when no main window is served, so the dialog also works standing alone.
void mainWindowFollowsSession(bool caption) {
  if (MainWindowHost* host = MainWindowHost::Served()) host->FollowSession(caption);
}

// The section under which the logon's user settings (UserID, Login.SavePassword) are read and
// saved.
const QString kDpath = QStringLiteral("DPATH");

QString setting(const QString& name, const QString& fallback) {
  return modPersistenceUtil::GetUserSetting(kDpath, name, fallback);
}

// Field readers for the recordset's current row; the field name is given in Latin-1 and the value
// converted to the wanted type.
QString text(Jet::Recordset& rs, const char* field) { return rs.Fields(QString::fromLatin1(field)).Value().toString(); }
int number(Jet::Recordset& rs, const char* field) { return rs.Fields(QString::fromLatin1(field)).Value().toInt(); }
bool flag(Jet::Recordset& rs, const char* field) { return rs.Fields(QString::fromLatin1(field)).Value().toBool(); }

// Upper-cases what is typed into a box, keeping the cursor where it was.
void upperCaseTyping(QLineEdit* box) {
  // textEdited fires only on user typing, not on setText, so the setText below does not call this
  // handler again.
  QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
    const QString upper = typed.toUpper();
    // Nothing to change: returning here keeps the text and the cursor untouched.
    if (upper == typed) return;
    // setText moves the cursor to the end; the saved position puts it back where the user was
    // typing.
    const int pos = box->cursorPosition();
    box->setText(upper);
    box->setCursorPosition(pos);
  });
}

// After folders were typed in for the custom logon: offers a desktop shortcut that
// starts the program on those folders.
void offerShortcut(const QString& serverFolder, const QString& documentFolder) {
  QString desktop;
  // Without a desktop folder no shortcut is offered at all.
  if (!modShellLink::GetSpecialFolderPath(nullptr, 0, desktop)) return;
  const QString title = QStringLiteral("Tavmir Custom");
  if (Desktop::Dialogs().messageBox(QStringLiteral("Create Shortcut on Desktop?"), title, Desktop::MsgButtons::YesNo) !=
      Desktop::MsgResult::Yes)
    return;
  // An empty or all-blank name ends the offer without a shortcut.
  const QString name = Desktop::Dialogs().inputBox(QStringLiteral("Shortcut Name"), QString(), title).trimmed();
  if (name.isEmpty()) return;
  // The name is typed in: as a file name it stays inside the desktop folder.
  const QString fileName = modStdDisk::SafeFileName(name);
  // Even after SafeFileName the result must be one path element, so the .lnk file cannot land
  // outside the desktop folder.
  if (!modStdDisk::IsPathElement(fileName)) return;
  const QString program = modMain::ProgramFolder() + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  // The arguments carry both folders and the name; server "X:/srv/", documents "X:/srv/Dokument/"
  // and name "Lab" give "/s:X:/srv/ /b:X:/srv/Dokument/ /o:Lab".
  modShellLink::CreateShortcut(
      modMain::NormalizedFolder(desktop) + fileName + QStringLiteral(".lnk"), program, {},
      QStringLiteral("/s:") + serverFolder + QStringLiteral(" /b:") + documentFolder + QStringLiteral(" /o:") + name,
      {}, 0, 1);
}

}  // namespace

logstart::logstart(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::logstart>()) {
  ui->setupUi(this);
  // A title bar without close button: the window is left only through Login, Cancel, Esc or the
  // hidden Exit action.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  upperCaseTyping(ui->txtUserId);
  upperCaseTyping(ui->txtPassword);
  upperCaseTyping(ui->txtNewPassword);
  // A new id clears both password boxes, so a password typed or remembered for one id is never
  // sent with another.
  connect(ui->txtUserId, &QLineEdit::textChanged, this, [this] {
    ui->txtPassword->clear();
    ui->txtNewPassword->clear();
    updateLoginEnabled();
  });
  connect(ui->txtPassword, &QLineEdit::textChanged, this, [this] { updateLoginEnabled(); });
  // The choice is saved at once on each click; Logon reads it back when the dialog is next opened.
  connect(ui->chkSavePassword, &QCheckBox::clicked, this, [this](bool checked) {
    modPersistenceUtil::SaveUserSetting(kDpath, QStringLiteral("Login.SavePassword"),
                                        checked ? QStringLiteral("1") : QStringLiteral("0"));
  });
  connect(ui->cmdLogin, &QPushButton::clicked, this, [this] { loginClicked(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { TARGET::ShowHelpContext(1); });
  // Exit goes through the Cancel button and so does nothing while a cancel is already running and
  // the button is disabled.
  connect(ui->mnuExit, &QAction::triggered, this, [this] {
    if (ui->cmdCancel->isEnabled()) ui->cmdCancel->click();
  });
  ui->menuBar->setVisible(false);
}

logstart::~logstart() = default;

logstart* logstart::Current() { return current; }

void logstart::updateLoginEnabled() {
  // Login is pressable only when both id and password hold more than blanks.
  ui->cmdLogin->setEnabled(!ui->txtUserId->text().trimmed().isEmpty() && !ui->txtPassword->text().trimmed().isEmpty());
}

void logstart::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Logon prefills the id from the last logon, so the password box then takes the focus.
  if (!ui->txtUserId->text().isEmpty())
    ui->txtPassword->setFocus();
  else
    ui->txtUserId->setFocus();
  // The remembered password is filled in only when saving passwords is ticked; filling it enables
  // Login through the textChanged handler.
  if (ui->chkSavePassword->isChecked()) {
    if (const auto remembered = Secrets().lookup(QString::fromLatin1(kLogonPasswordName)))
      ui->txtPassword->setText(*remembered);
  }
  QGuiApplication::restoreOverrideCursor();
}

void logstart::reject() {
  // Esc and the window's close press Cancel.
  if (!cancelling_) cancelClicked();
}

// Where the user is to work (the folders of the mode, asked for or from the settings): nothing when the
// dialog goes on there, else the logon's result (False when the user gave up; a logon at another place).
std::optional<bool> logstart::findPlace(int mode) {
  // Mode 3 takes the command-line folders and asks for any that is missing; mode 1 uses the server
  // folders and may offer the local ones; mode 2 uses the local folders; any other mode clears the
  // caption and gives up.
  SessionState& s = Session();
  bool goOn = false;
  if (mode == 3) {
    placeCaption_ = s.CmdLineTitle;
    dataFolder_ = s.CmdLineDatabasePath;
    documentFolder_ = s.CmdLineDocumentPath;
    if (dataFolder_.isEmpty() || documentFolder_.isEmpty()) {
      const QString server = Desktop::Dialogs().inputBox(QStringLiteral("Server Path:"), QString(), QString());
      // An empty answer to either prompt ends the logon with False.
      if (server.isEmpty()) return false;
      dataFolder_ = modMain::NormalizedFolder(server);
      const QString docs = Desktop::Dialogs().inputBox(QStringLiteral("Document Path:"), QString(),
                                                       dataFolder_ + QStringLiteral("Dokument"));
      if (docs.isEmpty()) return false;
      documentFolder_ = modMain::NormalizedFolder(docs);
      // The shortcut is offered only when the folders were typed in, not when both came from the
      // command line.
      offerShortcut(dataFolder_, documentFolder_);
    }
    goOn = true;
  } else if (mode == 1 || mode == 2) {
    bool settings = false;
    if (mode == 1) {
      placeCaption_ = QStringLiteral("TheTavmir on ") + modTranslateUtil::GetBuiltinText(QStringLiteral("nttext8"));
      dataFolder_ = s.ServerPath;
      documentFolder_ = s.UserServerPath;
      // target.mdb in the data folder decides whether the place can be used as it is.
      if (modStdDisk::FileExists(dataFolder_ + QStringLiteral("target.mdb"))) {
        goOn = true;
      } else if (!s.LocalPath.isEmpty() && !s.UserLocalPath.isEmpty()) {
        const int answer = Desktop::showStyled(modTranslateUtil::GetBuiltinText(QStringLiteral("NTTEXT7")),
                                               QString::fromLatin1(modTranslateUtil::kMessageTitle),
                                               Desktop::MsgBox::YesNo | Desktop::MsgBox::Question);
        // Yes starts a second, nested logon off-line and returns its result; this dialog is never
        // shown.
        return answer == Desktop::MsgBox::Yes ? Logon(2) : false;
      } else {
        const int answer = Desktop::showStyled(
            modTranslateUtil::GetText(QStringLiteral("Text.254"),
                                      QStringLiteral("Can't find Access database. Do you wish to check settings ?")),
            QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgBox::YesNo);
        if (answer != Desktop::MsgBox::Yes) return false;
        settings = true;
      }
    } else {
      placeCaption_ = QStringLiteral("TheTavmir on ") + modTranslateUtil::GetBuiltinText(QStringLiteral("NTTEXT9"));
      dataFolder_ = s.LocalPath;
      documentFolder_ = s.UserLocalPath;
      if (dataFolder_.isEmpty() || documentFolder_.isEmpty()) {
        settings = true;
      } else if (modStdDisk::FileExists(dataFolder_ + QStringLiteral("target.mdb"))) {
        goOn = true;
      } else {
        const int answer = Desktop::showStyled(
            modTranslateUtil::GetText(QStringLiteral("Text.254"),
                                      QStringLiteral("Can't find Access database. Do you wish to check settings ?")),
            QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgBox::YesNo);
        // No goes on to open the place as it is, so OpenTarget then reports what it cannot open.
        settings = answer == Desktop::MsgBox::Yes;
        goOn = !settings;
      }
    }
    if (settings) {
      // After the settings window the folders are read again and a new logon runs for whatever
      // mode the settings left; mode 0 gives False.
      if (!Settings::Display(true)) return false;
      modMain::ReadFolderSettings();
      return s.LogonMode != 0 ? Logon(s.LogonMode) : false;
    }
  } else {
    s.PlaceCaption.clear();
    return false;
  }
  if (!goOn) return false;
  // nullopt tells Logon to open the place and show this dialog.
  return std::nullopt;
}

bool logstart::Logon(int mode) {
  SessionState& s = Session();
  // The dialog lives on the heap: the close-down may take the windows away while it is open.
  struct Holder {
    // The QPointer turns null when the dialog is deleted elsewhere (for example with the main
    // window it is parented to), so the destructor then deletes nothing.
    QPointer<logstart> p = new logstart;
    ~Holder() { delete p.data(); }
  } holder;
  logstart& dlg = *holder.p;
  const QString where = QStringLiteral("logstart.Login '%1', '%2'");
  try {
    // A result from findPlace, including that of a nested logon, is returned without showing this
    // dialog.
    if (const std::optional<bool> done = dlg.findPlace(mode)) return *done;

    // OpenTarget shows and logs its own failure message.
    if (!dlg.OpenTarget(dlg.dataFolder_)) return false;
    for (const char* sub : {"Template", "Dokument", "Common"})
      modStdDisk::ValidatePathExistence(dlg.dataFolder_, QString::fromLatin1(sub));

    // The session is copied before the user fields are cleared, so Cancel and undoAttempt can
    // restore it; prevMode_ is 0 when the mode asked for is the one in force: logged on in mode 1,
    // Logon(2) gives 1, Logon(1) gives 0.
    dlg.before_ = s;
    dlg.mode_ = mode;
    dlg.prevMode_ = s.LogonMode == mode ? 0 : s.LogonMode;
    // While the dialog is open nobody is logged on; the return value at the end depends on these
    // fields being filled again.
    s.CurrentUserName.clear();
    s.CurrentUserNo = 0;
    s.LogonMode = mode;

    // The place's own language database is opened before the form is translated.
    modMain::OpenLanguageDatabase(dlg.dataFolder_ + QStringLiteral("hobrim.mdb"));
    mainWindowFollowsSession(false);

    // Load: the main window shows, the splash goes, the dialog is translated and centred.
    QWidget* main = MainWindowHost::Served() ? &MainWindowHost::Served()->Show() : nullptr;
    // setParent alone would reset the window flags; passing the dialog's flags keeps it a dialog
    // over the main window.
    if (main) dlg.setParent(main, dlg.windowFlags());
    upstart::Display();
    Splash::Unload();
    modTranslateUtil::TranslateForm(&dlg);
    dlg.ui->chkSavePassword->setChecked(setting(QStringLiteral("Login.SavePassword"), QStringLiteral("0")) ==
                                        QLatin1String("1"));
    dlg.ui->txtUserId->setText(setting(QStringLiteral("UserID"), QString()));
    dlg.adjustSize();
    // Centred on the main window; with none it stays where Qt places it.
    if (main) dlg.move(main->geometry().center() - dlg.rect().center());
    current = &dlg;
    dlg.exec();
    current = nullptr;
  } catch (const std::exception& e) {
    // The report names both folders; after an exception the dialog is still deleted and the result
    // still read from the session.
    modTavmirLog::ReportError(where.arg(dlg.dataFolder_, dlg.documentFolder_), e);
  }
  // The place's database is closed whatever the outcome; the QPointer check covers a dialog
  // deleted during exec.
  if (holder.p && holder.p->db_) holder.p->db_->Close();
  // True only with a mode and a user number set, which finishLogin or a Cancel back to an earlier
  // logon leave behind.
  return s.LogonMode != 0 && s.CurrentUserNo != 0;
}

bool logstart::OpenTarget(const QString& folder) {
  try {
    db_ = Jet::Workspace::Default().OpenDatabase(folder + QStringLiteral("target.mdb"));
    const auto users = db_->Select(QStringLiteral("SELECT COUNT(*) FROM [user]"));
    // Exactly one user row is read as a first use, and the message names the built-in
    // administrator and its initial password for this folder.
    if (!users.rows.empty() && users.rows.front().front().toInt() == 1) {
      modTranslateUtil::ShowTextMessageArg(
          QStringLiteral("Text.154"),
          QStringLiteral("Welcome to first use of TheTavmir, Please login as ") +
              InstallationSettings::BuiltinAdminId(folder) + QStringLiteral(" with password ") +
              InstallationSettings::BuiltinAdminInitialPassword(folder) + QStringLiteral("."),
          QString(), Desktop::MsgBox::Information);
    }
    return true;
  } catch (const std::exception& e) {
    // Developer users get no message box; the failure is logged for everyone.
    if (!Session().UserIsDev)
      Desktop::Dialogs().messageBox(QStringLiteral("Failed open Target at '%1'\r\nError #%2 - %3")
                                        .arg(folder)
                                        .arg(modTavmirLog::ErrorNumber(e))
                                        .arg(modTavmirLog::ErrorDescription(e)),
                                    QString());
    modTavmirLog::ReportError(QStringLiteral("logstart.OpenTarget '%1'").arg(folder), e);
    // A failed open leaves the dialog without a database.
    db_.reset();
    return false;
  }
}

bool logstart::CheckUserEntry(Jet::Recordset* rs) {
  const QString title = QString::fromLatin1(modTranslateUtil::kMessageTitle);
  if (!rs) {
    Desktop::Dialogs().messageBox(QStringLiteral("Can not open User Entries.\r\n"), QString());
    return false;
  }
  auto refuse = [&] {
    Desktop::showStyled(
        modTranslateUtil::GetText(QStringLiteral("Text.155"), QStringLiteral("Unknown user ID or wrong password.")),
        title, Desktop::MsgBox::Critical);
    return false;
  };
  // An unknown id and a wrong password give the same message, so the reply does not tell which ids
  // exist.
  if (rs->EOF()) return refuse();
  // Only a Match::No result refuses; every other result of Verify lets the check go on.
  if (PasswordHash::Verify(text(*rs, "User_Password"), ui->txtPassword->text()) == PasswordHash::Match::No)
    return refuse();
  // A blocked user is refused even with the right password, and the focus goes back to the id.
  if (flag(*rs, "User_brugere")) {
    Desktop::showStyled(
        modTranslateUtil::GetText(QStringLiteral("Text.348"), QStringLiteral("The user is blocked and cannot log on.")),
        title, Desktop::MsgBox::OKOnly);
    ui->txtUserId->setFocus();
    return false;
  }
  return true;
}

bool logstart::EnsureTaskStartText(Jet::Database* db) {
  if (!db) return false;
  try {
    // A database without a tasks table needs no column and counts as success.
    if (!db->findTable(QStringLiteral("tasks"))) return true;  // a database without the task table
    const Jet::TableInfo info = db->TableDef(QStringLiteral("tasks"));
    if (info.column(QStringLiteral("task_starttext"))) return true;
    // Adds the column only where it is missing, so calling this on every logon changes the file
    // once.
    db->Execute(QStringLiteral("ALTER TABLE tasks ADD COLUMN task_starttext TEXT(5)"));
    return true;
  } catch (...) {
    // Any failure returns False, which stops the logon in loginClicked.
    return false;
  }
}

void logstart::EnsureLaterIndexes(Jet::Database* db) {
  struct LaterIndex {
    const char* table;
    const char* name;
    const char* columns;
  };
  // The offer journal's totals read the lines in rate order through this one.
  static const LaterIndex kIndexes[] = {
      {"Offer_Lines", "CurrencyRate", "CurrencyRate, Offer_no, Amount, Calc_Amount"},
  };
  if (!db) return;
  for (const LaterIndex& index : kIndexes) {
    const QString table = QString::fromUtf8(index.table), name = QString::fromUtf8(index.name);
    // Each index is made in its own ResumeNext, so a failure on one does not stop the next.
    ResumeNext(QStringLiteral("logstart.EnsureLaterIndexes"), [&] {
      if (!db->findTable(table)) return;
      const Jet::TableInfo info = db->TableDef(table);
      for (const Jet::IndexInfo& existing : info.indexes)
        if (existing.name.compare(name, Qt::CaseInsensitive) == 0) return;
      db->Execute(QStringLiteral("CREATE INDEX [%1] ON [%2] (%3)").arg(name, table, QString::fromUtf8(index.columns)));
    });
  }
}

void logstart::UserLevelRange(int level, int& from, int& to) {
  // Level 0 covers every level, 0 to 9999.
  if (level == 0) {
    from = 0;
    to = 9999;
    return;
  }
  const QString digits = QString::number(level);
  // Positions past the end of the digits read as 0, so short levels are read as if left-aligned to
  // four digits.
  auto digit = [&](int i) { return i < digits.size() ? digits[i].digitValue() : 0; };
  auto prefix = [&](int n) { return digits.left(n).toInt(); };
  // The last non-zero digit decides the width: 1234 gives 1234 to 1234, 1230 gives 1230 to 1239,
  // 1200 and 120 give 1200 to 1299, 1000 and 1 give only themselves; 50 gives 5000 to 5999.
  if (digits.back().digitValue() != 0) {
    from = to = level;
  } else if (digit(2) != 0) {
    from = prefix(3) * 10;
    to = (prefix(3) + 1) * 10 - 1;
  } else if (digit(1) != 0) {
    from = prefix(2) * 100;
    to = (prefix(2) + 1) * 100 - 1;
  } else {
    from = prefix(1) * 1000;
    to = (prefix(1) + 1) * 1000 - 1;
  }
}

// "ab" becomes "ab" and four blanks, "abcdefgh" becomes "abcdef".
QString logstart::LogUserIdOf(const QString& userId) { return userId.trimmed().leftJustified(6, u' ', true); }

void logstart::loginClicked() {
  const QString where = QStringLiteral("logstart.command1.click");
  ui->cmdLogin->setEnabled(false);
  // Lets the disabled button show before the query runs, so a second press cannot start a second
  // attempt.
  QApplication::processEvents();
  std::shared_ptr<Jet::Recordset> rs;
  try {
    // The trimmed id goes into the SQL through SqlValue rather than as raw text.
    rs = db_->OpenRecordset(QStringLiteral("SELECT * FROM [user] WHERE User_ID = ") +
                                modDBUtil::SqlValue(Vb::Variant(ui->txtUserId->text().trimmed())),
                            Jet::dbOpenDynaset, Jet::dbSeeChanges);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
    Desktop::Dialogs().messageBox(QStringLiteral("Can not open User Entries.\r\n#%1 - %2")
                                      .arg(modTavmirLog::ErrorNumber(e))
                                      .arg(modTavmirLog::ErrorDescription(e)),
                                  QString());
    // Every refusal enables Login again as the boxes allow, so the user can try again.
    updateLoginEnabled();
    return;
  }
  if (!CheckUserEntry(rs.get())) {
    updateLoginEnabled();
    return;
  }
  // Only now, with the password checked, may the shared database change.
  if (!EnsureTaskStartText(db_.get())) {
    updateLoginEnabled();
    return;
  }
  EnsureLaterIndexes(db_.get());
  // A stored password that is not a hash is still clear text and gets hashed in savePassword.
  const bool clearText = !PasswordHash::IsHash(text(*rs, "User_Password"));
  const QString userId = text(*rs, "User_ID").trimmed();
  // The id of the row, not the one typed, becomes the user's folder under the document path.
  if (!modStdDisk::IsPathElement(userId)) {
    // The id names the user's own folder; an id that is no plain folder name is refused.
    modTavmirLog::WriteLog(QStringLiteral("Refused user id that is no folder name: ") + userId);
    Desktop::showStyled(
        modTranslateUtil::GetText(QStringLiteral("Text.155"), QStringLiteral("Unknown user ID or wrong password.")),
        QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgBox::Critical);
    updateLoginEnabled();
    return;
  }
  finishLogin(*rs, clearText);
}

namespace {

// The place and the user the logon takes: the session's folders and the user's id, number and rights.
void takePlaceAndUser(SessionState& s, Jet::Recordset& rs, const QString& caption, const QString& dataFolder,
                      const QString& documentFolder) {
  s.PlaceCaption = caption;
  s.DataPath = dataFolder;
  s.DocumentPath = documentFolder;
  s.HelpFile = dataFolder + QStringLiteral("tavmir.hlp");
  s.CurrentUserId = text(rs, "User_ID").trimmed();
  // The built-in administrator is matched without case against this data folder's id.
  s.UserIsBuiltinAdmin =
      s.CurrentUserId.compare(InstallationSettings::BuiltinAdminId(dataFolder), Qt::CaseInsensitive) == 0;
  s.UserIsAdministrator = flag(rs, "User_Master");
  s.CurrentUserNo = number(rs, "User_Nummer");
  s.UserIsDev = flag(rs, "User_Dev");
}

// The user's own settings of the user row: level, programs, pop-ups, modem and name.
void takeUserSettings(SessionState& s, Jet::Recordset& rs) {
  s.UserLevel = static_cast<qint16>(number(rs, "user_brugerniveau"));
  int from = 0, to = 0;
  // The range follows from the level as UserLevelRange shows, for example level 50 gives 5000 to
  // 5999.
  logstart::UserLevelRange(s.UserLevel, from, to);
  s.UserLevelFrom = static_cast<qint16>(from);
  s.UserLevelTo = static_cast<qint16>(to);
  s.UserTimeFixed = flag(rs, "User_tidsfastsatte");
  s.UserWordProcessorProgram = text(rs, "user_tprogram");
  s.UserWordProcessorPath = text(rs, "user_sti");
  s.UserWordProcessor = static_cast<qint16>(number(rs, "user_tekstbehandling"));
  s.UserSpreadsheet = static_cast<qint16>(number(rs, "user_regneark"));
  s.UserSpreadsheetPath = text(rs, "user_rsti");
  s.UserSpreadsheetProgram = text(rs, "user_rprogram");
  s.UserPopupInterval = static_cast<qint16>(number(rs, "user_firma_id"));
  s.UserOfferGroup = static_cast<qint16>(number(rs, "user_gruppe"));
  s.UserModemString = text(rs, "user_modemstreng").trimmed();
  s.UserModemPort = static_cast<qint16>(number(rs, "user_brevnummer"));
  s.CurrentUserName = text(rs, "User_Navn").trimmed();
}

// The database's last user.
void markLastUser(Jet::Database& db, int userNo) {
  // Only the first row of the system table is written; with no row nothing is marked.
  auto system = db.OpenRecordset(QStringLiteral("system"), Jet::dbOpenDynaset, Jet::dbSeeChanges);
  if (system->EOF()) return;
  system->Edit();
  system->Fields(QStringLiteral("System_bruger")).SetValue(userNo);
  system->Update();
  system->Close();
}

}  // namespace

// The password: remembered only in the protected storage, stored only as its hash. A new
// password takes effect when it is typed again in the confirmation.
void logstart::savePassword(Jet::Recordset& rs, bool clearText, const QString& typedId) {
  SessionState& s = Session();
  modPersistenceUtil::SaveUserSetting(kDpath, QStringLiteral("UserID"), typedId);
  const QString secretName = QString::fromLatin1(kLogonPasswordName);
  // The old secret goes first, so a password is remembered only when the box is ticked now.
  Secrets().forget(secretName);
  const bool remember = ui->chkSavePassword->isChecked();
  const QString newPassword = ui->txtNewPassword->text();
  // A clear-text stored password is hashed as typed; a hashed one is left alone unless a new
  // password is confirmed.
  QString storeHashOf = clearText ? ui->txtPassword->text() : QString();
  if (newPassword.isEmpty()) {
    if (remember) Secrets().store(secretName, ui->txtPassword->text());
  } else {
    s.RepeatedPassword.clear();  // only what is typed in this change confirms it
    NewP confirm(this);
    confirm.exec();
    // NewP fills RepeatedPassword; only an exact match makes the new password the one stored and
    // remembered.
    if (s.RepeatedPassword == newPassword) {
      storeHashOf = newPassword;
      if (remember) Secrets().store(secretName, newPassword);
    } else {
      Desktop::showStyled(
          modTranslateUtil::GetText(QStringLiteral("Text.156"), QStringLiteral("The new password was not confirmed.")),
          QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgBox::Critical);
      // An unconfirmed change keeps the old password, and it is that one which is remembered.
      if (remember) Secrets().store(secretName, ui->txtPassword->text());
    }
    s.RepeatedPassword.clear();
  }
  if (!storeHashOf.isEmpty()) {
    const QString hash = PasswordHash::Hash(storeHashOf);
    // An empty hash leaves the row untouched, so the old stored value stays.
    if (!hash.isEmpty()) {
      rs.Edit();
      rs.Fields(QStringLiteral("User_Password")).SetValue(hash);
      rs.Update();
    }
  }
}

void logstart::finishLogin(Jet::Recordset& rs, bool clearText) {
  const QString where = QStringLiteral("logstart.command1.click");
  SessionState& s = Session();
  // Read before hide so the id typed is kept for the settings and the log.
  const QString typedId = ui->txtUserId->text();
  // Each step runs in its own ResumeNext, so a failure in one does not stop the steps after it.
  ResumeNext(where, [&] { takePlaceAndUser(s, rs, placeCaption_, dataFolder_, documentFolder_); });
  ResumeNext(where, [&] {
    modStdDisk::ValidatePathExistence(s.DocumentPath, s.CurrentUserId);
    // Each user gets a flet.mdb in a folder named by the id, copied from the data folder only when
    // missing.
    const QString flet = s.DocumentPath + s.CurrentUserId + QStringLiteral("/flet.mdb");
    if (!modStdDisk::FileExists(flet)) modStdDisk::KopierFil(s.DataPath + QStringLiteral("flet.mdb"), flet);
  });
  ResumeNext(where, [&] { modExternal::BindExternalComponents(); });
  bool compatible = true;
  ResumeNext(where, [&] { compatible = modVersionCheck::CheckVersionCompatibility(); });
  if (!compatible) {
    // A program and a database that do not fit each other do not work together:
    // the logon is refused and the dialog stays open.
    undoAttempt();
    updateLoginEnabled();
    return;
  }
  // Databases before version 5.6 have no User_Super column, and every user there counts as super.
  ResumeNext(where, [&] { s.UserIsSuper = modVersionCheck::DbVersionAtLeast(5, 6) ? flag(rs, "User_Super") : true; });

  ResumeNext(where, [&] { savePassword(rs, clearText, typedId); });

  hide();
  QApplication::processEvents();
  ResumeNext(where, [&] { takeUserSettings(s, rs); });
  // True stays when User_Kontakt cannot be read.
  s.UserMayEditOthers = true;
  ResumeNext(where, [&] { s.UserMayEditOthers = number(rs, "User_Kontakt") != 0; });
  ResumeNext(where, [&] { markLastUser(*db_, s.CurrentUserNo); });
  ResumeNext(where, [&] {
    s.LogUserId = LogUserIdOf(typedId);
    rs.Close();
  });
  ResumeNext(where, [&] {
    modTavmirLog::WriteLog(QStringLiteral("Login: %1\t (%2, build %3.%4.%5)")
                               .arg(s.LogUserId, QStringLiteral("TheTavmir"))
                               .arg(ProgramInfo::VersionMajor())
                               .arg(ProgramInfo::VersionMinor())
                               .arg(ProgramInfo::VersionRevision()));
  });
  ResumeNext(where, [&] {
    mainWindowFollowsSession(true);
    const QTime t = Desktop::appClock().now().time();
    // Seconds since midnight: 08:30:15 gives 30615.
    s.AlarmResetTime = t.msecsSinceStartOfDay() / 1000;
  });
  accept();
  // The welcome window goes only after the dialog has been accepted.
  ResumeNext(where, [] { upstart::Unload(); });
  ResumeNext(where, [] { Areas::Integration().ReplicaDisplay(1); });
  QApplication::processEvents();
}

void logstart::undoAttempt() {
  const QString where = QStringLiteral("logstart.command1.click");
  SessionState& s = Session();
  // With a user from before, the session and its outside components are bound again; with none
  // they are released and the language chosen before is set again after the release.
  if (before_.CurrentUserNo != 0) {
    s = before_;
    ResumeNext(where, [] { modExternal::BindExternalComponents(); });
  } else {
    // The language chosen before the attempt stays.
    const int language = NvtLib::translator().LanguageID();
    ResumeNext(where, [] { modExternal::ReleaseExternalComponents(); });
    ResumeNext(where, [language] { NvtLib::translator().SetLanguageID(language); });
  }
  // The session as the dialog opened: the previous place, nobody logged on.
  s = before_;
  s.CurrentUserName.clear();
  s.CurrentUserNo = 0;
  s.LogonMode = mode_;
  ResumeNext(where, [this] { modMain::OpenLanguageDatabase(dataFolder_ + QStringLiteral("hobrim.mdb")); });
}

void logstart::cancelClicked() {
  cancelling_ = true;
  // Disabling Cancel first, and showing it, keeps Exit and a second press from starting another
  // cancel.
  ui->cmdCancel->setEnabled(false);
  QApplication::processEvents();
  SessionState& s = Session();
  // Logged on in mode 1 and trying mode 2, Cancel returns to the mode 1 session, and Logon then
  // returns True.
  if (prevMode_ != 0 && before_.CurrentUserNo != 0) {
    // Another place was being tried while a user was logged on: that logon goes on,
    // whole (its place, user and rights).
    s = before_;
    QDialog::reject();
    // The welcome window stands only while the logon dialog is open.
    ResumeNext([] { upstart::Unload(); });
    modMain::OpenLanguageDatabase(s.DataPath + QStringLiteral("hobrim.mdb"));
    mainWindowFollowsSession(true);
  } else {
    s.CurrentUserNo = before_.CurrentUserNo;
    s.CurrentUserName = before_.CurrentUserName;
    // With prevMode_ 0 this leaves LogonMode 0, so Logon returns False while the program closes
    // down.
    s.LogonMode = prevMode_;
    QDialog::reject();
    modMain::CloseDown();
  }
}
