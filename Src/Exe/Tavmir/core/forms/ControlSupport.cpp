/*
 * Connects the data-bound controls to the program. Install hands them a database provider, an
 * error reporter and a drop-handler loader, and ties the work-status object's DropHandlerNeeded
 * signal to LoadDropHandlers. The three drop-down windows live in static guarded pointers, so
 * loading recreates only those that are gone and unloading skips any already deleted.
 */
#include "ControlSupport.h"

#include "ControlServices.h"
#include "DatabaseContext.h"
#include "NvtLib.h"
#include "frmDBComboDropHandler.h"
#include "frmNotesDropHandler.h"
#include "frmQzrKalDropHandler.h"
#include "modFormUtil.h"
#include "modTavmirLog.h"

#include <QPointer>

namespace ControlSupport {

namespace {

struct DropWindows {
  // QPointer clears itself when its window is destroyed, which lets LoadDropHandlers tell a
  // deleted window from a live one.
  QPointer<frmDBComboDropHandler> combo;
  QPointer<frmNotesDropHandler> notes;
  QPointer<frmQzrKalDropHandler> calendar;
};

DropWindows& dropWindows() {
  static DropWindows w;
  return w;
}

QPointer<WorkStatus>& connectedStatus() {
  static QPointer<WorkStatus> status;
  return status;
}

}  // namespace

void LoadDropHandlers() {
  DropWindows& w = dropWindows();
  QWidget* main = modFormUtil::GetMDIForm();
  try {
    // Each window is a child of the MDI main window, so it is also destroyed with that window.
    if (!w.combo) w.combo = new frmDBComboDropHandler(main);
    if (!w.notes) w.notes = new frmNotesDropHandler(main);
    if (!w.calendar) w.calendar = new frmQzrKalDropHandler(main);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("LoadDropHandlers"), e);
  }
}

void UnloadDropHandlers() {
  DropWindows& w = dropWindows();
  // Deleting a null pointer does nothing, so a second call deletes nothing.
  delete w.combo.data();
  delete w.notes.data();
  delete w.calendar.data();
}

void Install() {
  // The lambda asks DatabaseContext on each call, so controls get the database current at that
  // moment.
  Controls::setDatabaseProvider([] { return DatabaseContext::instance().Database(); });
  Controls::setErrorReporter([](const QString& where, const std::exception& error, const QWidget* control) {
    modTavmirLog::ReportError(where, error, control);
  });
  Controls::setDropHandlerLoader([] { NvtLib::workStatus().RequestDropHandler(QStringLiteral("DropHandler")); });
  WorkStatus& status = NvtLib::workStatus();
  // This test keeps a repeated Install from connecting the handler twice; because the pointer is
  // guarded, a new work-status object gets its own connection.
  if (connectedStatus() != &status) {
    QObject::connect(&status, &WorkStatus::DropHandlerNeeded, &status, [](const QString&, bool* handled) {
      // A request another handler has already marked as handled is left alone; otherwise the
      // windows are loaded and the flag is set.
      if (handled && *handled) return;
      LoadDropHandlers();
      if (handled) *handled = true;
    });
    connectedStatus() = &status;
  }
}

}  // namespace ControlSupport
