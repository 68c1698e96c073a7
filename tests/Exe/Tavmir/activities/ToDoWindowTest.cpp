// The to-do report selection and the history view of one activity on a
// logged-on session: the options and their presets, what a report hands the
// reports, the refusals, and who sees and stores an activity's result.
#include "ActivityFixture.h"
#include "FormCalls.h"
#include "InstallationSettings.h"
#include "RecordingReports.h"
#include "historik.h"
#include "modTavmirLog.h"
#include "todo.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QSettings>

namespace {

using Desktop::MsgResult;

// Installs a RecordingReports before each test so report clicks are captured instead of printed;
// reports_ only borrows it once it has been handed to Areas.
class ToDoWindowTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    auto reports = std::make_unique<RecordingReports>();
    // The raw pointer is taken before the move, since the unique_ptr is handed over by it.
    reports_ = reports.get();
    Areas::InstallReports(std::move(reports));
  }
  void TearDown() override {
    // Unregistering the form makes the next test's window() load a fresh window rather than find
    // this one with its choices.
    FormRegistry::Unregister(QStringLiteral("todo"));
    Areas::InstallReports(nullptr);
    ActivityFixture::TearDown();
  }

 public:
  // What the refusal table's steps use too.
  static QVariant lookup(const QString& sql) { return value(sql); }
  static todo* window() {
    EXPECT_TRUE(FormCalls::Call(QStringLiteral("todo"), "Display"));
    return qobject_cast<todo*>(FormRegistry::Loaded(QStringLiteral("todo")));
  }
  static void choose(todo* w, int kind) {
    // Clicks Option1_<kind> as a user would, so the window applies that list's presets.
    child<QRadioButton>(w, QStringLiteral("Option1_%1").arg(kind).toLatin1().constData())->click();
  }
  // Box 1 is the From entry dte_1; any other number gives the To entry dte_2.
  static nvtDateEntry* date(todo* w, int box) { return child<nvtDateEntry>(w, box == 1 ? "dte_1" : "dte_2"); }
  // Command3D2 is the button that runs the report for the current choices.
  static void report(todo* w) { child<QPushButton>(w, "Command3D2")->click(); }

 protected:
  RecordingReports* reports_ = nullptr;
};

TEST_F(ToDoWindowTest, TheOptionsStandInTheirOrderAndNoneIsChosenAtFirst) {
  todo* w = window();
  ASSERT_NE(w, nullptr);
  QLayout* options = child<QGroupBox>(w, "fraSelect")->layout();
  QStringList names;
  // Every item in the fraSelect layout must be an unchecked radio button; the collected names must
  // match kOptionOrder.
  for (int i = 0; i < options->count(); ++i) {
    auto* option = qobject_cast<QRadioButton*>(options->itemAt(i)->widget());
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->isChecked());
    names << option->objectName();
  }
  EXPECT_EQ(names,
            (QStringList{"Option1_0", "Option1_1", "Option1_6", "Option1_4", "Option1_2", "Option1_3", "Option1_5"}));
  // No kind is set until an option is clicked, and the user combo starts on the logged-on user.
  EXPECT_EQ(w->Kind(), ToDoRules::kNoKind);
  EXPECT_EQ(child<nvtUserCombo>(w, "dcbUser")->Value().toInt(), Session().CurrentUserNo);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Selection of \"To-Do\" List"));
}

TEST_F(ToDoWindowTest, TheOverdueListEmptiesFromAndTheNextListGivesItBack) {
  todo* w = window();
  // Overdue disables and empties From and sets To to today.
  choose(w, 2);
  EXPECT_FALSE(date(w, 1)->isEnabled());
  EXPECT_TRUE(date(w, 1)->Value().isNull());
  EXPECT_EQ(date(w, 2)->Value().toDate(), QDate(2026, 12, 13));
  // The next list enables From again with its own preset of fourteen days back, rather than
  // leaving it empty.
  choose(w, 3);
  EXPECT_TRUE(date(w, 1)->isEnabled());
  EXPECT_EQ(date(w, 1)->Value().toDate(), QDate(2026, 11, 29));
  EXPECT_EQ(date(w, 2)->Value().toDate(), QDate(2026, 12, 13));
  EXPECT_EQ(w->Kind(), 3);
}

TEST_F(ToDoWindowTest, AReportPrintsTheListAndTheWindowStaysForTheNext) {
  todo* w = window();
  choose(w, 0);
  // After picking this follow-up entry, the formula expects the fixture's followUp number in its
  // follow-up clause.
  pick(child<nvtBasicCombo>(w, "dcbFollowUp"), QStringLiteral("Demonstration"));
  report(w);
  const QString me = QString::number(Session().CurrentUserNo);
  ASSERT_EQ(reports_->printed.size(), 1u);
  // The open appointments list gives report 10, its clauses in the same order as the rules table's
  // follow-up row.
  EXPECT_EQ(reports_->printed[0].first, 10);
  EXPECT_EQ(reports_->printed[0].second,
            QStringLiteral("{tasks.task_bruger}=%1 and {tasks.Task_Dato}>=date(2026,12,13) and "
                           "{tasks.Task_Dato}<=date(2026,12,27) and {tasks.Task_udført}=No and "
                           "{tasks.task_opfølgningsnummer}=%2 and {tasks.Task_type}=2")
                .arg(me)
                .arg(followUp));
  // The user and the period are the report selection.
  EXPECT_EQ(value(QStringLiteral("SELECT system_gruppe FROM system")).toString(), me);
  // The period's two ends are stored too, as the start and end of the report selection.
  EXPECT_EQ(value(QStringLiteral("SELECT system_start FROM system")).toDate(), QDate(2026, 12, 13));
  EXPECT_EQ(value(QStringLiteral("SELECT system_slut FROM system")).toDate(), QDate(2026, 12, 27));
  // Still there, with its choices: the phone list is the tasks' report with another type.
  ASSERT_EQ(FormRegistry::Loaded(QStringLiteral("todo")), w);
  // The window stays loaded with its follow-up choice; the phone list with no user gives report
  // 11, a formula without the user clause and a stored group of 0.
  choose(w, 6);
  child<nvtUserCombo>(w, "dcbUser")->SetValue(QVariant());
  report(w);
  ASSERT_EQ(reports_->printed.size(), 2u);
  EXPECT_EQ(reports_->printed[1].first, 11);
  EXPECT_TRUE(reports_->printed[1].second.startsWith(QStringLiteral("{tasks.Task_Dato}>=")))
      << "no user and no level: every user";
  EXPECT_TRUE(reports_->printed[1].second.endsWith(QStringLiteral("=%1 and {tasks.Task_type}=1").arg(followUp)));
  EXPECT_EQ(value(QStringLiteral("SELECT system_gruppe FROM system")).toString(), QStringLiteral("0"));
}

TEST_F(ToDoWindowTest, OlderDatabasesTellThePhoneListByItsFlag) {
  // With this database version the phone list ends in Task_telefon=Yes, as kind 6 does with
  // typeColumn false in the rules table.
  setDbVersion(QStringLiteral("6.1"));
  todo* w = window();
  choose(w, 6);
  report(w);
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_TRUE(reports_->printed[0].second.endsWith(QStringLiteral(" and {tasks.Task_telefon}=Yes")));
}

// One refusal row: the steps that set up the bad choices, the message expected in the box, and
// whether focus must end on From.
struct Refusal {
  const char* name;
  // Gets the fixture too, so a step can run SQL through its non-static execute.
  std::function<void(todo*, ToDoWindowTest&)> choose;
  QString message;
  bool focusFrom;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// Each refusal row runs with the window fixture, so its recording reports show that nothing was
// printed or queued.
class ToDoRefusalTest : public ToDoWindowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ToDoRefusalTest, ARefusalSaysWhyAndPrintsNothing) {
  const Refusal& r = GetParam();
  todo* w = window();
  r.choose(w, *this);
  // Joins the selection's start and group with Nz so that null values still compare; equal
  // snapshots before and after prove that a refusal writes no selection.
  const QString selection = QStringLiteral("SELECT Nz(system_start) & '|' & Nz(system_gruppe) FROM system");
  const QVariant before = value(selection);
  // Queues an Ok answer for a box that must show r.message; unanswered() of 0 afterwards shows
  // that the box came up and took it.
  dialogs.expectMessageBox(MsgResult::Ok, r.message);
  report(w);
  ASSERT_FALSE(dialogs.asked().empty());
  EXPECT_EQ(dialogs.asked().back().icon, Desktop::MsgIcon::Critical);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(reports_->printed.empty());
  EXPECT_TRUE(reports_->toDo.empty());
  EXPECT_EQ(value(selection), before) << "no report selection written";
  if (r.focusFrom) {
    // Focus may sit on an inner editor of the date entry or on the entry itself, so either counts.
    EXPECT_TRUE(date(w, 1)->isAncestorOf(QApplication::focusWidget()) || date(w, 1)->hasFocus());
  }
}

INSTANTIATE_TEST_SUITE_P(Refusals, ToDoRefusalTest,
                         ::testing::Values(Refusal{"NoOption", [](todo*, ToDoWindowTest&) {},
                                                   QStringLiteral("Please choose which activities"), false},
                                           Refusal{"ToBeforeFrom",
                                                   [](todo* w, ToDoWindowTest&) {
                                                     ToDoWindowTest::choose(w, 0);
                                                     // To one day before From's preset of today.
                                                     ToDoWindowTest::date(w, 2)->SetValue(QDate(2026, 12, 12));
                                                   },
                                                   QStringLiteral("ends before it begins"), true},
                                           Refusal{"MissingTo",
                                                   [](todo* w, ToDoWindowTest&) {
                                                     ToDoWindowTest::choose(w, 4);
                                                     // Clears To on the forward-looking list, leaving
                                                     // only From set.
                                                     ToDoWindowTest::date(w, 2)->SetValue(QVariant());
                                                   },
                                                   QStringLiteral("both dates"), true},
                                           Refusal{"UserOutsideTheLevel",
                                                   [](todo* w, ToDoWindowTest& fixture) {
                                                     // The session's own level lies inside 40 to 60,
                                                     // while the new user at level 90 lies outside it;
                                                     // choosing that user on the tasks list must be
                                                     // refused.
                                                     Session().UserLevel = 50;
                                                     Session().UserLevelFrom = 40;
                                                     Session().UserLevelTo = 60;
                                                     // The test is passed in because execute needs the
                                                     // fixture object.
                                                     fixture.execute(QStringLiteral(
                                                         "INSERT INTO [user] (User_ID, User_Navn, user_brugerniveau) "
                                                         "VALUES ('HI', 'Hilde', 90)"));
                                                     ToDoWindowTest::choose(w, 1);
                                                     ToDoWindowTest::child<nvtUserCombo>(w, "dcbUser")
                                                         ->SetValue(ToDoWindowTest::lookup(QStringLiteral(
                                                             "SELECT User_Nummer FROM [user] WHERE User_ID = 'HI'")));
                                                   },
                                                   QStringLiteral("outside your user level"), false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ToDoWindowTest, EqualDatesArePrinted) {
  todo* w = window();
  choose(w, 3);
  // From moved up to meet To's preset of today; a one-day period passes the order check and prints
  // report 13.
  date(w, 1)->SetValue(QDate(2026, 12, 13));
  report(w);
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_EQ(reports_->printed[0].first, 13);
}

TEST_F(ToDoWindowTest, TheDeveloperPreviewsThroughTheSpoolRoad) {
  // Logs on as the developer and stores a DeveloperUserId in the installation file before the
  // window opens; sync writes it to disk first.
  logOnAs(Who::Developer);
  QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
  ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QStringLiteral("DV"));
  ini.sync();
  todo* w = window();
  choose(w, 2);
  pick(child<nvtBasicCombo>(w, "dcbFollowUp"), QStringLiteral("Demonstration"));
  report(w);
  // In this setup nothing is printed; one to-do filter is handed over instead, with the fields
  // that Filter gives in the rules test.
  EXPECT_TRUE(reports_->printed.empty());
  ASSERT_EQ(reports_->toDo.size(), 1u);
  const ToDoReportFilter& f = reports_->toDo[0];
  EXPECT_EQ(f.kind, 2);
  EXPECT_FALSE(f.from.isValid());
  EXPECT_EQ(f.to, QDate(2026, 12, 13));
  EXPECT_EQ(f.followUp, followUp);
  EXPECT_EQ(f.user, Session().CurrentUserNo);
}

// A report output that fails.
class FailingReports : public ReportsFace {
 public:
  // Counts the call before throwing, so the test can tell that the report was tried.
  void DisplayStandardReport(int, const QString&, const QString&) override {
    ++calls;
    throw std::runtime_error("no output");
  }
  int calls = 0;
};

TEST_F(ToDoWindowTest, AFailingReportIsReportedUnderTheButtonAndTheWindowGoesOn) {
  auto failing = std::make_unique<FailingReports>();
  FailingReports* reports = failing.get();
  // Replaces the recording reports for this test only; TearDown still installs nullptr afterwards.
  Areas::InstallReports(std::move(failing));
  todo* w = window();
  choose(w, 1);
  report(w);
  EXPECT_EQ(reports->calls, 1);
  // The thrown error is logged under the report button's click, and the window stays loaded.
  EXPECT_TRUE(programLogHas(QStringLiteral("todo.command3d2.click")));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("todo")), w);
}

TEST_F(ToDoWindowTest, CancelClosesTheWindowAndDisplayLoadsItAfresh) {
  todo* w = window();
  choose(w, 5);
  // Command3D3 closes the window; posted deferred deletes are processed so that the registry no
  // longer holds it.
  child<QPushButton>(w, "Command3D3")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("todo")), nullptr);
  todo* again = window();
  ASSERT_NE(again, nullptr);
  // The new window starts with no kind, so none of the earlier choices carry over.
  EXPECT_EQ(again->Kind(), ToDoRules::kNoKind);
}

// ---- the history view ----------------------------------------------------------------

class HistoryViewTest : public ActivityFixture {
 protected:
  void TearDown() override {
    // Unregistering lets the next test open a fresh history view.
    FormRegistry::Unregister(QStringLiteral("historik"));
    ActivityFixture::TearDown();
  }
  static historik* view(int taskNo) {
    // Opens the history through the activities area and returns the view it loaded, or null.
    Areas::Activities().ShowActivityHistory(taskNo);
    return qobject_cast<historik*>(FormRegistry::Loaded(QStringLiteral("historik")));
  }
  static nvtMemoField* result(historik* w) { return child<nvtMemoField>(w, "txtResult"); }
  static void type(nvtMemoField* memo, const QString& text) {
    // Selecting all first makes the typed text replace the current result instead of adding to it.
    memo->editor()->setFocus();
    memo->editor()->selectAll();
    QTest::keyClicks(memo->editor(), text);
  }
  static QString stored(int taskNo) {
    // Task_konklussion is the column the tests read back as the stored result.
    return value(QStringLiteral("SELECT Task_konklussion FROM Tasks WHERE Task_Nummer = %1").arg(taskNo)).toString();
  }
  // A plain user with the session's rights as given; his user number.
  int plainUser(bool timeFixed, bool mayEditOthers) {
    // Logs on as the plain user, then overrides the two rights in the session before any view
    // opens.
    logOnAs(Who::PlainUser);
    Session().UserTimeFixed = timeFixed;
    Session().UserMayEditOthers = mayEditOthers;
    return Session().CurrentUserNo;
  }
};

TEST_F(HistoryViewTest, AnOwnEntryWithFixedTimeStoresTheChangedResultOnly) {
  const int me = plainUser(true, false);
  const int task = addTask(me, 2, true);
  historik* w = view(task);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(child<nvtTextBox>(w, "txtSales")->Value().toString(), QStringLiteral("User PL"));
  EXPECT_EQ(child<nvtMemoField>(w, "txtPurpose")->Value().toString(), QStringLiteral("Vis nyt system"));
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Past Activity")));
  EXPECT_FALSE(result(w)->isHidden());
  EXPECT_FALSE(result(w)->Locked());
  EXPECT_TRUE(child<nvtMemoField>(w, "txtPurpose")->Locked());
  EXPECT_TRUE(child<QLabel>(w, "lblOwnOnly")->isHidden());
  // Only the result changes: Task_fuld_tekst keeps its purpose text, and OK closes the view.
  type(result(w), QStringLiteral("Ordre på 3 maskiner"));
  child<QPushButton>(w, "cmdOK")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(stored(task), QStringLiteral("Ordre på 3 maskiner"));
  EXPECT_EQ(value(QStringLiteral("SELECT Task_fuld_tekst FROM Tasks WHERE Task_Nummer = %1").arg(task)).toString(),
            QStringLiteral("Vis nyt system"));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("historik")), nullptr);
}

TEST_F(HistoryViewTest, StoringTheResultLeavesTheLockedFieldsAsTheRowHoldsThem) {
  const int me = plainUser(true, false);
  const int task = addTask(me, 2, true);
  // Gives the locked date and time-use fields values that a rewrite would change, so the row
  // compare can spot one.
  execute(
      QStringLiteral("UPDATE Tasks SET Task_Dato = #12/10/2026 14:30:00#, Task_tidsforbrug = 45 WHERE Task_Nummer = %1")
          .arg(task));
  const QString row = QStringLiteral(
                          "SELECT Format(Task_Dato, 'yyyy-mm-dd hh:nn') & '|' & Task_tidsforbrug & '|' & "
                          "Task_fuld_tekst FROM Tasks WHERE Task_Nummer = %1")
                          .arg(task);
  const QString before = value(row).toString();
  historik* w = view(task);
  ASSERT_NE(w, nullptr);
  // Something other than the user touched the locked fields.
  child<nvtMemoField>(w, "txtPurpose")->SetDataChanged(true);
  child<nvtDateEntry>(w, "dteDate")->SetDataChanged(true);
  type(result(w), QStringLiteral("Tilbud sendt"));
  child<QPushButton>(w, "cmdOK")->click();
  EXPECT_EQ(stored(task), QStringLiteral("Tilbud sendt"));
  EXPECT_EQ(value(row).toString(), before);
}

TEST_F(HistoryViewTest, WithoutFixedTimeOkOnlyCloses) {
  const int me = plainUser(false, false);
  const int task = addTask(me, 2, true);
  historik* w = view(task);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(result(w)->isHidden());
  // Without fixed time the result is shown but locked, and OK takes focus.
  EXPECT_TRUE(result(w)->Locked());
  EXPECT_TRUE(child<QPushButton>(w, "cmdOK")->hasFocus());
  type(result(w), QStringLiteral("Ændret"));
  child<QPushButton>(w, "cmdOK")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The typed text is not stored; the row keeps the result it was created with.
  EXPECT_EQ(stored(task), QStringLiteral("Godt møde"));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("historik")), nullptr);
}

TEST_F(HistoryViewTest, AnotherUsersEntryHidesTheResultFromAPlainUser) {
  // The task belongs to the user logged on before plainUser switches to someone else.
  const int other = Session().CurrentUserNo;
  const int task = addTask(other, 2, true);
  plainUser(true, false);
  historik* w = view(task);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(result(w)->isHidden());
  EXPECT_FALSE(child<QLabel>(w, "lblOwnOnly")->isHidden());
  EXPECT_EQ(child<QLabel>(w, "lblOwnOnly")->text(), QStringLiteral("You may not open another user's activities."));
  EXPECT_TRUE(child<QPushButton>(w, "cmdOK")->hasFocus());
}

TEST_F(HistoryViewTest, AUserWhoMaySeeOthersSeesTheirResultButCannotChangeIt) {
  const int other = Session().CurrentUserNo;
  const int task = addTask(other, 2, true);
  plainUser(true, true);
  historik* w = view(task);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(result(w)->isHidden());
  // May-edit-others shows another user's result but keeps it locked, so OK stores nothing.
  EXPECT_TRUE(result(w)->Locked());
  child<QPushButton>(w, "cmdOK")->click();
  EXPECT_EQ(stored(task), QStringLiteral("Godt møde"));
}

TEST_F(HistoryViewTest, TwoUsersOfOneNameStayApart) {
  // Another user bears the plain user's name; his entry is not the plain user's own.
  execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('P2', 'User PL')"));
  const int namesake = value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'P2'")).toInt();
  const int task = addTask(namesake, 2, true);
  plainUser(true, false);
  historik* w = view(task);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(child<nvtTextBox>(w, "txtSales")->Value().toString(), QStringLiteral("User PL"));
  // txtSales shows the same name, yet OwnEntry is false, so ownership is not taken from the
  // displayed name.
  EXPECT_FALSE(w->OwnEntry());
  EXPECT_TRUE(result(w)->isHidden());
  EXPECT_TRUE(result(w)->Locked());
  child<QPushButton>(w, "cmdOK")->click();
  EXPECT_EQ(stored(task), QStringLiteral("Godt møde"));
}

TEST_F(HistoryViewTest, EscapeClosesWithoutStoring) {
  const int me = plainUser(true, false);
  const int task = addTask(me, 2, true);
  historik* w = view(task);
  ASSERT_NE(w, nullptr);
  type(result(w), QStringLiteral("Kasseres"));
  // Escape in the result editor closes the view and discards the typed text.
  QTest::keyClick(result(w)->editor(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("historik")), nullptr);
  EXPECT_EQ(stored(task), QStringLiteral("Godt møde"));
}

TEST_F(HistoryViewTest, DisplaySetShowsTheCallersSetAndAnswersFalse) {
  const int me = Session().CurrentUserNo;
  addTask(me, 2, true);
  const int second = addTask(me, 0, true);
  // Two tasks, ordered by Task_Nummer and joined to their user names, so the second row is the
  // task added last.
  auto set = database().OpenRecordset(
      QStringLiteral("SELECT Tasks.*, [user].user_navn FROM Tasks LEFT JOIN [user] ON Tasks.task_bruger = "
                     "[user].User_Nummer ORDER BY Task_Nummer"),
      Jet::dbOpenDynaset);
  // Loaded directly rather than through ShowActivityHistory, so DisplaySet is the only thing that
  // fills the view.
  auto* w = qobject_cast<historik*>(FormRegistry::Load(QStringLiteral("historik")));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->DisplaySet(set));
  // The view keeps the caller's recordset object rather than a copy, and the title shows the
  // position as 1 / 2.
  EXPECT_EQ(w->data()->Recordset(), set) << "the caller's set itself";
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("1 / 2")));
  // PageDown moves the caller's own set to its second row.
  QTest::keyClick(w, Qt::Key_PageDown);
  EXPECT_EQ(set->Fields(QStringLiteral("Task_Nummer")).Value().toInt(), second);
}

}  // namespace
