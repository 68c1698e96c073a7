/*
 * Supplies the shared base of the bound controls and the helpers that build their child widgets,
 * the edit-with-drop-button row among them.
 */
#include "NvtControl.h"

#include "ControlServices.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Controls {

NvtControl::NvtControl(QWidget* parent) : QWidget(parent) {}

QString NvtControl::DisplayText() const { return valueText(Value()); }

void NvtControl::SetLocked(bool locked) { locked_ = locked; }

// Change reports a user change only when not loading. valueChanged then passes every change on to
// the binding.
void NvtControl::changed(bool byUser) {
  emit Change(byUser && !isLoading());
  valueChanged();
}

QHBoxLayout* rowLayout(QWidget* control) {
  auto* layout = new QHBoxLayout(control);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

QToolButton* newDropButton(QWidget* control) {
  auto* button = new QToolButton(control);
  button->setObjectName(QStringLiteral("drop"));
  button->setArrowType(Qt::DownArrow);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The edit's stretch of 1 gives it all spare width. Because the control filters the edit's events,
// a subclass's eventFilter sees its keys and focus changes.
std::pair<QLineEdit*, QToolButton*> buildEditWithDrop(QWidget* control) {
  auto* layout = rowLayout(control);
  auto* edit = new QLineEdit(control);
  edit->setObjectName(QStringLiteral("edit"));
  auto* button = newDropButton(control);
  layout->addWidget(edit, 1);
  layout->addWidget(button);
  control->setFocusProxy(edit);
  control->setFocusPolicy(Qt::StrongFocus);
  edit->installEventFilter(control);
  return {edit, button};
}

}  // namespace Controls
