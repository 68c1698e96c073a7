#pragma once
// The modem on a serial port: the device opened raw and without blocking, what
// arrives collected by a socket notifier (ReadyRead), what is sent written whole.
// Port n is the device named by the user's setting [Modem] Port<n>, else
// /dev/ttyS<n-1>.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace Desktop {

class SerialModem : public QObject {
  Q_OBJECT
 public:
  explicit SerialModem(QObject* parent = nullptr);
  ~SerialModem() override;

  // The device of port n (1 and up).
  static QString DeviceOfPort(int port);
  // A modem command as a user typed it, made safe to send: no carriage return, line
  // feed or other control character (so one setting cannot carry several commands),
  // at most 40 characters.
  static QString CleanCommand(const QString& command);

  // Opens the device (closing one already open); False with ErrorText() when it fails.
  bool Open(const QString& device);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // Writes the bytes; False when the port is closed or the write fails.
  bool Write(const QByteArray& bytes);
  // The characters that arrived and were not taken yet; Take() hands them over.
  int InBufferCount() const { return static_cast<int>(input_.size()); }
  QByteArray Take();
  QString ErrorText() const { return error_; }

 signals:
  void ReadyRead();

 private:
  void readPending();

  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QByteArray input_;
  QString error_;
};

}  // namespace Desktop
