#pragma once
// What the program remembers per user: settings by section and name, window
// positions, control defaults, combo-box histories and grid column widths,
// all in the settings store (SettingsStore.h) under the application name
// "TheTavmir6".
//
// Sections used by the program:
//   DPATH              ServerPath, UserServerPath, LocalPath, UserLocalPath, RunLocal,
//                      Language, UserID, Login.SavePassword, Sync(0) .. Sync(13), Hobrim
//   Debug              CurrentStep
//   Form\<form path>   Left, Top, Width, Height (twips), WindowState; ColsWidth of a grid
//   Control\<path>     DefaultValue, Checked
//   List\<combo path>  Count, List(<i>), Default
//   DropHandler\<key>  Width, Height
//   <user number>      Acttype
// The remembered logon password is never kept here.
//
// Nothing here raises or shows anything: a missing or unreadable value gives the
// caller's default, a failed write is lost.
#include <QList>
#include <QString>

class QComboBox;
class QObject;
class QTableView;
class QWidget;

namespace modPersistenceUtil {

// "TheTavmir6".
QString AppName();

// The stored text, else the default.
QString GetUserSetting(const QString& section, const QString& valueName, const QString& defaultValue = {});
// Stores the value as text, whatever the default.
void SaveUserSetting(const QString& section, const QString& valueName, const QString& defaultValue,
                     const QString& value);
void SaveUserSetting(const QString& section, const QString& valueName, const QString& value);

// A form's path is its name; a control's path is "<form name>\<control name>", with
// "(<index>)" appended for an element of a control array (the object name
// "<name>_<index>" with the property "Index"); an object without a name gives "Dummy".
QString ControlPath(const QObject* formOrControl);

// Section "Form\<key>" (an empty key: the form's path). Nothing is saved while the
// window is minimised or maximised. Left and Top always; Width and Height only for
// a window whose size the user can change (not a fixed size).
void SaveFormPosition(QWidget* form, const QString& key = {});
// Reads the same values (each with the window's current one as default), moves the
// window there in one step and keeps it on screen.
void RestoreFormPosition(QWidget* form, const QString& key = {});

// "Control\<control path>", DefaultValue: the control's user property (a line edit's
// text, a check box's state, a combo's text, a date editor's date ...), as text.
void SaveControlDefault(QWidget* control);
void RestoreControlDefault(QWidget* control);

// "List\<combo path>": Default = the combo's text, Count, List(0) .. List(Count-1).
void SaveComboList(QComboBox* combo);
// Clears the combo, adds the non-empty stored entries in order, sets the text from
// Default and, when no entry is then selected, selects the first.
void RestoreComboList(QComboBox* combo);

// Column widths of a grid: "Form\<grid path>", ColsWidth =
// "<count>-<w0>-<w1>-...-<w(count-1)>-", widths in whole twips ("3-1440-2000-800-").
QString ColumnWidthsText(const QList<double>& widthsTwips);
// The widths of a ColsWidth text; nothing read for a malformed text (the widths
// before the fault are given, and ok is False).
QList<double> ParseColumnWidths(const QString& text, bool* ok = nullptr);
// Saves the widths of the grid's columns (its horizontal header's sections).
void SaveGridColumnWidths(QTableView* grid);
// Applies the saved widths; False when the text was malformed or named more columns
// than the grid has (the widths that could be set stay). True when nothing was saved.
bool RestoreGridColumnWidths(QTableView* grid);

}  // namespace modPersistenceUtil
