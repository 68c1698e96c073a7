#pragma once
// The schema version of the open main database, read once per logon, and the
// logon's check of the program's version against the database's.
#include <QString>
#include <QtGlobal>

struct DbVersionInfo {
  qint16 Major = 3;
  qint16 Minor = 0;
  qint16 Build = 0;  // rows of version_history
};

namespace modVersionCheck {

// The version read last (3, 0, 0 before the first read).
const DbVersionInfo& DbVersion();
// Fills DbVersion from table version_history of the main database.
void ReadDbVersion();
// Major above M, or equal with minor at least m (minor numbers compare as whole numbers).
bool DbVersionAtLeast(int major, int minor);
// Reads the version, compares the program with the database's two version properties
// and shows "Tavmir Compatibility Problem" when one side needs an upgrade.
bool CheckVersionCompatibility();
// The program's version text "<major>.<minor>" and the oldest database version it opens.
QString ProgramVersionText();
inline constexpr const char* kMinimumDbVersion = "3.00";
// Back to 3, 0, 0 (as before the first logon).
void Reset();

}  // namespace modVersionCheck
