#pragma once
// What the start procedure (modMain.h), the logon and the workstation settings share:
// the folders, the language texts, the single running instance and the close-down that
// every way out of the program ends in.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace modMain {

// The program's folder, ending with "/".
QString ProgramFolder();
// Appends "/" when missing (and reads every "\" as "/").
QString NormalizedFolder(const QString& folder);

// The four folder settings into the session (folders end with "/").
void ReadFolderSettings();
// Opens a language-text database for the translator; False when the file is missing
// or cannot be opened.
bool OpenLanguageDatabase(const QString& path);

// Ends the program: unloads the windows, releases the shared objects, ends.
void CloseDown();
// Ends at once: every window goes, the event loop (when running) ends.
void EndProgram();
// True once EndProgram ran.
bool ProgramEnded();
// The top-level windows as they stand now. Closing one may take others with it
// (its children, a window deleted on close), so each is looked at through a
// guard that knows when it is gone.
QList<QPointer<QWidget>> TopLevelWindows();
// Takes the lock that marks this user's running instance (a lock file in the temporary
// folder, held until the program ends); False when another instance holds it.
bool TakeInstanceLock();

// What ends the process's event loop (QCoreApplication::exit while one runs). Tests,
// whose process goes on, replace it.
void SetEndHandler(std::function<void()> handler);
// Forgets what this process did (ended flag, instance lock), as a new process starts.
void ResetProcessState();

}  // namespace modMain
