// The customer search's criteria builder: what each criterion adds to the
// statement, as a table of cases, and the statements run against a database
// with a handful of customers.
#include "CustomerSearch.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "SessionFixture.h"
#include "TestRows.h"
#include "modTeams.h"

#include <QStringList>
#include <functional>
#include <ostream>

namespace {

using CustomerSearch::Criteria;
using CustomerSearch::Outcome;

// A team resolver that must not be asked, and one that gives fixed users.
QString noTeam(const QVariant&) {
  // Cases that never turn the team on must not reach the resolver, so any call here fails the
  // test.
  ADD_FAILURE() << "the team's users were read";
  return {};
}

// One row of the table: its name, how it fills the criteria, the outcome it expects, and the team
// resolver to use, which is noTeam unless the case gives another.
struct WhereCase {
  const char* name;
  std::function<void(Criteria&)> fill;
  Outcome outcome;
  QString where;  // the where text when the outcome is Ok
  CustomerSearch::TeamUsers teamUsers = noTeam;
};
// Gives gtest the case name to show in failure messages instead of the bytes of the struct.
void PrintTo(const WhereCase& c, std::ostream* os) { *os << c.name; }

class CriteriaTable : public ::testing::TestWithParam<WhereCase> {};

TEST_P(CriteriaTable, GivesItsConditions) {
  const WhereCase& c = GetParam();
  Criteria criteria;
  c.fill(criteria);
  const CustomerSearch::Statement st = CustomerSearch::Build(criteria, c.teamUsers);
  // Outcome is compared as an int, so a failing assertion prints plain numbers.
  ASSERT_EQ(static_cast<int>(st.outcome), static_cast<int>(c.outcome));
  // A refused or empty search must give neither a statement nor a where text.
  if (c.outcome != Outcome::Ok) {
    EXPECT_TRUE(st.sql.isEmpty());
    EXPECT_TRUE(st.where.isEmpty());
    return;
  }
  EXPECT_EQ(st.where, c.where);
  // The full statement must have the where text after a space and straight before the sort clause.
  EXPECT_TRUE(st.sql.contains(u' ' + c.where + QStringLiteral(" ORDER BY firma_firmanavn_1;"))) << st.sql.toStdString();
}

// Answers only for team 7 and gives an empty list for any other team.
QString team35(const QVariant& team) { return team.toInt() == 7 ? QStringLiteral("3,5") : QString(); }
QString teamNone(const QVariant&) { return QString(); }
// Returns a member list with SQL text in it; the TeamListKeepsOnlyNumbers case expects only the 3
// to reach the statement.
QString teamHostile(const QVariant&) { return QStringLiteral("3,1) OR (1=1"); }

// Makes a fill step that puts one text into the given box of the criteria.
auto text(int box, const char* value) {
  return [box, value](Criteria& c) { c.text[static_cast<size_t>(box)] = QString::fromUtf8(value); };
}

// Box numbers pick the column: for example 0 is the first name, 5 the zip code, 14 the share, 18
// the priority and 39 the e-mail. A share with < or > compares as a number, and with = or nothing
// it is a LIKE pattern. ">=25" keeps ">" and finds no number in "=25", so it gives "> NULL".
// Priority letters must lie in A to L and follow each other, so "CD" becomes IN ('C','D') and "AC"
// is refused.
const WhereCase kCases[] = {
    {"NothingFilled", [](Criteria&) {}, Outcome::NoCriteria, {}},
    {"NameAsTyped", text(0, "han*"), Outcome::Ok, "Where ((kunder.firma_firmanavn_1 LIKE 'han*'))"},
    {"BlanksAreKept", text(0, " han "), Outcome::Ok, "Where ((kunder.firma_firmanavn_1 LIKE ' han '))"},
    {"ApostropheStaysInTheLiteral", text(0, "O'Brien"), Outcome::Ok,
     "Where ((kunder.firma_firmanavn_1 LIKE 'O''Brien'))"},
    {"QuoteCannotEndTheLiteral", text(6, "x' OR '1'='1"), Outcome::Ok,
     "Where ((kunder.firma_postdistrikt LIKE 'x'' OR ''1''=''1'))"},
    {"ZipCode", text(5, "8*"), Outcome::Ok, "Where ((kunder.firma_postnummer LIKE '8*'))"},
    {"ShareBelow", text(14, "<25"), Outcome::Ok, "Where ((kunder.firma_andel_af_ejerforhold < 25))"},
    {"ShareAbove", text(14, ">25"), Outcome::Ok, "Where ((kunder.firma_andel_af_ejerforhold > 25))"},
    {"ShareEqualsIsAPattern", text(14, "=25"), Outcome::Ok, "Where ((kunder.firma_andel_af_ejerforhold LIKE '25'))"},
    {"ShareAloneIsAPattern", text(14, "25"), Outcome::Ok, "Where ((kunder.firma_andel_af_ejerforhold LIKE '25'))"},
    {"ShareRestNoNumberMatchesNothing", text(14, ">=25"), Outcome::Ok,
     "Where ((kunder.firma_andel_af_ejerforhold > NULL))"},
    {"EmployeesBelow", text(17, "<100"), Outcome::Ok, "Where ((kunder.firma_antal_ansatte < 100))"},
    {"PriorityLetterIsUpperCased", text(18, "b"), Outcome::Ok, "Where ((kunder.firma_prio = 'B'))"},
    {"PriorityRunIsAnyOfItsLetters", text(18, "CD"), Outcome::Ok, "Where ((kunder.firma_prio IN ('C','D')))"},
    {"PriorityOutsideAToLIsRefused", text(18, "m"), Outcome::BadPriority, {}},
    {"PriorityNotNeighboursIsRefused", text(18, "AC"), Outcome::BadPriority, {}},
    {"EMailStarIsAnyAddress", text(39, "*"), Outcome::Ok, "Where ((Len(kunder.firma_email)>0))"},
    {"EMailPattern", text(39, "*@nordlys*"), Outcome::Ok, "Where ((kunder.firma_email LIKE '*@nordlys*'))"},
    {"CustomerNumber", text(15, "10*"), Outcome::Ok, "Where ((kunder.firma_kundenummer LIKE '10*'))"},
    {"OwnField1", text(19, "Guld"), Outcome::Ok, "Where ((kunder.egen_1 LIKE 'Guld'))"},
    {"OwnField11IsBox37", text(37, "x"), Outcome::Ok, "Where ((kunder.egen_11 LIKE 'x'))"},
    {"OwnField19IsBox29", text(29, "x"), Outcome::Ok, "Where ((kunder.egen_19 LIKE 'x'))"},
    {"OwnField20IsBox38", text(38, "x"), Outcome::Ok, "Where ((kunder.egen_20 LIKE 'x'))"},
    {"TradeByItsValue",
     [](Criteria& c) {
       // The condition uses the code 3, not the shown text "IT".
       c.trade = {3, QStringLiteral("IT")};
     },
     Outcome::Ok, "Where ((kunder.firma_branche = 3))"},
    {"CodeWithoutShownTextIsNoCriterion",
     [](Criteria& c) {
       // A code counts only when there is shown text with it, so this search has no criterion at
       // all.
       c.target = {3, QString()};
     },
     Outcome::NoCriteria,
     {}},
    {"OwnListAndTarget",
     [](Criteria& c) {
       c.ownList = {2, QStringLiteral("Syd")};
       // The where text puts the target group before the own list, whatever order they were filled
       // in.
       c.target = {4, QStringLiteral("Emne")};
     },
     Outcome::Ok, "Where ((kunder.firma_kategori = 4) and (kunder.peger_egen_tabel = 2))"},
    {"GroupContainsTheTrimmedText",
     [](Criteria& c) {
       // The group is trimmed and wrapped in stars, so it matches anywhere in the field.
       c.group = {1, QStringLiteral(" Partner ")};
     },
     Outcome::Ok, "Where ((kunder.firma_gruppe LIKE '*Partner*'))"},
    {"User", [](Criteria& c) { c.user = 4; }, Outcome::Ok, "Where ((kunder.firma_peger_til_sælger = 4))"},
    {"TeamWithoutTeamAddsNoUserCondition",
     [](Criteria& c) {
       c.user = 4;
       // With the team on but no team chosen, user 4 is dropped and nothing is left to search by.
       c.team = true;
     },
     Outcome::NoCriteria,
     {}},
    {"TeamTakesItsUsersAndIgnoresTheUser",
     [](Criteria& c) {
       c.user = 4;
       c.team = true;
       // The team's users 3 and 5 replace user 4.
       c.teamId = 7;
     },
     Outcome::Ok, "Where ((kunder.firma_peger_til_sælger IN (3,5)))", team35},
    {"TeamWithoutMembersAddsNothing",
     [](Criteria& c) {
       c.text[0] = QStringLiteral("a*");
       c.team = true;
       // Team 9 has no users, so only the name condition is left.
       c.teamId = 9;
     },
     Outcome::Ok, "Where ((kunder.firma_firmanavn_1 LIKE 'a*'))", teamNone},
    {"TeamListKeepsOnlyNumbers",
     [](Criteria& c) {
       c.team = true;
       // Of "3,1) OR (1=1" only the 3 is kept, because "1)" is not a plain number.
       c.teamId = 7;
     },
     Outcome::Ok, "Where ((kunder.firma_peger_til_sælger IN (3)))", teamHostile},
    {"LinksOffIgnoresTheLink",
     [](Criteria& c) {
       c.text[0] = QStringLiteral("a*");
       c.linkUser = 3;
       // linksOn is false, so the link user and link type add nothing.
       c.linkType = 2;
     },
     Outcome::Ok, "Where ((kunder.firma_firmanavn_1 LIKE 'a*'))"},
    {"LinkTypeOnly",
     [](Criteria& c) {
       c.linksOn = true;
       // Without a link user the subquery filters on the link type alone.
       c.linkType = 2;
     },
     Outcome::Ok,
     "Where ((kunder.Firma_Nummer IN (SELECT Kundelink.Kundenr FROM Kundelink WHERE Kundelink.linktype = 2)))"},
    {"LinkUserOnly",
     [](Criteria& c) {
       c.linksOn = true;
       c.linkUser = 3;
     },
     Outcome::Ok,
     "Where ((kunder.Firma_Nummer IN (SELECT Kundelink.Kundenr FROM Kundelink WHERE Kundelink.saelger = 3)))"},
    {"LinkUserAndType",
     [](Criteria& c) {
       c.linksOn = true;
       c.linkUser = 3;
       c.linkType = 2;
     },
     Outcome::Ok,
     "Where ((kunder.Firma_Nummer IN (SELECT Kundelink.Kundenr FROM Kundelink WHERE Kundelink.saelger = 3 AND "
     "Kundelink.linktype = 2)))"},
    {"LinksOnWithoutChoiceIsNoCriterion", [](Criteria& c) { c.linksOn = true; }, Outcome::NoCriteria, {}},
    {"CriteriaInTheOrderOfTheWindow",
     [](Criteria& c) {
       // The criteria are filled in a jumbled order, but the where text keeps a fixed order: box
       // 1, priority, customer number, e-mail, trade and then user.
       c.user = 2;
       c.text[39] = QStringLiteral("*");
       c.text[18] = QStringLiteral("a");
       c.text[15] = QStringLiteral("1*");
       c.text[1] = QStringLiteral("x");
       c.trade = {1, QStringLiteral("Byg")};
     },
     Outcome::Ok,
     "Where ((kunder.firma_firmanavn_2 LIKE 'x') and (kunder.firma_prio = 'A') and (kunder.firma_kundenummer LIKE "
     "'1*') and (Len(kunder.firma_email)>0) and (kunder.firma_branche = 1) and (kunder.firma_peger_til_sælger = 2))"},
};

INSTANTIATE_TEST_SUITE_P(Criteria, CriteriaTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WhereCase>& param) {
                           // Each generated test is named after its case, so a failure shows which
                           // case it was.
                           return std::string(param.param.name);
                         });

// The developer's criteria record: what is filled goes into the spool rows, the rest not.
TEST(CustomerSearchSpool, TheCriteriaRecordWritesWhatIsFilled) {
  Criteria c;
  // A record with nothing filled gives no UPDATE text at all.
  EXPECT_EQ(CustomerSearch::AddFilterSql(CustomerSearch::CriteriaRecord(c)), QString()) << "nothing filled";
  c.text[0] = QStringLiteral("O'Brien*");
  c.text[18] = QStringLiteral("b");
  // OwnFieldBox maps own field 20 to its text box, which the table shows is box 38.
  c.text[CustomerSearch::OwnFieldBox(20)] = QStringLiteral("x");
  // Blank text, user 0 and the unset link settings are not written; the team flag and the shown
  // texts are. The priority is written as typed, in lower case.
  c.text[1] = QStringLiteral("   ");
  c.trade = {3, QStringLiteral("Byg")};
  c.user = 0;
  c.team = true;
  c.userShown = QStringLiteral("Hans");
  EXPECT_EQ(CustomerSearch::AddFilterSql(CustomerSearch::CriteriaRecord(c)),
            QStringLiteral("UPDATE Spool_Skunder SET Ext_Firmanavn_1 = 'O''Brien*', Ext_Prioritet = 'b', "
                           "Ext_EgetFelt_20 = 'x', Ext_Branche_No = 3, Ext_Team = True, Ext_Branche_Name = 'Byg', "
                           "Ext_AnsvSaelger_Name = 'Hans'"));
  // The apostrophe in the database path is doubled, so it cannot end the IN literal.
  EXPECT_EQ(CustomerSearch::SpoolFillSql(QStringLiteral("/data/O'Hara/flet.mdb"), QStringLiteral("Where ((x))")),
            QStringLiteral("INSERT INTO Spool_Skunder IN '/data/O''Hara/flet.mdb' SELECT kunder.* FROM "
                           "fsp_Spool_Skunder AS kunder Where ((x))"));
}

TEST(CustomerSearchStatement, NewDatabasesSelectEveryColumnWithTradeAndTargetGroup) {
  Criteria c;
  c.text[0] = QStringLiteral("a*");
  const auto st = CustomerSearch::Build(c, noTeam);
  EXPECT_TRUE(st.sql.startsWith(QStringLiteral("SELECT DISTINCTROW Kunder.*, [Kunder].[Firma_ændret] AS [ChangedAt]")));
  EXPECT_TRUE(st.sql.contains(QStringLiteral("RIGHT JOIN")));
  EXPECT_FALSE(st.sql.contains(QStringLiteral("GROUP BY")));
}

TEST(CustomerSearchStatement, OldDatabasesGroupByTheCustomerWithTheLastContactDate) {
  Criteria c;
  c.text[0] = QStringLiteral("a*");
  // With an old database the customer rows are grouped to get the latest contact date.
  c.oldDatabase = true;
  const auto st = CustomerSearch::Build(c, noTeam);
  EXPECT_TRUE(st.sql.contains(QStringLiteral("Max(Kontakt.Kontakt_last) AS Max_Kontakt_last")));
  EXPECT_TRUE(st.sql.contains(QStringLiteral(" Where ((kunder.firma_firmanavn_1 LIKE 'a*')) GROUP BY Firma_Nummer,")));
  EXPECT_TRUE(st.sql.endsWith(QStringLiteral("firma_gruppe ORDER BY firma_firmanavn_1;")));
}

// ---------------------------------------------------------------- on a database

class CustomerSearchDatabase : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Byggeri')"));
    exec(QStringLiteral("INSERT INTO kundekategorier (kategori_text) VALUES ('A-kunde')"));
    // Shares are 10, 25, 50 and 0; only Hansen A/S and O'Brien have mail; salespeople are 2 to 5.
    // Customers are numbered in the order added, so the link test counts Østergaard as 3 and
    // O'Brien as 4.
    Rows::Customer(QStringLiteral("Hansen A/S"))
        .set(QStringLiteral("Firma_Andel_af_ejerforhold"), 10)
        .mail(QStringLiteral("info@hansen.dk"))
        .salesperson(2)
        .trade(1)
        .category(1)
        .add();
    Rows::Customer(QStringLiteral("hANSEN"))
        .set(QStringLiteral("Firma_Andel_af_ejerforhold"), 25)
        .salesperson(3)
        .trade(1)
        .add();
    Rows::Customer(QStringLiteral("Østergaard"))
        .set(QStringLiteral("Firma_Andel_af_ejerforhold"), 50)
        .salesperson(4)
        .category(1)
        .add();
    Rows::Customer(QStringLiteral("O'Brien"))
        .set(QStringLiteral("Firma_Andel_af_ejerforhold"), 0)
        .mail(QStringLiteral("sales@obrien.ie"))
        .salesperson(5)
        .add();
  }
  void exec(const QString& sql) { DatabaseContext::instance().Database()->Execute(sql); }
  // The names found by the criteria (sorted here: the order is the collation's business).
  QStringList found(const Criteria& c, const CustomerSearch::TeamUsers& teamUsers = noTeam) {
    const auto st = CustomerSearch::Build(c, teamUsers);
    if (st.outcome != Outcome::Ok) {
      ADD_FAILURE() << "no statement";
      return {};
    }
    auto rs = DatabaseContext::instance().Database()->OpenRecordset(st.sql, Jet::dbOpenDynaset);
    QStringList names;
    for (; !rs->EOF(); rs->MoveNext()) names << rs->Fields(QStringLiteral("Firma_Firmanavn_1")).Value().toString();
    // The statement sorts by name in the database's own collation; sorting here keeps the expected
    // lists independent of it.
    names.sort();
    return names;
  }
  static Criteria named(const QString& pattern) {
    Criteria c;
    c.text[0] = pattern;
    return c;
  }
};

TEST_F(CustomerSearchDatabase, NamePatternsIgnoreCaseAndKeepApostrophes) {
  // LIKE ignores case, so "han*" finds both spellings of Hansen.
  EXPECT_EQ(found(named(QStringLiteral("han*"))), (QStringList{"Hansen A/S", "hANSEN"}));
  // A lower-case ø matches the capital Ø.
  EXPECT_EQ(found(named(QStringLiteral("ø*"))), QStringList{"Østergaard"});
  EXPECT_EQ(found(named(QStringLiteral("O'Brien"))), QStringList{"O'Brien"});
  EXPECT_EQ(found(named(QStringLiteral("*sen*"))), (QStringList{"Hansen A/S", "hANSEN"}));
  // Without a star the pattern must match the whole name, so Hansen A/S is not found.
  EXPECT_EQ(found(named(QStringLiteral("hansen"))), QStringList{"hANSEN"}) << "no wildcard: the whole name";
}

TEST_F(CustomerSearchDatabase, ComparisonsAndEMail) {
  Criteria c;
  c.text[14] = QStringLiteral("<25");
  // "<25" finds the shares 10 and 0 and leaves out 25 and 50.
  EXPECT_EQ(found(c), (QStringList{"Hansen A/S", "O'Brien"}));
  c.text[14] = QStringLiteral("25");
  EXPECT_EQ(found(c), QStringList{"hANSEN"});
  c.text[14] = QStringLiteral(">=25");
  // ">=25" becomes "> NULL", which matches no customer.
  EXPECT_EQ(found(c), QStringList{});
  c.text[14].clear();
  c.text[39] = QStringLiteral("*");
  // "*" on the e-mail finds only the customers that have a mail address.
  EXPECT_EQ(found(c), (QStringList{"Hansen A/S", "O'Brien"}));
}

TEST_F(CustomerSearchDatabase, CustomersWithoutTradeOrTargetGroupAreFoundWithTheirTexts) {
  // "*" matches every name, so all four customers come back, including those with no trade or
  // target group; their texts are read as empty.
  Criteria c = named(QStringLiteral("*"));
  const auto st = CustomerSearch::Build(c, noTeam);
  auto rs = DatabaseContext::instance().Database()->OpenRecordset(st.sql, Jet::dbOpenDynaset);
  QStringList rows;
  for (; !rs->EOF(); rs->MoveNext())
    rows << rs->Fields(QStringLiteral("Firma_Firmanavn_1")).Value().toString() + u'|' +
                rs->Fields(QStringLiteral("Brancher_branche")).Value().toString() + u'|' +
                rs->Fields(QStringLiteral("kategori_text")).Value().toString();
  rows.sort();
  EXPECT_EQ(rows, (QStringList{"Hansen A/S|Byggeri|A-kunde", "O'Brien||", "hANSEN|Byggeri|", "Østergaard||A-kunde"}));
}

TEST_F(CustomerSearchDatabase, TeamFindsTheCustomersOfItsMembersAndOfTeamsBelow) {
  // Team 1 (user 2) has team 2 (user 3) below it; team 3 (user 5) stands apart.
  for (const char* sql :
       {"INSERT INTO Teams ([Name]) VALUES ('Salg')", "INSERT INTO Teams ([Name]) VALUES ('Salg Syd')",
        "INSERT INTO Teams ([Name]) VALUES ('Service')", "INSERT INTO TeamLinks (Team, SubTeam) VALUES (1, 2)",
        "INSERT INTO TeamMembers (Team, User_Nummer) VALUES (1, 2)",
        "INSERT INTO TeamMembers (Team, User_Nummer) VALUES (2, 3)",
        "INSERT INTO TeamMembers (Team, User_Nummer) VALUES (3, 5)"})
    exec(QString::fromUtf8(sql));
  Criteria c;
  c.team = true;
  c.teamId = 1;
  // Team 1 reaches user 2 directly and user 3 through team 2 below it, so it finds the customers
  // of salespeople 2 and 3.
  EXPECT_EQ(found(c, CustomerSearch::TeamUsersFromDatabase), (QStringList{"Hansen A/S", "hANSEN"}));
  c.teamId = 2;
  // Team 2 has no team below it, so only user 3's customer is found.
  EXPECT_EQ(found(c, CustomerSearch::TeamUsersFromDatabase), QStringList{"hANSEN"});

  // A link back from team 2 to team 1 closes a circle: the walk ends, and each team reaches the other.
  exec(QStringLiteral("INSERT INTO TeamLinks (Team, SubTeam) VALUES (2, 1)"));
  EXPECT_EQ(found(c, CustomerSearch::TeamUsersFromDatabase), (QStringList{"Hansen A/S", "hANSEN"}));
  QStringList users = modTeams::TeamMemberUserList(Vb::Variant(2), QStringLiteral("2"), false).split(u',');
  users.sort();
  // Going round the circle still lists users 2 and 3 only once each.
  EXPECT_EQ(users, (QStringList{"2", "3"})) << "each user once";
  EXPECT_EQ(modTeams::TeamMemberUserList(Vb::Variant(3), QString(), false), QString()) << "no team below team 3";
}

TEST_F(CustomerSearchDatabase, UserLinkFindsTheLinkedCustomers) {
  // Customer 3 has a type 1 link and customer 4 a type 2 link, both to user 6.
  exec(QStringLiteral("INSERT INTO Kundelink (Kundenr, linktype, Saelger) VALUES (3, 1, 6)"));
  exec(QStringLiteral("INSERT INTO Kundelink (Kundenr, linktype, Saelger) VALUES (4, 2, 6)"));
  Criteria c;
  c.linksOn = true;
  c.linkUser = 6;
  EXPECT_EQ(found(c), (QStringList{"O'Brien", "Østergaard"}));
  c.linkType = 2;
  // Adding link type 2 leaves only customer 4.
  EXPECT_EQ(found(c), QStringList{"O'Brien"});
}

}  // namespace
