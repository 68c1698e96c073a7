#pragma once
// The selection window of the printed customer list ("Rkunder", from the
// Reports menu): salesperson, period of creation or change, trade, category,
// group, employees, postal codes and priority. "Report" checks the choices,
// stores the salesperson and the period as the report selection and prints
// report 4 (customers) or 5 (customers with their contact persons) with the
// formula of ListReportSelection. For the developer user the choices go to the
// report spool window "View_Report" instead (its member OpenSpoolReport gets the
// report number, the statement, the title and the filter). The window stays open.
#include "ListReportSelection.h"

#include <QWidget>
#include <memory>

namespace Ui {
class Rkunder;
}

class Rkunder : public QWidget {
  Q_OBJECT
 public:
  explicit Rkunder(QWidget* parent = nullptr);
  ~Rkunder() override;

  // The choices as the window shows them.
  ListReportSelection::CustomerChoices Choices() const;
  // The "Report" button.
  void Report();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void salespersonChanged();
  void focusField(ListReportSelection::Field field);

  std::unique_ptr<Ui::Rkunder> ui;
};
