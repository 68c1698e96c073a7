#pragma once
// What the two day calendars share (the calendar kalender2 and the older calendar
// kalender that the second developer user also sees): one user's day as twenty
// half-hour rows from the hour the scroll bar chooses, the user's open meetings at
// their start times with marks down to their ends, the groupware appointments
// painted over them when asked, and the logged-on user's own note of the day
// (table kalender, so a note saved in one calendar shows in the other). A row's
// time opens its meeting or makes a new activity at that time; a row's text opens
// the meeting's customer. A calendar is made once and hidden between uses.
//
// A calendar builds its controls from its .ui file and hands them to setUp(); the
// hooks below are where the two differ.
#include "CalendarRows.h"

#include <QDate>
#include <QVariant>
#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QZRKalender;
class nvtUserCombo;

class DayCalendar : public QWidget {
  Q_OBJECT
 public:
  explicit DayCalendar(QWidget* parent = nullptr);
  ~DayCalendar() override;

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

 protected:
  // The controls of a calendar.
  struct Parts {
    QZRKalender* month;
    QLabel* datePanel;
    QPushButton* today;
    nvtUserCombo* user;
    QScrollBar* hours;
    QCheckBox* external;
    QPushButton* help;
    QPushButton* newButton;
    QPushButton* cancel;
    QPlainTextEdit* note;
    QLabel* title;
    std::vector<QPushButton*> times;  // kRows of each
    std::vector<QLineEdit*> texts;
  };
  // Wires the controls and loads the calendar (the work-status entry, the window's
  // place, the row times, the translation, the groupware box, the logged-on user).
  void setUp(const Parts& parts);

  // Where the calendars differ.
  // Puts the window in its place when it is loaded.
  virtual void place() = 0;
  // Meetings are activities without a fixed time at every database version (else the
  // meeting type from 6.2).
  virtual bool unfixedMeetings() const { return false; }
  // The where-texts of a failure.
  virtual QString showTasksWhere(int what, const QString& sql) const = 0;
  virtual QString timeClickWhere() const = 0;
  virtual QString newClickWhere() const = 0;
  // A row time clicked while new activities are not allowed for the shown user.
  virtual void refuseRowTime() = 0;

  // The day chosen: the date panel and the rows.
  void dayChanged();
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Shows the calendar on the day (0 or Null: the date in front of the user, else today)
  // and gives the day.
  QDate showOn(const QVariant& Dato);
  // The date in front of the user: the date entry with the focus, else today.
  QDate dateInFront() const;

  Parts parts_{};

 private slots:
  void subWindowActivated(QMdiSubWindow* window);

 private:
  void userChanged();
  void scrolled();
  void showCaption();
  void paintRows();
  bool mayCreate() const;
  // The type the user saved last (Acttype), 0 when there is none.
  static int actType();
  // The meetings of the shown user and day; startInRow: only those starting in that row.
  QString meetingsSql(int startInRow = -1) const;

  std::vector<CalendarRows::Row> rows_;
  bool from62_ = true;
  bool loading_ = false;
};
