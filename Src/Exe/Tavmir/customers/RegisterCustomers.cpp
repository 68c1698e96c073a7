#include "RegisterCustomers.h"

#include "FormRegistry.h"
#include "KundeLnk.h"
#include "frmCustLink.h"
#include "kontaktform.h"
#include "kundeform.h"
#include "kontaktk.h"
#include "skonres.h"
#include "skontakt.h"
#include "skres.h"
#include "skund.h"

void RegisterCustomers() {
  FormRegistry::Register(QStringLiteral("skund"), [] { return new skund; });
  FormRegistry::Register(QStringLiteral("skres"), [] { return new skres; });
  FormRegistry::Register(QStringLiteral("kontaktform"), [] { return new kontaktform; });
  FormRegistry::Register(QStringLiteral("kundeform"), [] { return new kundeform; });
  FormRegistry::Register(QStringLiteral("kontaktk"), [] { return new kontaktk; });
  FormRegistry::Register(QStringLiteral("skontakt"), [] { return new skontakt; });
  FormRegistry::Register(QStringLiteral("skonres"), [] { return new skonres; });
  FormRegistry::Register(QStringLiteral("KundeLnk"), [] { return new KundeLnk; });
  FormRegistry::Register(QStringLiteral("frmCustLink"), [] { return new frmCustLink; });
}
