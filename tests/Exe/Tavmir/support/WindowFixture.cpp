/*
 * Extends SessionFixture in layers: the base sets up first and tears down last. The settings
 * scope, translator and controls are installed in between, and registerWindows runs last.
 */
#include "WindowFixture.h"

#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "NvtLib.h"
#include "Translator.h"

#include <QApplication>

void WindowFixture::SetUp() {
  SessionFixture::SetUp();
  settingsScope_ = std::make_unique<Desktop::ScopedSettings>(settings);
  // 0 leaves the translator closed; hobrim.mdb exists only after the base SetUp has copied it.
  if (textLanguage) {
    NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
    NvtLib::translator().SetLanguageID(textLanguage);
  }
  ControlSupport::Install();
  registerWindows();
}

void WindowFixture::TearDown() {
  unregisterAllWindows();
  ControlSupport::UnloadDropHandlers();
  // Deferred deletes of the unregistered windows run while the translator and settings are still
  // in place.
  settle();
  // A language database a test opened lies in its data folder, which goes with it.
  NvtLib::translator().Close();
  settingsScope_.reset();
  SessionFixture::TearDown();
}

void WindowFixture::unregisterAllWindows() {
  for (const QString& name : FormRegistry::Names()) FormRegistry::Unregister(name);
  settle();
}

void WindowFixture::settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

Jet::Database& WindowFixture::database() { return *DatabaseContext::instance().Database(); }

void WindowFixture::exec(const QString& sql) { database().Execute(sql); }

QVariant WindowFixture::value(const QString& sql) {
  const auto t = database().Select(sql);
  // No row, or a row with no columns, gives an invalid value, which count turns into 0.
  return t.rows.empty() || t.rows.front().empty() ? QVariant() : t.rows.front().front();
}
