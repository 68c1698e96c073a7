// The merge table of the user's merge database: built for a condition or for a
// campaign element's participants, its attention and salesperson columns, the
// users' copy beside it, the own-field names of older databases, and a build that
// fails leaving no table behind.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetSchema.h"
#include "WindowFixture.h"
#include "modCampUtil.h"
#include "modVersionCheck.h"

#include <gtest/gtest.h>

namespace {

// Fixture whose seed rows cover each case the merge build must handle. Customer 1 has salesperson
// 7, two own fields and two contacts. Customer 2 has an email and no contact. Users 7 and 8 fill
// the salesperson columns.
class MergeTableTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Contact 11 has its own salesperson 8, while contact 12 has none and an empty name. This lets
    // the tests see the attention text fill a blank name and the customer's salesperson stand in
    // for a missing one.
    for (const char* sql : {
             "INSERT INTO [user] (User_Nummer, User_ID, User_Navn, User_brugere) VALUES (7, 'AA', 'Anna', 0)",
             "INSERT INTO [user] (User_Nummer, User_ID, User_Navn, User_brugere) VALUES (8, 'BB', 'Bent', 0)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Peger_til_sælger, egen_3, egen_11) VALUES "
             "(1, 'K1', 7, 'k3', 'k11')",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, firma_email) VALUES (2, 'K2', 'k2@x.dk')",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, Kontakt_Peger_til_sælger, "
             "Egen_3) VALUES (11, 1, 'Eva', 8, 'c3')",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn) VALUES (12, 1, '')",
         })
      exec(QString::fromUtf8(sql));
    // Read after seeding so the merge build picks its own-field names from the fixture's database
    // version; a test that adds a version_history row must call it again.
    modVersionCheck::ReadDbVersion();
  }
  // The merge file as its own connection sees it after the main database changed it.
  Jet::Database& merge() {
    auto& db = *DatabaseContext::instance().MergeDatabase();
    // Marks the schema as changed before the table list or a table definition is read, because
    // CCMerge creates and drops flettefil through the main database.
    db.schemaChanged();
    return db;
  }
  // The merge table's rows: "customer:contact:name:user".
  QStringList rows() {
    QStringList out;
    // Ordered by customer, then contact, so the rows compare as a fixed list; customer 2 has a
    // single row in every test here, so where a Null contact sorts makes no difference.
    auto rs = merge().OpenRecordset(
        QStringLiteral("SELECT Firma_Nummer, Kontakt_nummer, Kontakt_navn, User_Nummer FROM flettefil ORDER BY "
                       "Firma_Nummer, Kontakt_nummer"),
        Jet::dbOpenSnapshot);
    for (; !rs->EOF(); rs->MoveNext()) {
      QStringList cols;
      // A Null value becomes an empty string, so "2::Att: Indkøb:" reads as customer 2 with no
      // contact and no user.
      for (int i = 0; i < 4; ++i) cols << rs->Fields(i).Value().toString();
      out << cols.join(u':');
    }
    return out;
  }
  // Compared without case so the check holds however the engine spells the table name.
  bool mergeHas(const QString& table) { return merge().TableDefNames().contains(table, Qt::CaseInsensitive); }
};

// With no condition every customer is taken. Contact 11 keeps its name and its own salesperson 8.
// Contact 12's empty name is replaced by the attention, and its user falls back to customer 1's
// salesperson 7. Customer 2 has no contact and still gets one row.
TEST_F(MergeTableTest, EveryCustomerComesWithEachContactAndTheAttentionStandsForMissingNames) {
  ASSERT_TRUE(modCampUtil::CCMerge(QString(), QStringLiteral("Jul"), QStringLiteral("Att: Indkøb"), Vb::Variant()));
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:11:Eva:8"), QStringLiteral("1:12:Att: Indkøb:7"),
                                 QStringLiteral("2::Att: Indkøb:")}));
  auto k2 =
      merge().OpenRecordset(QStringLiteral("SELECT * FROM flettefil WHERE Firma_Nummer = 2"), Jet::dbOpenSnapshot);
  EXPECT_TRUE(k2->Fields(QStringLiteral("Kontakt_nummer")).Value().isNull());
  // The description joins the second argument with a fixed suffix: "Jul" gives "Jul:
  // Flettedokument".
  EXPECT_EQ(k2->Fields(QStringLiteral("Flet_beskrivelse")).Value().toString(), QStringLiteral("Jul: Flettedokument"));
  EXPECT_EQ(k2->Fields(QStringLiteral("flet_art")).Value().toString(), QStringLiteral("Fletdoc"));
  // Customer 2 is the seeded customer with firma_email set.
  EXPECT_NE(k2->Fields(QStringLiteral("HasEmail")).Value().toInt(), 0);
  // The keys are plain numbers, the own fields both tables have carry the table's name.
  const Jet::TableInfo table = merge().TableDef(QStringLiteral("flettefil"));
  // Neither key column is autoincrement, so the table holds exactly the numbers the build writes
  // into it.
  EXPECT_FALSE(table.column(QStringLiteral("Kontakt_nummer"))->autoIncrement);
  EXPECT_FALSE(table.column(QStringLiteral("Firma_Nummer"))->autoIncrement);
  // Egen_20 exists though the fixture fills only field 3 of contacts, so the columns follow the
  // version, not the data.
  for (const char* name : {"kunder.egen_3", "kontakt.Egen_3", "kunder.egen_11", "kontakt.Egen_20"})
    EXPECT_NE(table.column(QString::fromLatin1(name)), nullptr) << name;
  auto k1 =
      merge().OpenRecordset(QStringLiteral("SELECT * FROM flettefil WHERE Kontakt_nummer = 11"), Jet::dbOpenSnapshot);
  EXPECT_EQ(k1->Fields(QStringLiteral("kunder.egen_3")).Value().toString(), QStringLiteral("k3"));
  EXPECT_EQ(k1->Fields(QStringLiteral("kontakt.Egen_3")).Value().toString(), QStringLiteral("c3"));

  // The users beside it, keyed by number and unique by logon id.
  const Jet::TableInfo users = merge().TableDef(QStringLiteral("user"));
  bool key = false, uniqueId = false;
  for (const Jet::IndexInfo& index : users.indexes) {
    if (index.columns == QStringList{QStringLiteral("User_Nummer")} && index.unique) key = true;
    if (index.columns == QStringList{QStringLiteral("User_ID")} && index.unique) uniqueId = true;
  }
  // The number may be the key either as a one-column unique index or as the table's rowid column,
  // depending on how the engine stores the copy.
  EXPECT_TRUE(key || users.rowidColumn.compare(QStringLiteral("User_Nummer"), Qt::CaseInsensitive) == 0);
  EXPECT_TRUE(uniqueId);
  // Both seeded users are copied.
  EXPECT_EQ(
      merge().Select(QStringLiteral("SELECT Count(*) FROM [user] WHERE User_Nummer IN (7, 8)")).rows[0][0].toInt(), 2);
}

// Under version 6.0, egen_10 already carries its table prefix while egen_11 keeps its plain name,
// and neither table has a prefixed eleventh own field.
TEST_F(MergeTableTest, OwnFieldNamesFollowTheDatabaseVersion) {
  exec(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('6.0', #01/01/2030#)"));
  modVersionCheck::ReadDbVersion();
  ASSERT_TRUE(modCampUtil::CCMerge(QString(), QStringLiteral("Jul"), QString(), Vb::Variant()));
  const Jet::TableInfo older = merge().TableDef(QStringLiteral("flettefil"));
  EXPECT_NE(older.column(QStringLiteral("kunder.egen_10")), nullptr);
  EXPECT_NE(older.column(QStringLiteral("egen_11")), nullptr);
  EXPECT_EQ(older.column(QStringLiteral("kunder.egen_11")), nullptr);
  EXPECT_EQ(older.column(QStringLiteral("kontakt.Egen_11")), nullptr);
  EXPECT_NE(older.column(QStringLiteral("FirstNames")), nullptr);

  // A row dated a year later moves the database to 6.1, where egen_11 gains its table prefix,
  // contacts reach Egen_20, and the plain name is gone.
  exec(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('6.1', #01/01/2031#)"));
  modVersionCheck::ReadDbVersion();
  ASSERT_TRUE(modCampUtil::CCMerge(QString(), QStringLiteral("Jul"), QString(), Vb::Variant()));
  const Jet::TableInfo newer = merge().TableDef(QStringLiteral("flettefil"));
  EXPECT_NE(newer.column(QStringLiteral("kunder.egen_11")), nullptr);
  EXPECT_NE(newer.column(QStringLiteral("kontakt.Egen_20")), nullptr);
  EXPECT_EQ(newer.column(QStringLiteral("egen_11")), nullptr);
}

TEST_F(MergeTableTest, TrimGivesEachRowItsSalesperson) {
  // Customer 2 now has a contact, so it gets no contact-less row and the table holds three rows,
  // each with a contact.
  exec(QStringLiteral("INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn) VALUES (21, 2, 'Ib')"));
  // Built without an attention, so contact 12's empty name stays empty through the trim.
  ASSERT_TRUE(modCampUtil::CCMerge(QString(), QStringLiteral("Jul"), QString(), Vb::Variant()));
  ASSERT_TRUE(modCampUtil::CCMergeTrim(QStringLiteral("Att"), QStringLiteral("Påske"), Vb::Variant()));
  // Neither contact 21 nor customer 2 has a salesperson, so the third row falls back to this
  // number.
  const int me = DatabaseContext::instance().CurrentUserNo();
  // The contact's salesperson, else the customer's, else the logged-on user.
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:11:Eva:8"), QStringLiteral("1:12::7"),
                                 QStringLiteral("2:21:Ib:") + QString::number(me)}));
  // The trim rewrites every row's description from the new name: "Påske" gives "Påske:
  // Flettedokument".
  EXPECT_EQ(merge()
                .Select(QStringLiteral("SELECT Count(*) FROM flettefil WHERE Flet_beskrivelse = 'Påske: "
                                       "Flettedokument'"))
                .rows[0][0]
                .toInt(),
            3);
  // Given a user number, the trim puts it on all three rows, replacing 8, 7 and the current user.
  ASSERT_TRUE(modCampUtil::CCMergeTrim(QStringLiteral("Att"), QStringLiteral("Påske"), 8));
  EXPECT_EQ(merge().Select(QStringLiteral("SELECT Count(*) FROM flettefil WHERE User_Nummer = 8")).rows[0][0].toInt(),
            3);
}

TEST_F(MergeTableTest, AnElementsMergeTakesItsActiveParticipantsWithoutADocument) {
  // On element 9, participant 1 is active with contact 11 and participant 2 is deactivated.
  // Participant 3 is customer 2 without a contact, and participant 4 is customer 1 without a
  // contact. The document on element 9 belongs to customer 1 with no contact.
  for (const char* sql : {
           "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (1, 5, 1, 11, False)",
           "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (2, 5, 1, 12, True)",
           "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (3, 5, 2, Null, "
           "False)",
           "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (4, 5, 1, Null, "
           "False)",
           "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (1, 9)",
           "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (2, 9)",
           "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (3, 9)",
           "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (4, 9)",
           "INSERT INTO dokument (Dokument_kunde, Dokument_kontakt, CampElm) VALUES (1, Null, 9)",
       })
    exec(QString::fromUtf8(sql));
  // Participant 1 still appears although its customer has the element's document, while
  // participant 4, the same customer without a contact, is left out; customer 2's row has no name
  // and no user.
  ASSERT_TRUE(modCampUtil::CCMerge(modCampUtil::CampElmCondition(9), QStringLiteral("Jul"), QString(), 9));
  // Not the deactivated one, not the firm that has its document; the firm participant without contact columns.
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:11:Eva:8"), QStringLiteral("2:::")}));
}

// A condition naming an unknown column makes the build fail, and the table from the earlier
// successful build is gone afterwards as well.
TEST_F(MergeTableTest, AFailedBuildLeavesNoTable) {
  ASSERT_TRUE(modCampUtil::CCMerge(QString(), QStringLiteral("Jul"), QString(), Vb::Variant()));
  ASSERT_TRUE(mergeHas(QStringLiteral("flettefil")));
  EXPECT_FALSE(
      modCampUtil::CCMerge(QStringLiteral("(NoSuchColumn = 1)"), QStringLiteral("Jul"), QString(), Vb::Variant()));
  EXPECT_FALSE(mergeHas(QStringLiteral("flettefil")));
}

TEST_F(MergeTableTest, TheFromClausesJoinTheSalespersonByNumberOrName) {
  // The default versions and one where the contact's salesperson is joined by name instead of by
  // number.
  modCampUtil::Versions older;
  older.contactSalespersonByNumber = false;
  for (const bool participants : {false, true})
    for (const auto& v : {modCampUtil::Versions{}, older}) {
      // Each of the four FROM clauses must parse and run against the main database.
      const QString sql = QStringLiteral("SELECT Count(*) FROM ") + modCampUtil::sqlFrom(participants, v);
      EXPECT_NO_THROW(database().Select(sql)) << sql.toStdString();
    }
  // The customer-side join gives the same three rows as the first test's merge: customer 1 with
  // contacts 11 and 12, and customer 2 alone.
  EXPECT_EQ(value(QStringLiteral("SELECT Count(*) FROM ") + modCampUtil::sqlFrom(false, {})).toInt(), 3);
}

}  // namespace
