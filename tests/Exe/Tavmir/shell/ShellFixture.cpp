/*
 * Test fixture for the program's start-up and logon: each test starts with nobody logged on, its
 * settings and protected storage held in memory, and the start-up hooks in modMain reset. SetUp
 * installs these in a set order and TearDown undoes them in reverse. Tests that block in a modal
 * dialog schedule their answers first with whenOpen, which polls on a timer inside the running
 * event loop and then acts on the window. typeIntoLogon builds on whenOpen to type into the logon
 * dialog. The remaining helpers read and write target.mdb, the program log and per-user settings.
 */
#include "ShellFixture.h"

#include "JetDatabase.h"
#include "JetWorkspace.h"
#include "NvtLib.h"
#include "RegisterShell.h"
#include "SessionState.h"
#include "logstart.h"
#include "modMain.h"
#include "modTavmirLog.h"
#include "modVersionCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void ShellFixture::SetUp() {
  // The base fixture runs first, so dataPath and the database exist before the extra user row is
  // inserted.
  SessionFixture::SetUp();
  RegisterShell();
  settingsScope_ = std::make_unique<Desktop::ScopedSettings>(settings);
  setSecrets(&secrets);
  // Clears process state left by an earlier test, then sets the hooks: no other instance is
  // running, ending the program does nothing, and the command line is empty.
  modMain::ResetProcessState();
  modMain::SetPrevInstanceTest([] { return false; });
  modMain::SetEndHandler([] {});
  modMain::SetCommandLine({});
  modVersionCheck::Reset();
  // The second user makes the database one that is past its first use.
  execute(
      QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Password, User_brugere, User_Master, "
                     "user_brugerniveau) VALUES ('HANS', 'Hans  ', 'hans1', False, False, 1230)"));
}

void ShellFixture::TearDown() {
  // Objects queued with deleteLater are destroyed first, so they are not counted among the
  // top-level windows.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The windows are copied into guarded pointers because deleting one window can delete another.
  // The other pointer then reads null, and deleting null does nothing.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  for (const QPointer<QWidget>& w : windows) delete w.data();
  // The hooks are put back in the reverse of the SetUp order. The settings scope is dropped last,
  // just before the base fixture's TearDown.
  setSecrets(nullptr);
  modMain::SetPrevInstanceTest({});
  modMain::SetEndHandler({});
  NvtLib::translator().Close();
  settingsScope_.reset();
  SessionFixture::TearDown();
}

void ShellFixture::whenOpen(std::function<QWidget*()> finder, std::function<void(QWidget*)> action) {
  // The timer has no parent. It lives until its own slot calls deleteLater, on success or on
  // timeout.
  auto* timer = new QTimer;
  // The count is shared so each copy of the lambda sees the same number. The 300th empty tick
  // fails: 300 × 10 ms gives 3 s.
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, finder, action] {
    QWidget* w = finder();
    if (!w && ++*tries < 300) return;
    timer->stop();
    timer->deleteLater();
    if (!w) {
      ADD_FAILURE() << "the awaited window did not open";
      return;
    }
    // Runs once. The timer has already been stopped, so the action may open a nested event loop
    // without being entered again.
    action(w);
  });
  timer->start(10);
}

QWidget* ShellFixture::openWindow(const QString& objectName) {
  // Returns the first visible top-level widget with that object name, or nullptr if there is none.
  // Hidden windows of the same name are skipped.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == objectName && w->isVisible()) return w;
  return nullptr;
}

void ShellFixture::typeIntoLogon(std::vector<Attempt> attempts) {
  whenOpen(
      []() -> QWidget* {
        logstart* dlg = logstart::Current();
        return dlg && dlg->isVisible() ? dlg : nullptr;
      },
      [attempts](QWidget*) {
        // The argument is ignored. The dialog is read again from logstart::Current().
        logstart* dlg = logstart::Current();
        for (const Attempt& a : attempts) {
          auto* id = dlg->findChild<QLineEdit*>(QStringLiteral("txtUserId"));
          // Only the ID box is cleared before typing. The other boxes get keystrokes added to what
          // they already hold.
          id->clear();
          QTest::keyClicks(id, a.userId);
          QTest::keyClicks(dlg->findChild<QLineEdit*>(QStringLiteral("txtPassword")), a.password);
          QTest::keyClicks(dlg->findChild<QLineEdit*>(QStringLiteral("txtNewPassword")), a.newPassword);
          auto* check = dlg->findChild<QCheckBox*>(QStringLiteral("chkSavePassword"));
          if (check->isChecked() != a.check)
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
          if (!a.newPassword.isEmpty()) {
            const QString repeated = a.repeated;
            // The watcher for the second password window starts before Login is pressed, so it is
            // already polling when that window appears.
            whenOpen([] { return openWindow(QStringLiteral("NewP")); },
                     [repeated](QWidget* w) {
                       QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtPassword")), repeated);
                       QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
                     });
          }
          QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdLogin")), Qt::LeftButton);
          // Stops when Login closed or hid the dialog. Otherwise the next attempt is typed into
          // the same dialog.
          if (!logstart::Current() || !dlg->isVisible()) return;
        }
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
      });
}

void ShellFixture::execute(const QString& sql) {
  // Each call opens target.mdb and closes it again, so nothing is held open between statements.
  auto db = Jet::Database::Open(dataPath + QStringLiteral("target.mdb"));
  db->Execute(sql);
  db->Close();
}

QString ShellFixture::queryOne(const QString& sql) {
  auto db = Jet::Database::Open(dataPath + QStringLiteral("target.mdb"));
  const auto result = db->Select(sql);
  db->Close();
  // Returns the first column of the first row, or an empty string when the query gives no rows.
  return result.rows.empty() ? QString() : result.rows.front().front().toString();
}

QString ShellFixture::programLog() { return QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile())); }

QString ShellFixture::setting(const QString& section, const QString& name) {
  // Reads the user-level value from the in-memory settings. An absent value reads as an empty
  // string.
  return settings.userValue(QStringLiteral("TheTavmir6"), section, name).value_or(QString());
}

void ShellFixture::setSetting(const QString& section, const QString& name, const QString& value) {
  settings.setUserValue(QStringLiteral("TheTavmir6"), section, name, value);
}

QString ShellFixture::customCommandLine(const QString& title) const {
  // The custom logon's switches on the fixture's folders, for example "/S:<dataPath>
  // /B:<documentPath> /O:Test".
  return QStringLiteral("/S:%1 /B:%2 /O:%3").arg(dataPath, documentPath, title);
}
