// Phone calls: the dialler on a pseudo-terminal modem and on a telephony backend
// of the test's own, and the call-result dialog that logs a call and moves its
// activity, on a logged-on session.
#include "ActivityFixture.h"
#include "PtyModem.h"
#include "Telephony.h"
#include "frmPhoneDialer.h"
#include "frmPhoneResult.h"

#include <sqlite3.h>
#include <QTimer>
#include <functional>

namespace {

// Runs `work` once `ready` holds, on a pass of the event loop (a modal dialog's loop too).
void when(std::function<bool()> ready, std::function<void()> work) {
  // A 1 ms timer polls `ready` in any event loop, a modal dialog's included, so a test can block
  // in DialOnce while `work` clicks its buttons. The timer is stopped and deleted before `work`
  // runs, so `work` runs only once even if it spins the loop. While `ready` never holds, the timer
  // keeps polling under qApp.
  auto* timer = new QTimer(qApp);
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, ready, work] {
    if (!ready()) return;
    timer->stop();
    timer->deleteLater();
    work();
  });
  timer->start();
}

frmPhoneDialer* dialer() {
  // Loaded rather than Load, so this is null when no dialler is open and never creates one.
  return qobject_cast<frmPhoneDialer*>(FormRegistry::Loaded(QStringLiteral("frmPhoneDialer")));
}
bool dialerShown() { return dialer() && dialer()->isVisible(); }
// Needs the dialler to be loaded.
QPushButton* dialerButton(const char* name) { return dialer()->findChild<QPushButton*>(QString::fromLatin1(name)); }

// A telephony line the test drives: it initialises when told, and reports the status the test sets.
class FakeLine : public Desktop::Telephony {
 public:
  // Initialise succeeds only while `ready` is true.
  bool Initialise() override { return ready; }
  void Dial(const QString& digits) override { dialled = digits; }
  QString StatusText() const override { return status; }
  // Sets the status, then calls the StatusChanged callback if one is set, as a real line would on
  // a change.
  void report(const QString& text) {
    status = text;
    if (StatusChanged) StatusChanged();
  }
  bool ready = true;
  QString dialled, status;
};

class PhoneCallTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    ASSERT_TRUE(pty.ok());
    // Port 1's setting points at the pseudo-terminal, and the session dials through port 1 with
    // ATDT.
    settings.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Modem"), QStringLiteral("Port1"), pty.device());
    Session().UserModemPort = 1;
    Session().UserModemString = QStringLiteral("ATDT");
  }
  void TearDown() override {
    // Uninstalls the telephony, unloads both forms and drops a trigger a test may have created, so
    // nothing leaks into the next test.
    Desktop::InstallTelephony(nullptr);
    for (const char* name : {"frmPhoneDialer", "frmPhoneResult"}) FormRegistry::Unregister(QString::fromLatin1(name));
    sqlite3_exec(database().handle(), "DROP TRIGGER IF EXISTS refuse_task", nullptr, nullptr, nullptr);
    ActivityFixture::TearDown();
  }

  PtyModem pty;
};

// ---- the dialler ----

TEST_F(PhoneCallTest, TheModemDialsTheDigitsAndOkWaitsForItsAnswer) {
  const struct {
    QString modemString;
    QByteArray dialled;
  } cases[] = {
      {QStringLiteral("ATDT"), QByteArrayLiteral("ATDT451234\r")},
      // A command cannot smuggle a second one in after a carriage return.
      {QStringLiteral("ATDT\rATZ"), QByteArrayLiteral("ATDTATZ451234\r")},
  };
  for (const auto& c : cases) {
    // A fresh modem for each row, so sent() starts empty; port 1 is pointed at it.
    PtyModem modem;
    settings.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Modem"), QStringLiteral("Port1"),
                          modem.device());
    Session().UserModemString = c.modemString;
    bool okWasDisabled = false;
    QByteArray sentBeforeAnswer;
    when(dialerShown, [&] {
      okWasDisabled = !dialerButton("cmdOK")->isEnabled();
      sentBeforeAnswer = modem.sent();
      modem.answer(QByteArrayLiteral("OK\r\n"));
      // After the answer arrives, the test waits for OK to be enabled and then clicks it.
      when([] { return dialerButton("cmdOK")->isEnabled(); }, [] { dialerButton("cmdOK")->click(); });
    });
    EXPECT_TRUE(frmPhoneDialer::DialOnce(QStringLiteral("+45 1234"), 0)) << c.modemString.toStdString();
    EXPECT_TRUE(okWasDisabled) << "OK before the modem answered";
    EXPECT_EQ(sentBeforeAnswer, c.dialled);
    // Whatever the outcome, ATH\r follows to hang up.
    EXPECT_EQ(modem.sent(), c.dialled + QByteArrayLiteral("ATH\r")) << "hung up";
  }
}

TEST_F(PhoneCallTest, CancellingTheDialGivesFalseAndStillHangsUp) {
  // Cancel makes DialOnce return false, and the hang-up is still sent.
  when(dialerShown, [] { dialerButton("cmdCancel")->click(); });
  EXPECT_FALSE(frmPhoneDialer::DialOnce(QStringLiteral("1234"), 7));
  EXPECT_EQ(pty.sent(), QByteArrayLiteral("ATDT1234\rATH\r"));
}

TEST_F(PhoneCallTest, WhatCannotBeDialledSaysSoAndDialsNothing) {
  const struct {
    const char* name;
    int port;
    QString device;
    QString number;
    QString message;
  } cases[] = {
      {"no digits", 1, {}, QStringLiteral("abc"), QStringLiteral("no digits")},
      {"port 0 is the telephony's", 0, {}, QStringLiteral("1234"), QStringLiteral("TAPI not initialized")},
      {"port 5 is the telephony's", 5, {}, QStringLiteral("1234"), QStringLiteral("TAPI not initialized")},
      {"a port that does not open", 2, QStringLiteral("/nonexistent/ttyS1"), QStringLiteral("1234"),
       QStringLiteral("/nonexistent/ttyS1")},
  };
  for (const auto& c : cases) {
    Session().UserModemPort = static_cast<qint16>(c.port);
    if (!c.device.isEmpty())
      settings.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Modem"), QStringLiteral("Port2"), c.device);
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, c.message);
    EXPECT_FALSE(frmPhoneDialer::DialOnce(c.number, 0)) << c.name;
    EXPECT_EQ(dialogs.unanswered(), 0) << c.name;
    EXPECT_TRUE(pty.sent().isEmpty()) << c.name;
  }
}

TEST_F(PhoneCallTest, TheTelephonyLineEnablesOkOnceConnected) {
  // Port 0 uses the installed FakeLine instead of a modem.
  Session().UserModemPort = 0;
  auto line = std::make_unique<FakeLine>();
  FakeLine* fake = line.get();
  Desktop::InstallTelephony(std::move(line));
  QString caption, status;
  bool okAfterDialing = true;
  when(dialerShown, [&] {
    caption = dialer()->windowTitle();
    fake->report(QStringLiteral("Dialing"));
    okAfterDialing = dialerButton("cmdOK")->isEnabled();
    fake->report(QStringLiteral("CONNECTED to 451234"));
    status = dialer()->findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    // If OK stays disabled, Cancel is clicked instead, so DialOnce returns and the test fails
    // rather than hanging.
    if (dialerButton("cmdOK")->isEnabled())
      dialerButton("cmdOK")->click();
    else
      dialerButton("cmdCancel")->click();
  });
  EXPECT_TRUE(frmPhoneDialer::DialOnce(QStringLiteral("+45 1234"), 0));
  EXPECT_EQ(fake->dialled, QStringLiteral("451234"));
  EXPECT_TRUE(caption.endsWith(QStringLiteral(": +45 1234"))) << caption.toStdString();
  EXPECT_FALSE(okAfterDialing);
  // The status label keeps earlier lines, and the reported CONNECTED status is written as
  // "Connected".
  EXPECT_TRUE(status.endsWith(QStringLiteral("Dialing\nConnected"))) << status.toStdString();
  EXPECT_TRUE(pty.sent().isEmpty());
}

// ---- the call's result ----

class CallResultTest : public PhoneCallTest {
 protected:
  void SetUp() override {
    PhoneCallTest::SetUp();
    // With no modem string, open() shows the dialog without dialling unless a test sets one.
    Session().UserModemString.clear();
    task = addTask(Session().CurrentUserNo, 1, false);
  }
  frmPhoneResult* open() {
    auto* w = qobject_cast<frmPhoneResult*>(FormRegistry::Load(QStringLiteral("frmPhoneResult")));
    w->Display(task, QStringLiteral("70 20 30 40"));
    return w;
  }
  static QLineEdit* line(QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
  static void type(QLineEdit* box, const QString& text) {
    // Clearing with select-all and Backspace, then typing keys, runs the box's key handling as a
    // user would, unlike setText.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }
  static void setTime(QWidget* w, const QString& text) { line(w, "txtTime")->setText(text); }
  QVariant taskValue(const char* column) const {
    return value(
        QStringLiteral("SELECT %1 FROM Tasks WHERE Task_Nummer = %2").arg(QString::fromLatin1(column)).arg(task));
  }
  int logRows() const {
    return value(QStringLiteral("SELECT COUNT(*) FROM tlf WHERE tlf_tasknummer = %1").arg(task)).toInt();
  }

  int task = 0;
};

// Without a modem string no dialler opens. The reason frame and OK stay disabled until a result
// button is pressed.
TEST_F(CallResultTest, WithoutAModemStringTheDialogShowsWithoutDialling) {
  frmPhoneResult* w = open();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(dialer(), nullptr);
  EXPECT_TRUE(pty.sent().isEmpty());
  EXPECT_FALSE(child<QWidget>(w, "fraReason")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w, "cmdOK")->isEnabled());
}

TEST_F(CallResultTest, ACancelledDialClosesTheDialog) {
  Session().UserModemString = QStringLiteral("ATDT");
  when(dialerShown, [] { dialerButton("cmdCancel")->click(); });
  frmPhoneResult* w = open();
  EXPECT_FALSE(w->isVisible());
  // The digits of "70 20 30 40" are dialled, followed by the hang-up.
  EXPECT_EQ(pty.sent(), QByteArrayLiteral("ATDT70203040\rATH\r"));
}

TEST_F(CallResultTest, NoSuccessWithoutAReasonLogsBusyAndKeepsTheTime) {
  const QVariant date = taskValue("Task_Dato"), start = taskValue("Task_Start");
  frmPhoneResult* w = open();
  child<QPushButton>(w, "cmdNoSuccess")->click();
  EXPECT_TRUE(child<QWidget>(w, "txtCallAgain")->isEnabled());
  type(line(w, "txtText"), QStringLiteral("Ring efter frokost"));
  // The clock is set before OK, because the logged time is taken when OK is pressed.
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(14, 50)));
  child<QPushButton>(w, "cmdOK")->click();
  EXPECT_FALSE(w->isVisible());
  // With no reason chosen, the call is logged as busy with the text and the user, and only the
  // task's status changes.
  EXPECT_EQ(
      value(QStringLiteral("SELECT tlf_type & '|' & tlf_tidspunkt & '|' & tlf_tekst & '|' & tlf_bruger FROM tlf")),
      QStringLiteral("busy|14:50|Ring efter frokost|%1").arg(Session().CurrentUserNo));
  EXPECT_EQ(value(QStringLiteral("SELECT tlf_dato FROM tlf")).toDate(), QDate(2026, 12, 13));
  EXPECT_EQ(taskValue("Task_Dato"), date);
  EXPECT_EQ(taskValue("Task_Start"), start);
  EXPECT_EQ(taskValue("task_status"), QStringLiteral("busy"));
}

TEST_F(CallResultTest, AReasonAndCallAgainInMinutesMoveTheActivity) {
  const struct {
    QTime now;
    int reason;
    QDate day;
    QTime start;
    QString status;
  } cases[] = {
      {QTime(14, 50), 1, QDate(2026, 12, 13), QTime(15, 20), QStringLiteral("in a meeting")},
      {QTime(23, 50), 3, QDate(2026, 12, 14), QTime(0, 20), QStringLiteral("will call back")},
  };
  for (const auto& c : cases) {
    clock.set(QDateTime(QDate(2026, 12, 13), c.now));
    frmPhoneResult* w = open();
    child<QPushButton>(w, "cmdNoSuccess")->click();
    child<QRadioButton>(w, c.reason == 1 ? "optReason_1" : "optReason_3")->click();
    type(line(w, "txtCallAgain"), QStringLiteral("30"));
    child<QPushButton>(w, "cmdOK")->click();
    EXPECT_EQ(taskValue("Task_Dato").toDate(), c.day) << c.now.toString().toStdString();
    EXPECT_EQ(taskValue("Task_Start").toTime(), c.start) << c.now.toString().toStdString();
    EXPECT_EQ(taskValue("task_status"), c.status);
    // The dialog unloads on the next pass of the event loop.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Both calls are logged, one row each.
  EXPECT_EQ(logRows(), 2);
}

TEST_F(CallResultTest, ANewDateBringsEightOClockAndADateWithoutTimeIsRefused) {
  frmPhoneResult* w = open();
  child<QPushButton>(w, "cmdNoSuccess")->click();
  type(line(w, "txtNewDate"), QStringLiteral("15-12-2026"));
  // Typing a new date fills the time with 08:00.
  EXPECT_EQ(line(w, "txtTime")->displayText(), QStringLiteral("08:00"));
  setTime(w, QString());
  // A new date with no time is refused: the dialog stays open and nothing is logged.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("enter a time for the new date"));
  child<QPushButton>(w, "cmdOK")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(logRows(), 0);
  // After a refused OK, Escape no longer closes the dialog.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());

  // With a time given, the task moves to the new date at 10:15.
  setTime(w, QStringLiteral("10:15"));
  child<QPushButton>(w, "cmdOK")->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(taskValue("Task_Dato").toDate(), QDate(2026, 12, 15));
  EXPECT_EQ(taskValue("Task_Start").toTime(), QTime(10, 15));
}

TEST_F(CallResultTest, TheChecksOfOkRefuseWhatCannotBeStored) {
  const struct {
    QString minutes, date, time, message;
  } cases[] = {
      {{}, {}, QStringLiteral("1"), QStringLiteral("The time is not valid")},
      {QStringLiteral("30"), QStringLiteral("15-12-2026"), QStringLiteral("10:00"), QStringLiteral("not both")},
  };
  frmPhoneResult* w = open();
  child<QPushButton>(w, "cmdNoSuccess")->click();
  for (const auto& c : cases) {
    line(w, "txtCallAgain")->setText(c.minutes);
    line(w, "txtNewDate")->setText(c.date);
    setTime(w, c.time);
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, c.message);
    EXPECT_FALSE(w->SaveCallResult()) << c.message.toStdString();
    EXPECT_EQ(dialogs.unanswered(), 0) << c.message.toStdString();
  }
  EXPECT_EQ(logRows(), 0);
}

TEST_F(CallResultTest, LeavingATimeOutOfRangeSaysSoAndEmptiesIt) {
  const struct {
    QString typed, message;
  } cases[] = {
      {QStringLiteral("2510"), QStringLiteral("hour must lie between 00 and 23")},
      {QStringLiteral("1075"), QStringLiteral("minutes must lie between 00 and 59")},
  };
  frmPhoneResult* w = open();
  // The window is activated so focus moves between its boxes.
  w->activateWindow();
  child<QPushButton>(w, "cmdNoSuccess")->click();
  for (const auto& c : cases) {
    type(line(w, "txtTime"), c.typed);
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, c.message);
    line(w, "txtText")->setFocus();
    // The FocusOut event is sent directly, so the check on leaving the box runs even without a
    // real focus change.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(line(w, "txtTime"), &out);
    EXPECT_EQ(dialogs.unanswered(), 0) << c.typed.toStdString();
    // 2510 fails on the hour and 1075 on the minutes; either way the box is emptied back to its
    // mask.
    EXPECT_EQ(line(w, "txtTime")->displayText(), QStringLiteral("__:__")) << c.typed.toStdString();
  }
}

TEST_F(CallResultTest, SuccessClearsTheCallLogAndOpensTheConclusion) {
  for (int i = 0; i < 2; ++i)
    execute(QStringLiteral("INSERT INTO tlf (tlf_tasknummer, tlf_type) VALUES (%1, 'busy')").arg(task));
  // A second task's log row tests that only this task's rows are cleared.
  const int other = addTask(Session().CurrentUserNo, 1, false);
  execute(QStringLiteral("INSERT INTO tlf (tlf_tasknummer, tlf_type) VALUES (%1, 'busy')").arg(other));
  frmPhoneResult* w = open();
  child<QPushButton>(w, "cmdSuccess")->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(logRows(), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tlf")).toInt(), 1) << "another activity's log stays";
  // Success opens the activity editor on this task at tab page 1.
  frmActivity* e = editor();
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->RecordID().toQVariant().toInt(), task);
  EXPECT_EQ(child<QTabWidget>(e, "tabPages")->currentIndex(), 1);
}

TEST_F(CallResultTest, ARefusedUpdateOfTheActivityLogsNoCall) {
  // The trigger aborts every update of Tasks with "locked", and that text is the message shown.
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER refuse_task BEFORE UPDATE ON Tasks BEGIN SELECT RAISE(ABORT, 'locked'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  frmPhoneResult* w = open();
  child<QPushButton>(w, "cmdNoSuccess")->click();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("locked"));
  child<QPushButton>(w, "cmdOK")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(logRows(), 0);
  // When the task cannot be updated, no call is logged.
  EXPECT_TRUE(w->isVisible()) << "nothing was stored";
}

// ---- the editor's phone buttons ----

TEST_F(CallResultTest, TheEditorsPhoneButtonSavesAndAsksForTheResult) {
  frmActivity* e = editor();
  e->Display(task, false, false);
  child<nvtMemoField>(e, "txtPurpose")->SetValue(QStringLiteral("Ring om tilbud"));
  // CallPhone saves the editor's purpose into the task, hides the editor and opens the result
  // dialog without a beep.
  e->CallPhone(0);
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(taskValue("Task_fuld_tekst"), QStringLiteral("Ring om tilbud"));
  auto* result = qobject_cast<frmPhoneResult*>(FormRegistry::Loaded(QStringLiteral("frmPhoneResult")));
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isVisible());
  EXPECT_EQ(dialogs.beeps(), 0);
}

TEST_F(CallResultTest, TheEditorsPhoneButtonBeepsWhereThereIsNothingToCall) {
  frmActivity* e = editor();
  // Adding a new activity.
  e->DisplayNew(nullptr, customer, QVariant(), 1, 0, 0, QVariant());
  e->CallPhone(0);
  // A blank contact number.
  e->Display(task, false, false);
  child<nvtTextBox>(e, "txtPhone_1")->SetText(QString());
  e->CallPhone(1);
  // One beep for the new activity and one for the blank number; the result dialog never opens.
  EXPECT_EQ(dialogs.beeps(), 2);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmPhoneResult")), nullptr);
}

}  // namespace
