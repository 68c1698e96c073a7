/*
 * The default sales face sends offers to the Tilbud record form through AreaCalls::Record, and
 * sends the journal and the projects to their windows by form name through AreaCalls::Call.
 * Areas::Sales() returns the installed face, or this default while none is installed.
 */
#include "SalesFace.h"

#include "AreaCalls.h"

void SalesFace::DisplayOffer(const Vb::Variant& offerNo) {
  AreaCalls::Record("Tilbud", "Display", [&](RecordForm& f) { f.Display(offerNo); });
}

void SalesFace::DisplayOfferSet(const std::shared_ptr<Jet::Recordset>& set) {
  AreaCalls::Record("Tilbud", "DisplaySet", [&](RecordForm& f) { f.DisplaySet(set); });
}

void SalesFace::NewOffer(const Vb::Variant& customer) {
  AreaCalls::Record("Tilbud", "DisplayAddNew", [&](RecordForm& f) { f.DisplayAddNew(customer); });
}

void SalesFace::OfferJournal() {
  // The journal gets a fixed list of blank and zero arguments, none of them taken from the caller.
  AreaCalls::Call("tilbudj", "Display", {0, QString(), QString(), QString(), QString(), QVariant(), 0});
}

void SalesFace::DisplayProject(int customer, int projectNo, bool fromCard) {
  // The arguments are passed as customer, fromCard, projectNo: the flag goes second, unlike in
  // this method's own parameters.
  AreaCalls::Call("fprojekt", "Display", {customer, fromCard, projectNo});
}

void SalesFace::NewProject(int customer) { AreaCalls::Call("fprojekt", "DisplayAddNew", {customer}); }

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
