// Moving a customer or a contact person onto another: the window's enabling
// rules and presets, the customer move and the contact move on a logged-on
// session, the customer-number rules, the remembered join option, and a move
// whose statement the database refuses (a trigger on one table), which leaves
// every table as it was.
#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "MDIForm1.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "RegisterCustomers.h"
#include "TestRows.h"
#include "Translator.h"
#include "frmFlytAlt.h"
#include "kontaktk.h"
#include "kundeform.h"
#include "modCommonTypes.h"

#include <sqlite3.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The tables a move touches, each read whole in a fixed order.
const char* const kMovedTables[] = {
    "SELECT * FROM Kontakt ORDER BY Kontakt_nummer",
    "SELECT * FROM Sagskartotek ORDER BY nummer",
    "SELECT * FROM Posteringskartotek ORDER BY nummer",
    "SELECT * FROM projekter ORDER BY Projekt_nummer",
    "SELECT * FROM dokument ORDER BY Dokument_nummer",
    "SELECT * FROM Tilbud ORDER BY t_recordnummer",
    "SELECT * FROM Tilbudsdokumenter ORDER BY td_recordnumer",
    "SELECT * FROM Tasks ORDER BY Task_Nummer",
    "SELECT * FROM Kundelink ORDER BY RecID",
    "SELECT * FROM Kontaktlink ORDER BY RecID",
    "SELECT * FROM CampParticips ORDER BY CampParticip",
    "SELECT * FROM Cust_Cust_Links ORDER BY RecID",
    "SELECT * FROM Customer_Offer_link ORDER BY RecID",
    "SELECT * FROM Kunder ORDER BY Firma_Nummer",
};

// The scripted dialogs, also noting what the window's progress label shows when each box comes.
class PeekingDialogs : public Desktop::ScriptedDialogService {
 public:
  using ScriptedDialogService::messageBox;
  // Before answering from the script, records what the window's progress label shows at that
  // moment: its text, or "(hidden)" when it is not visible within its window. When label is null,
  // nothing is recorded.
  Desktop::MsgResult messageBox(const Desktop::MessageBoxRequest& request) override {
    if (label) progress << (label->isVisibleTo(label->window()) ? label->text() : QStringLiteral("(hidden)"));
    return ScriptedDialogService::messageBox(request);
  }
  // Set by the test to the window's Label18; stays null until then.
  QLabel* label = nullptr;
  // One entry per message box, in the order the boxes were asked.
  QStringList progress;
};

// Every test starts as an administrator on database version 5.7, with the customer forms
// registered. It has three customers numbered A1 (source), B2 (target) and C3 (other).
class MoveCustomerTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs; the expected message texts below are the language-1 ones.
    textLanguage = 1;
    MainWindowFixture::SetUp();
    logOnAs(Who::Administrator);
    // Version 5.7 is above the 5.6 boundary, so customer moves here also carry the salesperson
    // links along (compare the 5.5 test).
    setDbVersion(QStringLiteral("5.7"));
    RegisterCustomers();
    source = Rows::Customer(QStringLiteral("Hansen A/S")).number(QStringLiteral("A1")).add();
    target = Rows::Customer(QStringLiteral("Hansen og Søn")).number(QStringLiteral("B2")).add();
    other = Rows::Customer(QStringLiteral("Andersen ApS")).number(QStringLiteral("C3")).add();
  }
  static std::shared_ptr<Jet::Database> db() { return DatabaseContext::instance().Database(); }
  static void run(const QString& sql) { db()->Execute(sql); }
  // Joins every value of every row of the tables in kMovedTables, with '|' after each value and a
  // newline after each row. Two equal snapshots therefore mean a move changed none of those
  // tables. The ORDER BY in each query keeps the text stable.
  static QString snapshot() {
    QString all;
    for (const char* sql : kMovedTables)
      for (const auto& row : db()->Select(QString::fromLatin1(sql)).rows) {
        for (const QVariant& v : row) all += v.toString() + u'|';
        all += u'\n';
      }
    return all;
  }
  // Load gives nullptr when the window is refused, as it is for a non-administrator.
  static frmFlytAlt* window() { return qobject_cast<frmFlytAlt*>(FormRegistry::Load(QStringLiteral("frmFlytAlt"))); }
  // The window opened on a source and a target customer.
  frmFlytAlt* openOn(int from, int to) {
    // Display puts the source into customer combo 0; the target goes into combo 1, which the
    // button rules read.
    frmFlytAlt* w = window();
    if (!w) return nullptr;
    w->Display(Vb::Variant(from));
    w->customerCombo(1)->SetValue(to);
    return w;
  }
  static QPushButton* button(frmFlytAlt* w, const char* name) { return child<QPushButton>(w, name); }

  // Firma_Nummer keys returned by add(), not the A1/B2/C3 customer numbers.
  int source = 0;
  int target = 0;
  int other = 0;
};

// Gives the source rows in every table a move covers, plus rows of another customer that must stay
// put.
TEST_F(MoveCustomerTest, ACustomerMoveTakesEverythingAlongAndKeepsTheSource) {
  const int anna = Rows::Contact(QStringLiteral("Anna Berg"), source).notes(QStringLiteral("Met at the fair")).add();
  const int bo = Rows::Contact(QStringLiteral("Bo Holm"), source).add();
  const int stays = Rows::Contact(QStringLiteral("Carl Dam"), other).notes(QStringLiteral("Other notes")).add();
  for (int i = 0; i < 3; ++i)
    run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer, Task_firmanavn) VALUES (%1, 'Hansen A/S')").arg(source));
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer, Task_firmanavn) VALUES (%1, 'Andersen ApS')").arg(other));
  run(QStringLiteral(
          "INSERT INTO Tilbud (t_tilbudsnummer, t_peger_til_kunde, t_kunde_klartekst) VALUES ('AD0000001', %1, "
          "'Hansen A/S')")
          .arg(source));
  run(QStringLiteral("INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR) VALUES ('S1', %1)").arg(source));
  run(QStringLiteral("INSERT INTO Posteringskartotek (SAGNR, ejdnr) VALUES ('S1', 'A1')"));
  run(QStringLiteral("INSERT INTO projekter (Projekt_firmanummer, projekt_videregivet, Projekt_videregivet_til) "
                     "VALUES (%1, %1, 'A1')")
          .arg(source));
  run(QStringLiteral("INSERT INTO dokument (Dokument_kunde, Dokument_Kundenavn) VALUES (%1, 'Hansen A/S')")
          .arg(source));
  run(QStringLiteral("INSERT INTO Tilbudsdokumenter (td_peger_til_kunde, td_Kundenavn) VALUES (%1, 'Hansen A/S')")
          .arg(source));
  run(QStringLiteral("INSERT INTO Kundelink (Kundenr, linktype, Saelger) VALUES (%1, 1, 1)").arg(source));
  run(QStringLiteral("INSERT INTO CampParticips (Camp, Customer) VALUES (1, %1)").arg(source));
  // One link in each direction, so both Owner and Customer columns have to be rewritten.
  run(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, Customer) VALUES (%1, %2)").arg(source).arg(other));
  run(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, Customer) VALUES (%1, %2)").arg(other).arg(source));
  run(QStringLiteral("INSERT INTO Customer_Offer_link (Offer_no, Customer_no) VALUES (1, %1)").arg(source));

  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  // Taken before the click, because each moved contact's notes are expected to begin with this
  // stamp.
  const QString stamp = modCommonTypes::NoteStamp();
  // The boxes are scripted in order: the confirming question, answered Yes, then the completion
  // report.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes,
                           QStringLiteral("move everything from Hansen A/S to Hansen og Søn?"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Work completed."));
  ASSERT_TRUE(button(w, "cmdMoveCustomer")->isEnabled());
  button(w, "cmdMoveCustomer")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);

  const QString s = QString::number(source);
  const QString t = QString::number(target);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_kundenummer = ") + s), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_kundenummer = %1 AND Task_firmanavn = "
                                 "'Hansen og Søn'")
                      .arg(t)),
            3);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_firmanavn = 'Andersen ApS'")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT t_kunde_klartekst FROM Tilbud WHERE t_peger_til_kunde = ") + t).toString(),
            QStringLiteral("Hansen og Søn"));
  // Each moved contact gets the stamp, CRLF and "Fhv. " plus the source's name, then CRLF, put in
  // front of its existing notes. Bo had no notes and gets just this line, while the other
  // customer's contact keeps its notes unchanged.
  const QString line = stamp + QStringLiteral("\r\nFhv. Hansen A/S\r\n");
  EXPECT_EQ(value(QStringLiteral("SELECT kontakt_noter FROM Kontakt WHERE Kontakt_nummer = %1").arg(anna)).toString(),
            line + QStringLiteral("Met at the fair"));
  EXPECT_EQ(value(QStringLiteral("SELECT kontakt_noter FROM Kontakt WHERE Kontakt_nummer = %1").arg(bo)).toString(),
            line);
  EXPECT_EQ(value(QStringLiteral("SELECT kontakt_noter FROM Kontakt WHERE Kontakt_nummer = %1").arg(stays)).toString(),
            QStringLiteral("Other notes"));
  // Both of the source's contacts now belong to the target; the source's own Kunder row is not
  // deleted.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_Kundenummer = ") + t), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kunder WHERE Firma_Nummer = ") + s), 1);
  // Nothing else refers to the source any more.
  const char* const references[] = {
      "SELECT COUNT(*) FROM Sagskartotek WHERE EJDNR = %1",
      "SELECT COUNT(*) FROM Posteringskartotek WHERE ejdnr = 'A1' AND SAGNR <> '%1'",
      "SELECT COUNT(*) FROM projekter WHERE Projekt_firmanummer = %1 OR projekt_videregivet = %1 OR "
      "Projekt_videregivet_til = 'A1'",
      "SELECT COUNT(*) FROM dokument WHERE Dokument_kunde = %1 OR Dokument_Kundenavn <> 'Hansen og Søn'",
      "SELECT COUNT(*) FROM Tilbudsdokumenter WHERE td_peger_til_kunde = %1 OR td_Kundenavn <> 'Hansen og Søn'",
      "SELECT COUNT(*) FROM Kundelink WHERE Kundenr = %1",
      "SELECT COUNT(*) FROM CampParticips WHERE Customer = %1",
      "SELECT COUNT(*) FROM Cust_Cust_Links WHERE Owner = %1 OR Customer = %1",
      "SELECT COUNT(*) FROM Customer_Offer_link WHERE Customer_no = %1",
  };
  // Each query must find no row left pointing at the source, whether by key, by customer number
  // 'A1' or by name.
  for (const char* sql : references) EXPECT_EQ(count(QString::fromUtf8(sql).arg(s)), 0) << sql;
  // The posting filed under the source's number A1 is now filed under the target's number B2.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Posteringskartotek WHERE ejdnr = 'B2'")), 1);
  // Both links, in either direction, now name the target.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cust_Cust_Links WHERE Owner = %1 OR Customer = %1").arg(t)), 2);
  // The target's number stays its own without the join option.
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_Kundenummer FROM Kunder WHERE Firma_Nummer = ") + t).toString(),
            QStringLiteral("B2"));
  // After the move the button is off and the progress label is hidden again.
  EXPECT_FALSE(button(w, "cmdMoveCustomer")->isEnabled());
  EXPECT_FALSE(child<QLabel>(w, "Label18")->isVisibleTo(w));
}

// Below version 5.6 the tasks still move, but the Kundelink row stays on the source.
TEST_F(MoveCustomerTest, BeforeVersion56TheSalespersonLinksStay) {
  setDbVersion(QStringLiteral("5.5"));
  run(QStringLiteral("INSERT INTO Kundelink (Kundenr, linktype, Saelger) VALUES (%1, 1, 1)").arg(source));
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer) VALUES (%1)").arg(source));
  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("move everything"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Work completed."));
  w->MoveCustomer();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_kundenummer = %1").arg(target)), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kundelink WHERE Kundenr = %1").arg(source)), 1);
}

// A move onto itself is refused with a message, first for the customer and then for the contact.
// The snapshot proves that neither touched any table.
TEST_F(MoveCustomerTest, ACustomerOrContactIsNotMovedOntoItself) {
  const int anna = Rows::Contact(QStringLiteral("Anna Berg"), source).notes(QStringLiteral("Notes")).add();
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer, Task_kontaktnummer) VALUES (%1, %2)").arg(source).arg(anna));
  const QString before = snapshot();
  frmFlytAlt* w = openOn(source, source);
  ASSERT_NE(w, nullptr);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("source and the target are the same"));
  w->MoveCustomer();
  w->contactCombo(0)->SetValue(anna);
  w->contactCombo(1)->SetValue(anna);
  ASSERT_TRUE(button(w, "cmdMoveContact")->isEnabled());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("source and the target are the same"));
  button(w, "cmdMoveContact")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(snapshot(), before);
}

// Walks the enabling rules of the window. The customer move needs both customers and no source
// contact, and the contact move needs both contacts.
TEST_F(MoveCustomerTest, TheButtonsFollowWhatIsChosen) {
  const int anna = Rows::Contact(QStringLiteral("Anna Berg"), source).add();
  const int bo = Rows::Contact(QStringLiteral("Bo Holm"), source).add();
  frmFlytAlt* w = window();
  ASSERT_NE(w, nullptr);
  QPushButton* moveCustomer = button(w, "cmdMoveCustomer");
  QPushButton* moveContact = button(w, "cmdMoveContact");
  QCheckBox* join = child<QCheckBox>(w, "chkConcat");
  EXPECT_FALSE(moveCustomer->isEnabled());
  EXPECT_FALSE(moveContact->isEnabled());
  EXPECT_FALSE(join->isEnabled());
  // The label shows the database file's name without its folder, while Fn() gives the full name
  // the database reports.
  EXPECT_EQ(child<QLabel>(w, "Label18")->text(), QStringLiteral("target.mdb")) << "the file's name, not its folder";
  EXPECT_EQ(w->Fn(), db()->Name());

  // As the contact-person editor opens it: the target customer is the source's, and locked.
  ASSERT_TRUE(FormCalls::Call(QStringLiteral("frmFlytAlt"), "Display", {source, anna}));
  EXPECT_EQ(w->customerCombo(0)->Value().toInt(), source);
  EXPECT_EQ(w->contactCombo(0)->Value().toInt(), anna);
  EXPECT_EQ(w->customerCombo(1)->Value().toInt(), source);
  EXPECT_TRUE(w->customerCombo(1)->Locked());
  EXPECT_FALSE(moveCustomer->isEnabled());
  EXPECT_FALSE(join->isEnabled());
  EXPECT_FALSE(moveContact->isEnabled());
  // Choosing a target contact enables the contact move, but not the customer move.
  w->contactCombo(1)->SetValue(bo);
  EXPECT_TRUE(moveContact->isEnabled());
  EXPECT_FALSE(moveCustomer->isEnabled());

  // A source contact chosen pulls the target customer back to the source's.
  w->contactCombo(1)->SetValue(QVariant());
  w->customerCombo(1)->SetLocked(false);
  w->customerCombo(1)->SetValue(target);
  // Picking a source contact forces the target customer back to the source's, even after it was
  // unlocked and changed.
  w->contactCombo(0)->SetValue(bo);
  EXPECT_EQ(w->customerCombo(1)->Value().toInt(), source);

  // Without contact persons the customer move is possible; another customer drops the contact.
  w->contactCombo(0)->SetValue(QVariant());
  // Clearing the source contact unlocks the target customer again.
  EXPECT_FALSE(w->customerCombo(1)->Locked());
  w->customerCombo(1)->SetValue(target);
  EXPECT_TRUE(moveCustomer->isEnabled());
  EXPECT_TRUE(join->isEnabled());
  w->contactCombo(0)->SetValue(anna);
  EXPECT_FALSE(moveCustomer->isEnabled());
  // Changing the source customer drops its contact, which re-enables the customer move.
  w->customerCombo(0)->SetValue(other);
  EXPECT_FALSE(w->contactCombo(0)->Value().isValid());
  EXPECT_FALSE(w->customerCombo(1)->Locked());
  EXPECT_TRUE(moveCustomer->isEnabled());
  // An empty target customer disables the customer move.
  w->customerCombo(1)->SetValue(QVariant());
  EXPECT_FALSE(moveCustomer->isEnabled());
  // A customer emptied empties its contact person.
  w->customerCombo(1)->SetValue(source);
  w->contactCombo(1)->SetValue(bo);
  // Emptying the target customer also empties its contact, so no contact is left without its
  // customer.
  w->customerCombo(1)->SetValue(QVariant());
  EXPECT_FALSE(w->contactCombo(1)->Value().isValid());
}

// Opened through the form registry with only a customer, the window fills the source and leaves
// the target empty.
TEST_F(MoveCustomerTest, TheCustomerEditorsGuardAndTheAdminMenuOpenTheWindow) {
  RecordForm* record = FormRegistry::Record(QStringLiteral("frmFlytAlt"));
  ASSERT_NE(record, nullptr);
  record->Display(Vb::Variant(source));
  auto* w = qobject_cast<frmFlytAlt*>(FormRegistry::Loaded(QStringLiteral("frmFlytAlt")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->customerCombo(0)->Value().toInt(), source);
  EXPECT_FALSE(w->customerCombo(1)->Value().isValid());
  // Unregisters and registers the forms again so the admin menu opens a fresh window. Once menu
  // enabling is updated, the action must exist, be enabled, and load the window.
  FormRegistry::Unregister(QStringLiteral("frmFlytAlt"));
  RegisterCustomers();
  main().UpdateMenuEnabling();
  ASSERT_NE(action(QStringLiteral("mnuAdminMove")), nullptr);
  ASSERT_TRUE(action(QStringLiteral("mnuAdminMove"))->isEnabled());
  action(QStringLiteral("mnuAdminMove"))->trigger();
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("frmFlytAlt")), nullptr);
}

// Anna's task sits under another customer, and the target has a task of its own, so both have
// activities.
TEST_F(MoveCustomerTest, TheEditorsDeleteGuardsOpenTheWindowOnWhatCannotBeDeleted) {
  const int anna = Rows::Contact(QStringLiteral("Anna Berg"), source).add();
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer, Task_kontaktnummer) VALUES (%1, %2)").arg(other).arg(anna));
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer) VALUES (%1)").arg(target));

  auto* contactEditor = qobject_cast<kontaktk*>(FormRegistry::Load(QStringLiteral("kontaktk")));
  ASSERT_NE(contactEditor, nullptr);
  contactEditor->Display(Vb::Variant(anna));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("has activities"));
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Move the customer or contact?"));
  // The guard reports the activities, then asks about moving. A Yes opens the window on the
  // contact, with the target customer locked to hers, as in the 334 case.
  EXPECT_FALSE(contactEditor->CheckContactDeletable());
  EXPECT_EQ(dialogs.unanswered(), 0);
  auto* w = qobject_cast<frmFlytAlt*>(FormRegistry::Loaded(QStringLiteral("frmFlytAlt")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->customerCombo(0)->Value().toInt(), source);
  EXPECT_EQ(w->contactCombo(0)->Value().toInt(), anna);
  EXPECT_EQ(w->customerCombo(1)->Value().toInt(), source);
  EXPECT_TRUE(w->customerCombo(1)->Locked());

  auto* customerEditor = qobject_cast<kundeform*>(FormRegistry::Load(QStringLiteral("kundeform")));
  ASSERT_NE(customerEditor, nullptr);
  customerEditor->Display(Vb::Variant(target));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("has activities"));
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Move the customer or contact?"));
  // The customer guard reuses the open window: the target becomes the source customer and any
  // source contact is cleared.
  EXPECT_FALSE(customerEditor->CheckCustomerDeletable());
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(w->customerCombo(0)->Value().toInt(), target);
  EXPECT_FALSE(w->contactCombo(0)->Value().isValid());
  // Unregistered so later tests load these editors afresh.
  FormRegistry::Unregister(QStringLiteral("kontaktk"));
  FormRegistry::Unregister(QStringLiteral("kundeform"));
}

TEST_F(MoveCustomerTest, OnlyAnAdministratorGetsTheWindow) {
  logOnAs(Who::SuperUser);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Admin"));
  // A super user is told the window needs an administrator, and Load returns nullptr.
  EXPECT_EQ(FormRegistry::Load(QStringLiteral("frmFlytAlt")), nullptr);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// The window was opened by an administrator. After the log-on changes to a plain user,
// MoveCustomer shows the same refusal, and the task stays on the source.
TEST_F(MoveCustomerTest, AWindowLeftOpenByAnAdministratorMovesNothingForAnotherUser) {
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer) VALUES (%1)").arg(source));
  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  logOnAs(Who::PlainUser);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Admin"));
  w->MoveCustomer();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_kundenummer = %1").arg(source)), 1);
}

// Jens has a namesake under another customer, and each of their rows in each table names its own
// customer. Only the rows of Jens's own customer may be renamed.
TEST_F(MoveCustomerTest, AContactMoveRenamesDocumentsOfItsOwnCustomerOnly) {
  const int jens = Rows::Contact(QStringLiteral("Jens Hansen"), source).add();
  const int namesake = Rows::Contact(QStringLiteral("Jens Hansen"), other).add();
  const int keeper = Rows::Contact(QStringLiteral("J. Hansen"), source).add();
  run(QStringLiteral(
          "INSERT INTO dokument (Dokument_kunde, Dokument_kontakt, Dokument_Attention) VALUES (%1, %2, 'Jens Hansen')")
          .arg(source)
          .arg(jens));
  run(QStringLiteral(
          "INSERT INTO dokument (Dokument_kunde, Dokument_kontakt, Dokument_Attention) VALUES (%1, %2, 'Jens Hansen')")
          .arg(other)
          .arg(namesake));
  run(QStringLiteral(
          "INSERT INTO Tilbudsdokumenter (td_peger_til_kunde, td_peger_til_kontaktperson, td_kontaktpersonnavn) "
          "VALUES (%1, %2, 'Jens Hansen')")
          .arg(source)
          .arg(jens));
  run(QStringLiteral(
          "INSERT INTO Tilbudsdokumenter (td_peger_til_kunde, td_peger_til_kontaktperson, td_kontaktpersonnavn) "
          "VALUES (%1, %2, 'Jens Hansen')")
          .arg(other)
          .arg(namesake));
  run(QStringLiteral(
          "INSERT INTO Tasks (Task_kundenummer, Task_kontaktnummer, Task_kontaktnavn) VALUES (%1, %2, 'Jens Hansen')")
          .arg(source)
          .arg(jens));
  run(QStringLiteral("INSERT INTO Tilbud (t_tilbudsnummer, t_peger_til_kunde, t_Peger_til_kontaktperson, "
                     "t_kontaktperson_klartekst) VALUES ('AD0000001', %1, %2, 'Jens Hansen')")
          .arg(source)
          .arg(jens));
  run(QStringLiteral("INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR, KONTAKTPERSON) VALUES ('S1', %1, %2)")
          .arg(source)
          .arg(jens));
  run(QStringLiteral("INSERT INTO projekter (Projekt_firmanummer, Projekt_kontaktperson) VALUES (%1, %2)")
          .arg(source)
          .arg(jens));
  // One link row per contact table, so each reference query below expects exactly one row for the
  // keeper.
  run(QStringLiteral("INSERT INTO Kontaktlink (Kontaktnr, linktype, Saelger) VALUES (%1, 1, 1)").arg(jens));
  run(QStringLiteral("INSERT INTO CampParticips (Camp, Customer, Contact) VALUES (1, %1, %2)").arg(source).arg(jens));
  // One link in each direction, which is why Cust_Cust_Links expects two rows for the keeper
  // below.
  run(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, OwnerContact, Customer, Contact) VALUES (%1, %2, %3, %4)")
          .arg(source)
          .arg(jens)
          .arg(other)
          .arg(namesake));
  run(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, OwnerContact, Customer, Contact) VALUES (%1, %2, %3, %4)")
          .arg(other)
          .arg(namesake)
          .arg(source)
          .arg(jens));
  run(QStringLiteral("INSERT INTO Customer_Offer_link (Offer_no, Customer_no, Contact_no) VALUES (1, %1, %2)")
          .arg(source)
          .arg(jens));

  frmFlytAlt* w = window();
  ASSERT_NE(w, nullptr);
  // The window is opened on source customer and contact. The target customer follows the source,
  // so only the target contact needs choosing.
  w->Display(QVariant(source), QVariant(jens));
  w->contactCombo(1)->SetValue(keeper);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("from Jens Hansen to J. Hansen?"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Work completed."));
  button(w, "cmdMoveContact")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);

  // Collects the first column of every row the query returns.
  const auto names = [](const char* sql) {
    QStringList out;
    for (const auto& row : db()->Select(QString::fromLatin1(sql)).rows) out << row.front().toString();
    return out;
  };
  // Rows are ordered by key: Jens's document comes first and is renamed, and the namesake's second
  // and is kept.
  EXPECT_EQ(names("SELECT Dokument_Attention FROM dokument ORDER BY Dokument_nummer"),
            (QStringList{QStringLiteral("J. Hansen"), QStringLiteral("Jens Hansen")}));
  EXPECT_EQ(names("SELECT td_kontaktpersonnavn FROM Tilbudsdokumenter ORDER BY td_recordnumer"),
            (QStringList{QStringLiteral("J. Hansen"), QStringLiteral("Jens Hansen")}));
  EXPECT_EQ(names("SELECT Task_kontaktnavn FROM Tasks"), QStringList{QStringLiteral("J. Hansen")});
  EXPECT_EQ(names("SELECT t_kontaktperson_klartekst FROM Tilbud"), QStringList{QStringLiteral("J. Hansen")});
  const QString j = QString::number(jens);
  const char* const references[] = {
      "SELECT COUNT(*) FROM Sagskartotek WHERE KONTAKTPERSON = %1",
      "SELECT COUNT(*) FROM projekter WHERE Projekt_kontaktperson = %1",
      "SELECT COUNT(*) FROM dokument WHERE Dokument_kontakt = %1",
      "SELECT COUNT(*) FROM Tilbud WHERE t_Peger_til_kontaktperson = %1",
      "SELECT COUNT(*) FROM Tilbudsdokumenter WHERE td_peger_til_kontaktperson = %1",
      "SELECT COUNT(*) FROM Tasks WHERE Task_kontaktnummer = %1",
      "SELECT COUNT(*) FROM Kontaktlink WHERE Kontaktnr = %1",
      "SELECT COUNT(*) FROM CampParticips WHERE Contact = %1",
      "SELECT COUNT(*) FROM Cust_Cust_Links WHERE OwnerContact = %1 OR Contact = %1",
      "SELECT COUNT(*) FROM Customer_Offer_link WHERE Contact_no = %1",
  };
  for (const char* sql : references) {
    EXPECT_EQ(count(QString::fromLatin1(sql).arg(j)), 0) << sql;
    // After the move, no reference in any table is left on Jens. The keeper has one, except
    // Cust_Cust_Links, where the two direction rows give two.
    EXPECT_EQ(count(QString::fromLatin1(sql).arg(keeper)), QByteArray(sql).contains("Cust_Cust") ? 2 : 1) << sql;
  }
  // The namesake's own rows and the source's contact row stay.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM dokument WHERE Dokument_kontakt = %1").arg(namesake)), 1);
  // The move re-points references but keeps Jens's Kontakt row.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_nummer = ") + j), 1);
}

// One row of the customer-number table, traced by the parameterised test below.
struct NumberCase {
  const char* name;
  const char* sourceNumber;  // nullptr: Null
  // nullptr here also stands for Null, through the number lambda.
  const char* targetNumber;
  // The state the join box is set to before the move.
  bool join;
  // Whether the empty-number question is asked; it is answered Yes.
  bool warned;
  const char* targetAfter;  // the target's number after the move
  int postingsOnTarget;     // the posting of the source number now under the target's number
  int blankPostingsAfter;   // postings with an empty ejdnr
};
// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class CustomerNumberTest : public MoveCustomerTest, public ::testing::WithParamInterface<NumberCase> {};

// Sets the source number through SQL text, and the target number through the parameters prmNumber
// and prmKey in the order of the vector. It always adds one posting with an empty ejdnr, and a
// second posting under the source number only when that number is non-empty.
TEST_P(CustomerNumberTest, NumbersMoveOnlyBetweenTwoNumbers) {
  const NumberCase& c = GetParam();
  const auto number = [](const char* n) { return n ? QVariant(QString::fromLatin1(n)) : QVariant(); };
  run(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = %1 WHERE Firma_Nummer = %2")
          .arg(c.sourceNumber ? QStringLiteral("'%1'").arg(QLatin1String(c.sourceNumber)) : QStringLiteral("NULL"))
          .arg(source));
  db()->Execute(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = prmNumber WHERE Firma_Nummer = prmKey"),
                std::vector<QVariant>{number(c.targetNumber), target});
  run(QStringLiteral("INSERT INTO Posteringskartotek (SAGNR, ejdnr) VALUES ('S1', '')"));
  // Null and "" both skip this posting, so those cases expect 0 moved postings.
  if (c.sourceNumber && *c.sourceNumber)
    run(QStringLiteral("INSERT INTO Posteringskartotek (SAGNR, ejdnr) VALUES ('S2', '%1')")
            .arg(QLatin1String(c.sourceNumber)));
  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  child<QCheckBox>(w, "chkConcat")->setChecked(c.join);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("move everything"));
  if (c.warned) dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("has no customer number"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Work completed."));
  w->MoveCustomer();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(
      value(QStringLiteral("SELECT Firma_Kundenummer FROM Kunder WHERE Firma_Nummer = %1").arg(target)).toString(),
      QString::fromLatin1(c.targetAfter));
  // Skipped for an empty target number, since ejdnr = '' would also count the blank posting that
  // 577 checks.
  if (c.targetNumber && *c.targetNumber) {
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Posteringskartotek WHERE ejdnr = '%1'")
                        .arg(QLatin1String(c.targetNumber))),
              c.postingsOnTarget);
  }
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Posteringskartotek WHERE ejdnr = ''")), c.blankPostingsAfter);
  if (c.sourceNumber && *c.sourceNumber) {
    // What did not move under the target's number stays under the source's, so the two counts add
    // up to 1.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Posteringskartotek WHERE ejdnr = '%1'")
                        .arg(QLatin1String(c.sourceNumber))),
              1 - c.postingsOnTarget);
  }
}

// Joined gives "A1|B2", while NotJoined gives just B2, yet the A1 posting moves in both. An empty
// or Null source moves no posting. An empty target is asked about, keeps "" and leaves the A1
// posting where it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomerNumberTest,
    ::testing::Values(NumberCase{"Joined", "A1", "B2", true, false, "A1|B2", 1, 1},
                      NumberCase{"NotJoined", "A1", "B2", false, false, "B2", 1, 1},
                      NumberCase{"EmptySourceLeavesBlankPostings", "", "B2", true, false, "B2", 0, 1},
                      NumberCase{"NullSource", nullptr, "B2", true, false, "B2", 0, 1},
                      NumberCase{"EmptyTargetIsWarnedAndKeepsThePostings", "A1", "", true, true, "", 0, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The target has no customer number. Answering No to the second question must leave every table as
// it was and the button enabled for another try.
TEST_F(MoveCustomerTest, NoToTheEmptyNumberWarningChangesNothing) {
  run(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = Null WHERE Firma_Nummer = %1").arg(target));
  Rows::Contact(QStringLiteral("Anna Berg"), source).notes(QStringLiteral("Notes")).add();
  run(QStringLiteral("INSERT INTO Posteringskartotek (SAGNR, ejdnr) VALUES ('S1', 'A1')"));
  const QString before = snapshot();
  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("move everything"));
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("customer number A1 stay with the source"));
  w->MoveCustomer();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(button(w, "cmdMoveCustomer")->isEnabled());
}

// Answering No to the first question changes nothing and keeps the button enabled.
TEST_F(MoveCustomerTest, NoToTheQuestionChangesNothing) {
  Rows::Contact(QStringLiteral("Anna Berg"), source).add();
  const QString before = snapshot();
  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("move everything"));
  w->MoveCustomer();
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(button(w, "cmdMoveCustomer")->isEnabled());
}

// The trigger aborts any update of Tasks, so the move fails partway, after earlier steps have
// already written.
TEST_F(MoveCustomerTest, AStepTheDatabaseRefusesUndoesTheWholeMove) {
  Rows::Contact(QStringLiteral("Anna Berg"), source).notes(QStringLiteral("Notes")).add();
  run(QStringLiteral("INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR) VALUES ('S1', %1)").arg(source));
  run(QStringLiteral("INSERT INTO dokument (Dokument_kunde) VALUES (%1)").arg(source));
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer) VALUES (%1)").arg(source));
  run(QStringLiteral("INSERT INTO CampParticips (Camp, Customer) VALUES (1, %1)").arg(source));
  // The activities step comes after contacts, cases, documents and offers.
  ASSERT_EQ(sqlite3_exec(db()->handle(),
                         "CREATE TRIGGER refuse_tasks BEFORE UPDATE ON Tasks BEGIN SELECT RAISE(ABORT, 'locked'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Told after the schema change through the raw handle, so the wrapper's later statements run
  // against the current schema.
  db()->schemaChanged();
  const QString before = snapshot();
  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  child<QCheckBox>(w, "chkConcat")->setChecked(true);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("move everything"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("The move failed at \"Activities\""));
  w->MoveCustomer();
  EXPECT_EQ(dialogs.unanswered(), 0);
  ASSERT_FALSE(dialogs.asked().empty());
  // The failure report names the step and says that nothing was changed. The snapshot and a
  // transaction level of 0 confirm the earlier steps were rolled back.
  EXPECT_TRUE(dialogs.asked().back().text.contains(QStringLiteral("Nothing has been changed")))
      << dialogs.asked().back().text.toStdString();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(db()->TransactionLevel(), 0);
  EXPECT_FALSE(child<QLabel>(w, "Label18")->isVisibleTo(w));

  // Without the trigger the same move goes through.
  ASSERT_EQ(sqlite3_exec(db()->handle(), "DROP TRIGGER refuse_tasks", nullptr, nullptr, nullptr), SQLITE_OK);
  db()->schemaChanged();
  // Emptying and re-setting the target re-enables the button, which was off after the failed try.
  // The join box is still checked, so the numbers join to "A1|B2".
  w->customerCombo(1)->SetValue(QVariant());
  w->customerCombo(1)->SetValue(target);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("move everything"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Work completed."));
  w->MoveCustomer();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_kundenummer = %1").arg(target)), 1);
  EXPECT_EQ(
      value(QStringLiteral("SELECT Firma_Kundenummer FROM Kunder WHERE Firma_Nummer = %1").arg(target)).toString(),
      QStringLiteral("A1|B2"));
}

// Checks the label at rest and during work: at each message box it must be hidden. Afterwards it
// is hidden too.
TEST_F(MoveCustomerTest, TheLabelShowsTheStepAtWorkAndTheFileAtRest) {
  run(QStringLiteral("INSERT INTO Tasks (Task_kundenummer) VALUES (%1)").arg(source));
  frmFlytAlt* w = openOn(source, target);
  ASSERT_NE(w, nullptr);
  PeekingDialogs peek;
  Desktop::ScopedDialogs scope(peek);
  peek.label = child<QLabel>(w, "Label18");
  ASSERT_EQ(peek.label->text(), QStringLiteral("target.mdb"));
  peek.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("move everything"));
  peek.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Work completed."));
  w->MoveCustomer();
  EXPECT_EQ(peek.unanswered(), 0);
  EXPECT_TRUE(peek.failures().isEmpty()) << peek.failures().join(u'\n').toStdString();
  // The question comes on a cleared label, and so does the report: no step's text stays beside it.
  EXPECT_EQ(peek.progress, (QStringList{QStringLiteral("(hidden)"), QStringLiteral("(hidden)")}));
  EXPECT_FALSE(peek.label->isVisibleTo(w));

  // Language 2 is chosen, so the expected texts below are its texts. The trigger fails the cases
  // step on an update of Sagskartotek.
  NvtLib::translator().SetLanguageID(2);
  ASSERT_EQ(
      sqlite3_exec(db()->handle(),
                   "CREATE TRIGGER refuse_cases BEFORE UPDATE ON Sagskartotek BEGIN SELECT RAISE(ABORT, 'locked'); END",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  db()->schemaChanged();
  // A BEFORE UPDATE trigger only fires when a row is updated. This case row under the new source
  // (the old target) makes sure the step really writes.
  run(QStringLiteral("INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR) VALUES ('S1', %1)").arg(target));
  // The move now runs the other way, from the old target to the old source.
  w->customerCombo(0)->SetValue(target);
  w->customerCombo(1)->SetValue(source);
  peek.progress.clear();
  peek.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Er du sikker på, at du vil flytte alt fra"));
  peek.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Flytningen mislykkedes ved \"Sager\""));
  w->MoveCustomer();
  EXPECT_EQ(peek.unanswered(), 0);
  EXPECT_EQ(peek.progress, (QStringList{QStringLiteral("(hidden)"), QStringLiteral("(hidden)")}));
}

// Builds the step lists of a customer move and a contact move, then collects the Caption key of
// each step along with the three fixed message keys. Languages 1 to 4 must each have a text for
// every key.
TEST_F(MoveCustomerTest, EveryStepAndMessageHasItsTextInEveryLanguage) {
  CustomerMove::CustomerMoveInput customer;
  customer.source = Vb::Variant(source);
  customer.target = Vb::Variant(target);
  customer.sourceNumber = Vb::Variant(QStringLiteral("A1"));
  customer.targetNumber = Vb::Variant(QStringLiteral("B2"));
  customer.joinNumbers = true;
  CustomerMove::ContactMoveInput contact;
  contact.source = Vb::Variant(1);
  contact.target = Vb::Variant(2);
  QStringList keys{QStringLiteral("AskYN.MoveFrom_1_To_2_"), QStringLiteral("Caption.Moving _1_"),
                   QStringLiteral("Notification.WorkCompleted")};
  for (const auto& steps : {CustomerMove::CustomerSteps(customer), CustomerMove::ContactSteps(contact)})
    for (const CustomerMove::Step& step : steps) keys << QStringLiteral("Caption.") + step.name;
  // Guards that the collected list really includes these two steps' keys.
  EXPECT_TRUE(keys.contains(QStringLiteral("Caption.Offer Documents")));
  EXPECT_TRUE(keys.contains(QStringLiteral("Caption.Firma_Kundenummer")));
  for (const QString& key : keys)
    for (int language = 1; language <= 4; ++language)
      EXPECT_TRUE(NvtLib::translator().Lookup(key, language).has_value()) << key.toStdString() << " " << language;
}

// The join box starts unchecked, and checking it must survive closing and unloading the window.
TEST_F(MoveCustomerTest, TheJoinOptionIsRemembered) {
  frmFlytAlt* w = window();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(child<QCheckBox>(w, "chkConcat")->isChecked());
  child<QCheckBox>(w, "chkConcat")->setChecked(true);
  w->close();
  FormRegistry::Unregister(QStringLiteral("frmFlytAlt"));
  // Processes pending deferred deletions, so the old window is gone before a new one loads.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RegisterCustomers();
  w = window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(child<QCheckBox>(w, "chkConcat")->isChecked());
  // The reloaded window remembers the check, yet keeps the box disabled because no customers are
  // chosen.
  EXPECT_FALSE(child<QCheckBox>(w, "chkConcat")->isEnabled());
}

}  // namespace
