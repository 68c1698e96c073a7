/*
 * Implements the simple bound controls: a text box, date and time entries that parse typed text, a
 * check box with a Null state, memo and notes fields, a hidden value holder, a user filter and a
 * field chooser. Each reports value changes through NvtControl::changed. A setting_ flag around
 * code-driven widget updates marks the change as not the user's, and in the check box it
 * suppresses the change entirely. TypedEntry holds the commit logic of the date and time entries:
 * typed text is parsed by the subclass's parse on commit and shown through its format, and refused
 * text beeps and brings back the last value.
 */
#include "NvtFields.h"

#include "ControlServices.h"
#include "DialogService.h"
#include "NvtCombos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <tuple>

using Controls::fromStored;
using Controls::isDropKey;
using Controls::rowLayout;
using Controls::textValue;
using Controls::toStored;

namespace {

// Both the main Return key and the keypad Enter count.
bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Errors from the dialog service are swallowed, so a failed beep never interrupts the caller.
void beep() {
  try {
    Desktop::Dialogs().beep();
  } catch (...) {
  }
}

}  // namespace

// ---- nvtTextBox ----------------------------------------------------------------------------

nvtTextBox::nvtTextBox(QWidget* parent) : NvtControl(parent) {
  auto* layout = rowLayout(this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("edit"));
  button_ = new QToolButton(this);
  button_->setObjectName(QStringLiteral("button"));
  button_->setText(QStringLiteral("..."));
  button_->setFocusPolicy(Qt::NoFocus);
  // The button stays hidden until setButtonstyle gets a non-zero style.
  button_->setVisible(false);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);
  edit_->installEventFilter(this);
  // Every text change raises Change, typed or set. SetText's setting_ marks its own changes as not
  // the user's.
  connect(edit_, &QLineEdit::textChanged, this, [this] { changed(!setting_); });
  connect(button_, &QToolButton::clicked, this, [this] {
    if (!Locked()) emit ButtonClick();
  });
}

QVariant nvtTextBox::Value() const { return textValue(edit_->text()); }

void nvtTextBox::SetValue(const QVariant& value) { SetText(Controls::valueText(value)); }

QString nvtTextBox::Text() const { return edit_->text(); }

void nvtTextBox::SetText(const QString& text) {
  // The same text returns early, so setting it again raises no Change.
  if (text == edit_->text()) return;
  setting_ = true;
  edit_->setText(text);
  edit_->setCursorPosition(0);
  setting_ = false;
}

void nvtTextBox::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  edit_->setReadOnly(locked);
  button_->setEnabled(!locked);
}

void nvtTextBox::setButtonstyle(int style) {
  buttonStyle_ = style;
  button_->setVisible(style != 0);
}

// 32767 is QLineEdit's default limit and is reported as 0. Example: SetMaxLength(0) stores 32767,
// and MaxLength then answers 0.
int nvtTextBox::MaxLength() const { return edit_->maxLength() >= 32767 ? 0 : edit_->maxLength(); }
void nvtTextBox::SetMaxLength(int length) { edit_->setMaxLength(length > 0 ? length : 32767); }

bool nvtTextBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The text box never claims Enter, so EnterPress stays false for it.
    setEnterUsed(false);
    const QString text = key->text();
    // Only single printable characters typed without Ctrl or Alt are offered to KeyPress handlers.
    if (text.size() == 1 && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      int ascii = text.at(0).unicode();
      emit KeyPress(ascii);
      // After the handlers run, a code of 0 swallows the key. Any other code replaces the typed
      // character, inserted only when the box is not locked.
      if (ascii == 0) return true;
      if (ascii != text.at(0).unicode()) {
        if (!Locked()) edit_->insert(QString(QChar(ascii)));
        return true;
      }
    }
  }
  return NvtControl::eventFilter(watched, event);
}

// ---- typed entries -------------------------------------------------------------------------

namespace Controls {

TypedEntry::TypedEntry(QWidget* parent) : NvtControl(parent) {
  std::tie(edit_, button_) = buildEditWithDrop(this);
  // A fresh edit also clears refused_.
  connect(edit_, &QLineEdit::textEdited, this, [this] {
    typed_ = true;
    refused_ = false;
  });
  connect(edit_, &QLineEdit::editingFinished, this, [this] { editingFinished(); });
  connect(button_, &QToolButton::clicked, this, [this] {
    if (!Locked()) DropDown();
  });
}

// The box also loses focus when its window goes inactive, and so when the
// window is destroyed: then the window's own part is gone already. That commit
// waits for the event loop, and is dropped with the entry if the window goes.
void TypedEntry::editingFinished() {
  if (!windowDeactivated_) {
    commitTyped();
    return;
  }
  windowDeactivated_ = false;
  QMetaObject::invokeMethod(
      this, [this] { commitTyped(); }, Qt::QueuedConnection);
}

// The box loses focus while the entry is destroyed (from ~QWidget), when its
// typed text would be read by a half-destroyed entry; what is still typed then
// is dropped.
TypedEntry::~TypedEntry() { QObject::disconnect(edit_, nullptr, this, nullptr); }

QString TypedEntry::DisplayText() const { return edit_->text(); }

void TypedEntry::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  edit_->setReadOnly(locked);
  button_->setEnabled(!locked);
}

// Change is raised when sameValue reports a difference or the Null states differ. The text is
// rewritten through format either way. Example: in nvtDateEntry, typing "1/2/24" commits and shows
// "01-02-2024".
void TypedEntry::showValue(const QVariant& value, bool byUser) {
  const QVariant v = isNull(value) ? QVariant() : value;
  const bool same = sameValue(v, value_) && isNull(v) == isNull(value_);
  value_ = v;
  edit_->setText(format(v));
  typed_ = false;
  refused_ = false;
  if (!same) changed(byUser);
}

void TypedEntry::commitTyped() {
  if (!typed_) return;
  typed_ = false;
  const QString text = edit_->text().trimmed();
  // An emptied box always becomes Null; these entries have no allownull check.
  if (text.isEmpty()) {
    showValue(QVariant(), true);
    return;
  }
  if (auto v = parse(text)) {
    showValue(*v, true);
  } else {
    // Unparsable text beeps, shows the last value again and keeps it, and sets refused_.
    beep();
    edit_->setText(format(value_));
    refused_ = true;
  }
}

bool TypedEntry::eventFilter(QObject* watched, QEvent* event) {
  // The focus reason is recorded before the edit's focusOutEvent emits editingFinished, which
  // reads it.
  if (watched == edit_ && event->type() == QEvent::FocusOut)
    windowDeactivated_ = static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (isDropKey(key)) {
      setEnterUsed(false);
      if (!Locked()) {
        // Typed text is committed first, so the drop window opens on the value the box shows.
        commitTyped();
        DropDown();
      }
      return true;
    }
    if (isEnter(key)) {
      // EnterPress is true only when typed text was waiting to be committed. The key still goes on
      // to the edit and the form.
      setEnterUsed(typed_);
      commitTyped();
      return false;
    }
    setEnterUsed(false);
  }
  return NvtControl::eventFilter(watched, event);
}

}  // namespace Controls

// ---- nvtDateEntry ----------------------------------------------------------------------------

nvtDateEntry::nvtDateEntry(QWidget* parent) : TypedEntry(parent) {}

// A QDateTime gives its date part and a QDate is taken as is. Anything else is parsed from its
// text, and text that fails to parse gives Null.
void nvtDateEntry::SetValue(const QVariant& value) {
  QVariant v;
  if (!Controls::isNull(value)) {
    if (value.typeId() == QMetaType::QDateTime)
      v = value.toDateTime().date();
    else if (value.typeId() == QMetaType::QDate)
      v = value.toDate();
    else if (auto d = parseDate(Controls::valueText(value)))
      v = *d;
  }
  showValue(v, false);
}

// Only date types are taken. Any other value, Null included, leaves the entry unchanged.
void nvtDateEntry::takeDropValue(const QVariant& value) {
  QVariant v;
  if (value.typeId() == QMetaType::QDateTime)
    v = value.toDateTime().date();
  else if (value.typeId() == QMetaType::QDate)
    v = value.toDate();
  if (!Controls::isNull(v)) showValue(v, true);
}

// There is no Locked check here; the button and the drop keys check it before calling.
void nvtDateEntry::DropDown() {
  if (auto* hook = NVTQzrKalDropHandler::Active()) hook->Drop(this, value_);
}

// Three forms are accepted: ISO "2024-3-5"; day, month and year with - . / or a space between them
// ("05.03.24"); or six or eight digits ("050324", "05032024"), all giving 5 March 2024. "20240305"
// reads as day 20, month 24 and fails.
std::optional<QDate> nvtDateEntry::parseDate(const QString& input) {
  const QString text = input.trimmed();
  int d = 0, m = 0, y = 0;
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
  static const QRegularExpression parts(QStringLiteral("^(\\d{1,2})[-./ ](\\d{1,2})[-./ ](\\d{2}|\\d{4})$"));
  static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
  QRegularExpressionMatch match;
  int yearDigits = 4;
  if ((match = iso.match(text)).hasMatch()) {
    y = match.captured(1).toInt();
    m = match.captured(2).toInt();
    d = match.captured(3).toInt();
  } else if ((match = parts.match(text)).hasMatch() || (match = digits.match(text)).hasMatch()) {
    d = match.captured(1).toInt();
    m = match.captured(2).toInt();
    y = match.captured(3).toInt();
    yearDigits = static_cast<int>(match.captured(3).size());
  } else {
    return std::nullopt;
  }
  // Two-digit years: 00 to 29 are this century, 30 to 99 the last.
  if (yearDigits == 2) y += y < 30 ? 2000 : 1900;
  const QDate date(y, m, d);
  // An impossible date such as "31-02-2024" fails here and is refused.
  if (!date.isValid()) return std::nullopt;
  return date;
}

std::optional<QVariant> nvtDateEntry::parse(const QString& text) const {
  if (auto d = parseDate(text)) return QVariant(*d);
  return std::nullopt;
}

QString nvtDateEntry::format(const QVariant& value) const {
  // Dates are always shown as dd-MM-yyyy, whatever the locale.
  return Controls::isNull(value) ? QString() : value.toDate().toString(QStringLiteral("dd-MM-yyyy"));
}

// ---- nvtTimeEntry ----------------------------------------------------------------------------

nvtTimeEntry::nvtTimeEntry(QWidget* parent) : TypedEntry(parent) { button_->setVisible(false); }

void nvtTimeEntry::SetValue(const QVariant& value) {
  QVariant v;
  if (!Controls::isNull(value)) {
    if (value.typeId() == QMetaType::QDateTime)
      v = value.toDateTime().time();
    else if (value.typeId() == QMetaType::QTime)
      v = value.toTime();
    else if (auto t = parseTime(Controls::valueText(value)))
      v = *t;
  }
  showValue(v, false);
}

// Accepted forms are "14:30", "14.30.15", or bare digits. In the bare form the last two digits are
// minutes when there are three or four digits: "930" gives 9:30 and "1430" gives 14:30, while "9"
// gives 9:00. "25:00" fails QTime's check and is refused.
std::optional<QTime> nvtTimeEntry::parseTime(const QString& input) {
  const QString text = input.trimmed();
  static const QRegularExpression parts(QStringLiteral("^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?$"));
  static const QRegularExpression digits(QStringLiteral("^(\\d{1,2})(\\d{2})?$"));
  QRegularExpressionMatch match;
  int h = 0, m = 0, s = 0;
  if ((match = parts.match(text)).hasMatch()) {
    h = match.captured(1).toInt();
    m = match.captured(2).toInt();
    s = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
  } else if ((match = digits.match(text)).hasMatch()) {
    h = match.captured(1).toInt();
    m = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
  } else {
    return std::nullopt;
  }
  const QTime t(h, m, s);
  if (!t.isValid()) return std::nullopt;
  return t;
}

std::optional<QVariant> nvtTimeEntry::parse(const QString& text) const {
  if (auto t = parseTime(text)) return QVariant(*t);
  return std::nullopt;
}

QString nvtTimeEntry::format(const QVariant& value) const {
  if (Controls::isNull(value)) return QString();
  const QTime t = value.toTime();
  // Seconds are shown only when non-zero: 14:30:00 shows as "14:30", and 14:30:15 as "14:30:15".
  return t.toString(t.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

// ---- nvtBoolField ----------------------------------------------------------------------------

nvtBoolField::nvtBoolField(QWidget* parent) : NvtControl(parent) {
  auto* layout = rowLayout(this);
  box_ = new QCheckBox(this);
  box_->setObjectName(QStringLiteral("box"));
  layout->addWidget(box_);
  setFocusProxy(box_);
  setFocusPolicy(Qt::StrongFocus);
  connect(box_, &QCheckBox::toggled, this, [this] {
    // Toggles done by SetValue raise nothing here; SetValue raises its own Change.
    if (setting_) return;
    // A user toggle always leaves the Null state.
    null_ = false;
    changed(true);
  });
}

// A Null state wins over the box's check state.
QVariant nvtBoolField::Value() const { return null_ ? QVariant() : QVariant(box_->isChecked()); }

void nvtBoolField::SetValue(const QVariant& value) {
  const bool null = Controls::isNull(value);
  // Null unchecks the box. A value that is neither Null nor a different check state returns early
  // without raising Change.
  const bool on = !null && value.toBool();
  if (null == null_ && on == box_->isChecked()) return;
  setting_ = true;
  box_->setChecked(on);
  setting_ = false;
  null_ = null;
  changed(false);
}

void nvtBoolField::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  // Locked keeps both mouse and keyboard from toggling the box, without disabling it.
  box_->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
  box_->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
}

QString nvtBoolField::Caption() const { return box_->text(); }
void nvtBoolField::SetCaption(const QString& caption) { box_->setText(caption); }

// ---- nvtMemoField and nvtNotes ----------------------------------------------------------------

nvtMemoField::nvtMemoField(QWidget* parent) : NvtControl(parent) {
  auto* layout = rowLayout(this);
  edit_ = new QPlainTextEdit(this);
  edit_->setObjectName(QStringLiteral("edit"));
  layout->addWidget(edit_, 1);
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);
  // Enter always belongs to the memo, where it starts a new line, so the form's default button
  // does nothing more.
  enterUsed_ = true;
  connect(edit_, &QPlainTextEdit::textChanged, this, [this] { changed(!setting_); });
}

// The value passes the edit's text through toStored, and SetValue applies fromStored on the way
// back.
QVariant nvtMemoField::Value() const { return textValue(toStored(edit_->toPlainText())); }

void nvtMemoField::SetValue(const QVariant& value) {
  const QString text = fromStored(Controls::valueText(value));
  // Equal text returns early, so no Change is raised. Otherwise textChanged raises Change with
  // UserChange false.
  if (text == edit_->toPlainText()) return;
  setting_ = true;
  edit_->setPlainText(text);
  setting_ = false;
}

void nvtMemoField::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  edit_->setReadOnly(locked);
}

nvtNotes::nvtNotes(QWidget* parent) : nvtMemoField(parent) {
  button_ = Controls::newDropButton(this);
  // The button is added to the row layout built by nvtMemoField and is aligned to the top of the
  // memo.
  static_cast<QHBoxLayout*>(layout())->addWidget(button_, 0, Qt::AlignTop);
  // nvtMemoField installs no filter of its own; this filter catches the drop keys.
  edit_->installEventFilter(this);
  connect(button_, &QToolButton::clicked, this, [this] { DropDown(); });
}

void nvtNotes::DropDown() {
  if (Locked()) return;
  if (auto* hook = NVTNotesDropHandler::Active()) hook->Drop(this, Value(), dropKey_);
}

void nvtNotes::takeDropValue(const QVariant& value) {
  const QString text = fromStored(Controls::valueText(value));
  // setting_ is not set here, so the text from the drop window raises Change as the user's.
  if (text != edit_->toPlainText()) edit_->setPlainText(text);
}

bool nvtNotes::eventFilter(QObject* watched, QEvent* event) {
  // Only drop keys are taken; every other key, Enter included, reaches the memo.
  if (watched == edit_ && event->type() == QEvent::KeyPress && isDropKey(static_cast<QKeyEvent*>(event))) {
    DropDown();
    return true;
  }
  return nvtMemoField::eventFilter(watched, event);
}

// ---- nvtDBValue --------------------------------------------------------------------------------

nvtDBValue::nvtDBValue(QWidget* parent) : NvtControl(parent) {
  // The control is invisible and takes no focus; it only carries a value for the binding.
  setVisible(false);
  setFocusPolicy(Qt::NoFocus);
}

void nvtDBValue::SetValue(const QVariant& value) {
  const QVariant v = Controls::isNull(value) ? QVariant() : value;
  // The type is compared as well, so a value of another type is stored and reported even when
  // sameValue finds it equal.
  if (Controls::sameValue(v, value_) && v.typeId() == value_.typeId()) return;
  value_ = v;
  changed(false);
}

// ---- nvtUserFilter -----------------------------------------------------------------------------

nvtUserFilter::nvtUserFilter(QWidget* parent) : NvtControl(parent) {
  auto* layout = rowLayout(this);
  box_ = new QCheckBox(this);
  box_->setObjectName(QStringLiteral("filterOn"));
  users_ = new nvtUserCombo(this);
  users_->setObjectName(QStringLiteral("users"));
  layout->addWidget(box_);
  layout->addWidget(users_, 1);
  setFocusProxy(users_);
  // A toggle raises Change as the user's unless it comes from SetFilterOn.
  connect(box_, &QCheckBox::toggled, this, [this] { changed(!setting_); });
  // Changes of the inner combo are passed on, and those caused by SetValue are marked as not the
  // user's.
  connect(users_, &nvtUserCombo::Change, this, [this](bool byUser) { changed(byUser && !setting_); });
}

QVariant nvtUserFilter::Value() const { return users_->Value(); }

// The Change comes through the forwarded combo signal, not from here.
void nvtUserFilter::SetValue(const QVariant& value) {
  setting_ = true;
  users_->SetValue(value);
  setting_ = false;
}

QString nvtUserFilter::DisplayText() const { return users_->DisplayText(); }

void nvtUserFilter::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  users_->SetLocked(locked);
  box_->setEnabled(!locked);
}

bool nvtUserFilter::FilterOn() const { return box_->isChecked(); }

void nvtUserFilter::SetFilterOn(bool on) {
  setting_ = true;
  box_->setChecked(on);
  // A change of state raises Change with UserChange false. An unchanged state raises nothing,
  // because toggled does not fire.
  setting_ = false;
}

// ---- nvtCritSelect -----------------------------------------------------------------------------

nvtCritSelect::nvtCritSelect(QWidget* parent) : NvtControl(parent) {
  auto* layout = rowLayout(this);
  box_ = new QComboBox(this);
  box_->setObjectName(QStringLiteral("fields"));
  layout->addWidget(box_, 1);
  setFocusProxy(box_);
  // activated fires only on a user's choice, so programmatic index changes raise nothing here.
  connect(box_, &QComboBox::activated, this, [this](int index) { choose(index, true); });
}

void nvtCritSelect::AddField(const QString& table, const QString& field, const QString& caption, int typeCode,
                             int maxLength) {
  entries_.push_back(Entry{table, field, caption, typeCode, maxLength});
  setting_ = true;
  box_->addItem(caption);
  // The selection is re-synced to the current field, so adding the entry that matches Fld selects
  // it.
  box_->setCurrentIndex(current());
  setting_ = false;
}

void nvtCritSelect::ClearFields() {
  entries_.clear();
  setting_ = true;
  box_->clear();
  setting_ = false;
}

// Field names compare case-insensitively. The table is checked only when one is set, the first
// matching entry wins, and -1 means no entry matches. Example: Fld "navn" with an empty table
// picks the first entry with field "Navn" in any table.
int nvtCritSelect::current() const {
  const QString field = Fld();
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].field.compare(field, Qt::CaseInsensitive) == 0 &&
        (table_.isEmpty() || entries_[i].table.compare(table_, Qt::CaseInsensitive) == 0))
      return static_cast<int>(i);
  return -1;
}

void nvtCritSelect::choose(int index, bool byUser) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const Entry& e = entries_[static_cast<size_t>(index)];
  // Change is raised only when the chosen entry differs from the one the current table and field
  // already match.
  const bool same = current() == index;
  table_ = e.table;
  field_ = e.field;
  if (!same) changed(byUser);
}

QVariant nvtCritSelect::Value() const {
  const QString f = Fld();
  // An empty field name gives Null.
  return f.isEmpty() ? QVariant() : QVariant(f);
}

void nvtCritSelect::SetValue(const QVariant& value) { SetFld(Controls::valueText(value)); }

void nvtCritSelect::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  box_->setEnabled(!locked);
}

QString nvtCritSelect::Tbl() const { return table_; }

// Moving the table can move the selection, but raises no Change.
void nvtCritSelect::SetTbl(const QString& table) {
  table_ = table;
  setting_ = true;
  box_->setCurrentIndex(current());
  setting_ = false;
}

QString nvtCritSelect::Fld() const { return field_; }

void nvtCritSelect::SetFld(const QString& field) {
  // The comparison is exact here, while current() ignores case.
  if (field == Fld()) return;
  field_ = field;
  setting_ = true;
  // A field that no entry matches leaves the box with no selection (index -1).
  box_->setCurrentIndex(current());
  setting_ = false;
  changed(false);
}

QString nvtCritSelect::FieldCaption() const {
  // With no entry matching, the caption is empty and the type and length are 0.
  const int i = current();
  return i >= 0 ? entries_[static_cast<size_t>(i)].caption : QString();
}

int nvtCritSelect::FieldType() const {
  const int i = current();
  return i >= 0 ? entries_[static_cast<size_t>(i)].type : 0;
}

int nvtCritSelect::FieldLength() const {
  const int i = current();
  return i >= 0 ? entries_[static_cast<size_t>(i)].length : 0;
}
