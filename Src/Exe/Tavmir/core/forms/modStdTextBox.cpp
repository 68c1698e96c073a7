/*
 * Selects the whole text of a field: a line edit, either directly or through the focus proxy it
 * hands focus to, and, for SelectAllLate only, a plain or rich multi-line editor too; any
 * exception is caught and dropped, so the caller's focus handler goes on.
 */
#include "modStdTextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace modStdTextBox {

namespace {

// The line edit of a control: itself, or the editor it passes its focus to.
QLineEdit* lineEditOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  // A composite control that passes its focus to an inner line edit counts as that line edit; a
  // null control gives null.
  return w ? qobject_cast<QLineEdit*>(w->focusProxy()) : nullptr;
}

}  // namespace

void SelectAllText(QWidget* textBox) {
  try {
    // The selection runs from 0 to the text length, e.g. 0 to 5 for "Smith", so it covers every
    // character; an empty text selects nothing.
    if (QLineEdit* e = lineEditOf(textBox)) e->setSelection(0, static_cast<int>(e->text().size()));
  } catch (...) {
  }
}

void SelectAllLate(QWidget* control) {
  try {
    if (QLineEdit* e = lineEditOf(control)) {
      e->setSelection(0, static_cast<int>(e->text().size()));
      return;
    }
    // The focus proxy, when there is one, is the editor tested below; otherwise the control itself
    // is tried, and any other kind of widget is left alone.
    QWidget* w = control && control->focusProxy() ? control->focusProxy() : control;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
      p->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
      t->selectAll();
  } catch (...) {
  }
}

}  // namespace modStdTextBox
