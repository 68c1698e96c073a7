// Closing the main window logs the user out once and ends the program once,
// also when the close-down closes the window again.
#include "MainWindowFixture.h"

#include "MDIForm1.h"
#include "SessionState.h"
#include "modMain.h"
#include "modTavmirLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

namespace {

class CloseTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    modMain::SetEndHandler({});
    modMain::ResetProcessState();
    MainWindowFixture::TearDown();
  }
};

TEST_F(CloseTest, ClosingLogsOutOnceAndEndsOnce) {
  logOnAs(Who::PlainUser);
  int ends = 0;
  modMain::SetEndHandler([&ends] { ++ends; });
  QPointer<MDIForm1> window = new MDIForm1;
  // The close event as the window system delivers it; the close-down closes the window again.
  QCloseEvent event;
  QApplication::sendEvent(window, &event);
  EXPECT_TRUE(event.isAccepted());
  const QString log = QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile()));
  EXPECT_EQ(log.count(QStringLiteral("Logout: ") + Session().LogUserId), 1) << log.toStdString();
  EXPECT_EQ(ends, 1);
  delete window.data();
}

}  // namespace
