#pragma once
// The record life cycle that every bound form shares: bind a query to a data
// control, add, save, cancel and delete a row, ask before a changed row is
// left, report the data control's errors, page through the rows with Page Up
// and Page Down, and show the row's position in the form's caption. Also the
// program-wide re-entry guard DataMutex and the list and record queries of a
// few value combos.
//
// A bound form wires its data control's standard events with one call:
//
//     modStdDataCtl::WireStandardEvents(ui->dat, this,
//         [this] { return ValidationKey(); },                 // Validate
//         [] { return QStringLiteral("Customer"); },          // Reposition: the caption's title
//         [this] { return ui->txtName->text(); });            // ... and the row's text
//
// (Validate asks before a changed row is left, Error reports the data
// control's errors, Reposition shows the row's position in the caption.) A
// form with checks of its own connects to Validate after that call.
// and passes its key presses to DataNavigateKey. Every operation catches its
// own errors and reports them (modTavmirLog::ReportError) with its name.
#include "Variant.h"

#include <QString>
#include <functional>
#include <memory>

class QKeyEvent;
class QObject;
class QWidget;
class nvtBasicCombo;

namespace Controls {
class DataControl;
}

namespace Jet {
class Recordset;
}

namespace modStdDataCtl {

// The state of a bound recordset (DataState).
enum DataStateCode : int {
  dsNoRecordset = 1,
  dsNoCurrentRow = 2,
  dsOnRow = 3,
  dsEditing = 4,
  dsAdding = 5,
};

// The modes of DataCommit and DataUndo: the edited row, the new row, the deleted row.
enum DataMode : int { dmEdited = 4, dmAdded = 5, dmDeleted = 6 };

// ---- binding ----
// Opens an editable query (on the merge database when asked), sorted when a sort
// is given, and binds it; with a key field the form stays on the row of the same
// key (the first row when it is gone). An empty query unbinds.
void Std_Data_Assign_Sql(Controls::DataControl* data, const QString& sql, const QString& sort = {},
                         const QString& keyField = {}, bool useMergeDatabase = false);
// Opens a read-only pick list (a snapshot of the main database) and binds it.
void Std_Pick_Data_Assign_Sql(Controls::DataControl* data, const QString& sql);

// ---- the row ----
bool Std_Data_AddNew(Controls::DataControl* data);
// Stores the current row. A validation key (a text key; empty when the row is
// valid) is shown instead and nothing is stored.
bool Std_Data_Save(Controls::DataControl* data, const QString& validationKey = {});
// What one write of the row came to, asking nothing: a row another user changed
// since it was read (Conflict) or a file another workstation holds (Locked) is
// left to the caller.
enum class SaveOutcome { Saved, Failed, Conflict, Locked };
// Std_Data_Save for a save inside the caller's own transaction: no question is
// waited for while the transaction holds the file. On Conflict or Locked the
// caller rolls back, asks Std_Data_AskOverwrite, and on True runs the whole
// transaction again (the row is then written over the other user's change).
SaveOutcome Std_Data_TrySave(Controls::DataControl* data);
// "Changed by another user, cancel your update?": Yes cancels the edit and gives
// False; No gives True: save again.
bool Std_Data_AskOverwrite(Controls::DataControl* data, SaveOutcome outcome);
bool Std_Data_Cancel(Controls::DataControl* data);
// Deletes the current row; callers confirm first.
bool Std_Data_Delete(Controls::DataControl* data);

// ---- the data control's events ----
// Validate: asks whether a changed row is saved (Yes/No/Cancel).
void Std_Data_Validate_Handler(Controls::DataControl* data, int& Action, bool& Save, const QString& validationKey = {});
// Error: reports the error and keeps the data control from showing a message of its own.
void Std_Data_Error(Controls::DataControl* data, int DataErr, int& Response);
// Reposition: "<title> [<n> / <count>]" and " - <text>" when text is not blank.
void SetFormCaptionWithPosition(Controls::DataControl* data, const QString& title, const Vb::Variant& text = {});
// Connects Validate, Error and Reposition of a form's data control to the
// three above, for as long as context lives. rowText may be empty.
void WireStandardEvents(Controls::DataControl* data, QObject* context, std::function<QString()> validationKey,
                        std::function<QString()> title, std::function<Vb::Variant()> rowText = {});
// Writes the position caption again on the forms wired above that lie in
// `form` (or are it): a translation puts back the bare title.
void RewritePositionCaptions(QWidget* form);

DataStateCode DataState(const std::shared_ptr<Jet::Recordset>& recordset);
// "[<n> / <count>]", "[<new marker> / <count>]" while adding, "[ERR #<n> !!!]" when unreadable.
QString RecordPositionText(const std::shared_ptr<Jet::Recordset>& recordset);

// Page Up (33) and Page Down (34) from the form's key handler; Shift holds 2 for Ctrl.
// KeyCode becomes 0 when the key was taken.
void DataNavigateKey(Controls::DataControl* data, int& KeyCode, int Shift);
// The same for a Qt key event; True (and the event accepted) when the key was taken.
bool DataNavigateKey(Controls::DataControl* data, QKeyEvent* event);

// ---- bound controls ----
void Std_Data_Connect_Control(QWidget* control, const QString& fieldName, Controls::DataControl* data);
void DisconnectControl(QWidget* control);
void UnbindDataControl(Controls::DataControl* data);
int CountChangedControls(Controls::DataControl* data);
// A sorted copy of the set (the same set when the sort is empty, or on failure).
std::shared_ptr<Jet::Recordset> SortRecordset(const std::shared_ptr<Jet::Recordset>& recordset, const QString& sort);

// ---- the re-entry guard ----
bool GetDataMutex();
void SetDataMutex(bool value);

// ---- by mode, with their own messages ----
bool DataUndo(Controls::DataControl* data, int mode);
bool DataCommit(Controls::DataControl* data, int mode);

// ---- combo queries ----
QString PickListSql(const QString& valueField, const QString& displayField, const QString& table);
QString PickRecordSql(const QString& valueField, const QString& displayField, const QString& table);
QString AddAllRow(const QString& sql);
QString AddAllRowRecord(const QString& sql);
void SetupComboWithAll(nvtBasicCombo* combo, const QString& valueField, const QString& displayField,
                       const QString& table);
void SetupCodeCombo(nvtBasicCombo* combo, const QString& valueField, const QString& displayField, const QString& table,
                    bool showCode);

}  // namespace modStdDataCtl
