#include "Launcher.h"

#include <QFile>
#include <QProcess>

namespace Desktop {

namespace {

// The start time of a process (field 22 of /proc/<id>/stat), empty when it has no
// entry or has ended and waits only to be collected.
QByteArray processStartTime(qint64 id) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(id));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray stat = file.readAll();
  // The program's name stands in parentheses and may hold blanks: count fields after it.
  const qsizetype close = stat.lastIndexOf(')');
  if (close < 0) return {};
  const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
  // fields[0] is the state (field 3), so field 22 is fields[19].
  if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X") return {};
  return fields[19];
}

}  // namespace

qint64 Launcher::startTracked(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  return start(program, arguments, workingFolder) ? -1 : 0;
}

bool Launcher::running(qint64) const { return false; }

qint64 ProcessLauncher::startTracked(const QString& program, const QStringList& arguments,
                                     const QString& workingFolder) {
  if (program.isEmpty()) return 0;
  qint64 id = 0;
  if (!QProcess::startDetached(program, arguments, workingFolder, &id)) return 0;
  if (id <= 0) return -1;
  // A program that has already ended leaves nothing to follow.
  const QByteArray started = processStartTime(id);
  if (started.isEmpty()) return -1;
  startTimes_.insert(id, started);
  return id;
}

bool ProcessLauncher::running(qint64 id) const {
  const auto it = startTimes_.constFind(id);
  if (it == startTimes_.cend()) return false;
  return processStartTime(id) == *it;
}

bool ProcessLauncher::start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, arguments, workingFolder);
}

bool RecordingLauncher::start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  started.append({program, arguments, workingFolder});
  return result;
}

qint64 RecordingLauncher::startTracked(const QString& program, const QStringList& arguments,
                                       const QString& workingFolder) {
  return start(program, arguments, workingFolder) ? started.size() : 0;
}

bool RecordingLauncher::running(qint64 id) const { return stillRunning && id > 0 && id <= started.size(); }

Launcher& Launching() {
  static ProcessLauncher process;
  Launcher* launcher = installedSlot<Launcher>();
  return launcher ? *launcher : process;
}

void setLauncher(Launcher* launcher) { installedSlot<Launcher>() = launcher; }

}  // namespace Desktop
