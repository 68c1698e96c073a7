#pragma once
// The installation's own settings, in the INI file "Tavmir.ini" beside the
// main database (section [Installation]); a missing file or value gives the
// default.
//   BuiltinAdminId               KQ
//   BuiltinAdminAccountName      GOBNAK
//   BuiltinAdminInitialPassword  Gobnak
//   DeveloperUserId              (empty: no developer user)
//   ServiceRunner                (empty: no database-application service; else the
//                                 program that runs it, see modAccess.h)
#include <QString>

namespace InstallationSettings {

// The file of a data folder (ending with "/").
QString FileIn(const QString& dataFolder);

// The values of the data folder given (the session's data folder when empty).
QString BuiltinAdminId(const QString& dataFolder = {});
QString BuiltinAdminAccountName(const QString& dataFolder = {});
QString BuiltinAdminInitialPassword(const QString& dataFolder = {});
QString DeveloperUserId(const QString& dataFolder = {});
QString ServiceRunner(const QString& dataFolder = {});

}  // namespace InstallationSettings
