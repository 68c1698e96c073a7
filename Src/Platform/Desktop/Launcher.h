#pragma once
// Starting other programs: a program file and its arguments as a list, handed
// to the operating system directly (never through a shell, so nothing in a
// name or an argument is read as a command). The program calls Launching();
// the running program uses ProcessLauncher, tests install a RecordingLauncher.
#include <QString>
#include <QStringList>

namespace Desktop {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program detached from this one, in `workingFolder` (the current
  // folder when empty); True when it started.
  virtual bool start(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) = 0;
};

class ProcessLauncher : public Launcher {
 public:
  bool start(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) override;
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

  QList<Start> started;
  bool result = true;
};

// The launcher in use; a ProcessLauncher until another is installed.
Launcher& Launching();
// Installs a launcher (nullptr: back to the process launcher). The caller keeps ownership.
void setLauncher(Launcher* launcher);

class ScopedLauncher {
 public:
  explicit ScopedLauncher(Launcher& launcher);
  ~ScopedLauncher();
  ScopedLauncher(const ScopedLauncher&) = delete;
  ScopedLauncher& operator=(const ScopedLauncher&) = delete;

 private:
  Launcher* previous_;
};

}  // namespace Desktop
