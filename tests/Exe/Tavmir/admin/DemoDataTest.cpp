// The demo data folder's script: it loads into the program's own template and
// holds only what the program itself accepts, with rows in every list a window
// shows.
#include "JetDatabase.h"
#include "JetSqlShell.h"
#include "JetWorkspace.h"
#include "SystemDataLists.h"
#include "TestSupport.h"
#include "UserRules.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Fixture that builds one database for the whole suite: a copy of the program's template in a
// scratch folder, filled by the demo script. The shown tests only read from it, so they share it
// and no test resets it.
class DemoDataTest : public ::testing::Test {
 protected:
  // Set-up must run in this order: make the folder, copy the template into it, open the copy, then
  // run the script. ASSERT_TRUE in this static function returns from it early, which leaves db_
  // open but without the demo rows.
  static void SetUpTestSuite() {
    // release() hands the folder to the raw pointer dir_, so the folder lives until
    // TearDownTestSuite deletes it.
    dir_ = TestSupport::scratchDir().release();
    const QString file = TestSupport::copyTemplate(QStringLiteral("target.mdb"), dir_->path() + u'/');
    db_ = Jet::Workspace::Default().OpenDatabase(file);
    QFile script(TestSupport::sourcePath(QStringLiteral("data/demo/demo.sql")));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
    // splitScript cuts the file into single statements, and each runs in file order on the same
    // connection.
    for (const QString& sql : JetSqlShell::splitScript(QString::fromUtf8(script.readAll()))) db_->Execute(sql);
  }
  // Closes the database and drops the last shared reference before deleting the folder, so the
  // file is no longer in use when the folder goes.
  static void TearDownTestSuite() {
    db_->Close();
    db_.reset();
    delete dir_;
    dir_ = nullptr;
  }
  // Returns the first cell of the first row as an int. Callers pass COUNT(*) queries, which give
  // exactly one row.
  static int count(const QString& sql) { return db_->Select(sql).rows.front().front().toInt(); }

  // Static inline, so SetUpTestSuite, TearDownTestSuite and every test reach the same folder and
  // database without an instance.
  static inline QTemporaryDir* dir_ = nullptr;
  static inline std::shared_ptr<Jet::Database> db_;
};

TEST_F(DemoDataTest, EveryUserCanBeSavedInTheUserWindow) {
  // One row per user: the id, the level text and the category number, checked against the same
  // rules the user window applies.
  const auto users = db_->Select(QStringLiteral("SELECT User_ID, user_brugerniveau, user_kategori FROM [user]"));
  ASSERT_GE(users.rows.size(), 5u);
  for (const auto& row : users.rows) {
    // Each failure message is labelled with the user id of the row that broke the rule.
    SCOPED_TRACE(row.at(0).toString().toStdString());
    EXPECT_TRUE(UserRules::IsValidUserId(row.at(0).toString()));
    // LevelProblem returns an empty text for a level it accepts. Any other text is its complaint,
    // which the failure message shows next to the level.
    EXPECT_EQ(UserRules::LevelProblem(row.at(1).toString()), QString())
        << "level " << row.at(1).toString().toStdString();
    // The category must lie from 1 through 4. For example, 0 or 5 fails.
    EXPECT_GE(row.at(2).toInt(), 1);
    EXPECT_LE(row.at(2).toInt(), 4);
  }
  // The accounts the README names.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [user] WHERE User_ID = 'DEMO' AND User_Password = 'TAVMIR' "
                                 "AND User_Master AND NOT User_brugere")),
            1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [user] WHERE User_ID = 'HANS' AND User_Password = 'HANS1' "
                                 "AND NOT User_Master AND NOT User_brugere")),
            1);
}

TEST_F(DemoDataTest, EveryCustomerHasWhatTheCustomerEditorAsksFor) {
  EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Kunder")), 0);
  // Counts each customer that breaks any of the editor's needs. InStr gives 0 when the priority is
  // not found in 'ABCDEFGHIJKL': 'M' gives 0 and is counted, 'C' gives 3 and passes. The branch
  // and category must exist in their code tables.
  EXPECT_EQ(count(QStringLiteral(
                "SELECT COUNT(*) FROM Kunder WHERE Firma_Firmanavn_1 Is Null OR Firma_antal_ansatte Is Null OR "
                "Firma_Peger_til_sælger Is Null OR Firma_prio Is Null OR InStr('ABCDEFGHIJKL', Firma_prio) = 0 OR "
                "Firma_branche NOT IN (SELECT brancher_nummer FROM brancher) OR "
                "Firma_kategori Is Null OR Firma_kategori NOT IN (SELECT kategori_nummer FROM kundekategorier)")),
            0);
  // A contact needs a name and a salesperson, and must belong to a customer that exists.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_navn Is Null OR "
                                 "Kontakt_Peger_til_sælger Is Null OR "
                                 "Kontakt_Kundenummer NOT IN (SELECT Firma_Nummer FROM Kunder)")),
            0);
}

TEST_F(DemoDataTest, EveryCodeListHasRowsAndNumbersTheListWindowAccepts) {
  // Window 1 serves lists 1 to 17 and window 2 serves lists 1 to 5. Each list must name its table,
  // and that table must have rows.
  for (int n = 1; n <= 17; ++n) {
    const SystemDataLists::List1* list = SystemDataLists::Window1List(n);
    ASSERT_NE(list, nullptr);
    // The table name is put in brackets so names with spaces or reserved words still work in Jet
    // SQL.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QString::fromUtf8(list->table))), 0)
        << "list " << n << " " << list->table;
  }
  for (int n = 1; n <= 5; ++n) {
    const SystemDataLists::List2* list = SystemDataLists::Window2List(n);
    ASSERT_NE(list, nullptr);
    const QString table = QString::fromUtf8(list->table);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)), 0) << "list " << n << " " << list->table;
    // A number range is checked only for lists whose lowestNumber is above 0. With lowest 10 and
    // max length 3, both "9" (Val below 10) and "1000" (four characters) would be counted.
    if (list->lowestNumber > 0) {
      EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE Val([%2]) < %3 OR Len([%2]) > %4")
                          .arg(table, QString::fromUtf8(list->numberColumn))
                          .arg(list->lowestNumber)
                          .arg(list->numberMaxLength)),
                0)
          << "list " << n << " " << list->table;
    }
  }
  // Jobs may only be in groups 1 to 4, and every posting must point at a job that exists.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JobKartotek WHERE GRUPPE NOT IN (1, 2, 3, 4)")), 0);
  EXPECT_EQ(count(QStringLiteral(
                "SELECT COUNT(*) FROM Posteringskartotek WHERE JOBNR NOT IN (SELECT JOBNR FROM JobKartotek)")),
            0);
}

TEST_F(DemoDataTest, TheCurrenciesAndTheLinksHaveRows) {
  // At least one currency must carry a rate, and no currency may have a blank code or name after
  // trimming.
  EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE CurrencyExchangeRate Is Not Null")), 0);
  EXPECT_EQ(
      count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE Trim(ISOCurrency) = '' OR Trim(CurrencyName) = ''")),
      0);
  EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Cust_Cust_Links")), 0);
  // Every customer link must use a known link type and point at an existing customer. The two
  // further link tables are checked against their own type tables.
  EXPECT_EQ(count(QStringLiteral(
                "SELECT COUNT(*) FROM Cust_Cust_Links WHERE LinkType NOT IN "
                "(SELECT LinkType FROM Cust_Cust_Link_Types) OR Customer NOT IN (SELECT Firma_Nummer FROM Kunder)")),
            0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link WHERE Linktype NOT IN "
                                 "(SELECT [Number] FROM Cust_Offer_Link_Types)")),
            0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kundelink WHERE linktype NOT IN (SELECT Nummer FROM linktype)")),
            0);
  // Exactly one row of firma carries a name.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM firma WHERE Firma_Navn Is Not Null")), 1) << "the own company";
}

}  // namespace

// For each user's counter, the highest offer number that starts with the user's id must be that id
// followed by the counter, zero-padded to 7 digits.
TEST_F(DemoDataTest, EachUsersOfferCounterStandsOnHisLastOfferAndHisCurrencyIsOffered) {
  const auto counters = db_->Select(QStringLiteral("SELECT tu_id, tu_tnummer FROM [bruger tilbudsnummer]"));
  ASSERT_FALSE(counters.rows.empty());
  for (const auto& row : counters.rows) {
    const QString id = row.at(0).toString();
    SCOPED_TRACE(id.toStdString());
    // In Jet, LIKE 'id*' matches every number that begins with the id. MAX compares text, which
    // gives the numeric order only because all numbers share the 7-digit padding.
    const auto last =
        db_->Select(QStringLiteral("SELECT MAX(t_tilbudsnummer) FROM Tilbud WHERE t_tilbudsnummer LIKE '%1*'").arg(id))
            .rows.front()
            .front()
            .toString();
    // For example, id "HANS" with counter 42 expects "HANS0000042".
    EXPECT_EQ(last, id + QStringLiteral("%1").arg(row.at(1).toInt(), 7, 10, QLatin1Char('0')));
  }
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tilbud WHERE t_tilbudsnummer Is Null")), 0);
  // At least one user has a currency, and a user's currency row must carry an exchange rate.
  EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM [user] WHERE User_Currency > 0")), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [user] INNER JOIN Currencies ON [user].User_Currency = "
                                 "Currencies.RecordId WHERE CurrencyExchangeRate Is Null")),
            0);
}
