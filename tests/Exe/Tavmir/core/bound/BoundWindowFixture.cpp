/*
 * Builds the test fixture for the data-bound window on top of the session fixture. SetUp puts
 * in-memory settings in scope, installs the control support, adds two users and two currencies to
 * the main database, and registers a factory for the demonstration window. openDemo loads that
 * window through the registry, binds a dynaset to it and processes events so the window is shown
 * and active before the test acts. The helpers read the window's data-control state or query the
 * user table directly. TearDown undoes SetUp in reverse, first dropping any pending edit.
 */
#include "BoundWindowFixture.h"

#include "ControlSupport.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"

#include <QApplication>

void BoundWindowFixture::SetUp() {
  SessionFixture::SetUp();
  // The scope is released in TearDown, just before the session fixture's own teardown, so it lasts
  // for the whole test.
  settingsScope = std::make_unique<Desktop::ScopedSettings>(settings);
  ControlSupport::Install();
  main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('LIS', 'Lis Holm')"));
  main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('MOE', 'Mogens Eg')"));
  main().Execute(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName) VALUES ('DKK', 'Kroner')"));
  main().Execute(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName) VALUES ('EUR', 'Euro')"));
  registration =
      std::make_unique<FormRegistry::Registration>(QStringLiteral("frmDemoRecord"), [] { return new frmDemoRecord; });
}

void BoundWindowFixture::TearDown() {
  // The window is closed without asking: what a test left typed is dropped.
  if (demo) {
    if (auto rs = demo->dat()->Recordset()) {
      demo->dat()->UpdateControls();
      // An edit the test left open is cancelled rather than saved, so the next test sees only the
      // rows SetUp wrote.
      if (rs->EditMode() != Jet::dbEditNone) rs->CancelUpdate();
    }
  }
  registration.reset();
  ControlSupport::UnloadDropHandlers();
  // Widgets deleted later by the unloading are destroyed here, while the settings scope and the
  // session still exist.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A data mutex left set by a test is cleared, so the next test does not start with it held.
  if (modStdDataCtl::GetDataMutex()) modStdDataCtl::SetDataMutex(false);
  settingsScope.reset();
  SessionFixture::TearDown();
}

Jet::Database& BoundWindowFixture::main() const { return *DatabaseContext::instance().Database(); }

frmDemoRecord* BoundWindowFixture::openDemo(const QString& sql) {
  demo = dynamic_cast<frmDemoRecord*>(FormRegistry::Load(QStringLiteral("frmDemoRecord")));
  if (!demo) return nullptr;
  auto set = main().OpenRecordset(sql, Jet::dbOpenDynaset, Jet::dbSeeChanges);
  demo->DisplaySet(set);
  demo->activateWindow();
  QApplication::processEvents();
  return demo;
}

int BoundWindowFixture::state() const { return modStdDataCtl::DataState(demo->dat()->Recordset()); }

QVariant BoundWindowFixture::userField(const QString& userId, const QString& field) const {
  const auto t = main().Select(QStringLiteral("SELECT %1 FROM [user] WHERE User_ID = '%2'").arg(field, userId));
  // A missing user gives the text "<no row>" rather than an invalid value, so a failed comparison
  // shows the cause plainly.
  return t.rows.empty() ? QVariant(QStringLiteral("<no row>")) : t.rows.front().front();
}

int BoundWindowFixture::userCount() const {
  // Count(*) always returns exactly one row, so indexing [0][0] is safe even on an empty table.
  return main().Select(QStringLiteral("SELECT Count(*) FROM [user]")).rows[0][0].toInt();
}

QStringList BoundWindowFixture::askedTexts() const {
  QStringList list;
  for (const auto& q : dialogs.asked()) list << q.text + u'|' + q.title;
  return list;
}
