#include "Launcher.h"

#include <QProcess>

namespace Desktop {

namespace {

Launcher*& installed() {
  static Launcher* launcher = nullptr;
  return launcher;
}

}  // namespace

bool ProcessLauncher::start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, arguments, workingFolder);
}

bool RecordingLauncher::start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  started.append({program, arguments, workingFolder});
  return result;
}

Launcher& Launching() {
  static ProcessLauncher process;
  Launcher* launcher = installed();
  return launcher ? *launcher : process;
}

void setLauncher(Launcher* launcher) { installed() = launcher; }

ScopedLauncher::ScopedLauncher(Launcher& launcher) : previous_(installed()) { installed() = &launcher; }
ScopedLauncher::~ScopedLauncher() { installed() = previous_; }

}  // namespace Desktop
