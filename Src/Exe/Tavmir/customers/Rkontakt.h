#pragma once
// The selection window of the printed contact list ("Rkontakt", from the
// Reports menu): salesperson, period of creation or change, the period of the
// last or the next activity (or contacts without activities), running material
// and responsibility area. "Report" checks the choices, stores the salesperson
// and the period as the report selection and prints report 3 with the formula
// of ListReportSelection; the developer user's choices go to the report spool
// window "View_Report" (OpenSpoolReport). A step that meets another user's
// change of the same data is tried again, at most three times.
#include "ListReportSelection.h"

#include <QWidget>
#include <memory>

namespace Ui {
class Rkontakt;
}

class Rkontakt : public QWidget {
  Q_OBJECT
 public:
  explicit Rkontakt(QWidget* parent = nullptr);
  ~Rkontakt() override;

  ListReportSelection::ContactChoices Choices() const;
  void Report();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void activityChosen();

  std::unique_ptr<Ui::Rkontakt> ui;
};
