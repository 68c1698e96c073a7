#pragma once
// A modem stand-in on a pseudo-terminal pair: the program opens device(), the test
// reads what it was sent from the other end and answers from there.
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class PtyModem {
 public:
  PtyModem() {
    termios raw{};
    ::cfmakeraw(&raw);
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, &raw, nullptr) == 0) {
      device_ = QString::fromLocal8Bit(name);
      ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
  }
  ~PtyModem() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
  }
  PtyModem(const PtyModem&) = delete;
  PtyModem& operator=(const PtyModem&) = delete;

  bool ok() const { return master_ >= 0; }
  QString device() const { return device_; }
  // Everything the program wrote so far.
  QByteArray sent() {
    char buffer[256];
    ssize_t n;
    while ((n = ::read(master_, buffer, sizeof buffer)) > 0) sent_.append(buffer, n);
    return sent_;
  }
  void answer(const QByteArray& bytes) { (void)!::write(master_, bytes.constData(), bytes.size()); }

 private:
  int master_ = -1, slave_ = -1;
  QString device_;
  QByteArray sent_;
};
