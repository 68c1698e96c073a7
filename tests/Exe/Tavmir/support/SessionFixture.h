#pragma once
// The shared fixture of the program's tests: a fresh data folder with empty
// target.mdb, flet.mdb and hobrim.mdb copied from the templates, the folders
// the logon makes, a scripted dialog service that fails the test on any
// question it was not told to expect, a fixed clock, and (unless a test asks
// otherwise) the built-in administrator logged on: the session values and the
// bound main and merge databases.
#include "Clock.h"
#include "DialogService.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // True: SetUp logs the user on. A test of what happens before logon says false.
  virtual bool startLoggedOn() const { return true; }

  // The session of the built-in administrator KQ on the server place, with the
  // main database and the user's merge database bound.
  void logOn();
  // Releases the databases and clears the session, as before the first logon.
  void logOff();
  // Makes the logged-on user the installation's developer user (the developer flag and
  // the setting DeveloperUserId), with the user's row bound to the global context.
  void makeDeveloperUser();

  // A file's whole content ("" when it is missing).
  static QByteArray readFile(const QString& path);

  QString root;          // the scratch folder, ends with "/"
  QString tempPath;      // the temporary folder the program sees, no trailing "/"
  QString dataPath;      // the data folder: target.mdb, flet.mdb, hobrim.mdb; ends with "/"
  QString documentPath;  // the document folder; ends with "/"
  QString userPath;      // the user's own folder "<documentPath>KQ/"
  Desktop::ScriptedDialogService dialogs;
  Desktop::FixedClock clock;  // 13 December 2026 9:05

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<Desktop::ScopedDialogs> dialogScope_;
  std::unique_ptr<Desktop::ScopedClock> clockScope_;
  QByteArray savedTmpDir_;
  bool hadTmpDir_ = false;
  bool developerBound_ = false;
};
