/*
 * Puts the standard list window's factory into the form registry under "frmStdList".
 */
#include "RegisterCore.h"

#include "FormRegistry.h"
#include "frmStdList.h"

void RegisterCore() {
  FormRegistry::Register(QStringLiteral("frmStdList"), [] { return new frmStdList; });
}
