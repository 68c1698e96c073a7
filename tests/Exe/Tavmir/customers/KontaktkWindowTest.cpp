// The contact-person editor on a logged-on session: the names that follow each
// other, the zip completion, the checks before a save, New while a row is
// changed, the mail-stop question, moving a contact to another customer (and a
// save that fails moving nothing), the delete guards and the delete with the
// contact's links, and the roads that open the editor. The customer card and
// the customer editor are stand-ins that record their refreshes.
#include "Changes.h"
#include "ControlSupport.h"
#include "CustomersTestSupport.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JumpBlock.h"
#include "MDIForm1.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "Opener.h"
#include "RecordForm.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Translator.h"
#include "kontaktform.h"
#include "kontaktk.h"
#include "kundeform.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modStdDataCtl.h"
#include "nvtRecordGrid.h"
#include "skontakt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace {

// Stands in for the customer card and the customer editor, following the contact persons
// stored as they do: records "<form>.DataUpdated:<customer>" and "<form>.Display:<customer>".
class FakeCustomerWindow : public QWidget, public RecordForm {
 public:
  // Subscribes to contact changes, so each announced contact change becomes a DataUpdated call
  // with that change's customer. This is why a save or delete in the editor shows up in calls even
  // though the editor never calls the fake directly.
  FakeCustomerWindow(QString name, QStringList* calls) : name_(std::move(name)), calls_(calls) {
    Changes::Follow(this, {Changes::Record::Contact},
                    [this](const Changes::Change& c) { DataUpdated(Vb::Variant(c.customer)); });
  }
  // Only the Display and DataUpdated bits are set, so a caller that checks Members sees just these
  // two entry points on the fake.
  unsigned Members() const override { return mDisplay | mDataUpdated; }
  // Appends the form name, ".DataUpdated:" and the id as text; for a customer id of 2 on the card
  // this records "kontaktform.DataUpdated:2".
  void DataUpdated(const Vb::Variant& id) override {
    *calls_ << name_ + QStringLiteral(".DataUpdated:") + id.toString();
  }
  // Both text arguments are ignored; only the id goes into the record, so tests can match on the
  // form and the customer alone.
  void Display(const Vb::Variant& id, const QString&, const QString&) override {
    *calls_ << name_ + QStringLiteral(".Display:") + id.toString();
  }

 private:
  // The registry name the fake was built for; it is the prefix of every record, so one list can
  // tell the card from the editor.
  QString name_;
  // Points at the fixture's list and is not owned; the fixture must outlive every fake it
  // registers.
  QStringList* calls_;
};

// Fixture for the contact editor: two customers, an administrator session, the card and customer
// editor replaced by recording fakes, and one contact (jens) on customer alfa.
class KontaktkTest : public CustomersWindowFixture {
 protected:
  // The fakes are registered before any form is loaded, so every later Load of those two names
  // builds a fake instead of a real window.
  void SetUp() override {
    setUpCustomers(2);
    logOnAs(Who::Administrator);
    for (const char* name : {"kontaktform", "kundeform"}) {
      const QString form = QString::fromLatin1(name);
      // form is captured by value, so each factory keeps its own name after the loop's QString
      // goes out of scope.
      FormRegistry::Register(form, [this, form] { return new FakeCustomerWindow(form, &calls); });
    }
    // Keys returned by add() are kept for the SQL checks and for opening rows; beta starts with no
    // contacts.
    alfa = Rows::Customer(QStringLiteral("Alfa A/S")).add();
    beta = Rows::Customer(QStringLiteral("Beta ApS")).add();
    jens = Rows::Contact(QStringLiteral("Jens Hansen"), alfa).add();
  }
  // Reads one column of the jens row straight from the database, not from the editor's boxes, so a
  // check sees what a save really stored. The column name is bracketed so names with non-ASCII
  // letters can be passed.
  QVariant contactField(const char* field) const {
    return value(
        QStringLiteral("SELECT [%1] FROM Kontakt WHERE Kontakt_nummer = %2").arg(QLatin1String(field)).arg(jens));
  }
  // qobject_cast gives null if the registry returns anything but a kontaktk, which is why each
  // test asserts the pointer before use.
  static kontaktk* editor() { return qobject_cast<kontaktk*>(FormRegistry::Load(QStringLiteral("kontaktk"))); }
  // Shows one contact by key; when the load fails it returns null without calling Display.
  kontaktk* open(int contact) {
    kontaktk* w = editor();
    if (w) w->Display(Vb::Variant(contact));
    return w;
  }
  // Reaches the QLineEdit inside an nvtTextBox, so key clicks travel the same path a user's typing
  // does.
  static QLineEdit* edit(kontaktk* w, const char* name) { return child<nvtTextBox>(w, name)->editor(); }
  // Select all and Backspace empty the box through key events, so the box's own change handlers
  // fire for each step, unlike a plain setText. An empty text leaves the box cleared.
  static void retype(QLineEdit* e, const QString& text) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
  }
  // The user picks another customer in the customer picker.
  static void pickCustomer(kontaktk* w, const QString& name) {
    // The combo's editor is typed into like any box; the name must match a customer for a value to
    // be taken.
    auto* combo = child<nvtCustomerCombo>(w, "dcbCustomer");
    retype(combo->editor(), name);
    // Turns the typed name into the combo's value at once, so the test can read Value() right
    // after without moving focus.
    combo->commitPending();
  }
  // The state comes from Data1's recordset, so dsAdding or dsEditing reflect the data control, not
  // the window's widgets.
  static modStdDataCtl::DataStateCode state(kontaktk* w) {
    return modStdDataCtl::DataState(child<Controls::DataControl>(w, "Data1")->Recordset());
  }

  // Zero until SetUp stores the keys that add() returned.
  int alfa = 0, beta = 0, jens = 0;
  // Collects the fakes' records; tests clear it just before the step whose refreshes they check.
  QStringList calls;
};

// The caption names the place of the row in the set and its contact, after
// every move through the navigator.
TEST_F(KontaktkTest, TheCaptionFollowsTheRowMovedTo) {
  // A second contact on beta gives the ordered set two rows, so both ends of the caption can be
  // checked.
  Rows::Contact(QStringLiteral("Karen Jensen"), beta).add();
  kontaktk* w = editor();
  ASSERT_NE(w, nullptr);
  // Ordered by key, so the jens row, added first, is position 1 of 2.
  w->DisplaySet(db()->OpenRecordset(QStringLiteral("SELECT * FROM Kontakt ORDER BY Kontakt_nummer"), Jet::dbOpenDynaset,
                                    Jet::dbSeeChanges));
  // The caption ends in " [position / count] - name"; here the set has two rows and the first is
  // shown.
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" [1 / 2] - Jens Hansen"))) << w->windowTitle().toStdString();
  auto* data = child<Controls::DataControl>(w, "Data1");
  // Each move must rewrite the caption, not only the first display.
  data->MoveLast();
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" [2 / 2] - Karen Jensen"))) << w->windowTitle().toStdString();
  data->MovePrevious();
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" [1 / 2] - Jens Hansen"))) << w->windowTitle().toStdString();
  // A set larger than the keys read at open.
  for (int i = 0; i < 300; ++i) Rows::Contact(QStringLiteral("Kontakt %1").arg(i, 3, 10, QChar(u'0')), beta).add();
  // 300 more rows make 302 in all, more than the keys read when the set opens, so the count in the
  // caption must cover rows not yet read.
  w->DisplaySet(db()->OpenRecordset(QStringLiteral("SELECT * FROM Kontakt"), Jet::dbOpenDynaset, Jet::dbSeeChanges));
  // The set is unordered, so this expects jens first because it was inserted first.
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" [1 / 302] - Jens Hansen"))) << w->windowTitle().toStdString();
  data->MoveNext();
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" [2 / 302] - Karen Jensen"))) << w->windowTitle().toStdString();
  data->MoveFirst();
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" [1 / 302] - Jens Hansen"))) << w->windowTitle().toStdString();
  data->MoveLast();
  // The loop pads i to three digits, e.g. 7 becomes "Kontakt 007", so the last row is "Kontakt
  // 299".
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" [302 / 302] - Kontakt 299")))
      << w->windowTitle().toStdString();
}

TEST_F(KontaktkTest, TheFullNameAndTheFirstAndLastNamesFollowWhatTheUserTypes) {
  // One row of the composition cases: what goes into the first-name and last-name boxes, and the
  // full name expected in txe_4.
  struct Case {
    const char* first;
    const char* last;  // typed in this order: first names, then last name
    const char* full;
  };
  // The cases show the rules: both parts join as "first last"; an empty part leaves the other
  // alone; a last name holding a comma switches to "last, first", giving "Hansen,, Jens".
  const Case cases[] = {
      {"Jens", "Hansen", "Jens Hansen"},
      {"", "Hansen", "Hansen"},
      {"Jens", "", "Jens"},
      {"Jens", "Hansen,", "Hansen,, Jens"},  // the box typed in holds a comma
  };
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    retype(edit(w, "txtNames_0"), QString::fromUtf8(c.first));
    retype(edit(w, "txtNames_1"), QString::fromUtf8(c.last));
    // Clearing the last name makes it the last box typed; retyping the first name restores the
    // order the expected full name assumes.
    if (!*c.last) retype(edit(w, "txtNames_0"), QString::fromUtf8(c.first));  // the last word typed was the first name
    // txe_4 is the full-name box that the two name boxes feed.
    EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QString::fromUtf8(c.full));
  }
  // Typing the full name splits it back.
  struct Split {
    const char* full;
    const char* first;
    const char* last;
  };
  // The split cases: with a comma, the part after it is the first names; without one, a multi-word
  // first name and a multi-word last name each stay whole.
  for (const Split& s : {Split{"Hansen, Jens", "Jens", "Hansen"}, Split{"Jens Hansen", "Jens", "Hansen"},
                         Split{"Anne Marie van der Berg", "Anne Marie", "van der Berg"}}) {
    SCOPED_TRACE(s.full);
    retype(edit(w, "txe_4"), QString::fromUtf8(s.full));
    EXPECT_EQ(child<nvtTextBox>(w, "txtNames_0")->Text(), QString::fromUtf8(s.first));
    EXPECT_EQ(child<nvtTextBox>(w, "txtNames_1")->Text(), QString::fromUtf8(s.last));
    // The split must not compose the full name again, or "Hansen, Jens" would come back as "Jens
    // Hansen".
    EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QString::fromUtf8(s.full)) << "the split does not feed back";
  }
}

TEST_F(KontaktkTest, AZipCodeTypedInPartIsCompletedWithItsCity) {
  // Two four-digit zips and one three-digit zip, so a partial entry can match more than one row.
  execute(QStringLiteral("INSERT INTO Postnummer (Postnummer, [By]) VALUES ('8000', 'Aarhus C')"));
  execute(QStringLiteral("INSERT INTO Postnummer (Postnummer, [By]) VALUES ('8200', 'Aarhus N')"));
  // This row is what the partial and wildcard cases below expect to land on.
  execute(QStringLiteral("INSERT INTO Postnummer (Postnummer, [By]) VALUES ('800', 'Kort')"));
  struct Case {
    const char* typed;
    const char* zip;
    const char* city;
  };
  // "80" and "8*0" both complete to the three-digit row, "820" to the one zip it starts, an exact
  // zip stays as typed, and "99" matches nothing, keeping the zip and leaving the city empty.
  const Case cases[] = {{"80", "800", "Kort"},
                        {"820", "8200", "Aarhus N"},
                        {"8*0", "800", "Kort"},
                        {"8000", "8000", "Aarhus C"},
                        {"99", "99", ""}};
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The city is cleared first so a city left from the previous case cannot make the no-match
    // case pass.
    child<nvtTextBox>(w, "Text1_4")->SetText(QString());
    QLineEdit* zip = edit(w, "Text1_3");
    retype(zip, QString::fromUtf8(c.typed));
    // Key clicks do not leave the box, so editingFinished is emitted by hand to start the
    // completion.
    emit zip->editingFinished();
    EXPECT_EQ(child<nvtTextBox>(w, "Text1_3")->Text(), QString::fromUtf8(c.zip));
    EXPECT_EQ(child<nvtTextBox>(w, "Text1_4")->Text(), QString::fromUtf8(c.city));
  }
}

TEST_F(KontaktkTest, TheChecksBeforeASaveComeInOrderAndStoreNothing) {
  // The administrator's user number, used to check that the editor refuses it as salesperson.
  const int admin = value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'KQ'")).toInt();
  struct Case {
    const char* message;
    QVariant salesperson;
    const char* name;
    bool customer;
  };
  // Each case fills every check before its own, so only that one fails: admin as salesperson, no
  // salesperson, no name, then no customer. The order of messages is the order of the checks.
  const Case cases[] = {
      {"Gobnak kan ikke bruges som sælger", admin, "", false},
      {"Der skal vælges en ansvarlig sælger", QVariant(), "", false},
      {"Der er ikke tastet navn", Session().CurrentUserNo, "", false},
      {"Der skal indtastes en kunde", Session().CurrentUserNo, "Ny Person", false},
  };
  kontaktk* w = editor();
  ASSERT_NE(w, nullptr);
  const int before = value(QStringLiteral("SELECT COUNT(*) FROM Kontakt")).toInt();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // No customer is preset in any case, which only the last case reaches.
    w->DisplayNew(c.customer ? QVariant(alfa) : QVariant(), nullptr);
    ASSERT_EQ(state(w), modStdDataCtl::dsAdding);
    child<nvtUserCombo>(w, "dcbUser")->SetValue(c.salesperson);
    child<nvtTextBox>(w, "txe_4")->SetText(QString::fromUtf8(c.name));
    // The expected box answers with Ok and must contain the case's text.
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(c.message));
    EXPECT_FALSE(w->SaveContact());
    EXPECT_EQ(dialogs.unanswered(), 0);
    EXPECT_EQ(state(w), modStdDataCtl::dsAdding) << "the row stays for correction";
    // Drops the unsaved row so each case starts from a fresh new row.
    child<Controls::DataControl>(w, "Data1")->CancelUpdate();
  }
  // None of the refused saves may have written a row.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontakt")).toInt(), before);

  // All filled: the new contact is stored with its presets.
  w->DisplayNew(QVariant(beta), nullptr);
  child<nvtTextBox>(w, "txe_4")->SetText(QStringLiteral("Ny Person"));
  EXPECT_TRUE(w->SaveContact());
  EXPECT_EQ(value(QStringLiteral("SELECT Kontakt_Kundenummer FROM Kontakt WHERE Kontakt_navn = 'Ny Person'")).toInt(),
            beta);
  // The stored salesperson is the name of the logged-on user, and the created-by column holds its
  // user id.
  EXPECT_EQ(value(QStringLiteral("SELECT Kontakt_Sælger FROM Kontakt WHERE Kontakt_navn = 'Ny Person'")).toString(),
            QStringLiteral("User AD"));
  EXPECT_EQ(
      value(QStringLiteral("SELECT Kontakt_Oprettet_af FROM Kontakt WHERE Kontakt_navn = 'Ny Person'")).toString(),
      QStringLiteral("AD"));
}

TEST_F(KontaktkTest, NewWhileARowIsChangedKeepsTheChange) {
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // Puts the cursor at the end so " Jr" is appended to the name.
  edit(w, "txe_4")->end(false);
  QTest::keyClicks(edit(w, "txe_4"), QStringLiteral(" Jr"));
  // The typed change has put the recordset into editing before the click.
  ASSERT_EQ(state(w), modStdDataCtl::dsEditing);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Gem eller fortryd"));
  // Clicking Command3D2 while a change is pending must only warn; the row stays in editing with
  // the typed text intact.
  QTest::mouseClick(child<QPushButton>(w, "Command3D2"), Qt::LeftButton);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(state(w), modStdDataCtl::dsEditing);
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Jens Hansen Jr"));
}

TEST_F(KontaktkTest, TheMailStopQuestionNoPutsTheBoxBackAndYesKeepsIt) {
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // box() is the QCheckBox inside the field, so click() goes through the field's own handling.
  QCheckBox* box = child<nvtBoolField>(w, "chkMailStop")->box();
  // Checks the box on the shown row, which starts without mail stop.
  box->click();
  // Answering No to the mail-stop question still lets the save succeed, but puts the box back and
  // stores false.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("mailstop på denne kontaktperson"));
  EXPECT_TRUE(w->SaveContact());
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(contactField("kontakt_MailStop").toBool());

  // Checking again with Yes keeps the box checked and stores true.
  box->click();
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("mailstop på denne kontaktperson"));
  EXPECT_TRUE(w->SaveContact());
  EXPECT_TRUE(contactField("kontakt_MailStop").toBool());
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Saving again without a change asks nothing.
  EXPECT_TRUE(w->SaveContact());
}

TEST_F(KontaktkTest, AMovedContactGetsTheNoteLeavesItsCampaignsAndBothCustomersAreRefreshed) {
  // An active campaign entry for jens on alfa, which the move must deactivate.
  execute(QStringLiteral("INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated) VALUES (1, %1, %2, False)")
              .arg(alfa)
              .arg(jens));
  // An existing note, which the move note must go in front of.
  db()->Execute(QStringLiteral("UPDATE Kontakt SET kontakt_noter = 'Ringet op' WHERE Kontakt_nummer = %1").arg(jens));
  // The fakes subscribe in their constructors, so they must be loaded before the save for their
  // records to appear.
  for (const char* name : {"kontaktform", "kundeform"}) FormRegistry::Load(QString::fromLatin1(name));
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  pickCustomer(w, QStringLiteral("Beta ApS"));
  ASSERT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), beta);
  // Cleared so only refreshes caused by the save are checked.
  calls.clear();
  EXPECT_TRUE(w->SaveContact());

  EXPECT_EQ(contactField("Kontakt_Kundenummer").toInt(), beta);
  // The note is the stamp, a line naming the former customer, then the old note, joined with CRLF.
  EXPECT_EQ(contactField("kontakt_noter").toString(),
            modCommonTypes::NoteStamp() + QStringLiteral("\r\nFhv. Alfa A/S\r\nRinget op"));
  EXPECT_TRUE(value(QStringLiteral("SELECT Deactivated FROM CampParticips WHERE Contact = %1").arg(jens)).toBool());
  // Both the card and the customer editor must be told about the old customer and the new one.
  for (const QString& form : {QStringLiteral("kontaktform"), QStringLiteral("kundeform")})
    for (int customer : {alfa, beta})
      EXPECT_TRUE(calls.contains(QStringLiteral("%1.DataUpdated:%2").arg(form).arg(customer)))
          << calls.join(u' ').toStdString();

  // Saved again at the new customer: no second note.
  QTest::keyClicks(edit(w, "Text1_1"), QStringLiteral("Chef"));
  // A save at the new customer must not add another former-customer line.
  EXPECT_TRUE(w->SaveContact());
  EXPECT_EQ(contactField("kontakt_noter").toString().count(QStringLiteral("Fhv.")), 1);
}

TEST_F(KontaktkTest, ASaveThatFailsMovesNothing) {
  // An active campaign entry that must stay active when the save fails.
  execute(QStringLiteral("INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated) VALUES (1, %1, %2, False)")
              .arg(alfa)
              .arg(jens));
  for (const char* name : {"kontaktform", "kundeform"}) FormRegistry::Load(QString::fromLatin1(name));
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  pickCustomer(w, QStringLiteral("Beta ApS"));
  // Another user changes the row meanwhile; the user gives the own change up.
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Stilling = 'Direktør' WHERE Kontakt_nummer = %1").arg(jens));
  calls.clear();
  // Yes here is the answer that gives up the user's own change, so the save returns false.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes);
  EXPECT_FALSE(w->SaveContact());
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Nothing of the move may be stored: the customer, the note, the campaign entry and the
  // refreshes all stay as before.
  EXPECT_EQ(contactField("Kontakt_Kundenummer").toInt(), alfa);
  EXPECT_TRUE(contactField("kontakt_noter").isNull());
  EXPECT_FALSE(value(QStringLiteral("SELECT Deactivated FROM CampParticips WHERE Contact = %1").arg(jens)).toBool());
  EXPECT_TRUE(calls.isEmpty()) << calls.join(u' ').toStdString();
}

TEST_F(KontaktkTest, AContactStillReferredToIsNotDeletedAndTheAdministratorIsOfferedTheMove) {
  struct Case {
    const char* table;
    const char* column;
    const char* message;
  };
  // Each table with its column pointing at the contact and the text of the message that names that
  // kind of link.
  const Case cases[] = {
      {"Tasks", "Task_kontaktnummer", "har aktiviteter"},
      {"projekter", "Projekt_kontaktperson", "knyttet til projekter"},
      {"CampParticips", "Contact", "deltager i kampagner"},
      {"dokument", "Dokument_kontakt", "har dokumenter"},
      {"Tilbud", "t_Peger_til_kontaktperson", "har tilbud"},
      {"Sagskartotek", "KONTAKTPERSON", "har sager"},
  };
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Inserts a row that refers to jens only through the one column under test.
    execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QLatin1String(c.table), QLatin1String(c.column))
                .arg(jens));
    // The refusal is shown first, then the move offer, which No declines.
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(c.message));
    dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("Flyt kunde eller kontaktperson"));
    w->DeleteContact();
    EXPECT_EQ(dialogs.unanswered(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_nummer = %1").arg(jens)).toInt(), 1);
    // The table is emptied so the next case meets just its own reference.
    execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
  }
}

TEST_F(KontaktkTest, ADeletedContactTakesItsLinksAlongAndRefreshesItsCustomer) {
  // A second contact with a link of its own, to show that only the deleted contact's links go.
  const int other = Rows::Contact(QStringLiteral("Anne Olsen"), alfa).add();
  execute(QStringLiteral("INSERT INTO Kontaktlink (Kontaktnr, linktype, Saelger) VALUES (%1, 1, 2)").arg(jens));
  execute(QStringLiteral("INSERT INTO Kontaktlink (Kontaktnr, linktype, Saelger) VALUES (%1, 1, 2)").arg(other));
  for (const char* name : {"kontaktform", "kundeform"}) FormRegistry::Load(QString::fromLatin1(name));
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // No keeps everything.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("Jens Hansen?"));
  w->DeleteContact();
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontaktlink")).toInt(), 2);
  // Cleared so only the refresh from the real delete is checked.
  calls.clear();
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Jens Hansen?"));
  // After Yes, a final message confirms the delete.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("er slettet"));
  w->DeleteContact();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_nummer = %1").arg(jens)).toInt(), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontaktlink WHERE Kontaktnr = %1").arg(jens)).toInt(), 0);
  // The other contact's link must survive.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontaktlink WHERE Kontaktnr = %1").arg(other)).toInt(), 1);
  // The fake card, loaded above, must be told about the deleted contact's customer.
  EXPECT_TRUE(calls.contains(QStringLiteral("kontaktform.DataUpdated:%1").arg(alfa))) << calls.join(u' ').toStdString();
}

TEST_F(KontaktkTest, TheQuickSearchShowsTheContactsOfTheTypedNameOrSaysThereAreNone) {
  // Anne matches "ann*"; the second contact also starts with "An" but not "ann", so it must not be
  // shown.
  const int anne = Rows::Contact(QStringLiteral("Anne Olsen"), beta).add();
  Rows::Contact(QStringLiteral("Anders And"), beta).add();
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  auto* box = child<QLineEdit>(w, "txtQuickSearch");
  box->setText(QStringLiteral("ann*"));
  w->ContactQuickSearch();
  // The editor moves to the hit, both in its key and in the name box.
  EXPECT_EQ(w->RecordID().toLong(), anne);
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Anne Olsen"));

  // With no hit, a message is shown and the rows already shown stay.
  box->setText(QStringLiteral("zz*"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("ikke fundet noget"));
  w->ContactQuickSearch();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(w->RecordID().toLong(), anne) << "the rows shown stay";
}

TEST_F(KontaktkTest, ThePhoneBoxesTakeThePhoneCharactersOnly) {
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // The three txe boxes and Text1_10 are all fed the same mix of phone characters and letters.
  for (const char* name : {"txe_0", "txe_1", "txe_3", "Text1_10"}) {
    SCOPED_TRACE(name);
    QLineEdit* e = edit(w, name);
    e->clear();
    // Letters are dropped as they are typed; in the txe boxes the rest comes through whole.
    QTest::keyClicks(e, QStringLiteral("+45 (12)-3a4x5"));
    // Text1_10 keeps only the first five characters, "+45 (", unlike the other three boxes.
    EXPECT_EQ(e->text(),
              QString::fromLatin1(name) == u"Text1_10" ? QStringLiteral("+45 (") : QStringLiteral("+45 (12)-345"));
  }
}

TEST_F(KontaktkTest, AnOlderDatabaseHidesTheControlsOfColumnsItDoesNotHave) {
  struct Case {
    const char* version;
    // For each database version: whether the mail-stop box, the changed-by box, the name boxes and
    // the custom boxes from txtCustom_10 up are shown.
    bool mailStop, changedBy, names, ownField11;
  };
  const Case cases[] = {{"5.5", false, false, false, false},
                        {"5.10", true, true, false, false},
                        {"6.0", true, true, true, false},
                        {"6.1", true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // The version is set before the editor is built, since the hiding is checked right after load.
    setDbVersion(QString::fromLatin1(c.version));
    kontaktk* w = editor();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(!child<QWidget>(w, "chkMailStop")->isHidden(), c.mailStop);
    EXPECT_EQ(!child<QWidget>(w, "Text1_16")->isHidden(), c.changedBy);
    EXPECT_EQ(!child<QWidget>(w, "txtNames_0")->isHidden(), c.names);
    EXPECT_EQ(!child<QWidget>(w, "txtCustom_10")->isHidden(), c.ownField11);
    EXPECT_EQ(!child<QWidget>(w, "txtCustom_19")->isHidden(), c.ownField11);
    // The window is deleted and events settled so the next case builds a new editor under its own
    // version.
    delete w;
    settle();
  }
}

TEST_F(KontaktkTest, BeforeVersion57TheSalespersonIsFoundByTheStoredName) {
  setDbVersion(QStringLiteral("5.6"));
  const int known = Rows::Contact(QStringLiteral("Anne Olsen"), alfa).add();
  const int unknown = Rows::Contact(QStringLiteral("Bo Berg"), alfa).add();
  // The key column to the salesperson is emptied, so only the stored name is left to find the user
  // by.
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Peger_til_sælger = Null"));
  // The stored name is lower case, so the match to the user's name must ignore case.
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Sælger = 'user ad' WHERE Kontakt_nummer = %1").arg(known));
  // A name no user has leaves the salesperson combo empty.
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Sælger = 'Ingen Sælger' WHERE Kontakt_nummer = %1").arg(unknown));
  kontaktk* w = open(known);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(child<nvtUserCombo>(w, "dcbUser")->Value().toInt(), Session().CurrentUserNo);
  w->Display(Vb::Variant(unknown));
  EXPECT_TRUE(child<nvtUserCombo>(w, "dcbUser")->Value().isNull());
  // Choosing a salesperson stores the name only.
  auto* combo = child<nvtUserCombo>(w, "dcbUser");
  // Choosing the logged-on user in the combo of a contact with no salesperson.
  retype(combo->editor(), QStringLiteral("User AD"));
  combo->commitPending();
  ASSERT_EQ(combo->Value().toInt(), Session().CurrentUserNo);
  EXPECT_TRUE(w->SaveContact());
  // Under this version the chosen user's name is stored and the key column stays null.
  EXPECT_EQ(
      value(QStringLiteral("SELECT Kontakt_Sælger FROM Kontakt WHERE Kontakt_nummer = %1").arg(unknown)).toString(),
      QStringLiteral("User AD"));
  EXPECT_TRUE(
      value(QStringLiteral("SELECT Kontakt_Peger_til_sælger FROM Kontakt WHERE Kontakt_nummer = %1").arg(unknown))
          .isNull());
}

// New contact codes stored elsewhere: the editor reads its lists and its row again.
TEST_F(KontaktkTest, NewContactCodesStoredElsewhereReadTheRowAgain) {
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // The database row changes behind the open editor.
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_navn = 'Jens Peter Hansen' WHERE Kontakt_nummer = %1").arg(jens));
  // An announcement of customer codes must not make the editor read its row again.
  Changes::Announce(Changes::Record::CustomerCodes);
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Jens Hansen")) << "not the contacts' codes";
  // An announcement of contact codes does, so the changed name appears.
  Changes::Announce(Changes::Record::ContactCodes);
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Jens Peter Hansen"));
}

TEST_F(KontaktkTest, AnOwnFieldOffersTheValuesOtherContactsHoldWhenSwitchedOn) {
  // Every contact gets one value; anne, added next, gets another.
  execute(QStringLiteral("UPDATE Kontakt SET Egen_12 = 'Rød'"));
  Rows::Contact(QStringLiteral("Anne Olsen"), alfa).add();
  execute(QStringLiteral("UPDATE Kontakt SET Egen_12 = 'Blå' WHERE Kontakt_navn = 'Anne Olsen'"));
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // Index 11 is the box txtCustom_11, stored in column Egen_12.
  w->CoverOwnField(11);
  // With the switch off, covering the field shows no drop-down.
  EXPECT_TRUE(w->SubstitutionCombo()->isHidden()) << "off unless switched on";
  setSwitch(tcfgEnableUserCombos, true);
  w->CoverOwnField(11);
  nvtBasicCombo* combo = w->SubstitutionCombo();
  ASSERT_FALSE(combo->isHidden());
  EXPECT_TRUE(child<QWidget>(w, "txtCustom_11")->isHidden()) << "the drop-down covers the box";
  // The drop-down lists each value other contacts hold once, in sorted order.
  EXPECT_EQ(listedValues(combo), (QStringList{QStringLiteral("Blå"), QStringLiteral("Rød")}));
  // A typed value goes to the box and is stored.
  retype(combo->editor(), QStringLiteral("Grøn"));
  EXPECT_EQ(child<nvtTextBox>(w, "txtCustom_11")->Text(), QStringLiteral("Grøn"));
  // Uncovering shows the box again; the save then stores the typed value.
  w->UncoverOwnField();
  EXPECT_FALSE(child<QWidget>(w, "txtCustom_11")->isHidden());
  EXPECT_TRUE(w->SaveContact());
  EXPECT_EQ(contactField("Egen_12").toString(), QStringLiteral("Grøn"));
}

TEST_F(KontaktkTest, ThePersonLookUpsOpenTheWebDirectoryWithTheTypedValues) {
  // The settings file in the data path gives the two directory addresses; sync writes them before
  // the editor reads them.
  QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
  ini.setValue(QStringLiteral("Installation/CompanyDirectoryAddress"), QStringLiteral("https://dir.example"));
  ini.setValue(QStringLiteral("Installation/PersonSearchAddress"), QStringLiteral("https://ps.example"));
  ini.sync();
  // The address service switch must be on for the look-up buttons to show.
  setSwitch(tcfgEnableAddressService, true);
  // The recording opener collects the addresses that would be opened, and the scope installs it
  // for this test only.
  Desktop::RecordingOpener opener;
  Desktop::ScopedOpener scope(opener);
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // A street with a non-ASCII letter and a house number followed by a letter.
  child<nvtTextBox>(w, "txe_5")->SetText(QString::fromUtf8("Åvej 12B"));
  child<nvtTextBox>(w, "Text1_3")->SetText(QStringLiteral("8000"));
  child<nvtTextBox>(w, "Text1_4")->SetText(QStringLiteral("Aarhus C"));
  // Each box's tool button must be visible; clicking it opens the person search address.
  for (const char* box : {"txe_4", "txe_5"}) {
    auto* button = child<nvtTextBox>(w, box)->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr) << box;
    EXPECT_FALSE(button->isHidden()) << box;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // The name is sent whole; the street address is split into street, number, zip and city, with
  // the non-ASCII letter percent-encoded and the letter after the number dropped.
  EXPECT_EQ(opener.opened,
            (QStringList{QStringLiteral("https://ps.example/scripts/person.asp?NAVN=Jens%20Hansen"),
                         QStringLiteral("https://ps.example/scripts/person.asp?VEJNAVN=%C3%85vej&HUSNR=12&POSTNR=8000&"
                                        "POSTDIST=Aarhus%20C")}));
}

TEST_F(KontaktkTest, TheCustomerCardTheMenuAndTheJumpQueueReachTheEditor) {
  // The card's New button and row click go by name through the registry.
  auto set = db()->OpenRecordset(QStringLiteral("SELECT * FROM Kontakt WHERE Kontakt_Kundenummer = %1").arg(alfa),
                                 Jet::dbOpenDynaset);
  // The card reaches the editor by form name and method name only, passing the customer and its
  // contacts set.
  ASSERT_TRUE(FormCalls::Call(QStringLiteral("kontaktk"), "DisplayNew", {alfa, QVariant::fromValue(set)}));
  // Loaded, not Load, so this only finds the window the call already opened.
  kontaktk* w = qobject_cast<kontaktk*>(FormRegistry::Loaded(QStringLiteral("kontaktk")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), alfa);
  // The new row is dropped so the set can be shown next.
  child<Controls::DataControl>(w, "Data1")->CancelUpdate();

  // Through the RecordForm interface the set is shown from its first row, the only contact of
  // alfa.
  FormRegistry::Record(QStringLiteral("kontaktk"))->DisplaySet(set);
  EXPECT_EQ(w->RecordID().toLong(), jens);
  // The jump queue opens a contact by its key.
  const int anne = Rows::Contact(QStringLiteral("Anne Olsen"), beta).add();
  // The jump queue's road: a key of a contact on another customer.
  FormRegistry::Record(QStringLiteral("kontaktk"))->DisplayRecord(Vb::Variant(anne));
  EXPECT_EQ(w->RecordID().toLong(), anne);
  EXPECT_EQ(child<nvtTextBox>(w, "txe_4")->Text(), QStringLiteral("Anne Olsen"));
}

}  // namespace

namespace {

// The roads by which a user reaches the contact-person editor, with the real
// customer card, customer editor and contact search.
class ContactRoadsTest : public CustomersWindowFixture {
 protected:
  // One customer and a plain user; no fakes are registered, so the real card, customer editor and
  // search are used.
  void SetUp() override {
    setUpCustomers(1);
    logOnAs(Who::PlainUser);
    alfa = Rows::Customer(QStringLiteral("Alfa A/S")).add();
    jens = Rows::Contact(QStringLiteral("Jens Hansen"), alfa).add();
  }
  // Finds an already loaded editor without loading one, so a null result means the road under test
  // did not open it.
  static kontaktk* loaded() { return qobject_cast<kontaktk*>(FormRegistry::Loaded(QStringLiteral("kontaktk"))); }
  static modStdDataCtl::DataStateCode state(kontaktk* w) {
    return modStdDataCtl::DataState(child<Controls::DataControl>(w, "Data1")->Recordset());
  }
  // The editor is adding a contact of the customer; the new row is dropped again.
  void expectNewContactOf(int customer) {
    kontaktk* w = loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
    EXPECT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), customer);
    child<Controls::DataControl>(w, "Data1")->CancelUpdate();
  }

  int alfa = 0, jens = 0;
};

TEST_F(ContactRoadsTest, TheCustomerCardsNewButtonOpensANewContactOfItsCustomer) {
  RecordForm* card = FormRegistry::Record(QStringLiteral("kontaktform"));
  ASSERT_NE(card, nullptr);
  card->Display(Vb::Variant(alfa));
  auto* cardWindow = qobject_cast<kontaktform*>(FormRegistry::Loaded(QStringLiteral("kontaktform")));
  ASSERT_NE(cardWindow, nullptr);
  // The first tick reads the shown customer and the second its contacts page, which the New button
  // needs.
  cardWindow->TimerTick();  // the shown customer, then its contacts page is read
  cardWindow->TimerTick();
  QTest::mouseClick(child<QPushButton>(cardWindow, "cmdAddNew_0"), Qt::LeftButton);
  expectNewContactOf(alfa);
}

TEST_F(ContactRoadsTest, TheCustomerEditorsContactsPageOpensANewOrTheClickedContact) {
  auto* editor = qobject_cast<kundeform*>(FormRegistry::Load(QStringLiteral("kundeform")));
  ASSERT_NE(editor, nullptr);
  editor->Display(Vb::Variant(alfa));
  // Three refreshes are needed before the contacts grid holds its row.
  for (int i = 0; i < 3; ++i) editor->RepositionRefresh();  // the contacts grid is filled
  // Tab 2 is the contacts page, where cmdNewP and the grid are.
  child<QTabWidget>(editor, "SSIndexTab1")->setCurrentIndex(2);
  QTest::mouseClick(child<QPushButton>(editor, "cmdNewP"), Qt::LeftButton);
  expectNewContactOf(alfa);

  auto* grid = child<nvtRecordGrid>(editor, "SSDBGrid1");
  ASSERT_EQ(grid->Rows(), 1);
  // A click in the middle of the first cell opens that contact in the editor.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
  ASSERT_NE(loaded(), nullptr);
  EXPECT_EQ(loaded()->RecordID().toLong(), jens);
}

TEST_F(ContactRoadsTest, TheSearchMenusContactSearchOpensItsHitInTheEditor) {
  // Menu enabling is updated first so the contact search action can be triggered.
  main().UpdateMenuEnabling();
  action(QStringLiteral("mnuSearchContactPersons"))->trigger();
  auto* search = qobject_cast<skontakt*>(FormRegistry::Loaded(QStringLiteral("skontakt")));
  ASSERT_NE(search, nullptr);
  child<QLineEdit>(search, "Text1")->setText(QStringLiteral("Jens*"));
  // Command3D1 runs the search; settle lets the opening finish.
  QTest::mouseClick(child<QPushButton>(search, "Command3D1"), Qt::LeftButton);
  settle();
  ASSERT_NE(loaded(), nullptr) << "one hit opens at once";
  EXPECT_EQ(loaded()->RecordID().toLong(), jens);
  // With a single hit the search window closes itself after opening the editor.
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr);
}

// A contact whose salesperson lies outside the user's level range: the salesperson is
// locked, Slet is off and a delete is refused; a salesperson inside the range is not.
TEST_F(KontaktkTest, TheUserLevelRuleLocksTheSalespersonAndRefusesTheDelete) {
  // One user's level, 2100, lies outside the range set below and the other's, 1150, inside it.
  execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, user_brugerniveau) VALUES ('OUT', 'Outside', 2100)"));
  execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, user_brugerniveau) VALUES ('IN', 'Inside', 1150)"));
  const QVariant outside = value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'OUT'"));
  const QVariant inside = value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'IN'"));
  const int anne = Rows::Contact(QStringLiteral("Anne Olsen"), alfa).add();
  // Jens gets the outside salesperson, anne the inside one.
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Peger_til_sælger = %1 WHERE Kontakt_nummer = %2")
              .arg(outside.toInt())
              .arg(jens));
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Peger_til_sælger = %1 WHERE Kontakt_nummer = %2")
              .arg(inside.toInt())
              .arg(anne));
  // The session's range runs from 1100 to 1199.
  Session().UserLevel = 1100;
  Session().UserLevelFrom = 1100;
  Session().UserLevelTo = 1199;

  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // For the outside salesperson the combo is locked and the delete button is off.
  EXPECT_TRUE(child<nvtUserCombo>(w, "dcbUser")->Locked());
  EXPECT_FALSE(child<QPushButton>(w, "cmdDelete")->isEnabled());
  // Even called directly, the delete is refused with a message and the row stays.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("rettighed til at slette denne kontaktperson"));
  w->DeleteContact();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_nummer = %1").arg(jens)).toInt(), 1);

  // Showing anne must undo the lock and enable delete again.
  w->Display(Vb::Variant(anne));
  EXPECT_FALSE(child<nvtUserCombo>(w, "dcbUser")->Locked());
  EXPECT_TRUE(child<QPushButton>(w, "cmdDelete")->isEnabled());
}

// A save that fails leaves the notes as the user left them, so the next OK adds one line.
TEST_F(KontaktkTest, AMoveWhoseSaveFailedGetsOneNoteLineWhenItIsSaved) {
  // A unique index on the position, so giving jens anne's position makes the save fail.
  execute(QStringLiteral("CREATE UNIQUE INDEX OnePosition ON Kontakt (Kontakt_Stilling)"));
  const int anne = Rows::Contact(QStringLiteral("Anne Olsen"), beta).add();
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Stilling = 'Chef' WHERE Kontakt_nummer = %1").arg(anne));
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  pickCustomer(w, QStringLiteral("Beta ApS"));
  child<nvtTextBox>(w, "Text1_1")->SetText(QStringLiteral("Chef"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString());  // the duplicate value
  // The failed save must leave no former-customer line in the notes box.
  EXPECT_FALSE(w->SaveContact());
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_FALSE(child<nvtMemoField>(w, "txtNotes")->Value().toString().contains(QStringLiteral("Fhv.")));

  // A position no other contact holds lets the same move save.
  child<nvtTextBox>(w, "Text1_1")->SetText(QStringLiteral("Direktør"));
  EXPECT_TRUE(w->SaveContact());
  EXPECT_EQ(contactField("Kontakt_Kundenummer").toInt(), beta);
  // Only one former-customer line, though the save was tried twice.
  EXPECT_EQ(contactField("kontakt_noter").toString().count(QStringLiteral("Fhv. Alfa A/S")), 1);
}

TEST_F(KontaktkTest, ARowAnotherUserChangedIsAskedAboutWithTheFileFreeAndNoWritesItOver) {
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  // These dialogs record whether the database file was free when each question was shown; their
  // failures are turned into test failures.
  LockPeekingDialogs peeking;
  peeking.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
  Desktop::ScopedDialogs scope(peeking);
  pickCustomer(w, QStringLiteral("Beta ApS"));
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Stilling = 'Direktør' WHERE Kontakt_nummer = %1").arg(jens));
  // No to the question about another user's change writes the user's change over it.
  peeking.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("ændret af en anden bruger"));
  EXPECT_TRUE(w->SaveContact());
  EXPECT_EQ(peeking.unanswered(), 0);
  // Exactly one question was asked, and the file was free at that moment.
  EXPECT_EQ(peeking.freeWhenAsked, std::vector<bool>{true}) << "no question waits with the file locked";
  EXPECT_EQ(contactField("Kontakt_Kundenummer").toInt(), beta);
  EXPECT_EQ(contactField("kontakt_noter").toString().count(QStringLiteral("Fhv.")), 1);
}

// The links that name the deleted contact keep their customers and lose the person.
TEST_F(KontaktkTest, ADeletedContactIsClearedFromTheCustomerAndOfferLinks) {
  // Alfa's link names jens as its owner's contact; beta's link names jens as the linked customer's
  // contact.
  execute(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, OwnerContact, Customer) VALUES (%1, %2, %3)")
              .arg(alfa)
              .arg(jens)
              .arg(beta));
  execute(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, Customer, Contact) VALUES (%1, %2, %3)")
              .arg(beta)
              .arg(alfa)
              .arg(jens));
  // An offer link naming jens as its contact.
  execute(QStringLiteral("INSERT INTO Customer_Offer_link (Offer_no, Customer_no, Contact_no) VALUES (7, %1, %2)")
              .arg(alfa)
              .arg(jens));
  kontaktk* w = open(jens);
  ASSERT_NE(w, nullptr);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Jens Hansen?"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("er slettet"));
  w->DeleteContact();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_nummer = %1").arg(jens)).toInt(), 0);
  // The links themselves stay, so the counts are unchanged after the delete.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cust_Cust_Links")).toInt(), 2);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link")).toInt(), 1);
  // No link may still name the deleted contact in either contact column.
  EXPECT_EQ(
      value(QStringLiteral("SELECT COUNT(*) FROM Cust_Cust_Links WHERE OwnerContact = %1 OR Contact = %1").arg(jens))
          .toInt(),
      0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link WHERE Contact_no = %1").arg(jens)).toInt(),
            0);
}

TEST_F(ContactRoadsTest, AJumpToAContactOpensTheEditorOnIt) {
  // The jump block's DisplayRecord with the contact's key opens the editor, visible, on that row.
  JumpBlock::Instance().DisplayRecord(3, Vb::Variant(jens));
  ASSERT_NE(loaded(), nullptr);
  EXPECT_FALSE(loaded()->isHidden());
  EXPECT_EQ(loaded()->RecordID().toLong(), jens);
  EXPECT_EQ(child<nvtTextBox>(loaded(), "txe_4")->Text(), QStringLiteral("Jens Hansen"));
}

}  // namespace
