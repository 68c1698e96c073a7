/*
 * Places drop-down windows relative to their field, converts window geometry to twips, and spreads
 * controls over a row. Each public function catches any exception and answers False or 0 instead.
 * PlaceDropDown measures the room above and below the owner inside dropArea, picks a side, may
 * shrink the popup, and moves it in global coordinates.
 */
#include "modArrangeUtil.h"

#include "modFormUtil.h"
#include "modUtil.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace modArrangeUtil {

namespace {

// The area drop-downs are placed in, in global coordinates.
QRect dropArea(QWidget* owner) {
  // The MDI viewport counts only when the owner sits in that same main window. Otherwise the
  // owner's screen or the primary screen is used; with neither, the empty rectangle makes
  // PlaceDropDown return False.
  if (auto* main = qobject_cast<QMainWindow*>(modFormUtil::GetMDIForm()))
    if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
      if (area->isVisible() && area->window() == owner->window()) {
        QWidget* viewport = area->viewport();
        return QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
      }
  QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

}  // namespace

bool PlaceDropDown(QWidget* owner, QWidget* popup, double xOffset) {
  try {
    if (!owner || !popup) return false;
    const QRect area = dropArea(owner);
    if (!area.isValid()) return false;
    const QRect ownerRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const double tx = modUtil::ScreenTwipsPerPixelX();
    const double ty = modUtil::ScreenTwipsPerPixelY();
    const int above = ownerRect.top() - area.top();
    const int below = area.bottom() + 1 - (ownerRect.bottom() + 1);
    const QRect frame = popup->frameGeometry();
    int height = frame.height();
    // Example: with 200 pixels below and 300 above, a popup 250 tall opens upwards; if it were 150
    // tall, it would open downwards. With 200 below and only 100 above it stays below even when
    // taller.
    const bool up = height > below && below < above;
    const int room = up ? above : below;
    // Example: at 15 twips per pixel a room of 120 pixels is 1800 twips, so the popup is cut. The
    // frame-to-client difference is subtracted so the outer height fits the room.
    if (height > room && room * ty > 1500) {
      popup->resize(popup->width(), room - (frame.height() - popup->height()));
      height = room;
    }
    // The offset is converted from twips to pixels, and left is measured from the area's left
    // edge. A popup running past the right edge is pulled back to end at it.
    int left = static_cast<int>(std::lround(xOffset / tx)) + (ownerRect.left() - area.left());
    if (left + frame.width() > area.width()) left = area.width() - frame.width();
    // The 2 pixels make the popup overlap the owner's edge, on whichever side it opens.
    const int top = up ? ownerRect.top() - area.top() - 2 - height : ownerRect.bottom() + 1 - area.top() - 2;
    popup->move(area.left() + left, area.top() + top);
    // Lets the move and any resize be processed before the caller goes on.
    QCoreApplication::processEvents();
    return true;
  } catch (...) {
    return false;
  }
}

double WindowWidthTwips(QWidget* window) {
  try {
    return window ? window->frameGeometry().width() * modUtil::ScreenTwipsPerPixelX() : 0;
  } catch (...) {
    return 0;
  }
}

double WindowHeightTwips(QWidget* window) {
  try {
    return window ? window->frameGeometry().height() * modUtil::ScreenTwipsPerPixelY() : 0;
  } catch (...) {
    return 0;
  }
}

bool WindowTopLeftTwips(QWidget* window, double& left, double& top) {
  try {
    if (!window) return false;
    // Top-level windows report their outer frame, including the title bar; child widgets report
    // their global origin.
    const QPoint p = window->isWindow() ? window->frameGeometry().topLeft() : window->mapToGlobal(QPoint(0, 0));
    left = p.x() * modUtil::ScreenTwipsPerPixelX();
    top = p.y() * modUtil::ScreenTwipsPerPixelY();
    return true;
  } catch (...) {
    return false;
  }
}

void ArrangeInRow(int left, int top, int gap, int totalWidth, const QList<QWidget*>& controls) {
  try {
    const int n = static_cast<int>(controls.size());
    if (n == 0) return;
    // Example: totalWidth 300, gap 10 and three controls give width (300 - 20) / 3 = 93, at left,
    // left + 103 and left + 206. Integer division leaves the remainder unused, and each control
    // keeps its own height.
    const int width = (totalWidth - (n - 1) * gap) / n;
    for (int i = 0; i < n; ++i)
      if (QWidget* c = controls[i]) c->setGeometry(left + (width + gap) * i, top, width, c->height());
  } catch (...) {
  }
}

}  // namespace modArrangeUtil
