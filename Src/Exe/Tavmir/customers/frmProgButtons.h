#pragma once
// The editor of one program button's definition (a row of ProgButtons): what the
// button starts or runs, its command line, its caption on the customer card,
// whether it always shows and whether the customer number goes with it.
//
// Only administrators open it: what its rows name runs on every user's
// workstation. The registry's factory (RegisterCore) asks, so every way of
// opening it is refused alike.
#include <QWidget>
#include <memory>

namespace Ui {
class frmProgButtons;
}

namespace Controls {
class DataControl;
}

class frmProgButtons : public QWidget {
  Q_OBJECT
 public:
  explicit frmProgButtons(QWidget* parent = nullptr);
  ~frmProgButtons() override;

  // The registry's factory: the editor for an administrator; for anybody else the
  // message why not, a log line and nothing.
  static QWidget* Create();
  // Opens the editor on the button's row (adding the row with that number when there
  // is none) through the registry; nothing when the user may not open it.
  static frmProgButtons* Open(int buttonNumber);

  // Shows the button's row, adding one with that number when there is none.
  Q_INVOKABLE void Display(int buttonNumber);

  Ui::frmProgButtons* form() const { return ui.get(); }
  Controls::DataControl* dat() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void exeFileChanged(const QString& text);
  void browse();
  void ok();
  void cancel();

  std::unique_ptr<Ui::frmProgButtons> ui;
};
