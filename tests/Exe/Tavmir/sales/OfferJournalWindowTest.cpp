// The offer search and the offer journal on a logged-on session (the built-in
// administrator KQ, the clock at 13 December 2026 9:05): the search's checks and
// its road to the journal, the journal's modes, caption, delayed reload, sorting
// and totals, the clicks, and the reports with the criteria row they write.
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RegisterSales.h"
#include "ReportsFace.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Tilbud.h"
#include "Tilbuds.h"
#include "WindowFixture.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"
#include "tilbudj.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Takes the place of the reports area from SetUp onward and keeps every report call as a pair of
// report number and formula or statement, so a test can tell which report was asked for and by
// which route; the remaining arguments are dropped.
class RecordingReports : public ReportsFace {
 public:
  void DisplayStandardReport(int reportNo, const QString& formula, const QString&) override {
    printed.push_back({reportNo, formula});
  }
  // Only the developer-user test expects this route; every other test expects `spooled` to stay
  // empty.
  void OpenSpoolReport(int reportNo, const QString& statement, const QString&, const QVariantMap&) override {
    spooled.push_back({reportNo, statement});
  }
  std::vector<std::pair<int, QString>> printed, spooled;
};

// Keeps what a click in the journal passes on, turned into a QVariant so it compares equal to the
// plain int ids read back in SetUp.
class RecordingCustomers : public CustomersFace {
 public:
  void ShowCustomerCard(const Vb::Variant& customer) override { cards << customer.toQVariant(); }
  void ShowContact(const Vb::Variant& contact) override { contacts << contact.toQVariant(); }
  QVariantList cards, contacts;
};

class OfferJournalWindowTest : public WindowFixture {
 protected:
  // Registers the sales windows, so FormRegistry can load "Tilbuds", "tilbudj" and "Tilbud" by
  // name.
  void registerWindows() override { RegisterSales(); }
  // The version is read and the global context bound before any row is written. The recording
  // areas are installed before any window can reach them. Then one customer, one status and a
  // second user BO are inserted, and the number each got is read back for the tests.
  void SetUp() override {
    WindowFixture::SetUp();
    modVersionCheck::ReadDbVersion();
    NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
    auto reports = std::make_unique<RecordingReports>();
    // Ownership passes to Areas, so this raw pointer stays usable only until TearDown installs
    // nullptr in its place.
    reports_ = reports.get();
    Areas::InstallReports(std::move(reports));
    auto customers = std::make_unique<RecordingCustomers>();
    customers_ = customers.get();
    Areas::InstallCustomers(std::move(customers));
    exec(QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('1001', 'Havblik ApS')"));
    // Reads back the number this insert received, taken as the largest in the table.
    customer = count(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder"));
    exec(QStringLiteral("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (10, 'Sent')"));
    status = count(QStringLiteral("SELECT MAX(t_status_nummer) FROM tstatus"));
    me = Session().CurrentUserNo;
    exec(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, user_gruppe) VALUES ('BO', 'Bo Berg', 0)"));
    other = count(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'BO'"));
    // Refreshes the cached user list so that it includes BO as well as the logged-on user.
    NvtLib::globalContext().Users().Refresh();
  }
  void TearDown() override {
    // Every form still loaded is hidden before the areas are removed and the context unbound;
    // after this, reports_ and customers_ point at released objects.
    for (QWidget* w : FormRegistry::LoadedForms()) w->hide();
    Areas::InstallReports(nullptr);
    Areas::InstallCustomers(nullptr);
    Areas::InstallSales(nullptr);
    NvtLib::globalContext().Bind(nullptr, 0);
    WindowFixture::TearDown();
  }

  // Adds an offer for the fixture's customer with the fixture's status. The offers counter gives
  // each one a distinct number N1, N2 and so on. A null `closed` leaves the offer open, and the
  // row's id as returned by add() is what callers receive.
  int addOffer(const QString& name, int followUp, const QDate& created, const QVariant& closed = QVariant(),
               int contact = 0) {
    return Rows::Offer(customer)
        .number(QStringLiteral("N%1").arg(++offers))
        .name(name)
        .status(status)
        .created(created)
        .closed(closed)
        .followedUpBy(followUp)
        .contact(contact)
        .set(QStringLiteral("t_kunde_klartekst"), QStringLiteral("Havblik ApS"))
        .add();
  }
  // Amount and Calc_Amount both get `amount`. The rate goes in unquoted as text, and the default
  // is "100".
  void addLine(int offer, int amount, const QString& rate = "100") {
    exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, Item_no, Amount, Calc_Amount, CurrencyRate) VALUES "
                        "(%1, 'A-100', %2, %2, %3)")
             .arg(offer)
             .arg(amount)
             .arg(rate));
  }

  // Only looks the journal up without loading it, so this is null when no journal has been opened;
  // the refusal cases rely on that.
  static tilbudj* journal() { return qobject_cast<tilbudj*>(FormRegistry::Loaded(QStringLiteral("tilbudj"))); }
  static Tilbuds* search() {
    auto* s = qobject_cast<Tilbuds*>(FormRegistry::Load(QStringLiteral("Tilbuds")));
    s->Display();
    return s;
  }
  // Walks a clone, so the journal's own cursor is left alone. The names come out in the
  // recordset's current order, and the tests use that to check sorting.
  static QStringList names(tilbudj* j) {
    QStringList list;
    const auto rs = j->Data()->Recordset()->Clone();
    for (; !rs->EOF(); rs->MoveNext()) list << rs->Fields(QStringLiteral("t_navn")).Value().toString();
    return list;
  }
  // Lets the delayed reload fire.
  static void reloadFires(tilbudj* j) {
    // Asserting first that the timer runs makes a reload that was never scheduled fail, instead of
    // passing at once; the wait allows up to five seconds.
    ASSERT_TRUE(j->ReloadTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!j->ReloadTimer()->isActive(), 5000);
  }

  RecordingReports* reports_ = nullptr;
  RecordingCustomers* customers_ = nullptr;
  // `me` is the logged-on user, `other` is BO, and `offers` numbers the offers made by addOffer.
  int customer = 0, status = 0, me = 0, other = 0, offers = 0;
};

// ---- the journal -------------------------------------------------------------------------------

TEST_F(OfferJournalWindowTest, MenuRoadListsTheUsersOpenOffersNewestFirst) {
  // Two open offers for me, one closed offer for me and one open offer for BO. Mode 0 with user me
  // keeps only my open ones and puts them newest first, so New (2 Nov) comes before Old (2 Jan).
  addOffer(QStringLiteral("Old"), me, QDate(2026, 1, 2));
  addOffer(QStringLiteral("New"), me, QDate(2026, 11, 2));
  addOffer(QStringLiteral("Closed"), me, QDate(2026, 10, 2), QDate(2026, 12, 1));
  addOffer(QStringLiteral("Bos"), other, QDate(2026, 10, 3));
  Areas::Sales().OfferJournal();
  tilbudj* j = journal();
  ASSERT_TRUE(j);
  EXPECT_TRUE(j->isVisible());
  EXPECT_EQ(j->Mode(), 0);
  EXPECT_EQ(j->UserBox()->Value(), QVariant(me));
  EXPECT_EQ(names(j), (QStringList{"New", "Old"}));
  EXPECT_EQ(j->windowTitle(), QStringLiteral("Offers Journal: Journal - 2 Open offers found"));
  // The count box stays blank until totals are asked for, as Command1 does in the next test.
  EXPECT_EQ(j->CountBox()->text(), QString());

  // "All" reloads a moment later, with the closed offer.
  j->ChooseOfferType(2);
  // Choosing the type only arms the timer, so the list is unchanged until the timer fires.
  EXPECT_EQ(names(j).size(), 2);
  reloadFires(j);
  // With the closed offer included the order by creation is still newest first: 2 Nov, 2 Oct, 2
  // Jan.
  EXPECT_EQ(names(j), (QStringList{"New", "Closed", "Old"}));
  EXPECT_EQ(j->windowTitle(), QStringLiteral("Offers Journal: Journal - 3 offers found"));

  // No user: everybody's offers.
  j->UserBox()->SetValue(QVariant());
  // SetValue alone is followed here by the combo's Change signal, the same one the search test
  // emits to reach the reload.
  emit j->UserBox()->Change(true);
  reloadFires(j);
  // All four offers from both users appear, because the "All" type chosen above still holds.
  EXPECT_EQ(names(j).size(), 4);
}

TEST_F(OfferJournalWindowTest, TotalsInTheChosenCurrencyStayWhileSorting) {
  // A currency whose rate is 50.
  exec(
      QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('HLF', "
                     "'Half', 50)"));
  const int half = count(QStringLiteral("SELECT MAX(RecordId) FROM Currencies"));
  // Offer a gets 100 at rate 100 and 100 at rate 50, and offer b gets 1,000,000. The expected
  // total of 1,000,150 is 100 + 50 + 1,000,000, with the line at rate 50 counting half.
  const int a = addOffer(QStringLiteral("B offer"), me, QDate(2026, 1, 2));
  addLine(a, 100);
  addLine(a, 100, QStringLiteral("50"));
  const int b = addOffer(QStringLiteral("A offer"), me, QDate(2026, 1, 3));
  addLine(b, 1000000);
  Areas::Sales().OfferJournal();
  tilbudj* j = journal();
  ASSERT_TRUE(j);
  child<QPushButton>(j, "Command1")->click();
  EXPECT_EQ(j->CountBox()->text(), QStringLiteral("2"));
  EXPECT_EQ(j->TotalBox()->text(), QStringLiteral("1,000,150"));
  // Switching to the rate-50 currency doubles every figure: 1,000,150 becomes 2,000,300.
  j->CurrencyBox()->SetValue(half);
  EXPECT_EQ(j->TotalBox()->text(), QStringLiteral("2,000,300"));
  EXPECT_EQ(j->WeightedBox()->text(), QStringLiteral("2,000,300"));

  // A header click sorts by the column and keeps the totals; a second turns it round.
  const int nameColumn = j->Grid()->ColumnIndex(QStringLiteral("t_navn"));
  // A first click on the name column sorts ascending, so "A offer" comes first although it is the
  // newer offer.
  j->HeadClick(nameColumn);
  EXPECT_EQ(names(j), (QStringList{"A offer", "B offer"}));
  EXPECT_EQ(j->TotalBox()->text(), QStringLiteral("2,000,300"));
  j->HeadClick(nameColumn);
  EXPECT_EQ(names(j), (QStringList{"B offer", "A offer"}));
  EXPECT_EQ(j->CountBox()->text(), QStringLiteral("2"));
  // A reload without keep empties them.
  j->ChooseOfferType(1);
  reloadFires(j);
  EXPECT_EQ(j->TotalBox()->text(), QString());
}

TEST_F(OfferJournalWindowTest, ClicksOpenCustomerContactOrOffer) {
  // A contact for the fixture's customer, which the offer then points to.
  exec(QStringLiteral("INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn) VALUES (%1, 'Eva')").arg(customer));
  const int contact = count(QStringLiteral("SELECT MAX(Kontakt_nummer) FROM Kontakt"));
  const int offer = addOffer(QStringLiteral("Roof"), me, QDate(2026, 1, 2), QVariant(), contact);
  Areas::Sales().OfferJournal();
  tilbudj* j = journal();
  ASSERT_TRUE(j);
  // Each click passes a column name. The customer column opens the card with the customer's
  // number, the contact column opens that contact, and the name column opens the offer editor on
  // that offer's record.
  j->CellClicked(QStringLiteral("T_Kunde_Klartekst"));
  EXPECT_EQ(customers_->cards, QVariantList{customer});
  j->CellClicked(QStringLiteral("t_kontaktperson_klartekst"));
  EXPECT_EQ(customers_->contacts, QVariantList{contact});
  j->CellClicked(QStringLiteral("t_navn"));
  auto* editor = qobject_cast<Tilbud*>(FormRegistry::Loaded(QStringLiteral("Tilbud")));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->RecordID(), Vb::Variant(offer));

  // An offer without customer or contact: those clicks do nothing.
  exec(QStringLiteral("UPDATE Tilbud SET t_peger_til_kunde = 0, t_peger_til_kontaktperson = NULL"));
  j->ChooseOfferType(0);
  reloadFires(j);
  j->CellClicked(QStringLiteral("t_kunde_klartekst"));
  j->CellClicked(QStringLiteral("t_kontaktperson_klartekst"));
  // The counts are still one each, so the second pair of clicks opened nothing.
  EXPECT_EQ(customers_->cards.size(), 1);
  EXPECT_EQ(customers_->contacts.size(), 1);
}

// ---- the search ---------------------------------------------------------------------------------

TEST_F(OfferJournalWindowTest, SearchOpensTheResultAndAnotherUserDropsIt) {
  // "*oo*" matches Roof, Wood walls and Floor, but Floor is closed and drops out. The search
  // result holds both users' offers, newest first: Wood walls (3 Jan), then Roof (2 Jan).
  addOffer(QStringLiteral("Roof"), me, QDate(2026, 1, 2));
  addOffer(QStringLiteral("Wood walls"), other, QDate(2026, 1, 3));
  addOffer(QStringLiteral("Floor"), other, QDate(2026, 1, 4), QDate(2026, 2, 1));
  addOffer(QStringLiteral("Desk"), other, QDate(2026, 1, 5));
  Tilbuds* s = search();
  // The creation period starts at 1 Jan 1990 and ends on the session's clock date.
  EXPECT_EQ(child<nvtDateEntry>(s, "dte_1")->Value(), QVariant(QDate(1990, 1, 1)));
  EXPECT_EQ(child<nvtDateEntry>(s, "dte_2")->Value(), QVariant(QDate(2026, 12, 13)));
  EXPECT_TRUE(child<QGroupBox>(s, "Frame2")->title().endsWith(QStringLiteral("- all offer groups")));
  child<QLineEdit>(s, "Text2")->setText(QStringLiteral("*oo*"));
  child<QPushButton>(s, "Command3D4")->click();
  tilbudj* j = journal();
  ASSERT_TRUE(j);
  EXPECT_EQ(j->Mode(), 1);
  EXPECT_EQ(names(j), (QStringList{"Wood walls", "Roof"}));
  EXPECT_EQ(j->windowTitle(), QStringLiteral("Offers Journal: Search result - 2 Open offers found"));
  // The search window stays open behind the journal.
  EXPECT_TRUE(s->isVisible());

  // Choosing a follow-up user leaves the result for that user's journal.
  j->UserBox()->SetValue(other);
  emit j->UserBox()->Change(true);
  reloadFires(j);
  EXPECT_EQ(j->Mode(), 0);
  EXPECT_EQ(names(j), (QStringList{"Desk", "Wood walls"}));
  EXPECT_TRUE(j->windowTitle().startsWith(QStringLiteral("Offers Journal: Journal - 2")));
}

TEST_F(OfferJournalWindowTest, EndDateSearchSwitchesTheOfferTypeOff) {
  // Roof was closed on 1 Mar and Walls is still open.
  addOffer(QStringLiteral("Roof"), me, QDate(2026, 1, 2), QDate(2026, 3, 1));
  addOffer(QStringLiteral("Walls"), me, QDate(2026, 1, 3));
  Tilbuds* s = search();
  // Filling in the end-from date disables the option for open offers in the search window.
  child<nvtDateEntry>(s, "dte_9")->SetValue(QDate(2026, 1, 1));
  EXPECT_FALSE(child<QRadioButton>(s, "Option1_0")->isEnabled());
  // The end period from 1 Jan to 1 Jun catches Roof, while Walls has no end date and stays out.
  child<nvtDateEntry>(s, "dte_10")->SetValue(QDate(2026, 6, 1));
  s->Search();
  tilbudj* j = journal();
  ASSERT_TRUE(j);
  // The journal shows the same restriction, and its caption says "offers", not "Open offers".
  EXPECT_FALSE(j->OfferTypeButton(0)->isEnabled());
  EXPECT_EQ(names(j), QStringList{"Roof"});
  EXPECT_EQ(j->windowTitle(), QStringLiteral("Offers Journal: Search result - 1 offers found"));
}

// One refused input per row: the control that gets the text, the text itself, a piece of the
// expected message, and the widget that must hold focus afterwards.
struct RefusalCase {
  const char* name;
  const char* control;  // a QLineEdit, or a date entry when the text is a date
  const char* text;
  const char* message;
  const char* focus;
};
// Makes gtest print a case by its name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SearchRefusals : public OfferJournalWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SearchRefusals, ShowTheirMessageFocusTheFieldAndOpenNoJournal) {
  Tilbuds* s = search();
  const RefusalCase& c = GetParam();
  // A date control gets the ISO text parsed as a date, or null when the text is empty, which
  // clears the field; any other control is treated as a line edit.
  if (auto* date = s->findChild<nvtDateEntry*>(QLatin1String(c.control)))
    date->SetValue(*c.text ? QVariant(QDate::fromString(QLatin1String(c.text), Qt::ISODate)) : QVariant());
  else
    child<QLineEdit>(s, c.control)->setText(QString::fromUtf8(c.text));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(c.message));
  s->Search();
  // With no message left unanswered, the expected box was shown exactly as queued.
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(journal(), nullptr);
  QWidget* field = s->findChild<QWidget*>(QLatin1String(c.focus));
  ASSERT_TRUE(field);
  QWidget* focus = s->focusWidget();
  // Focus counts when it is on the field itself or on any widget inside it.
  EXPECT_TRUE(focus && (focus == field || field->isAncestorOf(focus)))
      << (focus ? focus->objectName().toStdString() : "");
}

// The cases are: an emptied creation-from date; end-from given without end-to, which puts focus on
// the missing partner dte_10; creation-to 31 Dec 1989, earlier than the default from-date of 1 Jan
// 1990; "50" with no comparison sign; ">abc"; and customer 9999, when only customer 1001 exists.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchRefusals,
    ::testing::Values(RefusalCase{"NoCreatedFrom", "dte_1", "", "both creation dates", "dte_1"},
                      RefusalCase{"EndFromAlone", "dte_9", "2026-01-01", "both dates of the period", "dte_10"},
                      RefusalCase{"CreatedBackwards", "dte_2", "1989-12-31", "ends before it begins", "dte_1"},
                      RefusalCase{"NoOperator", "Text1", "50", "comparison sign", "Text1"},
                      RefusalCase{"NoNumber", "Text1", ">abc", "write a number", "Text1"},
                      RefusalCase{"UnknownCustomerNumber", "Text6", "9999", "no such customer", "Text6"}),
    [](const auto& p) { return std::string(p.param.name); });

// The offer's t_Status holds the tstatus row number, but the combo is set by the status code 20
// and shows "Won". The search still finds only the offer with that status, so the code range is
// matched through the status table.
TEST_F(OfferJournalWindowTest, StatusRangeShowsAndSearchesByStatusCode) {
  exec(QStringLiteral("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (20, 'Won')"));
  const int won = count(QStringLiteral("SELECT MAX(t_status_nummer) FROM tstatus"));
  addOffer(QStringLiteral("Won offer"), me, QDate(2026, 1, 2));
  exec(QStringLiteral("UPDATE Tilbud SET t_Status = %1 WHERE t_navn = 'Won offer'").arg(won));
  addOffer(QStringLiteral("Still sent"), me, QDate(2026, 1, 3));
  Tilbuds* s = search();
  auto* from = child<nvtBasicCombo>(s, "dcbStatusFrom");
  from->SetValue(20);
  EXPECT_EQ(from->DisplayText(), QStringLiteral("Won"));
  s->Search();
  tilbudj* j = journal();
  ASSERT_TRUE(j);
  EXPECT_EQ(names(j), QStringList{"Won offer"});
}

// "ZZ" matches no item, so it brings up a message and the picker is emptied. "A-1" resolves to
// A-100, the only item in the table.
TEST_F(OfferJournalWindowTest, UnknownItemIsRefusedAndEmptied) {
  exec(QStringLiteral("INSERT INTO items (Item_no, Item_Text) VALUES ('A-100', 'Roof tile')"));
  Tilbuds* s = search();
  auto* item = child<Controls::PickerCombo>(s, "SSDBCombo1");
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("no such item"));
  QTest::keyClicks(item->editor(), QStringLiteral("ZZ"));
  item->commitPending();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(item->Value().isNull());
  item->editor()->clear();
  QTest::keyClicks(item->editor(), QStringLiteral("A-1"));
  item->commitPending();
  EXPECT_EQ(item->Value(), QVariant(QStringLiteral("A-100")));
}

// ---- the reports --------------------------------------------------------------------------------

TEST_F(OfferJournalWindowTest, FollowupReportWritesItsCriteriaAndPrintsTheFormula) {
  // The expected formula holds the default creation dates, open offers only, the name pattern with
  // its inner quotes doubled, and BO's number as the follow-up user; the follow-up report is
  // number 8.
  Tilbuds* s = search();
  child<nvtUserCombo>(s, "dcbUser_1")->SetValue(other);
  child<QLineEdit>(s, "Text2")->setText(QStringLiteral("Say \"hi\"*"));
  child<QPushButton>(s, "Command1")->click();
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_EQ(reports_->printed[0].first, 8);
  EXPECT_EQ(reports_->printed[0].second,
            QStringLiteral("(({tilbud.t_oprettelsesdato}>=date(1990,1,1)) AND (isnull({tilbud.t_afsluttet})) AND "
                           "({tilbud.t_navn} like \"Say \"\"hi\"\"*\") AND ({tilbud.t_følges_op_af}=%1) AND "
                           "({tilbud.t_oprettelsesdato}<=date(2026,12,13)))")
                .arg(other));
  // The criteria are also written as text into the tsystem row of the merge database. `row`
  // reopens that row on each read, so it always shows the current content.
  Jet::Database& merge = *DatabaseContext::instance().MergeDatabase();
  auto row = [&](const char* column) {
    return merge.OpenRecordset(QStringLiteral("SELECT * FROM tsystem"))->Fields(QString::fromUtf8(column)).Value();
  };
  EXPECT_EQ(row("tu_følges_op_af"), QVariant(QStringLiteral("Bo Berg")));
  EXPECT_EQ(row("tu_status"), QVariant(QString("")));

  // The statistics report leaves the row as it was.
  exec(QStringLiteral("UPDATE [user] SET User_Navn = 'Changed' WHERE User_Nummer = %1").arg(other));
  child<QRadioButton>(s, "Opt_ReportType_1")->click();
  child<nvtUserCombo>(s, "dcbUser_1")->SetValue(QVariant());
  child<QPushButton>(s, "Command1")->click();
  ASSERT_EQ(reports_->printed.size(), 2u);
  EXPECT_EQ(reports_->printed[1].first, 9);
  EXPECT_EQ(row("tu_følges_op_af"), QVariant(QStringLiteral("Bo Berg")));
  EXPECT_TRUE(reports_->spooled.empty());
}

// Customer number 9999 does not exist, so the follow-up report shows the message and prints
// nothing.
TEST_F(OfferJournalWindowTest, UnknownCustomerNumberPrintsNothing) {
  Tilbuds* s = search();
  child<QLineEdit>(s, "Text6")->setText(QStringLiteral("9999"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("no such customer"));
  s->PrintOfferFollowupReport();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(reports_->printed.empty());
}

TEST_F(OfferJournalWindowTest, DeveloperUserTakesTheSpoolRoad) {
  // For a developer user both reports take the spool route: each sends an SQL statement, and the
  // statistics report carries the ">50" from Text1 as a condition on t_sandsynlighed.
  makeDeveloperUser();
  Tilbuds* s = search();
  child<QLineEdit>(s, "Text1")->setText(QStringLiteral(">50"));
  s->PrintOfferStatisticsReport();
  ASSERT_EQ(reports_->spooled.size(), 1u);
  EXPECT_EQ(reports_->spooled[0].first, 9);
  EXPECT_TRUE(reports_->spooled[0].second.startsWith(QStringLiteral("SELECT * FROM fsp_Spool_TilStat WHERE ")));
  EXPECT_TRUE(reports_->spooled[0].second.contains(QStringLiteral(" AND t_sandsynlighed>50")));
  s->PrintOfferFollowupReport();
  ASSERT_EQ(reports_->spooled.size(), 2u);
  EXPECT_TRUE(reports_->spooled[1].second.startsWith(QStringLiteral("SELECT * FROM fsp_Spool_tilopf WHERE ((")));
  EXPECT_TRUE(reports_->printed.empty());
}

}  // namespace
