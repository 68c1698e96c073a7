#include "RegisterDevTools.h"

#include "DeveloperReports.h"
#include "FormRegistry.h"
#include "Rights.h"
#include "frmDebug.h"
#include "frmDevTest.h"
#include "modPlayground.h"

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
  // The customer card's report buttons take this road for the developer user.
  DeveloperReports::Install(&modPlayground::ReportDisplay_F6, &modPlayground::ReportDisplay_History);
}
