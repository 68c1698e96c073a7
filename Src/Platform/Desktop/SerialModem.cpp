/*
 * Drives a serial modem through a POSIX file descriptor opened raw and without blocking. Open sets
 * up the line and attaches a QSocketNotifier whose signal drains every readable byte into input_
 * and emits ReadyRead. Take drains as well before it hands the buffer over and empties it. Write
 * loops until all bytes are out. Close, which Open and the destructor also call, drops the
 * notifier before it closes the descriptor.
 */
#include "SerialModem.h"

#include "SettingsStore.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Desktop {

SerialModem::SerialModem(QObject* parent) : QObject(parent) {}

SerialModem::~SerialModem() { Close(); }

QString SerialModem::DeviceOfPort(int port) {
  const auto set =
      Settings().userValue(QStringLiteral("TheTavmir6"), QStringLiteral("Modem"), QStringLiteral("Port%1").arg(port));
  // A setting made only of spaces counts as unset. Without a setting, port 1 gives /dev/ttyS0.
  if (set && !set->trimmed().isEmpty()) return set->trimmed();
  return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

QString SerialModem::CleanCommand(const QString& command) {
  QString clean;
  for (const QChar c : command)
    if (c.category() != QChar::Other_Control) clean += c;
  // Control characters are removed before the cut, so they never use up any of the 40 characters.
  return clean.left(40);
}

bool SerialModem::Open(const QString& device) {
  Close();
  error_.clear();
  const QByteArray path = device.toLocal8Bit();
  const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return false;
  }
  ::cfmakeraw(&tio);
  // CLOCAL ignores the modem's control lines and CREAD turns the receiver on. VMIN and VTIME at 0
  // make read() return at once with whatever is there.
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  ::tcsetattr(fd, TCSANOW, &tio);
  fd_ = fd;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readPending(); });
  return true;
}

void SerialModem::Close() {
  // The notifier goes first, so it never watches a descriptor that has been closed.
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool SerialModem::Write(const QByteArray& bytes) {
  if (fd_ < 0) return false;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n > 0) {
      done += n;
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      ::tcdrain(fd_);
    } else {
      // Any other failure, or a write of zero bytes, ends the call with errno's text and the part
      // already written stays sent.
      error_ = QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
  }
  return true;
}

QByteArray SerialModem::Take() {
  readPending();
  return std::exchange(input_, {});
}

void SerialModem::readPending() {
  if (fd_ < 0) return;
  char buffer[256];
  bool got = false;
  for (;;) {
    // Reads in 256-byte pieces until the port has nothing more, so one activation empties the
    // device.
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      input_.append(buffer, n);
      got = true;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // Nothing more (EAGAIN), the far end gone (0, EIO): stop listening on a dead end.
      if (n == 0 || (n < 0 && errno != EAGAIN)) notifier_->setEnabled(false);
      break;
    }
  }
  // One signal per drain, however many pieces arrived.
  if (got) emit ReadyRead();
}

}  // namespace Desktop
