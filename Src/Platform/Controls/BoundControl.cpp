/*
 * Implements the shared state of a bound control and the adapter that binds plain Qt widgets. A
 * control keeps its field and, through a guarded pointer, its data control; changing either one
 * reattaches or reloads it. loadFromField and valueChanged work as a pair: the loading flag set
 * during a load keeps the control's own change signals from marking it changed or telling the data
 * control. boundControlOf and Bind find or create the adapter for a widget.
 */
#include "BoundControl.h"

#include "ControlServices.h"
#include "DataControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Controls {

BoundControl::~BoundControl() {
  // The QPointer is null once the data control is gone, so Detach is only called on a live one.
  if (source_) source_->Detach(this);
}

DataControl* BoundControl::DataSource() const { return source_.data(); }

void BoundControl::SetDataField(const QString& field) {
  field_ = field;
  publishField(field);
  // Asks the data control to load this control again, so it shows the new field's value at once.
  if (source_) source_->loadControl(this);
}

void BoundControl::SetDataSource(DataControl* source) {
  // Binding again to the same source does nothing, which keeps the changed flag of an edit in
  // progress.
  if (source_ == source) return;
  if (source_) source_->Detach(this);
  source_ = source;
  // Cleared before Attach, so the new data control starts with an unchanged control.
  changed_ = false;
  if (source) source->Attach(this);
}

void BoundControl::loadFromField(const QVariant& value) {
  // The earlier flag is restored rather than cleared, so a nested load does not end the outer one;
  // the catch restores it too before rethrowing.
  const bool was = loading_;
  loading_ = true;
  try {
    setBoundValue(value);
  } catch (...) {
    loading_ = was;
    changed_ = false;
    throw;
  }
  loading_ = was;
  changed_ = false;
}

void BoundControl::valueChanged() {
  if (loading_) return;
  changed_ = true;
  if (source_) source_->controlChanged(this);
}

void BoundControl::publishField(const QString& field) {
  if (QWidget* w = boundWidget()) w->setProperty("DataField", field);
}

namespace {

// The adapter that binds a plain Qt widget. It lives as a child of the widget.
class WidgetBinding : public QObject, public BoundControl {
 public:
  explicit WidgetBinding(QWidget* widget) : QObject(widget), widget_(widget) {
    setObjectName(QStringLiteral("__binding"));
    // A QLabel gets no signal, so it is only loaded and never reports a change.
    if (auto* e = qobject_cast<QLineEdit*>(widget))
      QObject::connect(e, &QLineEdit::textChanged, this, [this] { valueChanged(); });
    else if (auto* p = qobject_cast<QPlainTextEdit*>(widget))
      QObject::connect(p, &QPlainTextEdit::textChanged, this, [this] { valueChanged(); });
    else if (auto* t = qobject_cast<QTextEdit*>(widget))
      QObject::connect(t, &QTextEdit::textChanged, this, [this] { valueChanged(); });
    else if (auto* c = qobject_cast<QCheckBox*>(widget))
      QObject::connect(c, &QCheckBox::stateChanged, this, [this] { valueChanged(); });
    const QVariant field = widget->property("DataField");
    if (field.isValid()) BoundControl::SetDataField(field.toString());
  }

  static bool canBind(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QCheckBox*>(w) || qobject_cast<QLabel*>(w);
  }

  QWidget* boundWidget() override { return widget_.data(); }

  QVariant boundValue() const override {
    QWidget* w = widget_.data();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return textValue(e->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return textValue(toStored(p->toPlainText()));
    if (auto* t = qobject_cast<QTextEdit*>(w)) return textValue(toStored(t->toPlainText()));
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
      // A tristate box in its middle state stands for Null.
      if (c->checkState() == Qt::PartiallyChecked) return QVariant();
      return c->isChecked();
    }
    if (auto* l = qobject_cast<QLabel*>(w)) return textValue(l->text());
    return QVariant();
  }

  void setBoundValue(const QVariant& value) override {
    QWidget* w = widget_.data();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      e->setText(valueText(value));
      // The cursor goes back to 0 so that a long value shows its start.
      e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
      p->setPlainText(fromStored(valueText(value)));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
      t->setPlainText(fromStored(valueText(value)));
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
      // Null shows the middle state only on a tristate box; on any other box Null unchecks it.
      if (isNull(value) && c->isTristate())
        c->setCheckState(Qt::PartiallyChecked);
      else
        c->setChecked(!isNull(value) && value.toBool());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(valueText(value));
    }
  }

 private:
  QPointer<QWidget> widget_;
};

}  // namespace

BoundControl* boundControlOf(QWidget* widget, bool create) {
  if (!widget) return nullptr;
  // A library control is its own bound control; otherwise an existing adapter child is reused, so
  // a widget never gets two adapters.
  if (auto* own = dynamic_cast<BoundControl*>(widget)) return own;
  for (QObject* child : widget->children())
    if (auto* binding = dynamic_cast<WidgetBinding*>(child)) return binding;
  if (!create || !WidgetBinding::canBind(widget)) return nullptr;
  return new WidgetBinding(widget);
}

bool Bind(QWidget* widget, const QString& field, DataControl* source) {
  BoundControl* bound = boundControlOf(widget, true);
  if (!bound) return false;
  if (field.isEmpty() || !source) {
    bound->SetDataSource(nullptr);
    return true;
  }
  // Each part is set only when it differs, so binding again to the same field and source neither
  // reloads the control nor clears DataChanged.
  if (bound->DataField() != field) bound->SetDataField(field);
  if (bound->DataSource() != source) bound->SetDataSource(source);
  return true;
}

}  // namespace Controls
