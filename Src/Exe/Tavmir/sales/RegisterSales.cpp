#include "RegisterSales.h"

#include "FormRegistry.h"
#include "FrmNotes.h"
#include "ItemLookup.h"
#include "ProjektProdukter.h"
#include "SalesFace.h"
#include "Tilbud.h"
#include "Tilbuds.h"
#include "aaproj.h"
#include "fprojekt.h"
#include "oprojekt.h"
#include "produkter1.h"
#include "tilbudj.h"

namespace {

Tilbud* offerEditor() { return qobject_cast<Tilbud*>(FormRegistry::Load(QStringLiteral("Tilbud"))); }

fprojekt* projectCard() {
  return FormRegistry::IsAvailable(QStringLiteral("fprojekt"))
             ? qobject_cast<fprojekt*>(FormRegistry::Load(QStringLiteral("fprojekt")))
             : nullptr;
}

// What the other areas and the shell ask of the sales: offers answered by the offer
// editor, projects by the project card; the rest still says "not available yet".
class Sales : public SalesFace {
 public:
  // ---- offers ----
  void DisplayOffer(OfferNo offer) override {
    if (Tilbud* f = offerEditor()) f->Display(Vb::Variant(offer));
  }
  void DisplayOfferSet(const std::shared_ptr<Jet::Recordset>& set) override {
    if (Tilbud* f = offerEditor()) f->DisplaySet(set);
  }
  void NewOffer(CustomerNo customer) override {
    if (Tilbud* f = offerEditor()) f->DisplayAddNew(Vb::Variant(customer));
  }
  // The journal of the logged-on user's open offers.
  void OfferJournal() override {
    if (auto* journal = qobject_cast<tilbudj*>(FormRegistry::Load(QStringLiteral("tilbudj"))))
      journal->Display(0, QString(), QString(), QString(), QString(), QVariant(), 0);
  }
  void OfferSearch() override {
    if (auto* search = qobject_cast<Tilbuds*>(FormRegistry::Load(QStringLiteral("Tilbuds")))) search->Display();
  }

  // ---- sales projects ----
  void DisplayProject(CustomerNo customer, int projectNo, bool fromCard) override {
    if (fprojekt* card = projectCard()) card->Display(customer.Number(), fromCard, projectNo);
  }
  void NewProject(CustomerNo customer) override {
    if (fprojekt* card = projectCard()) card->DisplayAddNew(customer.Number());
  }
};

}  // namespace

void RegisterSales() {
  FormRegistry::Register(QStringLiteral("Tilbud"), [] { return new Tilbud; });
  FormRegistry::Register(QStringLiteral("fprojekt"), [] { return new fprojekt; });
  FormRegistry::Register(QStringLiteral("ProjektProdukter"), [] { return new ProjektProdukter; });
  FormRegistry::Register(QStringLiteral("oprojekt"), [] { return new oprojekt; });
  FormRegistry::Register(QStringLiteral("aaproj"), [] { return new aaproj; });
  // offer lines: the items register, the item look-up and the notes of a line
  FormRegistry::Register(QStringLiteral("produkter1"), [] { return new produkter1; });
  FormRegistry::Register(QStringLiteral("ItemLookup"), [] { return new ItemLookup; });
  FormRegistry::Register(QStringLiteral("FrmNotes"), [] { return new FrmNotes; });
  // offer search and journal
  FormRegistry::Register(QStringLiteral("Tilbuds"), [] { return new Tilbuds; });
  FormRegistry::Register(QStringLiteral("tilbudj"), [] { return new tilbudj; });
  Areas::InstallSales(std::make_unique<Sales>());
}
