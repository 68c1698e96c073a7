#pragma once
// The fixture of the tests that open windows: the logged-on session of
// SessionFixture with the settings in memory, the language texts open (English
// unless a test says otherwise), the data-bound controls served, the windows a
// test registers, and on tear-down every registered window unregistered (its
// loaded instances deleted) before the session goes.
#include "SessionFixture.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace Jet {
class Database;
}

class WindowFixture : public SessionFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers the windows the test opens; called at the end of SetUp.
  virtual void registerWindows() {}

  // Unregisters every registered window (deleting what is loaded) and lets deferred deletes run.
  static void unregisterAllWindows();
  // Lets deferred deletes run (closed windows go).
  static void settle();

  // The main database of the session.
  static Jet::Database& database();
  static void exec(const QString& sql);
  // The first column of the first row, or an invalid value when there is no row.
  static QVariant value(const QString& sql);
  static int count(const QString& sql) { return value(sql).toInt(); }

  // A control of the window by its name; a failure of the test when there is none.
  template <class T>
  static T* child(QWidget* window, const QString& name) {
    T* control = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  template <class T>
  static T* child(QWidget* window, const char* name) {
    return child<T>(window, QString::fromLatin1(name));
  }

  // The language of the texts (1 English, 2 Danish, 3 Swedish, 4 German); 0 leaves them closed.
  // A test sets it before SetUp runs.
  int textLanguage = 1;
  Desktop::MemorySettingsStore settings;

 private:
  std::unique_ptr<Desktop::ScopedSettings> settingsScope_;
};
