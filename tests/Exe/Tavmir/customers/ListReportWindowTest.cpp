// The customer and contact list selections and the purge of done activities,
// opened from the main window's menus on a logged-on session: the defaults,
// what "Report" hands to the report output (or to the developer's spool
// window), and which activities the purge deletes after its question.
#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "HistoryPurge.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "MDIForm1.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RegisterCustomers.h"
#include "Rkontakt.h"
#include "Rkunder.h"
#include "SessionState.h"
#include "Translator.h"
#include "slethist.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

namespace {

using Desktop::MsgResult;

// Stands in for the report output and the developer's spool window.
class FakeReports : public QWidget {
  Q_OBJECT
 public:
  // Each call is recorded as "report number:text". The text is the formula for the report output
  // and the statement for the spool window, so one list compares either road.
  QStringList calls;
  // Q_INVOKABLE so both methods can be reached by name through Qt's meta-object system.
  Q_INVOKABLE void DisplayStandardReport(int no, const QString& formula) {
    calls << QStringLiteral("%1:%2").arg(no).arg(formula);
  }
  // The title and filter are kept in their own lists at the same index as the call's entry in
  // `calls`.
  Q_INVOKABLE void OpenSpoolReport(int no, const QString& statement, const QString& title, const QVariantMap& filter) {
    calls << QStringLiteral("%1:%2").arg(no).arg(statement);
    titles << title;
    filters << filter;
  }
  QStringList titles;
  QList<QVariantMap> filters;
};

class ListReportWindowTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs. The window titles and message texts compared below are those
    // of language 1.
    textLanguage = 1;
    MainWindowFixture::SetUp();
    RegisterCustomers();
    // Each factory records the fake it creates in `reports` or `spool`. A pointer still null means
    // that form was never opened, which the tests use to tell which road "Report" took.
    for (const char* name : {"rapporter", "View_Report"})
      FormRegistry::Register(QString::fromLatin1(name), [this, name] {
        auto* f = new FakeReports;
        (qstrcmp(name, "rapporter") == 0 ? reports : spool) = f;
        return f;
      });
  }
  // Menu enabling is recomputed first, so the action's state matches the current logon. Returns
  // null if the action is missing or the loaded form is not a W.
  template <class W>
  W* openFromMenu(const char* actionName, const char* form) {
    main().UpdateMenuEnabling();
    QAction* a = action(QString::fromLatin1(actionName));
    EXPECT_NE(a, nullptr);
    if (!a) return nullptr;
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    return qobject_cast<W*>(FormRegistry::Loaded(QString::fromLatin1(form)));
  }
  static void click(QWidget* w, const char* button) {
    QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
  }
  // Reads one column of the system table's first row, or a null QVariant when the table is empty.
  QVariant systemField(const char* column) {
    const auto t = DatabaseContext::instance().Database()->Select(QStringLiteral("SELECT ") + QLatin1String(column) +
                                                                  QStringLiteral(" FROM system"));
    return t.rows.empty() ? QVariant() : t.rows.front().front();
  }
  // Logs on as the developer, then writes the developer's user id into the installation settings.
  // The QSettings object writes the value when it goes out of scope.
  void makeDeveloper() {
    logOnAs(Who::Developer);
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QStringLiteral("DV"));
  }

  FakeReports* reports = nullptr;
  FakeReports* spool = nullptr;
};

const QString kQuarter =
    QStringLiteral("{kunder.firma_oprettet}>=date(2026,9,13) and {kunder.firma_oprettet}<=date(2026,12,13)");

TEST_F(ListReportWindowTest, CustomerListPrintsTheDefaultsAndStoresTheSelection) {
  auto* w = openFromMenu<Rkunder>("mnuReportsCustomerList", "Rkunder");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Select Customers for Report"));
  EXPECT_EQ(child<QCheckBox>(w, "chkAll")->text(), QStringLiteral("All"));
  const int me = Session().CurrentUserNo;
  EXPECT_EQ(child<nvtUserCombo>(w, "dcbUser")->Value().toInt(), me);
  EXPECT_FALSE(child<QCheckBox>(w, "chkAll")->isChecked());
  // The salesperson defaults to the logged-on user, so "All" starts unticked.
  EXPECT_EQ(child<nvtDateEntry>(w, "dte_1")->Value().toDate(), QDate(2026, 9, 13)) << "one quarter before today";

  // "Report" sends report 4 with the salesperson condition and the default period to the report
  // output. It also stores the selection in the system table.
  click(w, "Command3D1");
  ASSERT_NE(reports, nullptr);
  EXPECT_EQ(reports->calls,
            QStringList{QStringLiteral("4:{kunder.firma_peger_til_sælger}=%1 and ").arg(me) + kQuarter});
  EXPECT_EQ(systemField("system_gruppe").toString(), QString::number(me)) << "the selection is stored";
  EXPECT_EQ(systemField("system_start").toDate(), QDate(2026, 9, 13));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("Rkunder")), w) << "the window stays open";

  // All salespersons, with their contact persons: report 5 without a salesperson condition.
  child<nvtUserCombo>(w, "dcbUser")->SetValue(QVariant());
  // Emptying the salesperson box ticks "All". The next print then has no salesperson condition,
  // and system_gruppe stores 0.
  EXPECT_TRUE(child<QCheckBox>(w, "chkAll")->isChecked());
  // Ticking the contact-persons box switches the report number from 4 to 5.
  child<QCheckBox>(w, "Check3D1")->setChecked(true);
  click(w, "Command3D1");
  ASSERT_EQ(reports->calls.size(), 2);
  EXPECT_EQ(reports->calls[1], QStringLiteral("5:") + kQuarter);
  EXPECT_EQ(systemField("system_gruppe").toString(), QStringLiteral("0"));
}

// "All" shows whether every salesperson is chosen: it follows the salesperson
// box, where an administrator chooses all by leaving the box empty.
TEST_F(ListReportWindowTest, AllFollowsTheSalespersonBox) {
  logOnAs(Who::Administrator);
  const int me = Session().CurrentUserNo;
  for (const char* form : {"Rkunder", "Rkontakt"}) {
    SCOPED_TRACE(form);
    QWidget* w = qstrcmp(form, "Rkunder") == 0
                     ? static_cast<QWidget*>(openFromMenu<Rkunder>("mnuReportsCustomerList", form))
                     : static_cast<QWidget*>(openFromMenu<Rkontakt>("mnuReportsContactList", form));
    ASSERT_NE(w, nullptr);
    auto* all = child<QCheckBox>(w, "chkAll");
    auto* user = child<nvtUserCombo>(w, "dcbUser");
    // "All" is disabled: its tick follows the salesperson box and cannot be set by hand.
    EXPECT_FALSE(all->isEnabled()) << "an indicator, not a choice";
    EXPECT_FALSE(all->isChecked());
    user->SetValue(QVariant());
    EXPECT_TRUE(all->isChecked()) << "no salesperson: all";
    user->SetValue(me);
    EXPECT_FALSE(all->isChecked());
    click(w, "Command3D2");
    // Processes deferred deletes, so a window closed with deleteLater is destroyed before the next
    // form is opened from the menu.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ListReportWindowTest, CustomerListTypingRulesAndAFailedCheck) {
  auto* w = openFromMenu<Rkunder>("mnuReportsCustomerList", "Rkunder");
  ASSERT_NE(w, nullptr);
  auto* priority = child<QLineEdit>(w, "MaskedEdit5");
  auto* all = child<QCheckBox>(w, "Check3D2");
  // A lowercase letter is shown uppercased, and typing a priority unticks all priorities.
  QTest::keyClicks(priority, QStringLiteral("c"));
  EXPECT_EQ(priority->text(), QStringLiteral("C"));
  EXPECT_FALSE(all->isChecked()) << "a typed priority unticks all priorities";
  all->click();
  EXPECT_TRUE(all->isChecked());
  EXPECT_TRUE(priority->text().isEmpty()) << "ticking all priorities empties the priority";

  auto* employeesFrom = child<QLineEdit>(w, "MaskedEdit3");
  employeesFrom->clear();
  // Typed characters other than digits, '.' and '/' are dropped, so "1x0" becomes "10".
  QTest::keyClicks(employeesFrom, QStringLiteral("1x0"));
  EXPECT_EQ(employeesFrom->text(), QStringLiteral("10")) << "only digits and . / are taken";
  child<QLineEdit>(w, "MaskedEdit4")->setText(QStringLiteral("5"));
  // The expected message box and its answer are queued before the click that raises it. Ten to
  // five fails the employee check, so nothing reaches the report output.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("highest number of employees"));
  click(w, "Command3D1");
  // `reports` may still be null, because the report output is created only when something is
  // printed.
  EXPECT_TRUE(reports == nullptr || reports->calls.isEmpty()) << "nothing is printed";
}

TEST_F(ListReportWindowTest, ContactListWithoutActivityAndByVersion) {
  // With database version 5.7, the salesperson is matched by number on Kontakt_Peger_til_sælger.
  // With 5.6, further down, the match is by name on kontakt_sælger.
  setDbVersion(QStringLiteral("5.7"));
  auto* w = openFromMenu<Rkontakt>("mnuReportsContactList", "Rkontakt");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Select Contact Persons for Report"));
  EXPECT_TRUE(child<QRadioButton>(w, "Option3D1_0")->isChecked()) << "the period's options are a group of their own";
  // Option3D1_4 is the no-activity choice. It sits in a separate group from Option3D1_0, which
  // stays checked. It disables the activity dates, which then hold a fixed value.
  QTest::mouseClick(child<QRadioButton>(w, "Option3D1_4"), Qt::LeftButton);
  EXPECT_TRUE(child<QRadioButton>(w, "Option3D1_0")->isChecked());
  auto* from = child<nvtDateEntry>(w, "dte_3");
  EXPECT_FALSE(from->isEnabled());
  EXPECT_EQ(from->Value().toDate(), QDate(2001, 1, 1));

  const int me = Session().CurrentUserNo;
  const QString period = QStringLiteral(
      " and {kontakt.kontakt_oprettet}>=date(2026,9,13) and {kontakt.kontakt_oprettet}<=date(2026,12,13)");
  const QString none = QStringLiteral(" and isnull({kontakt.kontakt_last}) and isnull({kontakt.kontakt_next})");
  click(w, "Command3D1");
  ASSERT_NE(reports, nullptr);
  ASSERT_EQ(reports->calls.size(), 1);
  EXPECT_EQ(reports->calls[0], QStringLiteral("3:{kontakt.Kontakt_Peger_til_sælger}=%1").arg(me) + period + none);

  setDbVersion(QStringLiteral("5.6"));
  // Choosing a dated activity option enables the dates again and resets the start to the default
  // period's start, so the formula gains the kontakt_last range.
  QTest::mouseClick(child<QRadioButton>(w, "Option3D1_2"), Qt::LeftButton);
  EXPECT_TRUE(from->isEnabled());
  EXPECT_EQ(from->Value().toDate(), QDate(2026, 9, 13));
  click(w, "Command3D1");
  ASSERT_EQ(reports->calls.size(), 2);
  const QString name = NvtLib::globalContext().Users().UserName(me);
  EXPECT_EQ(reports->calls[1], QStringLiteral("3:{kontakt.kontakt_sælger}=\"%1\"").arg(name) + period +
                                   QStringLiteral(" and {kontakt.kontakt_last}>=date(2026,9,13) and "
                                                  "{kontakt.kontakt_last}<=date(2026,12,13)"));

  // An activity period that ends before it starts is refused.
  child<nvtDateEntry>(w, "dte_4")->SetValue(QDate(2026, 1, 1));
  // An activity end before its start is refused with a message, and the number of report calls
  // stays at 2.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("end date is before the start date"));
  click(w, "Command3D1");
  EXPECT_EQ(reports->calls.size(), 2);
}

// For the developer, "Report" opens the spool window instead of the report output. It passes
// report 4, the statement, a title and a filter naming the developer user.
TEST_F(ListReportWindowTest, TheDeveloperGetsTheSpoolRoadInstead) {
  makeDeveloper();
  auto* w = openFromMenu<Rkunder>("mnuReportsCustomerList", "Rkunder");
  ASSERT_NE(w, nullptr);
  click(w, "Command3D1");
  EXPECT_TRUE(reports == nullptr || reports->calls.isEmpty());
  ASSERT_NE(spool, nullptr);
  ASSERT_EQ(spool->calls.size(), 1);
  EXPECT_EQ(spool->calls[0],
            QStringLiteral("4:SELECT * FROM fsp_Spool_RKunder_UK WHERE User_Navn = 'User DV' AND "
                           "kunder.firma_oprettet >= #09/13/2026# AND kunder.firma_oprettet <= #12/13/2026#"));
  EXPECT_EQ(spool->titles[0], QStringLiteral("Customers without contact persons"));
  EXPECT_EQ(spool->filters[0].value(QStringLiteral("User")).toString(), QStringLiteral("User DV"));
}

// ---- deleting done activities ----

class PurgeTest : public ListReportWindowTest {
 protected:
  // Customer 5 has two contacts, 50 and 51, and customer 6 has none. The refreshes load these rows
  // into the shared lists the combo boxes use.
  void SetUp() override {
    ListReportWindowTest::SetUp();
    execute(QStringLiteral("INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1) VALUES (5, 'Hansen')"));
    execute(QStringLiteral("INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1) VALUES (6, 'Hald')"));
    execute(QStringLiteral(
        "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_kundenummer, Kontakt_navn) VALUES (50, 5, 'Anna')"));
    execute(
        QStringLiteral("INSERT INTO Kontakt (Kontakt_nummer, Kontakt_kundenummer, Kontakt_navn) VALUES (51, 5, 'Bo')"));
    NvtLib::globalContext().Customers().Refresh();
    NvtLib::globalContext().Contacts().Refresh();
  }
  // The parameters are bound in the order of the prm names in the statement. By default an
  // activity is filed under customer 5 and contact 50.
  void task(int no, const char* when, bool done, int customer = 5, int contact = 50) {
    const QDateTime at = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate);
    ASSERT_TRUE(at.isValid()) << when;
    DatabaseContext::instance().Database()->Execute(
        QStringLiteral("INSERT INTO Tasks (Task_Nummer, Task_Dato, Task_Udført, Task_kundenummer, Task_kontaktnummer) "
                       "VALUES (prmNo, prmAt, prmDone, prmCustomer, prmContact)"),
        std::vector<QVariant>{no, at, done, customer, contact});
  }
  // Ordered by task number, so the result can be compared with a fixed list.
  QList<int> remaining() {
    QList<int> out;
    for (const auto& row : DatabaseContext::instance()
                               .Database()
                               ->Select(QStringLiteral("SELECT Task_Nummer FROM Tasks ORDER BY Task_Nummer"))
                               .rows)
      out << row.front().toInt();
    return out;
  }
  // Sets the cut-off day that each purge test counts from.
  slethist* open() {
    auto* w = openFromMenu<slethist>("mnuAdminDeleteHistory", "slethist");
    if (w) child<nvtDateEntry>(w, "dte")->SetValue(QDate(2020, 6, 30));
    return w;
  }
};

// Only activities that are done and dated before the cut-off day are deleted: tasks 1 and 4,
// counted as 2 in the question. Task 2, done at 08:00 on the day itself, and task 3, still open,
// remain.
TEST_F(PurgeTest, YesDeletesTheDoneActivitiesBeforeTheDayOnly) {
  task(1, "2020-01-01T00:00", true);
  task(2, "2020-06-30T08:00", true);   // on the day itself: stays, whatever its time
  task(3, "2020-01-01T00:00", false);  // open: stays
  task(4, "2020-06-29T23:30", true, 6, 0);
  auto* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Delete Old Activities"));
  dialogs.expectMessageBox(MsgResult::Yes, QStringLiteral(" 2 completed activities will be deleted"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("have been deleted"));
  click(w, "Command3D2");
  EXPECT_EQ(remaining(), (QList<int>{2, 3}));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("slethist")), w) << "the window stays open";

  // A second run finds nothing, answers with a single message and asks no question.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("no completed activities to delete"));
  click(w, "Command3D2");
  EXPECT_EQ(remaining(), (QList<int>{2, 3}));
}

// Answering No deletes nothing, and the closing message uses the information icon.
TEST_F(PurgeTest, NoDeletesNothing) {
  task(1, "2020-01-01T00:00", true);
  task(2, "2020-06-30T00:00", true);
  task(3, "2020-01-01T00:00", false);
  auto* w = open();
  ASSERT_NE(w, nullptr);
  dialogs.expectMessageBox(MsgResult::No, QStringLiteral(" 1 completed"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Nothing was deleted"));
  click(w, "Command3D2");
  EXPECT_EQ(remaining(), (QList<int>{1, 2, 3}));
  ASSERT_FALSE(dialogs.asked().empty());
  EXPECT_EQ(dialogs.asked().back().icon, Desktop::MsgIcon::Information) << "what the user chose is no error";
}

// Text that is not a date is refused before any count or question. unanswered() being 0 shows the
// queued message was actually shown.
TEST_F(PurgeTest, TextThatIsNoDateIsRefusedAndNothingIsAskedOrDeleted) {
  task(1, "2020-01-01T00:00", true);
  task(2, "2026-12-01T00:00", true);
  auto* w = open();
  ASSERT_NE(w, nullptr);
  QLineEdit* box = child<nvtDateEntry>(w, "dte")->editor();
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("abc"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Please enter a date"));
  click(w, "Command3D2");
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(remaining(), (QList<int>{1, 2}));
  // Pressed again, it is still refused; a date typed over it counts again.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Please enter a date"));
  click(w, "Command3D2");
  box->selectAll();
  // A date typed in day-month-year form is accepted again, and a purge counting one activity is
  // offered.
  QTest::keyClicks(box, QStringLiteral("30-06-2020"));
  dialogs.expectMessageBox(MsgResult::No, QStringLiteral(" 1 completed"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Nothing was deleted"));
  click(w, "Command3D2");
  EXPECT_EQ(remaining(), (QList<int>{1, 2}));
}

// For each of languages 1 to 4, the window caption must equal the menu item's text with its '&'
// accelerator marks removed.
TEST_F(PurgeTest, TheWindowIsNamedAsItsMenuItemInEveryLanguage) {
  for (int language = 1; language <= 4; ++language) {
    SCOPED_TRACE(language);
    const auto caption = NvtLib::translator().Lookup(QStringLiteral("DeleteHistory.Caption"), language);
    const auto item = NvtLib::translator().Lookup(QStringLiteral("Menu.DeleteHistory"), language);
    ASSERT_TRUE(caption && item);
    EXPECT_EQ(*caption, QString(*item).remove(u'&'));
  }
}

// A contact without a customer deletes that contact's activities under any customer, here tasks 1
// and 4. Changing the customer then clears a contact that belongs to another customer, and
// customer 6 alone deletes task 3.
TEST_F(PurgeTest, ACustomerOrAContactRestrictsThePurge) {
  task(1, "2020-01-01T00:00", true, 5, 50);
  task(2, "2020-01-01T00:00", true, 5, 51);
  task(3, "2020-01-01T00:00", true, 6, 0);
  task(4, "2020-01-01T00:00", true, 6, 50);  // the contact's activity filed under another customer
  auto* w = open();
  ASSERT_NE(w, nullptr);
  // A contact without a customer: the contact's activities, whatever their customer.
  child<nvtContactCombo>(w, "dcbContact")->SetValue(50);
  dialogs.expectMessageBox(MsgResult::Yes, QStringLiteral(" 2 completed"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("have been deleted"));
  click(w, "Command3D2");
  EXPECT_EQ(remaining(), (QList<int>{2, 3}));

  // Another customer clears a contact that is not its own; the customer alone restricts.
  child<nvtCustomerCombo>(w, "dcbCustomer")->SetValue(5);
  child<nvtContactCombo>(w, "dcbContact")->SetValue(51);
  child<nvtCustomerCombo>(w, "dcbCustomer")->SetValue(6);
  EXPECT_TRUE(child<nvtContactCombo>(w, "dcbContact")->Value().isNull());
  dialogs.expectMessageBox(MsgResult::Yes, QStringLiteral(" 1 completed"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("have been deleted"));
  click(w, "Command3D2");
  EXPECT_EQ(remaining(), (QList<int>{2}));
}

// Delete is passed the count the user confirmed. If the count that would actually be deleted
// differs (1 confirmed, 2 found), it returns Changed and every task remains. A matching count of 2
// deletes both.
TEST_F(PurgeTest, ADeleteOfAnotherNumberThanConfirmedIsUndone) {
  task(1, "2020-01-01T00:00", true);
  task(2, "2020-02-01T00:00", true);
  const HistoryPurge::Choice choice{QDate(2020, 6, 30), QVariant(), QVariant()};
  EXPECT_EQ(HistoryPurge::Count(choice), 2);
  EXPECT_EQ(HistoryPurge::Delete(choice, 1), HistoryPurge::Outcome::Changed);
  EXPECT_EQ(remaining(), (QList<int>{1, 2}));
  EXPECT_EQ(HistoryPurge::Delete(choice, 2), HistoryPurge::Outcome::Deleted);
  EXPECT_TRUE(remaining().isEmpty());

  // A delete the database refuses is shown by the executor and is no success.
  execute(QStringLiteral("DROP TABLE Tasks"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Problem encountered"));
  EXPECT_EQ(HistoryPurge::Delete(choice, 0), HistoryPurge::Outcome::Failed);
}

// A plain user gets the admin-required message, FormCalls::Open returns false and no purge window
// is loaded.
TEST_F(PurgeTest, OnlyAnAdministratorOpensIt) {
  logOnAs(Who::PlainUser);
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Admin Required"));
  EXPECT_FALSE(FormCalls::Open(QStringLiteral("slethist")));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("slethist")), nullptr);
}

}  // namespace

#include "ListReportWindowTest.moc"
