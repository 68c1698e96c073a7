/*
 * Puts four windows in the form registry, each under its name with a factory that builds a new
 * window whenever it is opened by name, then calls MDIForm1::ServeHost.
 */
#include "RegisterShell.h"

#include "Aboutform.h"
#include "FormRegistry.h"
#include "JumpBlock.h"
#include "MDIForm1.h"
#include "frmConfig.h"
#include "upstart.h"

void RegisterShell() {
  FormRegistry::Register(QStringLiteral("Aboutform"), [] { return new Aboutform; });
  FormRegistry::Register(QStringLiteral("frmConfig"), [] { return new frmConfig; });
  FormRegistry::Register(QStringLiteral("upstart"), [] { return new upstart; });
  // JumpBlock supplies both its registry name and its factory, so it is built through Create
  // rather than with new.
  FormRegistry::Register(JumpBlock::FormName(), [] { return JumpBlock::Create(); });
  MDIForm1::ServeHost();
}
