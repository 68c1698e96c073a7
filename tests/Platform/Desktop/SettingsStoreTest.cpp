// The settings store: INI files in the user's configuration folder, read back
// by a second store, a plain QSettings and the next process; machine-wide
// values from the system configuration folders.
#include "SettingsStore.h"
#include "TestSupport.h"
#include "modPersistenceUtil.h"
#include "modRegistry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

using namespace Desktop;

namespace {

// Makes the parent folders first, so that files can go into nested configuration folders.
// ASSERT_TRUE in a void helper only leaves the helper.
void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(path.left(path.lastIndexOf(u'/')));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(content);
}

// One INI file per application, "<name>.ini", in the given folder. Sections written with
// backslashes become nested groups, as the QSettings reads below show.
TEST(IniSettingsStore, ValuesLiveInTheApplicationsIniFileBySection) {
  auto dir = TestSupport::scratchDir();
  IniSettingsStore store(dir->path());
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("DPATH"), QStringLiteral("ServerPath"),
                     QStringLiteral("/srv/tavmir/"));
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Form\\kontaktform\\grd(2)"),
                     QStringLiteral("ColsWidth"), QStringLiteral("3-1440-2000-800-"));
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("List\\skund\\cbo"), QStringLiteral("List(0)"),
                     QStringLiteral("a;b=c \"d\""));

  // A second store on the same folder, and QSettings on the file itself, read them.
  IniSettingsStore again(dir->path());
  EXPECT_EQ(again.userValue(QStringLiteral("TheTavmir6"), QStringLiteral("DPATH"), QStringLiteral("ServerPath")),
            QStringLiteral("/srv/tavmir/"));
  EXPECT_EQ(
      again.userValue(QStringLiteral("TheTavmir6"), QStringLiteral("List\\skund\\cbo"), QStringLiteral("List(0)")),
      QStringLiteral("a;b=c \"d\""));
  // A missing key, or another application's name, gives no value at all rather than an empty one.
  EXPECT_FALSE(again.userValue(QStringLiteral("TheTavmir6"), QStringLiteral("DPATH"), QStringLiteral("Missing")));
  EXPECT_FALSE(again.userValue(QStringLiteral("TheTavmir5"), QStringLiteral("DPATH"), QStringLiteral("ServerPath")));

  const QString file = dir->path() + QStringLiteral("/TheTavmir6.ini");
  ASSERT_TRUE(QFile::exists(file));
  QSettings ini(file, QSettings::IniFormat);
  EXPECT_EQ(ini.value(QStringLiteral("DPATH/ServerPath")).toString(), QStringLiteral("/srv/tavmir/"));
  EXPECT_EQ(ini.value(QStringLiteral("Form/kontaktform/grd(2)/ColsWidth")).toString(),
            QStringLiteral("3-1440-2000-800-"));
  EXPECT_TRUE(ini.childGroups().contains(QStringLiteral("DPATH")));
  // The user's own file: read and written by the user alone, after every write.
  EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  // An application name that is not a plain file name names no file.
  store.setUserValue(QStringLiteral("../evil"), QStringLiteral("DPATH"), QStringLiteral("x"), QStringLiteral("y"));
  // An application name holding a path step writes no file outside the folder.
  EXPECT_FALSE(QFile::exists(dir->path() + QStringLiteral("/../evil.ini")));
}

// Each system folder is searched in the order given, for the key path's file, in its [General]
// group. Quotes around a value are removed.
TEST(IniSettingsStore, MachineValuesComeFromTheSystemFolders) {
  auto dir = TestSupport::scratchDir();
  const QString first = dir->path() + QStringLiteral("/xdg1");
  const QString second = dir->path() + QStringLiteral("/xdg2");
  writeFile(second + QStringLiteral("/Kestrova/The Tavmir.ini"), "[General]\nDefaultLanguage=4\nOther=\"2\"\n");
  IniSettingsStore store(dir->path() + QStringLiteral("/user"), {first, second});
  const QString key = QStringLiteral("Software\\Kestrova\\The Tavmir");
  EXPECT_EQ(store.registryValue(RegistryRoot::LocalMachine, key, QStringLiteral("DefaultLanguage")),
            QStringLiteral("4"));
  EXPECT_EQ(store.registryValue(RegistryRoot::LocalMachine, key, QStringLiteral("Other")), QStringLiteral("2"));
  // The first folder that holds the value wins.
  writeFile(first + QStringLiteral("/Kestrova/The Tavmir.ini"), "[General]\nDefaultLanguage=\"3\"\n");
  // The first folder now holds "3", which hides the second folder's "4". Other, absent from the
  // first folder, still comes from the second.
  EXPECT_EQ(store.registryValue(RegistryRoot::LocalMachine, key, QStringLiteral("DefaultLanguage")),
            QStringLiteral("3"));
  EXPECT_EQ(store.registryValue(RegistryRoot::LocalMachine, key, QStringLiteral("Other")), QStringLiteral("2"));
  EXPECT_FALSE(store.registryValue(RegistryRoot::LocalMachine, key, QStringLiteral("Missing")));
  // Values under the CurrentUser root are not read from the system folders.
  EXPECT_FALSE(store.registryValue(RegistryRoot::CurrentUser, key, QStringLiteral("DefaultLanguage")));
  // A key path cannot climb out of the configuration folders.
  EXPECT_EQ(IniSettingsStore::keyPathFile(QStringLiteral("Software\\..\\..\\etc\\passwd")), QString());
  // keyPathFile drops the leading "Software", turns backslashes into "/" and adds ".ini". A path
  // holding ".." gives an empty string.
  EXPECT_EQ(IniSettingsStore::keyPathFile(key), QStringLiteral("Kestrova/The Tavmir.ini"));

  ScopedSettings scope(store);
  EXPECT_EQ(modRegistry::GetMachineValue(QStringLiteral("DefaultLanguage")), QStringLiteral("3"));
  EXPECT_EQ(modRegistry::GetMachineValue(QStringLiteral("Missing")), QString());
  QString value;
  long error = -1;
  EXPECT_FALSE(
      modRegistry::ReadRegistryValue(RegistryRoot::LocalMachine, key, QStringLiteral("Missing"), value, error));
  // error is 2 for a missing value and 0 for a value that is found.
  EXPECT_EQ(error, 2);
  EXPECT_TRUE(modRegistry::ReadRegistryValue(RegistryRoot::LocalMachine, key, QStringLiteral("Other"), value, error));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(value, QStringLiteral("2"));
}

// ---- from one process to the next ----------------------------------------------------

// Run as a child process (TAVMIR_SETTINGS_CHILD names what to do): writes a value, or
// checks one and fails when it differs. Skipped in a normal run.
TEST(SettingsChildProcess, Step) {
  // Only runChild sets this variable, so in a normal run this test is skipped.
  const QString step = qEnvironmentVariable("TAVMIR_SETTINGS_CHILD");
  if (step.isEmpty()) GTEST_SKIP() << "runs only as the child of the cross-process test";
  if (step == QLatin1String("write")) {
    modPersistenceUtil::SaveUserSetting(QStringLiteral("DPATH"), QStringLiteral("Language"), QStringLiteral("1"),
                                        QStringLiteral("4"));
    modPersistenceUtil::SaveUserSetting(QStringLiteral("Debug"), QStringLiteral("CurrentStep"), QStringLiteral("3"));
  } else {
    EXPECT_EQ(modPersistenceUtil::GetUserSetting(QStringLiteral("Form\\MDIForm1"), QStringLiteral("WindowState"),
                                                 QStringLiteral("2")),
              QStringLiteral("0"));
  }
}

// Runs this same test binary, filtered to the child step, with XDG_CONFIG_HOME set to the scratch
// folder. The child's exit code is nonzero if a check in it failed, and -1 means it did not finish
// within 60 seconds.
int runChild(const QString& configHome, const QString& step) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  env.insert(QStringLiteral("TAVMIR_KEEP_XDG"), QStringLiteral("1"));  // the child reads the folder it is given
  env.insert(QStringLiteral("TAVMIR_SETTINGS_CHILD"), step);
  // The offscreen platform lets the child run without a display.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SettingsChildProcess.Step")});
  if (!child.waitForFinished(60000)) return -1;
  return child.exitCode();
}

// Round trip across processes: a child writes and this process reads from the same folder, then
// this process writes and a second child checks the value.
TEST(SettingsAcrossProcesses, WhatOneProcessWritesTheNextReads) {
  auto dir = TestSupport::scratchDir();
  ASSERT_EQ(runChild(dir->path(), QStringLiteral("write")), 0);
  IniSettingsStore store(dir->path());
  ScopedSettings scope(store);
  EXPECT_EQ(modPersistenceUtil::GetUserSetting(QStringLiteral("DPATH"), QStringLiteral("Language")),
            QStringLiteral("4"));
  EXPECT_EQ(modPersistenceUtil::GetUserSetting(QStringLiteral("Debug"), QStringLiteral("CurrentStep")),
            QStringLiteral("3"));

  modPersistenceUtil::SaveUserSetting(QStringLiteral("Form\\MDIForm1"), QStringLiteral("WindowState"),
                                      QStringLiteral("2"), QStringLiteral("0"));
  EXPECT_EQ(runChild(dir->path(), QStringLiteral("read")), 0);
}

}  // namespace
