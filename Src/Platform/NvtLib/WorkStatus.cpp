/*
 * Keeps a stack of named, timed work entries and shows the wait cursor once while the stack holds
 * any entry. Every change is reported through WorkChanged. The drop-handler request is a signal
 * whose receiver sets the flag.
 */
#include "WorkStatus.h"

#include <QCursor>
#include <QGuiApplication>

WorkStatus::WorkStatus(QObject* parent) : QObject(parent) {}

WorkStatus::~WorkStatus() { setBusyPointer(false); }

void WorkStatus::Push(const QString& name) {
  Entry e{name, {}};
  e.started.start();
  stack_.push_back(std::move(e));
  setBusyPointer(true);
  emit WorkChanged(Depth(), name);
}

void WorkStatus::Pop(const QString& name) {
  if (stack_.empty()) return;
  auto it = stack_.end() - 1;
  if (!name.isEmpty()) {
    for (auto r = stack_.rbegin(); r != stack_.rend(); ++r)
      if (r->name == name) {
        // Converts the reverse iterator into a forward one on the same entry, so erase removes the
        // topmost match and not the entry after it.
        it = std::next(r).base();
        break;
      }
  }
  lastWork_ = it->started.isValid() ? it->started.elapsed() : 0;
  const QString popped = it->name;
  stack_.erase(it);
  if (stack_.empty()) setBusyPointer(false);
  emit WorkChanged(Depth(), popped);
}

void WorkStatus::Clear() {
  if (stack_.empty()) return;
  stack_.clear();
  setBusyPointer(false);
  emit WorkChanged(0, QString());
}

QStringList WorkStatus::Names() const {
  QStringList names;
  for (const Entry& e : stack_) names << e.name;
  return names;
}

bool WorkStatus::RequestDropHandler(const QString& name) {
  bool handled = false;
  emit DropHandlerNeeded(name, &handled);
  return handled;
}

void WorkStatus::setBusyPointer(bool busy) {
  // The flag keeps exactly one override cursor pushed, because each restore pops one. Without a
  // GUI application object the cursor is left alone.
  if (busy == pointerSet_) return;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (busy)
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QGuiApplication::restoreOverrideCursor();
  pointerSet_ = busy;
}
