// The case search and the case journal on a logged-on session: the journal of
// one responsible user's open cases, every user's for an administrator who
// empties the picker, a search result that turns into another user's open cases,
// its caption, the clicks on a row; the search's presets, its hand-over to the
// journal, a plain user kept to his own cases, and the case reports.
#include "CaseFixture.h"
#include "InstallationSettings.h"
#include "RecordingReports.h"
#include "SagSoeg.h"
#include "sagsj.h"

#include <QSettings>

namespace {

// Records the customer cards asked for.
class RecordingCustomers : public CustomersFace {
 public:
  // Appends the number of each customer whose card is asked for, in call order, so a test can
  // compare it with the customers it expects to be opened.
  void ShowCustomerCard(CustomerNo customer) override { shown << customer.Number(); }
  QList<int> shown;
};

// Six cases of the fixture customer back every test here: five with the session user responsible
// and one with Anne, a second user; the reports service is replaced by a recorder.
class CaseJournalTest : public CaseFixture {
 protected:
  void SetUp() override {
    CaseFixture::SetUp();
    // The raw pointer is kept before ownership moves to Areas, so tests can read what was printed
    // or previewed; TearDown installs nullptr, after which the pointer must not be used.
    auto reports = std::make_unique<RecordingReports>();
    reports_ = reports.get();
    Areas::InstallReports(std::move(reports));
    // This sets the int me of this class, which hides CaseFixture's text me; the cases below need
    // the user's number, not his id.
    me = Session().CurrentUserNo;
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('AB', 'Anne Berg', False)"));
    // Anne's number is read back by her id because the insert leaves User_Nummer to the database.
    anne = value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'AB'")).toInt();
    // Mine: open (two), ending tomorrow, ending today, ended; Anne's: one open.
    addCaseOf(QStringLiteral("M2"), me, QStringLiteral("#11/2/2026#"), QStringLiteral("Null"));
    // M1 is created before M2 though it is added after it, so an oldest-first list shows M1 ahead
    // of M2 whatever the insert order.
    addCaseOf(QStringLiteral("M1"), me, QStringLiteral("#10/1/2026#"), QStringLiteral("Null"));
    addCaseOf(QStringLiteral("M3"), me, QStringLiteral("#12/1/2026#"), QStringLiteral("#12/14/2026#"));
    addCaseOf(QStringLiteral("M4"), me, QStringLiteral("#12/1/2026#"), QStringLiteral("#12/13/2026#"));
    addCaseOf(QStringLiteral("M5"), me, QStringLiteral("#12/1/2026#"), QStringLiteral("#6/30/2026#"));
    // A1 is the only case with another responsible user; it is the fourth open case an
    // administrator sees once the picker is empty.
    addCaseOf(QStringLiteral("A1"), anne, QStringLiteral("#12/5/2026#"), QStringLiteral("Null"));
  }
  void TearDown() override {
    // Both forms leave the registry so the next test gets newly built ones, and the reports and
    // customers services go back to nullptr before the base fixture tears down.
    FormRegistry::Unregister(QStringLiteral("sagsj"));
    FormRegistry::Unregister(QStringLiteral("SagSoeg"));
    Areas::InstallReports(nullptr);
    Areas::InstallCustomers(nullptr);
    CaseFixture::TearDown();
  }
  // Unlike addCase, the case always belongs to the fixture customer, the given user is both
  // creator and responsible (%4 twice), and the creation date doubles as start date (%3 twice);
  // the text "Null" yields a SQL Null end date.
  void addCaseOf(const QString& number, int responsible, const QString& created, const QString& ended) {
    execute(QStringLiteral("INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR, OPRETTELSESDATO, MEDOPRET, MEDANSVAR, "
                           "SAGSTYPE, STARTDATO, SLUTDATO) VALUES ('%1', %2, %3, %4, %4, %5, %3, %6)")
                .arg(number)
                .arg(customer)
                .arg(created)
                .arg(responsible)
                .arg(caseType)
                .arg(ended));
  }
  static sagsj* journal() { return qobject_cast<sagsj*>(FormRegistry::Loaded(QStringLiteral("sagsj"))); }
  static SagSoeg* search() { return qobject_cast<SagSoeg*>(FormRegistry::Load(QStringLiteral("SagSoeg"))); }
  // The case numbers the journal lists, in its order.
  static QStringList listed(sagsj* w) {
    QStringList numbers;
    // A clone is walked so the journal's own recordset keeps its current row; the click test
    // relies on that row.
    const auto rs = w->Data()->Recordset()->Clone();
    // BOF and EOF together mean no rows; returning here keeps MoveFirst off an empty recordset.
    if (rs->BOF() && rs->EOF()) return numbers;
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext())
      numbers << rs->Fields(QStringLiteral("SAGSNUMMER")).Value().toString();
    return numbers;
  }
  // The user picks a responsible user in the journal (Null: empties it).
  static void pick(sagsj* w, const QVariant& user) {
    auto* box = child<nvtUserCombo>(w, "dcbUser");
    box->SetValue(user);
    // The Change signal is raised by hand after SetValue, as a user's edit would raise it, and
    // Retrieve then rereads the list under the new choice.
    emit box->Change(true);
    w->Retrieve();
  }
  void makeDeveloper() {
    logOnAs(Who::Developer);
    // With the developer logged on and this installation key written, ReportClick previews instead
    // of printing, as the developer test checks.
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QStringLiteral("DV"));
  }

  RecordingReports* reports_ = nullptr;
  int me = 0, anne = 0;
};

// Counted: M1 and M2 are open and M3 ends tomorrow, so three; M4 ends today and drops out, as do
// the ended M5 and Anne's A1. The SQL count below applies the same rule, an end date after today
// or none.
TEST_F(CaseJournalTest, TheJournalListsTheUsersOpenCasesOldestFirst) {
  Areas::Activities().CaseJournal();
  sagsj* w = journal();
  ASSERT_NE(w, nullptr);
  w->Retrieve();
  EXPECT_EQ(listed(w), (QStringList{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")}))
      << "no case ending today, no one else's";
  EXPECT_EQ(listed(w).size(), value(QStringLiteral("SELECT COUNT(*) FROM Sagskartotek WHERE MEDANSVAR = %1 AND "
                                                   "(SLUTDATO Is Null OR SLUTDATO > #12/13/2026#)")
                                        .arg(me))
                                  .toInt());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Case Journal, Open items - found 3"));
  EXPECT_EQ(w->Grid()->Columns(0)->Caption(), QStringLiteral("Created"));
  EXPECT_EQ(w->Grid()->Columns(2)->Text(), QStringLiteral("Østergaard Maskinfabrik og Søn A/S"));
}

// The default session user empties the picker; with no responsible user the open cases of all
// users count: M1, M2, M3 and A1 make four.
TEST_F(CaseJournalTest, AnAdministratorWhoEmptiesThePickerSeesEveryUsersOpenCases) {
  Areas::Activities().CaseJournal();
  sagsj* w = journal();
  pick(w, QVariant());
  EXPECT_EQ(listed(w).size(), 4);
  EXPECT_TRUE(listed(w).contains(QStringLiteral("A1")));
}

TEST_F(CaseJournalTest, APlainUserCannotChangeTheResponsibleUser) {
  logOnAs(Who::PlainUser);
  Areas::Activities().CaseJournal();
  EXPECT_TRUE(child<nvtUserCombo>(journal(), "dcbUser")->Locked());
  logOnAs(Who::Administrator);
  // The journal is unregistered and the activities registered again so the reopened journal is
  // built under the administrator's log-on instead of being reused from the plain user's.
  FormRegistry::Unregister(QStringLiteral("sagsj"));
  RegisterActivities();
  Areas::Activities().CaseJournal();
  EXPECT_FALSE(child<nvtUserCombo>(journal(), "dcbUser")->Locked());
}

TEST_F(CaseJournalTest, ASearchResultTurnsIntoAnotherUsersOpenCases) {
  // A search with only the presets: Mode 1 marks the search result, which lists all six cases,
  // ended or not; picking a user turns it into that user's open cases in Mode 0, and a second pick
  // stays in Mode 0.
  SagSoeg* s = search();
  s->SearchClick();
  sagsj* w = journal();
  ASSERT_NE(w, nullptr);
  w->Retrieve();
  EXPECT_EQ(w->Mode(), 1);
  EXPECT_EQ(listed(w).size(), 6) << "an administrator without a chosen user: every case, ended or not";
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Case Journal, Search result - found 6"));
  pick(w, anne);
  EXPECT_EQ(w->Mode(), 0);
  EXPECT_EQ(listed(w), QStringList{QStringLiteral("A1")});
  pick(w, me);
  EXPECT_EQ(w->Mode(), 0) << "the search does not come back";
  EXPECT_EQ(listed(w).size(), 3);
}

// The end-date range starts today: M4 ends today and M3 tomorrow, so the lower bound is inclusive;
// open cases with no end date and the ended M5 drop out.
TEST_F(CaseJournalTest, ASearchByEndDatesListsTheCasesEndingInTheRange) {
  SagSoeg* s = search();
  child<nvtDateEntry>(s, "dte_5")->SetValue(QDate(2026, 12, 13));
  child<nvtDateEntry>(s, "dte_6")->SetValue(QDate(2026, 12, 31));
  s->SearchClick();
  journal()->Retrieve();
  EXPECT_EQ(listed(journal()), (QStringList{QStringLiteral("M3"), QStringLiteral("M4")}));
}

// The locked picker is set to Anne by code, yet the search lists only P1 and the printed filter
// ends with the plain user's own number as responsible.
TEST_F(CaseJournalTest, APlainUserFindsAndPrintsOnlyHisOwnCases) {
  logOnAs(Who::PlainUser);
  const int plain = Session().CurrentUserNo;
  addCaseOf(QStringLiteral("P1"), plain, QStringLiteral("#12/2/2026#"), QStringLiteral("Null"));
  SagSoeg* s = search();
  auto* responsible = child<nvtUserCombo>(s, "dcbUser");
  EXPECT_TRUE(responsible->Locked());
  responsible->SetValue(anne);  // whatever the picker shows
  s->SearchClick();
  journal()->Retrieve();
  EXPECT_EQ(listed(journal()), QStringList{QStringLiteral("P1")});
  s->ReportClick();
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_TRUE(reports_->printed[0].second.endsWith(QStringLiteral(" AND ({sagskartotek.medansvar}=%1)").arg(plain)))
      << qPrintable(reports_->printed[0].second);
}

TEST_F(CaseJournalTest, ACustomerWithoutANumberFindsNothing) {
  // With Hansen's number Null and the box Text6 cleared, the search puts the always-false clause
  // "(1=2)" into the statement, so nothing is listed.
  execute(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = Null WHERE Firma_Nummer = %1").arg(hansen));
  SagSoeg* s = search();
  child<nvtCustomerCombo>(s, "dcbCustomer")->SetValue(hansen);
  child<QLineEdit>(s, "Text6")->clear();
  s->SearchClick();
  journal()->Retrieve();
  EXPECT_TRUE(listed(journal()).isEmpty());
  EXPECT_TRUE(journal()->Statement().contains(QStringLiteral("(1=2)")));
}

TEST_F(CaseJournalTest, AClickOnTheCustomerOpensTheCardAnyOtherTheCase) {
  auto customers = std::make_unique<RecordingCustomers>();
  RecordingCustomers* cards = customers.get();
  Areas::InstallCustomers(std::move(customers));
  Areas::Activities().CaseJournal();
  sagsj* w = journal();
  w->Retrieve();
  // The list is M1, M2, M3 in that order, so the last row is M3; column 2 asks for the customer
  // card, column 1 opens the case card on the current row.
  w->Data()->Recordset()->MoveLast();  // M3
  w->CellClick(2);
  EXPECT_EQ(cards->shown, QList<int>{customer});
  w->CellClick(1);
  TimeSag* c = qobject_cast<TimeSag*>(FormRegistry::Loaded(QStringLiteral("TimeSag")));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->RecordID().toQVariant().toInt(),
            value(QStringLiteral("SELECT nummer FROM Sagskartotek WHERE SAGSNUMMER = 'M3'")).toInt());
}

TEST_F(CaseJournalTest, AHeaderClickSortsByItsColumn) {
  Areas::Activities().CaseJournal();
  sagsj* w = journal();
  w->Retrieve();
  // The first click on column 1 sorts ascending, which matches the default order; a second click
  // on the same column reverses it.
  w->HeadClick(1);
  EXPECT_EQ(listed(w), (QStringList{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")}));
  w->HeadClick(1);
  EXPECT_EQ(listed(w), (QStringList{QStringLiteral("M3"), QStringLiteral("M2"), QStringLiteral("M1")}));
}

TEST_F(CaseJournalTest, TheSearchPresetsTheCreationAndStartDates) {
  // Creation and start dates run from a fixed early date to today, end dates start empty, and
  // opening the search writes exactly one row into [udvælg].
  SagSoeg* s = search();
  for (const auto& [name, day] : std::vector<std::pair<const char*, QDate>>{{"dte_1", QDate(1990, 1, 1)},
                                                                            {"dte_2", QDate(2026, 12, 13)},
                                                                            {"dte_3", QDate(1990, 1, 1)},
                                                                            {"dte_4", QDate(2026, 12, 13)}})
    EXPECT_EQ(child<nvtDateEntry>(s, name)->Value().toDate(), day) << name;
  EXPECT_TRUE(child<nvtDateEntry>(s, "dte_5")->Value().isNull());
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM [udvælg]")).toInt(), 1) << "the selection row is made";
}

TEST_F(CaseJournalTest, EachReportTypePrintsItsReport) {
  SagSoeg* s = search();
  struct Case {
    int type;  // -1: no option clicked
    bool summed;
    int report;
  };
  // The radio choice carries over between rounds, so the order matters: the round after type 0
  // keeps nothing but option 1 and unchecks summed. Type 2 disables and unchecks the summed box,
  // which is why the box is set only while enabled.
  for (const Case& c :
       {Case{-1, false, 20}, Case{0, true, 21}, Case{1, false, 22}, Case{1, true, 23}, Case{2, true, 19}}) {
    if (c.type >= 0) s->findChild<QRadioButton*>(QStringLiteral("Opt_ReportType_%1").arg(c.type))->click();
    auto* summed = child<QCheckBox>(s, "chkSummed");
    if (summed->isEnabled()) summed->setChecked(c.summed);
    // Cleared each round so the size check counts this round's print alone.
    reports_->printed.clear();
    s->ReportClick();
    ASSERT_EQ(reports_->printed.size(), 1u) << c.report;
    EXPECT_EQ(reports_->printed[0].first, c.report);
    if (c.type == 2) {
      EXPECT_FALSE(summed->isChecked());
      EXPECT_FALSE(summed->isEnabled());
    }
  }
}

TEST_F(CaseJournalTest, AReportWithWrongDatesIsRefused) {
  // Two refusals in turn, an end before the start and then an empty end; each shows its message
  // box and neither prints.
  SagSoeg* s = search();
  child<nvtDateEntry>(s, "dte_1")->SetValue(QDate(2024, 3, 1));
  child<nvtDateEntry>(s, "dte_2")->SetValue(QDate(2024, 2, 28));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("The period ends before it begins."));
  s->ReportClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  child<nvtDateEntry>(s, "dte_2")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Please enter a date."));
  s->ReportClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(reports_->printed.empty());
}

// No report type is clicked, so the preview is report 20; its filter writes fields without the
// braces of the printed filter and holds the end-date bound and the current user as responsible.
TEST_F(CaseJournalTest, TheDevelopersPreviewHoldsTheEndDatesAndTheResponsibleUser) {
  makeDeveloper();
  SagSoeg* s = search();
  child<nvtDateEntry>(s, "dte_5")->SetValue(QDate(2026, 1, 1));
  s->ReportClick();
  EXPECT_TRUE(reports_->printed.empty());
  ASSERT_EQ(reports_->previewed.size(), 1u);
  EXPECT_EQ(reports_->previewed[0].first, 20);
  EXPECT_TRUE(reports_->previewed[0].second.contains(QStringLiteral("(sagskartotek.slutdato>=#01/01/2026#)")));
  EXPECT_TRUE(reports_->previewed[0].second.contains(
      QStringLiteral("(sagskartotek.medansvar=%1)").arg(Session().CurrentUserNo)))
      << qPrintable(reports_->previewed[0].second);
}

TEST_F(CaseJournalTest, TheSelectionRowTakesTheCriteria) {
  SagSoeg* s = search();
  // Skriv writes the criteria into the selection row: the preset creation start as dd-mm-yyyy, '*'
  // for the empty end-date start and for no chosen responsible user, and the case number as typed,
  // lower case kept.
  child<QLineEdit>(s, "Text5")->setText(QStringLiteral("m1"));
  s->Skriv();
  EXPECT_EQ(value(QStringLiteral("SELECT oprettet_fra & '|' & slutdato_fra & '|' & sagsnummer & '|' & ansvarlig "
                                 "FROM [udvælg]"))
                .toString(),
            QStringLiteral("01-01-1990|*|m1|*"));
}

}  // namespace
