// The program buttons of the customer card: which buttons show with which
// captions, how a command line becomes arguments, what a press starts (a real
// program among them), the kinds that are not available here, and the
// database-application service through its runner.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "ProgButtonsFixture.h"
#include "SessionState.h"
#include "modAccess.h"
#include "modProgButtons.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

using Desktop::MsgResult;
using modProgButtons::ButtonRunner;
using modProgButtons::CardContext;

namespace {

// Builds the card context a press receives. The record id defaults to 7 and the customer number to
// Null. The form name "kontaktform" comes back as an argument to the database service and in the
// logged place of a failed read.
CardContext card(const Vb::Variant& id = 7, const Vb::Variant& number = Vb::Variant::null()) {
  CardContext c;
  c.recordId = id;
  c.customerNumber = number;
  c.formName = QStringLiteral("kontaktform");
  return c;
}

// Splits UTF-8 text at newlines and drops the single empty piece that a final newline leaves, so
// "a\nb\n" gives two lines rather than three. The runner script ends every line it writes with a
// newline.
QStringList linesOf(const QByteArray& content) {
  QStringList lines = QString::fromUtf8(content).split(u'\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

class ProgButtonsTest : public ProgButtonsFixture {};

// Button numbers in the rows run from 1 to 14, and face index is the number minus one: row 1 lands
// on index 0, row 5 on index 4, row 14 on index 13. Index 3 has no row at all. Rows numbered Null,
// 0 and 15 must land on no face.
TEST_F(ProgButtonsTest, FacesComeFromTheRowsByButtonNumber) {
  define(QVariant(), QStringLiteral("x"), {}, QStringLiteral("No number"), true);  // sorts first: no index to take
  define(1, QStringLiteral("x"), {}, QStringLiteral("Shown to rights"), false);
  define(2, QStringLiteral("x"), {}, QVariant(), true);  // visible, caption Null
  define(3, QStringLiteral("x"), {}, QString(), false);  // no caption, not visible
  define(5, QStringLiteral("x"), {}, QStringLiteral("Always"), true);
  define(14, QStringLiteral("x"), {}, QStringLiteral("Last"), false);
  define(15, QStringLiteral("x"), {}, QStringLiteral("Beyond"), true);
  define(0, QStringLiteral("x"), {}, QStringLiteral("Zero"), true);

  // withRights and withoutRights are the visibility from LoadButtonFaces(true) and
  // LoadButtonFaces(false). A row marked visible shows either way. A row not marked visible shows
  // only with rights, and only when it has a caption: row 1 ("Shown to rights") shows with rights,
  // but row 3 (empty caption) stays hidden even then.
  struct Expected {
    int index;
    const char* caption;
    bool withRights;
    bool withoutRights;
  };
  const Expected expected[] = {
      {0, "Shown to rights", true, false}, {1, "", true, true},       {2, "", false, false}, {3, "", false, false},
      {4, "Always", true, true},           {13, "Last", true, false},
  };
  const auto with = modProgButtons::LoadButtonFaces(true);
  const auto without = modProgButtons::LoadButtonFaces(false);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.index);
    // Captions are the same with or without rights. Row 2's Null caption reads as an empty string,
    // as does index 3, which has no row.
    EXPECT_EQ(with[e.index].caption, QString::fromUtf8(e.caption));
    EXPECT_EQ(without[e.index].caption, QString::fromUtf8(e.caption));
    EXPECT_EQ(with[e.index].visible, e.withRights);
    EXPECT_EQ(without[e.index].visible, e.withoutRights);
  }
  // The rows numbered outside 1 .. 14 and the one without a number touch no button.
  for (const auto& face : with) {
    EXPECT_NE(face.caption, QStringLiteral("No number"));
    EXPECT_NE(face.caption, QStringLiteral("Beyond"));
    EXPECT_NE(face.caption, QStringLiteral("Zero"));
  }
}

// Spaces and tabs separate arguments, and runs of them count once. Quotes group text and join to
// letters around them, so a"b c"d becomes the single argument "ab cd". An empty quote pair gives
// an empty argument, and an empty line gives no arguments.
TEST_F(ProgButtonsTest, CommandLinesSplitAsAUserReadsThem) {
  struct Case {
    const char* line;
    QStringList arguments;
  };
  const Case cases[] = {
      {"", {}},
      {"  a   b\tc ", {"a", "b", "c"}},
      {"\"two words\" x", {"two words", "x"}},
      {"a\"b c\"d e", {"ab cd", "e"}},
      {"x \"\" y", {"x", "", "y"}},
      {"/path/to/file.txt", {"/path/to/file.txt"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modProgButtons::SplitCommandLine(QString::fromUtf8(c.line)), c.arguments) << c.line;
}

// Only the first "/autonumber" receives "=" and the key, even inside a word ("x/autonumbery"
// becomes "x/autonumber=9y"). A line without it comes back unchanged.
TEST_F(ProgButtonsTest, AutonumberGetsTheKeyAfterItsFirstOccurrence) {
  EXPECT_EQ(modProgButtons::InsertAutonumber(QStringLiteral("-a /autonumber -b /autonumber"), 42),
            QStringLiteral("-a /autonumber=42 -b /autonumber"));
  EXPECT_EQ(modProgButtons::InsertAutonumber(QStringLiteral("x/autonumbery"), 9), QStringLiteral("x/autonumber=9y"));
  EXPECT_EQ(modProgButtons::InsertAutonumber(QStringLiteral("-a -b"), 42), QStringLiteral("-a -b"));
}

// The bare file name "tool.sh" is looked up in the data folder, and the launcher gets the full
// script path. Row 2 has the customer-number flag, so the number is added as one last argument,
// untouched. "K 1; rm -rf x" arrives whole, neither split at its space nor read by a shell.
TEST_F(ProgButtonsTest, AProgramStartsWithItsArgumentsFromTheDataFolder) {
  const QString script = writeScript(dataPath + QStringLiteral("tool.sh"), "exit 0\n");
  define(2, QStringLiteral("tool.sh"), QStringLiteral("-v /autonumber --name \"two words\""), {}, false, true);
  ButtonRunner runner;
  // Press takes the zero-based face index: 1 presses the row numbered 2. Its "/autonumber"
  // receives the card's record id, 7.
  runner.Press(1, card(7, QStringLiteral("K 1; rm -rf x")));
  ASSERT_EQ(launcher.started.size(), 1);
  EXPECT_EQ(launcher.started[0].program, script);
  EXPECT_EQ(launcher.started[0].arguments,
            (QStringList{"-v", "/autonumber=7", "--name", "two words", "K 1; rm -rf x"}));

  // An empty customer number adds no argument.
  runner.Press(1, card(8, Vb::Variant::null()));
  ASSERT_EQ(launcher.started.size(), 2);
  EXPECT_EQ(launcher.started[1].arguments, (QStringList{"-v", "/autonumber=8", "--name", "two words"}));
  EXPECT_TRUE(messages().isEmpty());
}

// With stillRunning set, the recording launcher reports every started program as still running. A
// button without the customer flag then starts nothing more until its program ends.
TEST_F(ProgButtonsTest, ASecondPressStartsNoCopyWhileTheFirstRuns) {
  const QString script = writeScript(dataPath + QStringLiteral("tool.sh"), "exit 0\n");
  define(1, script, QStringLiteral("-x"));
  define(2, script, QStringLiteral("-y"), {}, false, true);
  ButtonRunner runner;
  launcher.stillRunning = true;
  runner.Press(0, card());
  runner.Press(0, card());
  EXPECT_EQ(launcher.started.size(), 1);
  // A button that hands over the customer starts for each press: each may be another customer.
  runner.Press(1, card());
  runner.Press(1, card());
  // One start from index 0, plus one for each of the two presses of index 1, makes 3.
  EXPECT_EQ(launcher.started.size(), 3);
  // Once the program has ended, the next press starts it again.
  launcher.stillRunning = false;
  runner.Press(0, card());
  ASSERT_EQ(launcher.started.size(), 4);
  // The restart uses the same row's command line, "-x", with no customer number added.
  EXPECT_EQ(launcher.started[3].arguments, QStringList{"-x"});
  // Another card's buttons follow their own programs.
  launcher.stillRunning = true;
  // A new ButtonRunner keeps no record of the first runner's programs, so it starts index 0 even
  // though the launcher still reports it running.
  ButtonRunner other;
  other.Press(0, card());
  EXPECT_EQ(launcher.started.size(), 5);
}

// Runs /usr/bin/touch for real. The command line names file "a", and the customer number names
// file "b c". A single file "b c" shows that the number arrived as one argument with its space.
TEST_F(ProgButtonsTest, ARealProgramGetsTheCustomerNumberAsOneArgument) {
  launcherScope.reset();  // the real launcher
  const auto tmp = QDir(root + QStringLiteral("touched"));
  ASSERT_TRUE(QDir().mkpath(tmp.path()));
  define(1, QStringLiteral("/usr/bin/touch"), tmp.filePath(QStringLiteral("a")), QStringLiteral("Touch"), true, true);
  ButtonRunner runner;
  runner.Press(0, card(7, tmp.filePath(QStringLiteral("b c"))));
  // The real process runs on its own, so the test waits for each file instead of checking at once.
  ASSERT_TRUE(waitForFile(tmp.filePath(QStringLiteral("b c"))));
  ASSERT_TRUE(waitForFile(tmp.filePath(QStringLiteral("a"))));
  // Exactly two entries: a customer number split at its space would have left files "b" and "c"
  // instead.
  EXPECT_EQ(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
            (QStringList{"a", "b c"}));
  EXPECT_TRUE(messages().isEmpty());
}

// startTracked gives a positive id for a started program and 0 when the program is missing.
// running(id) stays true until the script sees the stop file it was given, and is false for an id
// never handed out.
TEST_F(ProgButtonsTest, TheRealLauncherTellsWhetherItsProgramStillRuns) {
  Desktop::ProcessLauncher real;
  const QString script = writeScript(root + QStringLiteral("wait.sh"), "while [ ! -e \"$1\" ]; do sleep 0.05; done\n");
  const QString stop = root + QStringLiteral("stop");
  const qint64 id = real.startTracked(script, {stop});
  ASSERT_GT(id, 0);
  EXPECT_TRUE(real.running(id));
  QFile stopFile(stop);
  ASSERT_TRUE(stopFile.open(QIODevice::WriteOnly));
  stopFile.close();
  // Polls every 20 ms for at most 30 seconds. The script checks for the stop file every 50 ms.
  QDeadlineTimer deadline(30000);
  while (real.running(id) && !deadline.hasExpired()) QThread::msleep(20);
  EXPECT_FALSE(real.running(id));
  EXPECT_FALSE(real.running(id + 1));
  EXPECT_EQ(real.startTracked(root + QStringLiteral("missing"), {}), 0);
}

// A target that is not a program goes to the opener as "file:" followed by its path in the data
// folder. Its command line "ignored" plays no part, and the launcher is not called.
TEST_F(ProgButtonsTest, ADocumentOpensOnTheDesktopAndAProgramThatFailsIsTold) {
  QFile doc(dataPath + QStringLiteral("notes.txt"));
  ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
  doc.write("notes\n");
  doc.close();
  define(1, QStringLiteral("notes.txt"), QStringLiteral("ignored"));
  const QString script = writeScript(dataPath + QStringLiteral("tool.sh"), "exit 0\n");
  define(2, script, QStringLiteral("-q"));
  ButtonRunner runner;
  runner.Press(0, card());
  EXPECT_EQ(opener.opened, QStringList{QStringLiteral("file:") + dataPath + QStringLiteral("notes.txt")});
  EXPECT_TRUE(launcher.started.isEmpty());

  // result false makes the recording launcher report a failed start. It still records the attempt,
  // and the user is told "Could not open/show " followed by the program, a space and the command
  // line.
  launcher.result = false;
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Could not open/show ") + script + QStringLiteral(" -q"));
  runner.Press(1, card());
  EXPECT_EQ(launcher.started.size(), 1);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// The kind prefixes match without regard to case and with or without a space after the colon:
// "activex:" and "ActiveX: " both name plug-ins. Each press only shows a message, even with the
// customer flag and a customer number.
TEST_F(ProgButtonsTest, KindsThatAreNotAvailableSaySo) {
  define(1, QStringLiteral("DDE:Excel|System"), QStringLiteral("x"));
  define(2, QStringLiteral("activex:Some.Plugin"), {}, {}, false, true);
  define(3, QStringLiteral("ActiveX: Other.Plugin"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("DDE"))
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Plug-in"))
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Plug-in"));
  ButtonRunner runner;
  runner.Press(0, card());
  runner.Press(1, card(7, QStringLiteral("K1")));
  runner.Press(2, card());
  // The third message is only checked by its expected box "Plug-in"; the first two are checked in
  // full.
  ASSERT_EQ(messages().size(), 3);
  EXPECT_EQ(messages()[0], QStringLiteral("DDE Feature not available in this version"));
  EXPECT_EQ(messages()[1], QStringLiteral("Plug-in buttons are not available on this system."));
  EXPECT_TRUE(launcher.started.isEmpty());
  EXPECT_TRUE(opener.opened.isEmpty());
}

// Only row 2 exists. Index 0 has no row, while -1 and 14 fall outside the buttons, so these
// presses start nothing and ask nothing.
TEST_F(ProgButtonsTest, AButtonWithoutADefinitionDoesNothingAndAFailedReadIsReported) {
  define(2, QStringLiteral("/usr/bin/true"));
  ButtonRunner runner;
  runner.Press(0, card());
  runner.Press(-1, card());
  runner.Press(14, card());
  EXPECT_TRUE(launcher.started.isEmpty());
  EXPECT_TRUE(messages().isEmpty());

  // With the table gone, reading the row fails. The press starts nothing, and the failure is
  // logged at "kontaktform.command2.click", which names the form and the pressed button.
  DatabaseContext::instance().Database()->Execute(QStringLiteral("DROP TABLE ProgButtons"));
  runner.Press(1, card());
  EXPECT_TRUE(launcher.started.isEmpty());
  EXPECT_TRUE(programLog().contains(QStringLiteral("kontaktform.command2.click")));
}

// "access:" runs the runner on target.mdb and "AccessEx:" on targetEx.mdb, both in the data
// folder. The arguments are the database, the trimmed name (" Report 1 " becomes "Report 1"), the
// form and the record id. Only the AccessEx kind adds a fifth argument, empty here, and the
// customer number K1 is passed by neither.
TEST_F(ProgButtonsTest, ServiceButtonsRunTheRunnerWithTheirArguments) {
  setRunner(QStringLiteral("/opt/runner"));
  define(1, QStringLiteral("access: Report 1 "), {}, {}, false, true);
  define(2, QStringLiteral("AccessEx:Plan"));
  // The companion database must exist, or the AccessEx service refuses to run, as
  // TheServiceSaysWhenItCannotRun shows.
  QFile::copy(dataPath + QStringLiteral("target.mdb"), dataPath + QStringLiteral("targetEx.mdb"));
  ButtonRunner runner;
  runner.Press(0, card(12, QStringLiteral("K1")));
  runner.Press(1, card(13));
  ASSERT_EQ(launcher.started.size(), 2);
  EXPECT_EQ(launcher.started[0].program, QStringLiteral("/opt/runner"));
  EXPECT_EQ(launcher.started[0].arguments,
            (QStringList{dataPath + QStringLiteral("target.mdb"), "Report 1", "kontaktform", "12"}));
  EXPECT_EQ(launcher.started[1].arguments,
            (QStringList{dataPath + QStringLiteral("targetEx.mdb"), "Plan", "kontaktform", "13", ""}));
  EXPECT_TRUE(messages().isEmpty());
}

// The runner path holds a space. The script writes each argument in brackets to a temporary file
// and then moves it into place, so waitForFile never sees half-written output. Arguments with ";",
// a double space and "$HOME" must arrive exactly as given.
TEST_F(ProgButtonsTest, ARunnerScriptReceivesExactlyTheArguments) {
  launcherScope.reset();  // the real launcher
  const QString out = root + QStringLiteral("args.txt");
  setRunner(writeScript(
      root + QStringLiteral("run ner.sh"),
      "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.tmp\"\nmv \"$0.tmp\" \"" + out.toUtf8() + "\"\n"));
  QFile::copy(dataPath + QStringLiteral("target.mdb"), dataPath + QStringLiteral("targetEx.mdb"));
  modAccess::CallTargetExService(QStringLiteral("Plan; ls"), QStringLiteral("kontaktform"), 5,
                                 QStringLiteral("two  words $HOME"));
  ASSERT_TRUE(waitForFile(out));
  EXPECT_EQ(linesOf(readFile(out)), (QStringList{"[" + dataPath + "targetEx.mdb]", "[Plan; ls]", "[kontaktform]", "[5]",
                                                 "[two  words $HOME]"}));
  // Removing the output file makes the next wait see only the second call's output.
  QFile::remove(out);
  // A Null record id arrives as an empty argument, shown as "[]". The plain service passes no
  // fifth argument, so "not passed" never appears.
  modAccess::CallTargetService(QStringLiteral("Report"), QStringLiteral("rapporter"), Vb::Variant::null(),
                               QStringLiteral("not passed"));
  ASSERT_TRUE(waitForFile(out));
  EXPECT_EQ(linesOf(readFile(out)), (QStringList{"[" + dataPath + "target.mdb]", "[Report]", "[rapporter]", "[]"}));
  EXPECT_TRUE(messages().isEmpty());
}

// The checks run in order. With no runner, the user is told the service is missing. With a runner
// but no targetEx.mdb, the user is told the database is not found, naming its path. Neither case
// starts anything.
TEST_F(ProgButtonsTest, TheServiceSaysWhenItCannotRun) {
  // No runner set.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("The database service is not available on this system."));
  modAccess::CallTargetService(QStringLiteral("Report"), QStringLiteral("kontaktform"), 1);
  // A runner, but no companion database.
  setRunner(QStringLiteral("/opt/runner"));
  dialogs.expectMessageBox(MsgResult::Ok,
                           QStringLiteral("Couldn't find database '") + dataPath + QStringLiteral("targetEx.mdb'."));
  modAccess::CallTargetExService(QStringLiteral("Plan"), QStringLiteral("kontaktform"), 1);
  EXPECT_TRUE(launcher.started.isEmpty());
  // A runner that does not start is reported with the call.
  launcher.result = false;
  // The failed start is still recorded. It is logged with the call's name and its arguments, here
  // "Report, kontaktform, 3".
  modAccess::CallTargetService(QStringLiteral("Report"), QStringLiteral("kontaktform"), 3);
  EXPECT_EQ(launcher.started.size(), 1);
  EXPECT_TRUE(programLog().contains(QStringLiteral("CallTargetService, Report, kontaktform, 3")));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// The last four characters are dropped and "Ex.mdb" is appended, whatever those characters were.
// "target.sqlite" keeps "target.sq", and "abc", which is shorter than four, leaves only "Ex.mdb".
// The case of what remains is kept.
TEST_F(ProgButtonsTest, TheCompanionDatabaseNameReplacesTheLastFourCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"/data/place/target.mdb", "/data/place/targetEx.mdb"},
      {"/data/place/TARGET.MDB", "/data/place/TARGETEx.mdb"},
      {"/data/place/target.sqlite", "/data/place/target.sqEx.mdb"},
      {"abc", "Ex.mdb"},
  };
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(modAccess::ExDatabaseName(QString::fromUtf8(path)), QString::fromUtf8(expected)) << path;
}

}  // namespace
