#pragma once
// The offer editor's tab "Partners": the customers and contacts linked to the offer and how
// they are linked. A name opens its customer card or contact, the link's kind the partner
// editor; the partner editor adds and changes links, and the selected rows can be deleted.
#include "OfferPage.h"

namespace Ui {
class Tilbud;
}

class OfferPartnersPage : public OfferGridPage {
  Q_OBJECT

 public:
  OfferPartnersPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui);

  QString Query() const override;
  // "New": the partner editor on a new link of the offer.
  void NewPartner();
  // "Delete": the selected links go.
  void DeletePartners();

 protected:
  void clicked(const std::shared_ptr<Jet::Recordset>& set, const QString& column) override;
  // The partners' grid is not exported.
  void rightClick() override;

 private:
  void keyPress(int column, int& key);
};
