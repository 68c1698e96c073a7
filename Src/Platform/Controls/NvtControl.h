#pragma once
// The members every data-bound control of the library shares: Value (Null
// allowed: an invalid QVariant), DisplayText, Locked, EnterPress, LanguageID
// and the Change event, and the binding members DataField, DataSource and
// DataChanged. The members are Qt properties, so callers that reach them by
// name (the translation layer sets LanguageID so) find them.
#include "BoundControl.h"

#include <QVariant>
#include <QWidget>

#include <utility>

class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace Controls {

class NvtControl : public QWidget, public BoundControl {
  Q_OBJECT
  Q_PROPERTY(QVariant Value READ Value WRITE SetValue)
  Q_PROPERTY(QString DisplayText READ DisplayText)
  Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
  Q_PROPERTY(bool EnterPress READ EnterPress)
  Q_PROPERTY(int LanguageID READ LanguageID WRITE SetLanguageID)
  Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
  Q_PROPERTY(bool DataChanged READ DataChanged WRITE SetDataChanged)

 public:
  explicit NvtControl(QWidget* parent = nullptr);

  virtual QVariant Value() const = 0;
  // Setting the value from code; Change is raised with UserChange False.
  virtual void SetValue(const QVariant& value) = 0;
  virtual QString DisplayText() const;
  bool Locked() const { return locked_; }
  virtual void SetLocked(bool locked);
  // True when the control used the Enter key last pressed in it (the form's
  // default button then does nothing more).
  bool EnterPress() const { return enterUsed_; }
  int LanguageID() const { return languageId_; }
  virtual void SetLanguageID(int id) { languageId_ = id; }

  QString DataField() const { return BoundControl::DataField(); }
  void SetDataField(const QString& field) { BoundControl::SetDataField(field); }
  bool DataChanged() const { return BoundControl::DataChanged(); }
  void SetDataChanged(bool changed) { BoundControl::SetDataChanged(changed); }

  // BoundControl
  QWidget* boundWidget() override { return this; }
  QVariant boundValue() const override { return Value(); }
  void setBoundValue(const QVariant& value) override { SetValue(value); }

 signals:
  // After the value changed; UserChange is True when the user made the change.
  void Change(bool UserChange);

 protected:
  // The value changed: raise Change and tell the data control.
  void changed(bool byUser);
  void publishField(const QString&) override {}
  void setEnterUsed(bool used) { enterUsed_ = used; }
  bool enterUsed_ = false;

 private:
  bool locked_ = false;
  int languageId_ = 0;
};

// ---- the child widgets the controls are made of ----

// A row without margins or spacing that lays out a control's child widgets.
QHBoxLayout* rowLayout(QWidget* control);

// The arrow button beside a field that drops its list or window down; it takes no focus.
QToolButton* newDropButton(QWidget* control);

// A line edit with a drop button after it, filling `control`: the edit has the
// focus for the control and `control` filters the edit's events.
std::pair<QLineEdit*, QToolButton*> buildEditWithDrop(QWidget* control);

}  // namespace Controls
