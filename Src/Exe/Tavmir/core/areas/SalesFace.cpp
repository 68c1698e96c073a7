#include "SalesFace.h"

#include "AreaCalls.h"

void SalesFace::DisplayOffer(OfferNo offer) {
  AreaCalls::Record("Tilbud", "Display", [&](RecordForm& f) { f.Display(Vb::Variant(offer)); });
}

void SalesFace::DisplayOfferSet(const std::shared_ptr<Jet::Recordset>& set) {
  AreaCalls::Record("Tilbud", "DisplaySet", [&](RecordForm& f) { f.DisplaySet(set); });
}

void SalesFace::NewOffer(CustomerNo customer) {
  AreaCalls::Record("Tilbud", "DisplayAddNew", [&](RecordForm& f) { f.DisplayAddNew(Vb::Variant(customer)); });
}

void SalesFace::OfferJournal() {
  AreaCalls::Call("tilbudj", "Display", {0, QString(), QString(), QString(), QString(), QVariant(), 0});
}

void SalesFace::OfferSearch() { AreaCalls::Call("Tilbuds", "Display"); }

void SalesFace::DisplayProject(CustomerNo customer, int projectNo, bool fromCard) {
  AreaCalls::Call("fprojekt", "Display", {customer.Number(), fromCard, projectNo});
}

void SalesFace::NewProject(CustomerNo customer) { AreaCalls::Call("fprojekt", "DisplayAddNew", {customer.Number()}); }

namespace Areas {

namespace {
std::unique_ptr<SalesFace>& installed() {
  static std::unique_ptr<SalesFace> face;
  return face;
}
}  // namespace

void InstallSales(std::unique_ptr<SalesFace> face) { installed() = std::move(face); }

SalesFace& Sales() {
  static SalesFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
