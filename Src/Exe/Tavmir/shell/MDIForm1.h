#pragma once
// The main window: an MDI frame whose menus and tool bar open every other
// window. What it shows follows the logged-on user's rights, the installation's
// configuration switches and the database version (UpdateMenuEnabling). It
// carries the phone-task alarm and the language refresh; closing it always
// ends the program.
#include <QDateTime>
#include <QMainWindow>
#include <cstdint>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace MainMenu {
struct Action;
struct Entry;
enum class Command : std::uint8_t;
}  // namespace MainMenu

class MDIForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // The one main window, made on first use.
  static MDIForm1& Instance();
  // The main window when it exists.
  static MDIForm1* Existing();
  // Serves the shell's windows as their MainWindowHost: the logon stands on this window, and the
  // window follows the session the logon and the configuration leave.
  static void ServeHost();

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

  // The alarm switch (the checked state of Tool > Advisering). Setting it is the
  // user's own choice: it stops the alarm, saves the choice, and when on arms the
  // alarm from this moment. A logon sets the switch from the saved choice without
  // saving; a pop-up that a dialog blocks unticks it without saving.
  bool WakeUpTimer() const;
  void SetWakeUpTimer(bool on);
  // When the alarm was last armed: the latest moment, not after now, at the time of
  // day AlarmResetTime of the session (which the user administration also sets).
  QDateTime AlarmArmedAt() const;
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
  // The template register of the kind (0 letters, 1 merge, 2 offers).
  void DisplayTemplates(int kind);

  // The toolbar's New entry chosen last from its drop-down (0, Phone, at first).
  int LastNewEntry() const { return lastNew_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A menu entry or button whose visibility follows the rule of its table entry.
  struct Rule {
    QAction* action;
    const MainMenu::Entry* entry;
  };
  // Builds the menus and the tool bar from the table of MainMenu.
  void build();
  void listWindows(QMenu* window, QAction* listStart);
  // Runs an entry's action; `caption` names it in "not available yet".
  void perform(const MainMenu::Action& action, const QString& caption);
  void command(MainMenu::Command c, int n);
  void specifyHobrim();
  void showActivityHistory();
  // Checks or unchecks the alarm switch and arms the alarm from now; saves nothing.
  void armAlarm(bool on);
  // Every top-level and MDI window of the program that carries text keys.
  QList<QWidget*> programWindows() const;
  void newEntry(int index);
  void toolbarClick(const MainMenu::Entry& button, const QAction* clicked);
  void fillReportMenu(QMenu* menu, QAction* none, bool standard);
  void chooseLanguage(int languageId);
  void logOnAs(int mode);
  void unloadChildren(bool keepJumpBlock);

  QMdiArea* area_;
  QToolBar* toolbar_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timTrans_ = nullptr;
  std::vector<Rule> menuRules_;
  std::vector<Rule> buttonRules_;
  std::vector<const MainMenu::Entry*> newEntries_;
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
  int lastNew_ = 0;
  bool closing_ = false;
};
