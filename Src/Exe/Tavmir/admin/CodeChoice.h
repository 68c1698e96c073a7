#pragma once
// Two bound choices of a fixed list of codes: a drop-down list that shows a
// caption and stores its code, and a set of option buttons, one per code. Only
// what the user chooses counts as a change; showing a row changes nothing.
#include "BoundControl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>

class QRadioButton;

class CodeCombo : public QComboBox, public Controls::BoundControl {
  Q_OBJECT
 public:
  explicit CodeCombo(QWidget* parent = nullptr);
  void AddCode(int code, const QString& caption);
  // The chosen code; Null when none.
  QVariant Code() const;
  // Chooses the code as the user does (a change of the row).
  void Choose(int code);

  QWidget* boundWidget() override { return this; }
  QVariant boundValue() const override { return Code(); }
  void setBoundValue(const QVariant& value) override;

 signals:
  // The user chose a code.
  void Chosen(int code);
};

class CodeOptions : public QGroupBox, public Controls::BoundControl {
  Q_OBJECT
 public:
  explicit CodeOptions(QWidget* parent = nullptr);
  QRadioButton* AddOption(int code, const QString& name, const QString& caption, const QString& tag);
  // Takes the option buttons declared in the window's .ui file: each child button with
  // the dynamic property "Code" stands for that code.
  void AddDeclaredOptions();
  QRadioButton* Option(int code) const { return options_.value(code); }
  // The chosen code; Null when none.
  QVariant Code() const;
  // Chooses the code as the user does (a change of the row).
  void Choose(int code);
  // Shows a code without changing the row.
  void Show(int code);

  QWidget* boundWidget() override { return this; }
  QVariant boundValue() const override { return Code(); }
  void setBoundValue(const QVariant& value) override;

 signals:
  void Chosen(int code);

 private:
  void adopt(int code, QRadioButton* button);

  QHash<int, QRadioButton*> options_;
};
