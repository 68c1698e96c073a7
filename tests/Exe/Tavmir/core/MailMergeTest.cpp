// The documents' files: which file a document row names, template files and new
// names, opening a row's file, and deleting rows with their files.
#include "DatabaseContext.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "NvtLib.h"
#include "Opener.h"
#include "SessionState.h"
#include "WindowFixture.h"
#include "modConfig.h"
#include "modMailMerge.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace modMailMerge;

namespace {

class MailMergeTest : public WindowFixture {
 protected:
  // The base SetUp runs first so the database and session exist. A second user row is then added,
  // and its number is read back from the table because the insert does not give one. kq keeps the
  // session user's number for comparison.
  void SetUp() override {
    WindowFixture::SetUp();
    db().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('HANS', 'Hans')"));
    hans = db().Select(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'HANS'")).rows[0][0].toInt();
    kq = Session().CurrentUserNo;
  }
  void TearDown() override {
    // The global context is unbound before the base fixture tears down, so a binding made by
    // bindConfig does not outlast this test's database.
    NvtLib::globalContext().Bind(nullptr, 0);
    WindowFixture::TearDown();
  }
  static Jet::Database& db() { return *DatabaseContext::instance().Database(); }
  // Binds the global context to the test database and the session user; modConfig::SetConfigString
  // in TemplateAndDocumentExtensions writes through this binding.
  void bindConfig() { NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), kq); }

  // Makes the parent folders, then writes a single byte "x". ALetterIsTheTemplateCopiedToItsTarget
  // compares a copied file against that byte. The ASSERT returns only from this helper, not from
  // the calling test.
  void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  // The first arg call fills %1 to %3 from the name, attachment and flag; the chained arg(user)
  // then fills %4. Values are spliced into the SQL text, so a name containing a quote would break
  // the statement. The result is the highest Dokument_nummer, which is the row just added when the
  // table is dokument.
  int addDocument(const QString& fileName, bool common, int user, const QString& attachment = {},
                  const QString& table = QStringLiteral("dokument")) {
    if (table == QLatin1String("dokument"))
      db().Execute(QStringLiteral("INSERT INTO dokument (Dokument_filnavn, Dokument_tilknyt, Dokument_common, "
                                  "Dokument_user, Dokument_kunde) VALUES ('%1', '%2', %3, %4, 1)")
                       .arg(fileName, attachment, common ? QStringLiteral("True") : QStringLiteral("False"))
                       .arg(user));
    else
      db().Execute(
          QStringLiteral("INSERT INTO Tilbudsdokumenter (td_filnavn, td_common, td_user) VALUES ('%1', %2, %3)")
              .arg(fileName, common ? QStringLiteral("True") : QStringLiteral("False"))
              .arg(user));
    return db().Select(QStringLiteral("SELECT MAX(Dokument_nummer) FROM dokument")).rows[0][0].toInt();
  }
  // Builds the row description that DeleteDocuments takes. moved defaults to false, so only a
  // caller that passes it explicitly marks a row as moved.
  DocumentFileRef ref(int key, const QString& fileName, bool common, int user, const QString& attachment = {},
                      bool moved = false) {
    DocumentFileRef r;
    r.key = key;
    r.fileName = fileName;
    r.common = common;
    r.user = user;
    r.attachment = attachment;
    r.moved = moved;
    return r;
  }
  // Counts the dokument rows left after a delete, so a test can check which rows went and which
  // stayed.
  long long documents() { return db().Select(QStringLiteral("SELECT COUNT(*) FROM dokument")).rows[0][0].toLongLong(); }

  int kq = 0;
  int hans = 0;
};

// One row of the resolving table. hans picks the added user instead of the session user. path is
// compared only when status is Found.
struct ResolveCase {
  const char* name;
  const char* attachment;  // "<tmp>" and "<ext>" stand for folders of the scratch folder
  const char* fileName;
  bool common;
  bool hans;
  FileStatus status;
  const char* path;  // "<data>", "<docs>" and "<tmp>" stand for the folders
};

TEST_F(MailMergeTest, ARowNamesItsFileByItsExternalFolderOrItsStandardFolder) {
  const ResolveCase cases[] = {
      {"whole path in the external column", "<tmp>/t/a.pdf", "", false, false, FileStatus::Found, "<tmp>/t/a.pdf"},
      {"external folder and name", "<tmp>/ext\\", "y.doc", false, false, FileStatus::Found, "<tmp>/ext/y.doc"},
      {"common sub-folder with backslash", "", "sub\\b.txt", true, false, FileStatus::Found, "<data>Common/sub/b.txt"},
      {"user document", "", "x.doc", false, false, FileStatus::Found, "<docs>KQ/x.doc"},
      {"another user's document", "", "x.doc", false, true, FileStatus::Found, "<docs>HANS/x.doc"},
      {"both blank: a merge letter", "", "", false, false, FileStatus::MergeLetter, ""},
      {"climbing out", "", "../../x", false, false, FileStatus::OutsideFolder, ""},
      {"climbing out in the middle", "", "sub\\..\\..\\x", true, false, FileStatus::OutsideFolder, ""},
      {"absolute", "", "/etc/passwd", false, false, FileStatus::OutsideFolder, ""},
      {"drive letter", "", "C:\\x.doc", false, false, FileStatus::OutsideFolder, ""},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    QString attachment = QString::fromUtf8(c.attachment);
    // Only <tmp> is replaced in the attachment, because the attachment column of the cases names
    // only scratch folders.
    attachment.replace(QStringLiteral("<tmp>"), tempPath);
    const DocumentFile file =
        ResolveDocumentFile(QString::fromUtf8(c.fileName), attachment, c.common, c.hans ? hans : kq);
    EXPECT_EQ(file.status, c.status);
    QString expected = QString::fromUtf8(c.path);
    // For example, "<docs>KQ/x.doc" becomes documentPath + "KQ/x.doc", so documentPath and
    // dataPath end in a separator. "<tmp>/t/a.pdf" shows that tempPath does not.
    expected.replace(QStringLiteral("<tmp>"), tempPath)
        .replace(QStringLiteral("<data>"), dataPath)
        .replace(QStringLiteral("<docs>"), documentPath);
    // The refused and merge-letter cases check only the status; their path is not compared.
    if (c.status == FileStatus::Found) {
      EXPECT_EQ(file.path, expected);
    }
  }
}

TEST_F(MailMergeTest, FoldersAndFilesAreFoundInAnyLetterCase) {
  // After the rename only the upper-case folder exists. Resolving "sub\\b.txt" must then match
  // each path segment regardless of letter case, and must treat the backslash as a separator.
  QDir(dataPath).rename(QStringLiteral("Common"), QStringLiteral("COMMON"));
  touch(dataPath + QStringLiteral("COMMON/Sub/B.TXT"));
  EXPECT_EQ(CommonDirectory(), dataPath + QStringLiteral("COMMON"));
  EXPECT_EQ(ResolveDocumentFile(QStringLiteral("sub\\b.txt"), {}, true, kq).path,
            dataPath + QStringLiteral("COMMON/Sub/B.TXT"));
  // The fixture's template folder is "Template"; a template file "brev.ska" answers "BREV" of kind 0.
  touch(dataPath + QStringLiteral("Template/brev.ska"));
  EXPECT_EQ(TemplateDirectory(), dataPath + QStringLiteral("Template"));
  EXPECT_EQ(TemplateFile(QStringLiteral("BREV"), 0), dataPath + QStringLiteral("Template/brev.ska"));
  // A template name that leads out of the template folder yields an empty path rather than a file.
  EXPECT_EQ(TemplateFile(QStringLiteral("../BREV"), 0), QString());
}

TEST_F(MailMergeTest, TheStandardFoldersAreMadeWhenMissing) {
  QDir(dataPath + QStringLiteral("Common")).removeRecursively();
  // The common folder was just removed, so DocumentDirectory must create it again as well as
  // return it.
  EXPECT_EQ(DocumentDirectory(true, kq), dataPath + QStringLiteral("Common"));
  EXPECT_TRUE(QDir(dataPath + QStringLiteral("Common")).exists());
  EXPECT_EQ(DocumentDirectory(false, hans), documentPath + QStringLiteral("HANS"));
  EXPECT_TRUE(QDir(documentPath + QStringLiteral("HANS")).exists());
  // A given folder wins over the standard one, and its trailing backslash is dropped.
  EXPECT_EQ(DocumentPathOrDefault(QStringLiteral("/srv/docs\\"), false, kq), QStringLiteral("/srv/docs"));
  // An unknown user number gives an empty folder rather than a made-up one.
  EXPECT_EQ(UserDirectory(9999), QString());
}

TEST_F(MailMergeTest, TemplateAndDocumentExtensions) {
  bindConfig();
  struct Case {
    int wordProcessor;
    const char* setting;
    const char* kind0;
    const char* kind1;
    const char* kind2;
    const char* document;
  } cases[] = {
      {11, "", ".SKA", ".FLT", ".TSK", ".doc"},
      {6, "", ".lwp", ".lwp", ".lwp", ".lwp"},
      {11, ".odt", ".odt", ".odt", ".odt", ".doc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.wordProcessor));
    Session().UserWordProcessor = static_cast<qint16>(c.wordProcessor);
    modConfig::SetConfigString(QStringLiteral("TemplateExt"), QString::fromUtf8(c.setting));
    EXPECT_EQ(TemplateExtension(0), QString::fromUtf8(c.kind0));
    EXPECT_EQ(TemplateExtension(1), QString::fromUtf8(c.kind1));
    EXPECT_EQ(TemplateExtension(2), QString::fromUtf8(c.kind2));
    EXPECT_EQ(DocumentExtension(), QString::fromUtf8(c.document));
  }
}

TEST_F(MailMergeTest, ANewNameHasEightDigitsWithoutALeadingZero) {
  const QRegularExpression form(QStringLiteral("^[1-9][0-9]{7}\\.doc$"));
  // 300 draws give the random name many chances to break the form. The ASSERT stops at the first
  // bad name and prints it.
  for (int i = 0; i < 300; ++i) {
    const QString name = NewDocumentName();
    ASSERT_TRUE(form.match(name).hasMatch()) << name.toStdString();
  }
  // Switching the word processor to 6 switches a new name's extension to ".lwp".
  Session().UserWordProcessor = 6;
  EXPECT_TRUE(NewDocumentName().endsWith(QLatin1String(".lwp")));
}

TEST_F(MailMergeTest, OpeningARowOpensOnlyAnExistingFileInsideItsFolder) {
  Desktop::RecordingOpener opener;
  Desktop::ScopedOpener scope(opener);
  touch(userPath + QStringLiteral("x.txt"));
  // secret.txt lies one level above the user folder, so the "..\\secret.txt" call below names a
  // real file that must still not be opened.
  touch(documentPath + QStringLiteral("secret.txt"));

  // The opener records the address it was handed: "file:" followed by the resolved path.
  Zoom_Document(QStringLiteral("x.txt"), Vb::Variant(), false, kq);
  EXPECT_EQ(opener.opened, QStringList{QStringLiteral("file:") + userPath + QStringLiteral("x.txt")});

  opener.opened.clear();
  // Each expected message box is queued right before the call meant to show it. unanswered() being
  // 0 at the end shows that each of the three was shown.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("merge document"));
  Zoom_Document(Vb::Variant(), QString(), false, kq);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("out of its folder"));
  Zoom_Document(QStringLiteral("..\\secret.txt"), QString(), false, kq);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("missing.txt"));
  Zoom_Document(QStringLiteral("missing.txt"), QString(), false, kq);
  EXPECT_TRUE(opener.opened.isEmpty());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(MailMergeTest, DeletingKeepsAFileThatAnotherRowStillNames) {
  const QString file = userPath + QStringLiteral("a.doc");
  touch(file);
  // Two user rows name the same file. The common row below resolves into the common folder, so it
  // does not count as holding the user's file.
  const int first = addDocument(QStringLiteral("a.doc"), false, kq);
  const int second = addDocument(QStringLiteral("a.doc"), false, kq);
  // A common row of the same name does not hold the user's file.
  addDocument(QStringLiteral("a.doc"), true, kq);

  ASSERT_TRUE(DeleteDocuments({ref(first, QStringLiteral("a.doc"), false, kq)}, QStringLiteral("dokument"),
                              QStringLiteral("Dokument_nummer")));
  // The second row still names a.doc, so the file survives the first delete.
  EXPECT_TRUE(QFile::exists(file));
  ASSERT_TRUE(DeleteDocuments({ref(second, QStringLiteral("a.doc"), false, kq)}, QStringLiteral("dokument"),
                              QStringLiteral("Dokument_nummer")));
  EXPECT_FALSE(QFile::exists(file));
  // Only the common row remains after both deletes.
  EXPECT_EQ(documents(), 1);
}

TEST_F(MailMergeTest, AnOfferDocumentHoldsItsFileToo) {
  const QString file = dataPath + QStringLiteral("Common/o.doc");
  touch(file);
  const int row = addDocument(QStringLiteral("o.doc"), true, kq);
  // The offer row lives in Tilbudsdokumenter, yet it keeps the common file alive when the dokument
  // row goes.
  addDocument(QStringLiteral("o.doc"), true, kq, {}, QStringLiteral("Tilbudsdokumenter"));
  ASSERT_TRUE(DeleteDocuments({ref(row, QStringLiteral("o.doc"), true, kq)}, QStringLiteral("dokument"),
                              QStringLiteral("Dokument_nummer")));
  EXPECT_TRUE(QFile::exists(file));
}

TEST_F(MailMergeTest, DeletingTouchesNoFileOutsideTheFolderOrOfAnExternalRow) {
  const QString outside = documentPath + QStringLiteral("x");
  const QString external = tempPath + QStringLiteral("/e.doc");
  touch(outside);
  touch(external);
  const int climbing = addDocument(QStringLiteral("../x"), false, kq);
  const int attached = addDocument(QString(), false, kq, external);
  const int moved = addDocument(QString(), true, kq, external);
  // A single message naming the external file is expected for the three rows together.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, external);
  ASSERT_TRUE(DeleteDocuments({ref(climbing, QStringLiteral("../x"), false, kq), ref(attached, {}, false, kq, external),
                               ref(moved, {}, true, kq, external, true)},
                              QStringLiteral("dokument"), QStringLiteral("Dokument_nummer")));
  EXPECT_TRUE(QFile::exists(outside));
  EXPECT_TRUE(QFile::exists(external));
  // All three rows are removed, while both files stay on disk.
  EXPECT_EQ(documents(), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(MailMergeTest, ADeleteThatFailsKeepsEveryRowAndFile) {
  const QString file = userPath + QStringLiteral("k.doc");
  touch(file);
  const int one = addDocument(QStringLiteral("k.doc"), false, kq);
  const int two = addDocument(QStringLiteral("l.doc"), false, kq);
  // The trigger aborts only the delete of the row whose file is "l.doc", so the second row of the
  // batch fails.
  ASSERT_EQ(sqlite3_exec(db().handle(),
                         "CREATE TRIGGER refuse_second BEFORE DELETE ON dokument WHEN OLD.Dokument_filnavn = 'l.doc' "
                         "BEGIN SELECT RAISE(ABORT, 'locked'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The trigger was created through the raw sqlite handle rather than through Execute, and
  // schemaChanged is called after that.
  db().schemaChanged();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("locked"));
  EXPECT_FALSE(
      DeleteDocuments({ref(one, QStringLiteral("k.doc"), false, kq), ref(two, QStringLiteral("l.doc"), false, kq)},
                      QStringLiteral("dokument"), QStringLiteral("Dokument_nummer")));
  // The first row was listed before the failing one, yet both rows remain and k.doc is kept, so
  // the delete is all-or-nothing.
  EXPECT_EQ(documents(), 2);
  EXPECT_TRUE(QFile::exists(file));
}

TEST_F(MailMergeTest, ALetterIsTheTemplateCopiedToItsTarget) {
  touch(dataPath + QStringLiteral("Template/BREV.SKA"));
  EXPECT_TRUE(DoPrint(QStringLiteral("12345678.doc"), QString(), true, QStringLiteral("BREV"), 0, kq, 1, 0, 0,
                      QStringLiteral("Hello")));
  const QString target = dataPath + QStringLiteral("Common/12345678.doc");
  // The target holds "x", the byte that touch wrote into the template.
  EXPECT_EQ(readFile(target), QByteArray("x"));

  // An existing target is overwritten only after Yes.
  QFile::remove(target);
  // Opening WriteOnly truncates the touched file, so the target holds exactly "mine".
  touch(target);
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("mine");
  f.close();
  // Answering No to the overwrite question makes DoPrint return false and leave the old content in
  // place.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("overwrite"));
  EXPECT_FALSE(DoPrint(QStringLiteral("12345678.doc"), QString(), true, QStringLiteral("BREV"), 0, kq, 1, 0, 0, {}));
  EXPECT_EQ(readFile(target), QByteArray("mine"));

  // No template file exists for "NONE", so the message names it and no target is written.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("NONE"));
  EXPECT_FALSE(DoPrint(QStringLiteral("2.doc"), QString(), false, QStringLiteral("NONE"), 0, kq, 1, 0, 0, {}));
  EXPECT_FALSE(QFile::exists(userPath + QStringLiteral("2.doc")));

  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("out of its folder"));
  // A target name that leads out of the user folder is refused before anything is copied.
  EXPECT_FALSE(DoPrint(QStringLiteral("../3.doc"), QString(), false, QStringLiteral("BREV"), 0, kq, 1, 0, 0, {}));
  EXPECT_FALSE(QFile::exists(documentPath + QStringLiteral("3.doc")));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

}  // namespace
