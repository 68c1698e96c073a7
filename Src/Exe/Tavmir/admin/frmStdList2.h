#pragma once
// The editable system-data grid. Kind 0, the only kind, is the currency table:
// code, name and rate are typed in the grid; a row without a code or a name
// is not written (Text.100), a currency that an offer line uses is not
// deleted (Text.66), and "Update" re-prices the lines of every open offer with
// the current rates (RepriceOpenOfferLines).
#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class nvtBottomPanel;
class nvtRecordGrid;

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
// rate differs from it or is empty, with the amount in the standard currency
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
  // Asks, then re-prices the open offers' lines; the button shows its progress.
  void UpdateOfferLines(QPushButton* button);

  nvtRecordGrid* grd() const { return grd_; }
  Controls::DataControl* dat() const { return dat_; }
  QPushButton* cmdOptional(int index) const { return index >= 0 && index < 3 ? optional_[index] : nullptr; }
  nvtBottomPanel* BottomPanel2() const { return panel2_; }
  // The lines the last re-pricing changed (-1 when it did not run).
  long long LastRepriced() const { return lastRepriced_; }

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
  nvtRecordGrid* grd_ = nullptr;
  Controls::DataControl* dat_ = nullptr;
  nvtBottomPanel* panel1_ = nullptr;
  nvtBottomPanel* panel2_ = nullptr;
  QPushButton* optional_[3] = {};
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
  long long lastRepriced_ = -1;
};
