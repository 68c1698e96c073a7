/*
 * Implements a combo that keeps a key value and shows the text of that key's row, plus three
 * pickers built on it. Text the user types sets typed_. Leaving the box, Enter or dropping the
 * list runs commitTyped, which matches the text through findTyped (list rows in the base combo, a
 * search query in PickerCombo) and then either chooses the row through setChosen or hands the text
 * to invalidEntry. setChosen is the only place that writes value_ and the place that raises
 * Change. The list is read lazily after each invalidateList. Dropping it goes through the active
 * NvtDBComboDropHandler, which answers with takeDropValue and dropClosed.
 */
#include "NvtCombos.h"

#include "DialogService.h"
#include "JetText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <tuple>

using Controls::ListRow;

namespace {

// Turns anything Controls::isNull reports as Null into an invalid QVariant, so value_ holds a
// single Null form.
QVariant normalized(const QVariant& v) { return Controls::isNull(v) ? QVariant() : v; }

// The rows that begin with the typed text. "*" is the user's wildcard; every
// other character, ? # [ too, stands for itself.
QString beginsWith(const QString& typed) {
  // Escaping of the other pattern characters is left to Jet::Text::likeLiteral. The star is
  // appended only when the pattern does not already end in one, so typed text that ends in * gets
  // no second one.
  const QString pattern = Jet::Text::likeLiteral(typed, true);
  return pattern.endsWith(u'*') ? pattern : pattern + u'*';
}

}  // namespace

nvtBasicCombo::nvtBasicCombo(QWidget* parent) : NvtControl(parent) {
  std::tie(edit_, button_) = Controls::buildEditWithDrop(this);
  // Only user edits (textEdited, not setText) mark the text as typed, so text written by
  // setChosen, refreshDisplay or restoreText is never committed as a search.
  connect(edit_, &QLineEdit::textEdited, this, [this] { typed_ = true; });
  // Leaving the box commits the typed text. When the window goes inactive, and
  // so when it is destroyed (its own part gone already), that waits for the
  // event loop and is dropped with the combo.
  connect(edit_, &QLineEdit::editingFinished, this, [this] {
    if (!windowDeactivated_) return commitTyped();
    // The flag is cleared before the call is queued, so the next focus loss is judged by its own
    // FocusOut in eventFilter.
    windowDeactivated_ = false;
    // The queued call has this as its context object, so Qt drops it if the combo is deleted
    // before the event loop runs it.
    QMetaObject::invokeMethod(
        this, [this] { commitTyped(); }, Qt::QueuedConnection);
  });
  // The button goes through DropDown, which also closes a list that is already down.
  connect(button_, &QToolButton::clicked, this, [this] { DropDown(); });
}

// Typed text is not searched for while the combo is destroyed (the box loses
// focus from ~QWidget, after the derived parts are gone).
nvtBasicCombo::~nvtBasicCombo() { QObject::disconnect(edit_, nullptr, this, nullptr); }

// Code-set values reach setChosen with byUser false. Change therefore carries UserChange false,
// and it is not raised at all when neither the value nor the text changes.
void nvtBasicCombo::SetValue(const QVariant& value) { setChosen(value, false); }

// The edit becomes read-only and the button disabled. DropDown also checks Locked, which covers
// the drop keys.
void nvtBasicCombo::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  edit_->setReadOnly(locked);
  button_->setEnabled(!locked);
}

// The cached list is dropped even when the text is the same. The current value then gets its
// display text again, and value_ is kept.
void nvtBasicCombo::setListsql(const QString& sql) {
  listSql_ = sql;
  // The list must be invalidated before refreshDisplay, because lookupDisplay may search the list
  // when no lookupsql is set.
  invalidateList();
  refreshDisplay();
}

// The list is not invalidated here because the list rows do not come from lookupsql. Only the
// shown text is looked up again.
void nvtBasicCombo::setLookupsql(const QString& sql) {
  lookupSql_ = sql;
  refreshDisplay();
}

// ListChanged is emitted even when nothing was loaded. The rows are read again on the next
// listRows call.
void nvtBasicCombo::invalidateList() {
  listLoaded_ = false;
  list_ = {};
  emit ListChanged();
}

// With no control database, nothing is read and listLoaded_ stays false, so a later call reads the
// list once a database exists.
const std::vector<ListRow>& nvtBasicCombo::listRows() {
  if (!listLoaded_ && Controls::controlDatabase()) {
    // The flag is set before the query runs. A failing query is therefore reported once and its
    // empty list kept until the next invalidateList, instead of being retried on every call.
    listLoaded_ = true;
    try {
      list_ = Controls::runListQuery(listSql_, queryParameters());
    } catch (const std::exception& e) {
      list_ = {};
      Controls::reportError(QStringLiteral("nvtBasicCombo.listsql '%1'").arg(listSql_), e, this);
    }
  }
  return list_.rows;
}

// listRows is called only to make sure list_ is loaded; hasDisplay2 tells whether the query
// returned DisplayField2.
int nvtBasicCombo::listColumnCount() {
  listRows();
  return list_.hasDisplay2 ? 2 : 1;
}

// Pending typed text is committed first, so the answer concerns the value the box will show.
// Example: a Null value, allownull false and no row matching Null give false.
bool nvtBasicCombo::ValueInList() {
  commitPending();
  const auto& rows = listRows();
  for (const ListRow& row : rows)
    if (Controls::sameValue(row.value, value_)) return true;
  return Controls::isNull(value_) && allowNull_;
}

// Sources are tried in this order: no database gives valueText; lookupsql gives its first row; no
// listsql gives valueText; otherwise the cached list is searched. found turns true only when a row
// matched.
QString nvtBasicCombo::lookupDisplay(const QVariant& value, bool& found) {
  found = false;
  if (!Controls::controlDatabase()) return Controls::valueText(value);
  if (!lookupSql_.trimmed().isEmpty()) {
    try {
      QVariantHash parameters = queryParameters();
      // insert replaces any prm that queryParameters supplied (nvtCustomerCombo puts its typed
      // pattern there), so the lookup always runs on the value.
      parameters.insert(QStringLiteral("prm"), value);
      const auto result = Controls::runListQuery(lookupSql_, parameters);
      if (!result.rows.empty()) {
        found = true;
        return result.rows.front().display;
      }
    } catch (const std::exception& e) {
      Controls::reportError(QStringLiteral("nvtBasicCombo.lookupsql '%1'").arg(lookupSql_), e, this);
    }
    // With lookupsql set, a missing row or a failed query gives an empty text. There is no
    // fallback to the list.
    return QString();
  }
  // Without either query the value's plain text is shown, and found stays false.
  if (listSql_.trimmed().isEmpty()) return Controls::valueText(value);
  for (const ListRow& row : listRows())
    if (Controls::sameValue(row.value, value)) {
      found = true;
      return row.display;
    }
  return QString();
}

// Only a changed text is written to the box. No Change is raised, because the value itself is
// untouched.
void nvtBasicCombo::refreshDisplay() {
  bool found = false;
  const QString text = lookupDisplay(value_, found);
  if (text != display_) {
    display_ = text;
    edit_->setText(text);
  }
  typed_ = false;
}

// A passed row supplies its display text and saves a lookup query. Change is raised when the value
// or the text differs, so choosing the current row again is silent, while the same key with a new
// text still counts as a change.
void nvtBasicCombo::setChosen(const QVariant& value, bool byUser, const std::optional<ListRow>& row) {
  const QVariant v = normalized(value);
  bool found = false;
  const QString text = row ? row->display : lookupDisplay(v, found);
  const bool same = Controls::sameValue(v, value_) && text == display_;
  value_ = v;
  display_ = text;
  edit_->setText(text);
  // Cursor position 0 shows the beginning of a long display text.
  edit_->setCursorPosition(0);
  typed_ = false;
  if (!same) changed(byUser);
}

// Shows the last committed display text again and leaves the value as it is.
void nvtBasicCombo::restoreText() {
  edit_->setText(display_);
  typed_ = false;
}

// An exact case-insensitive match beats an earlier prefix match. Example: with rows "Anders" and
// "And", typing "and" chooses "And", and typing "an" chooses "Anders", the first row that begins
// with it.
std::optional<ListRow> nvtBasicCombo::findTyped(const QString& text) {
  const auto& rows = listRows();
  for (const ListRow& row : rows)
    if (row.display.compare(text, Qt::CaseInsensitive) == 0) return row;
  for (const ListRow& row : rows)
    if (row.display.startsWith(text, Qt::CaseInsensitive)) return row;
  return std::nullopt;
}

// Any exception from the dialog service is swallowed, so a failed beep never keeps the shown text
// from being restored.
void nvtBasicCombo::invalidEntry(const QString&) {
  try {
    Desktop::Dialogs().beep();
  } catch (...) {
  }
  restoreText();
}

void nvtBasicCombo::commitTyped() {
  // typed_ is cleared before anything else, so a later editingFinished or Enter for the same text
  // finds nothing to commit.
  if (!typed_) return;
  typed_ = false;
  const QString text = edit_->text().trimmed();
  // Text equal to the shown text after trimming changes nothing.
  if (text == display_) return;
  // An emptied box becomes Null when allowed; otherwise the last display text comes back.
  if (text.isEmpty()) {
    if (allowNull_)
      setChosen(QVariant(), true);
    else
      restoreText();
    return;
  }
  // The matched row is passed on, so setChosen uses its display text without another lookup.
  if (auto row = findTyped(text))
    setChosen(row->value, true, row);
  else
    invalidEntry(text);
}

// Binding code calls this before reading the value, so text still being typed is not lost.
void nvtBasicCombo::commitPending() { commitTyped(); }

// With the list down, a call only asks the handler to close it. dropped_ is cleared later by
// dropClosed or by Escape in eventFilter. Without an active NvtDBComboDropHandler nothing drops.
void nvtBasicCombo::DropDown() {
  if (Locked()) return;
  auto* hook = NvtDBComboDropHandler::Active();
  if (dropped_) {
    if (hook) hook->RequestClose(false);
    return;
  }
  if (!hook) return;
  // A list read anew for the shown text offers every row that begins with what was typed:
  // the typed text is not completed to its first match first (which would leave that one alone).
  if (rereadOnDrop())
    invalidateList();
  else
    commitTyped();
  // typed_ can still be true here only on the reread path, so that path hands over the box's own
  // text. The handler's return value records whether the list really dropped.
  dropped_ = hook->Drop(this, this, value_, allowNull_, 0, typed_ ? edit_->text() : display_);
}

// The row is looked up so its display text is used. A value missing from the list falls back to
// lookupDisplay inside setChosen.
void nvtBasicCombo::takeDropValue(const QVariant& value) {
  std::optional<ListRow> row;
  for (const ListRow& r : listRows())
    if (Controls::sameValue(r.value, value)) {
      row = r;
      break;
    }
  setChosen(value, true, row);
}

void nvtBasicCombo::dropClosed() { dropped_ = false; }

// buildEditWithDrop installs this filter on the edit, so the edit's keys and focus events arrive
// here before the edit handles them.
bool nvtBasicCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Drop keys are consumed, and Enter is no longer counted as the control's.
      if (Controls::isDropKey(key)) {
        setEnterUsed(false);
        DropDown();
        return true;
      }
      if (key->key() == Qt::Key_Escape && dropped_) {
        // Escape closes the open list only; the window and what was typed stay.
        setEnterUsed(false);
        if (auto* hook = NvtDBComboDropHandler::Active()) hook->RequestClose(false);
        dropped_ = false;
        return true;
      }
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The key is the control's when it confirms typed text or a dropped list;
        // it still goes on to the form, whose default button asks EnterPress.
        const bool used = typed_ || dropped_;
        commitTyped();
        if (dropped_)
          if (auto* hook = NvtDBComboDropHandler::Active()) hook->RequestClose(false);
        setEnterUsed(used);
        // Returning false lets the edit and the form still receive the Enter key.
        return false;
      }
      // Any other key resets EnterPress, so it reports only the last key pressed.
      setEnterUsed(false);
    } else if (event->type() == QEvent::ShortcutOverride) {
      // The drop keys, and Escape on an open list, are the combo's: no shortcut of the window
      // (the main window's F4) takes them.
      auto* key = static_cast<QKeyEvent*>(event);
      if (Controls::isDropKey(key) || (key->key() == Qt::Key_Escape && dropped_)) {
        event->accept();
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      // Filters run before the edit's own focusOutEvent, which emits editingFinished, so the flag
      // is set in time for that handler to read.
      windowDeactivated_ = static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
      // Losing focus closes an open list, here with the argument true.
      if (dropped_)
        if (auto* hook = NvtDBComboDropHandler::Active()) hook->RequestClose(true);
    }
  }
  return NvtControl::eventFilter(watched, event);
}

// ---- pickers ---------------------------------------------------------------------------------

namespace Controls {

// Pickers allow Null by default, so emptying the box clears the value.
PickerCombo::PickerCombo(QWidget* parent) : nvtBasicCombo(parent) { setAllownull(true); }

// Returns Null without querying when no value is chosen or there is no record query. Errors are
// reported under the concrete class name and also give Null.
QVariant PickerCombo::Field(const QString& name) {
  commitPending();
  if (isNull(Value()) || recordSql_.isEmpty()) return QVariant();
  try {
    QVariantHash parameters = queryParameters();
    parameters.insert(QStringLiteral("prm"), Value());
    return queryField(recordSql_, parameters, name);
  } catch (const std::exception& e) {
    reportError(QStringLiteral("%1.Field(%2)").arg(QString::fromLatin1(metaObject()->className()), name), e, this);
    return QVariant();
  }
}

std::optional<ListRow> PickerCombo::findTyped(const QString& text) {
  // Without a search query a picker matches against its list like the value combo.
  if (searchSql_.isEmpty()) return nvtBasicCombo::findTyped(text);
  QVariantHash parameters = queryParameters();
  parameters.insert(QStringLiteral("prm"), beginsWith(text));
  try {
    const auto result = runListQuery(searchSql_, parameters);
    // Among the search results, an exact case-insensitive display text wins; otherwise the first
    // row in the query's order is taken.
    for (const ListRow& row : result.rows)
      if (row.display.compare(text, Qt::CaseInsensitive) == 0) return row;
    if (!result.rows.empty()) return result.rows.front();
  } catch (const std::exception& e) {
    // A failed search is reported and yields no row, so invalidEntry follows.
    reportError(QStringLiteral("%1.Search").arg(QString::fromLatin1(metaObject()->className())), e, this);
  }
  return std::nullopt;
}

void PickerCombo::invalidEntry(const QString& text) {
  bool cancel = false;
  // Cancel is read back after the emit, so only directly connected handlers can set it.
  emit InvalidEntry(text, cancel);
  if (cancel) {
    // When cancelled, the typed text stays in the box, the value is kept and focus returns to the
    // box.
    edit_->setFocus();
    return;
  }
  // Without a cancel the value becomes Null as a user change, whatever allownull says.
  setChosen(QVariant(), true);
}

}  // namespace Controls

// The list query is the search query itself, so the list holds the rows matching prm, which
// queryParameters fills from the shown text. setListsql comes last because it copies searchsql().
nvtCustomerCombo::nvtCustomerCombo(QWidget* parent) : PickerCombo(parent) {
  const QString columns = QStringLiteral(
      "SELECT Firma_Nummer AS ValueField, Firma_Firmanavn_1 AS DisplayField, Firma_Postdistrikt AS DisplayField2 "
      "FROM Kunder ");
  setSearchsql(
      columns +
      QStringLiteral("WHERE Firma_Firmanavn_1 LIKE prm OR Firma_Kundenummer LIKE prm ORDER BY Firma_Firmanavn_1"));
  setRecordsql(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Nummer = prm"));
  setLookupsql(columns + QStringLiteral("WHERE Firma_Nummer = prm"));
  setListsql(searchsql());
}

QVariantHash nvtCustomerCombo::queryParameters() const {
  // The list offers the customers that begin with the shown text.
  const QString text = edit_ ? edit_->text().trimmed() : QString();
  // The list is built from the box's current text. Together with rereadOnDrop, each drop reads the
  // rows that match what is shown.
  return {{QStringLiteral("prm"), beginsWith(text)}};
}

// The list holds only rows matching the shown text, so membership is tested through lookupsql
// instead: a row found for the value means it is listed.
bool nvtCustomerCombo::ValueInList() {
  commitPending();
  if (Controls::isNull(Value())) return allownull();
  bool found = false;
  lookupDisplay(Value(), found);
  return found;
}

nvtContactCombo::nvtContactCombo(QWidget* parent) : PickerCombo(parent) {
  const QString columns = QStringLiteral(
      "SELECT Kontakt_nummer AS ValueField, Kontakt_navn AS DisplayField, Kontakt_Stilling AS DisplayField2 "
      "FROM Kontakt ");
  // The list takes no prm; only pCustomer from queryParameters filters it.
  setListsql(columns + QStringLiteral("WHERE Kontakt_Kundenummer = pCustomer ORDER BY Kontakt_navn"));
  setSearchsql(columns +
               QStringLiteral("WHERE Kontakt_Kundenummer = pCustomer AND Kontakt_navn LIKE prm ORDER BY Kontakt_navn"));
  setLookupsql(columns + QStringLiteral("WHERE Kontakt_nummer = prm"));
  setRecordsql(QStringLiteral("SELECT * FROM Kontakt WHERE Kontakt_nummer = prm"));
}

// The customer is normalised to a single Null form. The list is then re-read on next use, while
// value_ and the shown text stay as they are.
void nvtContactCombo::SetCustomer(const QVariant& customer) {
  customer_ = Controls::isNull(customer) ? QVariant() : customer;
  invalidateList();
}

// prm is not supplied here; lookupDisplay, Field and findTyped insert it themselves.
QVariantHash nvtContactCombo::queryParameters() const { return {{QStringLiteral("pCustomer"), customer_}}; }

nvtUserCombo::nvtUserCombo(QWidget* parent) : PickerCombo(parent) {
  const QString columns = QStringLiteral(
      "SELECT User_Nummer AS ValueField, User_Navn AS DisplayField, User_ID AS DisplayField2 FROM [user] ");
  setListsql(columns + QStringLiteral("ORDER BY User_Navn"));
  // Typed text is matched against either the user ID or the name, while the list holds every user
  // ordered by name.
  setSearchsql(columns + QStringLiteral("WHERE User_ID LIKE prm OR User_Navn LIKE prm ORDER BY User_Navn"));
  setLookupsql(columns + QStringLiteral("WHERE User_Nummer = prm"));
  setRecordsql(QStringLiteral("SELECT * FROM [user] WHERE User_Nummer = prm"));
}
