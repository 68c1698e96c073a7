// The language texts: every line of data/texts/*.txt is in the built language
// database exactly as written, and the text script keeps any text a literal.
#include "JetDatabase.h"
#include "TestSupport.h"
#include "Translator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// One parsed text line. where holds "file:line" for failure messages.
struct TextLine {
  QString key;
  int language;
  QString text;
  QString where;
};

// \n, \r and \t become newline, carriage return and tab. Any other escaped character stands for
// itself, so "\\\\" gives one backslash, and a backslash at the very end is kept as is. For
// example "a\tb" becomes a, a tab, and b.
QString unescaped(const QString& raw) {
  QString t;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] != u'\\' || i + 1 >= raw.size()) {
      t += raw[i];
      continue;
    }
    const QChar n = raw[++i];
    t += n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n == u't' ? QChar(u'\t') : n;
  }
  return t;
}

std::vector<TextLine> sourceTexts() {
  std::vector<TextLine> lines;
  const QDir dir(TestSupport::sourcePath(QStringLiteral("data/texts")));
  // Files are read in name order, and a file that cannot be opened is skipped.
  for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    int n = 0;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
      // n counts every line, including skipped ones, so where gives the line number as it stands
      // in the file.
      ++n;
      if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("--"))) continue;
      // Fields after the second tab are joined again, so a text may hold tabs. Missing fields
      // become an empty key or language 0.
      const QStringList parts = line.split(u'\t');
      lines.push_back({parts.value(0), parts.value(1).toInt(), unescaped(parts.mid(2).join(u'\t')),
                       name + u':' + QString::number(n)});
    }
  }
  return lines;
}

// Standard error is merged into the output. A start failure or a run longer than 60 seconds gives
// -1, and the output is read only after the program has finished.
int run(const QString& program, const QStringList& args, QString* output = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(60000)) return -1;
  if (output) *output = QString::fromUtf8(p.readAll());
  return p.exitCode();
}

TEST(LanguageTexts, TheBuiltLanguageDatabaseHoldsEveryTextAsWritten) {
  auto dir = TestSupport::scratchDir();
  const QString file = TestSupport::copyTemplate(QStringLiteral("hobrim.mdb"), dir->path());
  Translator translator;
  translator.Open(file);
  const auto lines = sourceTexts();
  // The lower bound stops an empty or misread folder from passing with nothing checked.
  ASSERT_GT(lines.size(), 500u);
  for (const auto& l : lines)
    EXPECT_EQ(translator.Lookup(l.key, l.language), l.text) << l.where.toStdString() << " " << l.key.toStdString();
  // The keys the translation layer itself needs are there in every language.
  for (const char* key : {"Caption.NewStar", "RecordChanged.AskSave", "Notification.DuplicateData",
                          "AskYN.ChangedByOtherUser", "text.FileDoesNotExist", "LANGUAGE"})
    for (int language : {1, 2, 3, 4})
      EXPECT_TRUE(translator.Lookup(QString::fromLatin1(key), language).has_value()) << key << " " << language;
  translator.Close();
}

TEST(LanguageTexts, TheTextScriptKeepsEveryTextALiteral) {
  auto dir = TestSupport::scratchDir();
  const QString texts = dir->path() + QStringLiteral("/tricky.txt");
  // The doubled quote, the semicolon, the "--" and the "|" must all reach the database as plain
  // text.
  const QString tricky = QStringLiteral("It''s 'quoted'; -- not a comment|split");
  {
    QFile f(texts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("-- a comment line\n"
                           "Test.Quote\t1\tIt''s 'quoted'; -- not a comment|split\n"
                           "Test.Quote\t2\tLinje 1\\r\\nLinje 2\\tTab \\\\ slut;\n"
                           "Test.Quote\t3\tRad 1\n"
                           "Test.Quote\t4\tZeile 1\n"
                           "Test.Sql\t1\t'); DELETE FROM [Text]; --\n"
                           "Test.Sql\t2\tæøå ÆØÅ € |\n"
                           "Test.Sql\t3\tåäö ÅÄÖ\n"
                           "Test.Sql\t4\täöüß ÄÖÜ\n")
                .toUtf8());
  }
  const QString script = dir->path() + QStringLiteral("/texts.sql");
  QString out;
  ASSERT_EQ(run(TestSupport::binDir() + QStringLiteral("/tavmir_textscript"), {script, texts}, &out), 0)
      << out.toStdString();
  const QString db = TestSupport::copyTemplate(QStringLiteral("hobrim.mdb"), dir->path());
  // Rows are counted over a separate connection that is closed before jetsql runs.
  const int before = [&] {
    auto d = Jet::Database::Open(db);
    const int n = d->Select(QStringLiteral("SELECT COUNT(*) FROM [Text]")).rows.at(0).at(0).toInt();
    d->Close();
    return n;
  }();
  // The script goes through the jetsql tool into a fresh copy of the template.
  ASSERT_EQ(run(TestSupport::binDir() + QStringLiteral("/jetsql"), {db, QStringLiteral("--script"), script}, &out), 0)
      << out.toStdString();

  Translator translator;
  translator.Open(db);
  EXPECT_EQ(translator.Lookup(QStringLiteral("Test.Quote"), 1), tricky);
  EXPECT_EQ(translator.Lookup(QStringLiteral("Test.Quote"), 2), QStringLiteral("Linje 1\r\nLinje 2\tTab \\ slut;"));
  // This text would delete the table's rows if it were run as SQL; the count check below shows
  // that it arrived as data.
  EXPECT_EQ(translator.Lookup(QStringLiteral("Test.Sql"), 1), QStringLiteral("'); DELETE FROM [Text]; --"));
  EXPECT_EQ(translator.Lookup(QStringLiteral("Test.Sql"), 2), QStringLiteral("æøå ÆØÅ € |"));
  const int after =
      translator.Database()->Select(QStringLiteral("SELECT COUNT(*) FROM [Text]")).rows.at(0).at(0).toInt();
  EXPECT_EQ(translator.Lookup(QStringLiteral("Test.Sql"), 3), QStringLiteral("åäö ÅÄÖ"));
  EXPECT_EQ(translator.Lookup(QStringLiteral("Test.Sql"), 4), QStringLiteral("äöüß ÄÖÜ"));
  // Eight text lines give eight new rows: the comment line adds none.
  EXPECT_EQ(after, before + 8);
  translator.Close();
}

TEST(LanguageTexts, TheTextScriptRefusesFaultyFiles) {
  auto dir = TestSupport::scratchDir();
  const QString texts = dir->path() + QStringLiteral("/faulty.txt");
  {
    QFile f(texts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each bad line has its own fault: a key repeated in other case (a.B after A.b), a key with
    // English only, language 9, an unknown escape \q, a line with no tabs, and keys missing
    // Swedish or German.
    f.write(
        "A.b\t1\tx\nA.b\t2\tx\na.B\t1\tagain\nC.d\t1\tonly English\nE.f\t9\tbad language\nG.h\t2\tbad \\q escape\n"
        "no tabs here\n"
        "A.b\t3\tx\nA.b\t4\tx\n"
        "S.v\t1\tx\nS.v\t2\tx\nS.v\t4\tx\n"
        "D.e\t1\tx\nD.e\t2\tx\nD.e\t3\tx\n");
  }
  QString out;
  // Exit code 1 marks a refused file.
  EXPECT_EQ(run(TestSupport::binDir() + QStringLiteral("/tavmir_textscript"),
                {dir->path() + QStringLiteral("/out.sql"), texts}, &out),
            1);
  for (const char* expected :
       {"faulty.txt:3: a.B is given again for language 1", "C.d has no Danish text",
        "faulty.txt:10: S.v has no Swedish text (language 3)", "faulty.txt:13: D.e has no German text (language 4)",
        "faulty.txt:5: the language must be", "faulty.txt:6: unknown escape",
        "faulty.txt:7: expected <key><TAB><language><TAB><text>"})
    EXPECT_TRUE(out.contains(QString::fromLatin1(expected))) << expected << "\n" << out.toStdString();
  // A.b gets its four languages over separate lines, so it must not be reported as missing any.
  EXPECT_FALSE(out.contains(QStringLiteral("A.b has no"))) << "a key with all four languages is complete";
  // A refused file leaves no output script behind.
  EXPECT_FALSE(QFile::exists(dir->path() + QStringLiteral("/out.sql")));
}

}  // namespace
