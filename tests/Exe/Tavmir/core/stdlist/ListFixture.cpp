#include "ListFixture.h"

#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "NvtLib.h"
#include "RegisterCore.h"
#include "Translator.h"

#include <QApplication>

void ListFixture::SetUp() {
  SessionFixture::SetUp();
  settingsScope = std::make_unique<Desktop::ScopedSettings>(settings);
  ControlSupport::Install();
  NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
  NvtLib::translator().SetLanguageID(1);
  RegisterCore();
}

void ListFixture::TearDown() {
  FormRegistry::Unregister(QStringLiteral("frmStdList"));
  FormRegistry::Unregister(QStringLiteral("kontaktform"));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  NvtLib::translator().Close();
  settingsScope.reset();
  SessionFixture::TearDown();
}

Jet::Database& ListFixture::main() const { return *DatabaseContext::instance().Database(); }
Jet::Database& ListFixture::merge() const { return *DatabaseContext::instance().MergeDatabase(); }

int ListFixture::count(const QString& sql) const { return value(sql).toInt(); }

QVariant ListFixture::value(const QString& sql) const {
  const auto t = main().Select(sql);
  return t.rows.empty() || t.rows.front().empty() ? QVariant() : t.rows.front().front();
}
