#pragma once
// Controls bound to a field of a data control's current row.
//
// A bound control names its data control (DataSource) and its field
// (DataField, also kept in the widget's property "DataField", which the
// error report reads) and tells whether its value was changed since the data
// control last loaded it (DataChanged). The data control loads every bound
// control when its row changes and writes the changed ones into the row when
// it stores it; forms write no fill or read code of their own.
//
// The data-bound controls of this library are bound controls themselves.
// Plain Qt widgets (QLineEdit, QPlainTextEdit, QTextEdit, QCheckBox, QLabel)
// are bound through a small adapter that Bind() attaches to them.
//
// A form can bind in its .ui file: give a widget the dynamic properties
// "DataSource" (the object name of the data control) and "DataField", and
// call DataControl::BindFormControls(form) after setupUi.
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace Controls {

class DataControl;

class BoundControl {
 public:
  BoundControl() = default;
  virtual ~BoundControl();
  BoundControl(const BoundControl&) = delete;
  BoundControl& operator=(const BoundControl&) = delete;

  virtual QWidget* boundWidget() = 0;
  // The value the data control writes into the field (Null: an invalid QVariant).
  virtual QVariant boundValue() const = 0;
  // Shows a field value; the data control calls it while it loads the control.
  virtual void setBoundValue(const QVariant& value) = 0;
  // Takes over what the user typed and has not yet confirmed (a combo's
  // search text, a half-typed date); the data control calls it before it
  // counts the changed controls.
  virtual void commitPending() {}

  QString DataField() const { return field_; }
  void SetDataField(const QString& field);
  DataControl* DataSource() const;
  // Binds to a data control (nothing: unbinds) and shows its current row's value.
  void SetDataSource(DataControl* source);
  bool DataChanged() const { return changed_; }
  void SetDataChanged(bool changed) { changed_ = changed; }

  // The data control loads the control: shows the value, clears DataChanged.
  void loadFromField(const QVariant& value);
  bool isLoading() const { return loading_; }

 protected:
  // A control calls this whenever its value changed (by the user or by code).
  // Outside a load it sets DataChanged and tells the data control, which
  // starts editing the row.
  void valueChanged();
  // Where the field name is published for the error report; the library's
  // controls keep it as a Qt property of their own.
  virtual void publishField(const QString& field);

 private:
  friend class DataControl;
  QString field_;
  QPointer<DataControl> source_;
  bool changed_ = false;
  bool loading_ = false;
};

// The bound control of a widget: the widget itself when it is one of the
// library's controls, else its adapter (made when `create` and the widget is
// of a kind that can be bound). Nothing for other widgets.
BoundControl* boundControlOf(QWidget* widget, bool create = false);

// Binds a widget to a field of a data control; an empty field or no data
// control unbinds it. False when the widget cannot be bound.
bool Bind(QWidget* widget, const QString& field, DataControl* source);

}  // namespace Controls
