#pragma once
// Loading, showing, centring, keeping on screen and unloading forms, with the
// Abort/Retry/Ignore box when loading or showing fails.
//
// Forms are widgets: a record form is the content of an MDI child window of
// the main window (a QMdiSubWindow), a dialog stands alone. "The window" of a
// form below is its MDI child window when it has one, else its own window.
// Sizes and positions are in twips where the arguments say so; the screen's
// twips per pixel convert them.
#include <QString>

class QPushButton;

class QWidget;

namespace modFormUtil {

// Loads (through the form registry) and shows a form; True when shown.
bool GotoForm(const QString& formName);
bool GotoForm(QWidget* form);
// Loads a form by name with the retry box; a form that exists is loaded already.
bool LoadFormSafe(const QString& formName);
bool LoadFormSafe(QWidget* form);
// Brings a form to the front and shows it (restored when minimised), with the retry box.
bool ShowFormSafe(QWidget* form);
// Unloads (closes and destroys) a form, lets events run and focuses the main window.
void UnloadForm(QWidget* form);
// Focuses the main window unless the form is the main window.
void FocusMDIForm(QWidget* form);
// The main window: the first top-level main window whose central widget is an MDI area; then kept.
QWidget* GetMDIForm();
// Unloads every hidden loaded form but the main window, the given form and "JumpBlock".
// Hidden is the form's own state, whether or not the main window is shown.
void UnloadHiddenForms(QWidget* formToKeep);
// Centres a form in the main window's inner area (an MDI child), on the screen, or
// over another form. A width or height of 0 (twips) is replaced by the form's own.
void CenterForm(QWidget* form, double& width, double& height, QWidget* other = nullptr);
void CenterForm(QWidget* form, QWidget* other = nullptr);
// Moves a form back inside the main window's inner area (an MDI child) or the screen.
void KeepFormOnScreen(QWidget* form);
// Removes Close from the form's window menu and title bar.
void RemoveCloseMenu(QWidget* form);

// The widget that is moved and sized for a form: its MDI child window, or its window.
QWidget* OuterWindow(QWidget* form);

// A push button built in code: its control name, its design-time caption and the text key
// (`Tag`) that translates it; it never takes Enter as the window's default.
QPushButton* TaggedButton(QWidget* parent, const QString& name, const QString& text, const QString& tag);

}  // namespace modFormUtil
