#pragma once
// The editable system-data grid. Kind 0, the only kind, is the currency table:
// code, name and rate are typed in the grid; a row without a code or a name
// is not written (Text.100), a currency that an offer line uses is not
// deleted (Text.66), an unused one only after the question, and "Update" re-prices the lines of every open offer with
// the current rates (RepriceOpenOfferLines). As in the standard list: a click
// on a header sorts, a column "Customer" gets a jump button to the customer
// card, a field may get a drop-down list (AddDrop), "GridFit" fits the columns
// to the window, Html exports the rows and the window keeps its place.
#include "StdListGrid.h"

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QTimer;
class frmDrp;
class nvtBottomPanel;
class nvtRecordGrid;

namespace Ui {
class frmStdList2;
}
namespace Controls {
class DataControl;
}
namespace Jet {
class Recordset;
}

namespace CurrencyPricing {
// The rate as the shortest decimal text that reads back as the same number.
QString RateText(double rate);
// Sets, in one transaction, the rate of each currency that has one on the lines
// of the offers still open on `today` (not closed, or closed after today) whose
// rate differs from it (a line without a rate is left as it is), with the amount in the standard currency
// (Amount x rate / 100) and `today` as the day of the update. `progress` hears
// the number of each currency (from 1) before its lines. The lines changed.
long long RepriceOpenOfferLines(const QDate& today, const std::function<void(int)>& progress = {});
}  // namespace CurrencyPricing

class frmStdList2 : public QWidget {
  Q_OBJECT
 public:
  explicit frmStdList2(QWidget* parent = nullptr);
  ~frmStdList2() override;

  Q_INVOKABLE void DisplaySystemData(int kind);
  // A drop-down list (frmDrp) for the column of a field, attached whenever the columns are made.
  Q_INVOKABLE void AddDrop(const QString& field, const QString& sql);
  Q_INVOKABLE void ClearDrops();
  frmDrp* Drop(const QString& field) const;
  // The jump button's click: the customer of the row in the customer card.
  void JumpClick();
  // Asks, then re-prices the open offers' lines; the button shows its progress.
  void UpdateOfferLines(QPushButton* button);

  nvtRecordGrid* grd() const;
  Controls::DataControl* dat() const;
  QPushButton* cmdOptional(int index) const;
  nvtBottomPanel* BottomPanel2() const;
  QCheckBox* chkGridFit() const;
  // The lines the last re-pricing changed (-1 when it did not run).
  long long LastRepriced() const { return lastRepriced_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void columnSetUp();
  void beforeUpdate(bool& cancel);
  void beforeDelete(bool& cancel);
  void reposition();
  void retrieve();

  int kind_ = -1;
  QString caption_;
  QString sort_;
  std::shared_ptr<Jet::Recordset> base_;
  std::unique_ptr<Ui::frmStdList2> ui;
  QTimer* tim_ = nullptr;
  StdListDrops drops_;
  long long lastRepriced_ = -1;
};
