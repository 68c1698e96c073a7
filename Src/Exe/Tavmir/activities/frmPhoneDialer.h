#pragma once
// The dialler: dials a number through the modem of the user's serial port (ports
// 1 to 4) or through the telephony service (any other port), and waits, modally,
// until the user confirms the call is connected (OK) or gives up (Cancel). The
// modem's answer and the line's state arrive as signals; nothing polls.
#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class frmPhoneDialer;
}
namespace Desktop {
class SerialModem;
}

class frmPhoneDialer : public QDialog {
  Q_OBJECT
 public:
  explicit frmPhoneDialer(QWidget* parent = nullptr);
  ~frmPhoneDialer() override;

  // Dials the number's digits; True when the user pressed OK, False when the user
  // cancelled or nothing could be dialled. TaskId is not used.
  Q_INVOKABLE bool Dial(const QString& PhoneNumber, int TaskId);
  // Shows the telephony line's state when it changed; True then.
  bool UpdateDialStatus();

  // The dialler loaded for one call: dials, unloads, and gives Dial's answer.
  static bool DialOnce(const QString& phoneNumber, int taskId);

 private:
  void dialByTelephony(const QString& phoneNumber, const QString& digits);
  void dialByModem(int port, const QString& digits);
  void appendStatus(const QString& line);

  std::unique_ptr<Ui::frmPhoneDialer> ui;
  bool cancelled_ = false;
  bool confirmed_ = false;
  QString lastStatus_;
};
