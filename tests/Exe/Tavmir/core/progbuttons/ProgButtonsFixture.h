#pragma once
// A logged-on session with the translator in English, the bound controls served
// by the main database, a recording launcher and opener (a test that starts a real
// process steps out of them), and rows of ProgButtons made by define().
#include "Launcher.h"
#include "Opener.h"
#include "WindowFixture.h"

#include <QVariant>
#include <memory>

class ProgButtonsFixture : public WindowFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void registerWindows() override;

  void define(const QVariant& number, const QVariant& exeFile, const QVariant& commandLine = {},
              const QVariant& caption = {}, bool visible = false, bool customerNumber = false);
  int rowCount() const;
  // Writes the installation setting ServiceRunner.
  void setRunner(const QString& path) const;
  // Writes an executable shell script; gives its path.
  QString writeScript(const QString& path, const QByteArray& body) const;
  // Waits (handling events) until the file exists; False after a generous while.
  static bool waitForFile(const QString& path);
  // The texts of the message boxes asked so far.
  QStringList messages() const;
  QString programLog() const;

  Desktop::RecordingLauncher launcher;
  std::unique_ptr<Desktop::ScopedLauncher> launcherScope;
  Desktop::RecordingOpener opener;
  std::unique_ptr<Desktop::ScopedOpener> openerScope;
};
