// What a new user meets in the first windows: Cancel on the logon window at the
// first start, Cancel while changing the place, the workstation settings' checks
// and the folders they show.
#include "ShellFixture.h"

#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetWorkspace.h"
#include "MDIForm1.h"
#include "RegisterShell.h"
#include "SessionState.h"
#include "Settings.h"
#include "TestSupport.h"
#include "logstart.h"
#include "modMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Desktop::MsgResult;

namespace {

class FirstWindowsTest : public ShellFixture {
 protected:
  // A second place: its own data and document folders on fresh copies of the
  // templates, with a user beside the built-in administrator.
  void makeSecondPlace() {
    otherData = root + QStringLiteral("other/");
    otherDocuments = otherData + QStringLiteral("Dokument/");
    QDir().mkpath(otherDocuments);
    for (const char* name : {"target.mdb", "flet.mdb", "hobrim.mdb"})
      TestSupport::copyTemplate(QString::fromLatin1(name), otherData);
    auto db = Jet::Database::Open(otherData + QStringLiteral("target.mdb"));
    db->Execute(
        QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Password, User_brugere, User_Master) "
                       "VALUES ('ANNE', 'Anne', 'anne1', False, False)"));
    db->Close();
    setSetting(QStringLiteral("DPATH"), QStringLiteral("ServerPath"), otherData);
    setSetting(QStringLiteral("DPATH"), QStringLiteral("UserServerPath"), otherDocuments);
    modMain::ReadFolderSettings();
  }
  // HANS logged on at the custom place of the command line.
  void logOnHans() {
    modMain::SetCommandLine(customCommandLine());
    ASSERT_TRUE(modMain::ParseCommand());
    typeIntoLogon({{QStringLiteral("HANS"), QStringLiteral("HANS1")}});
    ASSERT_TRUE(logstart::Logon(3));
    ASSERT_EQ(Session().CurrentUserId, QStringLiteral("HANS"));
  }
  // The users of the database the program has bound.
  int boundUsers() {
    auto db = DatabaseContext::instance().Database();
    if (!db) return -1;
    return db->Select(QStringLiteral("SELECT COUNT(*) FROM [user]")).rows.front().front().toInt();
  }

  QString otherData;
  QString otherDocuments;
};

// Cancel (Esc) on the logon window of the first start ends the start: every window
// goes, none is closed twice, and the program log says so.
TEST_F(FirstWindowsTest, EscOnTheFirstLogonEndsTheStartCleanly) {
  modMain::SetCommandLine(customCommandLine());
  QApplication::setWindowIcon(QIcon());
  bool shown = false;
  QString caption;
  whenOpen(
      []() -> QWidget* {
        logstart* dlg = logstart::Current();
        return dlg && dlg->isVisible() ? dlg : nullptr;
      },
      [&](QWidget* dlg) {
        shown = true;
        MDIForm1::Instance().TranslationTick();  // the caption as the language refresh writes it
        caption = MDIForm1::Instance().windowTitle();
        QTest::keyClick(dlg, Qt::Key_Escape);
      });
  EXPECT_FALSE(modMain::Main());
  EXPECT_TRUE(shown);
  EXPECT_EQ(caption, QStringLiteral("Test - ")) << "before logon the caption names the place alone";
  EXPECT_TRUE(modMain::ProgramEnded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(programLog().contains(QStringLiteral("The start ended without a logon")));
  EXPECT_EQ(Session().CurrentUserNo, 0);
  // The windows of this start showed the program's icon.
  EXPECT_TRUE(modMain::ProgramIcon().availableSizes().contains(QSize(64, 64)));
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), modMain::ProgramIcon().availableSizes());
}

struct PlaceCase {
  const char* name;
  int mode;   // the mode the logon window opens for (3 = the current place again: a log-off)
  bool ends;  // Cancel ends the program
};

class CancelPlaceTest : public FirstWindowsTest, public ::testing::WithParamInterface<PlaceCase> {};

// Cancel on the logon window of a change of place returns to the logon in force; on
// the logon window of a log-off it ends the program.
TEST_P(CancelPlaceTest, CancelReturnsToTheLogonOrEnds) {
  const PlaceCase& c = GetParam();
  logOnHans();
  makeSecondPlace();
  const SessionState before = Session();
  typeIntoLogon({});  // Cancel at once
  EXPECT_EQ(logstart::Logon(c.mode), !c.ends);
  EXPECT_EQ(modMain::ProgramEnded(), c.ends);
  if (!c.ends) {
    EXPECT_EQ(Session().CurrentUserNo, before.CurrentUserNo);
    EXPECT_EQ(Session().CurrentUserName, QStringLiteral("Hans"));
    EXPECT_EQ(Session().LogonMode, 3);
    EXPECT_EQ(Session().DataPath, dataPath);
    EXPECT_EQ(boundUsers(), 2);
    EXPECT_EQ(MDIForm1::Instance().windowTitle(), QStringLiteral("Test - [ Hans ] "));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelPlaceTest,
                         ::testing::Values(PlaceCase{"ChangeOfPlace", 1, false}, PlaceCase{"LogOff", 3, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A logon refused by the version check at the new place, then Cancel: the previous
// logon goes on whole, its database bound, its user and rights in the session.
TEST_F(FirstWindowsTest, CancelAfterARefusedChangeOfPlaceKeepsThePreviousLogonWhole) {
  logOnHans();
  makeSecondPlace();
  {
    DatabaseContext ctx;
    ctx.SetDatabase(Jet::Workspace::Default().OpenDatabase(otherData + QStringLiteral("target.mdb")));
    ctx.SetProperty(QStringLiteral("TavmirDBVersion"), QStringLiteral("6.4"));
    ctx.SetProperty(QStringLiteral("TavmirMinimumExeVersion"), QStringLiteral("6.1"));
    ctx.Database()->Close();
  }
  const SessionState before = Session();
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("The Tavmir executable needs upgrade to open database:"));
  typeIntoLogon({{QStringLiteral("KQ"), QStringLiteral("GOBNAK")}});  // refused, then Cancel
  EXPECT_TRUE(logstart::Logon(1));
  EXPECT_FALSE(modMain::ProgramEnded());
  const SessionState& s = Session();
  EXPECT_EQ(s.CurrentUserId, QStringLiteral("HANS"));
  EXPECT_EQ(s.CurrentUserNo, before.CurrentUserNo);
  EXPECT_FALSE(s.UserIsBuiltinAdmin);
  EXPECT_FALSE(s.UserIsAdministrator);
  EXPECT_EQ(s.DataPath, dataPath);
  EXPECT_EQ(s.DocumentPath, documentPath);
  EXPECT_EQ(s.PlaceCaption, before.PlaceCaption);
  EXPECT_EQ(s.LogonMode, 3);
  EXPECT_EQ(boundUsers(), 2) << "the previous place's database is bound";
  EXPECT_EQ(DatabaseContext::instance().CurrentUserNo(), before.CurrentUserNo);
  EXPECT_EQ(MDIForm1::Instance().windowTitle(), QStringLiteral("Test - [ Hans ] "));
  EXPECT_FALSE(programLog().contains(QStringLiteral("Login: KQ")));
}

// OK checks the pair of folders in use before it saves anything.
TEST_F(FirstWindowsTest, SettingsOkSavesOnlyFoldersThatHoldTheProgram) {
  const QString empty = root + QStringLiteral("empty/");
  QDir().mkpath(empty);
  struct Case {
    const char* name;
    bool local;
    QString folders[4];
    int wrongBox;  // -1: saved
  } cases[] = {
      {"ServerFolderWithoutDatabase", false, {empty, empty + QStringLiteral("docs/"), {}, {}}, 0},
      {"ServerFolderBlank", false, {QString(), documentPath, dataPath, documentPath}, 0},
      {"LocalFolderWithoutDatabase", true, {dataPath, documentPath, empty, QString()}, 2},
      {"LocalUserFolderBlank", true, {QString(), QString(), dataPath, QString()}, 3},
      {"ServerPairRight", false, {dataPath, documentPath, empty, QString()}, -1},
      {"LocalPairRight", true, {QString(), QString(), dataPath, documentPath}, -1},
  };
  for (const Case& c : cases) {
    settings.clear();
    dialogs.clear();
    Settings dlg;
    dlg.show();
    dlg.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(c.local);
    for (int i = 0; i < 4; ++i) dlg.box(i)->setText(c.folders[i]);
    if (c.wrongBox >= 0)
      dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("TheTavmir is not installed in this directory"));
    else
      dialogs.expectMessageBox(MsgResult::Ok);  // the corrections are saved
    dlg.findChild<QPushButton*>(QStringLiteral("cmd_1"))->click();
    EXPECT_EQ(dlg.Saved(), c.wrongBox < 0) << c.name;
    EXPECT_EQ(dlg.isVisible(), c.wrongBox >= 0) << c.name;
    EXPECT_EQ(dialogs.unanswered(), 0) << c.name;
    if (c.wrongBox >= 0) {
      EXPECT_TRUE(settings.userValues().isEmpty()) << c.name;
      EXPECT_EQ(dlg.focusWidget(), dlg.box(c.wrongBox)) << c.name;
    } else {
      EXPECT_EQ(setting(QStringLiteral("DPATH"), QStringLiteral("RunLocal")),
                c.local ? QStringLiteral("1") : QStringLiteral("0"))
          << c.name;
      const char* names[] = {"ServerPath", "UserServerPath", "LocalPath", "UserLocalPath"};
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(setting(QStringLiteral("DPATH"), QString::fromLatin1(names[i])), c.folders[i]) << c.name << i;
    }
  }
}

// Folders never set show where the data comes from: the running place when a user
// is logged on, else the program's own folder.
TEST_F(FirstWindowsTest, SettingsShowTheRunningPlaceForFoldersNeverSet) {
  {
    Settings dlg;
    EXPECT_EQ(dlg.box(0)->text(), modMain::ProgramFolder());
    EXPECT_EQ(dlg.box(1)->text(), modMain::ProgramFolder() + QStringLiteral("dokument/"));
  }
  logOnHans();
  {
    Settings dlg;
    EXPECT_EQ(dlg.box(0)->text(), dataPath);
    EXPECT_EQ(dlg.box(1)->text(), documentPath);
    EXPECT_EQ(dlg.box(2)->text(), QString());
  }
  // A folder that was set is shown as set.
  setSetting(QStringLiteral("DPATH"), QStringLiteral("ServerPath"), root + QStringLiteral("srv/"));
  Settings dlg;
  EXPECT_EQ(dlg.box(0)->text(), root + QStringLiteral("srv/"));
  EXPECT_EQ(dlg.box(1)->text(), documentPath);
}

// ---- the start as a process of its own ----------------------------------------------

// Runs in a child process only: starts as the program does (the command line on a
// data folder at its first use), presses the default button of every message box and
// Esc on the logon window, and ends as the program's main() does.
TEST(StartProcessChild, StartsAndCancelsTheLogon) {
  const QString commandLine = qEnvironmentVariable("TAVMIR_START_CHILD");
  if (commandLine.isEmpty()) GTEST_SKIP() << "runs only as the child of the start-process test";
  ControlSupport::Install();
  RegisterShell();
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QTest::keyClick(box, Qt::Key_Return);
    } else if (logstart* dlg = logstart::Current(); dlg && dlg->isVisible()) {
      QTest::keyClick(dlg, Qt::Key_Escape);
    }
  });
  user.start(20);
  modMain::SetCommandLine(commandLine);
  const bool loggedOn = modMain::Main();
  user.stop();
  EXPECT_FALSE(loggedOn);
  EXPECT_TRUE(modMain::ProgramEnded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

TEST(StartProcess, CancelOnTheFirstLogonEndsWithStatusZeroAndALogLine) {
  auto dir = TestSupport::scratchDir();
  const QString root = dir->path() + u'/';
  const QString data = root + QStringLiteral("data/");
  const QString temp = root + QStringLiteral("tmp");
  QDir().mkpath(data + QStringLiteral("Dokument"));
  QDir().mkpath(temp);
  QDir().mkpath(root + QStringLiteral("config"));
  for (const char* name : {"target.mdb", "flet.mdb", "hobrim.mdb"})
    TestSupport::copyTemplate(QString::fromLatin1(name), data);
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TAVMIR_START_CHILD"),
             QStringLiteral("/S:%1 /B:%2 /O:First start").arg(data, data + QStringLiteral("Dokument/")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("TMPDIR"), temp);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("config"));
  env.insert(QStringLiteral("TAVMIR_KEEP_XDG"), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=StartProcessChild.*")});
  ASSERT_TRUE(child.waitForFinished(60000)) << "the start did not end";
  const QString output = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  QString log;
  for (const QString& name : QDir(temp).entryList({QStringLiteral("*.log")}, QDir::Files)) {
    QFile f(temp + u'/' + name);
    if (f.open(QIODevice::ReadOnly)) log += QString::fromUtf8(f.readAll());
  }
  EXPECT_TRUE(log.contains(QStringLiteral("The start ended without a logon"))) << log.toStdString();
}

}  // namespace
