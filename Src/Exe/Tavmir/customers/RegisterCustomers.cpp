#include "RegisterCustomers.h"

#include "FormRegistry.h"
#include "skund.h"

void RegisterCustomers() {
  FormRegistry::Register(QStringLiteral("skund"), [] { return new skund; });
}
