// The welcome window inside the main window while the logon dialog is open, and
// the logon dialog's hidden File menu.
#include "ShellFixture.h"

#include "MDIForm1.h"
#include "SessionState.h"
#include "Splash.h"
#include "logstart.h"
#include "modFormUtil.h"
#include "modMain.h"
#include "upstart.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

class WelcomeTest : public ShellFixture {
 protected:
  // The logon dialog, but only once it is visible. Used as the finder for whenOpen.
  static QWidget* visibleLogon() {
    logstart* dlg = logstart::Current();
    return dlg && dlg->isVisible() ? dlg : nullptr;
  }
  // How far the welcome window's middle is from the middle of the main window's inner area.
  static int offCentre(upstart* up) {
    // Manhattan distance between the centres. For example, an offset of (1, 1) gives 2, the most
    // the tests allow.
    QWidget* sub = modFormUtil::OuterWindow(up);
    // Sub-window geometry is in the coordinates of the MDI viewport, so it is compared with the
    // viewport's own rect.
    const QRect inner = MDIForm1::Instance().mdiArea()->viewport()->rect();
    return (sub->geometry().center() - inner.center()).manhattanLength();
  }
};

TEST_F(WelcomeTest, StandsInTheMainWindowWhileTheLogonIsOpenAndGoesWithASuccessfulLogon) {
  // The custom command line sets the logon mode 3 that Logon(3) is called with below.
  modMain::SetCommandLine(customCommandLine());
  ASSERT_TRUE(modMain::ParseCommand());
  QPointer<upstart> seen;
  bool present = false, inMainWindow = false, borderless = false, loaded = false;
  QString version, legal;
  // Everything is recorded inside the logon's wait and asserted only after Logon returns.
  whenOpen(visibleLogon, [&](QWidget*) {
    seen = upstart::Current();
    present = seen && seen->isVisible();
    if (seen) {
      auto* sub = qobject_cast<QMdiSubWindow*>(modFormUtil::OuterWindow(seen));
      inMainWindow = sub && sub->mdiArea() == MDIForm1::Instance().mdiArea() && sub->isVisible();
      borderless = sub && sub->windowFlags().testFlag(Qt::FramelessWindowHint);
      loaded = seen->Loaded();
      version = seen->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
      legal = seen->findChild<QLabel*>(QStringLiteral("lblLegal"))->text();
    }
    // Schedules a logon attempt from inside this action. The new watcher finds the already open
    // dialog on its next tick.
    typeIntoLogon({{QStringLiteral("HANS"), QStringLiteral("HANS1")}});
  });
  ASSERT_TRUE(logstart::Logon(3));
  ASSERT_TRUE(present) << "no welcome window while the logon dialog was open";
  EXPECT_TRUE(inMainWindow);
  EXPECT_TRUE(borderless);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(version, Splash::ProgramVersionText());
  EXPECT_EQ(legal, Splash::LegalNotice());
  // Destroys deferred deletions, so a welcome window closed with deleteLater is gone and seen
  // reads null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(!seen || (!seen->Loaded() && !seen->isVisible())) << "the welcome window outlived the logon";
}

TEST_F(WelcomeTest, KeepsToTheMiddleAndUnloadsWhenAnotherInnerWindowIsActivated) {
  MDIForm1& main = MDIForm1::Instance();
  main.show();
  QPointer<upstart> up = upstart::Display();
  ASSERT_TRUE(up);
  EXPECT_TRUE(up->Loaded());
  // The welcome window must start within 2 of the centre.
  EXPECT_LE(offCentre(up), 2);

  // Growing the window by 240 × 160 and then processing events lets the resize re-centre the
  // welcome window.
  main.resize(main.width() + 240, main.height() + 160);
  QApplication::processEvents();
  EXPECT_LE(offCentre(up), 2) << "not centred again after the main window's resize";

  QMdiSubWindow* other = main.mdiArea()->addSubWindow(new QWidget);
  other->show();
  // Activating any other inner window must unload the welcome window without ending the program.
  main.mdiArea()->setActiveSubWindow(other);
  QApplication::processEvents();
  EXPECT_TRUE(!up || (!up->Loaded() && !up->isVisible()));
  EXPECT_FALSE(modMain::ProgramEnded());
}

TEST_F(WelcomeTest, EscClosesTheMainWindowAndSoTheProgram) {
  MDIForm1::Instance().show();
  upstart* up = upstart::Display();
  ASSERT_TRUE(up);
  // Esc on the welcome window must end the whole program.
  QTest::keyClick(up, Qt::Key_Escape);
  EXPECT_TRUE(modMain::ProgramEnded());
}

TEST_F(WelcomeTest, TheHiddenFileMenusExitPressesCancel) {
  modMain::SetCommandLine(customCommandLine());
  ASSERT_TRUE(modMain::ParseCommand());
  bool menuHidden = false;
  whenOpen(visibleLogon, [&](QWidget* dlg) {
    // The menu bar counts as hidden only if it exists and is not visible.
    auto* bar = dlg->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    menuHidden = bar && !bar->isVisible();
    auto* exit = dlg->findChild<QAction*>(QStringLiteral("mnuExit"));
    // Falls back to closing the dialog when there is no Exit action, so Logon still returns and
    // the test fails on its assertions instead of waiting.
    if (exit)
      exit->trigger();
    else
      dlg->close();
  });
  EXPECT_FALSE(logstart::Logon(3));
  EXPECT_TRUE(menuHidden);
  // Cancel leaves no user logged on: user number 0.
  EXPECT_EQ(Session().CurrentUserNo, 0);
  EXPECT_TRUE(modMain::ProgramEnded()) << "Cancel with nobody logged on ends the program";
}

}  // namespace
