#pragma once
// The to-do report selection (Reports, To-Do Lists): one of seven activity
// lists, a period, a follow-up type and a user; "Report" checks the choices,
// stores the user and the period as the report selection and prints the list's
// standard report with its selection formula (the developer user previews it
// through the report spool road instead). The window stays open with its choices
// so that several reports can be run in a row.
#include "ToDoRules.h"

#include <QWidget>
#include <memory>

namespace Ui {
class todo;
}
class QRadioButton;

class todo : public QWidget {
  Q_OBJECT
 public:
  explicit todo(QWidget* parent = nullptr);
  ~todo() override;

  // Shows the window.
  Q_INVOKABLE void Display();

  // The choices as the window shows them.
  ToDoRules::Choices Choices() const;
  // The list last chosen (ToDoRules::kNoKind before any).
  int Kind() const { return kind_; }

  // The buttons and the options.
  void OptionClick(int kind);
  void ReportClick();
  void HelpClick();
  void CancelClick();

 private:
  void load();
  QRadioButton* option(int kind) const;

  std::unique_ptr<Ui::todo> ui;
  int kind_ = ToDoRules::kNoKind;
};
