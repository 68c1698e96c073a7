// The user's groupware: the program's own backend reaches none, whatever the
// user's record names; through a test backend, the kind a user works with, the
// appointment calls and their messages, the appointment lists and the half-hour
// cells a calendar paints.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "RecordingGroupware.h"
#include "SessionFixture.h"
#include "modGroupwareIntegration.h"
#include "modVersionCheck.h"

namespace {

using namespace modGroupwareIntegration;

// Each test starts from the session fixture's logged-on user, and reads the database version after
// the fixture so that GroupwareIntegrationInUse judges the kind against the version of this
// session.
class GroupwareTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    modVersionCheck::ReadDbVersion();
  }
  void TearDown() override {
    // Uninstall runs before the fixture's teardown, so the recording backend that was given this
    // test's log is removed before the test object and its log go away, and later tests get the
    // program's own backend again.
    RecordingGroupware::Uninstall();
    SessionFixture::TearDown();
  }
  static void execute(const QString& sql) { DatabaseContext::instance().Database()->Execute(sql); }
  static int me() { return DatabaseContext::instance().CurrentUserNo(); }
  // Writes a bare kind number into the current user's row. What GroupwareIntegrationInUse makes of
  // it depends on the database version and the mailbox entry id, as the kind table below shows.
  static void setKind(int kind) {
    execute(QStringLiteral("UPDATE [user] SET user_Groupware = %1 WHERE User_Nummer = %2").arg(kind).arg(me()));
  }
  // Every appointment falls on 14-12-2026, the day the calendar cases ask for. Times are "HH:MM"
  // strings, and an empty string stands for no time.
  static GroupwareAppointment at(const QString& subject, const QString& start, const QString& end) {
    GroupwareAppointment a;
    a.Subject = subject;
    a.Date = QStringLiteral("14-12-2026");
    a.StartTime = start;
    a.EndTime = end;
    return a;
  }
  // Both records the test backend's calls and holds its answers: the created and deleted calls,
  // the appointments it returns, and the refuse switch.
  RecordingGroupware::Log log;
};

// Without Install, even a stored kind of 1 gives 0. Create and delete return false and leave the
// caller's entry id X7 untouched, the list keeps its 25 rows, the calendar gets kDaySlots empty
// cells, and no box is asked.
TEST_F(GroupwareTest, TheProgramsBackendReachesNoGroupware) {
  setKind(1);
  EXPECT_EQ(GroupwareIntegrationInUse(me()), 0);
  EXPECT_FALSE(GroupwareEnabled());
  QString entryId = QStringLiteral("X7");
  EXPECT_FALSE(CreateAppointment(at(QStringLiteral("A"), QStringLiteral("10:00"), QStringLiteral("11:00")), entryId,
                                 me(), false));
  EXPECT_EQ(entryId, QStringLiteral("X7"));
  EXPECT_FALSE(DeleteAppointment(QStringLiteral("X7"), me()));
  std::vector<GroupwareAppointment> list(25);
  GetAppointments(list, me(), QDate(2026, 12, 14), QDate(2026, 12, 14));
  EXPECT_EQ(list.size(), 25u);
  const QStringList cells = ShowGroupwareAppointments(QDate(2026, 12, 14), me());
  EXPECT_EQ(cells.size(), kDaySlots);
  EXPECT_TRUE(cells.join(QString()).isEmpty());
  EXPECT_TRUE(dialogs.asked().empty());
}

// With version 6.4 the stored kind is returned as it stands, and 5.15 keeps kind 1. With 5.14 a
// stored 3 falls to 0, while a mailbox entry id gives 1 even with a stored 0. GroupwareEnabled is
// true exactly when the kind is nonzero.
TEST_F(GroupwareTest, TheKindAUserWorksWith) {
  RecordingGroupware::Install(log);
  struct Case {
    const char* version;
    int stored;
    const char* mailbox;
    int expected;
  };
  const Case cases[] = {{"6.4", 0, "", 0},  {"6.4", 2, "", 2},  {"6.4", 3, "MB1", 3},
                        {"5.15", 1, "", 1}, {"5.14", 3, "", 0}, {"5.14", 0, "MB1", 1}};
  for (const Case& c : cases) {
    // The version table is emptied, given one row, and read again for each case, so each case is
    // judged by its own version alone.
    execute(QStringLiteral("DELETE * FROM version_history"));
    execute(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('%1', #01/01/2025#)")
                .arg(QString::fromLatin1(c.version)));
    modVersionCheck::ReadDbVersion();
    setKind(c.stored);
    execute(QStringLiteral("UPDATE [user] SET User_Mailbox_EntryId = '%1' WHERE User_Nummer = %2")
                .arg(QString::fromLatin1(c.mailbox))
                .arg(me()));
    EXPECT_EQ(GroupwareIntegrationInUse(me()), c.expected) << c.version << " " << c.stored << " " << c.mailbox;
    EXPECT_EQ(GroupwareEnabled(), c.expected != 0);
  }
  // User number 0 gets kind 0, whatever the current user's row holds.
  EXPECT_EQ(GroupwareIntegrationInUse(0), 0) << "user 0 has none";
}

// With kind 3, a first create that is not marked done shows one box naming the groupware and
// returns the backend's id E1. The second call passes done as true: E1 goes to the backend as it
// is and no box is shown.
TEST_F(GroupwareTest, AppointmentsAreMadeAndDeletedWithTheirMessages) {
  RecordingGroupware::Install(log);
  setKind(3);
  QString entryId;
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Lotus Notes"));
  EXPECT_TRUE(CreateAppointment(at(QStringLiteral("A"), QStringLiteral("10:00"), QStringLiteral("11:00")), entryId,
                                me(), false));
  EXPECT_EQ(entryId, QStringLiteral("E1"));
  EXPECT_EQ(dialogs.unanswered(), 0);

  // Done: updated without a message.
  EXPECT_TRUE(CreateAppointment(at(QStringLiteral("A"), QStringLiteral("10:00"), QStringLiteral("11:00")), entryId,
                                me(), true));
  EXPECT_EQ(entryId, QStringLiteral("E1"));
  // ASSERT, not EXPECT, because index 1 is read on the next line.
  ASSERT_EQ(log.created.size(), 2u);
  EXPECT_EQ(log.created[1].entryIdIn, QStringLiteral("E1"));

  // A groupware that refuses: False, the entry id as it was, no message.
  log.refuse = true;
  // While refuse is set, both calls return false, E9 stays as it was, and no box is scripted for
  // them.
  QString other = QStringLiteral("E9");
  EXPECT_FALSE(
      CreateAppointment(at(QStringLiteral("B"), QStringLiteral("12:00"), QStringLiteral("13:00")), other, me(), false));
  EXPECT_EQ(other, QStringLiteral("E9"));
  EXPECT_FALSE(DeleteAppointment(QStringLiteral("E1"), me()));
  log.refuse = false;

  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Lotus Notes"));
  EXPECT_TRUE(DeleteAppointment(QStringLiteral("E1"), me()));
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Two deletes reached the backend, the refused one and this one; the second carries the id and
  // the user number.
  ASSERT_EQ(log.deleted.size(), 2u);
  EXPECT_EQ(log.deleted[1], std::make_pair(QStringLiteral("E1"), me()));
}

// One filled row plus thirty appointments need 31 rows. Growth from 25 goes in steps of 25, so the
// vector ends at 50 with rows 31 to 49 blank. Row 0 stays, and the backend's appointments follow
// from row 1 in their order.
TEST_F(GroupwareTest, TheAppointmentListGrowsInStepsOf25) {
  RecordingGroupware::Install(log);
  setKind(1);
  for (int i = 0; i < 30; ++i) log.appointments.push_back(at(QString::number(i), QStringLiteral("08:00"), {}));
  std::vector<GroupwareAppointment> list(25);
  list[0] = at(QStringLiteral("already"), QStringLiteral("07:00"), {});
  GetAppointments(list, me(), QDate(2026, 12, 14), QDate(2026, 12, 20));
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list[0].Subject, QStringLiteral("already"));
  EXPECT_EQ(list[1].Subject, QStringLiteral("0"));
  EXPECT_EQ(list[30].Subject, QStringLiteral("29"));
  EXPECT_TRUE(list[31].Date.isEmpty());
  EXPECT_TRUE(list[49].Date.isEmpty());
}

// Cells are half hours from midnight, so 09:00 is slot 18 and 23:30 is slot 47. A start writes its
// subject and the later half hours it covers get "*". A second start in the same cell turns it
// into "More...", and nothing runs past slot 47.
TEST_F(GroupwareTest, TheHalfHourSlotsOfADay) {
  struct Case {
    const char* name;
    std::vector<GroupwareAppointment> day;
    std::map<int, QString> cells;  // the cells that are not empty
  };
  const QString more = QStringLiteral("More...");
  const Case cases[] = {
      {"one half hour", {at(QStringLiteral("A"), QStringLiteral("09:00"), QStringLiteral("09:30"))}, {{18, "A"}}},
      {"two starting in one half hour",
       {at(QStringLiteral("A"), QStringLiteral("09:00"), QStringLiteral("09:30")),
        at(QStringLiteral("B"), QStringLiteral("09:15"), QStringLiteral("09:45"))},
       {{18, more}, {19, "*"}}},
      {"ninety minutes",
       {at(QStringLiteral("C"), QStringLiteral("09:00"), QStringLiteral("10:30"))},
       {{18, "C"}, {19, "*"}, {20, "*"}}},
      {"a later start keeps its subject inside a longer one",
       {at(QStringLiteral("C"), QStringLiteral("09:00"), QStringLiteral("10:30")),
        at(QStringLiteral("D"), QStringLiteral("09:30"), QStringLiteral("10:00"))},
       {{18, "C"}, {19, "D"}, {20, "*"}}},
      {"the last half hour marks nothing past midnight",
       {at(QStringLiteral("E"), QStringLiteral("23:30"), QStringLiteral("01:00"))},
       {{47, "E"}}},
      {"without a start time nothing", {at(QStringLiteral("F"), QString(), QStringLiteral("10:00"))}, {}},
  };
  for (const Case& c : cases) {
    // DaySlots works on the given list alone, without a backend or the database, which is why
    // these cases run before Install.
    const QStringList cells = DaySlots(c.day);
    ASSERT_EQ(cells.size(), kDaySlots);
    for (int s = 0; s < kDaySlots; ++s) {
      const auto it = c.cells.find(s);
      EXPECT_EQ(cells[s], it == c.cells.end() ? QString() : it->second) << c.name << ", slot " << s;
    }
  }

  // The calendar's road: the day's appointments of a user with groupware.
  RecordingGroupware::Install(log);
  setKind(1);
  log.appointments = {at(QStringLiteral("A"), QStringLiteral("14:00"), QStringLiteral("15:00"))};
  const QStringList cells = ShowGroupwareAppointments(QDate(2026, 12, 14), me());
  EXPECT_EQ(cells[28], QStringLiteral("A"));
  EXPECT_EQ(cells[29], QStringLiteral("*"));
}

}  // namespace
