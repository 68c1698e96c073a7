// The contact search's statement, run on a small set of contact persons: the
// pattern, multi-valued, customer, salesperson and link criteria, their
// combination, and no criterion at all.
#include "ContactSearch.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "SessionFixture.h"

#include <QStringList>

namespace {

const QString kSep(QChar(0x00CA));

class ContactSearchTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    alfa = addCustomer(QStringLiteral("Alfa A/S"));
    beta = addCustomer(QStringLiteral("Beta ApS"));
    anne = addContact(QStringLiteral("Anne"), alfa, QStringLiteral("Salg") + kSep, 2);
    addContact(QStringLiteral("Bo"), alfa, QStringLiteral("Salgschef") + kSep, 3);
    addContact(QStringLiteral("Carl"), beta, QStringLiteral("Indkøb") + kSep + QStringLiteral("Salg") + kSep, 2);
    addContact(QStringLiteral("Dora"), beta, QStringLiteral("Top*") + kSep, 3);
    addContact(QStringLiteral("Erik"), beta, QStringLiteral("Topstyring") + kSep, 3);
    addContact(QStringLiteral("Finn"), 99999, QString(), 3);  // the customer is gone
    db()->Execute(QStringLiteral("UPDATE Kontakt SET kontakt_materiale = prmM WHERE Kontakt_navn = 'Erik'"),
                  std::vector<QVariant>{QStringLiteral("Nyhedsbrev[1]") + kSep});
    db()->Execute(QStringLiteral("UPDATE Kontakt SET kontakt_email = 'bo@beta.dk' WHERE Kontakt_navn = 'Bo'"));
    db()->Execute(QStringLiteral("INSERT INTO Kontaktlink (Kontaktnr, linktype, Saelger) VALUES (%1, 1, 5)").arg(anne));
  }
  static std::shared_ptr<Jet::Database> db() { return DatabaseContext::instance().Database(); }
  int addCustomer(const QString& name) {
    db()->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES (prmName)"),
                  std::vector<QVariant>{name});
    return db()->Select(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder")).rows.front().front().toInt();
  }
  int addContact(const QString& name, int customer, const QString& ansvar, int salesperson) {
    db()->Execute(QStringLiteral("INSERT INTO Kontakt (Kontakt_navn, Kontakt_Kundenummer, kontakt_ansvar, "
                                 "Kontakt_Peger_til_sælger) VALUES (prmName, prmCustomer, prmAnsvar, prmUser)"),
                  std::vector<QVariant>{name, customer, ansvar.isEmpty() ? QVariant() : QVariant(ansvar), salesperson});
    return db()->Select(QStringLiteral("SELECT MAX(Kontakt_nummer) FROM Kontakt")).rows.front().front().toInt();
  }
  // The names the statement finds, in its order.
  static QString found(const ContactSearch::Criteria& c) {
    const ContactSearch::Statement st = ContactSearch::Build(c);
    auto rs = db()->OpenRecordset(st.sql(), Jet::dbOpenDynaset);
    QStringList names;
    for (; !rs->EOF(); rs->MoveNext()) names << rs->Fields(QStringLiteral("Kontakt_navn")).Value().toString();
    return names.join(u',');
  }
  int alfa = 0, beta = 0, anne = 0;
};

struct Case {
  const char* name;
  std::function<void(ContactSearch::Criteria&, int alfa, int beta)> fill;
  const char* expected;
};

TEST_F(ContactSearchTest, EachCriterionFindsItsContactPersons) {
  using C = ContactSearch::Criteria;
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
    ContactSearch::Criteria criteria;
    c.fill(criteria, alfa, beta);
    EXPECT_EQ(found(criteria), QString::fromUtf8(c.expected));
  }
}

TEST_F(ContactSearchTest, TheWhereTextIsEmptyWithoutCriteriaAndAlwaysEndsWithTheOrder) {
  ContactSearch::Criteria c;
  EXPECT_EQ(ContactSearch::Build(c).where, QStringLiteral("order by kontakt.kontakt_navn"));
  EXPECT_TRUE(ContactSearch::Build(c).condition.isEmpty());
  c.text[1] = QStringLiteral("Chef's");
  c.customer = alfa;
  const ContactSearch::Statement st = ContactSearch::Build(c);
  EXPECT_EQ(st.where,
            QStringLiteral("where ((kontakt.kontakt_stilling LIKE 'Chef''s') and (kontakt.kontakt_kundenummer = %1)) "
                           "order by kontakt.kontakt_navn")
                .arg(alfa));
}

TEST_F(ContactSearchTest, OnAnOldDatabaseTheSalespersonIsComparedByName) {
  db()->Execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Sælger = 'Ole Olsen' WHERE Kontakt_navn = 'Bo'"));
  db()->Execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Sælger = 'Ole  Olsen' WHERE Kontakt_navn = 'Carl'"));
  ContactSearch::Criteria c;
  c.oldDatabase = true;
  c.user = 2;  // the number does not count there
  c.userName = QStringLiteral("Ole Olsen");
  EXPECT_EQ(found(c), QStringLiteral("Bo"));
}

}  // namespace
