#pragma once
// A data folder with nobody logged on, per-user settings and protected storage
// in memory, and helpers that drive the logon dialog as a user would.
#include "ProtectedStorage.h"
#include "SessionFixture.h"
#include "SettingsStore.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ShellFixture : public SessionFixture {
 protected:
  bool startLoggedOn() const override { return false; }
  void SetUp() override;
  void TearDown() override;

  // One press of Login with these entries; the dialog's answers come from the script.
  struct Attempt {
    Attempt(QString id, QString pw, QString newPw = {}, QString again = {}, bool remember = false)
        : userId(std::move(id)),
          password(std::move(pw)),
          newPassword(std::move(newPw)),
          repeated(std::move(again)),
          check(remember) {}
    QString userId;
    QString password;
    QString newPassword;
    QString repeated;  // typed into the second password dialog (when a new password is given)
    bool check = false;
  };
  // Schedules the attempts; after the last one the dialog's Cancel is pressed when it is still open.
  void typeIntoLogon(std::vector<Attempt> attempts);

  // Runs the action once the window the finder gives is open (looked for every 10 ms, up to 3 s).
  static void whenOpen(std::function<QWidget*()> finder, std::function<void(QWidget*)> action);
  // The visible top-level window of that object name.
  static QWidget* openWindow(const QString& objectName);

  // Runs Jet SQL on the data folder's target.mdb.
  void execute(const QString& sql);
  QString queryOne(const QString& sql);
  QString programLog();
  QString setting(const QString& section, const QString& name);
  void setSetting(const QString& section, const QString& name, const QString& value);
  // The command line of the custom logon on the fixture's folders.
  QString customCommandLine(const QString& title = QStringLiteral("Test")) const;

  Desktop::MemorySettingsStore settings;
  MemoryProtectedStorage secrets;

 private:
  std::unique_ptr<Desktop::ScopedSettings> settingsScope_;
};
