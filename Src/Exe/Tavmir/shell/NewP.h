#pragma once
// Asks for the new password a second time. OK (or Enter) stores the typed text
// in SessionState::RepeatedPassword; closing otherwise leaves it unchanged.
#include <QDialog>
#include <memory>

namespace Ui {
class NewP;
}

class NewP : public QDialog {
  Q_OBJECT
 public:
  explicit NewP(QWidget* parent = nullptr);
  ~NewP() override;

 private:
  std::unique_ptr<Ui::NewP> ui;
};
