#include "RegisterSales.h"

#include "FormRegistry.h"
#include "ProjektProdukter.h"
#include "SalesFace.h"
#include "aaproj.h"
#include "fprojekt.h"
#include "oprojekt.h"

// The sales windows register here as they are built; until then the sales face answers
// "not available yet".

// ---- sales projects ----

namespace {

fprojekt* projectCard() {
  return FormRegistry::IsAvailable(QStringLiteral("fprojekt"))
             ? qobject_cast<fprojekt*>(FormRegistry::Load(QStringLiteral("fprojekt")))
             : nullptr;
}

// What the other areas ask of the sales, answered by the project card.
class Sales : public SalesFace {
 public:
  void DisplayProject(int customer, int projectNo, bool fromCard) override {
    if (fprojekt* card = projectCard()) card->Display(customer, fromCard, projectNo);
  }
  void NewProject(int customer) override {
    if (fprojekt* card = projectCard()) card->DisplayAddNew(customer);
  }
};

void registerProjects() {
  FormRegistry::Register(QStringLiteral("fprojekt"), [] { return new fprojekt; });
  FormRegistry::Register(QStringLiteral("ProjektProdukter"), [] { return new ProjektProdukter; });
  FormRegistry::Register(QStringLiteral("oprojekt"), [] { return new oprojekt; });
  FormRegistry::Register(QStringLiteral("aaproj"), [] { return new aaproj; });
  Areas::InstallSales(std::make_unique<Sales>());
}

}  // namespace

void RegisterSales() { registerProjects(); }
