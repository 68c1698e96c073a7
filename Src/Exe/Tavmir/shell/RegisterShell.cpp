#include "RegisterShell.h"

#include "FormRegistry.h"
#include "frmConfig.h"
#include "upstart.h"

void RegisterShell() {
  FormRegistry::Register(QStringLiteral("frmConfig"), [] { return new frmConfig; });
  FormRegistry::Register(QStringLiteral("upstart"), [] { return new upstart; });
}
