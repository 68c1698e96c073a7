// The scripted dialog service answers from its list and reports every question
// it was not told to expect; the installed service and clock can be replaced.
#include "Clock.h"
#include "DialogService.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Desktop;

namespace {

TEST(ScriptedDialogService, AnswersInOrderAndRecordsTheQuestions) {
  ScriptedDialogService dialogs;
  // The chained calls fix the order in which answers are handed out. The second argument is a text
  // the question must contain: "Delete" matches "Delete the row?" and "Server Path" matches
  // "Server Path:". The third expectation gives no text, so any message box takes it.
  dialogs.expectMessageBox(MsgResult::Yes, QStringLiteral("Delete"))
      .expectInputBox(QStringLiteral("/srv/data/"), QStringLiteral("Server Path"))
      .expectMessageBox(MsgResult::Cancel);
  // ScopedDialogs installs the scripted service for the rest of the test, so every Dialogs() call
  // below reaches it; the installation test further down shows that the previous service returns
  // when the scope ends.
  ScopedDialogs scope(dialogs);

  // Title, buttons, icon and default button 2 are not used to pick the answer; they are only
  // recorded, and are checked below through asked().
  EXPECT_EQ(Dialogs().messageBox(QStringLiteral("Delete the row?"), QStringLiteral("T"), MsgButtons::YesNo,
                                 MsgIcon::Question, 2),
            MsgResult::Yes);
  EXPECT_EQ(Dialogs().inputBox(QStringLiteral("Server Path:"), QString(), QStringLiteral("x")),
            QStringLiteral("/srv/data/"));
  // The scripted Cancel is returned as it stands; this box gets no answer of its own choosing.
  EXPECT_EQ(Dialogs().messageBox(QStringLiteral("anything"), QString(), MsgButtons::OkCancel), MsgResult::Cancel);

  // asked() holds one entry per question in call order, message boxes and input boxes alike.
  ASSERT_EQ(dialogs.asked().size(), 3u);
  const auto& first = dialogs.asked()[0];
  EXPECT_EQ(first.title, QStringLiteral("T"));
  EXPECT_EQ(first.buttons, MsgButtons::YesNo);
  EXPECT_EQ(first.icon, MsgIcon::Question);
  EXPECT_EQ(first.defaultButton, 2);
  // The third argument of inputBox is kept as defaultText in the record.
  EXPECT_EQ(dialogs.asked()[1].defaultText, QStringLiteral("x"));
  // unanswered() counts the scripted expectations not yet used; zero means all three were
  // consumed.
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(dialogs.failures().isEmpty());
}

// A question nobody expected fails and gets the answer that changes nothing.
TEST(ScriptedDialogService, UnexpectedQuestionsFailWithTheSafeAnswer) {
  // Each case pairs a button set with the answer an unscripted box must return, the one that
  // confirms nothing: Cancel where it is offered, otherwise No for YesNo, Abort for
  // AbortRetryIgnore, and Ok for a lone Ok.
  struct Case {
    MsgButtons buttons;
    MsgResult safe;
  };
  const Case cases[] = {
      {MsgButtons::Ok, MsgResult::Ok},
      {MsgButtons::OkCancel, MsgResult::Cancel},
      {MsgButtons::YesNo, MsgResult::No},
      {MsgButtons::YesNoCancel, MsgResult::Cancel},
      {MsgButtons::RetryCancel, MsgResult::Cancel},
      {MsgButtons::AbortRetryIgnore, MsgResult::Abort},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh service so that one case's failures never count in the next.
    ScriptedDialogService dialogs;
    QStringList seen;
    // The handler receives each failure message; collecting them lets the test check how many
    // there were and what they say.
    dialogs.setFailureHandler([&](const QString& what) { seen << what; });
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("Sure?"), QString(), c.buttons), c.safe);
    EXPECT_EQ(seen.size(), 1);
    // The failure message quotes the question's own text, so a report names the box that nobody
    // expected.
    EXPECT_TRUE(seen.value(0).contains(QStringLiteral("Sure?")));
  }
  ScriptedDialogService dialogs;
  // An empty handler drops the message, yet failures() still lists it, as the last check shows.
  dialogs.setFailureHandler([](const QString&) {});
  // An unscripted input box returns an empty string, not its default text "d".
  EXPECT_EQ(dialogs.inputBox(QStringLiteral("Name"), QString(), QStringLiteral("d")), QString());
  EXPECT_EQ(dialogs.failures().size(), 1);
}

// Each call is checked against the next expectation in the list. The first call meets the
// input-box expectation and fails by kind. The second meets the "Save" expectation, but its text
// "Delete?" does not contain "Save", so it fails by text. Both calls get No, the YesNo answer for
// an unscripted box.
TEST(ScriptedDialogService, WrongKindOrTextIsAFailure) {
  ScriptedDialogService dialogs;
  dialogs.setFailureHandler([](const QString&) {});
  dialogs.expectInputBox(QStringLiteral("a")).expectMessageBox(MsgResult::Yes, QStringLiteral("Save"));
  // "Save?" would match the second expectation, but the input-box expectation stands first, so the
  // kind is wrong here.
  EXPECT_EQ(dialogs.messageBox(QStringLiteral("Save?"), QString(), MsgButtons::YesNo), MsgResult::No);
  EXPECT_EQ(dialogs.messageBox(QStringLiteral("Delete?"), QString(), MsgButtons::YesNo), MsgResult::No);
  EXPECT_EQ(dialogs.failures().size(), 2);
}

// The folder and file choosers take their answers from the same list: in order,
// matched by kind and caption, an empty answer standing for a cancel.
TEST(ScriptedDialogService, ChoosersAnswerFromTheScriptAndFailOnTheUnexpected) {
  ScriptedDialogService dialogs;
  QStringList seen;
  dialogs.setFailureHandler([&](const QString& what) { seen << what; });
  // Choosers share the one list with message boxes and input boxes. An empty path as the scripted
  // answer stands for a cancelled chooser.
  dialogs.expectFolder(QStringLiteral("/srv/docs"), QStringLiteral("base path"))
      .expectOpenFile(QStringLiteral("/srv/data/target.mdb"), QStringLiteral("program directory"))
      .expectFolder(QString());
  ScopedDialogs scope(dialogs);

  // The caption only has to contain "base path". The third argument, the starting folder "/old/",
  // is kept as defaultText.
  EXPECT_EQ(Dialogs().getExistingDirectory(nullptr, QStringLiteral("TheTavmir [Configuration -> external base path]"),
                                           QStringLiteral("/old/")),
            QStringLiteral("/srv/docs"));
  EXPECT_EQ(Dialogs().getOpenFileName(nullptr, QStringLiteral("Enter path for program directory on server:"),
                                      QStringLiteral("/srv/"), QStringLiteral("tavmir database (target.mdb)")),
            QStringLiteral("/srv/data/target.mdb"));
  // The third expectation names no caption, so "Any" matches it. Its empty answer is returned as a
  // cancel and counts as no failure.
  EXPECT_EQ(Dialogs().getExistingDirectory(nullptr, QStringLiteral("Any"), QString()), QString());  // cancelled
  // No failure yet: all three questions matched their expectations in order.
  EXPECT_TRUE(seen.isEmpty());
  ASSERT_EQ(dialogs.asked().size(), 3u);
  EXPECT_EQ(dialogs.asked()[0].kind, ScriptedDialogService::Kind::FolderChooser);
  EXPECT_EQ(dialogs.asked()[0].defaultText, QStringLiteral("/old/"));
  EXPECT_EQ(dialogs.asked()[1].kind, ScriptedDialogService::Kind::FileChooser);
  EXPECT_EQ(dialogs.asked()[1].defaultText, QStringLiteral("/srv/"));
  // A file chooser also records its filter text.
  EXPECT_EQ(dialogs.asked()[1].filter, QStringLiteral("tavmir database (target.mdb)"));

  // Nothing scripted, the wrong kind, the wrong caption: failures, and the chooser is cancelled.
  EXPECT_EQ(Dialogs().getExistingDirectory(nullptr, QStringLiteral("Folder"), QStringLiteral("/")), QString());
  // Each of the two calls below meets one of these expectations and fails, the first by kind and
  // the second by caption. unanswered() at the end shows that a mismatch still uses up its
  // expectation.
  dialogs.expectMessageBox(MsgResult::Ok).expectOpenFile(QStringLiteral("/a/b.mdb"), QStringLiteral("user directory"));
  // A message box was expected, so this file chooser is cancelled with an empty path, and the
  // failure names both kinds.
  EXPECT_EQ(Dialogs().getOpenFileName(nullptr, QStringLiteral("File"), QString(), QString()), QString());
  // "program directory" does not contain "user directory", so this call fails too, and its message
  // quotes the expected caption.
  EXPECT_EQ(Dialogs().getOpenFileName(nullptr, QStringLiteral("program directory"), QString(), QString()), QString());
  // Three failures: the unscripted folder chooser at the start of this block, plus the two
  // mismatches.
  ASSERT_EQ(seen.size(), 3);
  EXPECT_TRUE(seen[0].contains(QStringLiteral("unexpected folder chooser")));
  EXPECT_TRUE(seen[1].contains(QStringLiteral("expected a message box but got a file chooser")));
  EXPECT_TRUE(seen[2].contains(QStringLiteral("user directory")));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// Each ScopedDialogs puts back the service that was installed when it was made, so nested scopes
// unwind to outer, and then to the original.
TEST(ServiceInstallation, ScopesPutThePreviousServiceBack) {
  DialogService* original = &Dialogs();
  ScriptedDialogService outer;
  {
    ScopedDialogs a(outer);
    EXPECT_EQ(&Dialogs(), &outer);
    ScriptedDialogService inner;
    {
      ScopedDialogs b(inner);
      EXPECT_EQ(&Dialogs(), &inner);
      // The beep is counted by the inner service. Its count can still be read after the scope
      // ends, because the service object outlives its installation.
      Dialogs().beep();
    }
    EXPECT_EQ(inner.beeps(), 1);
    EXPECT_EQ(&Dialogs(), &outer);
  }
  EXPECT_EQ(&Dialogs(), original);

  // Read before the fixed clock goes in, so the last check can show the real clock is back: its
  // time is never behind this one.
  const QDateTime before = QDateTime::currentDateTime();
  {
    // While installed, the fixed clock returns exactly the time it holds, and set() changes that
    // time at once for appClock().
    FixedClock fixed(QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
    ScopedClock scope(fixed);
    EXPECT_EQ(appClock().now(), QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
    fixed.set(QDateTime(QDate(2027, 1, 2), QTime(23, 59)));
    EXPECT_EQ(appClock().now().date(), QDate(2027, 1, 2));
  }
  EXPECT_GE(appClock().now(), before);
}

}  // namespace

// ---- the Qt service, answered by pressing keys in the box it shows ---------------

namespace {

// Presses a key in the modal dialog once it shows, after typing `text` (if any).
void answerNextDialog(Qt::Key key, const QString& text = {}) {
  // singleShot(0) runs the lambda from the event loop that the blocking dialog call enters, so the
  // key arrives while the box is open.
  QTimer::singleShot(0, [key, text] {
    QWidget* box = QApplication::activeModalWidget();
    // If no modal box is up yet, the answer is queued again for a later pass of the loop rather
    // than lost.
    if (!box) {
      answerNextDialog(key, text);  // not shown yet
      return;
    }
    QWidget* target = box;
    // An input box's line edit takes the keys, so typed text lands in the field. A message box,
    // which has no line edit, gets the keys itself.
    if (auto* edit = box->findChild<QLineEdit*>()) target = edit;
    if (!text.isEmpty()) QTest::keyClicks(target, text);
    QTest::keyClick(target, key);
  });
}

// Return takes the button numbered defaultButton, counting from 1 in button order: with YesNo, 2
// is No and 1 is Yes; with YesNoCancel, 3 is Cancel. Escape gives Cancel where Cancel is offered,
// and Ok on a lone Ok.
TEST(QtDialogService, DefaultButtonsAndAnswers) {
  QtDialogService qt;
  struct Case {
    MsgButtons buttons;
    int defaultButton;
    Qt::Key key;
    MsgResult result;
  };
  const Case cases[] = {
      {MsgButtons::YesNo, 2, Qt::Key_Return, MsgResult::No},
      {MsgButtons::YesNo, 1, Qt::Key_Return, MsgResult::Yes},
      {MsgButtons::OkCancel, 1, Qt::Key_Return, MsgResult::Ok},
      {MsgButtons::YesNoCancel, 3, Qt::Key_Return, MsgResult::Cancel},
      {MsgButtons::Ok, 1, Qt::Key_Escape, MsgResult::Ok},
      {MsgButtons::OkCancel, 1, Qt::Key_Escape, MsgResult::Cancel},
  };
  for (const Case& c : cases) {
    answerNextDialog(c.key);
    // The prompt holds "\r\n" line breaks; only the answer is checked.
    EXPECT_EQ(qt.messageBox(QStringLiteral("Line one\r\nLine two"), QStringLiteral("T"), c.buttons, MsgIcon::Question,
                            c.defaultButton),
              c.result);
  }
  // Typed text followed by Return is returned, even though the default text was empty.
  answerNextDialog(Qt::Key_Return, QStringLiteral("typed"));
  EXPECT_EQ(qt.inputBox(QStringLiteral("Name:"), QStringLiteral("T"), QString()), QStringLiteral("typed"));
  // Escape gives an empty string, neither the typed text nor the default "x".
  answerNextDialog(Qt::Key_Escape, QStringLiteral("typed"));
  EXPECT_EQ(qt.inputBox(QStringLiteral("Name:"), QStringLiteral("T"), QStringLiteral("x")), QString());
}

// A box shows the icon its kind calls for and stands centred on the main window,
// wherever that window is and whichever window is active.
TEST(QtDialogService, BoxesCarryTheirIconAndStandOverTheMainWindow) {
  QtDialogService qt;
  QMainWindow mainWindow;
  mainWindow.setGeometry(420, 260, 700, 500);
  mainWindow.show();
  // A second window is made active, so centring on the main window cannot come from centring on
  // whichever window has focus.
  QWidget other;  // the active window is not the main window
  other.setGeometry(0, 0, 200, 100);
  other.show();
  other.activateWindow();
  // Lets both windows show and the activation take effect before the first box opens.
  QApplication::processEvents();
  // With MsgIcon::None the icon follows the buttons: Information for a lone Ok, Question for the
  // Yes/No and OkCancel sets, and Warning for the Abort and Retry sets. An explicit icon is shown
  // as asked, with Exclamation appearing as Warning.
  struct Case {
    MsgButtons buttons;
    MsgIcon asked;
    QMessageBox::Icon shown;
  } cases[] = {
      {MsgButtons::Ok, MsgIcon::None, QMessageBox::Information},
      {MsgButtons::YesNo, MsgIcon::None, QMessageBox::Question},
      {MsgButtons::YesNoCancel, MsgIcon::None, QMessageBox::Question},
      {MsgButtons::OkCancel, MsgIcon::None, QMessageBox::Question},
      {MsgButtons::AbortRetryIgnore, MsgIcon::None, QMessageBox::Warning},
      {MsgButtons::RetryCancel, MsgIcon::None, QMessageBox::Warning},
      {MsgButtons::Ok, MsgIcon::Critical, QMessageBox::Critical},
      {MsgButtons::YesNo, MsgIcon::Exclamation, QMessageBox::Warning},
      {MsgButtons::OkCancel, MsgIcon::Information, QMessageBox::Information},
  };
  for (const Case& c : cases) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint centre;
    // The lambda fills icon and centre by reference while the box is open; then Return closes the
    // box so that messageBox returns.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // ASSERT_TRUE inside the lambda only leaves the lambda, so a missing box leaves icon at
      // NoIcon and the check below fails.
      ASSERT_TRUE(box);
      icon = box->icon();
      centre = box->frameGeometry().center();
      QTest::keyClick(box, Qt::Key_Return);
    });
    qt.messageBox(QStringLiteral("Text"), QStringLiteral("T"), c.buttons, c.asked);
    EXPECT_EQ(icon, c.shown) << static_cast<int>(c.buttons) << " " << static_cast<int>(c.asked);
    // Up to 4 pixels of Manhattan distance between the two frame centres is allowed for rounding.
    EXPECT_LE((centre - mainWindow.frameGeometry().center()).manhattanLength(), 4) << centre.x() << "," << centre.y();
  }
}

// A box or an input box without a title of its own carries the program's title.
TEST(QtDialogService, BoxesWithoutATitleCarryTheProgramsTitle) {
  QtDialogService qt;
  // The program title is shared state, so it is cleared at the end to keep it out of later tests.
  setProgramTitle(QStringLiteral("TheProgram"));
  QStringList titles;
  // Each call queues one capture for the next box, which records the box's title and then closes
  // it with Escape.
  auto answer = [&] {
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_TRUE(box);
      titles << box->windowTitle();
      QTest::keyClick(box, Qt::Key_Escape);
    });
  };
  answer();
  qt.messageBox(QStringLiteral("Text"), QString());
  answer();
  qt.messageBox(QStringLiteral("Text"), QStringLiteral("Own"));
  answer();
  qt.inputBox(QStringLiteral("Name:"), QString(), QString());
  // Only the box given "Own" keeps its title. An empty title falls back to the program title, for
  // message boxes and input boxes alike.
  EXPECT_EQ(titles, (QStringList{QStringLiteral("TheProgram"), QStringLiteral("Own"), QStringLiteral("TheProgram")}));
  setProgramTitle(QString());
}

// Qt's choosers show and give the empty text when the user cancels.
TEST(QtDialogService, CancelledChoosersGiveNothing) {
  // Escape closes Qt's own choosers, and both then return an empty string. QDir::tempPath() gives
  // a starting folder that exists.
  QtDialogService qt;
  answerNextDialog(Qt::Key_Escape);
  EXPECT_EQ(qt.getExistingDirectory(nullptr, QStringLiteral("Folder"), QDir::tempPath()), QString());
  answerNextDialog(Qt::Key_Escape);
  EXPECT_EQ(qt.getOpenFileName(nullptr, QStringLiteral("File"), QDir::tempPath(), QStringLiteral("All files (*)")),
            QString());
}

}  // namespace
