// The program log, the user log and the error report, byte for byte.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "ProgramInfo.h"
#include "ResumeNext.h"
#include "SessionFixture.h"
#include "SessionState.h"
#include "Variant.h"
#include "modTavmirLog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// One expected log line: the stamp, a tab, the text in UTF-8, and a CR LF ending, the form every
// log line in these tests takes.
QByteArray line(const char* stamp, const QString& text) { return QByteArray(stamp) + '\t' + text.toUtf8() + "\r\n"; }

// Starts with nobody logged on, so there is no user id and only the program log can be written.
class LogBeforeLogon : public SessionFixture {
 protected:
  bool startLoggedOn() const override { return false; }
};

class LogTest : public SessionFixture {
 protected:
  // The program log lies in the data folder under the program's file name. The user log is named
  // after the fixture's user id, KQ.
  QString programLog() const { return dataPath + ProgramInfo::FileName() + QStringLiteral(".log"); }
  QString userLog() const { return dataPath + QStringLiteral("KQ.log"); }
};

// Before logon the program log goes to the temporary folder with empty brackets for the user id.
// Nothing lands in the data folder and UserLogFile is empty. Until the clock is set, the stamp is
// the fixture's time, 13-12-26 9:05.
TEST_F(LogBeforeLogon, WritesOnlyTheProgramLogInTheTemporaryFolder) {
  modTavmirLog::WriteLog(QStringLiteral("Last Startup only reached step 3!"));
  const QString log = tempPath + u'/' + ProgramInfo::FileName() + QStringLiteral(".log");
  EXPECT_EQ(modTavmirLog::ProgramLogFile(), log);
  EXPECT_EQ(readFile(log), line("13-12-26 9:05", QStringLiteral("[]\tLast Startup only reached step 3!")));
  EXPECT_EQ(QDir(tempPath).entryList(QDir::Files), QStringList{QFileInfo(log).fileName()});
  EXPECT_TRUE(QDir(dataPath).entryList({QStringLiteral("*.log")}, QDir::Files).isEmpty());
  EXPECT_TRUE(modTavmirLog::UserLogFile().isEmpty());
}

// After logon each line is written twice. The program log puts the user id in brackets and a tab
// before the text, and the user log holds the bare text. Non-ASCII text is stored as UTF-8, and
// setting the clock changes only later stamps.
TEST_F(LogTest, WritesBothLogsAfterLogon) {
  const QString login = QStringLiteral("Login: KQ    \t (Tavmir, build 6.0.0)");
  modTavmirLog::WriteLog(login);
  clock.set(QDateTime(QDate(2027, 1, 2), QTime(14, 35)));
  modTavmirLog::WriteLog(QStringLiteral("Æblegrød på 2. sal"));
  EXPECT_EQ(readFile(programLog()), line("13-12-26 9:05", QStringLiteral("[KQ]\t") + login) +
                                        line("02-01-27 14:35", QStringLiteral("[KQ]\tÆblegrød på 2. sal")));
  EXPECT_EQ(readFile(userLog()),
            line("13-12-26 9:05", login) + line("02-01-27 14:35", QStringLiteral("Æblegrød på 2. sal")));
}

// A symbolic link at the user log's path is not followed: its target keeps its bytes while the
// program log still gets the line. A freshly made log gets group read and write and no bits for
// others.
TEST_F(LogTest, LogsAreNotFollowedThroughLinksAndAreKeptFromOtherAccounts) {
  // A link planted where the user's log belongs: the line must not reach its target.
  const QString victim = root + QStringLiteral("victim.txt");
  {
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept\n");
  }
  ASSERT_TRUE(QFile::link(victim, userLog()));
  modTavmirLog::WriteLog(QStringLiteral("Login: KQ"));
  EXPECT_EQ(readFile(victim), QByteArray("kept\n"));
  EXPECT_EQ(readFile(programLog()), line("13-12-26 9:05", QStringLiteral("[KQ]\tLogin: KQ")));
  // A new log: read and written by its owner and the folder's group, nobody else.
  const QFileDevice::Permissions mode = QFile::permissions(programLog());
  EXPECT_TRUE(mode.testFlag(QFileDevice::ReadGroup) && mode.testFlag(QFileDevice::WriteGroup));
  EXPECT_FALSE(mode & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

// Stamps are day-month-two-digit-year, then the hour without a leading zero and the minutes with
// one. Seconds are cut off, not rounded, so 0:00:59 gives 0:00.
TEST_F(LogTest, TimeStampFormat) {
  struct Case {
    QDateTime time;
    const char* stamp;
  };
  const Case cases[] = {
      {QDateTime(QDate(2026, 12, 13), QTime(9, 5)), "13-12-26 9:05"},
      {QDateTime(QDate(2026, 12, 13), QTime(0, 0, 59)), "13-12-26 0:00"},
      {QDateTime(QDate(2001, 2, 3), QTime(23, 59)), "03-02-01 23:59"},
      {QDateTime(QDate(2099, 10, 31), QTime(12, 7)), "31-10-99 12:07"},
  };
  const QString path = root + QStringLiteral("stamps.log");
  QByteArray expected;
  for (const Case& c : cases) {
    clock.set(c.time);
    // AppendLogLine appends to whatever path it is given, so four calls leave four lines in call
    // order.
    modTavmirLog::AppendLogLine(path, QStringLiteral("x"));
    expected += line(c.stamp, QStringLiteral("x"));
  }
  EXPECT_EQ(readFile(path), expected);
}

// A data folder that does not exist is not created, and neither call throws. A user id like ../x
// still shows in the program log's brackets, but it gives no user log and no file outside the data
// folder.
TEST_F(LogTest, UnwritableLogsAreSkippedSilently) {
  Session().DataPath = root + QStringLiteral("missing/folder/");
  modTavmirLog::WriteLog(QStringLiteral("lost"));
  modTavmirLog::ReportError(QStringLiteral("nowhere"));
  EXPECT_FALSE(QDir(root + QStringLiteral("missing")).exists());
  // A user id that is not a plain file name writes no user log.
  Session().DataPath = dataPath;
  Session().CurrentUserId = QStringLiteral("../x");
  modTavmirLog::WriteLog(QStringLiteral("kept"));
  EXPECT_TRUE(modTavmirLog::UserLogFile().isEmpty());
  EXPECT_EQ(readFile(programLog()), line("13-12-26 9:05", QStringLiteral("[../x]\tkept")));
  EXPECT_FALSE(QFile::exists(root + QStringLiteral("data/../x.log")));
}

// A report without an error writes "<No VB Error Code>". A Vb error gives its number and text, and
// another std::exception gives number 51 with its what() text. The place name, a colon, a space
// and a tab come first.
TEST_F(LogTest, ReportErrorTexts) {
  struct Case {
    std::function<void()> report;
    QString text;
  };
  const Case cases[] = {
      {[] { modTavmirLog::ReportError(QStringLiteral("frmX.cmdOK_Click")); },
       QStringLiteral("frmX.cmdOK_Click: \t<No VB Error Code>")},
      {[] { modTavmirLog::ReportError(QStringLiteral("SqlValue(x,3)"), Vb::Error::typeMismatch()); },
       QStringLiteral("SqlValue(x,3): \tErr #13 - Type mismatch")},
      {[] { modTavmirLog::ReportError(QStringLiteral("Other"), std::runtime_error("boom")); },
       QStringLiteral("Other: \tErr #51 - boom")},
  };
  QByteArray expected;
  for (const Case& c : cases) {
    c.report();
    expected += line("13-12-26 9:05", QStringLiteral("[KQ]\t") + c.text);
  }
  EXPECT_EQ(readFile(programLog()), expected);
}

// For an engine error the line adds, after a CR LF, "BaseErr #" with the number and description of
// the first entry in the engine's error list.
TEST_F(LogTest, ReportErrorAddsTheEnginesFirstError) {
  auto db = DatabaseContext::instance().Database();
  try {
    db->Execute(QStringLiteral("DELETE FROM NoSuchTable"));
    FAIL() << "the statement should fail";
  } catch (const Jet::JetError& e) {
    modTavmirLog::ReportError(QStringLiteral("modX.Purge"), e);
    ASSERT_FALSE(Jet::Engine::Errors().empty());
    const QString text = QStringLiteral("modX.Purge: \t") + e.text() +
                         QStringLiteral("\r\nBaseErr #%1 - %2")
                             .arg(Jet::Engine::Errors().front().number)
                             .arg(Jet::Engine::Errors().front().description);
    EXPECT_EQ(readFile(userLog()), line("13-12-26 9:05", text));
    // The engine keeps its list: a later error of another kind still shows the engine's last failure.
    modTavmirLog::ReportError(QStringLiteral("later"));
    // The later report ends with a BaseErr part matching the caught error's own number and
    // description.
    EXPECT_TRUE(readFile(userLog()).endsWith(
        (QStringLiteral("later: \t<No VB Error Code>\r\nBaseErr #%1").arg(e.number())).toUtf8() + " - " +
        e.description().toUtf8() + "\r\n"));
  }
}

// A control reads as form, dot, name. An arrayed control whose name ends in _2 and whose Index is
// 2 reads as Text1(2). A colon and the DataField follow only when it is not empty. The form is the
// top widget or the MDI child, not the frame in between.
TEST_F(LogTest, ControlDescriptions) {
  QWidget form;
  form.setObjectName(QStringLiteral("kontaktk"));
  auto* frame = new QWidget(&form);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* arrayed = new QLineEdit(frame);
  arrayed->setObjectName(QStringLiteral("Text1_2"));
  arrayed->setProperty("Index", 2);
  arrayed->setProperty("DataField", QStringLiteral("kontakt_navn"));
  auto* button = new QPushButton(&form);
  button->setObjectName(QStringLiteral("cmdOK"));
  auto* unbound = new QLineEdit(&form);
  unbound->setObjectName(QStringLiteral("txtSearch"));
  unbound->setProperty("DataField", QString());

  QMdiArea area;
  auto* child = new QWidget;
  child->setObjectName(QStringLiteral("kundeform"));
  auto* inChild = new QLineEdit(child);
  inChild->setObjectName(QStringLiteral("Firmanavn"));
  inChild->setProperty("DataField", QStringLiteral("firma_navn"));
  area.addSubWindow(child);

  EXPECT_EQ(modTavmirLog::ControlDescription(arrayed), QStringLiteral("kontaktk.Text1(2):kontakt_navn"));
  EXPECT_EQ(modTavmirLog::ControlDescription(button), QStringLiteral("kontaktk.cmdOK"));
  EXPECT_EQ(modTavmirLog::ControlDescription(unbound), QStringLiteral("kontaktk.txtSearch"));
  EXPECT_EQ(modTavmirLog::ControlDescription(inChild), QStringLiteral("kundeform.Firmanavn:firma_navn"));

  // Given a control, its description follows the place name after a comma.
  modTavmirLog::ReportError(QStringLiteral("kontaktk.Text1_Validate"), arrayed);
  EXPECT_EQ(readFile(userLog()),
            line("13-12-26 9:05",
                 QStringLiteral("kontaktk.Text1_Validate, kontaktk.Text1(2):kontakt_navn: \t<No VB Error Code>")));
}

// For a developer, each box comes with a beep and asks Yes or No. Yes remembers that error text
// and skips boxes for the same text, while No remembers nothing. The next Yes replaces the text,
// so i.j, with a.b's text, asks again: four boxes and four beeps for six reports.
TEST_F(LogTest, DeveloperSeesEachNewErrorOnce) {
  Session().UserIsDev = true;
  const QString title = ProgramInfo::Title() + QStringLiteral(" - DevUser");
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Problem in 'a.b': "))
      .expectMessageBox(Desktop::MsgResult::No, QStringLiteral("Type mismatch"))
      .expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Type mismatch"))
      .expectMessageBox(Desktop::MsgResult::No, QStringLiteral("Problem in 'i.j'"));

  modTavmirLog::ReportError(QStringLiteral("a.b"));                             // box, Yes: suppressed from now on
  modTavmirLog::ReportError(QStringLiteral("c.d"));                             // same error text: no box
  modTavmirLog::ReportError(QStringLiteral("e.f"), Vb::Error::typeMismatch());  // new text: box, No
  modTavmirLog::ReportError(QStringLiteral("e.f"), Vb::Error::typeMismatch());  // not suppressed: box, Yes
  modTavmirLog::ReportError(QStringLiteral("g.h"), Vb::Error::typeMismatch());  // suppressed
  modTavmirLog::ReportError(QStringLiteral("i.j"));                             // Yes replaced the remembered text: box

  ASSERT_EQ(dialogs.asked().size(), 4u);
  const auto& first = dialogs.asked().front();
  EXPECT_EQ(first.text, QStringLiteral("Problem in 'a.b': \r\n<No VB Error Code>\r\n\r\n"
                                       "Supress further error messages if this problem is repeated?"));
  EXPECT_EQ(first.title, title);
  EXPECT_EQ(first.buttons, Desktop::MsgButtons::YesNo);
  EXPECT_EQ(first.defaultButton, 2);
  EXPECT_EQ(dialogs.beeps(), 4);
  EXPECT_TRUE(dialogs.asked()[3].text.startsWith(QStringLiteral("Problem in 'i.j'")));
  // Every report is logged, shown or not.
  EXPECT_EQ(readFile(programLog()).count("\r\n"), 6);
}

// An ordinary user's reports are only logged, with no box and no beep, repeated or not.
TEST_F(LogTest, OrdinaryUsersSeeNoBox) {
  // The scripted service fails the test on any question.
  modTavmirLog::ReportError(QStringLiteral("a.b"), Vb::Error::typeMismatch());
  modTavmirLog::ReportError(QStringLiteral("a.b"));
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_EQ(dialogs.beeps(), 0);
}

// LogError returns 0 and writes "Fejl:", the number, a colon, the text, "i" and the place to the
// user log. 76 comes with one space more before it than -5.
TEST_F(LogTest, LogErrorWritesTheDanishLine) {
  EXPECT_EQ(modTavmirLog::LogError(76, QStringLiteral("Path not found"), QStringLiteral("KopierFil")), 0);
  EXPECT_EQ(modTavmirLog::LogError(-5, QStringLiteral("x"), QStringLiteral("y")), 0);
  EXPECT_EQ(readFile(userLog()), line("13-12-26 9:05", QStringLiteral("Fejl:  76: Path not found i KopierFil")) +
                                     line("13-12-26 9:05", QStringLiteral("Fejl: -5: x i y")));
}

// ResumeNext returns true only when the step finishes. Errors whose numbers are in the list are
// passed over unlogged. Any other error is logged like ReportError under the step's name, and a
// throw that is no std::exception logs as no error code.
TEST_F(LogTest, ResumeNextReportsWhatItDoesNotPassOver) {
  const Jet::JetError noRow(Jet::Err::NoCurrentRecord, QStringLiteral("No current record."));
  struct Case {
    const char* name;
    std::function<void()> step;
    bool ran;
    QString logged;  // "" nothing
  };
  const Case cases[] = {
      {"a step without an error", [] {}, true, {}},
      {"an error passed over", [&] { throw noRow; }, false, {}},
      {"a Vb error passed over", [] { throw Vb::objectNotSet(); }, false, {}},
      {"an error not named", [] { throw Vb::Error::typeMismatch(); }, false,
       QStringLiteral("step: \tErr #13 - Type mismatch")},
      {"a throw of no std::exception", [] { throw 5; }, false, QStringLiteral("step: \t<No VB Error Code>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the log before each case leaves only that case's line to compare.
    QFile::remove(programLog());
    EXPECT_EQ(ResumeNext(QStringLiteral("step"), {Jet::Err::NoCurrentRecord, Vb::ErrNo::ObjectNotSet}, c.step), c.ran);
    const QByteArray expected =
        c.logged.isEmpty() ? QByteArray() : line("13-12-26 9:05", QStringLiteral("[KQ]\t") + c.logged);
    EXPECT_EQ(readFile(programLog()), expected);
  }
}

// MainDatabase gives the session's open database. After logoff it throws Vb error 91 instead of
// returning a null pointer.
TEST_F(LogTest, TheMainDatabaseIsRequiredWhereItMustBeOpen) {
  EXPECT_EQ(MainDatabase(), DatabaseContext::instance().Database());
  logOff();
  try {
    MainDatabase();
    ADD_FAILURE() << "no database is open";
  } catch (const Vb::Error& e) {
    EXPECT_EQ(e.number(), 91);
    EXPECT_EQ(e.description(), QStringLiteral("Object variable or With block variable not set"));
  }
}

// Counts are measured from the value read first, not from zero. Each Inc adds one and each Dec by
// name takes one away.
TEST_F(LogTest, InstanceCounters) {
  const qint16 before = modTavmirLog::LiveInstanceCount();
  modTavmirLog::InstanceInc(QStringLiteral("kundeform"));
  modTavmirLog::InstanceInc(QStringLiteral("kontaktk"));
  EXPECT_EQ(modTavmirLog::LiveInstanceCount(), before + 2);
  modTavmirLog::InstanceDec(QStringLiteral("kundeform"));
  EXPECT_EQ(modTavmirLog::LiveInstanceCount(), before + 1);
  modTavmirLog::InstanceDec(QStringLiteral("kontaktk"));
  EXPECT_EQ(modTavmirLog::LiveInstanceCount(), before);
}

}  // namespace
