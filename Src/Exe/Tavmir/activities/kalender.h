#pragma once
// The older day calendar (DayCalendar), which the day calendar also opens for the
// second developer user: it comes back where it was left, makes rows 1 to 19 when
// it is loaded, shows as many months as its height holds beside the day, and takes
// meetings as the activities without a fixed time at every database version.
#include "DayCalendar.h"

#include <memory>
#include <vector>

namespace Ui {
class kalender;
}

class kalender : public DayCalendar {
  Q_OBJECT
 public:
  explicit kalender(QWidget* parent = nullptr);
  ~kalender() override;

  // Shows the calendar on the day (0 or Null: the date in front of the user, else today).
  Q_INVOKABLE void Display(const QVariant& Dato);

  // The number of months shown.
  int MonthRows() const { return static_cast<int>(months_.size()); }
  // The months a panel of that inner height holds below the top of the months, when the
  // current ones take currentHeight; one when not even one would fit.
  static int MonthRowsThatFit(int panelHeight, int monthTop, int currentHeight, int currentRows);

 protected:
  void place() override;
  bool unfixedMeetings() const override { return true; }
  QString showTasksWhere(int what, const QString& sql) const override;
  QString timeClickWhere() const override;
  QString newClickWhere() const override;
  void refuseRowTime() override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void fitMonths();
  // The months after the first show the months that follow the shown day's.
  void showFollowingMonths();

  std::unique_ptr<Ui::kalender> ui;
  std::vector<QZRKalender*> months_;
  bool syncing_ = false;
};
