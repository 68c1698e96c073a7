// The activity editor on a logged-on session (the clock at 13 December 2026
// 9:05): the presets of a new activity, the type options and the start they
// set, the quarter hours of a meeting, the field changes, history mode and
// the own-activities rule, the follow-up, the opening members, an older
// database without the type column, refused input, the caption and the moves,
// and the roads of the activities' face.
#include "ActivitiesFace.h"
#include "ActivityFixture.h"
#include "FormRegistry.h"
#include "SessionState.h"
#include "frmActivity.h"
#include "modStdDataCtl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using ActivityEditorTest = ActivityFixture;

// ---- a new activity ----

TEST_F(ActivityEditorTest, ANewActivityTodayStartsByItsType) {
  // Each case pairs a type with the start that DisplayNew presets when the last argument is 0: a
  // phone call (1) gets 08:00, while a meeting (2) and a task (0) get no start at all.
  struct Case {
    int type;
    QVariant start;
  };
  // Every pass ends with the cancel button, so the row count after the loop shows that none of the
  // three cases stored anything.
  for (const Case& c : {Case{1, QTime(8, 0)}, Case{2, QVariant()}, Case{0, QVariant()}}) {
    frmActivity* w = editor();
    w->DisplayNew(nullptr, customer, QVariant(), c.type, 0, 0, 0);
    ASSERT_EQ(state(w), modStdDataCtl::dsAdding) << c.type;
    EXPECT_EQ(field(w, "dteDate").toDate(), QDate(2026, 12, 13)) << c.type;
    // An empty start and an invalid QTime both come out of toTime as QTime(), so the next line
    // separately checks that the field is empty exactly when the case expects no start.
    EXPECT_EQ(time(w, "tmeStart"), c.start.toTime()) << c.type;
    EXPECT_EQ(field(w, "tmeStart").isValid(), c.start.isValid()) << c.type;
    EXPECT_EQ(w->ActivityType(), c.type);
    // The option's name carries the type number; for example, type 2 looks up optType_2.
    EXPECT_TRUE(child<QRadioButton>(w, QString("optType_%1").arg(c.type).toLatin1().constData())->isChecked());
    EXPECT_EQ(field(w, "valHigh").toInt(), 1) << "medium priority";
    EXPECT_EQ(child<QComboBox>(w, "cboPriority")->currentIndex(), 1);
    EXPECT_EQ(field(w, "dcbUser").toInt(), Session().CurrentUserNo) << "user 0 is the logged-on user";
    EXPECT_EQ(field(w, "dcbCustomer").toInt(), customer);
    // valTidsfastsat is set for every type except a meeting, and valTelefon only for a phone call.
    // These are the same flags addTask writes for each type.
    EXPECT_EQ(field(w, "valTidsfastsat").toBool(), c.type != 2);
    EXPECT_EQ(field(w, "valTelefon").toBool(), c.type == 1);
    // cmdActivity_3 acts as cancel here: it hides the window without saving.
    child<QPushButton>(w, "cmdActivity_3")->click();
    EXPECT_FALSE(w->isVisible()) << "cancel hides";
  }
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Tasks")).toInt(), 0) << "nothing was stored";
}

// Here a QDate is passed as the last argument. The activity is then dated that day, and all three
// types start at 08:00, including the meeting that had no start in the case above.
TEST_F(ActivityEditorTest, ANewActivityOnAGivenDay) {
  for (int type : {0, 1, 2}) {
    frmActivity* w = editor();
    w->DisplayNew(nullptr, 0, QVariant(), type, 0, 0, QDate(2026, 12, 20));
    EXPECT_EQ(field(w, "dteDate").toDate(), QDate(2026, 12, 20));
    EXPECT_EQ(time(w, "tmeStart"), QTime(8, 0)) << "a day without a time starts at 08:00, type " << type;
    // Passing customer 0 leaves dcbCustomer empty rather than holding 0.
    EXPECT_FALSE(field(w, "dcbCustomer").isValid()) << "customer 0 is none";
  }
  frmActivity* w = editor();
  // A QDateTime in the same place sets both the day and the start: here a meeting starts at 14:30.
  w->DisplayNew(nullptr, customer, QVariant(), 2, 0, 0, QDateTime(QDate(2026, 12, 20), QTime(14, 30)));
  EXPECT_EQ(time(w, "tmeStart"), QTime(14, 30));
}

TEST_F(ActivityEditorTest, ANewActivityAttachedToACase) {
  frmActivity* w = editor();
  // The third argument becomes valCase and the fifth, 1, becomes valAttachmentType. No offer is
  // attached.
  w->DisplayNew(nullptr, customer, QStringLiteral("AB0000001"), 0, 1, 0, 0);
  EXPECT_EQ(field(w, "valCase").toString(), QStringLiteral("AB0000001"));
  EXPECT_EQ(field(w, "valAttachmentType").toInt(), 1);
  EXPECT_FALSE(field(w, "valOffer").isValid());
}

TEST_F(ActivityEditorTest, AnUntouchedNewActivityClosesWithoutAQuestion) {
  frmActivity* w = editor();
  w->DisplayNew(nullptr, customer, QVariant(), 2, 0, 0, 0);
  ASSERT_EQ(state(w), modStdDataCtl::dsAdding);
  // close() returns true only when nothing asks the user. An untouched new row must not count as a
  // change, or a question would come up that the scripted dialogs cannot answer.
  EXPECT_TRUE(w->close()) << "no question: the scripted dialogs fail on one";
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Tasks")).toInt(), 0);
}

// ---- the type and the times ----

TEST_F(ActivityEditorTest, TheTypeOptionsSetAndClearThePhoneStart) {
  frmActivity* w = editor();
  // Starting as a phone call presets 08:00, so the switch to a meeting below has a start to clear.
  w->DisplayNew(nullptr, customer, QVariant(), 1, 0, 0, 0);
  ASSERT_EQ(time(w, "tmeStart"), QTime(8, 0));
  child<QRadioButton>(w, "optType_2")->click();
  EXPECT_EQ(w->ActivityType(), 2);
  EXPECT_FALSE(field(w, "tmeStart").isValid()) << "phone to meeting clears the start";
  EXPECT_FALSE(field(w, "valTidsfastsat").toBool());
  EXPECT_TRUE(child<QWidget>(w, "tmeEnd")->isVisibleTo(w)) << "a meeting has an end";
  // Switching back to a phone call with an empty start refills it with 08:00 and hides the end
  // again.
  child<QRadioButton>(w, "optType_1")->click();
  EXPECT_EQ(time(w, "tmeStart"), QTime(8, 0)) << "meeting to phone starts at 08:00";
  EXPECT_FALSE(child<QWidget>(w, "tmeEnd")->isVisibleTo(w)) << "a phone call has a start only";
  EXPECT_TRUE(child<QTabWidget>(w, "tabPages")->isTabEnabled(2)) << "the call log is a phone call's";
  // A task hides the start altogether and disables tab 2, the call log.
  child<QRadioButton>(w, "optType_0")->click();
  EXPECT_FALSE(child<QWidget>(w, "tmeStart")->isVisibleTo(w)) << "a task has no times";
  EXPECT_FALSE(child<QTabWidget>(w, "tabPages")->isTabEnabled(2));
}

TEST_F(ActivityEditorTest, HistoryModeKeepsTheStartOnATypeChange) {
  // A done meeting of the logged-on user, stored with a 10:00 start. DisplayHistory on it turns on
  // history mode, and HistoryMode reports 1.
  const int done = addTask(Session().CurrentUserNo, 2, true);
  frmActivity* w = editor();
  w->DisplayHistory(done);
  ASSERT_EQ(w->HistoryMode(), 1);
  // SetActivityType is called directly, without clicking an option. The stored 10:00 must survive
  // the change to a phone call.
  w->SetActivityType(1);
  EXPECT_EQ(time(w, "tmeStart"), QTime(10, 0)) << "history mode never moves the start";
}

TEST_F(ActivityEditorTest, AMeetingsTimesAreRoundedToTheQuarterHour) {
  frmActivity* w = editor();
  w->DisplayNew(nullptr, customer, QVariant(), 2, 0, 0, 0);
  auto* start = child<nvtTimeEntry>(w, "tmeStart");
  auto* end = child<nvtTimeEntry>(w, "tmeEnd");
  // For a meeting, a typed 10:07 start becomes 10:00, and the tooltip explains why.
  typeInto(start, QStringLiteral("10:07"));
  EXPECT_EQ(time(w, "tmeStart"), QTime(10, 0));
  EXPECT_EQ(start->toolTip(), QStringLiteral("Meetings can only be booked on the quarter hour."));
  // The end is moved up, not to the nearest quarter: 10:50 becomes 11:00, even though 10:45 is
  // nearer.
  typeInto(end, QStringLiteral("10:50"));
  EXPECT_EQ(time(w, "tmeEnd"), QTime(11, 0));
  EXPECT_FALSE(end->toolTip().isEmpty()) << "the hint";
  // An exact quarter is kept as typed and clears the tooltip left by the previous entry.
  typeInto(end, QStringLiteral("10:45"));
  EXPECT_EQ(time(w, "tmeEnd"), QTime(10, 45));
  EXPECT_TRUE(end->toolTip().isEmpty()) << "an earlier hint is cleared";
  // Moving 23:50 up would land on 24:00, past midnight, so the value is kept as typed. The hint
  // stays, and ValidationKey names Text.4, the check the save refuses on.
  typeInto(end, QStringLiteral("23:50"));
  EXPECT_EQ(time(w, "tmeEnd"), QTime(23, 50)) << "not rounded past midnight";
  EXPECT_FALSE(end->toolTip().isEmpty()) << "the hint says why the save refuses it";
  EXPECT_EQ(w->ValidationKey(), QStringLiteral("Text.4"));
  // Cancel first, because the same window and the same start control are reused below for a phone
  // call.
  child<QPushButton>(w, "cmdActivity_3")->click();

  w->DisplayNew(nullptr, customer, QVariant(), 1, 0, 0, 0);
  typeInto(start, QStringLiteral("10:07"));
  // A phone call's start is not rounded, so 10:07 stays 10:07.
  EXPECT_EQ(time(w, "tmeStart"), QTime(10, 7)) << "a phone call keeps its minute";
}

TEST_F(ActivityEditorTest, BadTimesAndDatesAreNotTaken) {
  frmActivity* w = editor();
  w->DisplayNew(nullptr, customer, QVariant(), 1, 0, 0, 0);
  auto* start = child<nvtTimeEntry>(w, "tmeStart");
  // 25:61 is no time: the entry marks it Refused and the start keeps its 08:00 preset.
  typeInto(start, QStringLiteral("25:61"));
  EXPECT_TRUE(start->Refused());
  EXPECT_EQ(time(w, "tmeStart"), QTime(8, 0));
  auto* date = child<nvtDateEntry>(w, "dteDate");
  // 31 February does not exist, so the date keeps its preset of today.
  typeInto(date, QStringLiteral("31-02-2026"));
  EXPECT_TRUE(date->Refused());
  EXPECT_EQ(field(w, "dteDate").toDate(), QDate(2026, 12, 13));
}

TEST_F(ActivityEditorTest, TheCalendarAndTheDateFollowEachOther) {
  frmActivity* w = editor();
  w->DisplayNew(nullptr, customer, QVariant(), 0, 0, 0, 0);
  auto* box = child<QCheckBox>(w, "chkCalendar");
  auto* calendar = child<QZRKalender>(w, "calDate");
  // Ticking the box shows the calendar, opened on the date already in dteDate.
  box->setChecked(true);
  EXPECT_TRUE(calendar->isVisibleTo(w));
  EXPECT_EQ(calendar->Date(), QDate(2026, 12, 13));
  calendar->SetValue(QDate(2026, 12, 24));
  // A plain click copies the calendar date into dteDate but leaves the box ticked and the calendar
  // open.
  emit calendar->DateClick(QZRKalender::Clicked);
  EXPECT_EQ(field(w, "dteDate").toDate(), QDate(2026, 12, 24));
  EXPECT_TRUE(box->isChecked()) << "a plain click keeps the calendar open";
  calendar->SetValue(QDate(2026, 12, 28));
  // A confirmed click copies the date, then unticks the box and hides the calendar.
  emit calendar->DateClick(QZRKalender::Confirmed);
  EXPECT_EQ(field(w, "dteDate").toDate(), QDate(2026, 12, 28));
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(calendar->isVisibleTo(w));
  // The link also runs the other way: a date typed into dteDate moves the calendar to it.
  typeInto(child<nvtDateEntry>(w, "dteDate"), QStringLiteral("02-01-2027"));
  EXPECT_EQ(calendar->Date(), QDate(2027, 1, 2)) << "a typed date moves the calendar";
}

// ---- the field changes ----

TEST_F(ActivityEditorTest, PickedValuesLeaveTheirNamesAndTheListText) {
  frmActivity* w = editor();
  w->DisplayNew(nullptr, 0, QVariant(), 2, 0, 0, 0);
  auto* customers = child<nvtCustomerCombo>(w, "dcbCustomer");
  // pick types the prefix and leaves the picker. The matched customer fills valFirmanavn and the
  // first phone, and narrows dcbContact to that customer's contacts.
  pick(customers, QStringLiteral("Østergaard"));
  ASSERT_EQ(field(w, "dcbCustomer").toInt(), customer);
  EXPECT_EQ(field(w, "valFirmanavn").toString(), QStringLiteral("Østergaard Maskinfabrik og Søn A/S"));
  EXPECT_EQ(child<nvtTextBox>(w, "txtPhone_0")->Text(), QStringLiteral("70 20 30 40"));
  EXPECT_EQ(child<nvtContactCombo>(w, "dcbContact")->Customer().toInt(), customer) << "contacts of the customer";
  // Choosing the contact fills valKontaktnavn and the second phone from the contact row.
  child<nvtContactCombo>(w, "dcbContact")->SetValue(contact);
  EXPECT_EQ(field(w, "valKontaktnavn").toString(), QStringLiteral("Jens Hansen"));
  EXPECT_EQ(child<nvtTextBox>(w, "txtPhone_1")->Text(), QStringLiteral("21 22 23 24"));
  child<nvtBasicCombo>(w, "dcbFollowUp")->SetValue(followUp);
  EXPECT_EQ(field(w, "valAktivitet").toString(), QStringLiteral("Demonstration"));
  typeInto(child<nvtTimeEntry>(w, "tmeEnd"), QStringLiteral("11:00"));
  // valTekst is built from the end time, the follow-up type and the company, each shortened:
  // "Demonstration" becomes "Demonstrat", and the company name is cut to "Østergaard
  // Maskinfabrik".
  EXPECT_EQ(field(w, "valTekst").toString(), QStringLiteral("11:00 Demonstrat Østergaard Maskinfabrik"));

  // Clearing the customer clears the contact.
  pick(customers, QString());
  // Emptying the customer also empties the contact, since every contact belongs to a customer.
  EXPECT_FALSE(field(w, "dcbCustomer").isValid());
  EXPECT_FALSE(field(w, "dcbContact").isValid());
}

TEST_F(ActivityEditorTest, ATypedResultTicksDone) {
  const int open = addTask(Session().CurrentUserNo, 0, false);
  frmActivity* w = editor();
  w->DisplaySet(tasks(QStringLiteral("Task_Nummer=%1").arg(open)), false);
  // An open activity has Done unticked, and New activity stays disabled until Done is ticked.
  EXPECT_FALSE(child<QPushButton>(w, "cmdActivity_1")->isEnabled()) << "New activity waits for Done";
  auto* result = child<nvtMemoField>(w, "txtResult");
  result->editor()->setFocus();
  // Typing any text into the result ticks Done, enables New activity and puts the row into
  // editing.
  QTest::keyClicks(result->editor(), QStringLiteral("Ordre"));
  EXPECT_TRUE(field(w, "chkDone").toBool());
  EXPECT_TRUE(child<QPushButton>(w, "cmdActivity_1")->isEnabled());
  EXPECT_EQ(state(w), modStdDataCtl::dsEditing);
}

// ---- history mode and the own-activities rule ----

TEST_F(ActivityEditorTest, HistoryModeOfAnOwnDoneActivity) {
  const int done = addTask(Session().CurrentUserNo, 2, true);
  // The run is made once with UserTimeFixed off and once with it on, on the same done meeting.
  for (bool timeFixed : {false, true}) {
    Session().UserTimeFixed = timeFixed;
    frmActivity* w = editor();
    w->DisplayHistory(done);
    ASSERT_EQ(w->RecordID().toLong(), done);
    // UserTimeFixed decides only whether the result can be edited and saved. Delete, New activity,
    // the header fields and the type stay locked either way.
    EXPECT_EQ(child<nvtMemoField>(w, "txtResult")->Locked(), !timeFixed) << timeFixed;
    EXPECT_EQ(child<QPushButton>(w, "cmdActivity_2")->isEnabled(), timeFixed) << "Save";
    EXPECT_FALSE(child<QPushButton>(w, "cmdActivity_0")->isEnabled()) << "Slet";
    EXPECT_FALSE(child<QPushButton>(w, "cmdActivity_1")->isEnabled()) << "New activity";
    EXPECT_TRUE(child<QPushButton>(w, "cmdActivity_3")->isEnabled());
    EXPECT_TRUE(child<nvtMemoField>(w, "txtPurpose")->Locked());
    EXPECT_TRUE(child<nvtDateEntry>(w, "dteDate")->Locked());
    EXPECT_TRUE(child<nvtCustomerCombo>(w, "dcbCustomer")->Locked());
    EXPECT_FALSE(child<QWidget>(w, "fraType")->isEnabled());
    EXPECT_FALSE(child<QWidget>(w, "chkDone")->isEnabled());
    EXPECT_FALSE(child<QWidget>(w, "cmdStamp")->isVisibleTo(w));
    // Every attached field (case, job, offer, camp and its element) is locked in history mode.
    for (const char* attached : {"valCase", "valJob", "valOffer", "valCamp", "valCampElm"})
      EXPECT_TRUE(child<Controls::NvtControl>(w, attached)->Locked()) << attached;
  }
  // Any other opening member leaves history mode.
  frmActivity* w = editor();
  // Opening the same done row through DisplaySet sets HistoryMode back to 0 and unlocks the
  // result, Delete and the case.
  w->DisplaySet(tasks(QStringLiteral("Task_Nummer=%1").arg(done)), false);
  EXPECT_EQ(w->HistoryMode(), 0);
  EXPECT_FALSE(child<nvtMemoField>(w, "txtResult")->Locked());
  EXPECT_TRUE(child<QPushButton>(w, "cmdActivity_0")->isEnabled());
  EXPECT_FALSE(child<Controls::NvtControl>(w, "valCase")->Locked());
}

TEST_F(ActivityEditorTest, APlainUserSeesOnlyTheHeaderOfAnotherUsersActivity) {
  // The row is created while the administrator is logged on. After logOnAs, with UserMayEditOthers
  // off, it belongs to another user.
  const int others = addTask(Session().CurrentUserNo, 2, false);
  logOnAs(Who::PlainUser);
  Session().UserMayEditOthers = false;
  frmActivity* w = editor();
  w->DisplaySet(tasks(QStringLiteral("Task_Nummer=%1").arg(others)), false);
  // Only the header stays in view: the pages are hidden and lblExplain gives the reason.
  EXPECT_FALSE(child<QWidget>(w, "tabPages")->isVisibleTo(w));
  EXPECT_TRUE(child<QLabel>(w, "lblExplain")->isVisibleTo(w));
  EXPECT_EQ(child<QLabel>(w, "lblExplain")->text(), QStringLiteral("You may not open another user's activities."));
  // A new row is the plain user's own, so the pages return and the explanation hides.
  w->DisplayNew(nullptr, customer, QVariant(), 2, 0, 0, 0);
  EXPECT_TRUE(child<QWidget>(w, "tabPages")->isVisibleTo(w)) << "while adding";
  EXPECT_FALSE(child<QLabel>(w, "lblExplain")->isVisibleTo(w));
}

// ---- the opening members ----

TEST_F(ActivityEditorTest, AFollowUpOfACaseActivity) {
  // addTask also stores job 4 with the case. The follow-up copies customer, type, user, case and
  // attachment type, but leaves the job, contact, follow-up type and purpose empty.
  const int first = addTask(Session().CurrentUserNo, 1, true, QStringLiteral("AB0000001"));
  const auto set = tasks(QStringLiteral("Task_Nummer=%1").arg(first));
  frmActivity* w = editor();
  w->DisplayNewFollowUp(set);
  ASSERT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(field(w, "dcbCustomer").toInt(), customer);
  EXPECT_EQ(w->ActivityType(), 1);
  EXPECT_EQ(field(w, "dcbUser").toInt(), Session().CurrentUserNo);
  EXPECT_EQ(field(w, "valCase").toString(), QStringLiteral("AB0000001"));
  EXPECT_EQ(field(w, "valAttachmentType").toInt(), 1);
  EXPECT_FALSE(field(w, "valJob").isValid()) << "the job is chosen again";
  EXPECT_FALSE(field(w, "dcbContact").isValid());
  EXPECT_FALSE(field(w, "dcbFollowUp").isValid());
  EXPECT_TRUE(field(w, "txtPurpose").toString().isEmpty());
  // The follow-up is dated today (13 December), not 10 December, the first activity's date.
  EXPECT_EQ(field(w, "dteDate").toDate(), QDate(2026, 12, 13)) << "dated today";
}

TEST_F(ActivityEditorTest, DisplayFindsTheActivityInTheSetOrReadsItAlone) {
  const int a = addTask(Session().CurrentUserNo, 0, false);
  const int b = addTask(Session().CurrentUserNo, 0, false);
  const int c = addTask(Session().CurrentUserNo, 0, false);
  frmActivity* w = editor();
  // The set leaves out c, so it holds a and b, and the editor lands on a, the lowest number.
  w->DisplaySet(tasks(QStringLiteral("Task_Nummer<>%1").arg(c)), false);
  ASSERT_EQ(w->RecordID().toLong(), a);
  // b is in the set, so Display moves to it and the set keeps both rows.
  w->Display(b, false, false);
  EXPECT_EQ(w->RecordID().toLong(), b);
  EXPECT_EQ(data(w)->Recordset()->RecordCount(), 2) << "found in the set";
  // c is outside the set, so it is read into a recordset of its own with one row. This call passes
  // true, and the conclusion page, index 1, is current afterwards.
  w->Display(c, true, false);
  EXPECT_EQ(w->RecordID().toLong(), c) << "an id outside the set is read alone";
  EXPECT_EQ(data(w)->Recordset()->RecordCount(), 1);
  EXPECT_EQ(child<QTabWidget>(w, "tabPages")->currentIndex(), 1) << "the conclusion page";
}

TEST_F(ActivityEditorTest, TheHistoryOfAnOpenActivityIsEmpty) {
  const int open = addTask(Session().CurrentUserNo, 0, false);
  frmActivity* w = editor();
  // An open activity has no history row, so the data control is left on no current row and
  // RecordID is null.
  w->DisplayHistory(open);
  EXPECT_EQ(state(w), modStdDataCtl::dsNoCurrentRow);
  EXPECT_TRUE(w->RecordID().isNull());
}

TEST_F(ActivityEditorTest, AnOlderDatabaseReadsTheTypeFromTheFlags) {
  // In version 6.1 the row stores Task_Type 0, yet both flags are false. The editor shows a
  // meeting, so the type is read from the flags, not from Task_Type.
  setDbVersion(QStringLiteral("6.1"));
  execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Start, Task_Bruger, Task_kundenummer, Task_Tidsfastsat, "
                         "task_telefon, Task_Type) VALUES (#12/10/2026#, #10:00#, %1, %2, False, False, 0)")
              .arg(Session().CurrentUserNo)
              .arg(customer));
  frmActivity* w = editor();
  w->DisplaySet(tasks(), false);
  EXPECT_TRUE(child<QRadioButton>(w, "optType_2")->isChecked()) << "no fixed time: a meeting";
  // Priority and the end time are hidden for this version.
  EXPECT_FALSE(child<QWidget>(w, "cboPriority")->isVisibleTo(w));
  EXPECT_FALSE(child<QWidget>(w, "tmeEnd")->isVisibleTo(w)) << "no end time before 6.2";
  // Setting the type options while showing the row must not put the row into editing.
  EXPECT_EQ(state(w), modStdDataCtl::dsOnRow) << "showing the type changes nothing";

  // Its follow-up takes the type from the flags too.
  w->DisplayNewFollowUp(tasks());
  // The follow-up derives type 2 from the same two false flags.
  ASSERT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(w->ActivityType(), 2);
  EXPECT_TRUE(child<QRadioButton>(w, "optType_2")->isChecked());
  EXPECT_FALSE(child<QWidget>(w, "cboPriority")->isVisibleTo(w));
}

TEST_F(ActivityEditorTest, TheCaptionAndTheMovesThroughTheSet) {
  const int a = addTask(Session().CurrentUserNo, 0, false);
  const int b = addTask(Session().CurrentUserNo, 0, false);
  frmActivity* w = editor();
  w->DisplaySet(tasks(), false);
  // The caption shows the position and the size of the set, here row 1 of 2.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Activity [1 / 2]"));
  QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  // PageDown moves to the next row of the set; PageUp below moves back to a.
  QApplication::sendEvent(w, &down);
  EXPECT_EQ(w->RecordID().toLong(), b);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Activity [2 / 2]"));
  QKeyEvent up(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
  EXPECT_EQ(w->RecordID().toLong(), a);

  // An incoming call is a phone call that starts at the current time, 9:05, with a caption that
  // starts with "Incoming Phone Call".
  w->DisplayNewPhone();
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Incoming Phone Call"))) << w->windowTitle().toStdString();
  EXPECT_EQ(time(w, "tmeStart"), QTime(9, 5)) << "an incoming call starts now";
  EXPECT_EQ(w->ActivityType(), 1);
  child<QTabWidget>(w, "tabPages")->setCurrentIndex(2);
  // Tab 2 is the call log. While the row is being added, it shows lblNotSaved instead.
  EXPECT_TRUE(child<QLabel>(w, "lblNotSaved")->isVisibleTo(w)) << "no call log while adding";
}

// ---- the face ----

TEST_F(ActivityEditorTest, TheFaceOpensTheEditor) {
  // The face opens the editor. FormRegistry::Loaded then finds the same window that NewActivity
  // showed, in adding state with the given type.
  Areas::Activities().NewActivity(nullptr, customer, Vb::Variant(0), 2);
  frmActivity* w = qobject_cast<frmActivity*>(FormRegistry::Loaded(QStringLiteral("frmActivity")));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(w->ActivityType(), 2);
  child<QPushButton>(w, "cmdActivity_3")->click();

  // The card's pages join the users: a new row goes into a set of activities alone.
  const int a = addTask(Session().CurrentUserNo, 0, false);
  // A recordset of tasks joined with the user table, so each of its rows carries User_Navn.
  const auto joined = database().OpenRecordset(
      QStringLiteral("SELECT DISTINCTROW tasks.*, user.User_Navn FROM tasks INNER JOIN user ON tasks.Task_Bruger = "
                     "user.User_Nummer"),
      Jet::dbOpenDynaset, Jet::dbSeeChanges);
  // Given the joined set, NewActivity adds into a set of activities alone. The bound recordset has
  // no user_navn field, so the new row is not a row of the join.
  Areas::Activities().NewActivity(joined, customer, Vb::Variant(0), 1);
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  const auto bound = data(w)->Recordset();
  for (int i = 0; i < bound->FieldCount(); ++i)
    EXPECT_NE(bound->Fields(i).Name().toLower(), QStringLiteral("user_navn")) << "the new row is no row of the join";
  child<QPushButton>(w, "cmdActivity_3")->click();
  // Showing the joined set through the face lands on its only row, a, outside history mode.
  Areas::Activities().DisplayActivitySet(joined, false);
  EXPECT_EQ(w->RecordID().toLong(), a);
  EXPECT_EQ(w->HistoryMode(), 0);
}

}  // namespace
