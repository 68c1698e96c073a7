/*
 * Names and places the running program from the application object, giving the name "Tavmir"
 * whenever Qt has no application name.
 */
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ProgramInfo {

QString Title() {
  const QString name = QCoreApplication::applicationName();
  return name.isEmpty() ? QStringLiteral("Tavmir") : name;
}

QString FileName() {
  const QString path = QCoreApplication::applicationFilePath();
  return path.isEmpty() ? Title() : QFileInfo(path).completeBaseName();
}

QString Folder() { return QCoreApplication::applicationDirPath(); }

}  // namespace ProgramInfo
