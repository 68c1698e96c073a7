/*
 * Drop-down hooks hand the value chosen in a program's drop-down window back to the field that
 * asked for it. Each hook class registers itself on construction in a static pointer of its own
 * type, and Active returns that hook, asking the program to load its windows when none exists.
 * Drop records the asking field as owner, then raises DropRequest with a Handled flag that a
 * directly connected window sets. SetValue and Closing reach the owner only while the owner's
 * widget still exists.
 */
#include "DropHooks.h"

#include <QKeyEvent>

namespace Controls {

DropHook::DropHook(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  setFocusPolicy(Qt::NoFocus);
}

void DropHook::SetValue(const QVariant& value) {
  value_ = value;
  // The value is kept even when no owner remains to take it.
  if (DropOwner* o = owner()) o->takeDropValue(value);
}

void DropHook::setOwner(DropOwner* owner) {
  owner_ = owner;
  // The widget is watched through a QPointer, and owner() returns nothing once that widget is
  // destroyed, so a gone field is never called.
  ownerWidget_ = owner ? owner->dropWidget() : nullptr;
}

bool isAltArrowKey(const QKeyEvent* key) {
  // Other modifiers held with Alt do not matter; Alt+Shift+Down also counts.
  return (key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
}

bool isDropKey(const QKeyEvent* key) { return key->key() == Qt::Key_F4 || isAltArrowKey(key); }

}  // namespace Controls

using Controls::DropHook;
using Controls::DropOwner;

namespace {
template <class Hook>
QPointer<Hook>& activeHook() {
  // There is one pointer for each hook type, and it turns null by itself when its hook is
  // destroyed.
  static QPointer<Hook> hook;
  return hook;
}

// The hook in use; when none is loaded, the program is asked to load the drop-down windows.
template <class Hook>
Hook* findHook() {
  // The pointer is read again after the request, and stays null when loading made no hook of this
  // kind.
  if (!activeHook<Hook>()) Controls::requestDropHandlers();
  return activeHook<Hook>().data();
}
}  // namespace

// ---- combo ----

NvtDBComboDropHandler::NvtDBComboDropHandler(QWidget* parent) : DropHook(parent) {
  // A newer hook of the same kind replaces the registered one.
  activeHook<NvtDBComboDropHandler>() = this;
}

NvtDBComboDropHandler::~NvtDBComboDropHandler() {
  // The pointer is cleared only while it names this hook, so destroying an older hook leaves a
  // newer one registered.
  if (activeHook<NvtDBComboDropHandler>() == this) activeHook<NvtDBComboDropHandler>() = nullptr;
}

NvtDBComboDropHandler* NvtDBComboDropHandler::Active() { return findHook<NvtDBComboDropHandler>(); }

bool NvtDBComboDropHandler::Drop(DropOwner* owner, QObject* source, const QVariant& value, bool allowNull, int xOffset,
                                 const QString& text) {
  setOwner(owner);
  bool handled = false;
  // handled stays False unless a directly connected handler sets it.
  emit DropRequest(source, value, allowNull, owner ? owner->dropWidget() : nullptr, xOffset, text, handled);
  return handled;
}

void NvtDBComboDropHandler::Closing() {
  if (DropOwner* o = owner()) o->dropClosed();
}

// ---- notes ----

NVTNotesDropHandler::NVTNotesDropHandler(QWidget* parent) : DropHook(parent) {
  activeHook<NVTNotesDropHandler>() = this;
}

NVTNotesDropHandler::~NVTNotesDropHandler() {
  if (activeHook<NVTNotesDropHandler>() == this) activeHook<NVTNotesDropHandler>() = nullptr;
}

NVTNotesDropHandler* NVTNotesDropHandler::Active() { return findHook<NVTNotesDropHandler>(); }

bool NVTNotesDropHandler::Drop(DropOwner* owner, const QVariant& value, const QString& key) {
  setOwner(owner);
  bool handled = false;
  emit DropRequest(value, owner ? owner->dropWidget() : nullptr, key, handled);
  return handled;
}

// ---- calendar ----

NVTQzrKalDropHandler::NVTQzrKalDropHandler(QWidget* parent) : DropHook(parent) {
  activeHook<NVTQzrKalDropHandler>() = this;
}

NVTQzrKalDropHandler::~NVTQzrKalDropHandler() {
  if (activeHook<NVTQzrKalDropHandler>() == this) activeHook<NVTQzrKalDropHandler>() = nullptr;
}

NVTQzrKalDropHandler* NVTQzrKalDropHandler::Active() { return findHook<NVTQzrKalDropHandler>(); }

bool NVTQzrKalDropHandler::Drop(DropOwner* owner, const QVariant& value) {
  setOwner(owner);
  bool handled = false;
  emit DropRequest(value, owner ? owner->dropWidget() : nullptr, handled);
  return handled;
}
