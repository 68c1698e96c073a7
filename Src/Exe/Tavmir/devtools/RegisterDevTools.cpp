#include "RegisterDevTools.h"

#include "FormRegistry.h"
#include "Rights.h"
#include "frmDebug.h"
#include "frmDevTest.h"

void RegisterDevTools() {
  // Only developers open them, however they are reached.
  FormRegistry::Register(QStringLiteral("frmDebug"), []() -> QWidget* {
    if (!Rights::Require(Rights::Developer(), QStringLiteral("frmDebug"))) return nullptr;
    return new frmDebug;
  });
  FormRegistry::Register(QStringLiteral("frmDevTest"), []() -> QWidget* {
    if (!Rights::Require(Rights::Developer(), QStringLiteral("frmDevTest"))) return nullptr;
    return new frmDevTest;
  });
}
