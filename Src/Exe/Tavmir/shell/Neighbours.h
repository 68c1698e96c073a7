#pragma once
// What the start, the logon and the close-down ask of parts of the program
// that are not built yet: the synchronisation dialog and the developer user's
// report spool set-up. Each does nothing until its part arrives.
namespace Neighbours {

// The synchronisation dialog: 1 after a logon, 0 at close-down, 2 from the File menu.
void ReplicaDisplay(int mode);

// The developer user's report spool set-up, run by the binding at logon.
void InstallSpoolTables();
void InstallReportQueries();
void CopyReportFiles();

}  // namespace Neighbours
