/*
 * Holds the start and end support shared by the start-up and settings code: folder normalization,
 * reading the folder settings into the session, opening the language database, the per-user
 * instance lock and the close-down. File-scope state ties it together: closingDown stops CloseDown
 * from running twice at once, ended records EndProgram, endHandler stands in for ending the event
 * loop, and instanceLock is held until EndProgram or ResetProcessState. CloseDown works in order:
 * MDI children, then other visible windows, replica display, external components, work status and
 * the main window, and it ends in EndProgram.
 */
#include "StartSupport.h"

#include "IntegrationFace.h"
#include "NvtLib.h"
#include "ProgramInfo.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "modExternal.h"
#include "modFormUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QThread>
#include <exception>
#include <memory>

namespace modMain {

namespace {

bool closingDown = false;
bool ended = false;
std::function<void()> endHandler;
std::unique_ptr<QLockFile> instanceLock;

const QString kDpath = QStringLiteral("DPATH");

// A shorthand for reading one user setting, used by ReadFolderSettings.
QString setting(const QString& section, const QString& name, const QString& fallback) {
  return modPersistenceUtil::GetUserSetting(section, name, fallback);
}

}  // namespace

// The top-level windows as they stand now. Closing one may take others with it
// (its children, a window deleted on close), so each is looked at through a
// guard that knows when it is gone.
QList<QPointer<QWidget>> TopLevelWindows() {
  QList<QPointer<QWidget>> windows;
  // Each widget goes into its own QPointer, which goes null when that widget is deleted.
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  return windows;
}

QString ProgramFolder() { return NormalizedFolder(ProgramInfo::Folder()); }

QString NormalizedFolder(const QString& folder) {
  QString f = modStdDisk::ToSlashes(folder);
  // Empty input stays empty instead of becoming "/"; "C:\x" becomes "C:/x/".
  if (!f.isEmpty() && !f.endsWith(u'/')) f += u'/';
  return f;
}

void SetEndHandler(std::function<void()> handler) { endHandler = std::move(handler); }

void ResetProcessState() {
  closingDown = false;
  ended = false;
  instanceLock.reset();
}

bool ProgramEnded() { return ended; }

bool TakeInstanceLock() {
  // A second call while the lock is held returns true without making a new lock file.
  if (instanceLock && instanceLock->isLocked()) return true;
  // Falls back to "user" when USER is unset; SafeFileName makes the name fit a file name.
  const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
  instanceLock = std::make_unique<QLockFile>(QDir::tempPath() + QStringLiteral("/TheTavmir6-") +
                                             modStdDisk::SafeFileName(user) + QStringLiteral(".lock"));
  instanceLock->setStaleLockTime(0);
  // A timeout of 0 tries once without waiting, so a lock held by another instance gives false at
  // once.
  return instanceLock->tryLock(0);
}

void ReadFolderSettings() {
  SessionState& s = Session();
  const QString program = ProgramFolder();
  // The defaults match the Settings dialog when no session is open: the program folder, that
  // folder plus "dokument/", and empty local folders.
  s.ServerPath = NormalizedFolder(setting(kDpath, QStringLiteral("ServerPath"), program));
  s.UserServerPath =
      NormalizedFolder(setting(kDpath, QStringLiteral("UserServerPath"), program + QStringLiteral("dokument/")));
  s.UserLocalPath = NormalizedFolder(setting(kDpath, QStringLiteral("UserLocalPath"), {}));
  s.LocalPath = NormalizedFolder(setting(kDpath, QStringLiteral("LocalPath"), {}));
}

bool OpenLanguageDatabase(const QString& path) {
  bool result = false;
  // A missing file returns false without touching the translator.
  if (modStdDisk::FileExists(path)) {
    try {
      NvtLib::translator().Open(path);
      result = true;
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(QStringLiteral("modMain.OpenLanguageDatabase"), e);
      // After a failed open the translator is closed, so no half-opened database stays in use.
      ResumeNext([] { NvtLib::translator().Close(); });
    }
  }
  // The new-record marker is loaded whether or not the open succeeded.
  ResumeNext([] { modTranslateUtil::LoadNewRecordMarker(); });
  return result;
}

void CloseDown() {
  // A call made while a close-down is running returns at once.
  if (closingDown) return;
  closingDown = true;
  WorkStatus& work = NvtLib::workStatus();
  const QString entry = QStringLiteral("CloseDown");
  {
    NvtLib::WorkScope scope(entry);
    ResumeNext([] {
      if (auto* main = qobject_cast<QMainWindow*>(modFormUtil::GetMDIForm()))
        if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) area->closeAllSubWindows();
    });
    // Windows are looked at one by one through their guards. Gone, hidden and main windows are
    // skipped, and events run after each close so windows it takes with it are gone before the
    // next check.
    for (const QPointer<QWidget>& w : TopLevelWindows()) {
      ResumeNext([&w] {
        if (!w || w == modFormUtil::GetMDIForm() || !w->isVisible()) return;
        w->close();
        QApplication::processEvents();
      });
    }
  }
  ResumeNext([] { Areas::Integration().ReplicaDisplay(0); });
  {
    NvtLib::WorkScope scope(entry);
    ResumeNext([] { modExternal::ReleaseExternalComponents(); });
    // work is the status object fetched at the start of CloseDown.
    ResumeNext([&] { work.Clear(); });
    ResumeNext([] {
      if (QWidget* main = modFormUtil::GetMDIForm()) {
        main->close();
        main->deleteLater();
      }
      QApplication::processEvents();
    });
  }
  ResumeNext([] { QApplication::processEvents(); });
  // The flag is reset before EndProgram, so a later CloseDown can run again.
  closingDown = false;
  EndProgram();
}

void EndProgram() {
  // Set first, so ProgramEnded is already true while windows go and the end handler runs.
  ended = true;
  for (const QPointer<QWidget>& w : TopLevelWindows()) {
    ResumeNext([&w] {
      if (!w) return;
      w->hide();
      w->deleteLater();
    });
  }
  instanceLock.reset();
  // A set handler replaces the exit entirely; without one, exit is called only while an event loop
  // runs on this thread.
  if (endHandler)
    endHandler();
  else if (QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(0);
}

}  // namespace modMain
