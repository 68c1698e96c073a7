#pragma once
// The start procedure: seven numbered start-up steps, the choice of the logon
// mode, the hand-over to the logon. The folders, the language texts and the
// close-down, which the logon and the workstation settings use too, are in
// StartSupport.h (included here for the start procedure's callers).
//
// Before step k runs, k is stored in the per-user setting Debug\CurrentStep;
// -1 after the last step. A step that declines stops the start and leaves its
// number behind; the next start writes "Last Startup only reached step <n>!".
#include "StartSupport.h"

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

// The command line: the program's arguments joined by blanks.
void SetCommandLine(const QString& commandLine);
QString CommandLine();

// The test for an earlier instance of the program (a lock file in the temporary
// folder, held while the program runs). Tests replace it.
void SetPrevInstanceTest(std::function<bool()> anotherInstanceRuns);

}  // namespace modMain
