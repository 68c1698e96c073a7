#pragma once
// What the other areas and the shell ask of the sales: offers (a record, a set, a
// new offer for a customer, the offer journal) and projects. The sales area
// installs its own face in RegisterSales(); until then the default below answers.
#include "Variant.h"

#include <memory>

namespace Jet {
class Recordset;
}

class SalesFace {
 public:
  virtual ~SalesFace() = default;

  virtual void DisplayOffer(const Vb::Variant& offerNo);
  virtual void DisplayOfferSet(const std::shared_ptr<Jet::Recordset>& set);
  virtual void NewOffer(const Vb::Variant& customer);
  virtual void OfferJournal();

  // The project card on the customer's project; fromCard: the caller is the customer card.
  virtual void DisplayProject(int customer, int projectNo, bool fromCard);
  virtual void NewProject(int customer);
};

namespace Areas {
// Installs the sales' face (nothing: the default again).
void InstallSales(std::unique_ptr<SalesFace> face);
SalesFace& Sales();
}  // namespace Areas
