#pragma once
// The campaign list: the campaigns of one leader (the logged-on user at first;
// switched off: every leader) in one period: all, future, present (at first) or
// historical. A click on a row opens the campaign card on the list's set, New a
// new campaign of the leader, the right button and Print export the grid. The
// grid is re-read and fitted from a 300 ms timer.
#include "UserFilteredWindow.h"

#include <QWidget>
#include <memory>

namespace Ui {
class frmCamps;
}

class frmCamps : public UserFilteredWindow {
  Q_OBJECT
 public:
  explicit frmCamps(QWidget* parent = nullptr);
  ~frmCamps() override;

  Q_INVOKABLE void Display();
  // The leader's campaigns (every leader's when blank); a given campaign shows every period.
  void DisplayList(int SS, const Vb::Variant& OwnerKey, const Vb::Variant& RecordID) override;
  // The list's query for a leader (blank: all) and a period (0 all, 1 future, 2 present, 3 historical).
  static QString sqlGridUserCamps(const Vb::Variant& leader, int period, const QString& sort = {});

  int Period() const { return period_; }

  void PeriodClick(int period);
  void FilterChanged();
  void GridMouseUp(int button, int x, int y);
  void NewClick();

 private:
  void columnSetUp();

  std::unique_ptr<Ui::frmCamps> ui;
  int period_ = 2;
};
