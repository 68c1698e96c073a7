#pragma once
// The clock the program reads the current date and time from. Tests install
// a FixedClock so that what depends on the time (log lines ...) is known.
#include "Installed.h"

#include <QDateTime>

namespace Desktop {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local date and time.
  virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that shows the time it was set to.
class FixedClock : public Clock {
 public:
  explicit FixedClock(const QDateTime& time = QDateTime(QDate(2026, 12, 13), QTime(9, 5))) : time_(time) {}
  QDateTime now() const override { return time_; }
  void set(const QDateTime& time) { time_ = time; }

 private:
  QDateTime time_;
};

// The clock in use; the system clock until another is installed.
const Clock& appClock();
// Installs a clock (nullptr: back to the system clock). The caller keeps ownership.
void setClock(const Clock* clock);

// Installs one for the lifetime of the holder and puts the previous one back.
using ScopedClock = ScopedInstall<const Clock>;

}  // namespace Desktop
