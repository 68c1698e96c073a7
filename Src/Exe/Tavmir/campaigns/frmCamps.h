#pragma once
// The campaign list: the campaigns of one leader (the logged-on user at first;
// switched off: every leader) in one period: all, future, present (at first) or
// historical. A click on a row opens the campaign card on the list's set, New a
// new campaign of the leader, the right button and Print export the grid. The
// grid is re-read and fitted from a 300 ms timer.
#include "RecordForm.h"

#include <QWidget>
#include <memory>

class QTimer;
class nvtRecordGrid;
class nvtUserFilter;
class UserFilteredList;

namespace Ui {
class frmCamps;
}
namespace Controls {
class DataControl;
}

class frmCamps : public QWidget, public RecordForm {
  Q_OBJECT
 public:
  explicit frmCamps(QWidget* parent = nullptr);
  ~frmCamps() override;

  unsigned Members() const override { return mDisplayList | mDataUpdated; }

  Q_INVOKABLE void Display();
  // The leader's campaigns (every leader's when blank); a given campaign shows every period.
  void DisplayList(int SS, const Vb::Variant& OwnerKey, const Vb::Variant& RecordID) override;
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;
  // The list's query for a leader (blank: all) and a period (0 all, 1 future, 2 present, 3 historical).
  static QString sqlGridUserCamps(const Vb::Variant& leader, int period, const QString& sort = {});

  nvtRecordGrid* grd() const;
  Controls::DataControl* dat() const;
  nvtUserFilter* UserFilter() const;
  QTimer* tim() const;
  int Period() const { return period_; }
  Vb::Variant FilterUser() const;

  void TimerFired();
  void PeriodClick(int period);
  void FilterChanged();
  void HeadClick(int colIndex);
  void GridMouseUp(int button, int x, int y);
  void NewClick();
  void PrintClick();
  void CancelClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void columnSetUp();

  std::unique_ptr<Ui::frmCamps> ui;
  std::unique_ptr<UserFilteredList> list_;
  int period_ = 2;
};
