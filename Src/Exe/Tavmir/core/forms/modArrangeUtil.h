#pragma once
// Placing the drop-down windows under or above the field that opened them,
// window sizes in twips, and laying controls out side by side.
//
// The drop-down windows are top-level tool windows. The area they are placed
// in is the main window's inner (MDI) area when a main window is open, else
// the screen of the field; positions are worked out relative to that area, as
// if the drop-down were a child of it.
#include <QList>

class QWidget;

namespace modArrangeUtil {

// Places a popup under its owner (overlapping the owner's lower edge by 2
// pixels), or above it when it is taller than the room below and there is more
// room above; a popup taller than the room is cut to it when the room is over
// 1500 twips. xOffset (twips) moves it right. False when a rectangle cannot be read.
bool PlaceDropDown(QWidget* owner, QWidget* popup, double xOffset);

// A window's outer width, height and screen position in twips (0 / False when it cannot be read).
double WindowWidthTwips(QWidget* window);
double WindowHeightTwips(QWidget* window);
bool WindowTopLeftTwips(QWidget* window, double& left, double& top);

// Lays the controls side by side in equal widths: each (totalWidth - (n - 1) * gap) / n
// wide, the i-th at left + (width + gap) * i, at the given top (all in the container's pixels).
void ArrangeInRow(int left, int top, int gap, int totalWidth, const QList<QWidget*>& controls);

}  // namespace modArrangeUtil
