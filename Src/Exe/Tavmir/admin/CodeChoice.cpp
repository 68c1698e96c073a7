/*
 * Keeps a bound code in a combo box or in a group of radio buttons. A change is signalled only
 * through activated or clicked. The widgets emit these on a user action, and Choose emits them
 * too. setBoundValue and Show set the display with calls that emit neither, so loading a row marks
 * nothing as changed.
 */
#include "CodeChoice.h"

#include <QRadioButton>
#include <QVBoxLayout>

CodeCombo::CodeCombo(QWidget* parent) : QComboBox(parent) {
  // setCurrentIndex does not emit activated, so only user choices and Choose reach valueChanged
  // and Chosen.
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    valueChanged();
    emit Chosen(itemData(index).toInt());
  });
}

void CodeCombo::AddCode(int code, const QString& caption) { addItem(caption, code); }

QVariant CodeCombo::Code() const {
  const int i = currentIndex();
  return i < 0 ? QVariant() : itemData(i);
}

void CodeCombo::Choose(int code) {
  const int i = findData(code);
  if (i < 0) return;
  setCurrentIndex(i);
  // activated is emitted by hand so that a programmatic choice counts as the user's. This happens
  // only when the code is in the list.
  emit activated(i);
}

void CodeCombo::setBoundValue(const QVariant& value) {
  // A code that is not in the list (or Null) shows no choice and stays as it is.
  setCurrentIndex(value.isValid() && !value.isNull() ? findData(value.toInt()) : -1);
}

CodeOptions::CodeOptions(QWidget* parent) : QGroupBox(parent) {}

QRadioButton* CodeOptions::AddOption(int code, const QString& name, const QString& caption, const QString& tag) {
  auto* b = new QRadioButton(caption, this);
  b->setObjectName(name);
  b->setProperty("Tag", tag);
  // The vertical layout is created with the first option.
  if (!layout()) new QVBoxLayout(this);
  layout()->addWidget(b);
  adopt(code, b);
  return b;
}

void CodeOptions::AddDeclaredOptions() {
  for (QRadioButton* b : findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QVariant code = b->property("Code");
    // Buttons already adopted, for example through AddOption, are skipped.
    if (code.isValid() && !options_.values().contains(b)) adopt(code.toInt(), b);
  }
}

void CodeOptions::adopt(int code, QRadioButton* b) {
  // A second button with the same code replaces the first in options_.
  options_.insert(code, b);
  connect(b, &QRadioButton::clicked, this, [this, code] {
    valueChanged();
    emit Chosen(code);
  });
}

QVariant CodeOptions::Code() const {
  for (auto it = options_.cbegin(); it != options_.cend(); ++it)
    if (it.value()->isChecked()) return it.key();
  return QVariant();
}

void CodeOptions::Choose(int code) {
  if (QRadioButton* b = options_.value(code)) b->click();
}

void CodeOptions::Show(int code) {
  for (auto it = options_.cbegin(); it != options_.cend(); ++it) {
    // Auto-exclusivity is lifted while checking, so the checked button can be unchecked. A code
    // that has no option, such as -1, leaves all of them unchecked. setChecked emits no clicked,
    // so the row is not changed.
    it.value()->setAutoExclusive(false);
    it.value()->setChecked(it.key() == code);
    it.value()->setAutoExclusive(true);
  }
}

void CodeOptions::setBoundValue(const QVariant& value) {
  Show(value.isValid() && !value.isNull() ? value.toInt() : -1);
}
