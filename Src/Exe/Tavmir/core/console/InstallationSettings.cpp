/*
 * Reads the installation's settings from the INI file of a data folder, one function for each
 * setting. All of them go through one shared reader that falls back to a built-in default. Each
 * call opens the file again, so a change to the file is read on the next call.
 */
#include "InstallationSettings.h"

#include "SessionState.h"

#include <QSettings>

namespace InstallationSettings {

namespace {
QString value(const QString& dataFolder, const char* name, const char* fallback) {
  // An empty folder falls back to the session's data path. If that is empty too, no file is read
  // and the built-in default is returned as it stands.
  const QString folder = dataFolder.isEmpty() ? Session().DataPath : dataFolder;
  const QString fallbackText = QString::fromUtf8(fallback);
  if (folder.isEmpty()) return fallbackText;
  QSettings ini(FileIn(folder), QSettings::IniFormat);
  // Keys are read under the Installation section, and a missing file or key gives the default
  // text.
  return ini.value(QStringLiteral("Installation/") + QLatin1String(name), fallbackText).toString();
}
}  // namespace

QString FileIn(const QString& dataFolder) {
  QString folder = dataFolder;
  // A slash is added only when it is missing, so "data" and "data/" both give "data/Tavmir.ini",
  // and an empty folder gives "/Tavmir.ini".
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
QString SecondDeveloperUserId(const QString& dataFolder) { return value(dataFolder, "SecondDeveloperUserId", ""); }
QString ServiceRunner(const QString& dataFolder) { return value(dataFolder, "ServiceRunner", ""); }
QString Calculator(const QString& dataFolder) { return value(dataFolder, "Calculator", ""); }

QString ContactText(const QString& dataFolder) {
  return value(dataFolder, "ContactText",
               "Kestrova\nSupport\n\nPhone: +45 70 00 00 00\nE-mail: support@kestrova.example\n"
               "Web: www.kestrova.example");
}
QString WebAddress(const QString& dataFolder) { return value(dataFolder, "WebAddress", "www.kestrova.example"); }
QString SupportAddress(const QString& dataFolder) {
  return value(dataFolder, "SupportAddress", "support@kestrova.example");
}
QString CompanyDirectoryAddress(const QString& dataFolder) {
  return value(dataFolder, "CompanyDirectoryAddress", "https://directory.kestrova.example");
}
QString PersonSearchAddress(const QString& dataFolder) {
  return value(dataFolder, "PersonSearchAddress", "https://search.kestrova.example");
}

}  // namespace InstallationSettings
