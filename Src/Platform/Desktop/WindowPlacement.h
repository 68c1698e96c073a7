#pragma once
// Where windows stand: the form a control belongs to, the window that carries
// a form on screen (an MDI child's sub-window), twips, and keeping a window
// inside its bounds.
#include <QRect>

class QObject;
class QWidget;

namespace Desktop {

// The form of a control: the nearest widget, from the object itself upwards,
// that is a window (other than a pop-up such as a menu) or the widget of an MDI
// sub-window. nullptr for no widget.
QWidget* formOf(const QObject* object);

// The widget that is moved and sized on screen for a form: its MDI sub-window
// when it sits in one, else the form itself.
QWidget* placedWindow(QWidget* form);

// The bounds a window is kept in: the MDI area's inner rectangle for an MDI
// child, else the available geometry of the screen the window is on (the
// primary screen when it is on none).
QRect placementBounds(const QWidget* window);

// Moves the window back inside its bounds: when its right edge lies beyond the
// bounds' width, left = width - window width, or 0 when the window is wider than
// the bounds; the same for the bottom edge; a negative left or top becomes 0.
void keepOnScreen(QWidget* form);

// Twips (1/1440 inch) per pixel of the primary screen: 15 at 96 dots per inch.
double twipsPerPixelX();
double twipsPerPixelY();

}  // namespace Desktop
