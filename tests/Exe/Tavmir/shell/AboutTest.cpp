// The About box: the version line's formats, the contact text, the system
// information and the support e-mail.
#include "SessionFixture.h"

#include "Aboutform.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetWorkspace.h"
#include "Opener.h"
#include "ProgramInfo.h"
#include "TARGET.h"
#include "modVersionCheck.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Fixture with helpers that append a newer row to the open database's version history and write
// raw bytes to a file. TearDown resets modVersionCheck first, so a version read by setDbVersion in
// one test does not carry into the next.
class AboutTest : public SessionFixture {
 protected:
  void TearDown() override {
    modVersionCheck::Reset();
    SessionFixture::TearDown();
  }
  // The database's version history ends with `version`.
  void setDbVersion(const QString& version) {
    // Each row is dated 1 January of year_, and year_ then goes up by one. The first call writes
    // 2030 and the next writes 2031, so each new row is the latest by date. ReadDbVersion re-reads
    // right away, so the next form sees the new version.
    DatabaseContext::instance().Database()->Execute(
        QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('%1', #01/01/%2#)")
            .arg(version)
            .arg(year_++));
    modVersionCheck::ReadDbVersion();
  }
  int year_ = 2030;  // each version is newer than the one before
  void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE inside a void helper only returns from the helper. The test itself goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

// The minor parts are padded to two digits and the revision and build to four: 6, 0, 123 with
// 6.3.12 gives 6.00.0123 and 6.03.0012. A null QDate leaves out the date part. The widths are
// minimums, so 12 and 15 in the third case are printed as they are.
TEST_F(AboutTest, TheVersionLineWritesEachNumberInItsWidth) {
  const struct {
    int major, minor, revision;
    DbVersionInfo db;
    const char* line;
  } cases[] = {
      {6, 0, 123, {6, 3, 12}, "Version 6.00.0123   (MDB: 6.03.0012)"},
      {6, 0, 123, {5, 10, 7}, "Version 6.00.0123   (MDB: 5.10.0007)"},
      {12, 15, 4567, {3, 0, 0}, "Version 12.15.4567   (MDB: 3.00.0000)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Aboutform::VersionLine(c.major, c.minor, c.revision, QDate(), c.db), QString::fromLatin1(c.line));
  const QDate date(2000, 12, 13);
  // The date text is built from the default QLocale at run time, so the expectation holds under
  // any locale the tests run in.
  EXPECT_EQ(Aboutform::VersionLine(6, 0, 123, date, {6, 3, 12}), QStringLiteral("Version 6.00.0123 - ") +
                                                                     QLocale().toString(date, QLocale::ShortFormat) +
                                                                     QStringLiteral("   (MDB: 6.03.0012)"));
}

TEST_F(AboutTest, TheWindowShowsTheOpenDatabasesVersion) {
  // The expected builds, 0002 and then 0003, rise by one with each row setDbVersion adds. They are
  // not part of the stored text.
  for (const auto& [stored, shown] : {std::pair{"5.10", "(MDB: 5.10.0002)"}, std::pair{"6.3", "(MDB: 6.03.0003)"}}) {
    setDbVersion(QString::fromLatin1(stored));
    Aboutform about;
    const QString line = about.findChild<QLabel*>(QStringLiteral("lbl_0"))->text();
    EXPECT_TRUE(line.endsWith(QString::fromLatin1(shown))) << line.toStdString();
    // The prefix is built from ProgramInfo with the same padding as VersionLine, so the test does
    // not tie itself to one program version.
    EXPECT_TRUE(line.startsWith(QStringLiteral("Version %1.%2.%3")
                                    .arg(ProgramInfo::VersionMajor())
                                    .arg(ProgramInfo::VersionMinor(), 2, 10, QLatin1Char('0'))
                                    .arg(ProgramInfo::VersionRevision(), 4, 10, QLatin1Char('0'))));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lbl_1"))->text(), ProgramInfo::LegalCopyright());
  }
}

// Each case overwrites the same Contact.Txt in the folder and reads it back. Every line comes out
// ending in CR LF, including the last, and an empty file gives an empty string. As the last two
// cases expect, bytes that are not valid UTF-8 are read as Latin-1.
TEST_F(AboutTest, TheContactTextEndsEveryLineWithCrLf) {
  const QString folder = root + QStringLiteral("program/");
  QDir().mkpath(folder);
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"no final line break", "Kestrova\nSupport", QStringLiteral("Kestrova\r\nSupport\r\n")},
      {"windows line breaks", "Kestrova\r\nSupport\r\n", QStringLiteral("Kestrova\r\nSupport\r\n")},
      {"an empty line inside", "A\n\nB\n", QStringLiteral("A\r\n\r\nB\r\n")},
      {"empty file", "", QString()},
      {"utf-8",
       "K\xc3\xb8"
       "benhavn",
       QStringLiteral("København\r\n")},
      {"latin-1",
       "K\xf8"
       "benhavn\nM\xfcnchen",
       QStringLiteral("København\r\nMünchen\r\n")},
  };
  for (const auto& c : cases) {
    writeFile(folder + QStringLiteral("Contact.Txt"), c.bytes);
    EXPECT_EQ(Aboutform::ContactText(folder), c.text) << c.name;
  }
  // The name in another case is found too.
  QFile::remove(folder + QStringLiteral("Contact.Txt"));
  // The lower-case file name is still found, so the lookup does not depend on the case of the
  // name.
  writeFile(folder + QStringLiteral("contact.txt"), "Local support");
  EXPECT_EQ(Aboutform::ContactText(folder), QStringLiteral("Local support\r\n"));
  // Without the file: the installation's text, in the same form.
  QFile::remove(folder + QStringLiteral("contact.txt"));
  // With no file in the folder, the built-in text is used and normalised the same way. It ends in
  // CR LF, the support address ends its line, and no bare double LF is left.
  const QString builtin = Aboutform::ContactText(folder);
  EXPECT_TRUE(builtin.endsWith(QStringLiteral("\r\n")));
  EXPECT_TRUE(builtin.contains(QStringLiteral("support@kestrova.example\r\n")));
  EXPECT_FALSE(builtin.contains(QStringLiteral("\n\n")));
}

TEST_F(AboutTest, SysinfoShowsTheMachineAndTheDatabaseLibrary) {
  Aboutform about;
  // The box is expected before the click because cmd_1 opens it during the click. Its text must
  // carry the database library's version.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("SQLite: ") + Jet::Workspace::LibraryVersion());
  QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("cmd_1")), Qt::LeftButton);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  const QString text = dialogs.asked().front().text;
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\nCPU: ")));
  EXPECT_TRUE(text.contains(QStringLiteral("Total Physical Memory: ")));
  // The pattern matches any LF whose preceding character is not CR, so it flags a Unix-style line
  // break anywhere after the first character.
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  EXPECT_EQ(dialogs.asked().front().title, QStringLiteral("Sysinfo"));
}

TEST_F(AboutTest, TheRightButtonOpensASupportMailWithTheVersionLine) {
  Desktop::RecordingOpener opener;
  // Opened addresses are recorded in opener.opened, and the test reads them from there.
  Desktop::ScopedOpener scope(opener);
  setDbVersion(QStringLiteral("6.3"));
  Aboutform about;
  const QString version = about.findChild<QLabel*>(QStringLiteral("lbl_0"))->text();
  // A right-button release on cmd_2, not a left click, is what starts the mail.
  QTest::mouseRelease(about.findChild<QPushButton*>(QStringLiteral("cmd_2")), Qt::RightButton);
  ASSERT_EQ(opener.opened.size(), 1);
  const QString mail = opener.opened.front();
  EXPECT_TRUE(mail.startsWith(QStringLiteral("mailto:support@kestrova.example?subject=")));
  EXPECT_TRUE(mail.contains(TARGET::UrlEncode(QStringLiteral("\r\n\r\n\r\n") + version + QStringLiteral("\r\n") +
                                              ProgramInfo::LegalCopyright())))
      << mail.toStdString();
  EXPECT_TRUE(mail.contains(TARGET::UrlEncode(QStringLiteral("System Info:\r\n"))));
  EXPECT_TRUE(dialogs.asked().empty()) << "the right button shows no message";

  // The link opens the product's web address.
  QTest::mouseClick(about.findChild<QLabel*>(QStringLiteral("lblLink")), Qt::LeftButton);
  // The second recorded address comes from the lblLink click and follows the mail.
  ASSERT_EQ(opener.opened.size(), 2);
  EXPECT_EQ(opener.opened.back(), QStringLiteral("http://www.kestrova.example"));
}

}  // namespace
