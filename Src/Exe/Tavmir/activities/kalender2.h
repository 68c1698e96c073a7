#pragma once
// The day calendar: one user's day as twenty half-hour rows from the hour the
// scroll bar chooses, the user's open meetings at their start times with marks
// down to their ends, the groupware appointments painted over them when asked,
// and the logged-on user's own note of the day (table kalender). A row's time
// opens its meeting or makes a new activity at that time; a row's text opens the
// meeting's customer. The window is made once and hidden between uses.
#include "CalendarRows.h"

#include <QDate>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class kalender2;
}
class QLineEdit;
class QMdiSubWindow;
class QPushButton;

class kalender2 : public QWidget {
  Q_OBJECT
 public:
  explicit kalender2(QWidget* parent = nullptr);
  ~kalender2() override;

  // Shows the calendar on the day (0 or Null: the date in front of the user, else today).
  Q_INVOKABLE void Display(const QVariant& Dato);
  // Re-reads the rows and the note.
  void Refrisk();
  // 1 the meetings, 2 the groupware appointments, 3 both.
  void ShowTasks(int what);
  // The row times from the hour h: h:00, h:30, ... for ten hours.
  void SetTimeCaptions(int h);
  void LoadDayNote();
  void SaveDayNote();

  // The clicks of row r.
  void TimeClicked(int row);
  void TextClicked(int row);
  // "&Ny": a new activity of the shown user on the shown day.
  void NewActivity();

  QDate ShownDay() const;
  QVariant ShownUser() const;
  void SetShownUser(int userNo);
  void SetShownDay(const QDate& day);
  void SetFirstHour(int hour);
  const CalendarRows::Row& RowAt(int row) const { return rows_.at(row); }

  // The hook of the older calendar that the second developer user also sees; set by
  // the area when it has one.
  static inline void (*OpenOlderCalendar)(const QDate& day) = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  // A window of the workspace became the active one: this one re-reads its day.
  void subWindowActivated(QMdiSubWindow* window);

 private:
  void userChanged();
  void dayChanged();
  void scrolled();
  void showCaption();
  void paintRows();
  bool mayCreate() const;
  // The type the user saved last (Acttype), 0 when there is none.
  static int actType();
  // The meetings of the shown user and day; startInRow: only those starting in that row.
  QString meetingsSql(int startInRow = -1) const;
  QDate dateInFront() const;

  std::unique_ptr<Ui::kalender2> ui;
  std::vector<QPushButton*> times_;
  std::vector<QLineEdit*> texts_;
  std::vector<CalendarRows::Row> rows_;
  bool from62_ = true;
  bool loading_ = false;
};
