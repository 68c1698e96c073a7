#pragma once
// The offer search: criteria on two tabs (the standard ones and, from database
// 6.3, the optional offer fields). "Søg" opens the offer journal on the offers
// they select; "Rapport" prints the follow-up or the statistics report over
// them. One search window at a time; it keeps its criteria while it is open.
#include "OfferSearch.h"

#include <QWidget>
#include <memory>

namespace Ui {
class Tilbuds;
}

class Tilbuds : public QWidget {
  Q_OBJECT
 public:
  explicit Tilbuds(QWidget* parent = nullptr);
  ~Tilbuds() override;

  // Shows the search (the same one again, with its criteria, when it is open).
  Q_INVOKABLE void Display();
  // The checks before a search or a report; the first failing one says so and takes the focus.
  bool Validate();
  // The search's conditions and follow-up user from the window.
  void CreateSQL(QString& whereOffer, QString& whereOfferline, QString& whereEndDate, int& followUpUser);
  OfferSearch::Criteria Criteria();
  // The search: the journal on the offers found.
  void Search();
  // The report of the chosen type.
  void Report();
  void PrintOfferFollowupReport();
  void PrintOfferStatisticsReport();
  // The report's selection formula, or the developer user's spool query; "" when none can be built.
  QString BuildCrystalReportQuery(int reportNo);
  // Writes the criteria the follow-up report prints into tsystem of the merge database.
  void skrivs();

  int ReportType() const { return reportType_; }
  int OfferType() const { return offerType_; }

 private:
  void load();
  void endDateChanged(QWidget* field);
  void customerChanged();
  OfferSearch::PickerTexts pickerTexts() const;
  QWidget* fieldWidget(OfferSearch::Field field) const;
  void printReport(int reportNo);

  std::unique_ptr<Ui::Tilbuds> ui;
  int reportType_ = 0;
  int offerType_ = 0;
};
