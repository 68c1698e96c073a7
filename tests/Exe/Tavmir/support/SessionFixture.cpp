/*
 * Builds each test's world and takes it down again. SetUp makes the scratch folder tree and copies
 * the template databases into it, points TMPDIR at the scratch temporary folder and installs the
 * scripted dialogs and the fixed clock. It then clears the session and the engine's error state,
 * and logs on unless startLoggedOn says no. TearDown undoes this in reverse order, removing the
 * scratch folder last. makeDeveloperUser needs a session from logOn, because it uses the bound
 * main database and the current user's id and number.
 */
#include "SessionFixture.h"

#include "DatabaseContext.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetWorkspace.h"
#include "LogSupport.h"
#include "NvtLib.h"
#include "SessionState.h"
#include "TestSupport.h"
#include "modTavmirLog.h"

#include <QDir>
#include <QFile>
#include <QSettings>

void SessionFixture::SetUp() {
  dir_ = TestSupport::scratchDir();
  root = dir_->path() + u'/';
  tempPath = root + QStringLiteral("tmp");
  dataPath = root + QStringLiteral("data/");
  documentPath = dataPath + QStringLiteral("Dokument/");
  userPath = documentPath + QStringLiteral("KQ/");
  // mkpath creates any missing parent folders; tempPath has no trailing slash, the other paths do.
  for (const QString& folder : {tempPath, dataPath, dataPath + QStringLiteral("Template"), documentPath,
                                dataPath + QStringLiteral("Common"), userPath})
    QDir().mkpath(folder);
  for (const char* name : {"target.mdb", "flet.mdb", "hobrim.mdb"})
    TestSupport::copyTemplate(QString::fromLatin1(name), dataPath);
  // Copied after the templates are in place, so the user's merge database starts as the same empty
  // flet.mdb.
  QFile::copy(dataPath + QStringLiteral("flet.mdb"), userPath + QStringLiteral("flet.mdb"));

  // What the program takes for the temporary folder lies in the scratch folder too.
  hadTmpDir_ = qEnvironmentVariableIsSet("TMPDIR");
  // hadTmpDir_ tells an unset TMPDIR from an empty one, so TearDown can restore exactly what was
  // there.
  savedTmpDir_ = qgetenv("TMPDIR");
  qputenv("TMPDIR", tempPath.toUtf8());

  dialogs.clear();
  // A question nobody scripted adds a test failure through ADD_FAILURE instead of stopping the
  // test at once.
  dialogs.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
  dialogScope_ = std::make_unique<Desktop::ScopedDialogs>(dialogs);
  clockScope_ = std::make_unique<Desktop::ScopedClock>(clock);
  LogSupport::Install();

  // Cleared here as well as in logOn, so a test that stays logged off starts with default session
  // values too.
  Session() = SessionState{};
  Jet::Engine::ClearErrors();
  modTavmirLog::ResetSuppressedError();
  if (startLoggedOn()) logOn();
}

// Each step runs whether or not SetUp logged on; logOff closes only the databases that are set.
void SessionFixture::TearDown() {
  // Unbinds before logOff closes the database the global context was bound to.
  if (developerBound_) NvtLib::globalContext().Bind(nullptr, 0);
  developerBound_ = false;
  logOff();
  EXPECT_EQ(dialogs.unanswered(), 0) << "scripted answers that no question took";
  clockScope_.reset();
  dialogScope_.reset();
  Jet::Engine::ClearErrors();
  modTavmirLog::ResetSuppressedError();
  if (hadTmpDir_)
    qputenv("TMPDIR", savedTmpDir_);
  else
    qunsetenv("TMPDIR");
  // Last, because removing the scratch folder deletes the database files closed above.
  dir_.reset();
}

void SessionFixture::logOn() {
  auto& ctx = DatabaseContext::instance();
  ctx.SetWorkspace(nullptr);
  ctx.SetDatabase(ctx.Workspace().OpenDatabase(dataPath + QStringLiteral("target.mdb")));
  ctx.SetMergeDatabase(ctx.Workspace().OpenDatabase(userPath + QStringLiteral("flet.mdb")));
  const auto users = ctx.Database()->Select(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'KQ'"));
  // With no row for KQ, the user number is 0.
  const int userNo = users.rows.empty() ? 0 : users.rows.front().front().toInt();
  ctx.SetCurrentUserNo(userNo);

  SessionState& s = Session();
  // Reset first, so a logOn called in the middle of a test starts from defaults.
  s = SessionState{};
  s.LogonMode = 1;
  s.PlaceCaption = QStringLiteral("TheTavmir on Server");
  s.ServerPath = dataPath;
  s.UserServerPath = documentPath;
  s.DataPath = dataPath;
  s.DocumentPath = documentPath;
  s.HelpFile = dataPath + QStringLiteral("tavmir.hlp");
  s.CurrentUserNo = userNo;
  s.CurrentUserId = QStringLiteral("KQ");
  // The id padded with spaces to six characters.
  s.LogUserId = QStringLiteral("KQ    ");
  s.CurrentUserName = QStringLiteral("GOBNAK");
  s.UserLevel = 0;
  s.UserLevelFrom = 0;
  s.UserLevelTo = 9999;
  s.UserIsAdministrator = true;
  s.UserIsSuper = true;
  s.UserIsBuiltinAdmin = true;
  s.UserMayEditOthers = false;
}

void SessionFixture::logOff() {
  auto& ctx = DatabaseContext::instance();
  if (ctx.Database()) ctx.Database()->Close();
  if (ctx.MergeDatabase()) ctx.MergeDatabase()->Close();
  ctx.SetDatabase(nullptr);
  ctx.SetMergeDatabase(nullptr);
  ctx.SetCurrentUserNo(0);
  ctx.SetWorkspace(nullptr);
  Session() = SessionState{};
}
void SessionFixture::makeDeveloperUser() {
  auto& ctx = DatabaseContext::instance();
  const QString id = Session().CurrentUserId;
  ctx.Database()->Execute(QStringLiteral("UPDATE [user] SET User_Dev = True WHERE User_ID = '%1'").arg(id));
  {
    // The braces end the QSettings before Bind, and its destructor writes the value to the file.
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/DeveloperUserId"), id);
  }
  Session().UserIsDev = true;
  NvtLib::globalContext().Bind(ctx.Database(), Session().CurrentUserNo);
  // Lets TearDown know to unbind before logging off.
  developerBound_ = true;
}

QByteArray SessionFixture::readFile(const QString& path) {
  QFile f(path);
  // A file that is missing or cannot be opened gives an empty array.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
