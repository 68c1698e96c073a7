#pragma once
// The day sheet: the time postings of one employee on one day across all cases,
// typed into the grid, with the day's total and each job group's share of it.
// A row is stored only with a customer, a case, a job, a time of 0 to 999
// minutes and a result, and always with the sheet's employee and date. Only an
// administrator may change the employee. "Report" prints the day-sheet report.
#include <QDate>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class Dagsseddel;
}
namespace Controls {
class DataControl;
}
class frmDrp;
class nvtRecordGrid;

class Dagsseddel : public QWidget {
  Q_OBJECT
 public:
  explicit Dagsseddel(QWidget* parent = nullptr);
  ~Dagsseddel() override;

  // Reads the employee's postings of the day, the total and the groups again.
  void RefreshSheet();
  // The open cases of the customer of that customer number (matched exactly).
  void LoadCaseList(const QString& customerNumber);
  QStringList CaseList() const { return cases_; }
  // Stores the pending row and closes the sheet unless a row check failed.
  void CloseSheet();
  // The report (the developer's spool preview).
  void ReportClick();
  // The developer road's condition and filter.
  QString SearchClause() const;
  QVariantMap prg_HentValue() const;

  // The grid's rules.
  void GridKeyPress(int col, int& KeyAscii);
  void GridBeforeColUpdate(int col, QVariant& value, bool& cancel);
  void GridAfterColUpdate(int col);
  void GridBeforeUpdate(bool& cancel);
  void GridBeforeDelete(bool& cancel);

  nvtRecordGrid* Grid() const;
  Controls::DataControl* Data() const;
  // The grid's lists: the customers with an open case, the open cases of the row's customer, the jobs.
  frmDrp* CustomerList() const { return drops_[0]; }
  frmDrp* CaseDropDown() const { return drops_[1]; }
  frmDrp* JobList() const { return drops_[2]; }
  bool OkToClose() const { return okToClose_; }

 private:
  void load();
  void employeeChanged();
  void gridSetUp();
  QString userId() const;
  QDate day() const;

  std::unique_ptr<Ui::Dagsseddel> ui;
  QStringList cases_;
  std::array<frmDrp*, 3> drops_{{nullptr, nullptr, nullptr}};
  bool okToClose_ = true;
};
