#pragma once
// The program's side of translation: texts by key in the current language,
// message boxes by key, whole forms translated from the keys their controls
// carry, the built-in start-up texts and the default language.
//
// Keys ("<Group>.<Name>": "Text.154", "Caption.NewStar", "Button.Cancel") are
// looked up through the Translator (Translator.h). The key of a control's
// caption is its tag: the property "Tag" (set in the .ui file as a dynamic
// property, or with SetTag). Tags:
//   "<key>"   the key of the caption;
//   "$"       "Caption." followed by the control's design-time caption; the first
//             translation stores that key back into the tag, so translating again
//             (in another language) starts from the same key;
//   "#<key>"  on a grid or a tab control: one key per column or tab (below).
//
// What TranslateControl does, by kind (errors are ignored, a missing property is skipped):
//  1. An object with a property "LanguageID" (declared or dynamic) gets the current
//     language id; record forms and the data-bound controls rebuild their own texts.
//  2. Grids and drop-downs: item views with a horizontal header (QTableView,
//     QTableWidget, QTreeView ...) and widgets whose class name holds "grid" or
//     "dropdown", unless the class name holds "nvt" (an item view always counts,
//     the record grid nvtRecordGrid too). Column captions are the
//     header's display texts. A plain tag is the key of all captions at once, split
//     at "|" (a trailing empty part is skipped; fewer parts change only the first
//     columns). A "#" tag gives each column the key "<tag>.<column name>"; the
//     column name is the header's data of role ColumnNameRole, else of role
//     DataFieldRole; a column whose name is empty or begins with "_" keeps its caption.
//  3. Tab widgets and tab bars: a plain tag as in 2 over the tab captions; a "#" tag
//     gives each tab the key "<tag without #>.<tab tag>", where the tab's tag is its
//     tab data (stored from its caption on the first translation).
//  4. Tool bars: each action's tool tip = GetText(action's tag, ""); each entry of an
//     action's drop-down menu gets GetText(entry's tag, entry's text).
//  5. Combo boxes get the combo look only; a data control (class name holding
//     "DataControl") gets its width of 76 pixels only.
//  6. Everything else with a non-empty tag (the form: window title; labels and
//     buttons: text; group boxes: title; menus: title; actions: text).
//  7. Looks: a combo whose base colour is pure yellow gets HighlightBackColor with
//     black text; a grid whose property "SelectionStyle" is 3 draws its selection
//     in GridHighlightColor.
#include <QColor>
#include <QString>
#include <QtGlobal>

class QObject;
class QWidget;

namespace modTranslateUtil {

// The title of message boxes shown by key.
inline constexpr const char* kMessageTitle = "TheTavmir";
// The property that holds a control's tag.
inline constexpr const char* kTagProperty = "Tag";
// Header-data roles of grid columns: the column's name and its data field.
inline constexpr int ColumnNameRole = Qt::UserRole + 0x4e0;
inline constexpr int DataFieldRole = Qt::UserRole + 0x4e1;

// The tag of an object ("" when it has none) and setting it.
QString Tag(const QObject* object);
void SetTag(QObject* object, const QString& tag);

// The key's text in the current language; the key itself with language -1; the
// default when the key is missing (stored as the key's text when the translator's
// auto-insert switch is on).
QString GetText(const QString& key, const QString& defaultText = {});

// Buttons and answers are the numbered message-box styles of MsgBoxStyle.h.
// The key's text followed by text2 and text3, titled "TheTavmir"; a missing key
// (always so with language -1) shows "Check Hobrim.MDB '<key>'", OK only, no title.
void ShowTextMessage(const QString& key, int buttons = 0, const QString& text2 = {}, const QString& text3 = {});
// The key's text (or the default) with "%1" replaced by the argument; the question
// icon is added when the text holds "?"; titled with the program's name. The answer.
int ShowTextMessageArg(const QString& key, const QString& defaultText, const QString& argument, int buttons = 0);
// The key's text titled "TheTavmir" and the answer; 0 and no box when the key is missing.
int AskTextMessage(const QString& key, int buttons);

// Translates the form itself and then every control and menu entry on it.
void TranslateForm(QWidget* form);
// Translates one control (or the form alone).
void TranslateControl(QObject* control);

// The built-in texts NTTEXT1 .. NTTEXT13 (name in any case) in a language (taken as
// a byte: -1 counts as 255); any other name gives "Error. Couldn't find text: <NAME>".
QString BuiltinText(const QString& name, int languageId);
QString GetBuiltinText(const QString& name);
int AskBuiltinMessage(const QString& name, int buttons);
void ShowBuiltinMessage(const QString& name, int buttons = 0, const QString& text2 = {}, const QString& text3 = {});

// The machine-wide DefaultLanguage when it reads as 1 to 4; otherwise the user
// locale's language: Danish 2, German 4, Swedish 3, any other 1.
int GetDefaultLanguage();

// The marker of the add-new row: GetText("Caption.NewStar", "*"), "*" when blank.
void LoadNewRecordMarker();
QString NewRecordMarker();
// "X;X;-;?"
QString CheckMarkFormat();
// Called after a language change has been applied to every open form; does nothing.
void LanguageChanged(int languageId);

// Display colours, set at start-up.
QColor HighlightBackColor();
void SetHighlightBackColor(const QColor& colour);
QColor GridHighlightColor();
void SetGridHighlightColor(const QColor& colour);

}  // namespace modTranslateUtil
