#include "RegisterAdmin.h"

#include "AdminFace.h"

#include "Firma_s.h"
#include "FormRegistry.h"
#include "Rights.h"
#include "bruger.h"
#include "frmSimpleList1.h"
#include "frmSimpleList2.h"
#include "frmStdList2.h"
#include "frmTeam.h"
#include "frmTeams.h"
#include "modFormUtil.h"

namespace {

// The window of that name under the key: made when it is not open, then brought to the front.
template <class Window>
Window* keyed(const QString& form, const QString& key) {
  if (!FormRegistry::IsAvailable(form)) return nullptr;
  return qobject_cast<Window*>(FormRegistry::Load(form, key));
}

// What the shell asks of the administration: the code lists and the currency list.
class Admin : public AdminFace {
 public:
  void ShowCodeList(int n) override {
    if (auto* list = keyed<frmSimpleList1>(QStringLiteral("frmSimpleList1"), QString::number(n))) {
      list->DisplayTavmir3List(n);
      modFormUtil::ShowFormSafe(list);
    }
  }
  void ShowCodeList2(int n) override {
    if (auto* list = keyed<frmSimpleList2>(QStringLiteral("frmSimpleList2"), QString::number(n))) {
      list->DisplayTavmir3List(n);
      modFormUtil::ShowFormSafe(list);
    }
  }
  void ShowCurrencies() override {
    static int opened = 0;
    if (auto* list = keyed<frmStdList2>(QStringLiteral("frmStdList2"), QString::number(++opened))) {
      list->DisplaySystemData(0);
      modFormUtil::ShowFormSafe(list);
    }
  }
};

}  // namespace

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
  Areas::InstallAdmin(std::make_unique<Admin>());
}
