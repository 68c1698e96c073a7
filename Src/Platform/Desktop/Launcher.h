#pragma once
// Starting other programs: a program file and its arguments as a list, handed
// to the operating system directly (never through a shell, so nothing in a
// name or an argument is read as a command). The program calls Launching();
// the running program uses ProcessLauncher, tests install a RecordingLauncher.
#include "Installed.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Desktop {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program detached from this one, in `workingFolder` (the current
  // folder when empty); True when it started.
  virtual bool start(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) = 0;
  // Starts like start() and gives a number by which running() tells later whether the
  // program still runs; 0 when it did not start. A launcher that cannot follow what it
  // started gives -1 for a started program.
  virtual qint64 startTracked(const QString& program, const QStringList& arguments, const QString& workingFolder = {});
  // True while the program that startTracked gave this number to still runs; False when
  // it has ended or when that cannot be told.
  virtual bool running(qint64 id) const;
};

class ProcessLauncher : public Launcher {
 public:
  bool start(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) override;
  // The number is the process id; running() compares the process's start time as well,
  // so a later process that happens to get the same id is not taken for it.
  qint64 startTracked(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) override;
  bool running(qint64 id) const override;

 private:
  QHash<qint64, QByteArray> startTimes_;
};

// Records what it was asked to start; answers with `result`.
class RecordingLauncher : public Launcher {
 public:
  struct Start {
    QString program;
    QStringList arguments;
    QString workingFolder;
  };
  bool start(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) override;
  // Records like start(); a started program gets its position in `started`, counted from 1.
  qint64 startTracked(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) override;
  // True for a number that startTracked gave while `stillRunning` holds.
  bool running(qint64 id) const override;

  QList<Start> started;
  bool result = true;
  bool stillRunning = false;
};

// The launcher in use; a ProcessLauncher until another is installed.
Launcher& Launching();
// Installs a launcher (nullptr: back to the process launcher). The caller keeps ownership.
void setLauncher(Launcher* launcher);

// Installs one for the lifetime of the holder and puts the previous one back.
using ScopedLauncher = ScopedInstall<Launcher>;

}  // namespace Desktop
