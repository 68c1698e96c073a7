/*
 * Prepares the program-button tests. A scoped launcher and opener are installed around the window
 * fixture's life, and the core and customer windows are registered. Helpers insert ProgButtons
 * rows, count them, set the installation's service runner, write shell scripts and wait for files
 * a launched program creates. They also collect the texts of the dialogs that were shown and read
 * the program log.
 */
#include "ProgButtonsFixture.h"

#include "DatabaseContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "RegisterCore.h"
#include "RegisterCustomers.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QThread>

void ProgButtonsFixture::SetUp() {
  // The scopes are installed before the base SetUp and released only after the base TearDown.
  launcherScope = std::make_unique<Desktop::ScopedLauncher>(launcher);
  openerScope = std::make_unique<Desktop::ScopedOpener>(opener);
  WindowFixture::SetUp();
}

void ProgButtonsFixture::registerWindows() {
  RegisterCore();
  RegisterCustomers();
}

void ProgButtonsFixture::TearDown() {
  unregisterAllWindows();
  // A data mutex left held by a test is released so the next test starts without it.
  if (modStdDataCtl::GetDataMutex()) modStdDataCtl::SetDataMutex(false);
  WindowFixture::TearDown();
  openerScope.reset();
  launcherScope.reset();
}

void ProgButtonsFixture::define(const QVariant& number, const QVariant& exeFile, const QVariant& commandLine,
                                const QVariant& caption, bool visible, bool customerNumber) {
  // The values bind to prmNumber through prmCust in the order of the vector.
  DatabaseContext::instance().Database()->Execute(
      QStringLiteral("INSERT INTO ProgButtons (ButtonNumber, ExeFile, CommandLine, ButtonCaption, ButtonVisible, "
                     "CustomerNumber) VALUES (prmNumber, prmExe, prmCmd, prmCaption, prmVisible, prmCust)"),
      std::vector<QVariant>{number, exeFile, commandLine, caption, visible, customerNumber});
}

int ProgButtonsFixture::rowCount() const {
  const auto t = DatabaseContext::instance().Database()->Select(QStringLiteral("SELECT Count(*) FROM ProgButtons"));
  // Count(*) always yields one row with one column.
  return t.rows[0][0].toInt();
}

void ProgButtonsFixture::setRunner(const QString& path) const {
  QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
  ini.setValue(QStringLiteral("Installation/ServiceRunner"), path);
}

// The body is prefixed with a /bin/sh line, and only the owner may read, write and run the file.
QString ProgButtonsFixture::writeScript(const QString& path, const QByteArray& body) const {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n" + body);
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

bool ProgButtonsFixture::waitForFile(const QString& path) {
  // Waits up to 30 seconds for the file, polling every 20 ms while processing events so the test's
  // own event loop keeps running. It returns false on timeout.
  QDeadlineTimer deadline(30000);
  while (!QFile::exists(path)) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

QStringList ProgButtonsFixture::messages() const {
  QStringList list;
  for (const auto& q : dialogs.asked()) list << q.text;
  return list;
}

QString ProgButtonsFixture::programLog() const { return QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile())); }
