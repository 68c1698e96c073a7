#include "RegisterCore.h"

#include "FormRegistry.h"
#include "frmProgButtons.h"
#include "frmStdList.h"

void RegisterCore() {
  FormRegistry::Register(QStringLiteral("frmStdList"), [] { return new frmStdList; });
  // The factory asks for the administrator's right, so no way of opening it passes by that.
  FormRegistry::Register(QStringLiteral("frmProgButtons"), &frmProgButtons::Create);
}
