#pragma once
// The today overview: one user's activities of a day, a week, a month, the past
// or the future, filtered by type (meetings, tasks, phone calls) and state (open,
// all, done), with the user's groupware appointments of the same period in a
// second pane. A click opens the customer card, the contact editor or the
// activity; a heading sorts; the right button exports the list; Print hands the
// period to the activity report. There is one window: every ShowActivities
// starts it afresh on the user's open activities of today. The phone-task alarm
// opens it in a phones-only mode (today's open phone calls, no tool bar), and
// closing it then re-arms the alarm.
#include "RecordForm.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class frmTavmirToday;
}
namespace Controls {
class DataControl;
}
class QAction;
class QFrame;
class QTableWidget;
class QToolBar;
class nvtDateEntry;
class nvtRecordGrid;
class nvtUserCombo;

class frmTavmirToday : public QWidget, public RecordForm {
  Q_OBJECT
  Q_PROPERTY(int LanguageID READ LanguageID WRITE SetLanguageID)

 public:
  explicit frmTavmirToday(QWidget* parent = nullptr);
  ~frmTavmirToday() override;

  // Opens the window on the user's (0: the logged-on user's) open activities of
  // today; OnlyPhones: only the phone calls, without the tool bar.
  Q_INVOKABLE void ShowActivities(int userNo, bool OnlyPhones);

  // RecordForm: re-reads the list while the window is loaded.
  unsigned Members() const override { return mDataUpdated | mLanguageID; }
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;
  void SetLanguageID(int id) override;
  int LanguageID() const { return languageId_; }

  // The view of a fresh opening: the logged-on user, today, a day, every type, open, by date.
  void ResetView();
  void SetUser(int number, const QString& name);
  void SetShownDate(const QDate& date);
  // Prev (-1), Today (0), Next (+1).
  void MovePeriod(int step);
  void SetPeriod(int kind);
  void SetStateFilter(int state);
  // Shows or hides a type (0 task, 1 phone, 2 meeting); always re-reads.
  void ToggleTypeFilter(int type);
  void SetSortColumn(int column);
  void ToggleSortDirection();
  QDate GetStartDate() const;
  QDate GetEndDate() const;
  QString ConstructWhereClause() const;
  QString ConstructSortClause() const;
  // Reads the list (an editable set, which the activity editor clones) and the groupware pane.
  void RefreshTavmirToday();
  void ShowGroupware();
  void PrintReport();
  // A new activity of the type (0 task, 1 phone, 2 meeting) on the shown date.
  void CreateActivity(int type);
  // A click on a heading of the list.
  void HeadClick(int column);
  // A click on a cell of the current row, by the column's name.
  void CellClicked(const QString& columnName);
  // Opens or closes the groupware pane; always re-reads.
  void ToggleGroupware();
  // Drops the month calendar down under the date field, or closes it.
  void ToggleCalendar();

  // What the window shows.
  int ShownUser() const { return shownUser_; }
  QString ShownUserName() const { return shownUserName_; }
  QDate ShownDate() const { return shownDate_; }
  int Period() const { return period_; }
  int StateFilter() const { return state_; }
  int TypeMask() const;
  int SortColumn() const { return sortColumn_; }
  bool Descending() const { return descending_; }
  bool OnlyPhones() const { return onlyPhones_; }
  bool GroupwareShown() const { return groupwareShown_; }
  QString Statement() const { return statement_; }

  nvtRecordGrid* Grid() const;
  Controls::DataControl* Data() const;
  QToolBar* Toolbar() const;
  nvtDateEntry* DateField() const;
  nvtUserCombo* UserBox() const;
  QTableWidget* GroupwareGrid() const;
  QFrame* CalendarPanel() const;
  // The tool bar's button of that key ("Create", "Prev", "Day", "Meetings", ...); nothing when none.
  QAction* Button(const QString& key) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void load();
  void wire();
  void columnSetUp();
  void AddGridStyles();
  void setCaption();
  void pressButtons();
  void dateFieldChanged();
  void userBoxChanged();
  void calendarClicked(int kind);
  void gridMouseUp(int button, int x, int y);
  void markHeadings(int clicked);
  void buttonTexts();

  std::unique_ptr<Ui::frmTavmirToday> ui;
  int shownUser_ = 0;
  QString shownUserName_;
  QDate shownDate_;
  int period_ = 0;
  bool meetings_ = true;
  bool tasks_ = true;
  bool phones_ = true;
  int state_ = 0;
  int sortColumn_ = 0;
  bool descending_ = false;
  bool groupwareShown_ = false;
  bool onlyPhones_ = false;
  bool loaded_ = false;
  bool held_ = false;
  bool from62_ = true;
  int groupware_ = 0;
  int languageId_ = 0;
  // The re-entry guards of the controls that update each other.
  bool dateGuard_ = false;
  bool calendarGuard_ = false;
  bool userGuard_ = false;
  bool gridGuard_ = false;
  QString statement_;
};
