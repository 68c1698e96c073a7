/*
 * Answers fixed facts about the running program from literals, build-time version macros and the
 * Qt application's executable path.
 */
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ProgramInfo {

QString Title() { return QStringLiteral("TheTavmir"); }

QString FileName() {
  const QString path = QCoreApplication::applicationFilePath();
  // An empty application path falls back to the title. completeBaseName drops only the last
  // extension, so "prog.v2.exe" gives "prog.v2".
  return path.isEmpty() ? Title() : QFileInfo(path).completeBaseName();
}

QString Folder() { return QCoreApplication::applicationDirPath(); }

int VersionMajor() { return TAVMIR_VERSION_MAJOR; }
int VersionMinor() { return TAVMIR_VERSION_MINOR; }
int VersionRevision() { return TAVMIR_VERSION_PATCH; }

QString CompanyName() { return QStringLiteral("Kestrova"); }
QString LegalCopyright() { return QStringLiteral("Copyright (C) Kestrova"); }

}  // namespace ProgramInfo
