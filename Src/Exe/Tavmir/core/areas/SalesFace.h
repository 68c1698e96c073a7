#pragma once
// What the other areas and the shell ask of the sales: offers (a record, a set, a
// new offer for a customer, the offer journal) and projects. The sales area
// installs its own face in RegisterSales(); until then the default below answers.
#include "Keys.h"

#include <memory>

namespace Jet {
class Recordset;
}

class SalesFace {
 public:
  virtual ~SalesFace() = default;

  virtual void DisplayOffer(OfferNo offer);
  virtual void DisplayOfferSet(const std::shared_ptr<Jet::Recordset>& set);
  // A new offer, of the customer when one is given.
  virtual void NewOffer(CustomerNo customer);
  virtual void OfferJournal();
  // The offer search, which hands what it finds to the offer journal.
  virtual void OfferSearch();

  // The project card on the customer's project; fromCard: the caller is the customer card.
  virtual void DisplayProject(CustomerNo customer, int projectNo, bool fromCard);
  virtual void NewProject(CustomerNo customer);
};

namespace Areas {
// Installs the sales' face (nothing: the default again).
void InstallSales(std::unique_ptr<SalesFace> face);
SalesFace& Sales();
}  // namespace Areas
