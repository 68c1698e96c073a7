#pragma once
// A logged-on session with the global object bound, per-user settings in
// memory and a main window; helpers to log on as another kind of user, set
// switches, and stand in for windows that are not built. The language texts
// stay closed unless a test sets textLanguage before SetUp.
#include "WindowFixture.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class MDIForm1;
class QAction;

// A stand-in window that records the members called on it.
class RecordingForm : public QWidget {
  Q_OBJECT
 public:
  QStringList calls;
  Q_INVOKABLE void ShowActivities(int userNo, bool onlyPhones) {
    calls << QStringLiteral("ShowActivities(%1,%2)").arg(userNo).arg(onlyPhones ? "True" : "False");
  }
};

class MainWindowFixture : public WindowFixture {
 protected:
  MainWindowFixture() { textLanguage = 0; }
  void SetUp() override;
  void TearDown() override;

 public:
  // Helpers that the case tables call.
  enum class Who { BuiltinAdmin, Administrator, SuperUser, PlainUser, Developer, Nobody };
  // Logs on as that kind of user (a row of table user is added for it); Nobody logs off.
  void logOnAs(Who who);
  void setSwitch(int n, bool on);
  void setDbVersion(const QString& version);
  void execute(const QString& sql);
  using SessionFixture::makeDeveloperUser;

 protected:
  QAction* action(const QString& name) const;
  // The program log holds the text.
  bool programLogHas(const QString& text) const;
  MDIForm1& main();

 private:
  MDIForm1* main_ = nullptr;
};
