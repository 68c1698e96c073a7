/*
 * Gives the log three callbacks and hands them to modTavmirLog::Install: the program clock for
 * each line's time, a test of whether an object is a form, and a beep with a Yes/No box whose Yes
 * answer means suppress.
 */
#include "LogSupport.h"

#include "Clock.h"
#include "DialogService.h"
#include "modTavmirLog.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace LogSupport {

void Install() {
  modTavmirLog::Surroundings surroundings;
  surroundings.now = [] { return Desktop::appClock().now(); };
  // A control's form: the nearest window, or the content of an MDI child window.
  surroundings.isForm = [](const QObject* object) {
    // qobject_cast gives null for an object that is not a widget, so such an object never counts
    // as a form.
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget->parentWidget()));
  };
  surroundings.askToSuppress = [](const QString& text, const QString& title) {
    Desktop::DialogService& dialogs = Desktop::Dialogs();
    dialogs.beep();
    return dialogs.messageBox(text, title, Desktop::MsgButtons::YesNo, Desktop::MsgIcon::None, 2) ==
           Desktop::MsgResult::Yes;
  };
  modTavmirLog::Install(std::move(surroundings));
}

}  // namespace LogSupport
