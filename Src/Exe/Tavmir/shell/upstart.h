#pragma once
// The welcome window: a borderless child of the main window that stands in its
// inner area while the logon dialog is open, with the program's version and
// legal notice. The logon shows it and takes it away after a successful logon.
//
// It is loaded from its first activation until it is asked to unload; it
// unloads itself when another window inside the main window becomes active,
// and Esc on it closes the main window (and so the program).
#include <QWidget>
#include <memory>

class QMdiSubWindow;

namespace Ui {
class upstart;
}

class upstart : public QWidget {
  Q_OBJECT
 public:
  explicit upstart(QWidget* parent = nullptr);
  ~upstart() override;

  // True from the first activation until the window is asked to unload.
  bool Loaded() const { return loaded_; }

  // Loads the welcome window inside the main window, centres it there and
  // shows it; nothing when there is no main window.
  static upstart* Display();
  // The welcome window while it exists.
  static upstart* Current();
  // Asks the welcome window to unload, when it is there.
  static void Unload();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activated(QMdiSubWindow* window);

  std::unique_ptr<Ui::upstart> ui;
  bool loaded_ = false;
};
