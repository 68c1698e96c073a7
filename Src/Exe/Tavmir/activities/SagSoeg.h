#pragma once
// The case search: criteria on cases and their time postings. "Search" hands the
// selection to the case journal; "Report" prints one of the five case reports by
// a selection formula (the developer user previews it through the report spool
// tables). The creation and start dates are preset from 1 January 1990 to today;
// a user without the administrator right searches and prints only his own cases
// and cannot change the responsible user. The window also keeps the one-row
// report selection table udvælg.
#include "CaseSearchRules.h"

#include <QVariantMap>
#include <QWidget>
#include <memory>

namespace Ui {
class SagSoeg;
}
class nvtDateEntry;

class SagSoeg : public QWidget {
  Q_OBJECT
 public:
  explicit SagSoeg(QWidget* parent = nullptr);
  ~SagSoeg() override;

  // The criteria as the window shows them.
  CaseSearchRules::Criteria Criteria() const;
  // The selection of the criteria: form 0 SQL for the case journal (with the
  // end-date clause and the responsible user apart), any other a report formula.
  QString SearchClause(int Form, QString& Clause, QString& EnddateClause, int& User) const;
  // False, with its message and the focus on the box at fault, when the report dates do not hold.
  bool ValidateReportDates();
  // The case report filter of the developer's preview.
  QVariantMap prg_HentValue() const;
  // Writes the criteria into the row of udvælg ("*" where none is given).
  void Skriv();
  // The report of the chosen type (0 until an option is clicked).
  int ReportNumber() const;

  // The buttons.
  void SearchClick();
  void ReportClick();
  void CloseClick();
  void ReportTypeClick(int index);
  // The customer of the typed customer number.
  void ApplyCustomerNumber();

 private:
  void load();
  void customerChanged(bool byUser);
  nvtDateEntry* dateBox(int box) const;

  std::unique_ptr<Ui::SagSoeg> ui;
  int reportType_ = 0;
};
