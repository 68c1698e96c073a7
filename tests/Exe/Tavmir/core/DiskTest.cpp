// Path parts, file tests and operations, safe and random names, and the
// folder check that never changes the working folder.
#include "ProgramInfo.h"
#include "SessionFixture.h"
#include "Variant.h"
#include "modStdDisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

namespace {

using namespace modStdDisk;

// Both separators are accepted, even mixed. "C:a.doc" has no folder, and a last part without a
// trailing separator, as in "C:\\Docs", is taken as the name.
TEST(PathParts, TakingPathsApart) {
  struct Case {
    const char* path;
    const char* root;
    const char* folder;
    const char* name;
    const char* extension;
  };
  // The extension comes from the last dot of the name only: "C:\\x.y\\file" gives none and
  // "archive.tar.gz" gives ".gz"; a trailing separator, as in "/data/", leaves the name empty.
  const Case cases[] = {
      {"C:\\Docs\\a.doc", "C:", "C:\\Docs", "a.doc", ".doc"},
      {"/srv/data/brev.doc", "/srv", "/srv/data", "brev.doc", ".doc"},
      {"C:a.doc", "", "", "a.doc", ".doc"},
      {"a.doc", "", "", "a.doc", ".doc"},
      {"\\a.doc", "", "", "a.doc", ".doc"},
      {"C:\\x.y\\file", "C:", "C:\\x.y", "file", ""},
      {"/x.y/file", "/x.y", "/x.y", "file", ""},
      {"archive.tar.gz", "", "", "archive.tar.gz", ".gz"},
      {"C:\\Docs", "C:", "C:", "Docs", ""},
      {"Dokument\\KQ/brev.doc", "Dokument", "Dokument\\KQ", "brev.doc", ".doc"},
      {"/data/", "/data", "/data", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    const QString p = QString::fromUtf8(c.path);
    EXPECT_EQ(PathRoot(p), QString::fromUtf8(c.root)) << c.path;
    EXPECT_EQ(FolderOfPath(p), QString::fromUtf8(c.folder)) << c.path;
    EXPECT_EQ(FileNameOfPath(p), QString::fromUtf8(c.name)) << c.path;
    EXPECT_EQ(FileExtension(p), QString::fromUtf8(c.extension)) << c.path;
  }
}

TEST(PathParts, JoinPath) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  // The join keeps exactly one separator between the parts. A doubled separator loses one, and a
  // missing one gets "/" even after a backslash folder, giving "C:\\Docs/a.doc". An empty folder
  // returns the name without a leading separator, and a blank folder is not trimmed.
  const Case cases[] = {
      {"/srv/Docs", "a.doc", "/srv/Docs/a.doc"},
      {"/srv/Docs/", "/a.doc", "/srv/Docs/a.doc"},
      {"/srv/Docs/", "a.doc", "/srv/Docs/a.doc"},
      {"/srv/Docs", "/a.doc", "/srv/Docs/a.doc"},
      {"C:\\Docs", "a.doc", "C:\\Docs/a.doc"},
      {"C:\\Docs\\", "\\a.doc", "C:\\Docs\\a.doc"},
      {"", "a.doc", "a.doc"},
      {"  ", "a.doc", "  a.doc"},
      {"", "/a.doc", "a.doc"},
      {"/srv/Docs/", "", "/srv/Docs/"},
      {"", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JoinPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)), QString::fromUtf8(c.joined))
        << c.folder << " + " << c.name;
}

TEST(PathParts, SafeFileName) {
  struct Case {
    const char* text;
    const char* safe;
  };
  // Each unsafe character is replaced on its own, e.g. "a/b:c?" becomes "a-b=c Q ". Letters
  // outside ASCII, "&", spaces and hyphens pass through unchanged.
  const Case cases[] = {
      {"a/b:c?", "a-b=c Q "},
      {"Tilbud 2026-12 Hansen.doc", "Tilbud 2026-12 Hansen.doc"},
      {"*|\\!#%;[]><`\"", " x  I -.  ,{} gt  lt ''"},
      {"Æble & pære", "Æble & pære"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(QString::fromUtf8(c.text)), QString::fromUtf8(c.safe)) << c.text;
}

// "a..b" is allowed because dots are rejected only as a whole element; empty, ".", "..", either
// separator and an embedded NUL are all refused.
TEST(PathParts, PathElements) {
  EXPECT_TRUE(IsPathElement(QStringLiteral("KQ")));
  EXPECT_TRUE(IsPathElement(QStringLiteral("a..b")));
  for (const QString& bad :
       {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a\\b"),
        QStringLiteral("/"), QString(QStringLiteral("a")) + QChar(0) + u'b'})
    EXPECT_FALSE(IsPathElement(bad)) << bad.toStdString();
}

class DiskTest : public SessionFixture {
 protected:
  QString programLog() const { return dataPath + ProgramInfo::FileName() + QStringLiteral(".log"); }
  // Returns the path so a call can supply an argument directly; a failed open is recorded as a
  // test failure without stopping the test.
  QString write(const QString& path, const QByteArray& content = "data") {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }
};

TEST_F(DiskTest, FileAndFolderTests) {
  const QString file = write(root + QStringLiteral("a.txt"));
  struct Case {
    QString path;
    bool isFile;
    bool isDir;
  };
  const Case cases[] = {
      {file, true, false},
      {root + QStringLiteral("data"), false, true},
      {root + QStringLiteral("data/"), false, true},
      {QString(root).replace(u'/', u'\\') + QStringLiteral("a.txt"), true, false},  // read from data
      {root + QStringLiteral("missing.txt"), false, false},
      {QString(), false, false},
      {QStringLiteral("   "), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.isFile) << c.path.toStdString();
    EXPECT_EQ(DirExists(c.path), c.isDir) << c.path.toStdString();
  }
  EXPECT_EQ(GetTempFolder(), tempPath);
  // Relative paths resolve against the current folder with ".." collapsed, and a trailing
  // separator is kept, as the comparison with dataPath shows.
  EXPECT_EQ(GetFullPath(QStringLiteral("x/../b.txt")), QDir::currentPath() + QStringLiteral("/b.txt"));
  EXPECT_EQ(GetFullPath(root + QStringLiteral("data/../data/")), dataPath);
  EXPECT_EQ(GetFullPath(QString()), QString());
}

TEST_F(DiskTest, RenameAndDelete) {
  const QString a = write(root + QStringLiteral("a.txt"));
  EXPECT_TRUE(RenameFile(a, root + QStringLiteral("b.txt")));
  EXPECT_FALSE(FileExists(a));
  EXPECT_TRUE(FileExists(root + QStringLiteral("b.txt")));
  // Renaming fails both when the source is missing and when the target already exists, so nothing
  // is overwritten.
  EXPECT_FALSE(RenameFile(a, root + QStringLiteral("c.txt")));  // gone
  write(root + QStringLiteral("c.txt"));
  EXPECT_FALSE(RenameFile(root + QStringLiteral("b.txt"), root + QStringLiteral("c.txt")));  // the target exists

  // Names that would leave the folder are ignored.
  const QString victim = write(root + QStringLiteral("victim.txt"));
  // Neither "../victim.txt" nor ".." is deleted, since each names something outside the given
  // folder.
  DeleteFileIn(dataPath, QStringLiteral("../victim.txt"));
  DeleteFileIn(dataPath + QStringLiteral("Template"), QStringLiteral(".."));
  EXPECT_TRUE(FileExists(victim));
  // A folder given without its final separator still joins correctly with the name.
  DeleteFileIn(root.chopped(1), QStringLiteral("victim.txt"));  // a folder without its final separator
  EXPECT_FALSE(FileExists(victim));
  // A file that does not exist is expected to be passed over without an error.
  DeleteFileIn(root, QStringLiteral("never-there.txt"));
}

TEST_F(DiskTest, UniqueFileNames) {
  // Eight digits with a nonzero first digit plus the extension, so ".doc" names are 12 characters
  // long; with no extension the name is just the eight digits.
  const QRegularExpression form(QStringLiteral("^[1-9]\\d{7}\\.doc$"));
  for (int i = 0; i < 50; ++i) {
    const QString name = UniqueFileName(QString(), QStringLiteral(".doc"));
    EXPECT_EQ(name.size(), 12);
    EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
  }
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}$")).match(UniqueFileName(QString(), QString())).hasMatch());
  // Each name is written before the next call, so every new name has to avoid the files created
  // before it.
  for (int i = 0; i < 20; ++i) {
    const QString name = UniqueFileName(root, QStringLiteral(".txt"));
    EXPECT_FALSE(QFile::exists(root + name));
    write(root + name);
  }
}

TEST_F(DiskTest, CopyingFiles) {
  const QString source = write(root + QStringLiteral("src.mdb"), "new content");
  const QString target = write(root + QStringLiteral("dst.mdb"), "old");
  // A source another program holds open is copied all the same.
  QFile holder(source);
  ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
  EXPECT_TRUE(KopierFil(source, target));
  EXPECT_EQ(readFile(target), QByteArray("new content"));
  EXPECT_TRUE(KopierFilWithEvents(source, root + QStringLiteral("dst2.mdb")));
  holder.close();

  struct Case {
    QString from;
    QString to;
    int number;
    const char* description;
  };
  const Case failures[] = {
      {root + QStringLiteral("missing.mdb"), target, 53, "File not found"},
      {source, root + QStringLiteral("nofolder/x.mdb"), 76, "Path not found"},
  };
  QByteArray expected;
  for (const Case& c : failures) {
    EXPECT_FALSE(KopierFil(c.from, c.to));
    // Each failing KopierFil appends one line to KQ.log, ending in CRLF, with the error number and
    // description. CopyFileSafe throws a Vb::Error with the same number and adds no line, as the
    // exact log comparison below shows.
    expected += "13-12-26 9:05\t" +
                QStringLiteral("Fejl:  %1: Copyfile from %2 to %3. %4 i KopierFil")
                    .arg(c.number)
                    .arg(c.from, c.to, QLatin1String(c.description))
                    .toUtf8() +
                "\r\n";
    try {
      CopyFileSafe(c.from, c.to);
      ADD_FAILURE() << "CopyFileSafe should throw";
    } catch (const Vb::Error& e) {
      EXPECT_EQ(e.number(), c.number);
    }
  }
  EXPECT_EQ(readFile(dataPath + QStringLiteral("KQ.log")), expected);
}

TEST_F(DiskTest, CopyFileApi) {
  const QString source = write(root + QStringLiteral("src.txt"), "one");
  const QString target = root + QStringLiteral("dst.txt");
  // With the third argument true the copy fails if the target exists; with false it overwrites.
  // Only the failed copy is logged, with the errno value EEXIST.
  EXPECT_TRUE(CopyFileApi(source, target, true));
  EXPECT_FALSE(CopyFileApi(source, target, true));  // the target exists now
  write(source, "two");
  EXPECT_TRUE(CopyFileApi(source, target, false));
  EXPECT_EQ(readFile(target), QByteArray("two"));
  EXPECT_EQ(readFile(dataPath + QStringLiteral("KQ.log")),
            QStringLiteral("13-12-26 9:05\tCopyfile from %1 to %2 failed. GetLastError: %3: \t<No VB Error Code>\r\n")
                .arg(source, target)
                .arg(EEXIST)
                .toUtf8());
}

TEST_F(DiskTest, ValidatePathExistence) {
  const QString cwd = QDir::currentPath();
  struct Case {
    QString base;
    QString sub;
    bool result;
    bool made;       // the folder exists afterwards
    QString logged;  // the user log's text ("" for none)
  };
  const QString missingBase = root + QStringLiteral("nobase/");
  // Existing folders under dataPath pass silently. Missing ones under documentPath are created and
  // logged as AutoCreated, with backslashes logged as forward slashes. A missing base gives false
  // and still logs. "..", a separator and a NUL are refused with error 52, even when the folder
  // exists.
  const Case cases[] = {
      {dataPath, QStringLiteral("Template"), true, true, {}},
      {dataPath, QString(), true, true, {}},
      {documentPath, QStringLiteral("HP"), true, true,
       QStringLiteral("ValidatePathExistence.AutoCreated ") + documentPath + QStringLiteral("HP")},
      {QString(documentPath).replace(u'/', u'\\'), QStringLiteral("JO"), true, true,
       QStringLiteral("ValidatePathExistence.AutoCreated ") + documentPath + QStringLiteral("JO")},
      {missingBase, QStringLiteral("Common"), false, false,
       QStringLiteral("ValidatePathExistence.AutoCreated ") + missingBase + QStringLiteral("Common")},
      {dataPath, QStringLiteral(".."), false, true,  // refused, though the folder it names exists
       QStringLiteral("ValidatePathExistence ") + dataPath + QStringLiteral("..: \tErr #52 - Bad file name or number")},
      {dataPath, QStringLiteral("a/b"), false, false,
       QStringLiteral("ValidatePathExistence ") + dataPath +
           QStringLiteral("a/b: \tErr #52 - Bad file name or number")},
      {dataPath, QStringLiteral("x") + QChar(0) + QStringLiteral("y"), false, false,
       QStringLiteral("ValidatePathExistence ") + dataPath + QStringLiteral("x") + QChar(0) +
           QStringLiteral("y: \tErr #52 - Bad file name or number")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.base + c.sub).toStdString());
    // The log is removed before each case so that each case's text is read on its own.
    QFile::remove(dataPath + QStringLiteral("KQ.log"));
    EXPECT_EQ(ValidatePathExistence(c.base, c.sub), c.result);
    // Backslashes are turned into forward slashes so the existence check looks at the same folder
    // the call used.
    EXPECT_EQ(QDir(QString(c.base + c.sub).replace(u'\\', u'/')).exists(), c.made);
    EXPECT_EQ(QDir::currentPath(), cwd);
    const QByteArray log = readFile(dataPath + QStringLiteral("KQ.log"));
    EXPECT_EQ(log, c.logged.isEmpty() ? QByteArray() : "13-12-26 9:05\t" + c.logged.toUtf8() + "\r\n");
  }
  // The refused and failed cases leave behind neither the missing base nor any parent folder.
  EXPECT_FALSE(QDir(missingBase).exists());
  EXPECT_FALSE(QDir(dataPath + QStringLiteral("a")).exists());
  EXPECT_FALSE(QDir(dataPath + QStringLiteral("x")).exists());
}

}  // namespace
