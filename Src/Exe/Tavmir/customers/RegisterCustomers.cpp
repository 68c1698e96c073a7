#include "RegisterCustomers.h"

#include "FormRegistry.h"
#include "kontaktform.h"
#include "kundeform.h"
#include "skres.h"
#include "skund.h"

void RegisterCustomers() {
  FormRegistry::Register(QStringLiteral("skund"), [] { return new skund; });
  FormRegistry::Register(QStringLiteral("skres"), [] { return new skres; });
  FormRegistry::Register(QStringLiteral("kontaktform"), [] { return new kontaktform; });
  FormRegistry::Register(QStringLiteral("kundeform"), [] { return new kundeform; });
}
