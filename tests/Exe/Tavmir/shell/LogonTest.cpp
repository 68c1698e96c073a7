/*
 * Drives the logon through logstart::Logon and modMain::RunLogon against the fixture's data and
 * document folders. It checks what a refused logon leaves untouched and what a successful one
 * writes: the session, the per-user database, the log line, the hashed password and late-added
 * indexes. The fixture's dialogs, settings and secrets stand in for the user and the stores.
 * Dialog answers and typeIntoLogon attempts must be queued before the logon call, because the
 * boxes come up inside it. Further tests cover the desktop-shortcut offer, the user-level range,
 * PasswordHash and reading the database version.
 */
#include "ShellFixture.h"

#include "DatabaseContext.h"
#include "MDIForm1.h"
#include "PasswordHash.h"
#include "SessionState.h"
#include "logstart.h"
#include "modMain.h"
#include "modShellLink.h"
#include "modVersionCheck.h"

#include "JetDatabase.h"
#include "JetSchema.h"
#include "JetWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using Desktop::MsgResult;

namespace {

class LogonTest : public ShellFixture {
 protected:
  // Sets and parses the custom command line, queues the attempts and logs on in mode 3. EXPECT
  // rather than ASSERT lets a failed parse still reach Logon.
  bool logOnCustom(std::vector<Attempt> attempts) {
    modMain::SetCommandLine(customCommandLine());
    EXPECT_TRUE(modMain::ParseCommand());
    typeIntoLogon(std::move(attempts));
    return logstart::Logon(3);
  }
};

struct RefusalCase {
  const char* name;
  const char* userId;
  const char* password;
  const char* message;
};
// Makes gtest print the case name instead of the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class LogonRefusalTest : public LogonTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LogonRefusalTest, RefusesAndTheCancelEndsTheProgram) {
  const RefusalCase& c = GetParam();
  // The blocked user STOP has User_brugere set to True. Only the Blocked case logs on as that row.
  execute(
      QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Password, User_brugere) "
                     "VALUES ('STOP', 'Blocked', 'STOP1', True)"));
  dialogs.expectMessageBox(MsgResult::Ok, QString::fromUtf8(c.message));
  // After the one refused attempt the queue has no more, and the logon window is cancelled.
  // Cancelling ends the program.
  EXPECT_FALSE(logOnCustom({{QString::fromUtf8(c.userId), QString::fromUtf8(c.password)}}));
  EXPECT_EQ(Session().CurrentUserNo, 0);
  EXPECT_TRUE(modMain::ProgramEnded());
  // Nothing in the shared database changed: the clear-text passwords are still there.
  EXPECT_EQ(queryOne(QStringLiteral("SELECT User_Password FROM [user] WHERE User_ID = 'HANS'")),
            QStringLiteral("hans1"));
  EXPECT_EQ(queryOne(QStringLiteral("SELECT System_bruger FROM [system]")), QString());
  EXPECT_FALSE(programLog().contains(QStringLiteral("Login:")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogonRefusalTest,
    ::testing::Values(RefusalCase{"WrongPassword", "HANS", "HANS2", "Unknown user ID or wrong password."},
                      RefusalCase{"UnknownId", "NOBO", "HANS1", "Unknown user ID or wrong password."},
                      RefusalCase{"Blocked", "STOP", "STOP1", "The user is blocked"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LogonTest, ARightPasswordLogsOnFillsTheSessionAndHashesClearText) {
  // The typed id is lower case but the session holds HANS, so the id is matched without regard to
  // case.
  ASSERT_TRUE(logOnCustom({{QStringLiteral("hans"), QStringLiteral("hans1")}}));
  const SessionState& s = Session();
  EXPECT_EQ(s.LogonMode, 3);
  EXPECT_EQ(s.CurrentUserId, QStringLiteral("HANS"));
  EXPECT_EQ(s.CurrentUserName, QStringLiteral("Hans"));
  // LogUserId is padded with blanks to six characters. The log line below shows the same form.
  EXPECT_EQ(s.LogUserId, QStringLiteral("HANS  "));
  EXPECT_EQ(s.DataPath, dataPath);
  EXPECT_EQ(s.UserLevelFrom, 1230);
  EXPECT_EQ(s.UserLevelTo, 1239);
  EXPECT_FALSE(s.UserIsBuiltinAdmin);
  EXPECT_EQ(MDIForm1::Instance().windowTitle(), QStringLiteral("Test - [ Hans ] "));
  // The logon copies a per-user flet.mdb into a folder named after the user id under the document
  // path.
  EXPECT_TRUE(QFile::exists(documentPath + QStringLiteral("HANS/flet.mdb")));
  EXPECT_TRUE(DatabaseContext::instance().Database() != nullptr);
  EXPECT_EQ(DatabaseContext::instance().CurrentUserNo(), s.CurrentUserNo);
  EXPECT_TRUE(programLog().contains(QStringLiteral("Login: HANS  \t (TheTavmir, build 6.0.0)")));
  // System_bruger takes the number of the user just logged on.
  EXPECT_EQ(queryOne(QStringLiteral("SELECT System_bruger FROM [system]")), QString::number(s.CurrentUserNo));
  const QString stored = queryOne(QStringLiteral("SELECT User_Password FROM [user] WHERE User_ID = 'HANS'"));
  // The clear-text password is replaced by a hash. The check with different capitals still
  // matches, because Verify ignores case.
  EXPECT_TRUE(PasswordHash::IsHash(stored));
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("Hans1")), PasswordHash::Match::Hashed);
  EXPECT_EQ(setting(QStringLiteral("DPATH"), QStringLiteral("UserID")), QStringLiteral("HANS"));
}

// A file made before the template gained an index gets it at the logon, once
// the password is checked; a refused logon leaves the file as it was.
struct LaterIndexCase {
  const char* name;
  const char* password;
  bool loggedOn;
};
void PrintTo(const LaterIndexCase& c, std::ostream* os) { *os << c.name; }

class LaterIndexTest : public LogonTest, public ::testing::WithParamInterface<LaterIndexCase> {};

TEST_P(LaterIndexTest, AnOlderFileGainsThemAtTheLogonOnly) {
  const LaterIndexCase& c = GetParam();
  // Dropping the index makes the file look older than the template. rateIndex reopens target.mdb
  // on each call, so it reads what is on disk and returns the index's columns, or an empty list.
  execute(QStringLiteral("DROP INDEX CurrencyRate ON Offer_Lines"));
  auto rateIndex = [this]() -> QStringList {
    auto db = Jet::Database::Open(dataPath + QStringLiteral("target.mdb"));
    for (const Jet::IndexInfo& index : db->TableDef(QStringLiteral("Offer_Lines")).indexes)
      if (index.name == QLatin1String("CurrencyRate")) return index.columns;
    return {};
  };
  ASSERT_TRUE(rateIndex().isEmpty());
  // Only the wrong password brings up the refusal box.
  if (!c.loggedOn) dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Unknown user ID or wrong password."));
  EXPECT_EQ(logOnCustom({{QStringLiteral("hans"), QString::fromUtf8(c.password)}}), c.loggedOn);
  // The columns are compared in order, so the index must be rebuilt with the template's column
  // order.
  const QStringList wanted =
      c.loggedOn ? QStringList{"CurrencyRate", "Offer_no", "Amount", "Calc_Amount"} : QStringList();
  EXPECT_EQ(rateIndex(), wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaterIndexTest,
                         ::testing::Values(LaterIndexCase{"RightPassword", "hans1", true},
                                           LaterIndexCase{"WrongPassword", "hans2", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LogonTest, AUserWhosePasswordTheUserAdministrationHashedLogsOn) {
  // The administration stores the typed password in capitals, as its hash.
  execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Password, User_brugere, User_Master, "
                         "user_brugerniveau) VALUES ('KN', 'Karl Nielsen', '%1', False, False, 0)")
              .arg(PasswordHash::Hash(QStringLiteral("SECRET"))));
  // The stored hash is of the capitalised text. The lower-case password logs on because Verify
  // ignores case.
  ASSERT_TRUE(logOnCustom({{QStringLiteral("KN"), QStringLiteral("secret")}}));
  EXPECT_EQ(Session().CurrentUserId, QStringLiteral("KN"));
  EXPECT_EQ(Session().CurrentUserName, QStringLiteral("Karl Nielsen"));
}

TEST_F(LogonTest, TheFirstUseMessageNamesTheConfiguredAdministrator) {
  // With HANS deleted, the first-use message appears. Its id and password come from the
  // Installation section of Tavmir.ini in the data folder. The logon itself uses the queued
  // attempt.
  execute(QStringLiteral("DELETE FROM [user] WHERE User_ID = 'HANS'"));
  QFile ini(dataPath + QStringLiteral("Tavmir.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Installation]\nBuiltinAdminId=KQ\nBuiltinAdminInitialPassword=Start1\n");
  ini.close();
  dialogs.expectMessageBox(
      MsgResult::Ok, QStringLiteral("Welcome to first use of TheTavmir, Please login as KQ with password Start1."));
  ASSERT_TRUE(logOnCustom({{QStringLiteral("KQ"), QStringLiteral("GOBNAK")}}));
  EXPECT_TRUE(Session().UserIsBuiltinAdmin);
  EXPECT_TRUE(Session().UserIsAdministrator);
}

TEST_F(LogonTest, ANewPasswordIsStoredOnlyWhenTypedAgainInThatChange) {
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("not confirmed"));
  // The new passwords differ, so the "not confirmed" box appears and the logon still succeeds. The
  // stored value stays a hash of the old password.
  ASSERT_TRUE(
      logOnCustom({{QStringLiteral("HANS"), QStringLiteral("HANS1"), QStringLiteral("NEW1"), QStringLiteral("NEW2")}}));
  QString stored = queryOne(QStringLiteral("SELECT User_Password FROM [user] WHERE User_ID = 'HANS'"));
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("HANS1")), PasswordHash::Match::Hashed);

  // This clears what the first logon left in the process before the second logon.
  modMain::ResetProcessState();
  ASSERT_TRUE(logOnCustom(
      {{QStringLiteral("HANS"), QStringLiteral("HANS1"), QStringLiteral("NEW1"), QStringLiteral("NEW1"), true}}));
  stored = queryOne(QStringLiteral("SELECT User_Password FROM [user] WHERE User_ID = 'HANS'"));
  // The matching pair with the fifth field set stores a hash of the new password, which matches in
  // any case. The old password no longer matches.
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("new1")), PasswordHash::Match::Hashed);
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("HANS1")), PasswordHash::Match::No);
  // Remembered in the protected storage, never in the settings store.
  EXPECT_EQ(secrets.lookup(QString::fromLatin1(kLogonPasswordName)).value_or(QString()), QStringLiteral("NEW1"));
  // No value in the settings store may equal the new password. Only the secrets store holds it.
  for (const QString& value : settings.userValues()) EXPECT_NE(value, QStringLiteral("NEW1"));
}

struct VersionCase {
  const char* name;
  const char* dbVersion;
  const char* minimumExe;
  const char* message;
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class VersionTest : public LogonTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTest, ADatabaseThatDoesNotFitRefusesTheLogon) {
  const VersionCase& c = GetParam();
  {
    DatabaseContext ctx;
    // The properties are written through a temporary context, and the file is closed when the
    // block ends, so the logon opens it afresh. In ProgramTooOld, the program's build 6.0.0, as
    // the log line at 532 shows, is below the minimum 6.1.
    ctx.SetDatabase(Jet::Workspace::Default().OpenDatabase(dataPath + QStringLiteral("target.mdb")));
    ctx.SetProperty(QStringLiteral("TavmirDBVersion"), QString::fromUtf8(c.dbVersion));
    ctx.SetProperty(QStringLiteral("TavmirMinimumExeVersion"), QString::fromUtf8(c.minimumExe));
    ctx.Database()->Close();
  }
  dialogs.expectMessageBox(MsgResult::Ok, QString::fromUtf8(c.message));
  // Either mismatch refuses the logon before any log line is written.
  EXPECT_FALSE(logOnCustom({{QStringLiteral("HANS"), QStringLiteral("HANS1")}}));
  EXPECT_FALSE(programLog().contains(QStringLiteral("Login:")));
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionTest,
                         ::testing::Values(VersionCase{"ProgramTooOld", "6.4", "6.1",
                                                       "The Tavmir executable needs upgrade to open database:"},
                                           VersionCase{"DatabaseTooOld", "2.9", "3.00",
                                                       "Database needs upgrade to fit The Tavmir:"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LogonTest, ServerModeLogsOnInTheConfiguredFolders) {
  // With ServerPath and UserServerPath set, GetLogonMode gives 1. RunLogon(1) is then called
  // directly, and the caption shows the server form.
  setSetting(QStringLiteral("DPATH"), QStringLiteral("ServerPath"), dataPath);
  setSetting(QStringLiteral("DPATH"), QStringLiteral("UserServerPath"), documentPath);
  modMain::ReadFolderSettings();
  EXPECT_EQ(modMain::GetLogonMode(), 1);
  typeIntoLogon({{QStringLiteral("HANS"), QStringLiteral("HANS1")}});
  ASSERT_TRUE(modMain::RunLogon(1));
  EXPECT_EQ(Session().LogonMode, 1);
  EXPECT_EQ(MDIForm1::Instance().windowTitle(), QStringLiteral("TheTavmir on Server [ Hans ] "));
}

TEST_F(LogonTest, OffLineModeWithoutItsDatabaseAsksForTheSettings) {
  // RunLocal set to 1 gives mode 2. The first box, about the missing database, is answered No. The
  // second names the configured local folder that failed, and RunLogon returns false.
  setSetting(QStringLiteral("DPATH"), QStringLiteral("RunLocal"), QStringLiteral("1"));
  setSetting(QStringLiteral("DPATH"), QStringLiteral("LocalPath"), root + QStringLiteral("nowhere/"));
  setSetting(QStringLiteral("DPATH"), QStringLiteral("UserLocalPath"), root + QStringLiteral("nowhere/docs/"));
  modMain::ReadFolderSettings();
  EXPECT_EQ(modMain::GetLogonMode(), 2);
  dialogs.expectMessageBox(MsgResult::No, QStringLiteral("Can't find Access database"))
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Failed open Target at '") + root + QStringLiteral("nowhere/'"));
  EXPECT_FALSE(modMain::RunLogon(2));
}

// The custom logon with folders typed in offers a desktop shortcut. The desktop is a
// scratch folder, named through the user-dirs file of a scratch configuration folder.
class ShortcutTest : public LogonTest {
 protected:
  // Saves XDG_CONFIG_HOME, then points it at a scratch config folder whose user-dirs.dirs names a
  // scratch desktop. The final assertion confirms GetSpecialFolderPath resolves to that folder, so
  // shortcuts land there. TearDown restores the variable before the base teardown.
  void SetUp() override {
    LogonTest::SetUp();
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    const QString config = root + QStringLiteral("config");
    desktop = root + QStringLiteral("home/Desktop");
    QDir().mkpath(config);
    QDir().mkpath(desktop);
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(QStringLiteral("XDG_DESKTOP_DIR=\"%1\"\n").arg(desktop).toUtf8());
    dirs.close();
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    QString found;
    ASSERT_TRUE(modShellLink::GetSpecialFolderPath(nullptr, 0, found));
    ASSERT_EQ(QDir(found).canonicalPath(), QDir(desktop).canonicalPath()) << "the desktop is not the scratch one";
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    LogonTest::TearDown();
  }
  // Hidden files are listed too, so a dot-file written on the desktop is caught.
  QStringList desktopFiles() const { return QDir(desktop).entryList(QDir::Files | QDir::Hidden); }

  QString desktop;

 private:
  QByteArray savedConfigHome_;
};

TEST_F(ShortcutTest, TypedFoldersOfferAShortcutThatStartsOnThem) {
  QString typedData = dataPath;
  // The folder is typed without the final "/". The session check below shows the logon adds it
  // back.
  typedData.chop(1);  // the missing final "/" is added
  dialogs.expectInputBox(typedData, QStringLiteral("Server Path:"))
      .expectInputBox(documentPath, QStringLiteral("Document Path:"))
      .expectMessageBox(MsgResult::Yes, QStringLiteral("Create Shortcut on Desktop?"))
      .expectInputBox(QStringLiteral("Sales Copenhagen"), QStringLiteral("Shortcut Name"));
  typeIntoLogon({{QStringLiteral("HANS"), QStringLiteral("HANS1")}});
  ASSERT_TRUE(logstart::Logon(3));
  EXPECT_EQ(Session().DataPath, dataPath);

  const auto& asked = dialogs.asked();
  ASSERT_EQ(asked.size(), 4u);
  // The document folder's default is built from the data folder plus "Dokument".
  EXPECT_EQ(asked[1].defaultText, dataPath + QStringLiteral("Dokument"));
  EXPECT_EQ(asked[2].title, QStringLiteral("Tavmir Custom"));
  EXPECT_EQ(asked[2].buttons, Desktop::MsgButtons::YesNo);
  EXPECT_EQ(asked[3].defaultText, QStringLiteral("Tavmir Custom"));

  ASSERT_EQ(desktopFiles(), QStringList{QStringLiteral("Sales Copenhagen.desktop")});
  const QString entry = QString::fromUtf8(readFile(desktop + QStringLiteral("/Sales Copenhagen.desktop")));
  const QString program = modMain::ProgramFolder() + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  // Started from the shortcut, the arguments joined by blanks are the custom command line again.
  EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"%1\" \"/s:%2\" \"/b:%3\" \"/o:Sales\" \"Copenhagen\"\n")
                                 .arg(program, dataPath, documentPath)))
      << entry.toStdString();
  EXPECT_TRUE(entry.contains(QStringLiteral("Name=Sales Copenhagen\n")));
}

struct OfferCase {
  const char* name;
  MsgResult create;
  const char* shortcutName;  // nullptr: not asked
  const char* file;          // the file made on the desktop; "" for none
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class ShortcutOfferTest : public ShortcutTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ShortcutOfferTest, MakesAFileOnlyInsideTheDesktopAndOnlyWhenNamed) {
  const OfferCase& c = GetParam();
  // The offer comes before the logon window, so Cancel at that window still leaves whatever
  // shortcut was made.
  dialogs.expectInputBox(dataPath, QStringLiteral("Server Path:"))
      .expectInputBox(documentPath, QStringLiteral("Document Path:"))
      .expectMessageBox(c.create, QStringLiteral("Create Shortcut on Desktop?"));
  if (c.shortcutName) dialogs.expectInputBox(QString::fromUtf8(c.shortcutName), QStringLiteral("Shortcut Name"));
  typeIntoLogon({});  // Cancel: the logon dialog opened on the typed folders
  EXPECT_FALSE(logstart::Logon(3));
  // An empty file string means no file may appear.
  const QStringList expected = *c.file ? QStringList{QString::fromUtf8(c.file)} : QStringList{};
  EXPECT_EQ(desktopFiles(), expected);
  // Nothing may be written in the home folder beside the desktop, which catches names that climb
  // out of the desktop.
  EXPECT_EQ(QDir(root + QStringLiteral("home")).entryList(QDir::Files | QDir::Hidden), QStringList{})
      << "written beside the desktop";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutOfferTest,
    ::testing::Values(OfferCase{"Declined", MsgResult::No, nullptr, ""}, OfferCase{"NoName", MsgResult::Yes, "  ", ""},
                      OfferCase{"NameWithFolders", MsgResult::Yes, "../Office", "..-Office.desktop"}),
    [](const auto& p) { return std::string(p.param.name); });

struct LevelCase {
  int level, from, to;
};

TEST(UserLevelRange, FollowsTheLastNonZeroDigit) {
  // 1230 gives 1230–1239, 1200 gives 1200–1299 and 1000 gives 1000–1999, while 1234 and 7 give a
  // single value. Zero covers 0–9999, and 50 gives 5000–5999.
  for (const LevelCase c : {LevelCase{0, 0, 9999},
                            {1230, 1230, 1239},
                            {1200, 1200, 1299},
                            {1000, 1000, 1999},
                            {1234, 1234, 1234},
                            {50, 5000, 5999},
                            {7, 7, 7}}) {
    // Both values start at -1, so the test sees that UserLevelRange writes both.
    int from = -1, to = -1;
    logstart::UserLevelRange(c.level, from, to);
    EXPECT_EQ(from, c.from) << c.level;
    EXPECT_EQ(to, c.to) << c.level;
  }
}

TEST(PasswordHashTest, ComparesWithoutRegardToCaseAndKnowsClearText) {
  const QString hash = PasswordHash::Hash(QStringLiteral("gobnak"));
  EXPECT_EQ(PasswordHash::Verify(hash, QStringLiteral("GOBNAK")), PasswordHash::Match::Hashed);
  EXPECT_EQ(PasswordHash::Verify(hash, QStringLiteral("GOBNAX")), PasswordHash::Match::No);
  // A stored value that is not a hash is reported as ClearText when it matches in any case. An
  // empty stored value never matches.
  EXPECT_EQ(PasswordHash::Verify(QStringLiteral("secret"), QStringLiteral("SECRET")), PasswordHash::Match::ClearText);
  EXPECT_EQ(PasswordHash::Verify(QString(), QStringLiteral("X")), PasswordHash::Match::No);
  // Two hashes of the same text differ, so a test may compare only through Verify.
  EXPECT_NE(PasswordHash::Hash(QStringLiteral("a")), PasswordHash::Hash(QStringLiteral("a")));  // salted
}

class DbVersionTest : public ShellFixture {};

TEST_F(DbVersionTest, TheNewestRowByDateGivesTheVersion) {
  execute(QStringLiteral("DELETE FROM version_history"));
  // Row 5.10 is dated later than row 5.9, so the version comes from the newest date and not from
  // the text. With these two rows, the build is 2.
  execute(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('5.9', #01/01/2020#)"));
  execute(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('5.10', #01/01/2021#)"));
  logOn();
  modVersionCheck::ReadDbVersion();
  EXPECT_EQ(modVersionCheck::DbVersion().Major, 5);
  EXPECT_EQ(modVersionCheck::DbVersion().Minor, 10);
  EXPECT_EQ(modVersionCheck::DbVersion().Build, 2);
  // The comparison is numeric on major and then minor: 5.10 is at least 5.9, because 10 is greater
  // than 9, but below 6.0.
  EXPECT_TRUE(modVersionCheck::DbVersionAtLeast(5, 9));
  EXPECT_FALSE(modVersionCheck::DbVersionAtLeast(6, 0));
  // Missing properties are set to 3.00 and pass.
  EXPECT_TRUE(modVersionCheck::CheckVersionCompatibility());
  // The check itself writes the missing property as 3.00.
  EXPECT_EQ(DatabaseContext::instance().GetProperty(QStringLiteral("TavmirMinimumExeVersion")), QStringLiteral("3.00"));
}

}  // namespace
