#include "RegisterSales.h"

#include "FormRegistry.h"
#include "SalesFace.h"
#include "Tilbud.h"

// The sales windows register here as they are built; until then the sales face answers
// "not available yet".

namespace {

// The offers: the offer editor answers the other areas and the shell.
Tilbud* offerEditor() { return qobject_cast<Tilbud*>(FormRegistry::Load(QStringLiteral("Tilbud"))); }

class Offers : public SalesFace {
 public:
  void DisplayOffer(const Vb::Variant& offerNo) override {
    if (Tilbud* f = offerEditor()) f->Display(offerNo);
  }
  void DisplayOfferSet(const std::shared_ptr<Jet::Recordset>& set) override {
    if (Tilbud* f = offerEditor()) f->DisplaySet(set);
  }
  void NewOffer(const Vb::Variant& customer) override {
    if (Tilbud* f = offerEditor()) f->DisplayAddNew(customer);
  }
};

void RegisterOffers() {
  FormRegistry::Register(QStringLiteral("Tilbud"), [] { return new Tilbud; });
  Areas::InstallSales(std::make_unique<Offers>());
}

}  // namespace

void RegisterSales() { RegisterOffers(); }
