#include "RegisterCustomers.h"

#include "FormRegistry.h"
#include "Rights.h"
#include "frmFlytAlt.h"
#include "Rkontakt.h"
#include "Rkunder.h"
#include "KundeLnk.h"
#include "frmCustLink.h"
#include "kontaktform.h"
#include "kundeform.h"
#include "kontaktk.h"
#include "skonres.h"
#include "skontakt.h"
#include "skres.h"
#include "skund.h"
#include "slethist.h"

void RegisterCustomers() {
  FormRegistry::Register(QStringLiteral("skund"), [] { return new skund; });
  FormRegistry::Register(QStringLiteral("skres"), [] { return new skres; });
  FormRegistry::Register(QStringLiteral("kontaktform"), [] { return new kontaktform; });
  FormRegistry::Register(QStringLiteral("kundeform"), [] { return new kundeform; });
  FormRegistry::Register(QStringLiteral("kontaktk"), [] { return new kontaktk; });
  FormRegistry::Register(QStringLiteral("skontakt"), [] { return new skontakt; });
  FormRegistry::Register(QStringLiteral("skonres"), [] { return new skonres; });
  // Only administrators move customers and contacts, however the window is reached.
  FormRegistry::Register(QStringLiteral("frmFlytAlt"), []() -> QWidget* {
    if (!Rights::Require(Rights::Administrator(), QStringLiteral("frmFlytAlt"))) return nullptr;
    return new frmFlytAlt;
  });
  FormRegistry::Register(QStringLiteral("Rkunder"), [] { return new Rkunder; });
  FormRegistry::Register(QStringLiteral("Rkontakt"), [] { return new Rkontakt; });
  // Only administrators purge history, however the window is reached.
  FormRegistry::Register(QStringLiteral("slethist"), []() -> QWidget* {
    if (!Rights::Require(Rights::Administrator(), QStringLiteral("slethist"))) return nullptr;
    return new slethist;
  });
  FormRegistry::Register(QStringLiteral("KundeLnk"), [] { return new KundeLnk; });
  FormRegistry::Register(QStringLiteral("frmCustLink"), [] { return new frmCustLink; });
}
