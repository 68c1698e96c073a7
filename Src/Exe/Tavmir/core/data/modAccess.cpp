#include "modAccess.h"

#include "DatabaseContext.h"
#include "DialogService.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "Launcher.h"
#include "ResumeNext.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <QStringList>
#include <algorithm>

namespace modAccess {

namespace {

void showMessage(const QString& text) {
  Desktop::Dialogs().messageBox(text, QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok,
                                Desktop::MsgIcon::Exclamation);
}

QString mainDatabasePath() { return MainDatabase()->Name(); }

QString idText(const Vb::Variant& recordId) {
  return recordId.isNull() || recordId.isEmpty() ? QString() : recordId.toString();
}

// Both services: fetch the application for the database, then start its runner with the
// arguments. `where` names the call in a report.
void runService(ServiceApplication& application, const QString& databasePath, const QStringList& arguments,
                const QString& where) {
  try {
    if (!FetchAccessApplication(application, databasePath)) return;
    QStringList all{application.databasePath};
    all += arguments;
    if (!Desktop::Launching().start(application.runner, all))
      throw Vb::Error(Vb::ErrNo::FileNotFound,
                      QStringLiteral("Could not start the service runner ") + application.runner);
  } catch (const std::exception& e) {
    ResumeNext([&] { modTavmirLog::ReportError(where, e); });
  }
}

}  // namespace

ServiceApplication& MainApplication() {
  static ServiceApplication application;
  return application;
}

ServiceApplication& CompanionApplication() {
  static ServiceApplication application;
  return application;
}

Vb::Variant CallTargetService(const QString& target, const QString& callerName, const Vb::Variant& recordId,
                              const QString& /*text*/) {
  const QString id = idText(recordId);
  const QString where = QStringLiteral("CallTargetService, %1, %2, %3").arg(target, callerName, id);
  QString path;
  if (!ResumeNext(where, [&] { path = mainDatabasePath(); })) return {};
  runService(MainApplication(), path, {target, callerName, id}, where);
  return {};
}

Vb::Variant CallTargetExService(const QString& target, const QString& callerName, const Vb::Variant& recordId,
                                const QString& text) {
  const QString id = idText(recordId);
  const QString where = QStringLiteral("CallTargetExService, %1, %2, %3").arg(target, callerName, id);
  QString path;
  if (!ResumeNext(where, [&] { path = ExDatabaseName(mainDatabasePath()); })) return {};
  runService(CompanionApplication(), path, {target, callerName, id, text}, where);
  return {};
}

bool FetchAccessApplication(ServiceApplication& application, const QString& databasePath) {
  try {
    // The runner is read anew each time, so a changed setting takes effect at the next call.
    const QString runner = InstallationSettings::ServiceRunner();
    if (application.IsSet() && application.databasePath == databasePath && application.runner == runner) return true;
    application = {};
    if (runner.isEmpty()) {
      showMessage(modTranslateUtil::GetText(QStringLiteral("Text.ServiceNotAvailable"),
                                            QStringLiteral("The database service is not available on this system.")));
      return false;
    }
    if (!modStdDisk::FileExists(databasePath)) {
      QString text = modTranslateUtil::GetText(QStringLiteral("Text.ServiceDatabaseMissing"),
                                               QStringLiteral("Couldn't find database '%1'."));
      showMessage(text.replace(QStringLiteral("%1"), databasePath));
      return false;
    }
    application = {runner, databasePath};
  } catch (const std::exception& e) {
    ResumeNext([&] { modTavmirLog::ReportError(QStringLiteral("FetchAccessApplication '%1'").arg(databasePath), e); });
  }
  return application.IsSet();
}

// The rule cuts the last four characters whatever they are. Our databases are named
// "<name>.mdb" like the templates, so ".../target.mdb" gives ".../targetEx.mdb"; a
// database named with a longer extension keeps the rest of it (".../target.sqlite"
// gives ".../target.sqEx.mdb"), which is then the companion's file name.
QString ExDatabaseName(const QString& databasePath) {
  return databasePath.left(std::max<qsizetype>(databasePath.size() - 4, 0)) + QStringLiteral("Ex.mdb");
}

}  // namespace modAccess
