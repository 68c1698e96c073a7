#pragma once
// Facts about the running program that messages and logs show.
#include <QString>

namespace ProgramInfo {

// The program's title, "TheTavmir": the name its main window, its message boxes and its log show.
QString Title();
// The executable's name without folder and extension.
QString FileName();
// The folder of the executable, without a trailing "/".
QString Folder();
// The program's version: major, minor and revision ("build").
int VersionMajor();
int VersionMinor();
int VersionRevision();
// The maker's name and the legal notice of the program's version information.
QString CompanyName();
QString LegalCopyright();

}  // namespace ProgramInfo
