/*
 * Each test gets a scratch folder holding copies of the language and main template databases. The
 * fixture installs its own dialog, settings, translator, work-status, global-context and
 * database-context objects through scope guards. It then opens the translator on the language copy
 * at language 2 and reads user KQ's number from the main copy. TearDown checks that every scripted
 * dialog answer was used, unbinds the contexts, closes both databases, and releases the scopes in
 * reverse order before deleting the folder. putText writes straight into the Text table and
 * reopens the translator's recordset so the new row can be seen.
 */
#include "NvtLibFixture.h"

#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetWorkspace.h"
#include "TestSupport.h"

void NvtLibFixture::SetUp() {
  dir = TestSupport::scratchDir();
  // The trailing '/' lets file names be appended directly, as the Open and OpenDatabase calls
  // below do.
  folder = dir->path() + u'/';
  TestSupport::copyTemplate(QStringLiteral("hobrim.mdb"), dir->path());
  TestSupport::copyTemplate(QStringLiteral("target.mdb"), dir->path());

  dialogs.clear();
  // An unexpected question records a gtest failure through ADD_FAILURE, which lets the test keep
  // running instead of aborting it.
  dialogs.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
  // The scope guards are held in unique_ptrs so that TearDown can release them in a fixed order.
  dialogScope_ = std::make_unique<Desktop::ScopedDialogs>(dialogs);
  settingsScope_ = std::make_unique<Desktop::ScopedSettings>(settings);
  translatorScope_ = std::make_unique<NvtLib::ScopedTranslator>(translator);
  workScope_ = std::make_unique<NvtLib::ScopedWorkStatus>(workStatus);
  globalScope_ = std::make_unique<NvtLib::ScopedGlobalContext>(globalContext);
  databaseScope_ = std::make_unique<NvtLib::ScopedDatabaseContext>(databaseContext);

  translator.Open(folder + QStringLiteral("hobrim.mdb"));
  // Language 2 is the starting language of every test; tests that need another language set it
  // themselves.
  translator.SetLanguageID(2);

  mainDb = Jet::Workspace::Default().OpenDatabase(folder + QStringLiteral("target.mdb"));
  const auto t = mainDb->Select(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'KQ'"));
  // If the template has no KQ row, kqNo stays 0.
  kqNo = t.rows.empty() ? 0 : t.rows.front().front().toInt();
}

void NvtLibFixture::TearDown() {
  EXPECT_EQ(dialogs.unanswered(), 0) << "scripted answers that no question took";
  // The contexts are unbound before the databases close, so none of them still refers to a closed
  // database.
  globalContext.Bind(nullptr, 0);
  databaseContext.SetDatabase(nullptr);
  translator.Close();
  if (mainDb) mainDb->Close();
  mainDb.reset();
  // The scopes are released in the reverse of the order SetUp created them.
  databaseScope_.reset();
  globalScope_.reset();
  workScope_.reset();
  translatorScope_.reset();
  settingsScope_.reset();
  dialogScope_.reset();
  // The folder is removed last, after every database opened from it has been closed.
  dir.reset();
}

void NvtLibFixture::putText(const QString& key, int language, const QString& text) {
  auto& db = *translator.Database();
  // Deleting the row first makes the insert replace any earlier row for the same key and language;
  // the values bind in order to pKey, pIX and pText.
  db.Execute(QStringLiteral("DELETE FROM [Text] WHERE Id = pKey AND IX = pIX"), {key, language});
  db.Execute(QStringLiteral("INSERT INTO [Text] (Id, IX, [Text]) VALUES (pKey, pIX, pText)"), {key, language, text});
  // The text set holds the keys it read when it was opened: open it again.
  auto rs = db.OpenRecordset(QStringLiteral("Text"), Jet::dbOpenTable);
  rs->SetIndex(QStringLiteral("PrimaryKey"));
  translator.SetTextRecordset(rs);
}
