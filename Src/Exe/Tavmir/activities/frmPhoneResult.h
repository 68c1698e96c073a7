#pragma once
// The result of a phone activity's call: the dialog dials the number (when the
// user has a modem command) and records how the call went. Success clears the
// activity's call log and opens its conclusion; no success logs the call in tlf
// with a reason and a note, and may move the activity to a new day and time.
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class frmPhoneResult;
}

class frmPhoneResult : public QWidget {
  Q_OBJECT
 public:
  explicit frmPhoneResult(QWidget* parent = nullptr);
  ~frmPhoneResult() override;

  // Shows the dialog for the activity and dials the number; a dial the user
  // cancels (or that dials nothing) closes the dialog again.
  Q_INVOKABLE void Display(int TaskId, const QString& PhoneNumber);
  // The checks of OK; the first failure says so, puts the focus on its field and gives False.
  bool ValidateCallResult();
  // OK: logs the call and updates the activity in one transaction, tells the
  // windows that show activities, closes. False when nothing was stored.
  bool SaveCallResult();

  // The buttons.
  void Success();
  void NoSuccess();
  void ShowCalendar();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reasonChosen(int index);
  void dateChanged();
  void closeLater();

  std::unique_ptr<Ui::frmPhoneResult> ui;
  int taskId_ = 0;
  QString phoneNumber_;
  int reason_ = 0;
  bool closeByKey_ = false;
};
