#pragma once
// The start procedure: seven numbered start-up steps, the choice of the logon
// mode, the hand-over to the logon; the close-down that every way out of the
// program ends in; and two helpers the logon reuses.
//
// Before step k runs, k is stored in the per-user setting Debug\CurrentStep;
// -1 after the last step. A step that declines stops the start and leaves its
// number behind; the next start writes "Last Startup only reached step <n>!".
#include <QIcon>
#include <QString>
#include <functional>

namespace modMain {

// The program's entry: True when a user is logged on and the program lives on in
// the main window's event loop; False when the start ended.
bool Main();
// The program's icon, which every window shows.
QIcon ProgramIcon();
bool RunStartupSteps();
// Runs one statement of the start procedure. A failure asks "<prefix> #<n> -
// <description>" with Abort, Retry and Ignore: Retry runs the statement again,
// Ignore gives True (go on with the next statement), Abort gives False.
bool RunStartStatement(const QString& prefix, const std::function<void()>& statement);
// 3 when the command line is not empty; else 2 when DPATH\RunLocal is "1"; else 1.
int GetLogonMode();
bool RunLogon(int mode);

// The seven steps, in order; each gives False to stop the start.
bool ShowSplash();
bool ClearWorkStack();
bool InitDisplayAndLanguage();
bool CheckPrevInstance();
bool CheckRegionalSettings();
bool ParseCommand();
bool CheckFolders();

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

// The command line: the program's arguments joined by blanks.
void SetCommandLine(const QString& commandLine);
QString CommandLine();
// The program's folder, ending with "/".
QString ProgramFolder();
// Appends "/" when missing (and reads every "\" as "/").
QString NormalizedFolder(const QString& folder);

// The test for an earlier instance of the program (a lock file in the temporary
// folder, held while the program runs). Tests replace it.
void SetPrevInstanceTest(std::function<bool()> anotherInstanceRuns);
// What ends the process's event loop (QCoreApplication::exit while one runs). Tests,
// whose process goes on, replace it.
void SetEndHandler(std::function<void()> handler);
// Forgets what this process did (ended flag, instance lock), as a new process starts.
void ResetProcessState();

}  // namespace modMain
