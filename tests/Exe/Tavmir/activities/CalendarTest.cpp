// The day calendar on a logged-on session: the rows of a day, the clicks on a
// row's time and text, the picker of several meetings, and the day note.
#include "ActivityFixture.h"
#include "Flereakk.h"
#include "InstallationSettings.h"
#include "QZRKalender.h"
#include "kalender.h"
#include "kalender2.h"
#include "modFormUtil.h"

#include <QCalendarWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <functional>

namespace {

// Every meeting in these tests is on this day. The raw SQL inserts below write the same date as
// the literal #12/13/2026#.
const QDate kDay(2026, 12, 13);

// Records which customer cards were asked for.
class CardCustomers : public CustomersFace {
 public:
  // Keeps a reference to the fixture's list, so the list must outlive this object. SetUp installs
  // it as the customers area, and TearDown removes it before the list goes away.
  explicit CardCustomers(QList<int>& shown) : shown_(shown) {}
  // Each customer card the calendar asks for is appended as a number, which lets the tests compare
  // which customers were opened and in what order.
  void ShowCustomerCard(const Vb::Variant& customer) override { shown_ << customer.toLong(); }

 private:
  QList<int>& shown_;
};

// Works the picker once it shows.
void whenPickerShows(std::function<void(Flereakk*)> work) {
  // Polls every millisecond for a loaded and visible picker, runs the work once, then stops and
  // deletes the timer. The tests check their results right after TextClicked or TimeClicked
  // returns, so the work has to run while that call is still going on. That is why this is called
  // before the click.
  auto* timer = new QTimer(qApp);
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, work] {
    auto* picker = qobject_cast<Flereakk*>(FormRegistry::Loaded(QStringLiteral("Flereakk")));
    // The picker is not loaded or not shown yet, so wait for the next tick.
    if (!picker || !picker->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    work(picker);
  });
  timer->start();
}

class CalendarTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    // The logged-on user's number is the owner of the meetings, the shown user and the note's
    // expected user.
    me = Session().CurrentUserNo;
    Areas::InstallCustomers(std::make_unique<CardCustomers>(cards));
  }
  void TearDown() override {
    // Unregistering the forms makes the next test load fresh windows. The settings file is removed
    // because one test writes the second developer user into it.
    for (const char* name : {"kalender2", "kalender", "Flereakk"}) FormRegistry::Unregister(QString::fromLatin1(name));
    QFile::remove(InstallationSettings::FileIn(dataPath));
    Areas::InstallCustomers(nullptr);
    ActivityFixture::TearDown();
  }

  // An open meeting of the user on the day, from start to end, with its customer.
  int addMeeting(int user, QTime start, QTime end, const QVariant& firm, const QString& firmName, bool done = false) {
    // Builds a list text such as "10:30 Demonstrat Østergaard" that opens with the end time.
    // left() then cuts it to 40 characters, which is what the row text tests expect.
    const QString list = end.toString(QStringLiteral("hh:mm")) + QStringLiteral(" Demonstrat ") + firmName;
    return Rows::Activity(user)
        .on(kDay)
        .from(start)
        .until(end)
        .done(done)
        .set(QStringLiteral("Task_kundenummer"), firm)
        .type(2)
        .set(QStringLiteral("Task_Tekst"), left(list))
        .set(QStringLiteral("Task_firmanavn"), firmName)
        .set(QStringLiteral("Task_fuld_tekst"), QStringLiteral("Besøg"))
        .set(QStringLiteral("task_opfølgningsnummer"), followUp)
        .add();
  }
  static QString left(const QString& s) { return s.left(40); }
  // Adds a user "OLE" and returns its number, used as a user other than the logged-on one.
  static int otherUser() { return Rows::User(QStringLiteral("OLE")).name(QStringLiteral("Ole Olsen")).add(); }
  // Loads the kalender2 form through the registry and shows the day. Loading may also bring up the
  // older calendar, as the developer-user test shows.
  kalender2* open(const QDate& day = kDay) {
    auto* k = qobject_cast<kalender2*>(FormRegistry::Load(QStringLiteral("kalender2")));
    k->Display(day);
    return k;
  }
  // Row r's text box is named "tekst_<r>" and its time button "tim_<r>"; both count from the top
  // visible row.
  static QString rowText(QWidget* k, int r) {
    const QByteArray name = "tekst_" + QByteArray::number(r);
    return child<QLineEdit>(k, name.constData())->text();
  }
  static QString rowTime(kalender2* k, int r) {
    const QByteArray name = "tim_" + QByteArray::number(r);
    return child<QPushButton>(k, name.constData())->text();
  }
  // The kalender table holds the day notes, so its row count tells whether a note row exists.
  int noteRows() { return value(QStringLiteral("SELECT COUNT(*) FROM kalender")).toInt(); }
  // Setting the text alone is not enough: the note is marked modified and gets a focus-out. The
  // tests then read the kalender table, so the save is expected on that focus-out of a modified
  // note.
  static void leaveNote(QWidget* k, const QString& text) {
    auto* note = child<QPlainTextEdit>(k, "Note");
    note->setPlainText(text);
    note->document()->setModified(true);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(note, &out);
  }

  int me = 0;
  QList<int> cards;
};

// The first meeting starts at 9:00 in row 2 and ends at 10:30, marking rows 3 to 5. The done 13:00
// meeting would be row 10, but it must not show.
TEST_F(CalendarTest, AMeetingShowsAtItsStartWithMarksToItsEnd) {
  const int task = addMeeting(me, QTime(9, 0), QTime(10, 30), customer, QStringLiteral("Østergaard"));
  addMeeting(me, QTime(13, 0), QTime(14, 0), customer, QStringLiteral("Done"), true);
  kalender2* k = open();
  EXPECT_EQ(rowTime(k, 0), QStringLiteral("08:00"));
  EXPECT_EQ(rowTime(k, 19), QStringLiteral("17:30"));
  EXPECT_EQ(rowText(k, 2), QStringLiteral("10:30 Demonstrat Østergaard"));
  EXPECT_EQ(k->RowAt(2).taskNo, QString::number(task));
  for (int r : {3, 4, 5}) EXPECT_EQ(rowText(k, r), QStringLiteral("*")) << r;
  for (int r : {0, 1, 6, 10, 11}) EXPECT_EQ(rowText(k, r), QString()) << r << " (a done meeting does not show)";
  EXPECT_TRUE(k->windowTitle().startsWith(QStringLiteral("Calendar ["))) << k->windowTitle().toStdString();

  // Scrolling to 10 makes row 0 show 10:00. The 9:00 meeting's marks for 10:00 and 10:30 are now
  // rows 0 and 1, and row 2, at 11:00, is free.
  child<QScrollBar>(k, "tidsscroll")->setValue(10);
  EXPECT_EQ(rowTime(k, 0), QStringLiteral("10:00"));
  EXPECT_EQ(rowText(k, 0), QStringLiteral("*"));
  EXPECT_EQ(rowText(k, 1), QStringLiteral("*")) << "the end's own half hour";
  EXPECT_EQ(rowText(k, 2), QString());
}

// Changing the shown day or user reads the rows again. The meeting shows only for its own day and
// its own user.
TEST_F(CalendarTest, AnotherDayOrUserShowsNothingOfTheMeeting) {
  addMeeting(me, QTime(9, 0), QTime(10, 0), customer, QStringLiteral("Østergaard"));
  kalender2* k = open(kDay.addDays(1));
  EXPECT_EQ(rowText(k, 2), QString());
  k->SetShownDay(kDay);
  EXPECT_EQ(rowText(k, 2), QStringLiteral("10:00 Demonstrat Østergaard"));
  k->SetShownUser(otherUser());
  EXPECT_EQ(rowText(k, 2), QString());
}

// Both meetings start at 9:00, so row 2 is the "More..." row and a click opens the picker.
TEST_F(CalendarTest, TwoMeetingsInOneRowAreOfferedByThePicker) {
  // The longer name first: a look-up of the picked name as a prefix would find it first.
  const int nord = Rows::Customer(QStringLiteral("Hansen A/S Nord")).add();
  const int hansen = Rows::Customer(QStringLiteral("Hansen A/S")).add();
  addMeeting(me, QTime(9, 0), QTime(10, 0), nord, QStringLiteral("Hansen A/S Nord"));
  const int second = addMeeting(me, QTime(9, 0), QTime(9, 30), hansen, QStringLiteral("Hansen A/S"));
  kalender2* k = open();
  EXPECT_EQ(rowText(k, 2), QStringLiteral("More..."));

  // The text: the customers; the one picked opens, by its number.
  QStringList offered;
  // On a text click the picker shows the time span in column 0 and the customer name in column 1.
  // Picking "Hansen A/S" must open only that customer's card, even though "Hansen A/S Nord" was
  // added first.
  whenPickerShows([&](Flereakk* picker) {
    for (int r = 0; r < picker->RowCount(); ++r) offered << picker->Cell(r, 0) + u' ' + picker->Cell(r, 1);
    for (int r = 0; r < picker->RowCount(); ++r)
      if (picker->Cell(r, 1) == QStringLiteral("Hansen A/S")) picker->RowReleased(r);
  });
  k->TextClicked(2);
  offered.sort();
  EXPECT_EQ(offered,
            (QStringList{QStringLiteral("09:00-09:30 Hansen A/S"), QStringLiteral("09:00-10:00 Hansen A/S Nord")}));
  EXPECT_EQ(cards, QList<int>{hansen});

  // The time: the activities; the one picked opens in the editor.
  whenPickerShows([&](Flereakk* picker) {
    for (int r = 0; r < picker->RowCount(); ++r)
      if (picker->Cell(r, 0) == QStringLiteral("Hansen A/S")) picker->RowReleased(r);
  });
  k->TimeClicked(2);
  EXPECT_TRUE(editor()->isVisible());
  EXPECT_EQ(editor()->RecordID().toQVariant().toInt(), second);
}

TEST_F(CalendarTest, ACancelledPickerOpensNothing) {
  addMeeting(me, QTime(9, 0), QTime(10, 0), customer, QStringLiteral("A"));
  addMeeting(me, QTime(9, 0), QTime(10, 0), customer, QStringLiteral("B"));
  kalender2* k = open();
  // Cancel closes the picker with no pick, so no customer card may be asked for.
  whenPickerShows([](Flereakk* picker) { child<QPushButton>(picker, "cmdCancel")->click(); });
  k->TextClicked(2);
  EXPECT_TRUE(cards.isEmpty());
}

// Row 3 is a mark and row 0 is free, so those clicks open nothing. Row 2 opens the first meeting's
// customer. Row 6 is the 11:00 meeting with no customer, and it only gives the "no customer"
// message.
TEST_F(CalendarTest, ARowTextOpensItsCustomerAndAMarkNothing) {
  addMeeting(me, QTime(9, 0), QTime(10, 0), customer, QStringLiteral("Østergaard"));
  addMeeting(me, QTime(11, 0), QTime(12, 0), QVariant(), QString());
  kalender2* k = open();
  k->TextClicked(3);  // "*"
  k->TextClicked(0);  // free
  k->TextClicked(2);
  EXPECT_EQ(cards, QList<int>{customer});
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("no customer"));
  k->TextClicked(6);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CalendarTest, AFreeRowsTimeMakesANewActivityThere) {
  // The user's activity-type setting becomes the type of a new activity, checked as ActivityType()
  // 2 below.
  settings.setUserValue(QStringLiteral("TheTavmir6"), QString::number(me), QStringLiteral("Acttype"),
                        QStringLiteral("2"));
  const int task = addMeeting(me, QTime(9, 0), QTime(10, 0), customer, QStringLiteral("Østergaard"));
  kalender2* k = open();
  // Row 2 holds a meeting, so a time click there opens that task rather than a new one.
  k->TimeClicked(2);
  EXPECT_EQ(editor()->RecordID().toQVariant().toInt(), task);

  // Row 5 is 8:00 + 5 × 30 min = 10:30 and is free. The editor starts adding for the shown user,
  // day and that start time.
  k->TimeClicked(5);  // 10:30
  frmActivity* e = editor();
  EXPECT_EQ(state(e), modStdDataCtl::dsAdding);
  EXPECT_EQ(e->ActivityType(), 2);
  EXPECT_EQ(field(e, "dcbUser").toInt(), me);
  EXPECT_EQ(field(e, "dteDate").toDate(), kDay);
  EXPECT_EQ(time(e, "tmeStart"), QTime(10, 30));
}

// A note is first saved on the user's own calendar. Another user's calendar then shows no note and
// has a read-only note box. cmdNew stays enabled because the session may edit others.
TEST_F(CalendarTest, AnotherUsersCalendarHasNoNoteAndRefusesAPlainUser) {
  leaveNote(open(), QStringLiteral("Husk blomster"));
  kalender2* k = open();
  const int ole = otherUser();
  k->SetShownUser(ole);
  auto* note = child<QPlainTextEdit>(k, "Note");
  EXPECT_TRUE(note->toPlainText().isEmpty());
  EXPECT_TRUE(note->isReadOnly());
  EXPECT_TRUE(child<QPushButton>(k, "cmdNew")->isEnabled()) << "one who may edit others";

  // The flag is read when the shown user changes, so the user is switched away and back to apply
  // it. After that, a time click gives the "may not" message and opens no editor, and a note typed
  // there leaves the stored note as it was.
  Session().UserMayEditOthers = false;
  k->SetShownUser(me);
  k->SetShownUser(ole);
  EXPECT_FALSE(child<QPushButton>(k, "cmdNew")->isEnabled());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("may not"));
  k->TimeClicked(4);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmActivity")), nullptr);
  leaveNote(k, QStringLiteral("Not mine"));
  EXPECT_EQ(value(QStringLiteral("SELECT kalender_memo FROM kalender")), QStringLiteral("Husk blomster"));
}

// A second save updates the same row instead of adding one. The row holds the text, the user and
// the day.
TEST_F(CalendarTest, TheDayNoteIsOneRowWhileItHasText) {
  kalender2* k = open();
  leaveNote(k, QStringLiteral("Husk blomster"));
  leaveNote(k, QStringLiteral("Husk blomster og kage"));
  EXPECT_EQ(noteRows(), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT kalender_memo & '|' & kalender_bruger FROM kalender")),
            QStringLiteral("Husk blomster og kage|%1").arg(me));
  EXPECT_EQ(value(QStringLiteral("SELECT kalender_dato FROM kalender")).toDate(), kDay);

  k->SetShownDay(kDay.addDays(1));
  EXPECT_TRUE(child<QPlainTextEdit>(k, "Note")->toPlainText().isEmpty());
  k->SetShownDay(kDay);
  EXPECT_EQ(child<QPlainTextEdit>(k, "Note")->toPlainText(), QStringLiteral("Husk blomster og kage"));

  // An emptied note removes its row.
  leaveNote(k, QString());
  EXPECT_EQ(noteRows(), 0);
}

// At 6.1 there is no Task_Type or Task_End. A row whose Task_Tidsfastsat is False counts as a
// meeting, and its end, "10:00", is read from the list text, so rows 3 and 4 (9:30, 10:00) are
// marked. The 11:00 row with a fixed time, row 6, shows nothing.
TEST_F(CalendarTest, BelowVersion62AMeetingIsAnActivityWithoutAFixedTimeAndEndsByItsListText) {
  setDbVersion(QStringLiteral("6.1"));
  // No type and no end column: the flag and the list text tell.
  execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Start, Task_Udført, Task_Bruger, Task_kundenummer, "
                         "Task_Tidsfastsat, Task_Tekst) VALUES (#12/13/2026#, #09:00#, False, %1, %2, False, "
                         "'10:00 Besøg Østergaard')")
              .arg(me)
              .arg(customer));
  execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Start, Task_Udført, Task_Bruger, Task_kundenummer, "
                         "Task_Tidsfastsat, Task_Tekst) VALUES (#12/13/2026#, #11:00#, False, %1, %2, True, "
                         "'12:00 Opgave')")
              .arg(me)
              .arg(customer));
  kalender2* k = open();
  EXPECT_EQ(rowText(k, 2), QStringLiteral("10:00 Besøg Østergaard"));
  EXPECT_EQ(rowText(k, 3), QStringLiteral("*"));
  EXPECT_EQ(rowText(k, 4), QStringLiteral("*"));
  EXPECT_EQ(rowText(k, 5), QString());
  EXPECT_EQ(rowText(k, 6), QString()) << "a task with a fixed time is no meeting";
}

// The calendar is read at Display and again when its sub-window becomes active. It is not read
// while another window is active, so the meeting saved then only shows after switching back.
TEST_F(CalendarTest, ReturningToTheCalendarReadsTheDayAgain) {
  // The calendar and another window in a workspace, as the main window holds them.
  QMdiArea area;
  auto* k = qobject_cast<kalender2*>(FormRegistry::Load(QStringLiteral("kalender2")));
  QMdiSubWindow* sub = area.addSubWindow(k);
  QMdiSubWindow* other = area.addSubWindow(new QWidget);
  area.show();
  k->Display(kDay);
  EXPECT_EQ(rowText(k, 2), QString());
  // Another window is worked in, and a meeting is saved meanwhile.
  area.setActiveSubWindow(other);
  addMeeting(me, QTime(9, 0), QTime(10, 0), customer, QStringLiteral("Østergaard"));
  EXPECT_EQ(rowText(k, 2), QString());
  area.setActiveSubWindow(sub);
  EXPECT_EQ(rowText(k, 2), QStringLiteral("10:00 Demonstrat Østergaard"));
}

}  // namespace

// ---- the older calendar ----

static kalender* older() { return qobject_cast<kalender*>(FormRegistry::Loaded(QStringLiteral("kalender"))); }
// Closes the older calendar; the next call makes it anew.
static void dropOlder() {
  FormRegistry::Unregister(QStringLiteral("kalender"));
  FormRegistry::Register(QStringLiteral("kalender"), [] { return new kalender; });
}

// The older calendar opens only when the session's user id is the ini's SecondDeveloperUserId and
// the user is a developer. It then shows the same day as the day calendar, here kDay + 3.
TEST_F(CalendarTest, OnlyTheSecondDeveloperUserAlsoGetsTheOlderCalendarOnTheSameDay) {
  // No second developer user: the day calendar alone.
  open();
  EXPECT_EQ(older(), nullptr);
  {
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/SecondDeveloperUserId"), Session().CurrentUserId);
  }
  // The user is named, but is no developer.
  open();
  EXPECT_EQ(older(), nullptr);
  makeDeveloperUser();
  open(kDay.addDays(3));
  ASSERT_NE(older(), nullptr);
  EXPECT_TRUE(older()->isVisible());
  EXPECT_EQ(older()->ShownDay(), kDay.addDays(3));
  // Another developer user is not the second one.
  dropOlder();
  {
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/SecondDeveloperUserId"), QStringLiteral("OLE"));
  }
  open();
  EXPECT_EQ(older(), nullptr);
}

// The day calendar shows the 9:00 meeting in row 2 and the fixed-time meeting in row 10. The older
// calendar shows the rows whose Task_Tidsfastsat is False, rows 2 and 6, but not row 10. It keeps
// this at version 6.1 too.
TEST_F(CalendarTest, TheOlderCalendarTakesActivitiesWithoutAFixedTimeAtEveryVersion) {
  // A meeting without a fixed time shows in both; a task without a fixed time only in the older
  // calendar; a meeting with a fixed time only in the day calendar.
  addMeeting(me, QTime(9, 0), QTime(9, 30), customer, QStringLiteral("Møde"));
  execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, "
                         "Task_kundenummer, Task_Type, Task_Tidsfastsat, Task_Tekst) VALUES (#12/13/2026#, #11:00#, "
                         "#11:30#, False, %1, %2, 3, False, '11:30 Opgave uden tid')")
              .arg(me)
              .arg(customer));
  execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, "
                         "Task_kundenummer, Task_Type, Task_Tidsfastsat, Task_Tekst) VALUES (#12/13/2026#, #13:00#, "
                         "#13:30#, False, %1, %2, 2, True, '13:30 Fast møde')")
              .arg(me)
              .arg(customer));
  kalender2* day = open();
  auto* k = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender")));
  ASSERT_NE(k, nullptr);
  k->Display(kDay);
  EXPECT_EQ(rowText(day, 2), QStringLiteral("09:30 Demonstrat Møde"));
  EXPECT_EQ(rowText(day, 6), QString());
  EXPECT_EQ(rowText(day, 10), QStringLiteral("13:30 Fast møde"));
  EXPECT_EQ(rowText(k, 2), QStringLiteral("09:30 Demonstrat Møde"));
  EXPECT_EQ(rowText(k, 6), QStringLiteral("11:30 Opgave uden tid"));
  EXPECT_EQ(rowText(k, 10), QString());
  // Rows 1 to 19 are made when the window loads.
  EXPECT_EQ(child<QPushButton>(k, "cmdTime_19")->text(), QStringLiteral("17:30"));
  setDbVersion(QStringLiteral("6.1"));
  dropOlder();
  k = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender")));
  k->Display(kDay);
  EXPECT_EQ(rowText(k, 6), QStringLiteral("11:30 Opgave uden tid"));
  EXPECT_EQ(rowText(k, 10), QString());
}

// Both calendars keep the note in the same kalender table. Refrisk re-reads it, and a save from
// the other window updates the one row.
TEST_F(CalendarTest, ANoteSavedInOneCalendarShowsInTheOther) {
  kalender2* day = open();
  auto* k = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender")));
  ASSERT_NE(k, nullptr);
  k->Display(kDay);
  leaveNote(day, QStringLiteral("Husk blomster"));
  k->Refrisk();
  EXPECT_EQ(child<QPlainTextEdit>(k, "Note")->toPlainText(), QStringLiteral("Husk blomster"));
  leaveNote(k, QStringLiteral("Husk kage"));
  EXPECT_EQ(noteRows(), 1);
  day->Refrisk();
  EXPECT_EQ(child<QPlainTextEdit>(day, "Note")->toPlainText(), QStringLiteral("Husk kage"));
}

// The older calendar applies the same rule as the day calendar: with no right to edit others, a
// time click on another user's day gives "may not" and opens no editor.
TEST_F(CalendarTest, TheOlderCalendarRefusesARowTimeForAnotherUsersDay) {
  Session().UserMayEditOthers = false;
  auto* k = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender")));
  ASSERT_NE(k, nullptr);
  k->Display(kDay);
  k->SetShownUser(otherUser());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("may not"));
  k->TimeClicked(4);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmActivity")), nullptr);
}

// The month count follows the outer window's height: at least 2 at four month heights plus 200,
// more at seven, and 1 at 60 pixels.
TEST_F(CalendarTest, ATallerOlderCalendarShowsMoreMonthsAndNeverFewerThanOne) {
  auto* k = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender")));
  ASSERT_NE(k, nullptr);
  k->Display(kDay);
  QWidget* frame = modFormUtil::OuterWindow(k);
  const int month = child<QZRKalender>(k, "MainKalender")->height();
  frame->resize(frame->width(), 4 * month + 200);
  QApplication::processEvents();
  const int tall = k->MonthRows();
  EXPECT_GE(tall, 2);
  frame->resize(frame->width(), 7 * month + 200);
  QApplication::processEvents();
  EXPECT_GT(k->MonthRows(), tall);
  frame->resize(frame->width(), 60);
  QApplication::processEvents();
  EXPECT_EQ(k->MonthRows(), 1);
  // The following months show the months after the shown day's.
  frame->resize(frame->width(), 4 * month + 200);
  QApplication::processEvents();
  auto* second = child<QZRKalender>(k, "MainKalender_1");
  ASSERT_NE(second, nullptr);
  const auto page = [second] { return QDate(second->calendar()->yearShown(), second->calendar()->monthShown(), 1); };
  EXPECT_EQ(page(), QDate(2027, 1, 1));
  k->SetShownDay(QDate(2027, 3, 5));
  EXPECT_EQ(page(), QDate(2027, 4, 1));
  EXPECT_EQ(k->ShownDay(), QDate(2027, 3, 5));
}

// The cases' own sums show how the result is worked out: the panel height less the top and 40,
// divided by one month's height (current / rows), with at least 1. For example 680, 40, 320, 2
// gives (680 − 40 − 40) × 2 / 320 = 3.75, so 3. Zero rows measured gives 1.
TEST(OlderCalendarMonths, TheMonthsThatFitThePanel) {
  const struct {
    int panel, top, current, rows, expected;
  } cases[] = {
      {400, 0, 160, 1, 2},   // (400 - 40) / 160
      {200, 0, 160, 1, 1},   // one fits
      {100, 0, 160, 1, 1},   // none fits: one
      {100, 0, 320, 2, 1},   // none fits: back to one
      {680, 0, 320, 2, 4},   // (680 - 40) * 2 / 320
      {680, 40, 320, 2, 3},  // the months start lower
      {500, 0, 0, 0, 1},     // no months measured yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    EXPECT_EQ(kalender::MonthRowsThatFit(c.panel, c.top, c.current, c.rows), c.expected);
  }
}

// Cancel hides the window. A newly built window is then shown at the outer position the old one
// was moved to, (37, 23).
TEST_F(CalendarTest, TheOlderCalendarComesBackWhereItWasLeft) {
  auto* k = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender")));
  ASSERT_NE(k, nullptr);
  k->Display(kDay);
  modFormUtil::OuterWindow(k)->move(37, 23);
  child<QPushButton>(k, "cmdCancel")->click();
  EXPECT_FALSE(k->isVisible());
  dropOlder();
  k = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender")));
  ASSERT_NE(k, nullptr);
  k->Display(kDay);
  EXPECT_EQ(modFormUtil::OuterWindow(k)->pos(), QPoint(37, 23));
}
