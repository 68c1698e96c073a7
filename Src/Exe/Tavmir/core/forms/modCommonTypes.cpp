/*
 * Gives record windows the standard Enter and Escape behaviour, the dated note stamp, and lookups
 * between a customer's record number and customer number. The key handlers climb from the focused
 * widget to at most two ancestors to find the control that owns the key. InstallDefaultButtons
 * adds one event filter per form, which presses the first visible, enabled default or cancel
 * button. The lookups query Kunder and turn blank input or any error into Null.
 */
#include "modCommonTypes.h"

#include "Clock.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "SessionState.h"
#include "modDBUtil.h"
#include "modUtil.h"
#include "nvtEList.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace modCommonTypes {

namespace {

// Checks the widget and at most two ancestors, so an editor inside a combo box is still found as
// that combo box.
template <class T>
T* selfOrParent(QWidget* w, int depth = 3) {
  for (int i = 0; w && i < depth; ++i, w = w->parentWidget())
    if (auto* t = qobject_cast<T*>(w)) return t;
  return nullptr;
}

// The pick controls: the user, customer and contact pickers, the value combo, the multi-choice list.
Controls::NvtControl* pickControl(QWidget* w) {
  for (int i = 0; w && i < 3; ++i, w = w->parentWidget())
    if (qobject_cast<nvtBasicCombo*>(w) || qobject_cast<nvtEList*>(w)) return static_cast<Controls::NvtControl*>(w);
  return nullptr;
}

QPushButton* findButton(QWidget* form, bool cancel) {
  for (QPushButton* b : form->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(form) || !b->isEnabled()) continue;
    // When several buttons qualify, the first in findChildren order wins.
    if (cancel ? b->property("Cancel").toBool() : b->isDefault()) return b;
  }
  return nullptr;
}

class DefaultButtons : public QObject {
 public:
  explicit DefaultButtons(QWidget* form) : QObject(form), form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_ && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Only the keypad modifier is tolerated, so keypad Enter counts, but Shift+Enter or
      // Ctrl+Enter are left alone.
      if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      const bool escape = key->key() == Qt::Key_Escape;
      if (!enter && !escape) return false;
      // The key is consumed only when a button was found; otherwise it travels on as usual.
      if (QPushButton* b = findButton(form_, escape)) {
        b->click();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* form_;
};

}  // namespace

bool HandleEnterKey(QWidget* activeControl) {
  try {
    if (!activeControl) return false;
    // Pick controls come before plain combo boxes, since a pick control may itself be a combo.
    if (Controls::NvtControl* pick = pickControl(activeControl)) return pick->EnterPress();
    if (auto* combo = selfOrParent<QComboBox>(activeControl)) {
      if (combo->view() && combo->view()->isVisible()) {
        combo->hidePopup();
        return true;
      }
      // A closed combo list returns False, so the default button's Click goes on.
      return false;
    }
    QPlainTextEdit* plain = selfOrParent<QPlainTextEdit>(activeControl);
    QTextEdit* rich = plain ? nullptr : selfOrParent<QTextEdit>(activeControl);
    if (plain || rich) {
      // A read-only box still claims Enter, so the default button is not pressed while it has
      // focus.
      if ((plain && plain->isReadOnly()) || (rich && rich->isReadOnly())) return true;
      QTextCursor cursor = plain ? plain->textCursor() : rich->textCursor();
      cursor.clearSelection();
      cursor.insertText(QStringLiteral("\n"));
      if (plain)
        plain->setTextCursor(cursor);
      else
        rich->setTextCursor(cursor);
      return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

bool HandleEscapeKey(QWidget* activeControl) {
  try {
    if (!activeControl) return false;
    if (auto* combo = selfOrParent<QComboBox>(activeControl)) {
      if (combo->view() && combo->view()->isVisible()) {
        combo->hidePopup();
        return true;
      }
      return false;
    }
    // A grid that is editing a cell: the active control is the cell's editor, inside the grid.
    if (auto* view = selfOrParent<QAbstractItemView>(activeControl->parentWidget(), 4)) {
      if (activeControl != view && view->viewport()->isAncestorOf(activeControl)) {
        // closeEditor is a protected slot, so it is called by name. RevertModelCache drops the
        // typed value.
        QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget*, activeControl),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
        return true;
      }
    }
    return false;
  } catch (...) {
    return false;
  }
}

void InstallDefaultButtons(QWidget* form) {
  if (!form) return;
  // A second call finds the existing filter and returns, so a form never presses a button twice.
  // The filter is owned by the form and goes with it.
  for (QObject* child : form->children())
    if (dynamic_cast<DefaultButtons*>(child)) return;
  form->installEventFilter(new DefaultButtons(form));
}

QString NoteStamp() {
  const QDateTime now = Desktop::appClock().now();
  const QLocale locale;
  // The date uses the default locale's short format; the time is 24-hour with seconds.
  return QStringLiteral("***** ") + Session().CurrentUserId + u' ' + locale.toString(now.date(), QLocale::ShortFormat) +
         u' ' + now.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" *****");
}

void InsertNoteStamp(QWidget* notes) {
  try {
    QPlainTextEdit* plain = selfOrParent<QPlainTextEdit>(notes);
    if (!plain) {
      // A memo field is reached through its inner editor when the widget is not itself a plain
      // text box.
      if (auto* memo = qobject_cast<nvtMemoField*>(notes)) plain = memo->editor();
    }
    if (!plain) return;
    const QString stamp = NoteStamp();
    plain->setPlainText(stamp + QStringLiteral("\n\n") + plain->toPlainText());
    QTextCursor cursor = plain->textCursor();
    // The caret goes to stamp length + 1, between the two line breaks. For a 40-character stamp
    // that is position 41, on the empty line.
    cursor.setPosition(static_cast<int>(stamp.size()) + 1);
    plain->setTextCursor(cursor);
    QCoreApplication::processEvents();
    plain->setFocus();
  } catch (...) {
  }
}

Vb::Variant CustomerNumberOfRecord(const Vb::Variant& key) {
  if (modUtil::IsBlank(key)) return Vb::Variant::null();
  try {
    const auto& db = MainDatabase();
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Firma_Kundenummer FROM Kunder WHERE Firma_Nummer =") +
                                    modDBUtil::SqlValue(key, Vb::vbLong),
                                Jet::dbOpenSnapshot);
    if (rs->EOF()) return Vb::Variant::null();
    // The first row's only column. The query sets no order, so with several matches which one
    // comes first is not fixed.
    return Vb::Variant(rs->Fields(0).Value());
  } catch (...) {
    return Vb::Variant::null();
  }
}

Vb::Variant RecordOfCustomerNumber(const QString& number) {
  const QString text = number.trimmed();
  if (text.isEmpty()) return Vb::Variant::null();
  try {
    const auto& db = MainDatabase();
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Kundenummer LIKE ") +
                                    modDBUtil::SqlValue(Jet::Text::likeLiteral(text, true)),
                                Jet::dbOpenSnapshot);
    // Only the first matching customer is returned, even when the pattern matches several.
    if (rs->EOF()) return Vb::Variant::null();
    return Vb::Variant(rs->Fields(0).Value());
  } catch (...) {
    return Vb::Variant::null();
  }
}

}  // namespace modCommonTypes
