/*
 * Registers the core and administration windows for each test, and looks up a key's English text.
 */
#include "AdminFixture.h"

#include "RegisterAdmin.h"
#include "RegisterCore.h"
#include "modTranslateUtil.h"

void AdminFixture::registerWindows() {
  RegisterCore();
  RegisterAdmin();
}

QString AdminFixture::text(const char* key) { return modTranslateUtil::GetText(QString::fromLatin1(key)); }
