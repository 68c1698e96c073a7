/*
 * Finds the form that a widget belongs to and the window that actually gets moved, which is either
 * a top-level window or the MDI subwindow around the form. keepOnScreen moves that window inside
 * its bounds, which are the MDI viewport or the screen's free area. The twips helpers convert
 * pixels at the primary screen's logical DPI.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace Desktop {

QWidget* formOf(const QObject* object) {
  // Walks up the parent chain and skips objects that are not widgets.
  for (const QObject* o = object; o; o = o->parent()) {
    if (!o->isWidgetType()) continue;
    auto* w = const_cast<QWidget*>(static_cast<const QWidget*>(o));
    // A pop-up (a menu, a combo's list) is part of the form it drops down from.
    const bool popup = w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip;
    // A widget directly inside an MDI subwindow counts as the form, not the subwindow frame around
    // it.
    if ((w->isWindow() && !popup) || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
  }
  return nullptr;
}

QWidget* placedWindow(QWidget* form) {
  if (!form) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
  return form;
}

QRect placementBounds(const QWidget* window) {
  if (auto* sub = qobject_cast<const QMdiSubWindow*>(window)) {
    // The viewport's own coordinates start at (0,0), because subwindow positions are relative to
    // it.
    if (QMdiArea* area = sub->mdiArea()) return QRect(QPoint(0, 0), area->viewport()->size());
  }
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Without any screen, a fixed 1024×768 area is assumed.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void keepOnScreen(QWidget* form) {
  QWidget* w = placedWindow(form);
  if (!w) return;
  const QRect bounds = placementBounds(w);
  const QRect frame = w->frameGeometry();
  int left = frame.left() - bounds.left();
  int top = frame.top() - bounds.top();
  // A window wider than the bounds goes to the left edge. Otherwise its right edge is pulled in:
  // with a 1920-wide bounds, a 500-wide frame at 1700 moves to 1420.
  if (left + frame.width() > bounds.width()) left = frame.width() > bounds.width() ? 0 : bounds.width() - frame.width();
  if (top + frame.height() > bounds.height())
    top = frame.height() > bounds.height() ? 0 : bounds.height() - frame.height();
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  const QPoint target(bounds.left() + left, bounds.top() + top);
  // The window moves only when its position really changes.
  if (target != frame.topLeft()) w->move(target);
}

namespace {
double twipsPerPixel(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
  // There are 1440 twips to an inch, so 96 dpi gives 15 twips per pixel. A DPI of zero or less is
  // treated as 96.
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}
}  // namespace

double twipsPerPixelX() { return twipsPerPixel(true); }
double twipsPerPixelY() { return twipsPerPixel(false); }

}  // namespace Desktop
