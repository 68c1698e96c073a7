/*
 * Builds and dismantles the main-window test environment shared by the window tests. SetUp
 * registers the shell, slows the main window's and jump queue's timers, binds the global context
 * to the database and the session's user, reads the database version, and turns each dialog
 * failure into a test failure. TearDown undoes these steps, unloading the registered windows and
 * the jump queue before the main window is deleted. Between the two, main() builds the main window
 * on first use, and logOnAs, setSwitch and setDbVersion change the session, switches and version
 * that the window reads.
 */
#include "MainWindowFixture.h"

#include "JetDatabase.h"
#include "JumpBlock.h"
#include "MDIForm1.h"
#include "NvtLib.h"
#include "RegisterShell.h"
#include "SessionState.h"
#include "modConfig.h"
#include "modTavmirLog.h"
#include "modVersionCheck.h"

#include <QAction>
#include <QApplication>

void MainWindowFixture::SetUp() {
  WindowFixture::SetUp();
  RegisterShell();
  // Long intervals keep the main window's timers from firing during a test unless the test starts
  // them.
  MDIForm1::SetTimerIntervals(64000, 300);
  JumpBlock::SetIntervals(1000, 50);
  NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
  modVersionCheck::ReadDbVersion();
  // Every dialog failure the recorder reports, such as an unexpected message box, becomes a
  // non-fatal test failure instead of being lost.
  dialogs.setFailureHandler([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
}

void MainWindowFixture::TearDown() {
  // Windows and the jump queue go before the main window they may lie in, and the events run
  // before the global context is unbound.
  unregisterAllWindows();
  JumpBlock::Unload();
  delete main_;
  QApplication::processEvents();
  NvtLib::globalContext().Bind(nullptr, 0);
  modVersionCheck::Reset();
  WindowFixture::TearDown();
}

MDIForm1& MainWindowFixture::main() {
  // Built on first use, so a test that never asks for the window never builds it; TearDown deletes
  // it.
  if (!main_) main_ = new MDIForm1;
  return *main_;
}

void MainWindowFixture::execute(const QString& sql) { exec(sql); }

void MainWindowFixture::logOnAs(Who who) {
  // Nobody unbinds the global context before logging off.
  if (who == Who::Nobody) {
    NvtLib::globalContext().Bind(nullptr, 0);
    logOff();
    return;
  }
  if (who == Who::BuiltinAdmin) {
    logOn();
    // logOn sets up the built-in administrator's session, and the global context is rebound to
    // that session's user number.
    NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
    return;
  }
  struct Kind {
    const char* id;
    bool master, super, dev;
  };
  // Each kind maps to a user id and three rights flags. For example, Developer becomes "DV" with
  // super and dev set and master cleared, and any kind not named falls through to "PL" with no
  // rights.
  const Kind kind = who == Who::Administrator ? Kind{"AD", true, false, false}
                    : who == Who::SuperUser   ? Kind{"SU", false, true, false}
                    : who == Who::Developer   ? Kind{"DV", false, true, true}
                                              : Kind{"PL", false, false, false};
  const QString id = QString::fromLatin1(kind.id);
  auto& ctx = DatabaseContext::instance();
  // The row is inserted only when no user with that id exists, so logging on as the same kind
  // twice reuses one row.
  if (ctx.Database()->Select(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID='%1'").arg(id)).rows.empty())
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Master, User_Super, User_Dev) "
                           "VALUES ('%1', 'User %1', %2, %3, %4)")
                .arg(id, kind.master ? "True" : "False", kind.super ? "True" : "False", kind.dev ? "True" : "False"));
  // The number is read back because the database assigns it on insert; front() relies on the row
  // existing by now.
  const int userNo = ctx.Database()
                         ->Select(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID='%1'").arg(id))
                         .rows.front()
                         .front()
                         .toInt();
  ctx.SetCurrentUserNo(userNo);
  NvtLib::globalContext().Bind(ctx.Database(), userNo);
  SessionState& s = Session();
  s.CurrentUserNo = userNo;
  s.CurrentUserId = id;
  // The log id is padded to six characters, so "AD" becomes "AD" followed by four spaces.
  s.LogUserId = id.leftJustified(6);
  s.CurrentUserName = QStringLiteral("User ") + id;
  s.UserIsBuiltinAdmin = false;
  s.UserIsAdministrator = kind.master;
  s.UserIsSuper = kind.super;
  s.UserIsDev = kind.dev;
}

void MainWindowFixture::setSwitch(int n, bool on) { modConfig::SetConfigSwitch(n, on); }

void MainWindowFixture::setDbVersion(const QString& version) {
  execute(QStringLiteral("DELETE * FROM version_history"));
  // The history is replaced by this single row, so ReadDbVersion sees exactly the version given.
  execute(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('%1', #01/01/2025#)").arg(version));
  modVersionCheck::ReadDbVersion();
}

QAction* MainWindowFixture::action(const QString& name) const {
  // Returns nullptr until main() has built the window.
  return main_ ? main_->findChild<QAction*>(name) : nullptr;
}

bool MainWindowFixture::programLogHas(const QString& text) const {
  return QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile())).contains(text);
}
