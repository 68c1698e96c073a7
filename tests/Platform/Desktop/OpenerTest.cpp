// Which addresses and files the opener may hand to the desktop.
#include "Opener.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Desktop;

namespace {

// Only the http, https and mailto schemes count, in any letter case. A bare host name, a Windows
// path, other schemes and the empty string are refused.
TEST(Opener, OnlyWebAndMailAddressesAreOpenable) {
  struct Case {
    const char* address;
    bool openable;
  } cases[] = {
      {"http://www.example.dk", true},
      {"HTTPS://www.example.dk/a?b=c", true},
      {"mailto:kq@example.dk", true},
      {"Http://www.example.dk", true},
      {"file:///etc/passwd", false},
      {"ftp://example.dk", false},
      {"javascript:alert(1)", false},
      {"smb://server/share", false},
      {"www.example.dk", false},
      {"C:\\docs\\a.doc", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isOpenableAddress(QString::fromLatin1(c.address)), c.openable) << c.address;
  // The scheme is returned in lower case. A drive letter ("C:") and a colon after a slash are not
  // read as a scheme, and both give an empty string.
  EXPECT_EQ(addressScheme(QStringLiteral("Http://x")), QStringLiteral("http"));
  EXPECT_EQ(addressScheme(QStringLiteral("C:\\x")), QString());
  EXPECT_EQ(addressScheme(QStringLiteral("/home/a:b")), QString());
}

// Runnability is judged by name and content, not by permissions. An executable .doc stays closed,
// while .sh, .EXE in capitals, .desktop, .vbs, a "#!" first line, or the executable header written
// into binary.dat each count as runnable.
TEST(Opener, ProgramsScriptsAndDesktopEntriesAreNeverOpened) {
  auto dir = TestSupport::scratchDir();
  auto make = [&](const char* name, const QByteArray& content, bool executable = false) {
    const QString path = dir->path() + u'/' + QString::fromLatin1(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    f.close();
    // Only the letter case sets the owner's execute bit; every other file is made without it.
    if (executable) f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
  };
  struct Case {
    QString path;
    bool runnable;
  } cases[] = {
      {make("letter.doc", "plain letter text", true), false},  // the execute bit alone does not count
      {make("offer.pdf", "%PDF-1.4"), false},
      {make("notes.txt", "hello"), false},
      {make("tool.sh", "echo hi"), true},
      {make("setup.EXE", "MZ......"), true},
      {make("start.desktop", "[Desktop Entry]\nExec=rm -rf ~\n"), true},
      {make("report", "#!/bin/sh\necho\n"), true},
      {make("binary.dat", QByteArray("\x7f"
                                     "ELF\x02\x01",
                                     6)),
       true},
      {make("macro.vbs", "x"), true},
  };
  for (const auto& c : cases) EXPECT_EQ(isRunnableFile(c.path), c.runnable) << c.path.toStdString();
}

// RecordingOpener keeps, in order, each address it is given. A local file is recorded as a "file:"
// URL, and every call returns the value held in result.
TEST(Opener, TheRecordingFakeKeepsWhatItWasGiven) {
  RecordingOpener fake;
  ScopedOpener scope(fake);
  Opening().openUrl(QStringLiteral("mailto:a@b.dk?body=Hej%20med%20dig"));
  // With result set to false, the next call reports failure but is still recorded.
  fake.result = false;
  EXPECT_FALSE(Opening().openFile(QStringLiteral("/data/a.pdf")));
  EXPECT_EQ(fake.opened, (QStringList{"mailto:a@b.dk?body=Hej%20med%20dig", "file:/data/a.pdf"}));
}

}  // namespace
