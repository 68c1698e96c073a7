/*
 * Points the shared database context at the logged-on user's databases and later releases it. Each
 * statement is wrapped so that a failure is logged and the statements after it still run.
 * BindExternalComponents reads the paths and the user number from the session, opens the main and
 * merge databases, and hands the main database and the user number to the global object. For the
 * developer user it also installs the report tables, queries and files. ReleaseExternalComponents
 * resets the language, closes both databases and unbinds the global object.
 */
#include "modExternal.h"

#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetWorkspace.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modTavmirLog.h"

#include <exception>

namespace modExternal {

namespace {
// Runs one statement and logs any exception it throws under the caller's name, so a failing
// statement never stops the ones after it; an exception that is not a std::exception is logged
// without a description.
template <class F>
void step(const char* where, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QString::fromLatin1(where), e);
  } catch (...) {
    modTavmirLog::ReportError(QString::fromLatin1(where));
  }
}
}  // namespace

void BindExternalComponents() {
  auto& work = NvtLib::workStatus();
  const QString entry = QStringLiteral("Binding External Components");
  // The same text is pushed and popped, and the pop is always reached because step swallows every
  // exception.
  work.Push(entry);
  auto& ctx = DatabaseContext::instance();
  const SessionState& s = Session();
  const char* where = "BindExternalComponents";
  step(where, [&] { ctx.SetWorkspace(nullptr); });
  step(where, [&] {
    // The earlier database is closed before the new one is opened, so binding a second time does
    // not leave the first one open.
    if (ctx.Database()) ctx.Database()->Close();
    ctx.SetDatabase(nullptr);
    ctx.SetDatabase(ctx.Workspace().OpenDatabase(s.DataPath + QStringLiteral("target.mdb")));
  });
  step(where, [&] {
    if (ctx.MergeDatabase()) ctx.MergeDatabase()->Close();
    ctx.SetMergeDatabase(nullptr);
    ctx.SetMergeDatabase(ctx.Workspace().OpenDatabase(s.DocumentPath + s.CurrentUserId + QStringLiteral("/flet.mdb")));
  });
  step(where, [&] { ctx.SetCurrentUserNo(s.CurrentUserNo); });
  // Runs after the user number was stored, so the global object gets the number just read from the
  // session.
  step(where, [&] { NvtLib::globalContext().Bind(ctx.Database(), ctx.CurrentUserNo()); });
  step(where, [&] {
    if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) {
      Areas::Reports().InstallSpoolTables();
      Areas::Reports().InstallReportQueries();
      Areas::Reports().CopyReportFiles();
    }
  });
  work.Pop(entry);
}

void ReleaseExternalComponents() {
  auto& ctx = DatabaseContext::instance();
  auto& tr = NvtLib::translator();
  const char* where = "ReleaseExternalComponents";
  step(where, [&] { tr.SetLanguageID(0); });
  step(where, [&] { ctx.SetCurrentUserNo(0); });
  step(where, [&] { tr.Close(); });
  step(where, [&] {
    if (ctx.Database()) ctx.Database()->Close();
    ctx.SetDatabase(nullptr);
  });
  step(where, [&] {
    if (ctx.MergeDatabase()) ctx.MergeDatabase()->Close();
    ctx.SetMergeDatabase(nullptr);
  });
  step(where, [&] { ctx.SetWorkspace(nullptr); });
  step(where, [&] { NvtLib::globalContext().Bind(nullptr, 0); });
}

}  // namespace modExternal
