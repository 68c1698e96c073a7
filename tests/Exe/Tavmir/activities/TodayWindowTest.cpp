// The today overview on a logged-on session with the main window (the clock at
// Sunday 13 December 2026 9:05): the rows each filter lists on both database
// versions, sorting by a heading, Print, the clicks of the list, the phones-only
// window of the alarm, new activities on another user's list and the date field.
#include "ActivityFixture.h"
#include "Changes.h"
#include "MDIForm1.h"
#include "NvtLib.h"
#include "RecordingGroupware.h"
#include "RecordingReports.h"
#include "TodayRules.h"
#include "frmTavmirToday.h"
#include "modFormUtil.h"
#include "modGroupwareIntegration.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

namespace {

// Stands in for the customer card and the contact editor: records what they were asked to show.
class RecordingCard : public QWidget, public RecordForm {
 public:
  // Drives the today window end to end. Each test seeds Tasks rows through add, then opens the
  // window with open, which calls Areas::Activities().ShowToday and fetches the loaded form from
  // FormRegistry. The test then works the window through its buttons, heading clicks and cell
  // clicks, and reads back what it lists. listed walks a clone of the window's recordset, while
  // goTo moves the real one, because cell clicks act on its current row. SetUp installs a
  // RecordingReports to capture Print and registers a RecordingCard factory under kontaktform;
  // TearDown hides every loaded form and removes these before the base fixture tears down.
  unsigned Members() const override { return mDisplay; }
  // Keeps only the id, as an int, in the order of the calls; the two text arguments are ignored.
  void Display(const Vb::Variant& id, const QString&, const QString&) override { shown << id.toQVariant().toInt(); }
  QList<int> shown;
};

class TodayWindowTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    // The session user, whose list the window shows when open is called with the default user 0.
    me = Session().CurrentUserNo;
    // A second user at level 0, used wherever a test needs another user's list.
    other = Rows::User(QStringLiteral("OTH")).name(QStringLiteral("User ") + QStringLiteral("OTH")).level(0).add();
    auto reports = std::make_unique<RecordingReports>();
    // reports_ keeps a raw pointer so that tests can read what was printed after the unique_ptr
    // has moved into Areas. It is only read while the recorder is installed.
    reports_ = reports.get();
    Areas::InstallReports(std::move(reports));
    // Each creation of kontaktform replaces card with the new instance. card therefore points at
    // the last card opened and stays null until a customer cell opens one.
    FormRegistry::Register(QStringLiteral("kontaktform"), [this] {
      card = new RecordingCard;
      return card;
    });
  }
  void TearDown() override {
    // Hides every loaded form first, so that no window from this test is still showing when the
    // next one starts.
    for (QWidget* w : FormRegistry::LoadedForms()) w->hide();
    FormRegistry::Unregister(QStringLiteral("frmTavmirToday"));
    FormRegistry::Unregister(QStringLiteral("kontaktform"));
    // Takes the recorder out of Areas before the base fixture tears down.
    Areas::InstallReports(nullptr);
    ActivityFixture::TearDown();
  }

  // An activity of the user on the day at the time; its number.
  int add(int user, int type, bool done, const QDate& day, const QTime& start = QTime(10, 0), int customerNo = -1) {
    // The flags come from ActivityRules::FlagsOfType so that the rows also list correctly under
    // 6.1, where the condition reads Task_Tidsfastsat and task_telefon instead of Task_Type.
    const ActivityRules::Flags f = ActivityRules::FlagsOfType(type);
    // Start and end are the same time. A customerNo of -1 uses the fixture's customer, while 0
    // leaves the activity without one. task_high 1 maps to neither High nor Low, so these rows
    // show no priority icon.
    return Rows::Activity(user)
        .on(day)
        .from(start)
        .until(start)
        .done(done)
        .customer(customerNo < 0 ? customer : customerNo)
        .set(QStringLiteral("Task_firmanavn"), QStringLiteral("Havblik"))
        .type(type)
        .set(QStringLiteral("task_high"), 1)
        .set(QStringLiteral("Task_Tidsfastsat"), f.tidsfastsat)
        .set(QStringLiteral("task_telefon"), f.telefon)
        .add();
  }
  frmTavmirToday* open(int user = 0, bool onlyPhones = false) {
    // Calling this again while the window is loaded brings back Day and Open, as the period test
    // checks. The cast yields null if no form of that class is loaded.
    Areas::Activities().ShowToday(user, onlyPhones);
    return qobject_cast<frmTavmirToday*>(FormRegistry::Loaded(QStringLiteral("frmTavmirToday")));
  }
  // The activities the list shows, in its order.
  static QList<int> listed(frmTavmirToday* w) {
    QList<int> rows;
    const auto rs = w->Data()->Recordset();
    // No recordset yet means an empty list.
    if (!rs) return rows;
    // Walks a clone so that the grid's current row stays where it was. MoveFirst is not attempted
    // on an empty set, which is when BOF and EOF both hold.
    auto c = rs->Clone();
    if (c->BOF() && c->EOF()) return rows;
    for (c->MoveFirst(); !c->EOF(); c->MoveNext()) rows << c->Fields(QStringLiteral("Task_Nummer")).Value().toInt();
    return rows;
  }
  // Moves the list onto the row of that activity.
  static void goTo(frmTavmirToday* w, int task) {
    // Walks the window's own recordset, not a clone, and stops on the match so that the grid's
    // current row is that activity; CellClicked then acts on that row. With no match the walk ends
    // at EOF and the test fails.
    const auto rs = w->Data()->Recordset();
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext())
      if (rs->Fields(QStringLiteral("Task_Nummer")).Value().toInt() == task) return;
    ADD_FAILURE() << "activity " << task << " is not listed";
  }
  static void sortBy(frmTavmirToday* w, const char* column) {
    // Finds the heading's column index by its field name and clicks it, as a user's header click
    // would.
    w->HeadClick(w->Grid()->ColumnIndex(QString::fromUtf8(column)));
  }

  const QDate sunday{2026, 12, 13};
  int me = 0, other = 0;
  RecordingReports* reports_ = nullptr;
  RecordingCard* card = nullptr;
};

// The rows of each type mask and state, from 6.2 by Task_Type, before it by the flags.
TEST_F(TodayWindowTest, EachFilterListsItsRowsOnBothVersions) {
  // Checks the same rows and filters under 6.2 and 6.1. Tasks is emptied on each pass so the
  // second pass never sees the first pass's rows. The window is unloaded and settled at the end so
  // the next pass opens a fresh one.
  for (const char* version : {"6.2", "6.1"}) {
    SCOPED_TRACE(version);
    setDbVersion(QString::fromLatin1(version));
    execute(QStringLiteral("DELETE FROM Tasks"));
    const int meeting = add(me, ActivityRules::Meeting, false, sunday);
    const int task = add(me, ActivityRules::Task, false, sunday, QTime(11, 0));
    const int call = add(me, ActivityRules::Phone, false, sunday, QTime(12, 0));
    const int doneTask = add(me, ActivityRules::Task, true, sunday, QTime(13, 0));
    add(other, ActivityRules::Meeting, false, sunday);
    add(me, ActivityRules::Meeting, false, sunday.addDays(1));
    frmTavmirToday* w = open();
    ASSERT_NE(w, nullptr);
    // By default the window lists today's open rows of the session user, ordered by time (10:00,
    // 11:00, 12:00). The done task, the other user's meeting and tomorrow's meeting all drop out.
    EXPECT_EQ(listed(w), (QList<int>{meeting, task, call})) << "today's open activities of the user, by time";
    struct Case {
      bool meetings, tasks, phones;
      int state;
      QList<int> rows;
    };
    const Case cases[] = {
        {true, false, false, TodayRules::Open, {meeting}},
        {false, true, false, TodayRules::Open, {task}},
        {true, true, false, TodayRules::Open, {meeting, task}},
        {false, false, true, TodayRules::Open, {call}},
        {true, false, true, TodayRules::Open, {meeting, call}},
        {false, true, true, TodayRules::Open, {task, call}},
        {false, true, false, TodayRules::All, {task, doneTask}},
        {false, true, true, TodayRules::Done, {doneTask}},
        {false, false, false, TodayRules::All, {}},
    };
    for (const Case& c : cases) {
      // Each case starts from ShowActivities(0, false) and then toggles off the types it does not
      // want, so it relies on that call leaving all three types on. With every type off, even
      // state All lists nothing.
      w->ShowActivities(0, false);
      if (!c.meetings) w->ToggleTypeFilter(ActivityRules::Meeting);
      if (!c.tasks) w->ToggleTypeFilter(ActivityRules::Task);
      if (!c.phones) w->ToggleTypeFilter(ActivityRules::Phone);
      w->SetStateFilter(c.state);
      EXPECT_EQ(listed(w), c.rows) << c.meetings << c.tasks << c.phones << " state " << c.state;
    }
    modFormUtil::UnloadForm(w);
    settle();
  }
}

TEST_F(TodayWindowTest, ThePeriodButtonsMoveAndTheCaptionFollows) {
  const int monday = add(me, ActivityRules::Task, false, sunday.addDays(1));
  const int lastWeek = add(me, ActivityRules::Task, false, sunday.addDays(-7));
  frmTavmirToday* w = open();
  ASSERT_NE(w, nullptr);
  // The caption shows dates as dd-MM-yyyy: a single date for a day, and first and last dates for a
  // longer period. The Today button is disabled while today is the shown date.
  EXPECT_EQ(w->windowTitle(), "Tavmir Today - 13-12-2026");
  EXPECT_FALSE(w->Button("Today")->isEnabled()) << "today is shown";
  // A week from Sunday runs to Saturday the 19th, so Monday's task is in and last week's task is
  // out.
  w->Button("Week")->trigger();
  EXPECT_EQ(w->windowTitle(), "Tavmir Today - 13-12-2026 - 19-12-2026");
  EXPECT_EQ(listed(w), QList<int>{monday});
  // Prev moves a whole week back, to the 6th, where the task from seven days earlier lies. Today
  // becomes enabled once the shown date is no longer today.
  w->Button("Prev")->trigger();
  EXPECT_EQ(w->ShownDate(), QDate(2026, 12, 6));
  EXPECT_EQ(listed(w), QList<int>{lastWeek});
  EXPECT_TRUE(w->Button("Today")->isEnabled());
  w->Button("Past")->trigger();
  EXPECT_EQ(w->windowTitle(), "Tavmir Today - 01-01-1900 - 06-12-2026");
  // Today keeps the Past period and moves its end back to Sunday. Last week's task stays in, and
  // Monday's task now falls after the end.
  w->Button("Today")->trigger();
  EXPECT_EQ(w->ShownDate(), sunday);
  EXPECT_EQ(listed(w), (QList<int>{lastWeek})) << "the past up to today";
  // Future starting on Sunday takes Monday's task and drops last week's task.
  w->Button("Future")->trigger();
  EXPECT_EQ(listed(w), (QList<int>{monday}));
  // A new opening starts afresh.
  w = open();
  EXPECT_EQ(w->Period(), TodayRules::Day);
  EXPECT_TRUE(w->Button("Day")->isChecked());
  EXPECT_TRUE(w->Button("Open")->isChecked());
}

TEST_F(TodayWindowTest, AHeadingSortsAndAgainReverses) {
  const int early = add(me, ActivityRules::Task, false, sunday, QTime(8, 0));
  // early gets a company name that sorts after late's, so sorting by company reverses the time
  // order. Ascending puts late first, and the second click puts early first again.
  execute(QStringLiteral("UPDATE Tasks SET Task_firmanavn='Zeta' WHERE Task_Nummer=%1").arg(early));
  const int late = add(me, ActivityRules::Task, false, sunday, QTime(15, 0));
  frmTavmirToday* w = open();
  EXPECT_EQ(listed(w), (QList<int>{early, late}));
  sortBy(w, "Task_firmanavn");
  EXPECT_EQ(listed(w), (QList<int>{late, early}));
  // Ascending marks the heading's caption with >> and descending with <<. Clicking a new heading
  // removes the mark from the old one.
  EXPECT_TRUE(w->Grid()->Columns(QStringLiteral("Task_firmanavn"))->Caption().endsWith(" >>"));
  sortBy(w, "Task_firmanavn");
  EXPECT_TRUE(w->Descending());
  EXPECT_EQ(listed(w), (QList<int>{early, late}));
  EXPECT_TRUE(w->Grid()->Columns(QStringLiteral("Task_firmanavn"))->Caption().endsWith(" <<"));
  sortBy(w, "Task_Dato");
  EXPECT_FALSE(w->Descending()) << "another heading sorts ascending";
  EXPECT_FALSE(w->Grid()->Columns(QStringLiteral("Task_firmanavn"))->Caption().endsWith(" <<"));
  EXPECT_TRUE(w->Grid()->Columns(QStringLiteral("Task_Dato"))->Caption().endsWith(" >>"));

  // A heading without a sort says so and reads nothing.
  const QString before = w->Statement();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Cannot sort on this column."));
  sortBy(w, "Task_fuld_tekst");
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(w->Statement(), before);
}

TEST_F(TodayWindowTest, BeforeVersion62TheTypeHeadingDoesNotSort) {
  setDbVersion(QStringLiteral("6.1"));
  add(me, ActivityRules::Task, false, sunday);
  frmTavmirToday* w = open();
  // Under 6.1 the list selects an extra empty task_end column ahead of all the table's fields.
  EXPECT_TRUE(w->Statement().startsWith("SELECT '' as task_end, * FROM tasks"));
  const QString before = w->Statement();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Cannot sort on this column."));
  sortBy(w, "Task_Type_Icon");
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(w->Statement(), before);
  // The refused click leaves the previous sort column, ByDate, in place.
  EXPECT_EQ(w->SortColumn(), TodayRules::ByDate);
}

TEST_F(TodayWindowTest, PrintHandsThePeriodStateAndUserToTheReport) {
  frmTavmirToday* w = open(other);
  w->Button("Meetings")->trigger();  // the type filter does not reach the report
  w->Button("Print")->trigger();
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_EQ(reports_->printed[0].first, 14);
  // The formula is today's Open formula with a task_bruger term for the shown user appended. The
  // Meetings toggle above has no effect on it.
  EXPECT_EQ(reports_->printed[0].second,
            QStringLiteral("     {tasks.task_dato}>=date(2026,12,13) and {tasks.task_dato}<=date(2026,12,13) and "
                           "{tasks.Task_udført}=No and {tasks.task_bruger}=%1")
                .arg(other));
  // Print also writes the shown user's number and a text of "For " plus the user's name into the
  // system table.
  EXPECT_EQ(value(QStringLiteral("SELECT system_gruppe FROM system")).toString(), QString::number(other));
  EXPECT_EQ(value(QStringLiteral("SELECT system_tekst FROM system")).toString(), "For User OTH");

  // A user outside the level range is refused, after the selection row is written.
  const int high =
      Rows::User(QStringLiteral("HIG")).name(QStringLiteral("User ") + QStringLiteral("HIG")).level(9).add();
  // The session user is at level 1 and may reach levels 1 to 5. A level 9 user's list still opens,
  // but printing it is refused with a message.
  Session().UserLevel = 1;
  Session().UserLevelFrom = 1;
  Session().UserLevelTo = 5;
  w = open(high);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("outside your user level"));
  w->PrintReport();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(reports_->printed.size(), 1u) << "nothing more printed";
  // system_gruppe already holds the refused user's number, because the row is written before the
  // level check.
  EXPECT_EQ(value(QStringLiteral("SELECT system_gruppe FROM system")).toString(), QString::number(high));
}

TEST_F(TodayWindowTest, ACustomerOrContactCellOpensItsCard) {
  const int task = add(me, ActivityRules::Task, false, sunday);
  // Customer 0 means this activity has no customer; it is listed at 11:00, after the first
  // activity.
  const int none = add(me, ActivityRules::Task, false, sunday, QTime(11, 0), 0);
  frmTavmirToday* w = open();
  goTo(w, task);
  w->CellClicked(QStringLiteral("Task_firmanavn"));
  ASSERT_NE(card, nullptr);
  // The card is asked to display the activity's customer number.
  EXPECT_EQ(card->shown, QList<int>{customer});
  goTo(w, none);
  w->CellClicked(QStringLiteral("Task_firmanavn"));
  EXPECT_EQ(card->shown, QList<int>{customer}) << "an activity without a customer opens nothing";

  RecordingCard* editorOfContacts = nullptr;
  // Registers a recording editor under kontaktk for this test. The lambda captures the pointer by
  // reference so that the test can see the instance it creates.
  FormRegistry::Registration contacts(QStringLiteral("kontaktk"), [&editorOfContacts] {
    editorOfContacts = new RecordingCard;
    return editorOfContacts;
  });
  // The contact is written straight into the table, so RefreshTavmirToday must requery the list
  // before its recordset sees the new contact number.
  execute(QStringLiteral("UPDATE Tasks SET Task_kontaktnummer=%1 WHERE Task_Nummer=%2").arg(contact).arg(task));
  w->RefreshTavmirToday();
  goTo(w, none);
  w->CellClicked(QStringLiteral("Task_kontaktnavn"));
  EXPECT_EQ(editorOfContacts, nullptr) << "an activity without a contact opens nothing";
  goTo(w, task);
  w->CellClicked(QStringLiteral("Task_kontaktnavn"));
  ASSERT_NE(editorOfContacts, nullptr);
  EXPECT_EQ(editorOfContacts->shown, QList<int>{contact});
}

TEST_F(TodayWindowTest, TheDoneCellAndTheRowsOpenTheActivityByItsOwner) {
  const int othersOpen = add(other, ActivityRules::Task, false, sunday);
  const int othersDone = add(other, ActivityRules::Task, true, sunday, QTime(11, 0));
  const int ownDone = add(me, ActivityRules::Task, true, sunday, QTime(12, 0));
  const int ownOpen = add(me, ActivityRules::Task, false, sunday, QTime(13, 0));

  // Another user's open activity is completed by its own user only, whatever the rights.
  frmTavmirToday* w = open(other);
  // Switches the state to All so that done rows are listed too.
  w->Button("All")->trigger();
  goTo(w, othersOpen);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("You can only complete your own activities."));
  w->CellClicked(QStringLiteral("Task_Udført"));
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmActivity")), nullptr);

  // With the right to edit others, another user's done activity opens read-only.
  goTo(w, othersDone);
  w->CellClicked(QStringLiteral("Task_Udført"));
  // editor() returns the activity form. Later clicks reuse this same instance, which the checks on
  // f below rely on.
  frmActivity* f = editor();
  EXPECT_EQ(f->RecordID().toQVariant().toInt(), othersDone);
  // HistoryMode 1 is the read-only view that done rows open in; an own open row opens with 0, for
  // editing.
  EXPECT_EQ(f->HistoryMode(), 1);
  f->hide();

  // A plain user may not open another user's rows.
  Session().UserMayEditOthers = false;
  // With the right withdrawn, both of the other user's rows are refused through the text cell, and
  // the done one is also refused through the done cell.
  for (int task : {othersDone, othersOpen}) {
    goTo(w, task);
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("You may not open another user's activities."));
    w->CellClicked(QStringLiteral("Task_fuld_tekst"));
    EXPECT_EQ(dialogs.unanswered(), 0) << task;
  }
  goTo(w, othersDone);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("You may not open another user's activities."));
  w->CellClicked(QStringLiteral("Task_Udført"));
  EXPECT_EQ(dialogs.unanswered(), 0);
  // The editor hidden earlier is still hidden, so none of the refused clicks opened it.
  EXPECT_FALSE(f->isVisible());

  // The user's own rows: a done one in history mode, an open one for editing on its row.
  w = open();
  w->Button("All")->trigger();
  goTo(w, ownDone);
  w->CellClicked(QStringLiteral("Task_Udført"));
  EXPECT_EQ(f->RecordID().toQVariant().toInt(), ownDone);
  EXPECT_EQ(f->HistoryMode(), 1);
  goTo(w, ownOpen);
  w->CellClicked(QStringLiteral("Task_fuld_tekst"));
  EXPECT_EQ(f->RecordID().toQVariant().toInt(), ownOpen);
  EXPECT_EQ(f->HistoryMode(), 0);
  goTo(w, ownOpen);
  // The done cell of an open own row opens that row for editing on tab index 1, the result page.
  w->CellClicked(QStringLiteral("Task_Udført"));
  EXPECT_EQ(f->RecordID().toQVariant().toInt(), ownOpen);
  EXPECT_EQ(child<QTabWidget>(f, "tabPages")->currentIndex(), 1) << "the result page";
}

TEST_F(TodayWindowTest, TheAlarmsWindowListsTodaysOpenCallsAndRearmsOnClosing) {
  const int due = add(me, ActivityRules::Phone, false, sunday, QTime(8, 30));
  const int later = add(me, ActivityRules::Phone, false, sunday, QTime(14, 0));
  add(me, ActivityRules::Phone, true, sunday, QTime(8, 0));
  add(me, ActivityRules::Task, false, sunday, QTime(8, 0));
  add(me, ActivityRules::Phone, false, sunday.addDays(1), QTime(8, 0));
  main().UpdateMenuEnabling();
  // The alarm path is only exercised with the wake-up timer on, so the test stops here if the menu
  // update left it off.
  ASSERT_TRUE(main().WakeUpTimer());
  main().ShowPhonePopup();
  ASSERT_FALSE(main().Timer1()->isActive()) << "the alarm waits for the window";
  auto* w = qobject_cast<frmTavmirToday*>(FormRegistry::Loaded(QStringLiteral("frmTavmirToday")));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->OnlyPhones());
  // Both open calls of today are listed, including the 14:00 one even though the clock reads 9:05.
  // The done call, the task and tomorrow's call are not listed.
  EXPECT_EQ(listed(w), (QList<int>{due, later}));
  EXPECT_FALSE(w->Toolbar()->isVisibleTo(w));
  EXPECT_EQ(w->windowTitle(), "Tavmir Today - Phone activities for today");
  modFormUtil::UnloadForm(w);
  EXPECT_TRUE(main().Timer1()->isActive()) << "closing re-arms the alarm";
  EXPECT_TRUE(main().WakeUpTimer());

  // An ordinary opening leaves the alarm alone when it closes.
  main().SetWakeUpTimer(false);
  w = open();
  EXPECT_FALSE(w->OnlyPhones());
  EXPECT_TRUE(w->Toolbar()->isVisibleTo(w));
  modFormUtil::UnloadForm(w);
  EXPECT_FALSE(main().Timer1()->isActive());
}

TEST_F(TodayWindowTest, ANewActivityOnAnotherUsersListBelongsToWhomTheRightsSay) {
  frmTavmirToday* w = open(other);
  // MovePeriod(1) on a Day moves to Monday, which is the date the new activity must get.
  w->MovePeriod(1);
  Session().UserMayEditOthers = false;
  // Without the right to edit others, an activity created from another user's list is assigned to
  // the session user.
  w->CreateActivity(ActivityRules::Phone);
  frmActivity* f = editor();
  EXPECT_EQ(child<nvtUserCombo>(f, "dcbUser")->Value().toInt(), me);
  EXPECT_EQ(child<nvtDateEntry>(f, "dteDate")->Value().toDate(), sunday.addDays(1)) << "on the shown date";
  EXPECT_EQ(f->ActivityType(), ActivityRules::Phone);
  // The command is sent before the right is restored. The next create reuses this same editor, as
  // the checks on f show.
  f->ActivityCommand(3);
  Session().UserMayEditOthers = true;
  // With the right, the toolbar's meeting button gives the new activity to the shown user instead.
  w->Button("CreateMeeting")->trigger();
  EXPECT_EQ(child<nvtUserCombo>(f, "dcbUser")->Value().toInt(), other);
  EXPECT_EQ(f->ActivityType(), ActivityRules::Meeting);
}

TEST_F(TodayWindowTest, TheDateFieldTakesOnlyADateAndABlankIsToday) {
  frmTavmirToday* w = open();
  // A valid date typed into the field becomes the shown date and enables the Today button again.
  typeInto(w->DateField(), QStringLiteral("20-12-2026"));
  EXPECT_EQ(w->ShownDate(), QDate(2026, 12, 20));
  EXPECT_TRUE(w->Button("Today")->isEnabled());
  typeInto(w->DateField(), QStringLiteral("32-13-2026"));
  EXPECT_EQ(w->ShownDate(), QDate(2026, 12, 20)) << "not a date: not taken";
  // A blank field is read as today, and today's date is written back into the field.
  typeInto(w->DateField(), QString());
  EXPECT_EQ(w->ShownDate(), sunday);
  EXPECT_EQ(w->DateField()->Value().toDate(), sunday);
  EXPECT_FALSE(w->Button("Today")->isEnabled());
}

TEST_F(TodayWindowTest, ALanguageChangeRenamesTheButtonsAndHeadings) {
  frmTavmirToday* w = open();
  EXPECT_EQ(w->Button("Day")->text(), "Day");
  EXPECT_EQ(w->Grid()->Columns(QStringLiteral("Task_Dato"))->Caption(), "Date");
  NvtLib::translator().SetLanguageID(4);
  // SetLanguageID only changes the translator; TranslateForm applies the new language to the open
  // window. processEvents runs pending events before the texts are read.
  modTranslateUtil::TranslateForm(w);
  QApplication::processEvents();
  EXPECT_EQ(w->Button("Day")->text(), "Tag");
  EXPECT_EQ(w->Button("Phones")->text(), "Telefonate");
  EXPECT_EQ(w->Grid()->Columns(QStringLiteral("Task_Dato"))->Caption(), "Datum");
  EXPECT_EQ(w->Grid()->Columns(QStringLiteral("Task_Type_Icon"))->Caption(), "") << "the picture headings stay blank";
}

TEST_F(TodayWindowTest, TheUserPickerChoosesWhoseListAndABlankIsTheUserAgain) {
  const int mine = add(me, ActivityRules::Task, false, sunday);
  const int theirs = add(other, ActivityRules::Task, false, sunday);
  frmTavmirToday* w = open();
  EXPECT_EQ(listed(w), QList<int>{mine});
  // pick chooses a user by display name. An empty pick returns to the session user and sets the
  // box back to that user's number.
  pick(w->UserBox(), QStringLiteral("User OTH"));
  EXPECT_EQ(w->ShownUser(), other);
  EXPECT_EQ(w->ShownUserName(), "User OTH");
  EXPECT_EQ(listed(w), QList<int>{theirs});
  pick(w->UserBox(), QString());
  EXPECT_EQ(w->ShownUser(), me);
  EXPECT_EQ(w->UserBox()->Value().toInt(), me);
  EXPECT_EQ(listed(w), QList<int>{mine});
}

TEST_F(TodayWindowTest, TheMonthCalendarDropsDownAndAChosenDayClosesIt) {
  frmTavmirToday* w = open();
  // The Calendar button toggles the panel. A Clicked date only moves the shown date, while a
  // Confirmed date also closes the panel.
  w->Button("Calendar")->trigger();
  EXPECT_TRUE(w->CalendarPanel()->isVisibleTo(w));
  auto* calendar = child<QZRKalender>(w, "TodayKalender");
  calendar->SetValue(QDate(2026, 12, 24));
  emit calendar->DateClick(QZRKalender::Clicked);
  EXPECT_EQ(w->ShownDate(), QDate(2026, 12, 24));
  EXPECT_TRUE(w->CalendarPanel()->isVisibleTo(w)) << "a click leaves it open";
  calendar->SetValue(QDate(2026, 12, 27));
  emit calendar->DateClick(QZRKalender::Confirmed);
  EXPECT_EQ(w->ShownDate(), QDate(2026, 12, 27));
  EXPECT_FALSE(w->CalendarPanel()->isVisibleTo(w));
  w->Button("Calendar")->trigger();
  w->Button("Calendar")->trigger();
  EXPECT_FALSE(w->CalendarPanel()->isVisibleTo(w)) << "the button closes it again";
}

TEST_F(TodayWindowTest, EscapeClosesTheWindowButShiftEscapeDoesNot) {
  frmTavmirToday* w = open();
  // Shift+Escape must leave the window loaded. Plain Escape unloads it, but the form is only gone
  // from the registry after settle.
  QTest::keyClick(w, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("frmTavmirToday")), nullptr);
  QTest::keyClick(w, Qt::Key_Escape);
  settle();
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmTavmirToday")), nullptr);
}

TEST_F(TodayWindowTest, AnActivitySavedElsewhereShowsAtOnce) {
  frmTavmirToday* w = open();
  EXPECT_TRUE(listed(w).isEmpty());
  const int task = add(me, ActivityRules::Task, false, sunday);
  // Announcing the saved activity is enough: no refresh call comes before the check.
  Changes::Announce(Changes::Record::Activity, task);
  EXPECT_EQ(listed(w), QList<int>{task});
}

TEST_F(TodayWindowTest, TheGroupwarePaneShowsTheUsersAppointments) {
  RecordingGroupware::Log log;
  RecordingGroupware::Install(log);
  // user_groupware 1 makes the Groupware button visible for the session user.
  execute(QStringLiteral("UPDATE [user] SET user_groupware=1 WHERE User_Nummer=%1").arg(me));
  GroupwareAppointment a;
  a.Date = QStringLiteral("13-12-2026");
  a.StartTime = QStringLiteral("09:00");
  a.Subject = QStringLiteral("Visit");
  a.Location = QStringLiteral("Aarhus");
  log.appointments = {a};
  frmTavmirToday* w = open();
  EXPECT_TRUE(w->Button("Groupware")->isVisible());
  // There are no rows before the first click; the single appointment appears only once the pane is
  // opened.
  EXPECT_EQ(w->GroupwareGrid()->rowCount(), 0) << "the pane opens closed";
  w->Button("Groupware")->trigger();
  EXPECT_TRUE(w->GroupwareGrid()->isVisibleTo(w));
  ASSERT_EQ(w->GroupwareGrid()->rowCount(), 1);
  // Column 3 holds the subject and column 5 the location.
  EXPECT_EQ(w->GroupwareGrid()->item(0, 3)->text(), "Visit");
  EXPECT_EQ(w->GroupwareGrid()->item(0, 5)->text(), "Aarhus");
  EXPECT_FALSE(w->GroupwareGrid()->isColumnHidden(5));
  w->Button("Groupware")->trigger();
  EXPECT_FALSE(w->GroupwareGrid()->isVisibleTo(w));
  // Lotus Notes gives no location.
  execute(QStringLiteral("UPDATE [user] SET user_groupware=3 WHERE User_Nummer=%1").arg(me));
  w->Button("Groupware")->trigger();
  EXPECT_TRUE(w->GroupwareGrid()->isColumnHidden(5));
  RecordingGroupware::Uninstall();
}

TEST_F(TodayWindowTest, TheGroupwareGridKeepsItsColumnWidthsForTheNextOpening) {
  frmTavmirToday* w = open();
  const int before = w->GroupwareGrid()->horizontalHeader()->sectionSize(3);
  // Widening section 3 by 97 pixels gives a width that differs from the default, so the reopened
  // grid can only match it if the saved width was restored.
  w->GroupwareGrid()->horizontalHeader()->resizeSection(3, before + 97);
  QTest::keyClick(w, Qt::Key_Escape);
  settle();
  // Makes sure the window was really unloaded, so that the next open builds a new grid instead of
  // reusing this one.
  ASSERT_EQ(FormRegistry::Loaded(QStringLiteral("frmTavmirToday")), nullptr);

  w = open();
  EXPECT_EQ(w->GroupwareGrid()->horizontalHeader()->sectionSize(3), before + 97);
}

}  // namespace
