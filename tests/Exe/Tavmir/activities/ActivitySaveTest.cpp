// Saving, completing and deleting in the activity editor: the checks before a
// save (their messages, pages and fields), what a save stores with the row (the
// old type flags, the time used, the last type a user saved), the customer's and
// the contact's dates and next action, the one transaction of a save and of a
// delete, the groupware appointment of a meeting, the question on leaving a
// changed row, and the windows told about the change.
#include "ActivityFixture.h"
#include "RecordingGroupware.h"
#include "modPersistenceUtil.h"

#include <sqlite3.h>

namespace {

// Done, with that result and time used as typed.
void finish(frmActivity* w, const QString& result, const QString& minutes) {
  // The time used goes in through SetText as raw text, so the save sees the editor's own parsing
  // of the minutes.
  ActivityFixture::child<nvtBoolField>(w, "chkDone")->SetValue(true);
  ActivityFixture::child<nvtMemoField>(w, "txtResult")->SetValue(result);
  ActivityFixture::child<nvtTextBox>(w, "txtTimeUsed")->SetText(minutes);
}

class ActivitySaveTest : public ActivityFixture {
 protected:
  // Before each test this creates a customer, its contact and a follow-up type, and reads the new
  // type's number back with MAX.
  void SetUp() override {
    ActivityFixture::SetUp();
    hansen = Rows::Customer(QStringLiteral("Hansen A/S")).phone(QStringLiteral("70 11 22 33")).add();
    jens = Rows::Contact(QStringLiteral("Jens Hansen"), hansen).phone(QStringLiteral("21 11 22 33")).add();
    execute(QStringLiteral("INSERT INTO opfølgningstyper (Opfølgning_art) VALUES ('Møde')"));
    meeting = value(QStringLiteral("SELECT MAX(Opfølgning_nummer) FROM opfølgningstyper")).toInt();
    // me is the logged-on user's number, used for the user settings, the groupware column and
    // ownership.
    me = Session().CurrentUserNo;
  }
  // Removes the recording backend, resets the customers area and drops any refusing trigger a test
  // made, so no refusal reaches the next test; IF EXISTS lets the drop pass when a test made no
  // trigger.
  void TearDown() override {
    RecordingGroupware::Uninstall();
    Areas::InstallCustomers(nullptr);
    for (const char* trigger : {"refuse_contact", "refuse_delete", "refuse_insert"})
      sqlite3_exec(database().handle(), (QByteArray("DROP TRIGGER IF EXISTS ") + trigger).constData(), nullptr, nullptr,
                   nullptr);
    ActivityFixture::TearDown();
  }

  // A new meeting of Hansen A/S with Jens Hansen, 10:00 to 11:00 on 01-03-2026: everything a save needs.
  frmActivity* newMeeting(int type = 2) {
    // Type 2 is a meeting, 1 a phone call and 0 a task, and only a meeting is given an end time.
    frmActivity* w = editor();
    w->DisplayNew(nullptr, hansen, QVariant(), type, 0, 0, QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    child<nvtContactCombo>(w, "dcbContact")->SetValue(jens);
    child<nvtBasicCombo>(w, "dcbFollowUp")->SetValue(meeting);
    if (type == 2) child<nvtTimeEntry>(w, "tmeEnd")->SetValue(QTime(11, 0));
    child<nvtMemoField>(w, "txtPurpose")->SetValue(QStringLiteral("Vis nyt system"));
    return w;
  }
  static void complete(frmActivity* w) { finish(w, QStringLiteral("Ordre"), QStringLiteral("45")); }
  // Index 0 deletes, 1 saves and starts a follow-up, and 2 saves; the result tells whether the
  // command went through.
  static bool press(frmActivity* w, int index) { return w->ActivityCommand(index); }
  // The trigger is created through the raw sqlite handle, so the wrapper is told afterwards that
  // its schema changed.
  void refuse(const char* sql) {
    ASSERT_EQ(sqlite3_exec(database().handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    database().schemaChanged();
  }
  int count(const QString& sql) { return value(sql).toInt(); }
  // The user works with that groupware, reached through the recording backend.
  void useGroupware(int kind) {
    RecordingGroupware::Install(groupware);
    // The kind written to the user's row picks the groupware; kinds 1 and 2 reach the same
    // recording backend, and the messages name the product.
    execute(QStringLiteral("UPDATE [user] SET user_Groupware = %1 WHERE User_Nummer = %2").arg(kind).arg(me));
  }
  // A new meeting saved by an Outlook user, who is told of its appointment.
  frmActivity* savedOutlookMeeting() {
    // Exactly one message, the appointment notice, is expected, since the scripted dialogs fail on
    // one that was not expected.
    useGroupware(1);
    frmActivity* w = newMeeting();
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Appointment created or updated in Outlook."));
    EXPECT_TRUE(press(w, 2));
    return w;
  }
  QString contactNext() {
    // Joins the next date and the next action with a blank; trim turns a contact that has neither
    // into an empty string.
    return value(QStringLiteral("SELECT Format(kontakt_next, 'dd-mm-yyyy') & ' ' & kontakt_what FROM Kontakt "
                                "WHERE Kontakt_nummer = %1")
                     .arg(jens))
        .toString()
        .trimmed();
  }

  // SetUp sets these; they stay 0 until it runs.
  int hansen = 0, jens = 0, meeting = 0, me = 0;
  RecordingGroupware::Log groupware;
};

// ---- the checks ----

struct CheckCase {
  const char* name;
  // other is the number of a second salesperson, made for each row, for the check on another
  // user's done activity.
  std::function<void(frmActivity*, int other)> change;
  const char* message;  // a part of the message; "" when the activity is stored
  int page;             // the page shown after the check (0 when it stays on the first)
  const char* focus;    // the field with the focus; "" when it stays where it was
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Writes through the generic control interface, so any field can be changed by its name.
void set(frmActivity* w, const char* control, const QVariant& value) {
  ActivityFixture::child<Controls::NvtControl>(w, control)->SetValue(value);
}

// The two literal pointers are captured by value; string literals live for the whole program, so
// the stored function stays valid.
std::function<void(frmActivity*, int)> doneWith(const char* result, const char* minutes) {
  return [=](frmActivity* w, int) { finish(w, QString::fromUtf8(result), QString::fromUtf8(minutes)); };
}

// Each entry changes a saveable new meeting. The page is the tab the editor turns to: 3 for the
// case and job fields and 1 for the result and time used.
const CheckCase kChecks[] = {
    {"MeetingWithoutStart", [](frmActivity* w, int) { set(w, "tmeStart", QVariant()); }, "must have a start time", 0,
     "tmeStart"},
    {"StartOffTheQuarter", [](frmActivity* w, int) { set(w, "tmeStart", QTime(10, 10)); }, "quarter hour", 0,
     "tmeStart"},
    {"MeetingWithoutEnd", [](frmActivity* w, int) { set(w, "tmeEnd", QVariant()); }, "must have an end time", 0,
     "tmeEnd"},
    {"EndOffTheQuarter", [](frmActivity* w, int) { set(w, "tmeEnd", QTime(10, 20)); }, "quarter hour", 0, "tmeEnd"},
    {"EndBeforeStart",
     [](frmActivity* w, int) {
       set(w, "tmeStart", QTime(10, 15));
       set(w, "tmeEnd", QTime(10, 0));
     },
     "end time is before the start time", 0, ""},
    {"EqualStartAndEnd", [](frmActivity* w, int) { set(w, "tmeEnd", QTime(10, 0)); }, "", 0, ""},
    {"PhoneWithoutStart",
     [](frmActivity* w, int) {
       // Switching the type to a phone call makes the start time required, with its own message.
       w->SetActivityType(1);
       set(w, "tmeStart", QVariant());
     },
     "phone call must have a time", 0, "tmeStart"},
    {"TaskWithoutStart",
     [](frmActivity* w, int) {
       // A task needs no times, so it is stored without a message.
       w->SetActivityType(0);
       set(w, "tmeStart", QVariant());
     },
     "", 0, ""},
    {"NoDate", [](frmActivity* w, int) { set(w, "dteDate", QVariant()); }, "enter a date", 0, "dteDate"},
    {"NoCustomer", [](frmActivity* w, int) { set(w, "dcbCustomer", QVariant()); }, "customer must be entered", 0,
     "dcbCustomer"},
    {"NoFollowUpType", [](frmActivity* w, int) { set(w, "dcbFollowUp", QVariant()); }, "follow-up type must be chosen",
     0, "dcbFollowUp"},
    {"NoUser", [](frmActivity* w, int) { set(w, "dcbUser", QVariant()); }, "salesperson must be chosen", 0, "dcbUser"},
    {"JobWithoutCase", [](frmActivity* w, int) { set(w, "valJob", 4); }, "case number is missing", 3, "valCase"},
    {"CaseWithoutJob", [](frmActivity* w, int) { set(w, "valCase", QStringLiteral("AB0000001")); },
     "job number is missing", 3, "valJob"},
    {"BlankPurpose", [](frmActivity* w, int) { set(w, "txtPurpose", QStringLiteral("  ")); }, "purpose must be entered",
     0, "txtPurpose"},
    {"DoneOfAnotherUser",
     [](frmActivity* w, int other) {
       set(w, "dcbUser", other);
       // No result and a time that is no number would each fail too, but the ownership message
       // comes first.
       finish(w, QString(), QStringLiteral("abc"));
     },
     "only complete your own", 0, "dcbUser"},
    {"TimeUsedNegative", doneWith("Ordre", "-5"), "number of minutes from 0 to 999", 1, "txtTimeUsed"},
    {"TimeUsedNotANumber", doneWith("Ordre", "abc"), "number of minutes from 0 to 999", 1, "txtTimeUsed"},
    {"DoneWithoutResult", doneWith("", "45"), "conclusion is missing", 1, "txtResult"},
    {"DoneWithoutTime", doneWith("Ordre", ""), "time used is missing", 1, "txtTimeUsed"},
};

// Each table row gets a fresh database and editor from the save fixture's SetUp.
class ActivityChecks : public ActivitySaveTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ActivityChecks, TheFirstFailedCheckSaysWhatIsMissingWhere) {
  const CheckCase& c = GetParam();
  const int other = Rows::User(QStringLiteral("AN")).name(QStringLiteral("Anden Sælger")).add();
  frmActivity* w = newMeeting();
  GetParam().change(w, other);
  // Focus starts on the priority box, so a check that moves no focus leaves it there and a check
  // that moves it can be told apart.
  auto* priority = child<QWidget>(w, "cboPriority");
  priority->setFocus();
  // An empty message means the row must be stored: no dialog is expected, the press returns true
  // and one row is counted.
  const bool stored = QString::fromLatin1(c.message).isEmpty();
  if (!stored) dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(c.message));
  EXPECT_EQ(press(w, 2), stored);
  // Zero unanswered means every expected message was shown.
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), stored ? 1 : 0);
  if (stored) return;
  EXPECT_TRUE(w->isVisible()) << "the editor stays on the row";
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(child<QTabWidget>(w, "tabPages")->currentIndex(), c.page);
  // A control may hand its focus to a child widget, so a descendant of the expected control also
  // counts.
  QWidget* expected = *c.focus ? child<QWidget>(w, c.focus) : priority;
  QWidget* focus = w->focusWidget();
  EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus))
      << (focus ? focus->objectName().toStdString() : std::string("(none)"));
}

INSTANTIATE_TEST_SUITE_P(ActivitySave, ActivityChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- what a save stores ----

TEST_F(ActivitySaveTest, ANewMeetingIsStoredWithItsFlagsAndTheUsersLastType) {
  frmActivity* w = newMeeting();
  EXPECT_TRUE(press(w, 2));
  EXPECT_FALSE(w->isVisible()) << "Save hides the editor";
  // Reads the stored row's type, both old flags, the time used, and the start and end formatted as
  // hours and minutes.
  const auto rows = database()
                        .Select(QStringLiteral("SELECT Task_Type, Task_Tidsfastsat, task_telefon, Task_tidsforbrug, "
                                               "Format(Task_Start, 'hh:nn'), Format(Task_End, 'hh:nn') FROM Tasks"))
                        .rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].toInt(), 2);
  EXPECT_FALSE(rows[0][1].toBool());
  EXPECT_FALSE(rows[0][2].toBool());
  // An empty time-used box is stored as 0, not as Null.
  EXPECT_FALSE(rows[0][3].isNull()) << "the time used of an empty box is 0";
  EXPECT_EQ(rows[0][3].toInt(), 0);
  EXPECT_EQ(rows[0][4].toString() + u'-' + rows[0][5].toString(), QStringLiteral("10:00-11:00"));
  // The list text is the end time, the follow-up type and the customer, joined by blanks as
  // ListText builds it.
  EXPECT_EQ(value(QStringLiteral("SELECT Task_Tekst FROM Tasks")).toString(), QStringLiteral("11:00 Møde Hansen A/S"));
  // The save writes the type to the user's Acttype setting, and the next save, a phone call,
  // overwrites it with 1.
  EXPECT_EQ(modPersistenceUtil::GetUserSetting(QString::number(me), QStringLiteral("Acttype")), QStringLiteral("2"));

  frmActivity* phone = newMeeting(1);
  EXPECT_TRUE(press(phone, 2));
  EXPECT_EQ(modPersistenceUtil::GetUserSetting(QString::number(me), QStringLiteral("Acttype")), QStringLiteral("1"));
}

TEST_F(ActivitySaveTest, AMeetingOfAnOlderDatabaseKeepsBothFlagsOff) {
  // Even with the older database version the meeting is stored with both flags off and shown again
  // as a meeting, as TypeOfFlags reads them.
  setDbVersion(QStringLiteral("6.1"));
  frmActivity* w = newMeeting();
  EXPECT_TRUE(press(w, 2));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Not Task_Tidsfastsat AND Not task_telefon")), 1);
  w->DisplaySet(tasks(), false);
  EXPECT_EQ(w->ActivityType(), 2) << "shown again as a meeting";
}

TEST_F(ActivitySaveTest, ADoneActivityMovesTheLastContactDatesForwardOnly) {
  struct Case {
    const char* name;
    QDate day;
    const char* version;
    bool done;
    const char* customerLast;  // after the save, "dd-mm-yyyy" ("" for Null)
    const char* contactLast;
  };
  // Each row sets both last dates to the same fixed day and then saves on an earlier, a later or
  // the same day. Only a done activity moves a date, and only forward; below version 5.6 the
  // customer's date is not written, while the contact's still is.
  const Case cases[] = {
      {"an earlier activity leaves a later date", QDate(2026, 3, 1), "6.2", true, "05-03-2026", "05-03-2026"},
      {"a later one sets its date", QDate(2026, 3, 7), "6.2", true, "07-03-2026", "07-03-2026"},
      {"the same date writes nothing new", QDate(2026, 3, 5), "6.2", true, "05-03-2026", "05-03-2026"},
      {"a planned one sets nothing", QDate(2026, 3, 7), "6.2", false, "05-03-2026", "05-03-2026"},
      {"below 5.6 the customer's date stays", QDate(2026, 3, 7), "5.5", true, "05-03-2026", "07-03-2026"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case name to every failure within this iteration.
    SCOPED_TRACE(c.name);
    setDbVersion(QString::fromLatin1(c.version));
    // Both dates are reset in every row so the cases do not build on one another; the #…# literal
    // is in month/day order.
    execute(QStringLiteral("UPDATE Kunder SET Firma_Last = #3/5/2026# WHERE Firma_Nummer = %1").arg(hansen));
    execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Last = #3/5/2026# WHERE Kontakt_nummer = %1").arg(jens));
    frmActivity* w = newMeeting();
    set(w, "dteDate", c.day);
    if (c.done) complete(w);
    ASSERT_TRUE(press(w, 2));
    EXPECT_EQ(
        value(QStringLiteral("SELECT Format(Firma_Last, 'dd-mm-yyyy') FROM Kunder WHERE Firma_Nummer = %1").arg(hansen))
            .toString(),
        QString::fromLatin1(c.customerLast));
    EXPECT_EQ(value(QStringLiteral("SELECT Format(Kontakt_Last, 'dd-mm-yyyy') FROM Kontakt WHERE Kontakt_nummer = %1")
                        .arg(jens))
                  .toString(),
              QString::fromLatin1(c.contactLast));
  }
  // A customer without a date gets one.
  execute(QStringLiteral("UPDATE Kunder SET Firma_Last = Null"));
  // A done save gives a customer whose last date is Null the activity's day.
  setDbVersion(QStringLiteral("6.2"));
  frmActivity* w = newMeeting();
  complete(w);
  ASSERT_TRUE(press(w, 2));
  EXPECT_EQ(
      value(QStringLiteral("SELECT Format(Firma_Last, 'dd-mm-yyyy') FROM Kunder WHERE Firma_Nummer = %1").arg(hansen))
          .toString(),
      QStringLiteral("01-03-2026"));
}

TEST_F(ActivitySaveTest, TheContactsNextActionIsTheLastSavedActivitysAndGoesWithItsDelete) {
  frmActivity* w = newMeeting();
  ASSERT_TRUE(press(w, 2));
  // A save writes the activity's day and purpose to the contact as its next date and next action.
  EXPECT_EQ(contactNext(), QStringLiteral("01-03-2026 Vis nyt system"));

  // A later activity of the contact takes over the next action.
  w = newMeeting();
  set(w, "dteDate", QDate(2026, 3, 9));
  set(w, "txtPurpose", QStringLiteral("Tilbud følges op"));
  ASSERT_TRUE(press(w, 2));
  EXPECT_EQ(contactNext(), QStringLiteral("09-03-2026 Tilbud følges op"));

  // Deleting the first keeps the later one's next action; deleting the later one clears it.
  w->DisplaySet(tasks(), false);
  // The assert confirms that the shown row is the earlier activity before it is deleted.
  ASSERT_EQ(field(w, "txtPurpose").toString(), QStringLiteral("Vis nyt system"));
  // A delete asks no question, so no message is expected; removing the earlier activity leaves the
  // later one's next action in place.
  EXPECT_TRUE(press(w, 0)) << "Delete asks nothing";
  EXPECT_EQ(contactNext(), QStringLiteral("09-03-2026 Tilbud følges op"));
  w->DisplaySet(tasks(), false);
  ASSERT_EQ(field(w, "txtPurpose").toString(), QStringLiteral("Tilbud følges op"));
  // Deleting the last activity hides the editor and clears the contact's next date and action.
  EXPECT_TRUE(press(w, 0));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 0);
  EXPECT_EQ(contactNext(), QString());
}

// ---- one transaction ----

TEST_F(ActivitySaveTest, ARefusedContactUpdateStoresNothing) {
  execute(QStringLiteral("UPDATE Kunder SET Firma_Last = #3/5/2026# WHERE Firma_Nummer = %1").arg(hansen));
  // Every update of the contact now aborts, so the save fails partway. The checks below show that
  // neither the task row nor the customer's date was kept.
  refuse("CREATE TRIGGER refuse_contact BEFORE UPDATE ON Kontakt BEGIN SELECT RAISE(ABORT, 'locked'); END");
  frmActivity* w = newMeeting();
  set(w, "dteDate", QDate(2026, 3, 7));
  complete(w);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be saved, so nothing has been changed"));
  EXPECT_FALSE(press(w, 2));
  ASSERT_FALSE(dialogs.asked().empty());
  // The failure message carries the database's own error text.
  EXPECT_TRUE(dialogs.asked().back().text.contains(QStringLiteral("locked"))) << "the error";
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 0);
  EXPECT_EQ(
      value(QStringLiteral("SELECT Format(Firma_Last, 'dd-mm-yyyy') FROM Kunder WHERE Firma_Nummer = %1").arg(hansen))
          .toString(),
      QStringLiteral("05-03-2026"));
  // No transaction is left open after the failure.
  EXPECT_EQ(database().TransactionLevel(), 0);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding) << "the editor stays on the row with what was typed";
  EXPECT_EQ(field(w, "txtResult").toString(), QStringLiteral("Ordre"));

  // Once the contact may be written, the same row is stored.
  sqlite3_exec(database().handle(), "DROP TRIGGER refuse_contact", nullptr, nullptr, nullptr);
  database().schemaChanged();
  EXPECT_TRUE(press(w, 2));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 1);
}

TEST_F(ActivitySaveTest, ARefusedDeleteKeepsTheRowTheNextActionAndTheAppointment) {
  frmActivity* w = savedOutlookMeeting();
  ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 1);
  const QString next = contactNext();
  ASSERT_FALSE(next.trimmed().isEmpty());

  refuse("CREATE TRIGGER refuse_delete BEFORE DELETE ON Tasks BEGIN SELECT RAISE(ABORT, 'locked'); END");
  w->DisplaySet(tasks(), false);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be deleted, so nothing has been changed"));
  EXPECT_FALSE(press(w, 0));
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 1);
  EXPECT_EQ(contactNext(), next);
  // No groupware delete is sent when the database delete fails.
  EXPECT_TRUE(groupware.deleted.empty()) << "the appointment stays with its row";
  EXPECT_EQ(database().TransactionLevel(), 0);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(ActivitySaveTest, AnAppointmentOfASaveThatFailsIsDeletedAgain) {
  useGroupware(2);
  // The insert is refused after the appointment was made, so the save deletes that appointment
  // again before it reports the failure.
  refuse("CREATE TRIGGER refuse_insert BEFORE INSERT ON Tasks BEGIN SELECT RAISE(ABORT, 'locked'); END");
  frmActivity* w = newMeeting();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Appointment created or updated in GroupWise."));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Appointment deleted in GroupWise."));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be saved"));
  EXPECT_FALSE(press(w, 2));
  EXPECT_EQ(dialogs.unanswered(), 0);
  ASSERT_EQ(groupware.created.size(), 1u);
  ASSERT_EQ(groupware.deleted.size(), 1u);
  // "E1" is the entry id the recording backend hands out for its first appointment.
  EXPECT_EQ(groupware.deleted[0].first, QStringLiteral("E1"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 0);
  // The entry id field is emptied after the failure, so the next save creates an appointment
  // rather than updating one.
  EXPECT_TRUE(field(w, "valEntryId").toString().isEmpty()) << "the next save makes a new appointment";
}

// ---- the groupware appointment ----

TEST_F(ActivitySaveTest, AMeetingOfAGroupwareUserGetsItsAppointment) {
  frmActivity* w = savedOutlookMeeting();
  ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 1);
  ASSERT_EQ(groupware.created.size(), 1u);
  const RecordingGroupware::Created& made = groupware.created[0];
  // The subject joins the customer, the contact and the follow-up type with ", ". The location
  // stays empty, and the date and times are passed as text.
  EXPECT_EQ(made.appointment.Subject, QStringLiteral("Hansen A/S, Jens Hansen, Møde"));
  EXPECT_EQ(made.appointment.Location, QString());
  EXPECT_EQ(made.appointment.Date, QStringLiteral("01-03-2026"));
  EXPECT_EQ(made.appointment.StartTime, QStringLiteral("10:00"));
  EXPECT_EQ(made.appointment.EndTime, QStringLiteral("11:00"));
  EXPECT_EQ(made.appointment.Body, QStringLiteral("Vis nyt system"));
  EXPECT_EQ(made.appointment.Kind, 1);
  // An empty entry id going in asks for a new appointment.
  EXPECT_EQ(made.entryIdIn, QString());
  EXPECT_EQ(made.userNo, me);
  EXPECT_FALSE(made.done);
  EXPECT_EQ(value(QStringLiteral("SELECT task_entryid FROM Tasks")).toString(), QStringLiteral("E1"));

  // Completed: the same appointment is updated, without a message.
  w->DisplaySet(tasks(), false);
  complete(w);
  ASSERT_TRUE(press(w, 2));
  ASSERT_EQ(groupware.created.size(), 2u);
  // Completing the meeting updates the same appointment: E1 goes in, done is passed, the stored id
  // is unchanged, and no message is expected.
  EXPECT_TRUE(groupware.created[1].done);
  EXPECT_EQ(groupware.created[1].entryIdIn, QStringLiteral("E1"));
  EXPECT_EQ(value(QStringLiteral("SELECT task_entryid FROM Tasks")).toString(), QStringLiteral("E1"));

  // A task gets none.
  frmActivity* task = newMeeting(0);
  // A task creates no appointment, so the count of created appointments stays at two.
  ASSERT_TRUE(press(task, 2));
  EXPECT_EQ(groupware.created.size(), 2u);

  // Deleting the meeting deletes its appointment.
  w->DisplaySet(tasks(QStringLiteral("task_entryid = 'E1'")), false);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Appointment deleted in Outlook."));
  ASSERT_TRUE(press(w, 0));
  EXPECT_EQ(dialogs.unanswered(), 0);
  ASSERT_EQ(groupware.deleted.size(), 1u);
  // The delete is passed the entry id and the user's number.
  EXPECT_EQ(groupware.deleted[0], std::make_pair(QStringLiteral("E1"), me));
}

TEST_F(ActivitySaveTest, TheProgramsOwnGroupwareMakesNoAppointment) {
  // The kind is set without installing the recording backend, and the save must still pass with no
  // message and no entry id.
  execute(QStringLiteral("UPDATE [user] SET user_Groupware = 1 WHERE User_Nummer = %1").arg(me));
  frmActivity* w = newMeeting();
  ASSERT_TRUE(press(w, 2)) << "no message: the scripted dialogs fail on one";
  EXPECT_TRUE(value(QStringLiteral("SELECT task_entryid FROM Tasks")).toString().isEmpty());
}

// ---- leaving a row, the follow-up and the windows told ----

TEST_F(ActivitySaveTest, LeavingATypedNewActivityAsksAndAnUntouchedOneGoes) {
  // An already stored activity for the editor to move to.
  const int open = addTask(me, 0, false);
  frmActivity* w = editor();
  w->DisplayNew(nullptr, hansen, QVariant(), 2, 0, 0, 0);
  // Leaving a new row that holds only its presets asks nothing, and the editor moves to the other
  // record.
  w->Display(open, false, false);
  EXPECT_EQ(w->RecordID().toLong(), open) << "the presets alone asked nothing";

  w->DisplayNew(nullptr, hansen, QVariant(), 2, 0, 0, 0);
  set(w, "txtPurpose", QStringLiteral("Ring tilbage"));
  // Answering No discards the typed row, so only the earlier activity stays stored.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("Do you want to save the changes?"));
  w->DisplaySet(tasks(), false);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 1);

  // Yes on a row that fails its checks keeps the user on it.
  w->DisplayNew(nullptr, hansen, QVariant(), 2, 0, 0, 0);
  set(w, "txtPurpose", QStringLiteral("Ring tilbage"));
  // Yes runs the save. A meeting made with a zero dato has no start, so the start-time check fails
  // and the editor stays on the unsaved row.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Do you want to save the changes?"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("must have a start time"));
  w->Display(open, false, false);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 1);
}

TEST_F(ActivitySaveTest, EachSaveAnnouncesTheActivityAndNewActivityStartsTheFollowUp) {
  // told collects the announcements made for activity records while it exists.
  HeardChanges told{Changes::Record::Activity};
  frmActivity* w = newMeeting();
  ASSERT_TRUE(press(w, 2));
  ASSERT_EQ(told.count(), 1);
  // The announcement carries the new row's number and the customer's number as CustomerNo gives
  // it.
  EXPECT_EQ(told.changes[0].key, value(QStringLiteral("SELECT MAX(Task_Nummer) FROM Tasks")).toInt());
  EXPECT_EQ(told.changes[0].customer, CustomerNo(hansen));

  // A planned activity: stored, and the result is asked for first.
  w = newMeeting();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("conclusion is missing"));
  // A planned row is stored first, and then the follow-up is refused because the result is
  // missing, with the editor turning to page 1.
  EXPECT_FALSE(press(w, 1));
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks")), 2);
  EXPECT_EQ(child<QTabWidget>(w, "tabPages")->currentIndex(), 1);
  EXPECT_EQ(told.count(), 2) << "what is stored is announced";

  // Done: stored, and the follow-up opens in the same window.
  complete(w);
  // Once the row is done, press 1 stores it and opens a new meeting for the same customer, dated
  // today, in the same editor.
  EXPECT_TRUE(press(w, 1));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_Udført")), 1);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(field(w, "dcbCustomer").toInt(), hansen);
  EXPECT_EQ(w->ActivityType(), 2);
  EXPECT_EQ(field(w, "dteDate").toDate(), QDate(2026, 12, 13)) << "the follow-up is today's";
  EXPECT_EQ(told.count(), 3);
}

TEST_F(ActivitySaveTest, APlainUserMayNotStoreOrDeleteAnotherUsersActivity) {
  // The activity belongs to me, the user logged on before the switch to a plain user.
  const int others = addTask(me, 0, false);
  logOnAs(Who::PlainUser);
  // Without the right to edit others' rows, both delete (0) and save (2) refuse with the same
  // message.
  Session().UserMayEditOthers = false;
  frmActivity* w = editor();
  for (int command : {0, 2}) {
    w->DisplaySet(tasks(), false);
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("another user's activities"));
    EXPECT_FALSE(press(w, command)) << command;
    EXPECT_EQ(dialogs.unanswered(), 0);
  }
  // The other user's activity is still stored after both refusals.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_Nummer = %1").arg(others)), 1);
}

}  // namespace
