/*
 * Tests the start procedure in modMain through the hooks of ShellFixture. They cover: the
 * CurrentStep marker that reports an unfinished earlier start; command-line parsing with its error
 * messages; choosing the start-up language; the check of the local folders; the second-instance
 * question; the Abort/Retry/Ignore handling of a failing start statement; and a close-down that is
 * requested again while it runs. Message boxes are answered from the dialog script in the order
 * they are expected. Windows are answered with whenOpen, set up before the call that blocks.
 */
#include "ShellFixture.h"

#include "NvtLib.h"
#include "QtTranslations.h"
#include "SessionState.h"
#include "modMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using Desktop::MsgResult;

namespace {

class StartupTest : public ShellFixture {};

TEST_F(StartupTest, AStartAfterOneThatStoppedWritesTheStepBeforeStepOne) {
  // A CurrentStep of 5 stands for an earlier start that stopped after step 5.
  setSetting(QStringLiteral("Debug"), QStringLiteral("CurrentStep"), QStringLiteral("5"));
  modMain::SetCommandLine(QStringLiteral("/S:%1 /O:x").arg(dataPath));  // no /B: stops in step 6
  // The scripted box must contain "/S:" and is answered Ok.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("/S:"));
  EXPECT_FALSE(modMain::Main());
  EXPECT_TRUE(modMain::ProgramEnded());
  EXPECT_TRUE(programLog().contains(QStringLiteral("Last Startup only reached step 5!")));
  // The failed start leaves 6, the step it stopped in, for the next start to report.
  EXPECT_EQ(setting(QStringLiteral("Debug"), QStringLiteral("CurrentStep")), QStringLiteral("6"));

  // The next start reads the 6 left behind.
  modMain::ResetProcessState();
  // With no command line, the second start takes its folders from the DPATH settings written
  // below.
  modMain::SetCommandLine({});
  setSetting(QStringLiteral("DPATH"), QStringLiteral("ServerPath"), dataPath);
  setSetting(QStringLiteral("DPATH"), QStringLiteral("UserServerPath"), documentPath);
  ASSERT_TRUE(modMain::RunStartupSteps());
  EXPECT_TRUE(programLog().contains(QStringLiteral("Last Startup only reached step 6!")));
  // A start that runs to the end leaves -1 behind, so the next start writes no step line.
  EXPECT_EQ(setting(QStringLiteral("Debug"), QStringLiteral("CurrentStep")), QStringLiteral("-1"));
}

// With no CurrentStep stored at all, nothing is reported.
TEST_F(StartupTest, AFirstStartWritesNoStepLine) {
  setSetting(QStringLiteral("DPATH"), QStringLiteral("ServerPath"), dataPath);
  setSetting(QStringLiteral("DPATH"), QStringLiteral("UserServerPath"), documentPath);
  ASSERT_TRUE(modMain::RunStartupSteps());
  EXPECT_FALSE(programLog().contains(QStringLiteral("Last Startup")));
  EXPECT_EQ(setting(QStringLiteral("Debug"), QStringLiteral("CurrentStep")), QStringLiteral("-1"));
}

// One command line with its expected outcome. The paths and title are checked only when it passes.
// An empty message means no box is expected.
struct CommandCase {
  const char* line;
  bool passes;
  const char* message;  // part of the message shown, when one is
  const char* database;
  const char* document;
  const char* title;
};
// gtest prints the command line to name a failing case.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.line; }

class CommandLineTest : public ShellFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLineTest, ParsesOrSaysWhy) {
  const CommandCase& c = GetParam();
  modMain::SetCommandLine(QString::fromUtf8(c.line));
  if (*c.message) dialogs.expectMessageBox(MsgResult::Ok, QString::fromUtf8(c.message));
  // The parse must succeed or fail as the case says. On success the session holds the paths and
  // title, and the logon mode is 3.
  EXPECT_EQ(modMain::ParseCommand(), c.passes);
  if (c.passes) {
    EXPECT_EQ(Session().CmdLineDatabasePath, QString::fromUtf8(c.database));
    EXPECT_EQ(Session().CmdLineDocumentPath, QString::fromUtf8(c.document));
    EXPECT_EQ(Session().CmdLineTitle, QString::fromUtf8(c.title));
    EXPECT_EQ(modMain::GetLogonMode(), 3);
  }
}

// Cases in order: 1) full switches keep their paths, and the title gains " - "; 2) lower-case
// switches are accepted, a trailing slash is added, and an empty title stays empty; 3) a missing
// /B: is refused; 4) a missing /O: is refused; 5) empty paths give the syntax message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        CommandCase{"/S:/srv/db/ /B:/srv/docs/ /O:Sales office", true, "", "/srv/db/", "/srv/docs/", "Sales office - "},
        CommandCase{"/s:/srv/Db /b:/srv/Docs /o:", true, "", "/srv/Db/", "/srv/Docs/", ""},
        CommandCase{"/S:/srv/db/ /O:Sales", false, "Wrong parameters: /S:/srv/db/ /O:Sales", "", "", ""},
        CommandCase{"/S:/srv/db/ /B:/srv/docs/", false, "/S:/srv/db/ /B:/srv/docs/", "", "", ""},
        CommandCase{"/S: /B: /O:Sales", false,
                    "Incomplete commandline, syntax is:\r\n/s:[DatabaseLocation]\\ /b:[DocumentFolder]\\ /o:[Title]",
                    "", "", ""}));

// The start-up language: the user's own choice, else the machine-wide default, else
// the user's locale; Qt's own texts start in it too.
TEST_F(StartupTest, TheLanguageIsTheUsersElseTheMachinesElseTheLocales) {
  // Each row is traced through the rule that the user's choice beats the machine's, which beats
  // the locale. The machine's "2" beats a Swedish locale. The user's "1" beats the machine's "3".
  // A French locale with nothing chosen falls back to 1.
  struct Case {
    const char* user;     // nullptr: never chosen
    const char* machine;  // nullptr: not set
    QLocale::Language locale;
    int expected;
    const char* undo;  // Qt's edit-box menu entry
  } cases[] = {
      {nullptr, nullptr, QLocale::Swedish, 3, "&Ångra"},
      {nullptr, nullptr, QLocale::German, 4, "&Rückgängig"},
      {nullptr, nullptr, QLocale::Danish, 2, "&Fortryd"},
      {nullptr, nullptr, QLocale::French, 1, "&Undo"},
      {nullptr, "2", QLocale::Swedish, 2, "&Fortryd"},
      {"4", nullptr, QLocale::Swedish, 4, "&Rückgängig"},
      {"1", "3", QLocale::German, 1, "&Undo"},
  };
  // The locale and language are saved and restored at the end, so later tests start as before.
  const QLocale savedLocale;
  const int savedLanguage = NvtLib::translator().LanguageID();
  for (const Case& c : cases) {
    // Cleared for each case, so one row's user or machine choice does not leak into the next row.
    settings.clear();
    if (c.user) setSetting(QStringLiteral("DPATH"), QStringLiteral("Language"), QString::fromLatin1(c.user));
    if (c.machine)
      settings.setRegistryValue(Desktop::RegistryRoot::LocalMachine, QStringLiteral("Software\\Kestrova\\The Tavmir"),
                                QStringLiteral("DefaultLanguage"), QString::fromLatin1(c.machine));
    QLocale::setDefault(QLocale(c.locale));
    // Language 0 makes each row choose anew rather than keep the previous row's result.
    NvtLib::translator().SetLanguageID(0);
    ASSERT_TRUE(modMain::InitDisplayAndLanguage());
    EXPECT_EQ(NvtLib::translator().LanguageID(), c.expected) << (c.user ? c.user : "-") << " " << c.locale;
    // Qt's own "&Undo" text shows that Qt's translations switched together with the program's.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.undo)) << c.expected;
  }
  QLocale::setDefault(savedLocale);
  NvtLib::translator().SetLanguageID(savedLanguage);
  // Qt's own texts are switched back to language 1.
  QtTranslations::Use(1);
}

TEST_F(StartupTest, MissingLocalFoldersOpenTheSettingsAndEndTheStart) {
  // Running locally with the local folders missing must bring up the Settings window.
  setSetting(QStringLiteral("DPATH"), QStringLiteral("RunLocal"), QStringLiteral("1"));
  bool shown = false;
  // The watcher is set before CheckFolders so it can press Cancel (cmd_0) while that call waits on
  // the window.
  whenOpen([] { return openWindow(QStringLiteral("Settings")); },
           [&](QWidget* w) {
             shown = true;
             QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmd_0")), Qt::LeftButton);
           });
  EXPECT_FALSE(modMain::CheckFolders());
  EXPECT_TRUE(shown);
}

TEST_F(StartupTest, ASecondInstanceGoesOnOnlyWhenTheUserSaysOk) {
  modMain::SetPrevInstanceTest([] { return true; });
  // The script answers the first question Cancel and the second Ok. The two calls show that only
  // Ok lets a second instance go on.
  dialogs.expectMessageBox(MsgResult::Cancel).expectMessageBox(MsgResult::Ok);
  EXPECT_FALSE(modMain::CheckPrevInstance());
  EXPECT_TRUE(modMain::CheckPrevInstance());
}

// name labels the test. answer is the scripted button. goesOn is the expected return. runs is how
// many times the statement body must have run.
struct StatementCase {
  const char* name;
  MsgResult answer;
  bool goesOn;
  int runs;
};
void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.name; }

class StartStatementTest : public ShellFixture, public ::testing::WithParamInterface<StatementCase> {};

// A statement of the start procedure that fails once asks Abort, Retry or Ignore.
TEST_P(StartStatementTest, AFailureAsksAbortRetryOrIgnore) {
  const StatementCase& c = GetParam();
  dialogs.expectMessageBox(c.answer, QStringLiteral("Start Problem #"));
  int runs = 0;
  // The body throws only on its first run. A Retry therefore succeeds on the second run, and
  // exactly one box is shown.
  const bool goesOn = modMain::RunStartStatement(QStringLiteral("Start Problem"), [&] {
    if (++runs == 1) throw std::runtime_error("no screen");
  });
  EXPECT_EQ(goesOn, c.goesOn);
  EXPECT_EQ(runs, c.runs);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  // The box text ends with the exception's message after " - ".
  EXPECT_TRUE(dialogs.asked()[0].text.endsWith(QStringLiteral(" - no screen")))
      << dialogs.asked()[0].text.toStdString();
  EXPECT_EQ(dialogs.asked()[0].buttons, Desktop::MsgButtons::AbortRetryIgnore);
}

// The test names come from the cases: Retry runs the statement twice and goes on, Ignore goes on
// after one run, and Abort stops.
INSTANTIATE_TEST_SUITE_P(Answers, StartStatementTest,
                         ::testing::Values(StatementCase{"RetryRunsItAgain", MsgResult::Retry, true, 2},
                                           StatementCase{"IgnoreGoesOn", MsgResult::Ignore, true, 1},
                                           StatementCase{"AbortStops", MsgResult::Abort, false, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// A window that asks for the close-down again while the close-down closes it.
class CloseDownAgainWindow : public QWidget {
 protected:
  // Asks for the close-down again from inside the close-down, while this window is being closed.
  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    modMain::CloseDown();
  }
};

TEST_F(StartupTest, CloseDownWhileItRunsDoesNothing) {
  int ends = 0;
  // Counts the calls to the end handler to show the inner request ends nothing a second time.
  modMain::SetEndHandler([&ends] { ++ends; });
  auto* window = new CloseDownAgainWindow;
  window->show();
  modMain::CloseDown();
  EXPECT_TRUE(modMain::ProgramEnded());
  EXPECT_EQ(ends, 1) << "the close-down asked for while it runs returns at once";
  EXPECT_FALSE(NvtLib::workStatus().Pending());
  // The counting handler captures a local by reference, so it is replaced before the test returns.
  modMain::SetEndHandler([] {});
}

}  // namespace
