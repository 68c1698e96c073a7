// The main program: starts through the numbered start-up steps and the logon,
// then lives in the main window's event loop.
#include "AreaList.h"
#include "ControlSupport.h"
#include "DialogService.h"
#include "JetDateTime.h"
#include "LogSupport.h"
#include "MemoryPolicy.h"
#include "ProgramInfo.h"
#include "modMain.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
  // Large lists leave their freed memory for the next one.
  Desktop::keepFreedMemoryForReuse();
  // Dates are read without looking at the zone file for each of them.
  Jet::DateText::loadLocalTimeZoneOnce();
  QApplication app(argc, argv);
  // The log stamps its lines by the program's clock and shows the developer its errors.
  LogSupport::Install();
  QApplication::setApplicationName(QStringLiteral("Tavmir"));
  // Message boxes without a title of their own carry the program's.
  Desktop::setProgramTitle(ProgramInfo::Title());
  QApplication::setQuitOnLastWindowClosed(false);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  // The data-bound controls find the database, the error report and their
  // drop-down windows through the program.
  ControlSupport::Install();
  RegisterAllWindows();
  modMain::SetCommandLine(arguments.join(u' '));
  if (!modMain::Main() || modMain::ProgramEnded()) return 0;
  return QApplication::exec();
}
