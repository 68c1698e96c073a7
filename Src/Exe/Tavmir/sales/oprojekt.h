#pragma once
// The project list (the tool bar's Project button): the sales projects of the
// salespersons inside the user's level range, with their number, total amount
// frame and weighted pipeline under the grid. The criteria (salesperson, status
// range, product, the customer a project was passed on to) take effect on Update
// or Enter; a sort option reloads at once. A click in the grid opens the
// customer card, the contact editor or the project card.
#include "ProjectRules.h"

#include <QWidget>
#include <memory>

namespace Ui {
class oprojekt;
}
namespace Controls {
class DataControl;
}
class QLineEdit;
class nvtBasicCombo;
class nvtCustomerCombo;
class nvtRecordGrid;
class nvtUserCombo;

class oprojekt : public QWidget {
  Q_OBJECT
 public:
  explicit oprojekt(QWidget* parent = nullptr);
  ~oprojekt() override;

  // Reads the list and its figures again (a project was stored or deleted).
  void DataUpdated();
  // The Update button: the criteria from the boxes, then the list.
  void UpdateCriteria();
  // A sort option (0 to 4).
  void SortBy(int option);
  // A click on the current row: the company opens the customer card, the contact
  // person the contact editor, any other column (by its field) the project card.
  void CellClicked(const QString& column);

  QString Statement() const;
  Controls::DataControl* Data() const;
  nvtRecordGrid* Grid() const;
  nvtUserCombo* SalespersonBox() const;
  nvtBasicCombo* StatusFromBox() const;
  nvtBasicCombo* StatusToBox() const;
  nvtBasicCombo* ProductBox() const;
  nvtCustomerCombo* PassedToBox() const;
  QLineEdit* CountBox() const;
  QLineEdit* TotalBox() const;
  QLineEdit* WeightedBox() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Retrieve();
  void columnSetUp();
  void gridMouseUp(int button, int x, int y);

  std::unique_ptr<Ui::oprojekt> ui;
  ProjectRules::LevelRange level_;
  QString criteria_;
  QString sort_;
  bool loaded_ = false;
};
