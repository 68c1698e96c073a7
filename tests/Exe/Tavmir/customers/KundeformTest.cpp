// The customer editor on a logged-on session with the main window: the rules of
// a valid row, the number's uniqueness, the salesperson and mail-stop hand-over
// to the contacts in the customer's own transaction, the delete guard, the
// duplicate check, and the ways the editor is opened.
#include "Changes.h"
#include "ControlSupport.h"
#include "CustomersTestSupport.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JumpBlock.h"
#include "MDIForm1.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Translator.h"
#include "kundeform.h"
#include "modConfig.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "nvtRecordGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <sqlite3.h>

namespace {

// Stands in for the move form: records the key it was opened on.
class FakeMoveForm : public QWidget, public RecordForm {
 public:
  // Returns mDisplay unchanged.
  unsigned Members() const override { return mDisplay; }
  // Only the key is kept, as text, so the guard test can compare it with QString::number of the
  // customer's key; the two string arguments are ignored.
  void Display(const Vb::Variant& id, const QString&, const QString&) override { shown << id.toString(); }
  // Keys in the order Display was called; a list with one entry means the move form was opened
  // exactly once, on that key.
  QStringList shown;
};

class KundeformTest : public CustomersWindowFixture {
 protected:
  // Every test starts from this base: the customer setup, a plain user's session, and the rows
  // that validCustomer and openNew refer to by number.
  void SetUp() override {
    setUpCustomers(1);
    // The logged-on user becomes the salesperson a new customer carries, which is why several
    // tests compare Firma_Peger_til_sælger with Session().CurrentUserNo.
    logOnAs(Who::PlainUser);
    // Trade 1 and target group (category) 1 are the ids that validCustomer and openNew put into
    // dcbBasic_1 and dcbBasic_2, so rows using them pass the required-field checks.
    execute(QStringLiteral("INSERT INTO brancher (Brancher_nummer, brancher_branche) VALUES (1, 'Trade')"));
    execute(QStringLiteral("INSERT INTO kundekategorier (kategori_nummer, kategori_text) VALUES (1, 'Target')"));
    // A second user to hand customers over to; its User_Nummer is read back by query below rather
    // than written here, so the tests use whatever number the table gives it.
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('NS', 'New Seller')"));
    // Later tests compare stored salesperson numbers and the combo value against newSeller, so it
    // must hold the row's real key.
    newSeller = number(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'NS'"));
  }

  // Reads the query's first value through value() and converts it with QVariant::toInt; a null or
  // non-numeric result reads as 0.
  static int number(const QString& sql) { return value(sql).toInt(); }

  // A customer the editor finds valid: trade, target group, priority and staff filled in.
  static Rows::Customer validCustomer(const QString& name) {
    Rows::Customer customer(name);
    // Priority F lies inside the A to L range PriorityTest checks, and five employees gives the
    // staff field a value, so the row needs nothing more to save.
    customer.trade(1).category(1).set(QStringLiteral("Firma_prio"), QStringLiteral("F"));
    customer.set(QStringLiteral("Firma_antal_ansatte"), 5);
    return customer;
  }

  kundeform* editor() {
    // Loads the editor the way the application does, by its registered name; EXPECT rather than
    // ASSERT because gtest's ASSERT macros only work in functions returning void.
    auto* w = qobject_cast<kundeform*>(FormRegistry::Load(QStringLiteral("kundeform")));
    EXPECT_NE(w, nullptr);
    return w;
  }
  kundeform* openOn(int customer) {
    kundeform* w = editor();
    // Display moves the editor to the given key; the RecordID check makes a wrong key fail here
    // rather than in the later expectations about the row.
    w->Display(customer);
    EXPECT_EQ(w->RecordID().toString(), QString::number(customer));
    return w;
  }
  kundeform* openNew(const QString& name) {
    kundeform* w = editor();
    // DisplayNew starts an added row; the name and both required combos are then filled, so the
    // salesperson and the priority F are the editor's own presets, as the first test shows.
    w->DisplayNew(nullptr);
    child<nvtTextBox>(w, "txe_4")->SetText(name);
    child<nvtBasicCombo>(w, "dcbBasic_1")->SetValue(1);
    child<nvtBasicCombo>(w, "dcbBasic_2")->SetValue(1);
    return w;
  }
  // The refresh timer's runs after a move: the pages' state, the row count, then the row's own parts.
  static void refresh(kundeform* w) {
    // Each run does one stage, in this order; TheFirstRefreshAfterABindOnlyCompletesTheCount shows
    // the contacts count appears only on the third run, so fewer calls leave parts of the page
    // unset.
    for (int i = 0; i < 3; ++i) w->RepositionRefresh();
  }
  // A real mouse click on cmdOK runs the editor's whole OK path, including every question, which
  // is answered from what the test queued on dialogs beforehand.
  static void ok(kundeform* w) { QTest::mouseClick(child<QPushButton>(w, "cmdOK"), Qt::LeftButton); }

  // User_Nummer of the user 'NS', set in SetUp; it stays 0 until SetUp has run.
  int newSeller = 0;
};

TEST_F(KundeformTest, ANewCustomerIsStoredWithItsPresetsAndBlanksAsZero) {
  // A new row with only name, trade and target group typed; the priority, salesperson and stamps
  // come from the editor.
  kundeform* w = openNew(QStringLiteral("Test ApS"));
  child<nvtTextBox>(w, "Text1_0")->SetText(QStringLiteral("K-7"));
  // The employees box is emptied on purpose: a blank must be stored as 0, not left null, as r[1]
  // shows.
  child<nvtTextBox>(w, "Text1_18")->SetText(QString());
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // One query reads all columns at once; the rows are addressed by position r[0] to r[6] below, in
  // the order of the SELECT list.
  const auto row = DatabaseContext::instance().Database()->Select(
      QStringLiteral("SELECT Firma_Postnummer, Firma_antal_ansatte, Firma_prio, Firma_Oprettet, Firma_Kundenummer, "
                     "Firma_Peger_til_sælger, Firma_Oprettet_af FROM Kunder WHERE Firma_Firmanavn_1 = 'Test ApS'"));
  ASSERT_EQ(row.rows.size(), 1u);
  const auto& r = row.rows.front();
  // The zip column was never touched and still reads back as the text 0.
  EXPECT_EQ(r[0].toString(), QStringLiteral("0"));
  EXPECT_EQ(r[1].toInt(), 0);
  EXPECT_EQ(r[2].toString(), QStringLiteral("F"));
  EXPECT_EQ(r[3].toDateTime().date(), QDate(2026, 12, 13));
  // The customer number is stored exactly as typed, K-7.
  EXPECT_EQ(r[4].toString(), QStringLiteral("K-7"));
  // The creator is stamped from the session: its number in the salesperson link and its id in
  // Firma_Oprettet_af.
  EXPECT_EQ(r[5].toInt(), Session().CurrentUserNo);
  EXPECT_EQ(r[6].toString(), Session().CurrentUserId);
}

// One typed customer number, whether OK saves it, and the text stored when it does; stored is read
// only when saved is true.
struct NumberCase {
  const char* name;
  const char* typed;
  bool saved;
  const char* stored;
};
// Prints the case's name in gtest's failure output instead of the struct's raw pointers.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class CustomerNumberTest : public KundeformTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(CustomerNumberTest, IsUniqueWithoutRegardToCaseAndTakenAsTyped) {
  const NumberCase& c = GetParam();
  // K-7 is taken by the first customer, so every typed value is compared against that one stored
  // number.
  validCustomer(QStringLiteral("First A/S")).number(QStringLiteral("K-7")).add();
  kundeform* w = openNew(QStringLiteral("Second A/S"));
  child<nvtTextBox>(w, "Text1_0")->SetText(QString::fromUtf8(c.typed));
  // Only a refused number queues the message; a number that saves must raise no question at all.
  if (!c.saved) dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("already used by another customer"));
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // A refused number leaves just the first customer; a saved one makes two rows.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder")), c.saved ? 2 : 1);
  if (c.saved) {
    EXPECT_EQ(
        value(QStringLiteral("SELECT Firma_Kundenummer FROM Kunder WHERE Firma_Firmanavn_1 = 'Second A/S'")).toString(),
        QString::fromUtf8(c.stored));
  }
}

// k-7 and ' K-7 ' both collide with K-7, so the comparison ignores letter case and outer blanks; '
// K-8 ' is free and stored trimmed; '*' and 'K-?' are stored literally, so neither acts as a
// wildcard in the uniqueness check.
INSTANTIATE_TEST_SUITE_P(Cases, CustomerNumberTest,
                         ::testing::Values(NumberCase{"OtherCase", "k-7", false, ""},
                                           NumberCase{"Blanks", " K-7 ", false, ""},
                                           NumberCase{"TrimmedWhenFree", " K-8 ", true, "K-8"},
                                           NumberCase{"StarIsACharacter", "*", true, "*"},
                                           NumberCase{"QuestionMarkIsACharacter", "K-?", true, "K-?"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct PriorityCase {
  const char* name;
  const char* keys;
  const char* message;  // empty: saved
  // The Firma_prio expected in the row when message is empty.
  const char* stored;
};
void PrintTo(const PriorityCase& c, std::ostream* os) { *os << c.name; }

class PriorityTest : public KundeformTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(PriorityTest, IsOneCapitalLetterFromAToL) {
  const PriorityCase& c = GetParam();
  kundeform* w = openNew(QStringLiteral("Test ApS"));
  // The preset F is cleared first so the typed keys alone make the value.
  child<nvtTextBox>(w, "Text1_17")->SetText(QString());
  // Keys go through the box's real line edit rather than SetText, so the box's keystroke handling
  // takes part; a lower-case f ends up stored as F.
  QTest::keyClicks(child<nvtTextBox>(w, "Text1_17")->editor(), QString::fromLatin1(c.keys));
  const QString message = QString::fromLatin1(c.message);
  if (!message.isEmpty()) dialogs.expectMessageBox(Desktop::MsgResult::Ok, message);
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  if (message.isEmpty()) {
    EXPECT_EQ(value(QStringLiteral("SELECT Firma_prio FROM Kunder")).toString(), QString::fromLatin1(c.stored));
  } else {
    // A refused priority stores no row at all.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder")), 0);
  }
}

// f is raised to F and saved; M lies past L and is refused; nothing typed asks for a priority.
INSTANTIATE_TEST_SUITE_P(Cases, PriorityTest,
                         ::testing::Values(PriorityCase{"LowerCaseIsRaised", "f", "", "F"},
                                           PriorityCase{"BeyondL", "M", "from A to L", ""},
                                           PriorityCase{"Empty", "", "enter a priority", ""}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(KundeformTest, TheRequiredFieldsAreCheckedInOrder) {
  // An empty name while the combos hold valid values, so the name check is the one that fails
  // first.
  kundeform* w = openNew(QString());
  // Each OK stops at the first empty field in this order: name, trade, target group, salesperson;
  // filling one lets the next check be reached.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("enter the company name"));
  ok(w);
  child<nvtTextBox>(w, "txe_4")->SetText(QStringLiteral("Test ApS"));
  child<nvtBasicCombo>(w, "dcbBasic_1")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("choose a trade"));
  ok(w);
  child<nvtBasicCombo>(w, "dcbBasic_1")->SetValue(1);
  child<nvtBasicCombo>(w, "dcbBasic_2")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("choose a target group"));
  ok(w);
  child<nvtBasicCombo>(w, "dcbBasic_2")->SetValue(1);
  // Clearing the preset salesperson shows it is checked last of the four.
  child<nvtUserCombo>(w, "dcbUser")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("responsible salesperson"));
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // None of the four refused OKs stored anything.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder")), 0);
}

// The answer to the hand-over question, and whether it must store the customer's new salesperson
// and change its two contacts.
struct CascadeCase {
  const char* name;
  Desktop::MsgResult answer;
  bool customerSaved;
  bool contactsChanged;
};
void PrintTo(const CascadeCase& c, std::ostream* os) { *os << c.name; }

class CascadeTest : public KundeformTest, public ::testing::WithParamInterface<CascadeCase> {};

TEST_P(CascadeTest, TheNewSalespersonGoesToTheContactsOnlyOnYes) {
  const CascadeCase& c = GetParam();
  // A customer with two contacts, so changing its salesperson has contacts to hand over to.
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  Rows::Contact(QStringLiteral("Anna"), customer).add();
  Rows::Contact(QStringLiteral("Bo"), customer).add();
  kundeform* w = openOn(customer);
  // Only the salesperson changes; the question about the contacts comes during OK.
  child<nvtUserCombo>(w, "dcbUser")->SetValue(newSeller);
  dialogs.expectMessageBox(c.answer, QStringLiteral("also be responsible for all contact persons"));
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Cancel stops the save, so the customer keeps the logged-on user; No and Yes both store the new
  // salesperson.
  EXPECT_EQ(number(QStringLiteral("SELECT Firma_Peger_til_sælger FROM Kunder WHERE Firma_Nummer = %1").arg(customer)),
            c.customerSaved ? newSeller : Session().CurrentUserNo);
  // Handed-over contacts carry the new number, the user's name in Kontakt_sælger and the saving
  // user's id in Kontakt_Ændret_af; the count is both contacts or none.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_Peger_til_sælger = %1 AND "
                                  "Kontakt_sælger = 'New Seller' AND Kontakt_Ændret_af = '%2'")
                       .arg(newSeller)
                       .arg(Session().CurrentUserId)),
            c.contactsChanged ? 2 : 0);
  if (c.answer == Desktop::MsgResult::Cancel) {
    // After Cancel the combo is set back to the stored salesperson and no longer reports a change.
    EXPECT_EQ(child<nvtUserCombo>(w, "dcbUser")->Value().toInt(), Session().CurrentUserNo)
        << "the combo shows the stored salesperson";
    EXPECT_FALSE(child<nvtUserCombo>(w, "dcbUser")->DataChanged());
  }
}

// Cancel keeps everything; No saves only the customer; Yes saves it and hands the salesperson to
// both contacts.
INSTANTIATE_TEST_SUITE_P(Cases, CascadeTest,
                         ::testing::Values(CascadeCase{"Cancel", Desktop::MsgResult::Cancel, false, false},
                                           CascadeCase{"No", Desktop::MsgResult::No, true, false},
                                           CascadeCase{"Yes", Desktop::MsgResult::Yes, true, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(KundeformTest, ACustomerWithoutContactsIsNotAskedAboutThem) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  kundeform* w = openOn(customer);
  // Without contacts OK asks nothing, and with no question queued the salesperson is stored at
  // once.
  child<nvtUserCombo>(w, "dcbUser")->SetValue(newSeller);
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(number(QStringLiteral("SELECT Firma_Peger_til_sælger FROM Kunder")), newSeller);
}

TEST_F(KundeformTest, TheMailStopGoesToTheContactsOnYesAndTheCustomerKeepsItsOwnFlagOnNo) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  Rows::Contact(QStringLiteral("Anna"), customer).add();
  kundeform* w = openOn(customer);
  // Turning the mail stop on asks whether it applies to every contact; No keeps it on the customer
  // only.
  child<nvtBoolField>(w, "chkMailStop")->SetValue(true);
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("mail stop apply to every person"));
  ok(w);
  EXPECT_TRUE(value(QStringLiteral("SELECT Firma_MailStop FROM Kunder")).toBool());
  // The one contact stays without a mail stop after No.
  EXPECT_FALSE(value(QStringLiteral("SELECT Kontakt_MailStop FROM Kontakt")).toBool());

  // Lifting the stop asks a question of its own; Anna's flag is still off, so Yes leaves it off.
  child<nvtBoolField>(w, "chkMailStop")->SetValue(false);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("lifting the mail stop"));
  ok(w);
  // Set again and answered Yes, the flag now reaches the contact.
  child<nvtBoolField>(w, "chkMailStop")->SetValue(true);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("mail stop apply to every person"));
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(value(QStringLiteral("SELECT Kontakt_MailStop FROM Kontakt")).toBool());
}

TEST_F(KundeformTest, AFailingSaveLeavesEveryContactAsItWas) {
  // A unique index on Firma_Telex makes any second row with the same telex fail to save.
  execute(QStringLiteral("CREATE UNIQUE INDEX OneTelex ON Kunder (Firma_Telex)"));
  validCustomer(QStringLiteral("First A/S")).add();
  // Gives T1 to the only row present at this point, First A/S; Hansen A/S is added after and keeps
  // its own telex.
  execute(QStringLiteral("UPDATE Kunder SET Firma_Telex = 'T1'"));
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  Rows::Contact(QStringLiteral("Anna"), customer).add();
  Rows::Contact(QStringLiteral("Bo"), customer).add();
  kundeform* w = openOn(customer);
  // T1 collides with First A/S, so this save is bound to fail after both questions.
  child<nvtTextBox>(w, "Text1_31")->SetText(QStringLiteral("T1"));
  child<nvtBoolField>(w, "chkMailStop")->SetValue(true);
  child<nvtUserCombo>(w, "dcbUser")->SetValue(newSeller);
  // The mail stop question comes before the salesperson question, then the failure message about
  // the duplicate.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("mail stop apply to every person"));
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("also be responsible for all contact persons"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString());  // the duplicate value
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Though both hand-overs were answered Yes, neither contact and not the customer keeps a change
  // from the failed save.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_MailStop = True")), 0);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_Peger_til_sælger = %1").arg(newSeller)),
            0);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder WHERE Firma_MailStop = True")), 0);
}

TEST_F(KundeformTest, SavingOnAMoveStampsTheRowAndStoresBlanksAsZero) {
  const int first = validCustomer(QStringLiteral("Alfa A/S")).add();
  validCustomer(QStringLiteral("Beta A/S")).add();
  // The editor opens on the first customer of its set without a Display call.
  kundeform* w = editor();
  ASSERT_EQ(w->RecordID().toString(), QString::number(first));
  // Zip and employees are emptied, which marks the row as changed.
  child<nvtTextBox>(w, "Text1_6")->SetText(QString());
  child<nvtTextBox>(w, "Text1_18")->SetText(QString());
  // Moving away from a changed row asks whether to save; Yes stores it before the move.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes);  // save the changed row?
  w->dat()->MoveNext();
  EXPECT_EQ(dialogs.unanswered(), 0);
  const auto row = DatabaseContext::instance().Database()->Select(
      QStringLiteral("SELECT Firma_Postnummer, Firma_antal_ansatte, Firma_ændret, Firma_Ændret_Af FROM Kunder "
                     "WHERE Firma_Nummer = %1")
          .arg(first));
  ASSERT_EQ(row.rows.size(), 1u);
  // Both blanks are stored as 0 on a move as well as on OK.
  EXPECT_EQ(row.rows[0][0].toString(), QStringLiteral("0"));
  EXPECT_EQ(row.rows[0][1].toInt(), 0);
  EXPECT_EQ(row.rows[0][2].toDateTime().date(), QDate(2026, 12, 13));
  // The change stamp names the logged-on user.
  EXPECT_EQ(row.rows[0][3].toString(), Session().CurrentUserId);
}

TEST_F(KundeformTest, TheDuplicateCheckLooksForTheLongestWord) {
  // The longest word wins: Hansen has six letters, Søn and A/S three.
  EXPECT_EQ(kundeform::DuplicateCheckWord(QStringLiteral("Hansen og Søn A/S")), QStringLiteral("Hansen"));
  // With ' A B ' no single word is returned; the text comes back trimmed but whole.
  EXPECT_EQ(kundeform::DuplicateCheckWord(QStringLiteral(" A B ")), QStringLiteral("A B"));
  // Among equal lengths the later word wins: Ole and Kim both have three letters and Kim is
  // returned.
  EXPECT_EQ(kundeform::DuplicateCheckWord(QStringLiteral("Ole Bo Kim")), QStringLiteral("Kim"));
  // A one-letter name gives an empty word.
  EXPECT_EQ(kundeform::DuplicateCheckWord(QStringLiteral("A")), QString());

  validCustomer(QStringLiteral("Hansen A/S")).add();
  validCustomer(QStringLiteral("Jens Hansens Eftf.")).add();
  // Hansen appears in Hansen A/S and inside Hansens of the second name; Søn og Co does not contain
  // it, hence the count of 2.
  validCustomer(QStringLiteral("Søn og Co")).add();
  kundeform* w = editor();
  // No declines looking at them; one question is queued for the two calls below.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("2 customers with a similar name"));
  w->CustomerDuplicateCheck(QStringLiteral("Hansen og Søn A/S"));
  w->CustomerDuplicateCheck(QStringLiteral("Hansen og Søn A/S"));  // the same text is not tested twice
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// One kind of dependent row: the SQL that makes it point at the customer, and the words of the
// message naming it.
struct GuardCase {
  const char* name;
  const char* insert;  // %1: the customer's key
  const char* message;
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class DeleteGuardTest : public KundeformTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(DeleteGuardTest, ACustomerWithDependentRowsStaysAndAnAdministratorIsOfferedTheMoveForm) {
  const GuardCase& c = GetParam();
  // Only an administrator is offered the move form; AnOrdinaryUserOnlySeesWhyTheCustomerStays
  // covers the plain user.
  logOnAs(Who::Administrator);
  auto* move = new FakeMoveForm;
  // Registered under frmFlytAlt, the fake is what the editor receives when it opens the move form,
  // and its shown list records the key.
  FormRegistry::Register(QStringLiteral("frmFlytAlt"), [move] { return move; });
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  // The case's %1 is replaced by the new customer's key, giving it one dependent row.
  execute(QString::fromLatin1(c.insert).arg(customer));
  kundeform* w = openOn(customer);
  // The reason comes first, then the offer to move; Yes opens the move form on the customer.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(c.message));
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Move the customer"));
  QTest::mouseClick(child<QPushButton>(w, "cmdDelete"), Qt::LeftButton);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // The customer stays in Kunder despite the delete click.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder")), 1);
  EXPECT_EQ(move->shown, QStringList{QString::number(customer)});
}

// One case per table that blocks deletion: contacts, tasks, projects, campaign participation,
// offers, cases and documents.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteGuardTest,
    ::testing::Values(
        GuardCase{"Contact", "INSERT INTO Kontakt (Kontakt_kundenummer, Kontakt_navn) VALUES (%1, 'Anna')",
                  "contact persons"},
        GuardCase{"Activity", "INSERT INTO Tasks (Task_kundenummer) VALUES (%1)", "has activities"},
        GuardCase{"Project", "INSERT INTO projekter (Projekt_firmanummer) VALUES (%1)", "has projects"},
        GuardCase{"Campaign", "INSERT INTO CampParticips (Customer) VALUES (%1)", "takes part in campaigns"},
        GuardCase{"Offer", "INSERT INTO Tilbud (t_peger_til_kunde) VALUES (%1)", "has offers"},
        GuardCase{"Case", "INSERT INTO Sagskartotek (EJDNR) VALUES (%1)", "has cases"},
        GuardCase{"Document", "INSERT INTO dokument (Dokument_kunde) VALUES (%1)", "has documents"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(KundeformTest, AnOrdinaryUserOnlySeesWhyTheCustomerStays) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  // One campaign row is enough to keep the customer.
  execute(QStringLiteral("INSERT INTO CampParticips (Customer) VALUES (%1)").arg(customer));
  kundeform* w = openOn(customer);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("takes part in campaigns"));
  // Called directly: a plain user gets the reason only, and the check reports false.
  EXPECT_FALSE(w->CheckCustomerDeletable());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(KundeformTest, DeletingACustomerTakesItsLinksAlong) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  const int other = validCustomer(QStringLiteral("Other A/S")).add();
  // Both customers get a row in each link table, so the delete must take only its own customer's
  // links.
  for (int key : {customer, other}) {
    execute(QStringLiteral("INSERT INTO Kundelink (Kundenr) VALUES (%1)").arg(key));
    execute(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, Customer) VALUES (%1, 999)").arg(key));
    execute(QStringLiteral("INSERT INTO Customer_Offer_link (Customer_no) VALUES (%1)").arg(key));
  }
  // A link where the customer is the linked one, owned by 998, must go as well.
  execute(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, Customer) VALUES (998, %1)").arg(customer));
  kundeform* w = openOn(customer);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Do you wish to delete"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("has been deleted"));
  // Yes confirms the delete; the second message reports it done.
  w->DeleteCustomer();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder WHERE Firma_Nummer = %1").arg(customer)), 0);
  // Only the other customer's rows remain: one in each table, so Cust_Cust_Links lost both the row
  // the customer owns and the row that points at it.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kundelink")), 1);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Cust_Cust_Links")), 1);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link")), 1);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link WHERE Customer_no = %1").arg(other)), 1);
}

TEST_F(KundeformTest, ANumberWhoseUseCannotBeCheckedIsNotSaved) {
  kundeform* w = openNew(QStringLiteral("Test ApS"));
  // A free number, so only the failing check can stop the save.
  child<nvtTextBox>(w, "Text1_0")->SetText(QStringLiteral("K-9"));
  // Without the main database the count cannot be read.
  const auto database = DatabaseContext::instance().Database();
  // The database is taken away for this OK only and put back straight after, so the queries below
  // can run.
  DatabaseContext::instance().SetDatabase(nullptr);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be checked"));
  ok(w);
  DatabaseContext::instance().SetDatabase(database);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // The added row stays open for another try.
  EXPECT_EQ(w->dat()->Recordset()->EditMode(), Jet::dbEditAdd) << "the new row waits";
  // Nothing reached Kunder.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder")), 0);
}

// The config switch, the stored number, whether a case row (Sagskartotek) points at the customer,
// and the lock expected on Text1_0.
struct LockCase {
  const char* name;
  bool switchOn;
  const char* number;
  bool caseRefers;
  bool locked;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class NumberLockTest : public KundeformTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(NumberLockTest, DecidesWhetherTheNumberCanBeChanged) {
  const LockCase& c = GetParam();
  setSwitch(tcfgCustomerNumberLocked, c.switchOn);
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).number(QString::fromLatin1(c.number)).add();
  // EJDNR takes the customer's key, which is the reference the lock looks for.
  if (c.caseRefers) execute(QStringLiteral("INSERT INTO Sagskartotek (EJDNR) VALUES (%1)").arg(customer));
  kundeform* w = openOn(customer);
  // Locked is read only after the three refresh stages have run.
  refresh(w);
  EXPECT_EQ(child<nvtTextBox>(w, "Text1_0")->Locked(), c.locked);
}

// Switch on locks a given number; switch off locks it once a case refers to the customer; an empty
// number stays open even with the switch on and a case present.
INSTANTIATE_TEST_SUITE_P(Cases, NumberLockTest,
                         ::testing::Values(LockCase{"SwitchOnKeepsAGivenNumber", true, "K-1", false, true},
                                           LockCase{"SwitchOffEditableWithoutCases", false, "K-1", false, false},
                                           LockCase{"SwitchOffLockedOnceACaseRefers", false, "K-1", true, true},
                                           LockCase{"AnEmptyNumberIsNeverLocked", true, "", true, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(KundeformTest, TheFirstRefreshAfterABindOnlyCompletesTheCount) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).number(QStringLiteral("K-1")).add();
  Rows::Contact(QStringLiteral("Anna"), customer).add();
  kundeform* w = openOn(customer);
  // Two runs only, to stop between the count and the contacts.
  w->RepositionRefresh();  // the pages' state settles
  w->RepositionRefresh();  // the first run after the bind
  // txtCount is still empty after the second run.
  EXPECT_TRUE(child<QLineEdit>(w, "txtCount")->text().isEmpty()) << "the contacts wait for the next run";
  // The window title already shows the position, one row of one.
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("[1 / 1]"))) << w->windowTitle().toStdString();
  w->RepositionRefresh();
  // The third run fills the count with the one contact.
  EXPECT_EQ(child<QLineEdit>(w, "txtCount")->text(), QStringLiteral("1"));
}

TEST_F(KundeformTest, TheLinkButtonShowsTheNumberOfExtraSalespersonLinks) {
  // The link button is used only with tcfgLinksOn set.
  setSwitch(tcfgLinksOn, true);
  const int linked = validCustomer(QStringLiteral("Alfa A/S")).add();
  const int other = validCustomer(QStringLiteral("Beta A/S")).add();
  // Alfa gets three Kundelink rows, Beta one, Gamma none.
  for (int key : {linked, linked, linked, other})
    execute(QStringLiteral("INSERT INTO Kundelink (Kundenr) VALUES (%1)").arg(key));
  const int none = validCustomer(QStringLiteral("Gamma A/S")).add();
  kundeform* w = openOn(linked);
  refresh(w);
  // The button shows Alfa's count alone, 3 rather than all 4 rows.
  EXPECT_EQ(child<QCheckBox>(w, "chkUser")->text(), QStringLiteral("3"));
  w->Display(none);
  refresh(w);
  // A customer without links shows ... instead of a number.
  EXPECT_EQ(child<QCheckBox>(w, "chkUser")->text(), QStringLiteral("..."));
}

TEST_F(KundeformTest, TheQuickSearchShowsTheCustomersOfThePatternOrSaysThereAreNone) {
  validCustomer(QStringLiteral("Hansen A/S")).add();
  validCustomer(QStringLiteral("Jensen ApS")).add();
  validCustomer(QStringLiteral("hansen og søn")).add();
  kundeform* w = editor();
  auto* box = child<QLineEdit>(w, "txtQuickSearch");
  // A trailing * matches names starting with hansen in any letter case: Hansen A/S and hansen og
  // søn.
  box->setText(QStringLiteral("hansen*"));
  QTest::keyClick(box, Qt::Key_Return);
  // Counted on a clone moved to the end, so the editor's own position stays on the first hit.
  auto set = w->dat()->Recordset()->Clone();
  set->MoveLast();
  EXPECT_EQ(set->RecordCount(), 2);
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Hansen A/S"));

  // Moves to the second hit so the test can see that position survive a search that finds nothing.
  w->dat()->MoveNext();
  const QString stoodOn = w->RecordID().toString();
  box->setText(QStringLiteral("Nobody*"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Nothing was found"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(w->RecordID().toString(), stoodOn) << "a search that finds nothing keeps the row the user stood on";
  set = w->dat()->Recordset()->Clone();
  set->MoveLast();
  EXPECT_EQ(set->RecordCount(), 2) << "and the set";

  // Without a wildcard the pattern is the whole name, letter case ignored.
  box->setText(QStringLiteral("jensen aps"));
  // The whole name in lower case finds Jensen ApS.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Jensen ApS"));
}

TEST_F(KundeformTest, LeavingTheZipCodeFillsTheCityOfThatZipCodeOnly) {
  execute(QStringLiteral("INSERT INTO postnummer (postnummer, [by]) VALUES ('8000', 'Aarhus C')"));
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  kundeform* w = openOn(customer);
  // Clears the box, types the zip key by key, then sends a focus-out, as leaving the box with Tab
  // would.
  auto type = [w](const QString& zip) {
    QLineEdit* e = child<nvtTextBox>(w, "Text1_6")->editor();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, zip);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
  };
  // 800 is a prefix of 8000 but fills no city: the lookup needs the whole zip code.
  type(QStringLiteral("800"));
  EXPECT_EQ(child<nvtTextBox>(w, "Text1_7")->Text(), QString()) << "the zip code is not completed";
  type(QStringLiteral("8000"));
  // The complete zip code fills the city from the postnummer row.
  EXPECT_EQ(child<nvtTextBox>(w, "Text1_7")->Text(), QStringLiteral("Aarhus C"));
}

TEST_F(KundeformTest, SwitchedToStartEmptyTheEditorOpensOnNoRowAndNewStillWorks) {
  validCustomer(QStringLiteral("Hansen A/S")).add();
  // Switched on after the customer exists and before the editor loads, so a row exists that it
  // must not show.
  setSwitch(tcfgCustomerSetStartEmpty, true);
  kundeform* w = editor();
  // No row: the key is null and the set is at both BOF and EOF.
  EXPECT_TRUE(w->RecordID().isNull());
  EXPECT_TRUE(w->dat()->Recordset()->BOF() && w->dat()->Recordset()->EOF());
  // cmdNew starts an added row even on an empty set; the salesperson and priority presets let OK
  // save with only the name and combos set.
  QTest::mouseClick(child<QPushButton>(w, "cmdNew"), Qt::LeftButton);
  child<nvtTextBox>(w, "txe_4")->SetText(QStringLiteral("Test ApS"));
  child<nvtBasicCombo>(w, "dcbBasic_1")->SetValue(1);
  child<nvtBasicCombo>(w, "dcbBasic_2")->SetValue(1);
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // The customer from the start of the test plus the new one.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder")), 2);
}

TEST_F(KundeformTest, AnOwnFieldOffersTheValuesOtherCustomersHoldWhenSwitchedOn) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  validCustomer(QStringLiteral("Jensen ApS")).add();
  // Every customer first gets Rød, then Hansen alone gets Blå, so the two values differ.
  execute(QStringLiteral("UPDATE Kunder SET egen_3 = 'Rød'"));
  execute(QStringLiteral("UPDATE Kunder SET egen_3 = 'Blå' WHERE Firma_Nummer = %1").arg(customer));
  kundeform* w = openOn(customer);
  // Own field 2 is the box txtCustom_2 and the column egen_3; with tcfgEnableUserCombos off, focus
  // and the timer leave the drop-down hidden.
  w->OwnFieldFocused(2);
  w->SubstitutionTimer();
  EXPECT_TRUE(w->SubstitutionCombo()->isHidden()) << "off unless switched on";
  setSwitch(tcfgEnableUserCombos, true);
  // With the switch on, focusing only prepares the drop-down; it appears on the timer's run.
  w->OwnFieldFocused(2);
  EXPECT_TRUE(w->SubstitutionCombo()->isHidden()) << "the timer covers the box";
  w->SubstitutionTimer();
  nvtBasicCombo* combo = w->SubstitutionCombo();
  ASSERT_FALSE(combo->isHidden());
  EXPECT_TRUE(child<QWidget>(w, "txtCustom_2")->isHidden()) << "the drop-down covers the box";
  // The values other customers hold, plus this one's own, in this order.
  EXPECT_EQ(listedValues(combo), (QStringList{QStringLiteral("Blå"), QStringLiteral("Rød")}));
  // A typed value goes into the box and is stored with the row.
  combo->editor()->selectAll();
  QTest::keyClick(combo->editor(), Qt::Key_Backspace);
  QTest::keyClicks(combo->editor(), QStringLiteral("Grøn"));
  EXPECT_EQ(child<nvtTextBox>(w, "txtCustom_2")->Text(), QStringLiteral("Grøn"));
  w->SubstitutionTimer();  // no box named: uncover
  EXPECT_FALSE(child<QWidget>(w, "txtCustom_2")->isHidden());
  EXPECT_TRUE(combo->isHidden());
  // The typed value is stored in egen_3 with the row.
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT egen_3 FROM Kunder WHERE Firma_Nummer = %1").arg(customer)).toString(),
            QStringLiteral("Grøn"));
}

// The editor follows what is stored elsewhere: a contact person of its customer, and new customer codes,
// make it read its row again; another customer's contact does not.
TEST_F(KundeformTest, AContactOfItsCustomerOrNewCodesStoredElsewhereReadTheRowAgain) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  const int other = validCustomer(QStringLiteral("Jensen ApS")).add();
  kundeform* w = openOn(customer);
  // Changes the stored name behind the editor, so only a reread can show it.
  const auto renamed = [&](const char* to) {
    execute(QStringLiteral("UPDATE Kunder SET Firma_Firmanavn_1 = '%1' WHERE Firma_Nummer = %2")
                .arg(QString::fromUtf8(to))
                .arg(customer));
  };
  // What the editor shows in the name box at the time of the call.
  const auto name = [&] { return child<nvtTextBox>(w, "txe_4")->Text(); };
  renamed("Hansen & Co");
  // A contact of another customer is announced: the editor keeps its old name.
  Changes::Announce(Changes::Record::Contact, 3, CustomerNo(other));
  EXPECT_EQ(name(), QStringLiteral("Hansen A/S"));
  // The same announcement for its own customer rereads the row.
  Changes::Announce(Changes::Record::Contact, 3, CustomerNo(customer));
  EXPECT_EQ(name(), QStringLiteral("Hansen & Co"));
  renamed("Hansen og Søn");
  // New customer codes reread the row too.
  Changes::Announce(Changes::Record::CustomerCodes);
  EXPECT_EQ(name(), QStringLiteral("Hansen og Søn"));
  Changes::Announce(Changes::Record::ContactCodes);  // not the customer's codes
  renamed("Hansen");
  EXPECT_EQ(name(), QStringLiteral("Hansen og Søn"));
}

TEST_F(KundeformTest, TheContactsGridKeepsTheColumnWidthsTheUserLeft) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  kundeform* w = openOn(customer);
  auto* grid = child<nvtRecordGrid>(w, "SSDBGrid1");
  // A width of 173 pixels, read back through the column's Width below in the grid's own unit.
  grid->horizontalHeader()->resizeSection(1, 173);
  const double twips = grid->Columns(1)->Width();
  // Unloaded for real, as the registry check shows, so the reopened editor is a new object that
  // must restore the width.
  modFormUtil::UnloadForm(w);
  settle();
  ASSERT_EQ(FormRegistry::Loaded(QStringLiteral("kundeform")), nullptr);
  w = openOn(customer);
  grid = child<nvtRecordGrid>(w, "SSDBGrid1");
  EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), twips);
}

TEST_F(KundeformTest, TheCustomerSearchOfTheSearchMenuOpensItsHitInTheEditor) {
  validCustomer(QStringLiteral("Jensen ApS")).add();
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  // Menu enabling is brought up to date so the action's state matches the session before it is
  // triggered.
  main().UpdateMenuEnabling();
  action(QStringLiteral("mnuSearchCustomers"))->trigger();
  EXPECT_EQ(Session().SearchOrigin, 3);
  QWidget* search = FormRegistry::Loaded(QStringLiteral("skund"));
  ASSERT_NE(search, nullptr);
  child<QLineEdit>(search, "Text1_0")->setText(QStringLiteral("Hansen*"));
  // The search button runs the Hansen* search.
  QTest::mouseClick(child<QPushButton>(search, "Command3D1"), Qt::LeftButton);
  // Lets the queued events run, so the search can hand its hit over and close.
  settle();
  auto* w = qobject_cast<kundeform*>(FormRegistry::Loaded(QStringLiteral("kundeform")));
  // With one hit the editor opens on it without a list to choose from.
  ASSERT_NE(w, nullptr) << "one hit opens at once in the editor";
  EXPECT_FALSE(w->isHidden());
  EXPECT_EQ(w->RecordID().toString(), QString::number(customer));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skund")), nullptr) << "the search closed";
}

TEST_F(KundeformTest, TheCustomerCardOpensTheEditorOnItsRowAndPage) {
  validCustomer(QStringLiteral("Alfa A/S")).add();
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  RecordForm* card = FormRegistry::Record(QStringLiteral("kontaktform"));
  ASSERT_NE(card, nullptr);
  // The card shows the customer by its key.
  card->Display(Vb::Variant(customer));
  auto* cardWindow = FormRegistry::Loaded(QStringLiteral("kontaktform"));
  // cmdNotes opens the editor on that row at page 3.
  QTest::mouseClick(child<QPushButton>(cardWindow, "cmdNotes"), Qt::LeftButton);
  auto* w = qobject_cast<kundeform*>(FormRegistry::Loaded(QStringLiteral("kundeform")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->RecordID().toString(), QString::number(customer));
  EXPECT_EQ(child<QTabWidget>(w, "SSIndexTab1")->currentIndex(), 3) << "the notes page";
  // cmdEdit brings the same editor back to page 0, still on the same row.
  QTest::mouseClick(child<QPushButton>(cardWindow, "cmdEdit"), Qt::LeftButton);
  EXPECT_EQ(child<QTabWidget>(w, "SSIndexTab1")->currentIndex(), 0);
  EXPECT_EQ(w->RecordID().toString(), QString::number(customer));
}

TEST_F(KundeformTest, OpensFromFileNewTheJumpQueueAndTheProtocol) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  main().UpdateMenuEnabling();
  // File, New opens the editor on an added row with the priority preset F.
  action(QStringLiteral("mnuNew_5"))->trigger();
  auto* w = qobject_cast<kundeform*>(FormRegistry::Loaded(QStringLiteral("kundeform")));
  ASSERT_NE(w, nullptr) << "File -> New customer opens the editor";
  EXPECT_EQ(w->dat()->Recordset()->EditMode(), Jet::dbEditAdd);
  EXPECT_EQ(child<nvtTextBox>(w, "Text1_17")->Text(), QStringLiteral("F"));
  // Drops the added row, so the jump below starts with no pending row.
  modStdDataCtl::Std_Data_Cancel(w->dat());

  // A jump to a customer record (record kind 2) opens the editor on it.
  w->hide();
  JumpBlock::Instance().DisplayRecord(2, Vb::Variant(customer));
  EXPECT_FALSE(w->isHidden());
  EXPECT_EQ(w->RecordID().toString(), QString::number(customer));
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Hansen A/S"));

  // The card and the search result hand over their set through the protocol.
  auto set = DatabaseContext::instance().Database()->OpenRecordset(
      QStringLiteral("SELECT * FROM Kunder WHERE Firma_Nummer = %1").arg(customer), Jet::dbOpenDynaset);
  RecordForm* form = FormRegistry::Record(QStringLiteral("kundeform"));
  ASSERT_NE(form, nullptr);
  // DisplaySet hands over a set and a page index; the editor shows the set's row on page 3.
  form->DisplaySet(set, 3);
  EXPECT_EQ(child<QTabWidget>(w, "SSIndexTab1")->currentIndex(), 3);
  EXPECT_EQ(w->RecordID().toString(), QString::number(customer));
}

// The answers the user gave before a save that failed count again on the next OK.
TEST_F(KundeformTest, AfterAFailedSaveTheNextOkAsksAboutTheMailStopAgainAndHandsItOn) {
  execute(QStringLiteral("CREATE UNIQUE INDEX OneTelex ON Kunder (Firma_Telex)"));
  validCustomer(QStringLiteral("First A/S")).add();
  execute(QStringLiteral("UPDATE Kunder SET Firma_Telex = 'T1'"));
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  Rows::Contact(QStringLiteral("Anna"), customer).add();
  kundeform* w = openOn(customer);
  // T1 collides on the unique index, so this first OK fails after the mail stop question.
  child<nvtTextBox>(w, "Text1_31")->SetText(QStringLiteral("T1"));
  child<nvtBoolField>(w, "chkMailStop")->SetValue(true);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("mail stop apply to every person"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString());  // the duplicate value
  ok(w);
  // The Yes given to the failed save changed no contact.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_MailStop = True")), 0);

  // A free telex value; the next OK asks about the mail stop again.
  child<nvtTextBox>(w, "Text1_31")->SetText(QStringLiteral("T2"));
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("mail stop apply to every person"));
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(
      value(QStringLiteral("SELECT Firma_MailStop FROM Kunder WHERE Firma_Nummer = %1").arg(customer)).toBool());
  // The stop now reaches the one contact together with the saved customer.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_MailStop = True")), 1);
}

TEST_F(KundeformTest, ARowAnotherUserChangedIsAskedAboutWithTheFileFreeAndNoWritesItOver) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  Rows::Contact(QStringLiteral("Anna"), customer).add();
  kundeform* w = openOn(customer);
  // For this scope LockPeekingDialogs replaces the fixture's dialogs and records, for each
  // question, whether the file was free when it was asked; anything unexpected fails the test
  // through the handler.
  LockPeekingDialogs peeking;
  peeking.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
  Desktop::ScopedDialogs scope(peeking);
  child<nvtTextBox>(w, "Text1_31")->SetText(QStringLiteral("T9"));
  child<nvtBoolField>(w, "chkMailStop")->SetValue(true);
  // Changed after the editor read the row, so the save meets another user's change.
  execute(QStringLiteral("UPDATE Kunder SET Firma_Land = 'Norge' WHERE Firma_Nummer = %1").arg(customer));
  peeking.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("mail stop apply to every person"));
  // No keeps the editor's values and writes them over the other change.
  peeking.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("changed by other user"));
  ok(w);
  EXPECT_EQ(peeking.unanswered(), 0);
  // Both questions, mail stop and the other user's change, were asked with the file free.
  EXPECT_EQ(peeking.freeWhenAsked, (std::vector<bool>{true, true})) << "no question waits with the file locked";
  // The editor's T9 is what is stored.
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_Telex FROM Kunder")).toString(), QStringLiteral("T9"));
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_MailStop = True")), 1)
      << "the hand-over ran again with the save that was stored";
}

// OK right after a changed name: the check for namesakes comes first, and each answer
// leads on as the OK's steps say.
struct NamesakeCase {
  const char* name;
  Desktop::MsgResult answer;
  bool savedAtOnce;
};
void PrintTo(const NamesakeCase& c, std::ostream* os) { *os << c.name; }

class NamesakeTest : public KundeformTest, public ::testing::WithParamInterface<NamesakeCase> {};

TEST_P(NamesakeTest, OkFromTheNameFieldAsksOnceAndSavesUnlessTheUserInspects) {
  validCustomer(QStringLiteral("Hansen A/S")).add();
  kundeform* w = openNew(QStringLiteral("Hansen og Søn"));
  // Shown, activated and focused in the name box, so OK starts from the name field and the
  // namesake check runs first.
  modFormUtil::OuterWindow(w)->show();
  QApplication::setActiveWindow(w->window());
  child<nvtTextBox>(w, "txe_4")->editor()->setFocus();
  // One stored Hansen is similar to Hansen og Søn.
  dialogs.expectMessageBox(GetParam().answer, QStringLiteral("1 customers with a similar name"));
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  const QString saved = QStringLiteral("SELECT COUNT(*) FROM Kunder WHERE Firma_Firmanavn_1 = 'Hansen og Søn'");
  EXPECT_EQ(number(saved), GetParam().savedAtOnce ? 1 : 0);
  // After Yes the dbcDup list with the namesakes is shown and nothing is saved yet.
  EXPECT_EQ(child<nvtBasicCombo>(w, "dbcDup")->isVisible(), !GetParam().savedAtOnce) << "Yes shows the namesakes";
  if (GetParam().savedAtOnce) return;
  // Having looked, the user saves with the next OK; the same name is not tested twice.
  ok(w);
  EXPECT_EQ(number(saved), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, NamesakeTest,
                         ::testing::Values(NamesakeCase{"No", Desktop::MsgResult::No, true},
                                           NamesakeCase{"Yes", Desktop::MsgResult::Yes, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(KundeformTest, AnUntouchedNewCustomerClosesWithoutAQuestionAndStoresNothing) {
  validCustomer(QStringLiteral("Hansen A/S")).add();
  kundeform* w = editor();
  w->DisplayNew(nullptr);
  ASSERT_EQ(w->dat()->Recordset()->EditMode(), Jet::dbEditAdd);
  // Closing the frame of an added row nobody typed into asks nothing and adds nothing.
  modFormUtil::OuterWindow(w)->close();
  settle();
  EXPECT_EQ(dialogs.asked().size(), 0u);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kunder")), 1);

  // Presets the user kept are stored once something is typed.
  w = openNew(QStringLiteral("Test ApS"));
  ok(w);
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_prio FROM Kunder WHERE Firma_Firmanavn_1 = 'Test ApS'")).toString(),
            QStringLiteral("F"));
}

TEST_F(KundeformTest, CancelAndEscapeHideTheWholeWindow) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  main().show();
  kundeform* w = openOn(customer);
  // The editor sits in a frame inside the main window; Cancel and Escape must hide that frame, not
  // only the editor.
  QWidget* frame = modFormUtil::OuterWindow(w);
  ASSERT_NE(frame, static_cast<QWidget*>(w)) << "the editor lies in a window of the main window";
  ASSERT_FALSE(frame->isHidden());
  QTest::mouseClick(child<QPushButton>(w, "cmdCancel"), Qt::LeftButton);
  EXPECT_TRUE(frame->isHidden()) << "no empty frame stays behind";

  w = openOn(customer);
  frame = modFormUtil::OuterWindow(w);
  ASSERT_FALSE(frame->isHidden());
  // Escape is pressed inside the name box.
  QTest::keyClick(child<nvtTextBox>(w, "txe_4")->editor(), Qt::Key_Escape);
  EXPECT_TRUE(frame->isHidden());
}

// The editor fits the main window's workspace on a 1366 x 768 screen, and its boxes
// show what they usually hold.
TEST_F(KundeformTest, TheEditorFitsASmallScreenWithBoxesWideEnoughForTheirContents) {
  main().show();
  kundeform* w = editor();
  // The window with its frame in the main window's workspace.
  QWidget* frame = modFormUtil::OuterWindow(w);
  ASSERT_NE(frame, static_cast<QWidget*>(w));
  // The frame's preferred size must fit a 1366 x 768 screen.
  const QSize hint = frame->sizeHint();
  EXPECT_LE(hint.width(), 1366);
  EXPECT_LE(hint.height(), 650) << "OK, Cancel and the navigator stay on the screen";
  frame->show();
  // Resized to the hint, with events processed, so the layout has set each box's width.
  frame->resize(hint);
  QApplication::processEvents();
  struct Box {
    const char* name;
    const char* usual;
  };
  const Box boxes[] = {{"txe_4", "Havblik Boligservice og Ejendomsadministration"},
                       {"txe_5", "Kongens Nytorv 128, 3. sal th."},
                       {"txe_0", "+45 33 12 34 56"},
                       {"txe_2", "kundeservice@havblik-boligservice.dk"},
                       {"Text1_7", "Frederiksberg C"}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    QLineEdit* e = child<nvtTextBox>(w, b.name)->editor();
    // Each box must be at least as wide as its usual text in its own font.
    EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QString::fromUtf8(b.usual)));
  }
  QLineEdit* quick = child<QLineEdit>(w, "txtQuickSearch");
  // The pattern plus 20 pixels of room.
  EXPECT_GE(quick->width(), quick->fontMetrics().horizontalAdvance(QStringLiteral("Havblik*")) + 20);
}

TEST_F(KundeformTest, TheContactsPagesNewOpensTheContactEditorOnThePagesSet) {
  const int customer = validCustomer(QStringLiteral("Hansen A/S")).add();
  Rows::Contact(QStringLiteral("Anna"), customer).add();
  Rows::Contact(QStringLiteral("Bo"), customer).add();
  // Carl belongs to another customer and must stay outside the set.
  Rows::Contact(QStringLiteral("Carl"), validCustomer(QStringLiteral("Other ApS")).add()).add();
  kundeform* w = openOn(customer);
  // The refresh runs come before cmdNewP.
  refresh(w);
  QTest::mouseClick(child<QPushButton>(w, "cmdNewP"), Qt::LeftButton);
  auto* contacts = FormRegistry::Loaded(QStringLiteral("kontaktk"));
  ASSERT_NE(contacts, nullptr);
  auto* data = child<Controls::DataControl>(contacts, "Data1");
  ASSERT_EQ(data->Recordset()->EditMode(), Jet::dbEditAdd);
  // The added contact already points at this customer.
  EXPECT_EQ(child<nvtCustomerCombo>(contacts, "dcbCustomer")->Value().toInt(), customer);
  auto set = data->Recordset()->Clone();
  set->MoveLast();
  // Anna, Bo and the new row make 2 once counted: the new row is not yet among them.
  EXPECT_EQ(set->RecordCount(), 2) << "the new contact joins the customer's own contacts";
  // Cancels the added contact, so no row is left behind.
  modStdDataCtl::Std_Data_Cancel(data);
}

}  // namespace
