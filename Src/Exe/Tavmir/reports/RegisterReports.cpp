#include "RegisterReports.h"

#include "FormRegistry.h"
#include "rapporter.h"

void RegisterReports() {
  FormRegistry::Register(QStringLiteral("rapporter"), [] { return new rapporter; });
}
