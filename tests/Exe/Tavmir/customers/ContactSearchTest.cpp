// The contact search's statement, run on a small set of contact persons: the
// pattern, multi-valued, customer, salesperson and link criteria, their
// combination, and no criterion at all.
#include "ContactSearch.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "SessionFixture.h"
#include "TestRows.h"

#include <QStringList>

namespace {

// Each value in a multi-valued field, such as the responsibility or the material, is followed by
// kSep, so two values read as value, kSep, value, kSep.
const QString kSep(QChar(0x00CA));

// Sets up two customers and six contact persons. Finn points at customer 99999, which does not
// exist, and only anne has a Kontaktlink row.
class ContactSearchTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    alfa = Rows::Customer(QStringLiteral("Alfa A/S")).add();
    beta = Rows::Customer(QStringLiteral("Beta ApS")).add();
    // With these values, a search for the whole value Salg matches anne and Carl but not Bo's
    // Salgschef. Top* and Topstyring show whether * is taken literally.
    anne =
        Rows::Contact(QStringLiteral("Anne"), alfa).responsibility(QStringLiteral("Salg") + kSep).salesperson(2).add();
    Rows::Contact(QStringLiteral("Bo"), alfa)
        .responsibility(QStringLiteral("Salgschef") + kSep)
        .salesperson(3)
        .set(QStringLiteral("kontakt_email"), QStringLiteral("bo@beta.dk"))
        .add();
    Rows::Contact(QStringLiteral("Carl"), beta)
        .responsibility(QStringLiteral("Indkøb") + kSep + QStringLiteral("Salg") + kSep)
        .salesperson(2)
        .add();
    Rows::Contact(QStringLiteral("Dora"), beta).responsibility(QStringLiteral("Top*") + kSep).salesperson(3).add();
    Rows::Contact(QStringLiteral("Erik"), beta)
        .responsibility(QStringLiteral("Topstyring") + kSep)
        .salesperson(3)
        .set(QStringLiteral("kontakt_materiale"), QStringLiteral("Nyhedsbrev[1]") + kSep)
        .add();
    Rows::Contact(QStringLiteral("Finn"), 99999).salesperson(3).add();  // the customer is gone
    // The only link is on anne, with link type 1 and salesperson 5. A link user of 6 therefore
    // finds no one.
    db()->Execute(QStringLiteral("INSERT INTO Kontaktlink (Kontaktnr, linktype, Saelger) VALUES (%1, 1, 5)").arg(anne));
  }
  static std::shared_ptr<Jet::Database> db() { return DatabaseContext::instance().Database(); }
  // The names the statement finds, in its order.
  static QString found(const ContactSearch::Criteria& c) {
    const ContactSearch::Statement st = ContactSearch::Build(c);
    auto rs = db()->OpenRecordset(st.sql(), Jet::dbOpenDynaset);
    QStringList names;
    for (; !rs->EOF(); rs->MoveNext()) names << rs->Fields(QStringLiteral("Kontakt_navn")).Value().toString();
    return names.join(u',');
  }
  // Keys generated by the inserts, which the cases need at run time.
  int alfa = 0, beta = 0, anne = 0;
};

struct Case {
  const char* name;
  // The customer keys come in as arguments because the table of cases uses lambdas that capture
  // nothing.
  std::function<void(ContactSearch::Criteria&, int alfa, int beta)> fill;
  const char* expected;
};

TEST_F(ContactSearchTest, EachCriterionFindsItsContactPersons) {
  using C = ContactSearch::Criteria;
  // Every expected list is in name order, because the statement always ends by ordering on
  // kontakt_navn.
  const Case cases[] = {
      {"no criterion lists everyone by name", [](C&, int, int) {}, "Anne,Bo,Carl,Dora,Erik,Finn"},
      {"a responsibility is one whole value", [](C& c, int, int) { c.responsibility = QStringLiteral("Salg"); },
       "Anne,Carl"},
      {"a responsibility is taken trimmed", [](C& c, int, int) { c.responsibility = QStringLiteral(" Salgschef "); },
       "Bo"},
      {"a code with * matches only itself", [](C& c, int, int) { c.responsibility = QStringLiteral("Top*"); }, "Dora"},
      {"a code with [ matches only itself", [](C& c, int, int) { c.material = QStringLiteral("Nyhedsbrev[1]"); },
       "Erik"},
      {"a code with ? matches only itself", [](C& c, int, int) { c.responsibility = QStringLiteral("Sal?"); }, ""},
      {"the name is a pattern as typed", [](C& c, int, int) { c.text[0] = QStringLiteral("*o*"); }, "Bo,Dora"},
      {"the customer", [](C& c, int, int b) { c.customer = b; }, "Carl,Dora,Erik"},
      {"the salesperson by number", [](C& c, int, int) { c.user = 2; }, "Anne,Carl"},
      {"e-mail * is any address", [](C& c, int, int) { c.text[ContactSearch::kEmailBox] = QStringLiteral("*"); }, "Bo"},
      {"criteria join with and",
       [](C& c, int a, int) {
         c.customer = a;
         c.responsibility = QStringLiteral("Salg");
       },
       "Anne"},
      {"a link type with a name",
       [](C& c, int, int) {
         // The link type and the name must both match. Only anne has a type 1 link, and her name
         // also begins with A.
         c.linksOn = true;
         c.linkType = 1;
         c.text[0] = QStringLiteral("A*");
       },
       "Anne"},
      {"a link user and type that no row has",
       [](C& c, int, int) {
         c.linksOn = true;
         c.linkType = 1;
         c.linkUser = 6;
       },
       ""},
      {"link criteria count only while links are on", [](C& c, int, int) { c.linkType = 7; },
       "Anne,Bo,Carl,Dora,Erik,Finn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh criteria for each case, so no field carries over from the case before.
    ContactSearch::Criteria criteria;
    c.fill(criteria, alfa, beta);
    EXPECT_EQ(found(criteria), QString::fromUtf8(c.expected));
  }
}

TEST_F(ContactSearchTest, TheWhereTextIsEmptyWithoutCriteriaAndAlwaysEndsWithTheOrder) {
  ContactSearch::Criteria c;
  // With no criterion there is no where clause, only the order clause, and condition stays empty.
  EXPECT_EQ(ContactSearch::Build(c).where, QStringLiteral("order by kontakt.kontakt_navn"));
  EXPECT_TRUE(ContactSearch::Build(c).condition.isEmpty());
  // text[1] is compared with kontakt_stilling. The quote in the value is doubled inside the SQL
  // literal.
  c.text[1] = QStringLiteral("Chef's");
  c.customer = alfa;
  const ContactSearch::Statement st = ContactSearch::Build(c);
  // Each criterion is wrapped in its own parentheses, the criteria are joined with and, and the
  // whole is wrapped once more.
  EXPECT_EQ(st.where,
            QStringLiteral("where ((kontakt.kontakt_stilling LIKE 'Chef''s') and (kontakt.kontakt_kundenummer = %1)) "
                           "order by kontakt.kontakt_navn")
                .arg(alfa));
}

TEST_F(ContactSearchTest, OnAnOldDatabaseTheSalespersonIsComparedByName) {
  db()->Execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Sælger = 'Ole Olsen' WHERE Kontakt_navn = 'Bo'"));
  // This name has two spaces, so it fails the exact comparison and only Bo is found.
  db()->Execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Sælger = 'Ole  Olsen' WHERE Kontakt_navn = 'Carl'"));
  ContactSearch::Criteria c;
  c.oldDatabase = true;
  c.user = 2;  // the number does not count there
  c.userName = QStringLiteral("Ole Olsen");
  EXPECT_EQ(found(c), QStringLiteral("Bo"));
}

}  // namespace
