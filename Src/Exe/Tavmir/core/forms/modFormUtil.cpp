/*
 * Loads, shows, places and unloads forms, each acting on the widget that OuterWindow picks: the
 * MDI sub-window that frames a form, else the form's top-level window. Loading and showing ask
 * Abort/Retry/Ignore when a step throws, and a Retry first drops hidden forms through
 * UnloadHiddenForms. Placing, unloading and focusing swallow any exception. GotoForm chains
 * LoadFormSafe and ShowFormSafe under one work status. FormRegistry supplies the loaded forms and
 * the main window that focus goes back to after an unload.
 */
#include "modFormUtil.h"

#include "DialogService.h"
#include "FormRegistry.h"
#include "NvtLib.h"
#include "ProgramInfo.h"
#include "modTavmirLog.h"
#include "modUtil.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace modFormUtil {

namespace {

// The form's C++ class name, or empty for null; it labels work statuses and error boxes and is how
// the jump queue is recognised in UnloadHiddenForms.
QString typeName(QWidget* form) { return form ? QString::fromLatin1(form->metaObject()->className()) : QString(); }

QMdiSubWindow* subWindowOf(QWidget* form) {
  return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

// The answer to a failed step: Abort, Retry or Ignore.
Desktop::MsgResult askRetry(const QString& what, QWidget* form, const std::exception& e) {
  // Builds "Show <class> Error #n - text" and leaves the handling of the answer to the caller.
  return Desktop::Dialogs().messageBox(QStringLiteral("%1 %2 Error #%3 - %4")
                                           .arg(what, typeName(form))
                                           .arg(modTavmirLog::ErrorNumber(e))
                                           .arg(modTavmirLog::ErrorDescription(e)),
                                       ProgramInfo::Title(), Desktop::MsgButtons::AbortRetryIgnore);
}

// The rectangle a window is kept in and centred in, in its parent's coordinates.
QRect boundsOf(QWidget* outer) {
  // An MDI child's position is relative to the area's viewport, so its bounds start at the origin
  // and have the viewport's size.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(outer))
    if (QMdiArea* area = sub->mdiArea()) return QRect(QPoint(0, 0), area->viewport()->size());
  QScreen* screen = outer->screen() ? outer->screen() : QGuiApplication::primaryScreen();
  // With no screen known at all, a 1024 by 768 area is used.
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QWidget* OuterWindow(QWidget* form) {
  if (!form) return nullptr;
  // The frame comes first, because form->window() of an MDI child is the main window itself.
  if (QMdiSubWindow* sub = subWindowOf(form)) return sub;
  return form->window();
}

bool GotoForm(const QString& formName) {
  NvtLib::WorkScope work(QStringLiteral("Goto ") + formName);
  if (!LoadFormSafe(formName)) return false;
  QWidget* form = FormRegistry::Loaded(formName);
  return form && ShowFormSafe(form);
}

bool GotoForm(QWidget* form) {
  NvtLib::WorkScope work(QStringLiteral("Goto ") + typeName(form));
  if (!LoadFormSafe(form)) return false;
  return ShowFormSafe(form);
}

bool LoadFormSafe(const QString& formName) {
  NvtLib::WorkScope work(QStringLiteral("Load ") + formName);
  for (;;) {
    try {
      // A null from the registry counts as a failure without a box: the answer is simply false.
      return FormRegistry::Load(formName) != nullptr;
    } catch (const std::exception& e) {
      const auto answer = Desktop::Dialogs().messageBox(QStringLiteral("Load %1 Error #%2 - %3")
                                                            .arg(formName)
                                                            .arg(modTavmirLog::ErrorNumber(e))
                                                            .arg(modTavmirLog::ErrorDescription(e)),
                                                        ProgramInfo::Title(), Desktop::MsgButtons::AbortRetryIgnore);
      if (answer == Desktop::MsgResult::Retry) {
        // The form by that name, if the failed load left it registered, is kept, and every other
        // hidden form is dropped before loading again.
        UnloadHiddenForms(FormRegistry::Loaded(formName));
        continue;
      }
      // Ignore goes on as if the form had loaded; Abort gives up.
      return answer == Desktop::MsgResult::Ignore;
    }
  }
}

bool LoadFormSafe(QWidget* form) {
  // A form object exists: it is loaded, and stays as it is.
  return form != nullptr;
}

bool ShowFormSafe(QWidget* form) {
  if (!form) return false;
  NvtLib::WorkScope work(QStringLiteral("Show ") + typeName(form));
  bool result = false;
  // The step survives the catch: Retry runs the failing step again, and Ignore skips it. For
  // example, if step 2 throws and Ignore is chosen, step 3 runs next and the call ends true.
  int step = 0;
  for (;;) {
    try {
      QWidget* outer = OuterWindow(form);
      for (; step < 4; ++step) {
        switch (step) {
          case 0:
            outer->raise();
            break;
          case 1:
            // Lets the raise take effect before the form is shown.
            QCoreApplication::processEvents();
            break;
          case 2:
            form->show();
            outer->show();
            // Makes the frame the MDI area's active child, so it gets the focus and the title bar
            // highlight.
            if (auto* sub = subWindowOf(form))
              if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
            break;
          case 3:
            QCoreApplication::processEvents();
            // Runs after pending events, so a minimised window is restored once it is shown.
            if (outer->isMinimized()) outer->showNormal();
            break;
        }
      }
      return true;
    } catch (const std::exception& e) {
      const auto answer = askRetry(QStringLiteral("Show"), form, e);
      if (answer == Desktop::MsgResult::Retry) {
        UnloadHiddenForms(form);
        continue;
      }
      if (answer == Desktop::MsgResult::Ignore) {
        ++step;
        result = true;
        continue;
      }
      // Abort gives false unless an earlier failure was ignored. For example, Ignore on step 1 and
      // then Abort on step 2 return true.
      return result;
    }
  }
}

void UnloadForm(QWidget* form) {
  try {
    if (!form) return;
    QWidget* outer = OuterWindow(form);
    // Close first, then delete through the event loop, so the widget stays valid for any handlers
    // the close sets off.
    outer->close();
    outer->deleteLater();
    QCoreApplication::processEvents();
    // The form is passed so that nothing is refocused when the form being unloaded is the main
    // window itself.
    FocusMDIForm(form);
  } catch (...) {
  }
}

void FocusMDIForm(QWidget* form) {
  try {
    QWidget* main = GetMDIForm();
    if (main && main != form) {
      main->activateWindow();
      main->setFocus();
    }
  } catch (...) {
  }
}

QWidget* GetMDIForm() { return FormRegistry::MainWindow(); }

void UnloadHiddenForms(QWidget* formToKeep) {
  // deleteLater defers the deletion, so every form in the list is still a live object for the
  // checks of later passes.
  for (QWidget* form : FormRegistry::LoadedForms()) {
    try {
      if (form == formToKeep || form == GetMDIForm()) continue;
      // The jump queue stays loaded for the whole run, hidden most of it.
      if (typeName(form) == QLatin1String("JumpBlock")) continue;
      // Hidden is the form's own state, its frame's included, whatever the main window's:
      // a form that lies in the main window without a frame of its own is hidden when it hid itself.
      if (form->isVisibleTo(form->window())) continue;
      // The form goes with its frame; a form that lies in another window goes alone.
      QMdiSubWindow* frame = subWindowOf(form);
      (frame ? static_cast<QWidget*>(frame) : form)->deleteLater();
    } catch (...) {
    }
  }
}

// width and height are in twips, both read and written back. With 15 twips per pixel and a
// 300-pixel frame, a width of 0 becomes 4500, and w is 300. Centred on a 1024-pixel screen, that
// gives left = (1024 - 300) / 2 = 362.
void CenterForm(QWidget* form, double& width, double& height, QWidget* other) {
  try {
    QWidget* outer = OuterWindow(form);
    if (!outer) return;
    const double tx = modUtil::ScreenTwipsPerPixelX();
    const double ty = modUtil::ScreenTwipsPerPixelY();
    const QRect frame = outer->frameGeometry();
    if (width == 0) width = frame.width() * tx;
    if (height == 0) height = frame.height() * ty;
    const int w = static_cast<int>(std::lround(width / tx));
    const int h = static_cast<int>(std::lround(height / ty));
    int left = 0, top = 0;
    if (QWidget* o = OuterWindow(other)) {
      const QRect r = o->frameGeometry();
      left = r.x() + (r.width() - w) / 2;
      top = r.y() + (r.height() - h) / 2;
    } else {
      const QRect area = boundsOf(outer);
      left = area.x() + (area.width() - w) / 2;
      top = area.y() + (area.height() - h) / 2;
    }
    // A window larger than its area is pinned to the top left corner rather than pushed above or
    // left of it.
    left = std::max(left, 0);
    top = std::max(top, 0);
    // Frame size minus inner size is the border and title bar. The resize sets the inner size, so
    // the whole frame ends up w by h.
    const QSize extra = frame.size() - outer->size();
    outer->move(left, top);
    outer->resize(std::max(w - extra.width(), 0), std::max(h - extra.height(), 0));
  } catch (...) {
  }
}

void CenterForm(QWidget* form, QWidget* other) {
  double width = 0, height = 0;
  CenterForm(form, width, height, other);
}

void KeepFormOnScreen(QWidget* form) {
  try {
    QWidget* outer = OuterWindow(form);
    if (!outer) return;
    const QRect area = boundsOf(outer);
    const QRect r = outer->frameGeometry();
    int left = r.x() - area.x();
    int top = r.y() - area.y();
    // The right edge is pulled back inside the area. With an area 800 wide, a window 300 wide and
    // left = 600: 600 + 300 > 800, so left becomes 500. A window wider than the area goes to 0.
    if (left + r.width() > area.width()) left = r.width() > area.width() ? 0 : area.width() - r.width();
    if (top + r.height() > area.height()) top = r.height() > area.height() ? 0 : area.height() - r.height();
    // Only the top is lifted to the area's edge, so the title bar stays reachable.
    if (top < 0) top = 0;
    outer->move(area.x() + left, area.y() + top);
  } catch (...) {
  }
}

void RemoveCloseMenu(QWidget* form) {
  try {
    QWidget* outer = OuterWindow(form);
    if (!outer) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer)) {
      if (QMenu* menu = sub->systemMenu()) {
        const QList<QAction*> actions = menu->actions();
        // Walks backwards and removes only the last item whose text, with its accelerator
        // ampersands removed, starts with "Close". The separator just above it goes too, so no
        // empty separator is left at the end.
        for (int i = static_cast<int>(actions.size()) - 1; i >= 0; --i) {
          if (actions[i]->text().remove(u'&').startsWith(QStringLiteral("Close"))) {
            menu->removeAction(actions[i]);
            if (i > 0 && actions[i - 1]->isSeparator()) menu->removeAction(actions[i - 1]);
            break;
          }
        }
      }
    }
    const bool visible = outer->isVisible();
    // Changing window flags hides a shown widget, so a window that was visible is shown again.
    outer->setWindowFlag(Qt::WindowCloseButtonHint, false);
    if (visible) outer->show();
  } catch (...) {
  }
}

QPushButton* TaggedButton(QWidget* parent, const QString& name, const QString& text, const QString& tag) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // The Tag property is set only for a non-empty key, so untagged buttons carry no Tag at all.
  if (!tag.isEmpty()) b->setProperty("Tag", tag);
  // An auto-default button would take Enter whenever it has focus; turning it off keeps Enter with
  // the form.
  b->setAutoDefault(false);
  return b;
}

}  // namespace modFormUtil
