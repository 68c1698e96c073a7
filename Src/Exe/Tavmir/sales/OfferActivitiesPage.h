#pragma once
// The offer editor's tab "Activities": the offer's open activities, oldest first. A row
// opens its activity (another user's only for a user who may edit others'); the column "OK"
// concludes it (only its own user's); "New" makes an activity for the offer.
#include "OfferPage.h"

namespace Ui {
class Tilbud;
}

class OfferActivitiesPage : public OfferGridPage {
  Q_OBJECT

 public:
  OfferActivitiesPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui);

  QString Query() const override;
  // "New": a new activity of the offer's customer, of the type the user chose last.
  void NewOfferActivity();

 protected:
  void clicked(const std::shared_ptr<Jet::Recordset>& set, const QString& column) override;
};
