/*
 * Binds Jet recordsets to data controls and runs the standard row actions (add, save, cancel,
 * delete, undo and commit by mode) with their messages. It also handles the data control's
 * Validate, Error and Reposition events and builds the SQL of pick-list combos. A single
 * process-wide flag, read through dataMutex and set by SetDataMutex, keeps row actions from
 * re-entering: rowStep, saving and Page Up/Down navigation refuse to run while it is set, and key
 * navigation holds it during its move. Saving goes through saveOnce, which hands back record
 * conflicts and locks so that Std_Data_Save, or a caller of Std_Data_TrySave, can ask through
 * Std_Data_AskOverwrite whether to write again. The "[n / m]" position caption is kept in a
 * PositionCaption child of the form, so RewritePositionCaptions can redraw it later.
 */
#include "modStdDataCtl.h"

#include "BoundControl.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

using Controls::DataControl;

namespace modStdDataCtl {

namespace {

// A function-local static, so the one flag lives for the whole process and every caller shares it.
bool& dataMutex() {
  static bool value = false;
  return value;
}

// Throws the "object not set" error when there is no control or no bound set; the callers' catch
// blocks report it like any other failure.
Jet::Recordset& boundSet(DataControl* data) {
  if (!data || !data->Recordset()) throw Vb::objectNotSet();
  return *data->Recordset();
}

void pumpEvents() { QCoreApplication::processEvents(); }

void focusForm(DataControl* data) {
  try {
    if (data && data->Form()) data->Form()->setFocus();
  } catch (...) {
  }
}

QString formCaption(DataControl* data) {
  QWidget* form = data ? data->Form() : nullptr;
  return form ? form->windowTitle() : QString();
}

// The number a failure is handled by: the engine's first listed error, else the error's own.
int failureNumber(const std::exception& e) {
  // Read before the exception's own number, because the engine can list a more exact cause, such
  // as a duplicate key, behind a general error.
  const auto& errors = Jet::Engine::Errors();
  if (!errors.empty()) return errors.front().number;
  return modTavmirLog::ErrorNumber(e);
}

void showKeyMessage(const QString& key, const QString& defaultText) {
  Desktop::Dialogs().messageBox(modTranslateUtil::GetText(key, defaultText),
                                QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok);
}

void report(const QString& where, const std::exception& e, DataControl* data) {
  modTavmirLog::ReportError(where, e, data);
}

// One step on the bound row: refused (false) while the data lock is held; else it
// runs under the work status `name`, and an error is reported under that name and
// gives false.
bool rowStep(const QString& name, DataControl* data, const std::function<bool()>& step) {
  // Checked before the work scope is opened, so a refused step leaves the work status untouched
  // and reports nothing.
  if (dataMutex()) return false;
  NvtLib::WorkScope work(name);
  try {
    return step();
  } catch (const std::exception& e) {
    report(name, e, data);
    return false;
  }
}

std::shared_ptr<Jet::Database> database(bool merge) {
  auto& context = DatabaseContext::instance();
  auto db = merge ? context.MergeDatabase() : context.Database();
  if (!db) throw Vb::objectNotSet();
  return db;
}

}  // namespace

// ---- binding ------------------------------------------------------------------------------

void Std_Data_Assign_Sql(DataControl* data, const QString& sql, const QString& sort, const QString& keyField,
                         bool useMergeDatabase) {
  const QString where = QStringLiteral("Std_Data_Assign_Sql");
  std::shared_ptr<Jet::Recordset> rs;
  try {
    if (!sql.isEmpty()) {
      // A dynaset that sees other users' changes. An empty sql leaves rs null, and a null set is
      // what gets bound.
      rs = database(useMergeDatabase)->OpenRecordset(sql, Jet::dbOpenDynaset, Jet::dbSeeChanges);
      if (!sort.isEmpty()) {
        rs->SetSort(sort);
        // The sort applies only to a set opened from this one, so the sorted copy replaces rs.
        rs = rs->OpenRecordset(Jet::dbOpenDynaset, Jet::dbSeeChanges);
      }
      // A clone walks to the end so the count is complete while the set stays on its first row.
      if (!rs->EOF()) rs->Clone()->MoveLast();
    }
  } catch (const std::exception& e) {
    report(where, e, data);
  }
  if (rs && !keyField.isEmpty() && data && data->Recordset()) {
    try {
      // Keeps the window on the same record across the requery. If the old row has Id 42 and
      // keyField is "Id", FindFirst looks for "[Id] = " followed by 42 as SqlValue writes it.
      const Vb::Variant key(data->Recordset()->Fields(keyField).Value());
      rs->FindFirst(u'[' + keyField + QStringLiteral("] = ") + modDBUtil::SqlValue(key));
    } catch (const std::exception& e) {
      // The old set may have no current row: the new one stays on its first row.
      if (modTavmirLog::ErrorNumber(e) != Jet::Err::NoCurrentRecord) report(where, e, data);
    }
  }
  if (!data) return;
  data->SetOptions(Jet::dbSeeChanges);
  modDBUtil::BindDataControl(data, rs);
  if (rs && !keyField.isEmpty()) {
    try {
      // Binding may move the set. The found row is restored only when the control really holds
      // this set and the set is on a row.
      if (data->Recordset() == rs && !rs->BOF() && !rs->EOF()) data->SetBookmark(rs->Bookmark());
    } catch (...) {
    }
  }
}

void Std_Pick_Data_Assign_Sql(DataControl* data, const QString& sql) {
  std::shared_ptr<Jet::Recordset> rs;
  try {
    // A snapshot is a read-only copy, which is enough for a pick list; the set is neither sorted
    // nor positioned.
    if (!sql.isEmpty()) rs = database(false)->OpenRecordset(sql, Jet::dbOpenSnapshot);
  } catch (const std::exception& e) {
    report(QStringLiteral("Std_Pick_Data_Assign_Sql"), e, data);
  }
  if (!data) return;
  data->SetOptions(Jet::dbSeeChanges);
  modDBUtil::BindDataControl(data, rs);
}

// ---- the row ------------------------------------------------------------------------------

bool Std_Data_AddNew(DataControl* data) {
  return rowStep(QStringLiteral("Std_Data_AddNew"), data, [data] {
    data->AddNew();
    // True only when AddNew left the set in add mode. A throw, or a refusal because of the lock,
    // also gives false.
    return boundSet(data).EditMode() == Jet::dbEditAdd;
  });
}

namespace {

// One write of the bound row. A row another user changed since it was read, or a
// locked file, is given back as Conflict or Locked without a question; every other
// failure is shown or reported here.
SaveOutcome saveOnce(DataControl* data) {
  // Clears old engine errors, so that failureNumber sees only those of this write.
  Jet::Engine::ClearErrors();
  try {
    Jet::Recordset& rs = boundSet(data);
    const bool adding = rs.EditMode() == Jet::dbEditAdd;
    data->UpdateRecord();
    // After a new row is written, pending events run before the set is read again.
    if (adding) pumpEvents();
  } catch (const std::exception& e) {
    switch (failureNumber(e)) {
      case Jet::Err::ServerDuplicateKey:
      case Jet::Err::DuplicateKey:
      case Jet::Err::DuplicateValue:
        // The row stays in edit or add mode, with what was typed, for correction.
        showKeyMessage(QStringLiteral("Notification.DuplicateData"),
                       QStringLiteral("Duplicate Data, duplicates not possible"));
        return SaveOutcome::Failed;
      case Jet::Err::RecordChanged:
        return SaveOutcome::Conflict;
      case Jet::Err::TableLocked:
        return SaveOutcome::Locked;
      default:
        // Reported; the window stays on the row in its edit mode with what was typed.
        report(QStringLiteral("Std_Data_Save"), e, data);
        return SaveOutcome::Failed;
    }
  }
  try {
    Jet::Recordset& rs = boundSet(data);
    const QByteArray stored = rs.LastModified();
    // LastModified is the row just written. Moving to it keeps a newly added row current, and an
    // empty bookmark leaves the position alone.
    if (!stored.isEmpty()) data->SetBookmark(stored);
  } catch (const std::exception& e) {
    report(QStringLiteral("Std_Data_Save"), e, data);
    return SaveOutcome::Failed;
  }
  return SaveOutcome::Saved;
}

}  // namespace

bool Std_Data_Save(DataControl* data, const QString& validationKey) {
  // A non-empty key means validation has already failed. Its message is shown and nothing is
  // written, even while the lock is held.
  if (!validationKey.isEmpty()) {
    modTranslateUtil::ShowTextMessage(validationKey, Desktop::MsgBox::Critical);
    focusForm(data);
    return false;
  }
  if (dataMutex()) return false;
  NvtLib::WorkScope work(QStringLiteral("Std_Data_Save"));
  pumpEvents();
  // A row written again over another user's change is stored, but the save
  // that met the change still answers False, as it always has.
  for (bool clashed = false;; clashed = true) {
    const SaveOutcome outcome = saveOnce(data);
    if (outcome == SaveOutcome::Saved) return !clashed;
    if (outcome == SaveOutcome::Failed) return false;
    // No: write the row again, over the other user's change.
    if (!Std_Data_AskOverwrite(data, outcome)) return false;
  }
}

SaveOutcome Std_Data_TrySave(DataControl* data) {
  // One write with no overwrite question. The caller gets Conflict or Locked back and handles it,
  // for example through Std_Data_AskOverwrite.
  if (dataMutex()) return SaveOutcome::Failed;
  NvtLib::WorkScope work(QStringLiteral("Std_Data_Save"));
  return saveOnce(data);
}

bool Std_Data_AskOverwrite(DataControl* data, SaveOutcome outcome) {
  // A lock and a change by another user ask through different text keys but share the same
  // fallback text.
  const QString key =
      outcome == SaveOutcome::Locked ? QStringLiteral("Text.362") : QStringLiteral("AskYN.ChangedByOtherUser");
  const auto answer = Desktop::Dialogs().messageBox(
      modTranslateUtil::GetText(key, QStringLiteral("Record was changed by other user, Cancel you update?")),
      formCaption(data), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
  // Yes drops the user's own edit through Std_Data_Cancel and answers false, meaning don't write
  // again. No answers true.
  if (answer == Desktop::MsgResult::Yes) {
    Std_Data_Cancel(data);
    return false;
  }
  return true;
}

bool Std_Data_Cancel(DataControl* data) {
  return rowStep(QStringLiteral("Std_Data_Cancel"), data, [data] {
    data->UpdateControls();
    auto rs = data->Recordset();
    // Only a pending new row is undone. In any other state the step only refreshes the controls
    // and still returns true.
    if (rs && rs->EditMode() == Jet::dbEditAdd) {
      data->UpdateControls();
      data->CancelUpdate();
      if (!rs->BOF()) {
        // Move(0) reads the current row again into the controls.
        data->Move(0);
      } else if (rs->EOF()) {
        // An empty set: binding it again empties the bound controls.
        data->SetRecordset(nullptr);
        data->SetRecordset(rs);
      } else {
        // Reached when the set is at BOF but not EOF: it has rows, so the first one is shown.
        data->MoveFirst();
      }
    }
    return true;
  });
}

bool Std_Data_Delete(DataControl* data) {
  return rowStep(QStringLiteral("Std_Data_Delete"), data, [data] {
    data->UpdateControls();
    data->Delete();
    // Deleting leaves no current row, so the next row is taken.
    data->MoveNext();
    Jet::Recordset& rs = boundSet(data);
    // EOF with rows left means the deleted row was the last one. For example, deleting row 3 of 3
    // lands on row 2.
    if (rs.EOF() && !rs.BOF()) data->MovePrevious();
    return true;
  });
}

// ---- the data control's events --------------------------------------------------------------

void Std_Data_Validate_Handler(DataControl* data, int& Action, bool& Save, const QString& validationKey) {
  // Without a pending save there is nothing to ask.
  if (!Save) return;
  try {
    const auto answer =
        Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("RecordChanged.AskSave"), {}),
                                      formCaption(data), Desktop::MsgButtons::YesNoCancel, Desktop::MsgIcon::None, 2);
    switch (answer) {
      case Desktop::MsgResult::No:
        Save = false;
        // No drops the save. A pending new row is also cancelled, so it is not left half added.
        if (data && data->Recordset() && data->Recordset()->EditMode() == Jet::dbEditAdd) data->CancelUpdate();
        break;
      case Desktop::MsgResult::Yes:
        // Yes with no validation key returns with Action and Save unchanged, so the data control
        // goes on and saves.
        if (validationKey.isEmpty()) return;
        modTranslateUtil::ShowTextMessage(validationKey, Desktop::MsgBox::Critical);
        // With a failed validation, its message is shown, Action becomes 0, Save becomes false and
        // focus goes back to the form.
        Action = 0;
        Save = false;
        focusForm(data);
        break;
      default:
        // Cancel, or any other answer, sets Action to 0 and Save to false, as a failed validation
        // does but without a message.
        Action = 0;
        Save = false;
        break;
    }
  } catch (const std::exception& e) {
    report(QStringLiteral("Std_Data_Validate_Handler"), e, data);
  }
}

void Std_Data_Error(DataControl* data, int DataErr, int& Response) {
  // The engine's own account of the failure when it is about this error, else
  // the general text of the number.
  const auto& errors = Jet::Engine::Errors();
  // The engine's own description is used only when its first listed error has this same number.
  const QString text = !errors.empty() && errors.front().number == DataErr ? errors.front().description
                                                                           : Jet::Engine::ErrorText(DataErr);
  modTavmirLog::ReportError(QStringLiteral("Std_Data_Error #%1 - %2").arg(DataErr).arg(text), data);
  // Response is set to 0 once the error has been logged.
  Response = 0;
}

void SetFormCaptionWithPosition(DataControl* data, const QString& title, const Vb::Variant& text) {
  try {
    QWidget* form = data ? data->Form() : nullptr;
    if (!form) return;
    // For example, title "Customers", row 3 of 10 and text "Smith" give "Customers [3 / 10] -
    // Smith".
    QString caption = title;
    try {
      auto rs = data->Recordset();
      if (!rs) throw Vb::Error(Vb::ErrNo::ObjectNotSet, QString());
      const QString position = RecordPositionText(rs);
      // A position that came back as the "[ERR ...]" text is left out, so the caption shows only
      // the title.
      if (!position.startsWith(QStringLiteral("[ERR"))) caption += u' ' + position;
    } catch (...) {
    }
    if (!modUtil::IsBlank(text)) caption += QStringLiteral(" - ") + text.toString();
    form->setWindowTitle(caption);
  } catch (...) {
  }
}

namespace {

// The caption "title [n / m] - row" of a form whose data control is wired the
// standard way, kept so that it can be written again after a translation.
class PositionCaption : public QObject {
 public:
  // The context becomes the QObject parent. The caption object is deleted with it, and its name
  // lets RewritePositionCaptions find it.
  PositionCaption(DataControl* data, QObject* context, std::function<QString()> title,
                  std::function<Vb::Variant()> rowText)
      : QObject(context), data_(data), title_(std::move(title)), rowText_(std::move(rowText)) {
    setObjectName(QStringLiteral("positionCaption"));
  }
  void write() const {
    // The QPointer turns null when the data control is destroyed, and from then on write does
    // nothing. The title and row text are fetched at each write, so they are always current.
    if (data_) SetFormCaptionWithPosition(data_, title_ ? title_() : QString(), rowText_ ? rowText_() : Vb::Variant());
  }

 private:
  QPointer<DataControl> data_;
  std::function<QString()> title_;
  std::function<Vb::Variant()> rowText_;
};

}  // namespace

void RewritePositionCaptions(QWidget* form) {
  if (!form) return;
  // findChildren searches all descendants, so captions whose context is any child of the form are
  // redrawn as well.
  for (QObject* child : form->findChildren<QObject*>(QStringLiteral("positionCaption")))
    if (auto* caption = dynamic_cast<PositionCaption*>(child)) caption->write();
}

void WireStandardEvents(Controls::DataControl* data, QObject* context, std::function<QString()> validationKey,
                        std::function<QString()> title, std::function<Vb::Variant()> rowText) {
  // The validation key is fetched at each Validate event, not at wiring time. The connections end
  // when the context object is destroyed.
  QObject::connect(data, &Controls::DataControl::Validate, context,
                   [data, validationKey = std::move(validationKey)](int& action, bool& save) {
                     Std_Data_Validate_Handler(data, action, save, validationKey ? validationKey() : QString());
                   });
  QObject::connect(data, &Controls::DataControl::Error, context,
                   [data](int err, int& response) { Std_Data_Error(data, err, response); });
  auto* caption = new PositionCaption(data, context, std::move(title), std::move(rowText));
  // The caption object is the receiver, so the connection goes away together with the caption.
  QObject::connect(data, &Controls::DataControl::Reposition, caption, [caption] { caption->write(); });
}

DataStateCode DataState(const std::shared_ptr<Jet::Recordset>& recordset) {
  if (!recordset) return dsNoRecordset;
  // Edit mode is checked before position, so a row being added counts as adding, not as having no
  // current row.
  if (recordset->EditMode() == Jet::dbEditInProgress) return dsEditing;
  if (recordset->EditMode() == Jet::dbEditAdd) return dsAdding;
  if (recordset->BOF() || recordset->EOF()) return dsNoCurrentRow;
  return dsOnRow;
}

QString RecordPositionText(const std::shared_ptr<Jet::Recordset>& recordset) {
  try {
    if (!recordset) throw Vb::objectNotSet();
    const long long count = recordset->RecordCount();
    if (recordset->EditMode() == Jet::dbEditAdd)
      return QStringLiteral("[%1 / %2]").arg(modTranslateUtil::NewRecordMarker()).arg(count);
    // AbsolutePosition counts from 0. Position 0 of 5 rows reads "[1 / 5]".
    return QStringLiteral("[%1 / %2]").arg(recordset->AbsolutePosition() + 1).arg(count);
  } catch (const std::exception& e) {
    return QStringLiteral("[ERR #%1 !!!]").arg(modTavmirLog::ErrorNumber(e));
  }
}

void DataNavigateKey(DataControl* data, int& KeyCode, int Shift) {
  // 33 and 34 are the codes the QKeyEvent overload gives Page Up and Page Down; any other key is
  // left alone.
  if (KeyCode != 33 && KeyCode != 34) return;
  try {
    QWidget* form = data ? data->Form() : nullptr;
    QWidget* active = form ? form->focusWidget() : nullptr;
    if (!active) return;
    // A grid pages itself.
    for (QWidget* w = active; w && w != form; w = w->parentWidget())
      if (qobject_cast<QAbstractItemView*>(w) ||
          QString::fromLatin1(w->metaObject()->className()).contains(QStringLiteral("grid"), Qt::CaseInsensitive))
        return;
    const bool up = KeyCode == 33;
    // Past the grid check the key is consumed even when no move follows, whether at the edge,
    // under the lock or while work is pending.
    KeyCode = 0;
    auto rs = data->Recordset();
    if (!rs || dataMutex() || NvtLib::workStatus().Pending()) return;
    const long long position = rs->AbsolutePosition();
    // Page Up on the first row, or Page Down on the last, does nothing.
    if (up ? position <= 0 : position + 1 >= rs->RecordCount()) return;
    // Bit 2 is Control, as the QKeyEvent overload builds it: Control jumps to the first or last
    // row.
    const bool ctrl = Shift & 2;
    // The lock is held during the move, so row steps set off by the repositioning are refused. It
    // is released even when the move throws.
    SetDataMutex(true);
    try {
      if (up)
        ctrl ? data->MoveFirst() : data->MovePrevious();
      else
        ctrl ? data->MoveLast() : data->MoveNext();
    } catch (...) {
    }
    SetDataMutex(false);
  } catch (...) {
  }
}

bool DataNavigateKey(DataControl* data, QKeyEvent* event) {
  if (!event) return false;
  int code = event->key() == Qt::Key_PageUp ? 33 : event->key() == Qt::Key_PageDown ? 34 : 0;
  if (code == 0) return false;
  int shift = 0;
  if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
  if (event->modifiers() & Qt::ControlModifier) shift |= 2;
  if (event->modifiers() & Qt::AltModifier) shift |= 4;
  DataNavigateKey(data, code, shift);
  // A code still non-zero means the other overload let the key pass, for example to a grid, so the
  // event stays unaccepted.
  if (code != 0) return false;
  event->accept();
  return true;
}

// ---- bound controls ---------------------------------------------------------------------------

void Std_Data_Connect_Control(QWidget* control, const QString& fieldName, DataControl* data) {
  try {
    // A control that can't be bound is reported as error 438, with the control as the source.
    if (!Controls::Bind(control, fieldName, data))
      throw Vb::Error(438, QStringLiteral("Object doesn't support this property or method"));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Std_Data_Connect_Control to '%1'").arg(fieldName), e, control);
  }
}

// Binding to an empty field with no data control detaches the control.
void DisconnectControl(QWidget* control) { Std_Data_Connect_Control(control, QString(), nullptr); }

void UnbindDataControl(DataControl* data) {
  try {
    modDBUtil::BindDataControl(data, nullptr);
  } catch (...) {
  }
}

int CountChangedControls(DataControl* data) {
  try {
    return data ? data->CountChangedControls() : 0;
  } catch (...) {
    return 0;
  }
}

std::shared_ptr<Jet::Recordset> SortRecordset(const std::shared_ptr<Jet::Recordset>& recordset, const QString& sort) {
  // An empty sort or a null set returns the set given, as does a failure below.
  if (sort.isEmpty() || !recordset) return recordset;
  try {
    recordset->SetSort(sort);
    // The sorted set is a new one of the same type as the original.
    return recordset->OpenRecordset(recordset->Type(), Jet::dbSeeChanges);
  } catch (...) {
    return recordset;
  }
}

// ---- the re-entry guard -------------------------------------------------------------------------

bool GetDataMutex() { return dataMutex(); }

void SetDataMutex(bool value) {
  if (Session().UserIsDev && dataMutex() == value) {
    try {
      Desktop::Dialogs().messageBox(QStringLiteral("DataMutex Error, Double Assignment = ") +
                                        (value ? QStringLiteral("True") : QStringLiteral("False")),
                                    QString(), Desktop::MsgButtons::Ok);
    } catch (...) {
    }
  }
  dataMutex() = value;
}

// ---- by mode ------------------------------------------------------------------------------------

bool DataUndo(DataControl* data, int mode) {
  bool result = true;
  NvtLib::WorkScope work(QStringLiteral("DataUndo"));
  auto step = [&result](auto&& f) {
    // Each step runs through ResumeNext. A false from it marks the whole undo as failed, but the
    // later steps still run.
    if (!ResumeNext(f)) result = false;
  };
  if (mode == dmEdited || mode == dmAdded) {
    step([&] {
      Jet::Recordset& rs = boundSet(data);
      // The row is put into edit mode first, so CancelUpdate has an edit to throw away.
      if (rs.EditMode() == Jet::dbEditNone) rs.Edit();
      data->CancelUpdate();
    });
    pumpEvents();
  }
  if (mode == dmEdited || mode == dmAdded || mode == dmDeleted) {
    step([&] { data->Move(0); });
    pumpEvents();
    step([&] {
      // A set that was left past its end is moved back to its last row.
      if (boundSet(data).EOF()) data->MoveLast();
    });
    step([&] {
      // Still EOF after MoveLast means the set is empty, so the controls are only refreshed.
      if (boundSet(data).EOF()) data->UpdateControls();
    });
  }
  return result;
}

bool DataCommit(DataControl* data, int mode) {
  bool result = true;
  NvtLib::WorkScope work(QStringLiteral("DataCommit"));
  auto store = [&] {
    Jet::Engine::ClearErrors();
    try {
      data->UpdateRecord();
    } catch (const std::exception& e) {
      result = false;
      // Only a duplicate key gets its own message; any other failure shows "Update Failed". Either
      // way the result is false.
      if (failureNumber(e) == Jet::Err::DuplicateKey)
        showKeyMessage(QStringLiteral("Notification.DuplicateData"),
                       QStringLiteral("Duplicate Data, duplicates not possible"));
      else
        showKeyMessage(QStringLiteral("Notification.UpdateFailed"), QStringLiteral("Update Failed"));
      pumpEvents();
      return;
    }
    try {
      // Moves to the row just stored. A failure here makes the result false but shows no message.
      data->SetBookmark(boundSet(data).LastModified());
    } catch (...) {
      result = false;
    }
  };
  try {
    switch (mode) {
      case dmEdited: {
        Jet::Recordset& rs = boundSet(data);
        // An edited row is put into edit mode if it isn't there yet, so UpdateRecord has an edit
        // to write.
        if (rs.EditMode() == Jet::dbEditNone) rs.Edit();
        pumpEvents();
        store();
        break;
      }
      case dmAdded:
        // In add mode only: without a pending new row there is nothing to store, and the result
        // stays true.
        if (boundSet(data).EditMode() == Jet::dbEditAdd) store();
        break;
      case dmDeleted: {
        Jet::Engine::ClearErrors();
        try {
          data->Delete();
        } catch (const std::exception& e) {
          result = false;
          if (failureNumber(e) == Jet::Err::RecordInUse)
            showKeyMessage(QStringLiteral("Notification.DataInUse"), QStringLiteral("Data In Use"));
          else
            showKeyMessage(QStringLiteral("Notification.DeletionFailed"), QStringLiteral("Deletion Failed"));
          break;
        }
        data->MoveNext();
        Jet::Recordset& rs = boundSet(data);
        // Deleting the last row leaves the set at EOF with rows remaining, so it moves to the new
        // last row.
        if (rs.EOF() && !rs.BOF()) data->MoveLast();
        break;
      }
      default:
        // Any other mode does nothing and answers true.
        break;
    }
  } catch (...) {
    result = false;
  }
  return result;
}

// ---- combo queries ------------------------------------------------------------------------------

QString PickListSql(const QString& valueField, const QString& displayField, const QString& table) {
  // Names are put in brackets, so they may contain spaces. PickListSql("Id", "Name", "Country")
  // gives "SELECT [Id] AS ValueField, [Name] AS DisplayField FROM [Country] ORDER BY [Name]".
  return QStringLiteral("SELECT [%1] AS ValueField, [%2] AS DisplayField FROM [%3] ORDER BY [%2]")
      .arg(valueField, displayField, table);
}

QString PickRecordSql(const QString& valueField, const QString& displayField, const QString& table) {
  // prm is the query parameter that receives the value to look up.
  return QStringLiteral("SELECT [%1] AS ValueField, [%2] AS DisplayField FROM [%3] WHERE [%1] = prm")
      .arg(valueField, displayField, table);
}

namespace {
QString allRowSelect() {
  // TOP 1 from the [user] table gives exactly one row: a Null value with the translated "all" text
  // in angle brackets.
  return QStringLiteral("SELECT TOP 1 ") + modDBUtil::SqlValue(Vb::Variant::null()) +
         QStringLiteral(" AS ValueField, ") +
         modDBUtil::SqlValue(u'<' + modTranslateUtil::GetText(QStringLiteral("Text.360"), QStringLiteral("Alle")) +
                             u'>') +
         QStringLiteral(" AS DisplayField FROM [user]");
}
}  // namespace

// UNION removes duplicate rows from the list as a whole.
QString AddAllRow(const QString& sql) { return u'(' + sql + QStringLiteral(") UNION (") + allRowSelect() + u')'; }

QString AddAllRowRecord(const QString& sql) {
  // The "all" row is the row of the Null value: prm IS NULL (a comparison with NULL is never true).
  return u'(' + sql + QStringLiteral(") UNION (") + allRowSelect() + QStringLiteral(" WHERE prm IS ") +
         modDBUtil::SqlValue(Vb::Variant::null()) + u')';
}

void SetupComboWithAll(nvtBasicCombo* combo, const QString& valueField, const QString& displayField,
                       const QString& table) {
  if (!combo) return;
  // Unlike PickListSql, these names are not put in brackets, so they must be valid as written.
  const QString select =
      QStringLiteral("SELECT %1 AS ValueField, %2 AS DisplayField FROM %3").arg(valueField, displayField, table);
  combo->setAllownull(true);
  combo->setLookupsql(AddAllRowRecord(select + QStringLiteral(" WHERE ") + valueField + QStringLiteral(" = prm")));
  // The ORDER BY is placed after the union, so the "all" row is sorted among the other rows by its
  // display text.
  combo->setListsql(AddAllRow(select) + QStringLiteral(" ORDER BY DisplayField"));
  // The combo starts on Null, the value of the "all" row.
  combo->SetValue(QVariant());
}

void SetupCodeCombo(nvtBasicCombo* combo, const QString& valueField, const QString& displayField, const QString& table,
                    bool showCode) {
  if (!combo) return;
  const QString& v = valueField;
  const QString& d = displayField;
  const QString& t = table;
  combo->setAllownull(true);
  if (showCode) {
    combo->setLookupsql(
        QStringLiteral("SELECT %1 AS ValueField, %1 & ' - ' & %2 AS DisplayField FROM %3 WHERE %1 = prm").arg(v, d, t));
    combo->setListsql(
        QStringLiteral("SELECT %1 AS ValueField, %1 & ' - ' & %2 AS DisplayField FROM %3 ORDER BY %1").arg(v, d, t));
  } else {
    combo->setLookupsql(
        QStringLiteral("SELECT %1 AS ValueField, %2 AS DisplayField FROM %3 WHERE %1 = prm").arg(v, d, t));
    // Without the code, the display is the name alone and the list is ordered by name.
    combo->setListsql(QStringLiteral("SELECT %1 AS ValueField, %2 AS DisplayField FROM %3 ORDER BY %2").arg(v, d, t));
  }
  // The combo starts on Null, which nulls are allowed for.
  combo->SetValue(QVariant());
}

}  // namespace modStdDataCtl
