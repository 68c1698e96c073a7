#pragma once
// The program's fixture (a data folder, the administrator logged on, scripted
// dialogs) with the data-bound controls served by the main database, two more
// users (LIS and MOE, so the user table holds three rows in id order KQ, LIS,
// MOE), two currencies, the settings in memory, and the demonstration window
// registered as "frmDemoRecord".
#include "FormRegistry.h"
#include "SessionFixture.h"
#include "SettingsStore.h"
#include "frmDemoRecord.h"

#include <QPointer>
#include <memory>

namespace Jet {
class Database;
class Recordset;
}  // namespace Jet

class BoundWindowFixture : public SessionFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  Jet::Database& main() const;
  // The demonstration window, loaded and showing all users ordered by User_ID, on the first row.
  frmDemoRecord* openDemo(const QString& sql = QStringLiteral("SELECT * FROM [user] ORDER BY User_ID"));
  // The state code of the window's data control.
  int state() const;
  QVariant userField(const QString& userId, const QString& field) const;
  int userCount() const;
  // The messages asked so far, as "<text>|<title>".
  QStringList askedTexts() const;

  Desktop::MemorySettingsStore settings;
  std::unique_ptr<Desktop::ScopedSettings> settingsScope;
  std::unique_ptr<FormRegistry::Registration> registration;
  QPointer<frmDemoRecord> demo;
};
