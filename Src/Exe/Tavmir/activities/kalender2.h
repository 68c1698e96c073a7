#pragma once
// The day calendar (DayCalendar): centred when it is loaded; meetings are the
// meeting type from database version 6.2. The second developer user also sees the
// older calendar on the same day.
#include "DayCalendar.h"

#include <memory>

namespace Ui {
class kalender2;
}

class kalender2 : public DayCalendar {
  Q_OBJECT
 public:
  explicit kalender2(QWidget* parent = nullptr);
  ~kalender2() override;

  // Shows the calendar on the day (0 or Null: the date in front of the user, else today).
  Q_INVOKABLE void Display(const QVariant& Dato);

  // The hook of the older calendar that the second developer user also sees; set by
  // the area when it has one.
  static inline void (*OpenOlderCalendar)(const QDate& day) = nullptr;

 protected:
  void place() override;
  QString showTasksWhere(int what, const QString& sql) const override;
  QString timeClickWhere() const override;
  QString newClickWhere() const override;
  void refuseRowTime() override;

 private:
  std::unique_ptr<Ui::kalender2> ui;
};
