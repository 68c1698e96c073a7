// The responses of campaign participants: the missing response rows made before the
// list is shown (once, for every participant of the narrowing), the statement of the
// list, and the response window (hidden columns, sort, OK stores the ticked row).
#include "CampBrowse.h"
#include "CampResponses.h"
#include "CampaignsFace.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "RegisterCampaigns.h"
#include "RegisterCustomers.h"
#include "frmCampBrowser.h"
#include "frmCampParticipAdd.h"
#include "frmCampResp.h"
#include "modCampUtil.h"
#include "nvtRecordGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class CampaignResponseTest : public MainWindowFixture {
 protected:
  // Sets textLanguage to 1 in the constructor, so the value is in place before the base SetUp
  // runs.
  CampaignResponseTest() { textLanguage = 1; }
  // Registers the customer and campaign areas, so the forms that the tests load by name from
  // FormRegistry can be found.
  void registerWindows() override {
    RegisterCustomers();
    RegisterCampaigns();
  }
  void SetUp() override {
    // The base SetUp has to run first, because it provides the database that exec writes the seed
    // rows into.
    MainWindowFixture::SetUp();
    // P1 the firm Alfa, P2 Alfa's Bo Berg, P3 the firm Beta: all linked to element 20,
    // which offers Yes and No. P4 (Beta's Cai Cox) is in the campaign but not linked.
    for (const char* sql : {
             "INSERT INTO Camps (Camp, [Name]) VALUES (5, 'Kundeaften 2025')",
             "INSERT INTO Camps (Camp, [Name]) VALUES (6, 'Messe')",
             "INSERT INTO CampElms (CampElm, Camp, [Name]) VALUES (20, 5, 'Invitation')",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1) VALUES (1, 'Alfa')",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1) VALUES (2, 'Beta')",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn) VALUES (21, 1, 'Bo Berg')",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn) VALUES (22, 2, 'Cai Cox')",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact) VALUES (1, 5, 1, Null)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact) VALUES (2, 5, 1, 21)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact) VALUES (3, 5, 2, Null)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact) VALUES (4, 5, 2, 22)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (1, 20)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (2, 20)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (3, 20)",
             "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (1, 'Yes')",
             "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (2, 'No')",
             "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (3, 'Maybe')",
             "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (20, 1)",
             "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (20, 2)",
         })
      exec(QString::fromUtf8(sql));
  }

  // Counts every response row in the table, whatever its participant. Each test starts with an
  // empty table, so this equals the number of rows created so far.
  static int responseRows() { return count(QStringLiteral("SELECT Count(*) FROM CampParticipResps")); }
  // TheFaceOpensTheResponseWindow expects this call to return the window that the face already
  // opened and showed. So Load hands back the loaded instance rather than a fresh one.
  static frmCampResp* window() { return qobject_cast<frmCampResp*>(FormRegistry::Load(QStringLiteral("frmCampResp"))); }
  // The shown rows as "<customer>/<contact>/<response>/<confirmed>", in the list's order.
  static QStringList rows(frmCampResp* w) {
    QStringList out;
    // Walks a clone, so the window's own current row (which OkClick and the tests' edits act on)
    // stays where it is.
    auto set = w->dat()->Recordset()->Clone();
    // An empty recordset has both BOF and EOF set; this returns before MoveFirst is tried on it.
    if (set->BOF() && set->EOF()) return out;
    // A Null Confirmed converts to false and is written as 0, the same as an explicit 0.
    for (set->MoveFirst(); !set->EOF(); set->MoveNext())
      out << set->Fields(QStringLiteral("Customer_Name")).Value().toString() + u'/' +
                 set->Fields(QStringLiteral("Contact_Name")).Value().toString() + u'/' +
                 set->Fields(QStringLiteral("Response")).Value().toString() + u'/' +
                 (set->Fields(QStringLiteral("Confirmed")).Value().toBool() ? u'1' : u'0');
    return out;
  }
  static QStringList shownColumns(frmCampResp* w) {
    // Collects the DataField of each visible column in grid order; hidden key columns are skipped.
    QStringList out;
    for (int i = 0; i < w->grd()->Cols(); ++i)
      if (w->grd()->Columns(i)->Visible()) out << w->grd()->Columns(i)->DataField();
    return out;
  }
};

// One narrowing passed to CreateMissingResponses, the number of rows it must report, and the
// comma-separated participants that end up with rows.
struct MissingCase {
  const char* name;
  QVariant customer, contact, campaign;
  // Expected return value of the first call. The table starts empty, so this is also the table's
  // total afterwards.
  long inserted;
  const char* participants;  // whose rows exist afterwards
};
// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingResponses : public CampaignResponseTest, public ::testing::WithParamInterface<MissingCase> {};

// Each participant that gets rows must get exactly the two types offered by element 20. Type 3 is
// never offered there, and participant 4 is not linked to the element. A second identical call
// must add nothing.
TEST_P(MissingResponses, EachLinkedParticipantGetsEveryOfferedTypeOnce) {
  const MissingCase& c = GetParam();
  // Example: customer 1 with a blank contact covers participants 1 and 2 (the firm and Bo Berg), 2
  // × 2 types = 4. Customer 1 with contact 21 covers only participant 2, giving 2.
  EXPECT_EQ(CampResponses::CreateMissingResponses(c.customer, c.contact, c.campaign), c.inserted);
  QStringList made;
  for (const auto& row :
       database()
           .Select(QStringLiteral("SELECT CampParticip, Count(*) FROM CampParticipResps WHERE CampElm = 20 AND "
                                  "CampRespType IN (1, 2) GROUP BY CampParticip ORDER BY CampParticip"))
           .rows) {
    // row[1] is the per-participant Count(*), which must be 2 (Yes and No).
    EXPECT_EQ(row[1].toInt(), 2) << "participant " << row[0].toInt();
    made << row[0].toString();
  }
  // With no participant served (AnotherCampaign) the joined list is empty and matches "".
  EXPECT_EQ(made.join(u','), QString::fromLatin1(c.participants));
  EXPECT_EQ(CampResponses::CreateMissingResponses(c.customer, c.contact, c.campaign), 0) << "nothing twice";
  // Checks the table total, not just the return value, so rows of types or participants outside
  // the expected set would show up here.
  EXPECT_EQ(responseRows(), c.inserted);
}

// Campaign 6 has no element, so it gets 0 rows. Customer 2 with any campaign reaches only
// participant 3, because Cai Cox (participant 4) is not linked. A blank contact here means every
// participant of the customer, not only the firm's own.
INSTANTIATE_TEST_SUITE_P(
    Narrowings, MissingResponses,
    ::testing::Values(MissingCase{"CustomerWithoutContactServesAllItsParticipants", 1, QVariant(), 5, 4, "1,2"},
                      MissingCase{"CustomerAndContact", 1, 21, 5, 2, "2"},
                      MissingCase{"CampaignOnly", QVariant(), QVariant(), 5, 6, "1,2,3"},
                      MissingCase{"CustomerOnlyAnyCampaign", 2, QVariant(), QVariant(), 2, "3"},
                      MissingCase{"AnotherCampaign", QVariant(), QVariant(), 6, 0, ""},
                      MissingCase{"NothingGivenServesEveryone", QVariant(), QVariant(), QVariant(), 6, "1,2,3"}),
    [](const auto& test) { return std::string(test.param.name); });

// Once Maybe (type 3) is offered by element 20, the second call adds only the missing type-3 rows
// for participants 1 and 2. That is 2 rows; the existing four are left alone.
TEST_F(CampaignResponseTest, ATypeOfferedLaterIsAddedForEveryLinkedParticipant) {
  EXPECT_EQ(CampResponses::CreateMissingResponses(1, QVariant(), 5), 4);
  exec(QStringLiteral("INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (20, 3)"));
  EXPECT_EQ(CampResponses::CreateMissingResponses(1, QVariant(), 5), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticipResps WHERE CampRespType = 3")), 2);
}

// Arguments to ResponseListSql, its confirmed mode, and the exact text expected after the
// statement's last " WHERE ".
struct ListCase {
  const char* name;
  QVariant customer, contact, campaign, element, type;
  int mode;
  const char* where;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ResponseList : public ::testing::TestWithParam<ListCase> {};

// ResponseListSql fills the order string through its last argument, and that text is the same for
// every case. Conditions appear in a fixed order: campaign, element, type, contact, customer, then
// the confirmed test chosen by mode.
TEST_P(ResponseList, ConditionsStandInTheirOrder) {
  const ListCase& c = GetParam();
  QString order;
  const QString sql =
      CampResponses::ResponseListSql(c.customer, c.contact, c.campaign, c.element, c.type, c.mode, order);
  EXPECT_EQ(order, QStringLiteral("Campaign, Element, Response, Contact_Name, Customer_Name, Confirmed"));
  // The 7 skips the length of " WHERE " itself, so only the conditions are compared.
  EXPECT_EQ(sql.mid(sql.lastIndexOf(QStringLiteral(" WHERE ")) + 7), QString::fromUtf8(c.where));
  // ValueField joins customer, contact, element and type with ':'. The _Customer and _Contact
  // copies carry the keys alongside the named columns.
  EXPECT_TRUE(sql.startsWith(QStringLiteral(
      "SELECT DISTINCTROW (P.Customer & ':' & P.Contact & ':' & R.CampElm & ':' & R.CampRespType) AS ValueField, "
      "P.Customer AS [_Customer], P.Contact AS [_Contact], C.[Name] AS Campaign, E.[Name] AS Element, ")));
}

// Mode 0 keeps open rows (Confirmed Null or 0), mode 1 confirmed rows (<> 0), and any other mode,
// such as 2 or 5, adds 1=1. A blank contact, including an empty QString, becomes "P.Contact IS
// Null", so only the firm's own rows are listed. Null element, type and customer add nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, ResponseList,
    ::testing::Values(
        ListCase{"EveryKeyOpen", 1, 21, 5, 20, 2, 0,
                 "(P.Camp = 5) AND (R.CampElm = 20) AND (R.CampRespType = 2) AND (P.Contact = 21) AND (P.Customer = 1) "
                 "AND ((R.Confirmed Is Null) OR (R.Confirmed = 0))"},
        ListCase{"BlankContactIsTheFirmConfirmed", 1, QVariant(), 5, QVariant(), QVariant(), 1,
                 "(P.Camp = 5) AND (P.Contact IS Null) AND (P.Customer = 1) AND (R.Confirmed <> 0)"},
        ListCase{"NothingGivenAny", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 2,
                 "(P.Contact IS Null) AND (1=1)"},
        ListCase{"AnotherModeIsAny", QVariant(), QString(), 7, QVariant(), QVariant(), 5,
                 "(P.Camp = 7) AND (P.Contact IS Null) AND (1=1)"}),
    [](const auto& test) { return std::string(test.param.name); });

// Unlike ResponseListSql, RespListSql appends its own ORDER BY and adds no contact condition for a
// blank contact. Here mode 1 still gives "R.Confirmed <> 0".
TEST(ResponseList, TheModuleFormOrdersAndLeavesABlankContactOpen) {
  const QString sql = modCampUtil::RespListSql(1, QVariant(), 5, QVariant(), QVariant(), 1);
  EXPECT_TRUE(sql.endsWith(QStringLiteral(
      " WHERE (P.Camp = 5) AND (P.Customer = 1) AND (R.Confirmed <> 0) ORDER BY Campaign, Element, Response, "
      "Contact_Name, Customer_Name, Confirmed")))
      << sql.toStdString();
}

// Creates all six rows, then confirms only Bo Berg's Yes. The saved view and the module's list
// must each find that single confirmed row.
TEST_F(CampaignResponseTest, TheSavedQueryAndTheListShowTheSameRows) {
  CampResponses::CreateMissingResponses(QVariant(), QVariant(), QVariant());
  exec(QStringLiteral("UPDATE CampParticipResps SET Confirmed = True WHERE CampParticip = 2 AND CampRespType = 1"));
  const auto viewed =
      database()
          .Select(QStringLiteral("SELECT Customer_Name & '/' & Contact_Name & '/' & Response & '/' & Campaign & '/' & "
                                 "Element FROM vEditCampParticipResps WHERE Confirmed <> 0"))
          .rows;
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0][0].toString(), QStringLiteral("Alfa/Bo Berg/Yes/Kundeaften 2025/Invitation"));
  // The list's first column is ValueField: customer 1, contact 21, element 20, type 1, giving
  // "1:21:20:1".
  const auto listed = database().Select(modCampUtil::RespListSql(1, 21, QVariant(), QVariant(), QVariant(), 1)).rows;
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0][0].toString(), QStringLiteral("1:21:20:1"));
}

// A blank contact still creates rows for both of Alfa's participants (4 rows). The list shows only
// the firm's own two, ordered by Response, so No comes before Yes. An empty caption leaves the
// title "Response".
TEST_F(CampaignResponseTest, ACustomerWithoutContactMakesEveryRowAndListsTheFirmsOwn) {
  frmCampResp* w = window();
  w->Display(1, QVariant(), 5, 20, QString());
  EXPECT_EQ(responseRows(), 4);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Response"));
  EXPECT_EQ(rows(w), (QStringList{QStringLiteral("Alfa//No/0"), QStringLiteral("Alfa//Yes/0")}));
  // Campaign, element and customer are given as keys, so their columns are hidden; the blank
  // contact leaves Contact_Name shown.
  EXPECT_EQ(shownColumns(w),
            (QStringList{QStringLiteral("Response"), QStringLiteral("Contact_Name"), QStringLiteral("Confirmed")}));
  // Again: nothing more is made.
  w->Display(1, QVariant(), 5, 20, QStringLiteral("Alfa"));
  // Showing the same narrowing again creates nothing; the new caption replaces the title.
  EXPECT_EQ(responseRows(), 4);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Alfa"));

  // Tick Yes, OK: the response row is confirmed and the window hides.
  auto set = w->dat()->Recordset();
  // The list is No then Yes, so the last row is the firm's Yes. OkClick must store the edited
  // Confirmed of exactly that row and confirm nothing else.
  set->MoveLast();
  set->Edit();
  set->Fields(QStringLiteral("Confirmed")).SetValue(true);
  w->OkClick();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticipResps WHERE Confirmed <> 0 AND CampParticip = 1 "
                                 "AND CampRespType = 1")),
            1);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticipResps WHERE Confirmed <> 0")), 1);
}

// With only campaign 5 given, all six rows are created, but only the firms' own rows (participants
// 1 and 3) are listed. They are sorted by Response, then Customer_Name. Only the campaign column
// is hidden.
TEST_F(CampaignResponseTest, ACampaignAloneListsTheFirmParticipantsSortedByTheClickedColumn) {
  frmCampResp* w = window();
  w->Display(QVariant(), QVariant(), 5, QVariant(), QString());
  EXPECT_EQ(responseRows(), 6);
  EXPECT_EQ(rows(w), (QStringList{QStringLiteral("Alfa//No/0"), QStringLiteral("Beta//No/0"),
                                  QStringLiteral("Alfa//Yes/0"), QStringLiteral("Beta//Yes/0")}));
  EXPECT_EQ(shownColumns(w),
            (QStringList{QStringLiteral("Element"), QStringLiteral("Response"), QStringLiteral("Contact_Name"),
                         QStringLiteral("Customer_Name"), QStringLiteral("Confirmed")}));
  // Stays -1 if no column is bound to Customer_Name.
  int customerColumn = -1;
  for (int i = 0; i < w->grd()->Cols(); ++i)
    if (w->grd()->Columns(i)->DataField() == QStringLiteral("Customer_Name")) customerColumn = i;
  // The first click on a heading sorts by it; a second click on the same heading turns the sort to
  // DESC, which puts Beta first.
  w->HeadClick(customerColumn);
  w->HeadClick(customerColumn);
  EXPECT_EQ(w->Sort(), QStringLiteral("[Customer_Name] DESC"));
  EXPECT_EQ(rows(w).first().left(4), QStringLiteral("Beta"));
}

// Campaign 6 offers no element, so nothing is created and the list is empty. OK then only hides
// the window and stores no row.
TEST_F(CampaignResponseTest, OkOnAnEmptyListOnlyHides) {
  frmCampResp* w = window();
  w->Display(QVariant(), QVariant(), 6, QVariant(), QString());
  EXPECT_TRUE(rows(w).isEmpty());
  w->OkClick();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(responseRows(), 0);
}

// The face takes typed numbers and the caller's caption. With every key given, only Bo Berg's two
// rows are made and listed, and only Response and Confirmed stay visible.
TEST_F(CampaignResponseTest, TheFaceOpensTheResponseWindow) {
  Areas::Campaigns().DisplayResponse(
      {.customer = CustomerNo(1), .contact = ContactNo(21), .campaign = CampaignNo(5), .element = ElementNo(20)},
      QStringLiteral("Svar fra Bo Berg"));
  frmCampResp* w = window();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Svar fra Bo Berg")) << "the caller's caption";
  EXPECT_EQ(rows(w), (QStringList{QStringLiteral("Alfa/Bo Berg/No/0"), QStringLiteral("Alfa/Bo Berg/Yes/0")}));
  EXPECT_EQ(responseRows(), 2);
  EXPECT_EQ(shownColumns(w), (QStringList{QStringLiteral("Response"), QStringLiteral("Confirmed")}))
      << "every other column is fixed by a key";
}

}  // namespace

// The response search's statement on the fixture with Alfa's firm (1) confirmed Yes,
// Bo Berg (2) with open rows, Beta's firm (3) linked without rows and Cai Cox (4) in
// the campaign without a link.
struct BrowseCase {
  // Arguments to BrowseSql: the keys, then confirmed as CampBrowse::Any, Yes or No.
  const char* name;
  QVariant customer, contact, campaign, element, type;
  int confirmed;
  // Participants in CampParticip order. When withLast is set, each is followed by the statement's
  // last column.
  const char* rows;  // "<participant>[:<last column>]" in participant order
  bool withLast;
};
void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }

class ResponseSearch : public CampaignResponseTest, public ::testing::WithParamInterface<BrowseCase> {};

// Creates rows only for customer 1 in campaign 5 (participants 1 and 2) and confirms the firm's
// Yes. Participant 3 is therefore linked but has no rows, and participant 4 is not linked at all.
TEST_P(ResponseSearch, ListsTheRowsOfItsLevel) {
  const BrowseCase& c = GetParam();
  CampResponses::CreateMissingResponses(1, QVariant(), 5);
  exec(QStringLiteral("UPDATE CampParticipResps SET Confirmed = True WHERE CampParticip = 1 AND CampRespType = 1"));
  const QString sql = CampBrowse::BrowseSql(c.customer, c.contact, c.campaign, c.element, c.type, c.confirmed);
  // The statement carries no order, so one is appended to make the row order comparable.
  const auto result = database().Select(sql + QStringLiteral(" ORDER BY CampParticips.CampParticip"));
  size_t participant = 0;
  // Looks up the CampParticip column by name, because its position differs between levels.
  while (participant < result.columns.size() && result.columns[participant].name != QStringLiteral("CampParticip"))
    ++participant;
  ASSERT_LT(participant, result.columns.size()) << sql.toStdString();
  QStringList out;
  for (const auto& row : result.rows) {
    QString text = row[participant].toString();
    // The count, or the confirmed box as 1, 0 or blank.
    if (c.withLast) text += u':' + (row.back().isNull() ? QString() : QString::number(std::abs(row.back().toInt())));
    out << text;
  }
  EXPECT_EQ(out.join(u','), QString::fromLatin1(c.rows)) << sql.toStdString();
}

// Any with nothing given counts, per participant, the elements that have a confirmed response: 1
// for the firm Alfa, 0 for the others. Giving campaign 5 drops participant 4, which has no linked
// element. No with a type also lists participant 3, whose row is missing. A customer without
// contact lists only its contact persons (participant 2), unlike CreateMissingResponses.
INSTANTIATE_TEST_SUITE_P(
    Levels, ResponseSearch,
    ::testing::Values(
        BrowseCase{"NothingGivenAnyCountsTheElementsWithAConfirmedResponse", QVariant(), QVariant(), QVariant(),
                   QVariant(), QVariant(), CampBrowse::Any, "1:1,2:0,3:0,4:0", true},
        BrowseCase{"NothingGivenYes", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), CampBrowse::Yes, "1",
                   false},
        BrowseCase{"NothingGivenNo", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), CampBrowse::No,
                   "2,3,4", false},
        BrowseCase{"ACampaignListsEachLinkedElementWithItsCount", QVariant(), QVariant(), 5, QVariant(), QVariant(),
                   CampBrowse::Any, "1:1,2:0,3:0", true},
        BrowseCase{"AnElementYesListsTheConfirmedTypes", QVariant(), QVariant(), 5, 20, QVariant(), CampBrowse::Yes,
                   "1", false},
        BrowseCase{"AnElementNoListsWhoConfirmedNothing", QVariant(), QVariant(), 5, 20, QVariant(), CampBrowse::No,
                   "2,3", false},
        BrowseCase{"ATypeNoCountsAMissingRowAsOpen", QVariant(), QVariant(), 5, 20, 1, CampBrowse::No, "2,3", false},
        BrowseCase{"ATypeYes", QVariant(), QVariant(), 5, 20, 1, CampBrowse::Yes, "1", false},
        BrowseCase{"ATypeAnyShowsAMissingRowBlank", QVariant(), QVariant(), 5, 20, 1, CampBrowse::Any,
                   "1:1,2:0,3:", true},
        BrowseCase{"ACustomerWithoutContactListsItsContactPersonsOnly", 1, QVariant(), QVariant(), QVariant(),
                   QVariant(), CampBrowse::Any, "2:0", true},
        BrowseCase{"ACustomerAndContact", 2, 22, QVariant(), QVariant(), QVariant(), CampBrowse::Any, "4:0", true}),
    [](const auto& test) { return std::string(test.param.name); });

namespace {

// The customer card and the contact editor as the browser opens them.
class RecordingCustomers : public CustomersFace {
 public:
  // Keeps a reference to the caller's list, which must outlive this object for as long as it is
  // installed.
  explicit RecordingCustomers(QStringList& calls) : calls_(calls) {}
  // Records the customer card the browser asks for, as "card <number>".
  void ShowCustomerCard(CustomerNo customer) override {
    calls_ << QStringLiteral("card ") + QString::number(customer.Number());
  }
  // Records the contact the browser asks to edit, as "contact <number>".
  void ShowContact(ContactNo contact) override {
    calls_ << QStringLiteral("contact ") + QString::number(contact.Number());
  }

 private:
  QStringList& calls_;
};

// The response search window on the fixture, with a second campaign (6) whose element
// 30 offers Maybe, and Alfa's firm (1) confirmed Yes to element 20.
class ResponseBrowser : public CampaignResponseTest {
 protected:
  // Adds element 30 of campaign 6 offering Maybe, creates Alfa's rows in campaign 5 and confirms
  // the firm's Yes. Then it loads the browser and looks up its controls by object name.
  void SetUp() override {
    CampaignResponseTest::SetUp();
    exec(QStringLiteral("INSERT INTO CampElms (CampElm, Camp, [Name]) VALUES (30, 6, 'Stand')"));
    exec(QStringLiteral("INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (30, 3)"));
    CampResponses::CreateMissingResponses(1, QVariant(), 5);
    exec(QStringLiteral("UPDATE CampParticipResps SET Confirmed = True WHERE CampParticip = 1 AND CampRespType = 1"));
    browser = qobject_cast<frmCampBrowser*>(FormRegistry::Load(QStringLiteral("frmCampBrowser")));
    ASSERT_NE(browser, nullptr);
    camp = child<nvtBasicCombo>(browser, "cboCamp");
    elm = child<nvtBasicCombo>(browser, "cboElm");
    resp = child<nvtBasicCombo>(browser, "cboResp");
    customer = child<nvtCustomerCombo>(browser, "cboCustomer");
    contact = child<nvtContactCombo>(browser, "cboContact");
    ok = child<QPushButton>(browser, "cmdOk");
    countBox = child<QLineEdit>(browser, "txtCount");
    grid = child<nvtRecordGrid>(browser, "grd");
    data = child<Controls::DataControl>(browser, "dat");
  }
  // Runs the criteria lists' timer until it stops.
  void settle() {
    // Ticks at most 20 times, so a timer that never stops fails the expectation instead of hanging
    // the test.
    for (int i = 0; i < 20 && browser->TimerActive(); ++i) browser->TimerTick();
    EXPECT_FALSE(browser->TimerActive());
  }
  // The data control's recordset; it is null until the first OkClick runs a search.
  std::shared_ptr<Jet::Recordset> result() const { return data->Recordset(); }
  // The listed participants in the result's order.
  QStringList participants() const {
    QStringList out;
    // Walks a clone, so the live recordset's current row, which CellClick acts on, is kept.
    auto set = result()->Clone();
    for (set->MoveFirst(); !set->EOF(); set->MoveNext())
      out << set->Fields(QStringLiteral("CampParticip")).Value().toString();
    return out;
  }
  // Moves the result to the participant's (first) row.
  void moveTo(int participant) {
    auto set = result();
    for (set->MoveFirst(); !set->EOF(); set->MoveNext())
      if (set->Fields(QStringLiteral("CampParticip")).Value().toInt() == participant) return;
    ADD_FAILURE() << "no row of participant " << participant;
  }

  frmCampBrowser* browser = nullptr;
  nvtBasicCombo *camp = nullptr, *elm = nullptr, *resp = nullptr;
  nvtCustomerCombo* customer = nullptr;
  nvtContactCombo* contact = nullptr;
  QPushButton* ok = nullptr;
  QLineEdit* countBox = nullptr;
  nvtRecordGrid* grid = nullptr;
  Controls::DataControl* data = nullptr;
};

TEST_F(ResponseBrowser, ANewCampaignDisablesTheElementsUntilReloadedAndClearsAForeignElement) {
  // Element 30 belongs to campaign 6 and offers type 3, so both survive reloading the lists and OK
  // is enabled.
  browser->DisplayCER(6, 30, 3);
  EXPECT_TRUE(browser->isVisible());
  settle();
  EXPECT_EQ(elm->Value().toInt(), 30) << "the campaign's own element stays";
  EXPECT_EQ(resp->Value().toInt(), 3) << "the element's own type stays";
  EXPECT_TRUE(ok->isEnabled());

  // A new campaign marks the element list dirty, disables the element combo and starts the timer.
  // Reloading then clears element 30 and the type, but runs no search.
  camp->SetValue(5);
  EXPECT_TRUE(browser->Dirty(frmCampBrowser::ElementCombo));
  EXPECT_FALSE(elm->isEnabled());
  EXPECT_TRUE(browser->TimerActive());
  settle();
  EXPECT_FALSE(browser->Dirty(frmCampBrowser::ElementCombo));
  EXPECT_FALSE(browser->Dirty(frmCampBrowser::ResponseCombo));
  EXPECT_FALSE(elm->Value().isValid()) << "element 30 is not campaign 5's";
  EXPECT_FALSE(resp->Value().isValid()) << "and with it the response type";
  EXPECT_EQ(result(), nullptr) << "no search before Ok";

  // Campaign 5's element is offered now, and its types once it is chosen.
  elm->SetValue(20);
  EXPECT_TRUE(elm->ValueInList());
  settle();
  resp->SetValue(2);
  EXPECT_TRUE(resp->ValueInList());
}

// DisplayCER with a null type clears customer, contact and type, sets campaign and element, and
// never searches.
TEST_F(ResponseBrowser, DisplayCerWithoutATypeClearsCustomerAndContactAndRunsNoSearch) {
  customer->SetValue(1);
  contact->SetValue(21);
  browser->DisplayCER(5, 20, QVariant());
  settle();
  EXPECT_FALSE(customer->Value().isValid());
  EXPECT_FALSE(contact->Value().isValid());
  EXPECT_FALSE(resp->Value().isValid());
  EXPECT_EQ(camp->Value().toInt(), 5);
  EXPECT_EQ(elm->Value().toInt(), 20);
  EXPECT_EQ(result(), nullptr);
  // The campaign card's road is the face's.
  Areas::Campaigns().BrowseResponses(CampaignNo(6), ElementNo(30), QVariant());
  EXPECT_EQ(camp->Value().toInt(), 6);
  EXPECT_EQ(elm->Value().toInt(), 30);
  EXPECT_EQ(result(), nullptr);
  browser->CancelClick();
  EXPECT_FALSE(browser->isVisible());
  // The window is freed only once the posted deferred-delete events are processed, so it is gone
  // from the registry only after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmCampBrowser")), nullptr) << "Cancel unloads the window";
}

struct CustomerChange {
  const char* name;
  QVariant newCustomer;
  QVariant contactAfter;
};
void PrintTo(const CustomerChange& c, std::ostream* os) { *os << c.name; }

class BrowserCustomer : public ResponseBrowser, public ::testing::WithParamInterface<CustomerChange> {};

// Contact 21 belongs to customer 1. Changing to another or a blank customer clears the contact,
// and the contact list follows the new customer.
TEST_P(BrowserCustomer, KeepsOnlyAContactOfTheNewCustomer) {
  customer->SetValue(1);
  contact->SetValue(21);
  customer->SetValue(GetParam().newCustomer);
  EXPECT_EQ(contact->Value(), GetParam().contactAfter);
  EXPECT_EQ(contact->Customer(), GetParam().newCustomer) << "the contact list follows the customer";
}

INSTANTIATE_TEST_SUITE_P(Changes, BrowserCustomer,
                         ::testing::Values(CustomerChange{"AnotherCustomerClearsIt", 2, QVariant()},
                                           CustomerChange{"ABlankCustomerClearsIt", QVariant(), QVariant()}),
                         [](const auto& test) { return std::string(test.param.name); });

// Campaign 5, element 20 and type 1 under the default option list participants 1, 2 and 3.
// Participant 3 is included although it has no response row. OK stays disabled until a criterion
// changes.
TEST_F(ResponseBrowser, OkSearchesCountsAndHidesTheKeys) {
  camp->SetValue(5);
  settle();
  elm->SetValue(20);
  settle();
  resp->SetValue(1);
  settle();
  browser->OkClick();
  EXPECT_FALSE(ok->isEnabled()) << "until the criteria change again";
  ASSERT_NE(result(), nullptr);
  EXPECT_EQ(participants(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
  EXPECT_EQ(countBox->text(), QStringLiteral("3"));
  EXPECT_TRUE(grid->isEnabled());
  QStringList shown;
  for (int i = 0; i < grid->Cols(); ++i)
    if (grid->Columns(i)->Visible()) shown << grid->Columns(i)->DataField();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Customer_Name"), QStringLiteral("Contact_Name"),
                                QStringLiteral("Confirmed")}));

  // "No" lists the two that did not confirm Yes, Beta's firm without a response row too.
  browser->SetConfirmedOption(CampBrowse::No);
  // OkClick is called directly, so the disabled button does not stop this second search with the
  // No option.
  browser->OkClick();
  EXPECT_EQ(participants(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
  EXPECT_EQ(countBox->text(), QStringLiteral("2"));
}

// Installs a recording customers face. It must be removed at the end, because it refers to the
// local list.
TEST_F(ResponseBrowser, ClicksNarrowTheCriteriaWithoutSearchingOrOpenTheRow) {
  QStringList opened;
  Areas::InstallCustomers(std::make_unique<RecordingCustomers>(opened));
  camp->SetValue(5);
  settle();
  // With only the campaign given there is one row per linked participant and element, so 3 rows.
  browser->OkClick();  // one row per participant and element
  ASSERT_NE(result(), nullptr);
  const QStringList listed = participants();
  ASSERT_EQ(listed.size(), 3);

  moveTo(2);
  browser->CellClick(Qt::LeftButton, QStringLiteral("Customer_Name"));
  // The lower-case column name still opens the contact, so column names are matched
  // case-insensitively.
  browser->CellClick(Qt::LeftButton, QStringLiteral("contact_name"));
  moveTo(1);
  // The firm's row has no contact, so this click records nothing.
  browser->CellClick(Qt::LeftButton, QStringLiteral("Contact_Name"));  // the firm has no contact
  EXPECT_EQ(opened, (QStringList{QStringLiteral("card 1"), QStringLiteral("contact 21")}));

  // Moves the campaign away first, so the Element click below shows that it writes the row's
  // campaign and element back into the criteria. The result and count stay as they were until the
  // next Ok.
  camp->SetValue(6);
  settle();
  moveTo(2);
  browser->CellClick(Qt::LeftButton, QStringLiteral("Element"));
  EXPECT_EQ(camp->Value().toInt(), 5);
  EXPECT_EQ(elm->Value().toInt(), 20);
  EXPECT_EQ(participants(), listed) << "the result stays until Ok";
  EXPECT_EQ(countBox->text(), QStringLiteral("3"));

  // Another column: the participant's responses to the row's element.
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmCampResp")), nullptr);
  // Opens the response window for the current row's participant and element: Bo Berg's No and Yes.
  browser->CellClick(Qt::LeftButton, QStringLiteral("Responses Count"));
  auto* responses = qobject_cast<frmCampResp*>(FormRegistry::Loaded(QStringLiteral("frmCampResp")));
  ASSERT_NE(responses, nullptr);
  EXPECT_TRUE(responses->isVisible());
  EXPECT_EQ(rows(responses), (QStringList{QStringLiteral("Alfa/Bo Berg/No/0"), QStringLiteral("Alfa/Bo Berg/Yes/0")}));
  Areas::InstallCustomers(nullptr);
}

TEST_F(ResponseBrowser, ARowWithoutElementOpensNoResponses) {
  // With nothing given there is one row per participant (4) and no element on it, so the count
  // click opens no response window. Campaign still sets the campaign criterion.
  browser->OkClick();  // nothing given: one row per participant
  ASSERT_NE(result(), nullptr);
  EXPECT_EQ(participants().size(), 4);
  moveTo(1);
  browser->CellClick(Qt::LeftButton, QStringLiteral("ResponseElements Count"));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmCampResp")), nullptr);
  browser->CellClick(Qt::LeftButton, QStringLiteral("Campaign"));
  EXPECT_EQ(camp->Value().toInt(), 5);
}

TEST_F(ResponseBrowser, AResponseClickSetsCampaignElementAndType) {
  camp->SetValue(5);
  settle();
  elm->SetValue(20);
  settle();
  browser->SetConfirmedOption(CampBrowse::Yes);
  // With the Yes option there is one row per confirmed type, so only the firm Alfa's Yes row is
  // listed; it is also the current row.
  browser->OkClick();  // one row per confirmed type
  ASSERT_EQ(participants(), QStringList{QStringLiteral("1")});
  camp->SetValue(QVariant());
  settle();
  // Clicking the Response column restores campaign, element and type 1 from the row, even after
  // the campaign was cleared.
  browser->CellClick(Qt::LeftButton, QStringLiteral("Response"));
  EXPECT_EQ(camp->Value().toInt(), 5);
  EXPECT_EQ(elm->Value().toInt(), 20);
  EXPECT_EQ(resp->Value().toInt(), 1);
}

TEST_F(ResponseBrowser, AParticipantPresetsCustomerContactAndCampaign) {
  camp->SetValue(6);
  settle();
  elm->SetValue(30);
  // DisplayRecord keeps the window hidden. It takes customer, contact and campaign from
  // participant 2 and clears element 30, which is campaign 6's.
  browser->DisplayRecord(2);
  EXPECT_FALSE(browser->isVisible());
  EXPECT_EQ(customer->Value().toInt(), 1);
  EXPECT_EQ(contact->Value().toInt(), 21);
  EXPECT_EQ(camp->Value().toInt(), 5);
  EXPECT_FALSE(elm->Value().isValid());
  // Display shows the window for participant 3, the firm without contact, and runs no search.
  browser->Display(3);
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(customer->Value().toInt(), 2);
  EXPECT_FALSE(contact->Value().isValid());
  EXPECT_EQ(result(), nullptr);
}

TEST_F(ResponseBrowser, AttachHandsTheResultToTheParticipantDialog) {
  camp->SetValue(5);
  settle();
  browser->OkClick();
  // With no row selected, Attach hands over the whole result, and the dialog shows the browser's
  // title as the set's name.
  grid->SelBookmarksRemoveAll();  // no row chosen: the whole result
  browser->AttachClick();
  auto* dialog = qobject_cast<frmCampParticipAdd*>(FormRegistry::Loaded(QStringLiteral("frmCampParticipAdd")));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->mode(), frmCampParticipAdd::WholeSet);
  EXPECT_EQ(child<QLineEdit>(dialog, "txtSet")->text(), browser->windowTitle());
  // Attaching the found rows to the other campaign adds each participant there.
  child<nvtBasicCombo>(dialog, "cboCamp")->SetValue(6);
  // The message box answer is queued before ExecuteCampAttach shows it. The count of added records
  // matches the three participants found.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("3 (0 Elements) of 3 Record(s) Added"));
  EXPECT_TRUE(dialog->ExecuteCampAttach(6));
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = 6")), 3);
}

// With nothing given, the first heading click sorts ascending (Alfa first) and the second
// descending (Beta first). Sorting leaves all four rows.
TEST_F(ResponseBrowser, AHeadingSortsTheResultBothWays) {
  browser->OkClick();
  int column = -1;
  for (int i = 0; i < grid->Cols(); ++i)
    if (grid->Columns(i)->DataField() == QStringLiteral("Customer_Name")) column = i;
  ASSERT_GE(column, 0);
  const auto first = [&] {
    result()->MoveFirst();
    return result()->Fields(QStringLiteral("Customer_Name")).Value().toString();
  };
  browser->HeadClick(column);
  EXPECT_EQ(first(), QStringLiteral("Alfa")) << browser->Sort().toStdString();
  browser->HeadClick(column);
  EXPECT_EQ(first(), QStringLiteral("Beta")) << browser->Sort().toStdString();
  EXPECT_EQ(participants().size(), 4);
}

}  // namespace
