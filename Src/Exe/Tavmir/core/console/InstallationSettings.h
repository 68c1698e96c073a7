#pragma once
// The installation's own settings, in the INI file "Tavmir.ini" beside the
// main database (section [Installation]); a missing file or value gives the
// default.
//   BuiltinAdminId               KQ
//   BuiltinAdminAccountName      GOBNAK
//   BuiltinAdminInitialPassword  Gobnak
//   DeveloperUserId              (empty: no developer user)
//   SecondDeveloperUserId        (empty: none; the developer user who also sees the older day calendar)
//   ContactText                  the maker's address shown by the About box when the
//                                program folder has no Contact.Txt (\n between lines)
//   WebAddress                   the product's web address (the About box's link)
//   SupportAddress               the support e-mail address
//   ServiceRunner                (empty: no database-application service; else the
//                                 program that runs it, see modAccess.h)
//   Calculator                   (empty: none; else the calculator program the campaign
//                                 element's budget button starts)
//   CompanyDirectoryAddress      base address (scheme and host) of the company directory
//   PersonSearchAddress          base address (scheme and host) of the person and company search
#include <QString>

namespace InstallationSettings {

// The file of a data folder (ending with "/").
QString FileIn(const QString& dataFolder);

// The values of the data folder given (the session's data folder when empty).
QString BuiltinAdminId(const QString& dataFolder = {});
QString BuiltinAdminAccountName(const QString& dataFolder = {});
QString BuiltinAdminInitialPassword(const QString& dataFolder = {});
QString DeveloperUserId(const QString& dataFolder = {});
QString SecondDeveloperUserId(const QString& dataFolder = {});
QString ContactText(const QString& dataFolder = {});
QString WebAddress(const QString& dataFolder = {});
QString SupportAddress(const QString& dataFolder = {});
QString ServiceRunner(const QString& dataFolder = {});
QString Calculator(const QString& dataFolder = {});
QString CompanyDirectoryAddress(const QString& dataFolder = {});
QString PersonSearchAddress(const QString& dataFolder = {});

}  // namespace InstallationSettings
