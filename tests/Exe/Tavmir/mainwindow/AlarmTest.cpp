// The phone-task alarm: the due time is a full date and time, so an alarm
// armed before midnight fires after it; only today's due, open phone tasks
// of the user raise the pop-up.
#include "FormRegistry.h"
#include "MDIForm1.h"
#include "MainWindowFixture.h"
#include "NvtLib.h"
#include "SessionState.h"
#include "TestRows.h"
#include "modMain.h"
#include "modPersistenceUtil.h"

#include <QAction>
#include <QDialog>
#include <QTimer>

// Each alarm test starts logged on as a plain user, and any opening of "frmTavmirToday" builds a
// RecordingForm, so what the alarm asks of the overview lands in a list of calls instead of a
// shown window.
class AlarmTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    logOnAs(Who::PlainUser);
    // The factory keeps the latest RecordingForm it made in `today`, which popups() reads; a
    // second opening replaces the pointer.
    FormRegistry::Register(QStringLiteral("frmTavmirToday"), [this] {
      today = new RecordingForm;
      return today;
    });
  }
  // An activity of the user on the day at the time (type 0 task, 1 phone call), a phone task or not.
  void addTask(const QDate& day, const QTime& start, int user, bool done, int type, bool phone = false) {
    // The activity is written through Rows::Activity with the day, start, done flag and type, plus
    // the task_telefon column set from `phone`.
    Rows::Activity(user).on(day).from(start).done(done).type(type).set(QStringLiteral("task_telefon"), phone).add();
  }
  // Empty while the overview has never been opened; otherwise the calls recorded on the latest
  // one.
  QStringList popups() const { return today ? today->calls : QStringList{}; }
  // The reminder choice saved on the workstation.
  static QString savedReminder() {
    return modPersistenceUtil::GetUserSetting(QStringLiteral("Control\\MDIForm1\\mnuTool(4)"),
                                              QStringLiteral("Checked"), QStringLiteral("<none>"));
  }
  // Null until the registered factory first runs.
  RecordingForm* today = nullptr;
};

TEST_F(AlarmTest, ADuePhoneTaskOfTodayPopsTheTodayOverview) {
  // An interval of 0 lets a due task fire on the next tick without waiting.
  Session().UserPopupInterval = 0;
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
  main().UpdateMenuEnabling();
  ASSERT_TRUE(main().WakeUpTimer());
  ASSERT_TRUE(main().Timer1()->isActive());

  // Not due yet, done, another user's, not a phone call, another day: nothing.
  addTask(QDate(2026, 12, 13), QTime(10, 0), Session().CurrentUserNo, false, 1);
  addTask(QDate(2026, 12, 13), QTime(8, 0), Session().CurrentUserNo, true, 1);
  addTask(QDate(2026, 12, 13), QTime(8, 0), Session().CurrentUserNo + 1, false, 1);
  addTask(QDate(2026, 12, 13), QTime(8, 0), Session().CurrentUserNo, false, 0);
  addTask(QDate(2026, 12, 12), QTime(8, 0), Session().CurrentUserNo, false, 1);
  // At 9:30 the 10:00 call is not due yet, and the other four fail on done, user, type or day, so
  // the tick finds nothing and the timer keeps running.
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
  main().AlarmTick();
  EXPECT_TRUE(popups().isEmpty());
  EXPECT_TRUE(main().Timer1()->isActive());

  // 9:15 lies before the 9:30 clock, so this open phone call of the user's today is due.
  addTask(QDate(2026, 12, 13), QTime(9, 15), Session().CurrentUserNo, false, 1);
  main().AlarmTick();
  EXPECT_EQ(popups(), QStringList{QStringLiteral("ShowActivities(%1,True)").arg(Session().CurrentUserNo)});
  EXPECT_FALSE(main().Timer1()->isActive()) << "a hit stops the alarm until the overview closes";
}

TEST_F(AlarmTest, OnOlderDatabasesThePhoneFlagDecides) {
  // On a 6.1 database the task_telefon flag decides, not the type: a type 1 call without the flag
  // raises nothing, a type 0 task with it raises the pop-up.
  setDbVersion(QStringLiteral("6.1"));
  Session().UserPopupInterval = 0;
  main().UpdateMenuEnabling();
  addTask(QDate(2026, 12, 13), QTime(8, 0), Session().CurrentUserNo, false, 1, false);
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
  main().AlarmTick();
  EXPECT_TRUE(popups().isEmpty());
  addTask(QDate(2026, 12, 13), QTime(8, 0), Session().CurrentUserNo, false, 0, true);
  main().AlarmTick();
  EXPECT_EQ(popups().size(), 1);
}

TEST_F(AlarmTest, AnAlarmArmedBeforeMidnightFiresAfterIt) {
  // Armed at 23:50 with a 30-minute interval, the alarm may fire from 00:20 of the next day:
  // 00:19:50 is ten seconds short, 00:20:40 is past it.
  Session().UserPopupInterval = 30;
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(23, 50)));
  main().UpdateMenuEnabling();
  ASSERT_EQ(main().AlarmArmedAt(), QDateTime(QDate(2026, 12, 13), QTime(23, 50)));
  addTask(QDate(2026, 12, 14), QTime(0, 5), Session().CurrentUserNo, false, 1);

  clock.set(QDateTime(QDate(2026, 12, 14), QTime(0, 19, 50)));
  main().AlarmTick();
  EXPECT_TRUE(popups().isEmpty()) << "the interval has not passed";
  clock.set(QDateTime(QDate(2026, 12, 14), QTime(0, 20, 40)));
  main().AlarmTick();
  EXPECT_EQ(popups().size(), 1) << "fires on the first tick after 00:20";
}

TEST_F(AlarmTest, TheToolMenuSwitchStopsAndRearmsAndIsSaved) {
  main().UpdateMenuEnabling();
  // Each trigger of mnuTool_4 toggles the reminder: off, then on (rearmed at the 11:00 clock),
  // then off again.
  QAction* wakeUp = action(QStringLiteral("mnuTool_4"));
  wakeUp->trigger();
  EXPECT_FALSE(main().WakeUpTimer());
  EXPECT_FALSE(main().Timer1()->isActive());
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(11, 0)));
  wakeUp->trigger();
  EXPECT_TRUE(main().Timer1()->isActive());
  EXPECT_EQ(main().AlarmArmedAt(), QDateTime(QDate(2026, 12, 13), QTime(11, 0)));
  // This third switch-off is saved, so the next UpdateMenuEnabling, as a later logon runs it,
  // reads it back and leaves the alarm off.
  wakeUp->trigger();
  // A later logon takes the saved choice.
  main().UpdateMenuEnabling();
  EXPECT_FALSE(main().WakeUpTimer());
  EXPECT_FALSE(main().Timer1()->isActive());
}

TEST_F(AlarmTest, TheBuiltinAdministratorHasNoAlarm) {
  logOnAs(Who::BuiltinAdmin);
  main().UpdateMenuEnabling();
  EXPECT_FALSE(main().WakeUpTimer());
  EXPECT_FALSE(main().Timer1()->isActive());
}

TEST_F(AlarmTest, OnlyTheUsersOwnChoiceChangesTheSavedReminder) {
  main().UpdateMenuEnabling();
  ASSERT_TRUE(main().WakeUpTimer());
  // The built-in administrator has no alarm, but the workstation keeps the user's choice.
  logOnAs(Who::BuiltinAdmin);
  main().UpdateMenuEnabling();
  EXPECT_FALSE(main().WakeUpTimer());
  // The administrator's logon writes no "False" over the saved choice.
  EXPECT_NE(savedReminder(), QStringLiteral("False"));
  logOnAs(Who::PlainUser);
  main().UpdateMenuEnabling();
  EXPECT_TRUE(main().WakeUpTimer()) << "the next ordinary user finds the reminder ticked";
  EXPECT_TRUE(main().Timer1()->isActive());
  // The user's own choice is saved.
  action(QStringLiteral("mnuTool_4"))->trigger();
  EXPECT_EQ(savedReminder(), QStringLiteral("False"));
}

TEST_F(AlarmTest, AResetOfTheAlarmTimeRestartsTheInterval) {
  Session().UserPopupInterval = 30;
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
  main().UpdateMenuEnabling();
  addTask(QDate(2026, 12, 13), QTime(8, 0), Session().CurrentUserNo, false, 1);
  // The user administration resets the alarm of the logged-on user at 9:20.
  Session().AlarmResetTime = QTime(9, 20).msecsSinceStartOfDay() / 1000;
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 40)));
  main().AlarmTick();
  EXPECT_TRUE(popups().isEmpty()) << "30 minutes have not passed since the reset";
  clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 50, 30)));
  main().AlarmTick();
  EXPECT_EQ(popups().size(), 1);
}

TEST_F(AlarmTest, APopupThatADialogBlocksSwitchesTheReminderOffAsTheMessageSays) {
  // Language 1 and the hobrim.mdb language database supply the message that "switched off" is
  // matched against.
  NvtLib::translator().SetLanguageID(1);
  ASSERT_TRUE(modMain::OpenLanguageDatabase(dataPath + QStringLiteral("hobrim.mdb")));
  main().UpdateMenuEnabling();
  ASSERT_TRUE(main().WakeUpTimer());
  // An open modal dialog blocks the pop-up. ShowPhonePopup then shows the message, stops the timer
  // and unticks the menu item, yet leaves the saved reminder as it was.
  QDialog dialog;
  dialog.setModal(true);
  dialog.show();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("switched off"));
  main().ShowPhonePopup();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(popups().isEmpty());
  EXPECT_FALSE(main().Timer1()->isActive());
  EXPECT_FALSE(main().WakeUpTimer()) << "the menu shows the reminder switched off";
  EXPECT_FALSE(action(QStringLiteral("mnuTool_4"))->isChecked());
  EXPECT_NE(savedReminder(), QStringLiteral("False")) << "the user's saved choice stays";
}
