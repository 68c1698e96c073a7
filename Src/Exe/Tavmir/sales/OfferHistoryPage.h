#pragma once
// The offer editor's histories: the tab "History" (the offer's done activities, newest
// first; a row opens the history view of the set, "Report" prints them) and the tab of the
// offer's status changes.
#include "OfferPage.h"

namespace Ui {
class Tilbud;
}

class OfferHistoryPage : public OfferGridPage {
  Q_OBJECT

 public:
  OfferHistoryPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui);

  QString Query() const override;
  // "Report": the activities' history report of the offer.
  void HistoryReport();

 protected:
  void clicked(const std::shared_ptr<Jet::Recordset>& set, const QString& column) override;
};

class OfferStatusHistoryPage : public OfferGridPage {
  Q_OBJECT

 public:
  OfferStatusHistoryPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui);

  QString Query() const override;

 protected:
  // A status change opens nothing.
  void clicked(const std::shared_ptr<Jet::Recordset>&, const QString&) override {}
};
