#pragma once
// The history view of one done activity: its purpose, result, time used, date
// and salesperson. The result is shown to its own salesperson and to users who
// may see others' activities, and only its own salesperson with fixed time may
// change it; OK stores the result and nothing else. Escape closes the window and
// drops what was typed.
#include <QWidget>
#include <memory>

namespace Ui {
class historik;
}
namespace Controls {
class DataControl;
}
namespace Jet {
class Recordset;
}

class historik : public QWidget {
  Q_OBJECT
 public:
  explicit historik(QWidget* parent = nullptr);
  ~historik() override;

  // The activity of that number with its salesperson's name.
  Q_INVOKABLE void Display(int Task_Nummer);
  // Shows the caller's set of activities (it must hold user_navn); always False.
  bool DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet);

  Controls::DataControl* data() const;
  // Whether the row shown is the logged-on user's own activity.
  bool OwnEntry() const;
  // The buttons.
  void OkClick();
  void HelpClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showRow();
  bool mayStore() const;

  std::unique_ptr<Ui::historik> ui;
};
