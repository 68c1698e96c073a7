#pragma once
// The offer editor's tab "Documents": the offer's letters and attached files, opened by a
// click, added (the offer stored first), mailed and deleted with their files. An offer
// without a follow-up user shows none.
#include "OfferPage.h"

namespace Ui {
class Tilbud;
}

class OfferDocumentsPage : public OfferGridPage {
  Q_OBJECT

 public:
  OfferDocumentsPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui);

  QString Query() const override;
  // The offer's documents read again; a statement that cannot be made binds no rows.
  void Read() override;
  // A new letter or an attached file of the offer, stored first.
  void NewOfferDocument(bool attach);
  // "Delete": the selected documents and their files go.
  void DeleteOfferDocuments();

 protected:
  void clicked(const std::shared_ptr<Jet::Recordset>& set, const QString& column) override;
};
