#pragma once
// The workstation settings window: where this workstation finds the program's
// data (program and user folders on the server and on the local disk) and
// whether the program runs locally. What it saves takes effect at the next start.
#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class Settings;
}

class Settings : public QDialog {
  Q_OBJECT
 public:
  explicit Settings(QWidget* parent = nullptr);
  ~Settings() override;

  // Shows the window (modally when asked); True when OK saved before the call returned.
  static bool Display(bool modal);

  // Checks box i (0, 1 server pair; 2, 3 local pair; even: program folder), adding the
  // final "/"; with a message when asked.
  bool CheckBox(int index, bool withMessage);
  bool Saved() const { return saved_; }
  QLineEdit* box(int index) const;

 private:
  void leaveBox(int index);
  void browse(int index);
  void okClicked();

  std::unique_ptr<Ui::Settings> ui;
  bool saved_ = false;
};
