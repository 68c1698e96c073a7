#pragma once
// The main window: an MDI frame whose menus and tool bar open every other
// window. What it shows follows the logged-on user's rights, the installation's
// configuration switches and the database version (UpdateMenuEnabling). It
// carries the phone-task alarm and the language refresh; closing it always
// ends the program.
#include <QDateTime>
#include <QMainWindow>
#include <functional>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

class MDIForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // The one main window, made on first use.
  static MDIForm1& Instance();
  // The main window when it exists.
  static MDIForm1* Existing();

  // The timers' intervals in milliseconds for windows made from now on
  // (64000 and 300 unless a test sets others).
  static void SetTimerIntervals(int alarmMs, int translationMs);

  QMdiArea* mdiArea() const { return area_; }

  // Shows, hides, enables and disables the menus and tool-bar buttons by the
  // logged-on user's rights, the switches and the database version; refills the
  // report menus and sets the alarm from the user's saved choice.
  Q_INVOKABLE void UpdateMenuEnabling();
  // Refills the standard and custom report submenus from table reports.
  void UpdateReportMenus();
  // Unloads the child forms and shows the logon again with the current mode;
  // Cancel there ends the program.
  void LogOff();

  // The alarm switch (the checked state of Tool > Advisering). Setting it stops the
  // alarm, saves the choice, and when on arms the alarm from this moment.
  bool WakeUpTimer() const;
  void SetWakeUpTimer(bool on);
  // When the alarm was last armed (the full date and time).
  QDateTime AlarmArmedAt() const { return alarmArmedAt_; }
  // Stops the alarm and shows today's due phone activities of the user.
  void ShowPhonePopup();

  // One tick of the phone-task alarm and of the language refresh.
  void AlarmTick();
  void TranslationTick();

  QTimer* Timer1() const { return timer1_; }
  QTimer* timTrans() const { return timTrans_; }
  QToolBar* Toolbar2() const { return toolbar_; }
  // The number of languages the last language refresh found.
  static int LanguageCount();

  // Code-list windows of the system data.
  void DisplayTavmirList(int n);
  void DisplayTavmir2List(int n);
  void DisplayStandardList2(int n);

  // The toolbar's New entry chosen last from its drop-down (0, Phone, at first).
  int LastNewEntry() const { return lastNew_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Rule {
    QAction* action;
    std::function<bool()> shown;
  };
  QMenu* menu(QMenu* parent, const QString& name, const QString& caption, const QString& key);
  QAction* item(QMenu* parent, const QString& name, const QString& caption, const QString& key,
                std::function<void()> action, const QKeySequence& shortcut = {});
  QAction* separator(QMenu* parent, const QString& name);
  void rule(QAction* action, std::function<bool()> shown);
  void rule(QMenu* menu, std::function<bool()> shown);
  QAction* button(const QString& imageKey, const QString& tooltipKey, std::function<void()> action);
  void buildMenus();
  void buildToolbar();
  void newEntry(int index);
  void toolbarClick(const QString& imageKey, const std::function<void()>& action);
  void fillReportMenu(QMenu* menu, QAction* none, const QString& sql, bool withFileName);
  void chooseLanguage(int languageId);
  void logOnAs(int mode);
  void unloadChildren(bool keepJumpBlock);

  QMdiArea* area_;
  QToolBar* toolbar_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timTrans_ = nullptr;
  std::vector<Rule> menuRules_;
  std::vector<Rule> buttonRules_;
  std::vector<std::function<void()>> newActions_;
  QMenu* languageMenu_ = nullptr;
  QAction* languageSystem_ = nullptr;
  QAction* wakeUp_ = nullptr;
  QMenu* standardReports_ = nullptr;
  QAction* standardNone_ = nullptr;
  QMenu* customReports_ = nullptr;
  QAction* customNone_ = nullptr;
  QAction* autoInsert_ = nullptr;
  QAction* devPaint_ = nullptr;
  QAction* helpButton_ = nullptr;
  QDateTime alarmArmedAt_;
  int lastNew_ = 0;
  bool closing_ = false;
};
