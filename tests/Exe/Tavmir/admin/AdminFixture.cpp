#include "AdminFixture.h"

#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "NvtLib.h"
#include "RegisterAdmin.h"
#include "RegisterCore.h"
#include "Translator.h"
#include "modTranslateUtil.h"

#include <QApplication>

void AdminFixture::SetUp() {
  SessionFixture::SetUp();
  settingsScope = std::make_unique<Desktop::ScopedSettings>(settings);
  ControlSupport::Install();
  NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
  NvtLib::translator().SetLanguageID(1);
  RegisterCore();
  RegisterAdmin();
}

void AdminFixture::TearDown() {
  for (const char* name : {"frmSimpleList1", "frmSimpleList2", "frmStdList2", "Firma_s", "kundeform", "kontaktform",
                           "kontaktk", "frmStdList"})
    FormRegistry::Unregister(QString::fromLatin1(name));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  NvtLib::translator().Close();
  settingsScope.reset();
  SessionFixture::TearDown();
}

Jet::Database& AdminFixture::main() const { return *DatabaseContext::instance().Database(); }

void AdminFixture::exec(const QString& sql) const { main().Execute(sql); }

QVariant AdminFixture::value(const QString& sql) const {
  const auto t = main().Select(sql);
  return t.rows.empty() || t.rows.front().empty() ? QVariant() : t.rows.front().front();
}

QString AdminFixture::text(const char* key) { return modTranslateUtil::GetText(QString::fromLatin1(key)); }
