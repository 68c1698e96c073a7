/*
 * Reads installation values from the data folder's INI file, afresh on every call; each getter
 * hands its key and default to one helper.
 */
#include "InstallationSettings.h"

#include "SessionState.h"

#include <QSettings>

namespace InstallationSettings {

namespace {
QString value(const QString& dataFolder, const char* name, const char* fallback) {
  // An empty argument takes the session's data folder; when that is empty too, no file is opened
  // and the default comes back.
  const QString folder = dataFolder.isEmpty() ? Session().DataPath : dataFolder;
  const QString fallbackText = QString::fromUtf8(fallback);
  if (folder.isEmpty()) return fallbackText;
  QSettings ini(FileIn(folder), QSettings::IniFormat);
  return ini.value(QStringLiteral("Installation/") + QLatin1String(name), fallbackText).toString();
}
}  // namespace

QString FileIn(const QString& dataFolder) {
  QString folder = dataFolder;
  // Adds the separator only when it is missing: "C:/data" and "C:/data/" both give
  // "C:/data/Tavmir.ini".
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder + QStringLiteral("Tavmir.ini");
}

QString BuiltinAdminId(const QString& dataFolder) { return value(dataFolder, "BuiltinAdminId", "KQ"); }
QString BuiltinAdminAccountName(const QString& dataFolder) {
  return value(dataFolder, "BuiltinAdminAccountName", "GOBNAK");
}
QString BuiltinAdminInitialPassword(const QString& dataFolder) {
  return value(dataFolder, "BuiltinAdminInitialPassword", "Gobnak");
}
QString DeveloperUserId(const QString& dataFolder) { return value(dataFolder, "DeveloperUserId", ""); }
QString ServiceRunner(const QString& dataFolder) { return value(dataFolder, "ServiceRunner", ""); }

}  // namespace InstallationSettings
