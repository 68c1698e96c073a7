#pragma once
// The database-application service: a procedure that lives beside the main
// database (or beside its companion database) and that program buttons and
// reports hand a target, a caller and a record to.
//
// No database application runs on this system. Its place is taken by a service
// runner: the program that the installation setting ServiceRunner names
// (InstallationSettings.h). It is started with an argument list, never through a
// shell:
//
//     <runner> <database path> <target> <caller name> <record id> [<text>]
//
// where the text is passed for the companion database only. Without a runner the
// user is told that the service is not available on this system.
#include "Variant.h"

#include <QString>

namespace modAccess {

// What stands for one running database application: the runner and the database it
// was fetched for. Empty (not set) until FetchAccessApplication succeeds.
struct ServiceApplication {
  QString runner;
  QString databasePath;
  bool IsSet() const { return !runner.isEmpty(); }
};

// Runs the service of the main database with target, caller name and record id;
// `text` is not passed on. Failures are reported ("CallTargetService, <target>,
// <caller>, <record id>"), never thrown. Gives Empty.
Vb::Variant CallTargetService(const QString& target, const QString& callerName, const Vb::Variant& recordId,
                              const QString& text = {});
// The same for the companion database (ExDatabaseName of the main database), passing
// `text` as a fourth argument; reported as "CallTargetExService, ...".
Vb::Variant CallTargetExService(const QString& target, const QString& callerName, const Vb::Variant& recordId,
                                const QString& text = {});

// Makes `application` stand for the service of the database at that path. It stays as
// it is when it already does (same database, same runner). No runner set gives the
// message that the service is not available on this system and False; a missing
// database file the message "Couldn't find database '<path>'." and False. Errors are reported ("FetchAccessApplication
// '<path>'"), never thrown. True exactly when the application is set afterwards.
bool FetchAccessApplication(ServiceApplication& application, const QString& databasePath);

// The companion database's path: the path less its last four characters followed by
// "Ex.mdb" (".../target.mdb" gives ".../targetEx.mdb").
QString ExDatabaseName(const QString& databasePath);

// The two applications the services keep for the whole run (main and companion).
ServiceApplication& MainApplication();
ServiceApplication& CompanionApplication();

}  // namespace modAccess
