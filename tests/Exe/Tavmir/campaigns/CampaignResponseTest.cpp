// The responses of campaign participants: the missing response rows made before the
// list is shown (once, for every participant of the narrowing), the statement of the
// list, and the response window (hidden columns, sort, OK stores the ticked row).
#include "CampBrowse.h"
#include "CampResponses.h"
#include "CampaignsFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "MainWindowFixture.h"
#include "RegisterCampaigns.h"
#include "RegisterCustomers.h"
#include "frmCampResp.h"
#include "modCampUtil.h"
#include "nvtRecordGrid.h"

namespace {

class CampaignResponseTest : public MainWindowFixture {
 protected:
  CampaignResponseTest() { textLanguage = 1; }
  void registerWindows() override {
    RegisterCustomers();
    RegisterCampaigns();
  }
  void SetUp() override {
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

  static int responseRows() { return count(QStringLiteral("SELECT Count(*) FROM CampParticipResps")); }
  static frmCampResp* window() { return qobject_cast<frmCampResp*>(FormRegistry::Load(QStringLiteral("frmCampResp"))); }
  // The shown rows as "<customer>/<contact>/<response>/<confirmed>", in the list's order.
  static QStringList rows(frmCampResp* w) {
    QStringList out;
    auto set = w->dat()->Recordset()->Clone();
    if (set->BOF() && set->EOF()) return out;
    for (set->MoveFirst(); !set->EOF(); set->MoveNext())
      out << set->Fields(QStringLiteral("Customer_Name")).Value().toString() + u'/' +
                 set->Fields(QStringLiteral("Contact_Name")).Value().toString() + u'/' +
                 set->Fields(QStringLiteral("Response")).Value().toString() + u'/' +
                 (set->Fields(QStringLiteral("Confirmed")).Value().toBool() ? u'1' : u'0');
    return out;
  }
  static QStringList shownColumns(frmCampResp* w) {
    QStringList out;
    for (int i = 0; i < w->grd()->Cols(); ++i)
      if (w->grd()->Columns(i)->Visible()) out << w->grd()->Columns(i)->DataField();
    return out;
  }
};

struct MissingCase {
  const char* name;
  QVariant customer, contact, campaign;
  long inserted;
  const char* participants;  // whose rows exist afterwards
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingResponses : public CampaignResponseTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingResponses, EachLinkedParticipantGetsEveryOfferedTypeOnce) {
  const MissingCase& c = GetParam();
  EXPECT_EQ(CampResponses::CreateMissingResponses(c.customer, c.contact, c.campaign), c.inserted);
  QStringList made;
  for (const auto& row :
       database()
           .Select(QStringLiteral("SELECT CampParticip, Count(*) FROM CampParticipResps WHERE CampElm = 20 AND "
                                  "CampRespType IN (1, 2) GROUP BY CampParticip ORDER BY CampParticip"))
           .rows) {
    EXPECT_EQ(row[1].toInt(), 2) << "participant " << row[0].toInt();
    made << row[0].toString();
  }
  EXPECT_EQ(made.join(u','), QString::fromLatin1(c.participants));
  EXPECT_EQ(CampResponses::CreateMissingResponses(c.customer, c.contact, c.campaign), 0) << "nothing twice";
  EXPECT_EQ(responseRows(), c.inserted);
}

INSTANTIATE_TEST_SUITE_P(
    Narrowings, MissingResponses,
    ::testing::Values(MissingCase{"CustomerWithoutContactServesAllItsParticipants", 1, QVariant(), 5, 4, "1,2"},
                      MissingCase{"CustomerAndContact", 1, 21, 5, 2, "2"},
                      MissingCase{"CampaignOnly", QVariant(), QVariant(), 5, 6, "1,2,3"},
                      MissingCase{"CustomerOnlyAnyCampaign", 2, QVariant(), QVariant(), 2, "3"},
                      MissingCase{"AnotherCampaign", QVariant(), QVariant(), 6, 0, ""},
                      MissingCase{"NothingGivenServesEveryone", QVariant(), QVariant(), QVariant(), 6, "1,2,3"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CampaignResponseTest, ATypeOfferedLaterIsAddedForEveryLinkedParticipant) {
  EXPECT_EQ(CampResponses::CreateMissingResponses(1, QVariant(), 5), 4);
  exec(QStringLiteral("INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (20, 3)"));
  EXPECT_EQ(CampResponses::CreateMissingResponses(1, QVariant(), 5), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticipResps WHERE CampRespType = 3")), 2);
}

struct ListCase {
  const char* name;
  QVariant customer, contact, campaign, element, type;
  int mode;
  const char* where;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ResponseList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ResponseList, ConditionsStandInTheirOrder) {
  const ListCase& c = GetParam();
  QString order;
  const QString sql =
      CampResponses::ResponseListSql(c.customer, c.contact, c.campaign, c.element, c.type, c.mode, order);
  EXPECT_EQ(order, QStringLiteral("Campaign, Element, Response, Contact_Name, Customer_Name, Confirmed"));
  EXPECT_EQ(sql.mid(sql.lastIndexOf(QStringLiteral(" WHERE ")) + 7), QString::fromUtf8(c.where));
  EXPECT_TRUE(sql.startsWith(QStringLiteral(
      "SELECT DISTINCTROW (P.Customer & ':' & P.Contact & ':' & R.CampElm & ':' & R.CampRespType) AS ValueField, "
      "P.Customer AS [_Customer], P.Contact AS [_Contact], C.[Name] AS Campaign, E.[Name] AS Element, ")));
}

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

TEST(ResponseList, TheModuleFormOrdersAndLeavesABlankContactOpen) {
  const QString sql = modCampUtil::RespListSql(1, QVariant(), 5, QVariant(), QVariant(), 1);
  EXPECT_TRUE(sql.endsWith(QStringLiteral(
      " WHERE (P.Camp = 5) AND (P.Customer = 1) AND (R.Confirmed <> 0) ORDER BY Campaign, Element, Response, "
      "Contact_Name, Customer_Name, Confirmed")))
      << sql.toStdString();
}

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
  const auto listed = database().Select(modCampUtil::RespListSql(1, 21, QVariant(), QVariant(), QVariant(), 1)).rows;
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0][0].toString(), QStringLiteral("1:21:20:1"));
}

TEST_F(CampaignResponseTest, ACustomerWithoutContactMakesEveryRowAndListsTheFirmsOwn) {
  frmCampResp* w = window();
  w->Display(1, QVariant(), 5, 20, QString());
  EXPECT_EQ(responseRows(), 4);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Response"));
  EXPECT_EQ(rows(w), (QStringList{QStringLiteral("Alfa//No/0"), QStringLiteral("Alfa//Yes/0")}));
  EXPECT_EQ(shownColumns(w),
            (QStringList{QStringLiteral("Response"), QStringLiteral("Contact_Name"), QStringLiteral("Confirmed")}));
  // Again: nothing more is made.
  w->Display(1, QVariant(), 5, 20, QStringLiteral("Alfa"));
  EXPECT_EQ(responseRows(), 4);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Alfa"));

  // Tick Yes, OK: the response row is confirmed and the window hides.
  auto set = w->dat()->Recordset();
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

TEST_F(CampaignResponseTest, ACampaignAloneListsTheFirmParticipantsSortedByTheClickedColumn) {
  frmCampResp* w = window();
  w->Display(QVariant(), QVariant(), 5, QVariant(), QString());
  EXPECT_EQ(responseRows(), 6);
  EXPECT_EQ(rows(w), (QStringList{QStringLiteral("Alfa//No/0"), QStringLiteral("Beta//No/0"),
                                  QStringLiteral("Alfa//Yes/0"), QStringLiteral("Beta//Yes/0")}));
  EXPECT_EQ(shownColumns(w),
            (QStringList{QStringLiteral("Element"), QStringLiteral("Response"), QStringLiteral("Contact_Name"),
                         QStringLiteral("Customer_Name"), QStringLiteral("Confirmed")}));
  int customerColumn = -1;
  for (int i = 0; i < w->grd()->Cols(); ++i)
    if (w->grd()->Columns(i)->DataField() == QStringLiteral("Customer_Name")) customerColumn = i;
  w->HeadClick(customerColumn);
  w->HeadClick(customerColumn);
  EXPECT_EQ(w->Sort(), QStringLiteral("[Customer_Name] DESC"));
  EXPECT_EQ(rows(w).first().left(4), QStringLiteral("Beta"));
}

TEST_F(CampaignResponseTest, OkOnAnEmptyListOnlyHides) {
  frmCampResp* w = window();
  w->Display(QVariant(), QVariant(), 6, QVariant(), QString());
  EXPECT_TRUE(rows(w).isEmpty());
  w->OkClick();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(responseRows(), 0);
}

TEST_F(CampaignResponseTest, TheFaceOpensTheResponseWindow) {
  Areas::Campaigns().DisplayResponse(1, 21, 5, 20, QStringLiteral("Svar fra Bo Berg"));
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
  const char* name;
  QVariant customer, contact, campaign, element, type;
  int confirmed;
  const char* rows;  // "<participant>[:<last column>]" in participant order
  bool withLast;
};
void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }

class ResponseSearch : public CampaignResponseTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(ResponseSearch, ListsTheRowsOfItsLevel) {
  const BrowseCase& c = GetParam();
  CampResponses::CreateMissingResponses(1, QVariant(), 5);
  exec(QStringLiteral("UPDATE CampParticipResps SET Confirmed = True WHERE CampParticip = 1 AND CampRespType = 1"));
  const QString sql = CampBrowse::BrowseSql(c.customer, c.contact, c.campaign, c.element, c.type, c.confirmed);
  const auto result = database().Select(sql + QStringLiteral(" ORDER BY CampParticips.CampParticip"));
  size_t participant = 0;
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
