#include "RegisterAdmin.h"

#include "FormRegistry.h"
#include "Firma_s.h"
#include "Rights.h"
#include "bruger.h"
#include "frmSimpleList1.h"
#include "frmSimpleList2.h"
#include "frmStdList2.h"
#include "frmTeam.h"
#include "frmTeams.h"

void RegisterAdmin() {
  FormRegistry::Register(QStringLiteral("frmSimpleList1"), [] { return new frmSimpleList1; });
  FormRegistry::Register(QStringLiteral("frmSimpleList2"), [] { return new frmSimpleList2; });
  FormRegistry::Register(QStringLiteral("frmStdList2"), [] { return new frmStdList2; });
  // Only administrators edit the company, however the window is reached.
  FormRegistry::Register(QStringLiteral("Firma_s"), []() -> QWidget* {
    if (!Rights::Require(Rights::Administrator(), QStringLiteral("Firma_s"))) return nullptr;
    return new Firma_s;
  });
  FormRegistry::Register(QStringLiteral("frmTeams"), [] { return new frmTeams; });
  FormRegistry::Register(QStringLiteral("frmTeam"), [] { return new frmTeam; });
  // Every user may open it: an administrator edits all users, anybody else only his own row.
  FormRegistry::Register(QStringLiteral("bruger"), [] { return new bruger; });
}
