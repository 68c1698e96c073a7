#pragma once
// The developer's information window "Debug": five pages of what the running
// program holds (general state, open databases and recordsets, shared values,
// loaded windows, memory), refreshed every second while the text box does not
// have the focus, and a utility button per page. It also copies pictures of
// windows to the clipboard. Only developers open it (FormRegistry "frmDebug").
#include "SystemInfo.h"

#include <QString>
#include <QWidget>
#include <memory>

class QTimer;
class NvtGValue;

namespace Ui {
class frmDebug;
}

class frmDebug : public QWidget {
  Q_OBJECT
 public:
  enum Page { General = 0, Databases = 1, Externals = 2, Forms = 3, Memory = 4 };

  explicit frmDebug(QWidget* parent = nullptr);
  ~frmDebug() override;

  // Chooses a page: sets the utility button and refreshes the text at once.
  void SetPage(int page);
  int CurrentPage() const { return page_; }
  // What the timer does: the current date and time, an empty line and the page's lines.
  void RefreshText();
  QString Text() const;
  // Runs the utility button of the page.
  void RunUtility();

  // Puts a picture of the form's whole window (its MDI frame or its window) on the clipboard.
  static void CopyFormToClipboard(QWidget* form);
  // From the menu: 0 the active window in the main window, 1 the main window itself.
  Q_INVOKABLE void CopyFormToClipboard(int which);
  // Page 0: the database context's text; page 1: the shared values; in a message box.
  Q_INVOKABLE void ShowDebugText(int page);
  // Releases the user, the language and the databases.
  Q_INVOKABLE void DisconnectAll();

  // The lines of the databases page. A baseline of 0 and 0 is taken from this count;
  // otherwise the difference to it follows the total.
  static QString DatabasesText(int& baseDatabases, int& baseRecordsets);
  // The lines of the memory page; the "used" baselines in bytes.
  static QString MemoryText(const Desktop::MemoryStatus& now, qint64 baseUsedPhysical, qint64 baseUsedSwap);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString pageText(int page);
  void takeMemoryBaseline(const Desktop::MemoryStatus& status);

  std::unique_ptr<Ui::frmDebug> ui;
  QTimer* timer_;
  NvtGValue* shared_;
  int page_ = 0;
  int baseDatabases_ = 0;
  int baseRecordsets_ = 0;
  qint64 baseUsedPhysical_ = 0;
  qint64 baseUsedSwap_ = 0;
};
