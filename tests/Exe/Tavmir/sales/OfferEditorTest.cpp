// The offer editor on a logged-on session (the built-in administrator KQ, the
// clock at 13 December 2026 9:05): the offer numbers of a new offer and their
// reservation at save, the header checks, the customer-number look-up, the
// probability question and the status comment with its history row, and a
// failing save that leaves every table as it was.
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "FrmNotes.h"
#include "GlobalContext.h"
#include "HeardChanges.h"
#include "ItemLookup.h"
#include "JetDatabase.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RegisterSales.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "Tilbud.h"
#include "WindowFixture.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modStdDataCtl.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"

#include <sqlite3.h>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for the customer card: counts what it was told.
class OfferEditorTest : public WindowFixture {
 protected:
  // Only the sales windows are registered; the offer editor Tilbud is loaded through them.
  void registerWindows() override { RegisterSales(); }
  void SetUp() override {
    WindowFixture::SetUp();
    // The version and the global context, bound to the database and the current user, are read by
    // the editor. Then one customer numbered 1001, the statuses Sent and Won and one district are
    // added, and their keys kept for filling an offer.
    modVersionCheck::ReadDbVersion();
    NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
    exec(QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('1001', 'Havblik ApS')"));
    customer = count(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder"));
    exec(QStringLiteral("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (1, 'Sent')"));
    sent = count(QStringLiteral("SELECT MAX(t_status_nummer) FROM tstatus"));
    exec(QStringLiteral("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (2, 'Won')"));
    won = count(QStringLiteral("SELECT MAX(t_status_nummer) FROM tstatus"));
    exec(QStringLiteral("INSERT INTO distrikter (distrikt_tekst) VALUES ('North')"));
    district = count(QStringLiteral("SELECT MAX(distrikt_nummer) FROM distrikter"));
  }
  void TearDown() override {
    // The sales area is removed and the global context unbound before the base teardown.
    Areas::InstallSales(nullptr);
    NvtLib::globalContext().Bind(nullptr, 0);
    WindowFixture::TearDown();
  }

  // Null until the editor has been loaded.
  static Tilbud* editor() { return qobject_cast<Tilbud*>(FormRegistry::Loaded(QStringLiteral("Tilbud"))); }
  static modStdDataCtl::DataStateCode state(Tilbud* w) {
    // The add or edit state of the editor's Data1 recordset, dsAdding for a new offer not yet
    // stored.
    return modStdDataCtl::DataState(child<Controls::DataControl>(w, "Data1")->Recordset());
  }
  static QString number(Tilbud* w) { return child<nvtTextBox>(w, "txtNumber")->Text(); }
  static int counter() {
    // The tu_tnummer of KQ's row in [bruger tilbudsnummer], which the tests read as the user's
    // offer counter.
    return count(QStringLiteral("SELECT tu_tnummer FROM [bruger tilbudsnummer] WHERE tu_id = 'KQ'"));
  }
  static void setDbVersion(const QString& version) {
    // Replaces the whole version history by one row of the given version and reads it again, so
    // version-dependent code sees only that version.
    exec(QStringLiteral("DELETE * FROM version_history"));
    exec(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('%1', #01/01/2025#)").arg(version));
    modVersionCheck::ReadDbVersion();
  }

  // A new offer through the sales face, its header filled in as a user would.
  Tilbud* newOffer() {
    // An empty variant asks for a new offer without a customer; the helper gives null when no
    // editor was loaded.
    Areas::Sales().NewOffer(Vb::Variant());
    Tilbud* w = editor();
    if (!w) return nullptr;
    fill(w);
    return w;
  }
  void fill(Tilbud* w) {
    // Fills each header field the save checks: name, customer, status Sent, district and
    // probability 50.
    child<nvtTextBox>(w, "txtName")->SetText(QStringLiteral("New plant"));
    child<nvtCustomerCombo>(w, "dcbCustomer")->SetValue(customer);
    child<nvtBasicCombo>(w, "dcbStatus")->SetValue(sent);
    child<nvtBasicCombo>(w, "dcbDistrict")->SetValue(district);
    child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("50"));
  }
  // A stored offer of status Sent and probability 50, with two lines; shown in the editor.
  Tilbud* storedOffer() {
    // The two lines are inserted after the save, straight into the table: 3 × 200 less 10% is 540,
    // weighted 50% to 270; 1 × 1000 is 1000, weighted 500.
    Tilbud* w = newOffer();
    if (!w || !w->SaveOffer()) return nullptr;
    offer = count(QStringLiteral("SELECT MAX(t_recordnummer) FROM Tilbud"));
    exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, [Number], Item_price, Discount, Amount, Percantage, "
                        "Calc_Amount) VALUES (%1, 3, 200, 10, 540, 50, 270)")
             .arg(offer));
    exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, [Number], Item_price, Discount, Amount, Percantage, "
                        "Calc_Amount) VALUES (%1, 1, 1000, 0, 1000, 50, 500)")
             .arg(offer));
    return w;
  }
  static QString cellText(const QVariant& cell) {
    // Read as a Vb::Variant so a null cell shows as "-".
    const Vb::Variant v(cell);
    return v.isNull() ? QStringLiteral("-") : v.toString();
  }
  static QString lines() {
    // Each line as "percentage:amount:weighted", in order of insertion.
    QStringList out;
    for (const auto& row : database()
                               .Select(QStringLiteral("SELECT Percantage, Amount, Calc_Amount FROM Offer_Lines "
                                                      "ORDER BY RecordId"))
                               .rows)
      out << QStringLiteral("%1:%2:%3").arg(cellText(row.at(0)), cellText(row.at(1)), cellText(row.at(2)));
    return out.join(u' ');
  }
  // Everything a save writes.
  static QString snapshot() {
    // The offers, the counter rows, the status history and the lines in one text, so two equal
    // snapshots show a save wrote nothing to any of these tables.
    QStringList out;
    for (const char* sql :
         {"SELECT t_tilbudsnummer, t_Status, t_Sandsynlighed, t_navn FROM Tilbud ORDER BY t_recordnummer",
          "SELECT tu_id, tu_tnummer FROM [bruger tilbudsnummer]", "SELECT OfferId, Comment FROM Offer_StatusHistory"}) {
      for (const auto& row : database().Select(QString::fromLatin1(sql)).rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << cellText(v);
        out << cells.join(u'|');
      }
    }
    return out.join(u'\n') + u'\n' + lines();
  }

  int customer = 0, sent = 0, won = 0, district = 0, offer = 0;
};

TEST_F(OfferEditorTest, ANewOfferIsNumberedFromTheUsersCounterOnlyWhenSaved) {
  // A new offer shows the next number, KQ0000001, while the counter stays at 0; the number is only
  // taken on a save, and cancelling leaves the counter as it was.
  Areas::Sales().NewOffer(Vb::Variant());
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(number(w), QStringLiteral("KQ0000001"));
  EXPECT_EQ(counter(), 0);  // the counter row is made, not moved
  // Tab 6 and the contact button stay off until the offer is stored.
  EXPECT_FALSE(child<QTabWidget>(w, "SSIndexTab1")->isTabEnabled(6));
  EXPECT_FALSE(child<QWidget>(w, "cmdContact")->isEnabled());
  w->Cancel();
  EXPECT_EQ(counter(), 0);

  w = newOffer();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(number(w), QStringLiteral("KQ0000001"));
  // The first save moves the counter to 1, stores the number with the customer and status texts,
  // and writes no status history for a new offer.
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(counter(), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT t_tilbudsnummer FROM Tilbud")).toString(), QStringLiteral("KQ0000001"));
  EXPECT_EQ(value(QStringLiteral("SELECT t_kunde_klartekst & '/' & t_status_klartekst FROM Tilbud")).toString(),
            QStringLiteral("Havblik ApS/Sent"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_StatusHistory")), 0);
  EXPECT_TRUE(child<QTabWidget>(w, "SSIndexTab1")->isTabEnabled(6));

  // Saving it again leaves the counter.
  child<nvtTextBox>(w, "txtName")->SetText(QStringLiteral("Renamed"));
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(counter(), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT t_navn FROM Tilbud")).toString(), QStringLiteral("Renamed"));
}

TEST_F(OfferEditorTest, TwoProgramsOfOneUserNeverStoreTheSameNumber) {
  // While this editor shows KQ0000001, a second connection takes number 1 and stores an offer with
  // it; the save must then move the counter to 2 and store KQ0000002.
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(number(w), QStringLiteral("KQ0000001"));
  // Meanwhile the same user's other program stores its new offer.
  {
    auto other = Jet::Database::Open(dataPath + QStringLiteral("target.mdb"));
    other->Execute(QStringLiteral("UPDATE [bruger tilbudsnummer] SET tu_tnummer = 1 WHERE tu_id = 'KQ'"));
    other->Execute(QStringLiteral("INSERT INTO Tilbud (t_tilbudsnummer) VALUES ('KQ0000001')"));
    other->Close();
  }
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(counter(), 2);
  EXPECT_EQ(value(QStringLiteral("SELECT MAX(t_tilbudsnummer) FROM Tilbud")).toString(), QStringLiteral("KQ0000002"));
}

TEST_F(OfferEditorTest, AFullCounterRefusesTheNewOffer) {
  // At 32767 the counter is full: opening a new offer shows the message, the editor is not left
  // adding, and neither an offer nor a counter change is stored.
  exec(QStringLiteral("INSERT INTO [bruger tilbudsnummer] (tu_id, tu_brugernummer, tu_tnummer) VALUES ('KQ', %1, "
                      "32767)")
           .arg(Session().CurrentUserNo));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("offer counter"));
  Areas::Sales().NewOffer(Vb::Variant());
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_NE(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tilbud")), 0);
  EXPECT_EQ(counter(), 32767);
}

TEST_F(OfferEditorTest, ACounterThatFillsWhileAddingStoresNothing) {
  // The counter fills after the editor opened: the save is refused with "not saved", nothing is
  // stored and the editor stays in adding mode.
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  exec(QStringLiteral("UPDATE [bruger tilbudsnummer] SET tu_tnummer = 32767"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("not saved"));
  EXPECT_FALSE(w->SaveOffer());
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tilbud")), 0);
  EXPECT_EQ(counter(), 32767);
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
}

// One header rule: a control emptied or given a text; the save must fail with the message and put
// the focus into the named control.
struct RuleCase {
  const char* name;
  const char* control;  // the control emptied or given the value
  const char* typed;    // the text typed into a text box; nullptr: the control is emptied
  const char* message;  // a part of the message shown
  const char* focused;  // the control that gets the focus
};
// Lets gtest print a case by its name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class OfferRules : public OfferEditorTest, public ::testing::WithParamInterface<RuleCase> {};

// Each case starts from a fully filled offer and breaks one field, so only that rule can fail; the
// focus may be on the control itself or on a widget inside it.
TEST_P(OfferRules, EachRuleAloneShowsItsMessageFocusesItsFieldAndStoresNothing) {
  const RuleCase& c = GetParam();
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  auto* control = child<Controls::NvtControl>(w, c.control);
  if (c.typed)
    control->SetValue(QString::fromLatin1(c.typed));
  else
    control->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(c.message));
  EXPECT_FALSE(w->SaveOffer());
  EXPECT_EQ(dialogs.unanswered(), 0);
  QWidget* focus = w->focusWidget();
  QWidget* expected = child<QWidget>(w, c.focused);
  EXPECT_TRUE(focus && (focus == expected || expected->isAncestorOf(focus)))
      << (focus ? focus->objectName().toStdString() : "none");
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tilbud")), 0);
  EXPECT_EQ(counter(), 0);
}

// The two probability cases show that an empty box and 101 both fall outside 0 to 100.
INSTANTIATE_TEST_SUITE_P(
    Header, OfferRules,
    ::testing::Values(RuleCase{"creation_date", "dteCreated", nullptr, "enter a date", "dteCreated"},
                      RuleCase{"customer", "dcbCustomer", nullptr, "A customer must be entered", "dcbCustomer"},
                      RuleCase{"created_by", "dcbCreatedBy", nullptr, "who created", "dcbCreatedBy"},
                      RuleCase{"follow_up", "dcbFollowUp", nullptr, "who follows up", "dcbFollowUp"},
                      RuleCase{"status", "dcbStatus", nullptr, "choose a status", "dcbStatus"},
                      RuleCase{"district", "dcbDistrict", nullptr, "choose a district", "dcbDistrict"},
                      RuleCase{"no_probability", "txtProbability", nullptr, "0 to 100", "txtProbability"},
                      RuleCase{"probability_101", "txtProbability", "101", "0 to 100", "txtProbability"}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

// Typed key by key: the letter and the percent sign are dropped, so "7x5%" gives "75", and
// Backspace takes off the last digit.
TEST_F(OfferEditorTest, TheProbabilityTakesDigitsOnly) {
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  auto* box = child<nvtTextBox>(w, "txtProbability");
  box->SetText(QString());
  QTest::keyClicks(box->editor(), QStringLiteral("7x5%"));
  EXPECT_EQ(box->Text(), QStringLiteral("75"));
  QTest::keyClick(box->editor(), Qt::Key_Backspace);
  EXPECT_EQ(box->Text(), QStringLiteral("7"));
}

TEST_F(OfferEditorTest, TheCustomerNumberBoxLooksTheCustomerUp) {
  // LookupOfferCustomer finds the customer by its number 1001, sets the picker, keeps the number
  // and enables cmdContact.
  Areas::Sales().NewOffer(Vb::Variant());
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  auto* box = child<nvtTextBox>(w, "txtCustomerNumber");
  auto* picker = child<nvtCustomerCombo>(w, "dcbCustomer");
  box->SetText(QStringLiteral("1001"));
  w->LookupOfferCustomer();
  EXPECT_EQ(picker->Value().toInt(), customer);
  EXPECT_EQ(box->Text(), QStringLiteral("1001"));
  EXPECT_TRUE(child<QWidget>(w, "cmdContact")->isEnabled());

  // An unknown number with the focus in the box: SaveOffer looks it up instead of saving, shows
  // the message, empties the box and keeps the earlier customer.
  box->SetText(QStringLiteral("99999"));
  box->editor()->setFocus();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("There is no such customer"));
  EXPECT_FALSE(w->SaveOffer());  // OK with the focus in the box looks up, stores nothing
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(box->Text(), QString());
  EXPECT_EQ(picker->Value().toInt(), customer);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tilbud")), 0);
}

// The answer No keeps the lines at 50; Yes sets them to 30 and weighs them again: 540 × 30% = 162
// and 1000 × 30% = 300, and the offer stores 30.
TEST_F(OfferEditorTest, ANewProbabilityGoesIntoTheLinesWhenTheUserAgrees) {
  Tilbud* w = storedOffer();
  ASSERT_NE(w, nullptr);
  child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("20"));
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("Probability has changed"));
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(lines(), QStringLiteral("50:540:270 50:1000:500"));

  child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("30"));
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Probability has changed"));
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(lines(), QStringLiteral("30:540:162 30:1000:300"));
  EXPECT_EQ(value(QStringLiteral("SELECT t_Sandsynlighed FROM Tilbud")).toInt(), 30);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// Changing Sent to Won asks for a comment; the history row holds the offer, the user number, the
// comment, both status texts and the test clock's time.
TEST_F(OfferEditorTest, AChangedStatusIsRecordedWithTheUsersComment) {
  Tilbud* w = storedOffer();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_StatusHistory")), 0);  // not for a new offer
  child<nvtBasicCombo>(w, "dcbStatus")->SetValue(won);
  dialogs.expectInputBox(QStringLiteral("client signed"), QStringLiteral("Status was changed to Won"));
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(dialogs.unanswered(), 0);
  ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_StatusHistory")), 1);
  const auto row = database()
                       .Select(QStringLiteral("SELECT OfferId, [User], Comment, StatusChangedFrom, StatusChangedTo, "
                                              "[Date] FROM Offer_StatusHistory"))
                       .rows.front();
  EXPECT_EQ(row.at(0).toInt(), offer);
  EXPECT_EQ(row.at(1).toInt(), Session().CurrentUserNo);
  EXPECT_EQ(row.at(2).toString(), QStringLiteral("client signed"));
  EXPECT_EQ(row.at(3).toString(), QStringLiteral("Sent"));
  EXPECT_EQ(row.at(4).toString(), QStringLiteral("Won"));
  EXPECT_EQ(row.at(5).toDateTime(), QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
  EXPECT_EQ(value(QStringLiteral("SELECT t_status_klartekst FROM Tilbud")).toString(), QStringLiteral("Won"));

  // A long comment is cut; an empty one stores nothing at all.
  child<nvtBasicCombo>(w, "dcbStatus")->SetValue(sent);
  dialogs.expectInputBox(QString(300, u'c'));
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(value(QStringLiteral("SELECT MAX(Len(Comment)) FROM Offer_StatusHistory")).toInt(), 255);
  child<nvtBasicCombo>(w, "dcbStatus")->SetValue(won);
  const QString before = snapshot();
  dialogs.expectInputBox(QString());
  EXPECT_FALSE(w->SaveOffer());
  EXPECT_EQ(snapshot(), before);
}

TEST_F(OfferEditorTest, CancellingTheCommentAlsoLeavesTheLines) {
  // The user agrees to the new probability and then gives no comment; the lines stay too, so the
  // probability answer only takes effect in a save that goes through.
  Tilbud* w = storedOffer();
  ASSERT_NE(w, nullptr);
  const QString before = snapshot();
  child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("20"));
  child<nvtBasicCombo>(w, "dcbStatus")->SetValue(won);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Probability has changed"));
  dialogs.expectInputBox(QString());
  EXPECT_FALSE(w->SaveOffer());
  EXPECT_EQ(snapshot(), before);
}

TEST_F(OfferEditorTest, AHistoryRowThatCannotBeWrittenUndoesTheWholeSave) {
  // A trigger makes every history insert fail; after both questions the save shows "not saved",
  // and the unchanged snapshot shows the lines and the offer written earlier in the same save are
  // undone as well.
  Tilbud* w = storedOffer();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER refuse_history BEFORE INSERT ON Offer_StatusHistory BEGIN SELECT "
                         "RAISE(ABORT, 'locked'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  const QString before = snapshot();
  child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("20"));
  child<nvtBasicCombo>(w, "dcbStatus")->SetValue(won);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Probability has changed"));
  dialogs.expectInputBox(QStringLiteral("client signed"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("not saved"));
  EXPECT_FALSE(w->SaveOffer());
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(OfferEditorTest, BeforeVersion63AStatusChangeAsksNothingAndLeavesTheNewColumns) {
  // With database version 6.2 tabs 5 and 7 are hidden, a status change asks nothing and writes no
  // history, and t_number and t_Select1 set straight in the table keep their values through a
  // save.
  setDbVersion(QStringLiteral("6.2"));
  Tilbud* w = storedOffer();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(child<QTabWidget>(w, "SSIndexTab1")->isTabVisible(7));
  EXPECT_FALSE(child<QTabWidget>(w, "SSIndexTab1")->isTabVisible(5));
  exec(QStringLiteral("UPDATE Tilbud SET t_number = 'R-17', t_Select1 = 4"));
  // The offer is shown again so the editor holds the values just set in the table before it saves.
  w->Display(Vb::Variant(offer));
  child<nvtBasicCombo>(w, "dcbStatus")->SetValue(won);
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_StatusHistory")), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT t_Status FROM Tilbud")).toInt(), won);
  EXPECT_EQ(value(QStringLiteral("SELECT t_number & '/' & t_Select1 FROM Tilbud")).toString(),
            QStringLiteral("R-17/4"));
}

TEST_F(OfferEditorTest, TheFaceOpensAnOfferAndANewOneForACustomer) {
  // NewOffer with a customer key turns the loaded editor to adding with that customer and its
  // number filled in, and the next offer number, 2, since offer 1 is stored; DisplayOffer then
  // shows the stored offer by its key.
  Tilbud* w = storedOffer();
  ASSERT_NE(w, nullptr);
  Areas::Sales().NewOffer(Vb::Variant(customer));
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), customer);
  EXPECT_EQ(child<nvtTextBox>(w, "txtCustomerNumber")->Text(), QStringLiteral("1001"));
  EXPECT_EQ(number(w), QStringLiteral("KQ0000002"));
  w->Cancel();
  Areas::Sales().DisplayOffer(Vb::Variant(offer));
  w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->RecordID().toQVariant().toInt(), offer);
  EXPECT_EQ(number(w), QStringLiteral("KQ0000001"));
}

TEST_F(OfferEditorTest, ASavedOfferIsAnnouncedForItsCustomer) {
  // HeardChanges collects the offer changes that are announced: a refused save announces nothing,
  // a stored one announces one change with the offer's key and its customer.
  HeardChanges heard{Changes::Record::Offer};
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  child<nvtBasicCombo>(w, "dcbDistrict")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("choose a district"));
  EXPECT_FALSE(w->SaveOffer());
  EXPECT_EQ(heard.count(), 0) << "nothing stored, nothing announced";
  child<nvtBasicCombo>(w, "dcbDistrict")->SetValue(district);
  ASSERT_TRUE(w->SaveOffer());
  ASSERT_EQ(heard.count(), 1);
  EXPECT_EQ(heard.changes[0].key, value(QStringLiteral("SELECT t_recordnummer FROM Tilbud")).toInt());
  EXPECT_EQ(heard.changes[0].customer,
            CustomerNo(Vb::Variant(value(QStringLiteral("SELECT t_peger_til_kunde FROM Tilbud")))));
}

TEST_F(OfferEditorTest, AProbabilityChangedOnAnOfferWithoutLinesIsSavedWithoutAsking) {
  // The offer has no lines, so no line needs a new probability and a changed one is saved with no
  // question.
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->SaveOffer());
  child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("90"));
  ASSERT_TRUE(w->SaveOffer());  // any question would fail the test
  EXPECT_EQ(value(QStringLiteral("SELECT t_Sandsynlighed FROM Tilbud")).toInt(), 90);
}

TEST_F(OfferEditorTest, TheSwitchesAndTheVersionHideTheirTabs) {
  // Each case turns on at most one of switches 10, 11 and 32 and sets a version; visible lists the
  // shown tab indices, so switch 10 hides tabs 2 and 3, switch 11 tab 4, switch 32 tab 5, and
  // version 6.2 tabs 5 and 7.
  const struct {
    int switchOn;  // 0: none
    const char* version;
    const char* visible;  // the tabs shown, by index
  } cases[] = {
      {0, "6.4", "01234567"}, {10, "6.4", "014567"}, {11, "6.4", "0123567"},
      {32, "6.4", "0123467"}, {0, "6.2", "012346"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.switchOn);
    SCOPED_TRACE(c.version);
    for (int n : {10, 11, 32}) modConfig::SetConfigSwitch(n, n == c.switchOn);
    setDbVersion(QString::fromLatin1(c.version));
    // Registering the sales windows again lets the next NewOffer build the editor under this
    // case's switches and version.
    FormRegistry::Unregister(QStringLiteral("Tilbud"));
    RegisterSales();
    Areas::Sales().NewOffer(Vb::Variant());
    Tilbud* w = editor();
    ASSERT_NE(w, nullptr);
    auto* tabs = child<QTabWidget>(w, "SSIndexTab1");
    QString shown;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabVisible(i)) shown += QString::number(i);
    EXPECT_EQ(shown, QString::fromLatin1(c.visible));
    // The reference box is hidden only under version 6.2.
    EXPECT_EQ(child<QWidget>(w, "txtReference")->isHidden(), QString::fromLatin1(c.version) == u"6.2");
    w->Cancel();
  }
}

// ---- the lines ----

class OfferLinesTest : public OfferEditorTest {
 protected:
  void SetUp() override {
    // Adds EUR at rate 745 and HLF at 50, and four items with price and cost price.
    OfferEditorTest::SetUp();
    eur = addCurrency("EUR", 745);
    half = addCurrency("HLF", 50);
    addItem("A-100", "Widget", "12.5", "8");
    addItem("A-200", "Gadget", "20", "10");
    addItem("A-300", "Gizmo", "30", "15");
    addItem("B-1", "Machine", "1000", "600");
  }
  static int addCurrency(const char* code, int rate) {
    exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('%1', '%1', "
                        "%2)")
             .arg(QLatin1String(code))
             .arg(rate));
    return count(QStringLiteral("SELECT MAX(RecordId) FROM Currencies"));
  }
  static void addItem(const char* number, const char* name, const char* price, const char* cost) {
    // The values are pasted as written, so price and cost must be numbers in SQL form.
    exec(QStringLiteral("INSERT INTO items (Item_no, Item_Text, Unit, Price, CostPrice) VALUES ('%1', '%2', 'pcs', %3, "
                        "%4)")
             .arg(QLatin1String(number), QLatin1String(name), QLatin1String(price), QLatin1String(cost)));
  }
  // A saved offer of the probability, shown on its lines.
  Tilbud* offerOnLines(const char* probability) {
    // Saves a new offer of the given probability, keeps its key in offer and loads its lines grid;
    // null when the editor does not load or the save fails.
    Tilbud* w = newOffer();
    if (!w) return nullptr;
    child<nvtTextBox>(w, "txtProbability")->SetText(QString::fromLatin1(probability));
    if (!w->SaveOffer()) return nullptr;
    offer = count(QStringLiteral("SELECT MAX(t_recordnummer) FROM Tilbud"));
    w->LoadLines();
    return w;
  }
  void addLine(const QString& values) {
    // values give the twelve columns after Offer_no, Item_no through Note, as SQL text.
    exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, Item_no, Currency, CurrencyRate, Item_price, [Number], "
                        "Discount, Amount, Percantage, Calc_Amount, CostPriceUnit, CostPrice, [Note]) VALUES (%1, %2)")
             .arg(offer)
             .arg(values));
  }
  static nvtRecordGrid* grid(Tilbud* w) { return child<nvtRecordGrid>(w, "grdLines"); }
  // Types into a cell as the user does, key by key (the first key opens the cell's editor); Enter at the end.
  static void typeCell(nvtRecordGrid* g, int row, const char* column, const QString& text) {
    // Each character goes to the cell's editor once one is open, else to the grid, whose first key
    // opens it. "\b" opens the editor when needed, selects its whole text and erases it; when the
    // cell has no line edit the typing stops there without Enter.
    g->setCurrentIndex(g->model()->index(row, g->ColumnIndex(QLatin1String(column))));
    for (const QChar c : text) {
      QWidget* editor = g->indexWidget(g->currentIndex());
      if (c == u'\b') {  // the cell's text selected and erased
        if (!editor) g->edit(g->currentIndex());
        auto* line = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        if (!line) return;
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
      } else
        QTest::keyClicks(editor ? editor : g, QString(c));
    }
    QWidget* editor = g->indexWidget(g->currentIndex());
    // Enter goes to the editor while one is open, else to the grid, to commit the cell.
    QTest::keyClick(editor ? editor : g, Qt::Key_Return);
  }
  // The current line's cells as shown, "name=text" apart by blanks.
  static QString line(nvtRecordGrid* g, const char* columns) {
    // For example "Discount=0 Amount=12.50", an empty cell shown as "-".
    QStringList out;
    for (const QString& name : QString::fromLatin1(columns).split(u' ')) {
      const QString text = g->Columns(name)->Text();
      out << name + u'=' + (text.isEmpty() ? QStringLiteral("-") : text);
    }
    return out.join(u' ');
  }
  static QString totals(Tilbud* w) {
    // The three total boxes as "total/weighted/margin"; "//" means no totals have been worked out.
    return child<QLineEdit>(w, "txtTotal")->text() + u'/' + child<QLineEdit>(w, "txtWeighted")->text() + u'/' +
           child<QLineEdit>(w, "txtMargin")->text();
  }
  // Works the notes dialog once it shows.
  void whenNotesShow(std::function<void(FrmNotes*)> work) {
    // Polls on a zero-interval timer until FrmNotes is loaded and visible, then stops and deletes
    // the timer and runs work once. It is set before the key or click that opens the dialog, so
    // its check runs while the dialog shows.
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, work] {
      auto* notes = qobject_cast<FrmNotes*>(FormRegistry::Loaded(QStringLiteral("FrmNotes")));
      if (!notes || !notes->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      work(notes);
    });
    timer->start();
  }

  int eur = 0, half = 0;
};

TEST_F(OfferLinesTest, AnItemNumberAndEnterFillTheLineFromTheItem) {
  // The user's currency is EUR, so a new line takes EUR at rate 745.
  exec(QStringLiteral("UPDATE [user] SET User_Currency = %1 WHERE User_ID = 'KQ'").arg(eur));
  Tilbud* w = offerOnLines("60");
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* g = grid(w);
  ASSERT_EQ(g->Rows(), 0);
  // Each column has its own caption, the currency's list too; the standard currency's name follows its amount.
  QStringList captions;
  for (int i = 0; i < g->Cols(); ++i)
    if (g->Columns(i)->Visible()) captions << g->Columns(i)->Caption();
  EXPECT_EQ(captions.join(u'|'), QStringLiteral("Item no.|Text|Currency|Rate|Price|Discount|Quantity|Amount|Standard "
                                                "currency (Standard)|%|Weighted|Cost price per unit|Total cost "
                                                "price|Delivery|Order|Note|Updated"));
  // Enter on a known number fills the line: price 12.50, quantity 1, no discount, amount 12.50,
  // weighted 12.50 × 60% = 7.50, cost 8.00; in the standard currency 12.50 × 745 / 100 = 93.125,
  // shown as 93.13 and stored unrounded.
  typeCell(g, 0, "Item_no", QStringLiteral("A-100"));
  EXPECT_EQ(
      line(g, "Item_no Item_text Item_price Number Discount Amount Percantage Calc_Amount CostPriceUnit CostPrice"),
      QStringLiteral("Item_no=A-100 Item_text=Widget Item_price=12.50 Number=1 Discount=0 Amount=12.50 "
                     "Percantage=60 Calc_Amount=7.50 CostPriceUnit=8.00 CostPrice=8.00"));
  EXPECT_EQ(g->Columns(QStringLiteral("Currency"))->Value().toInt(), eur);
  EXPECT_EQ(line(g, "CurrencyRate AmountStdCurrency"), QStringLiteral("CurrencyRate=745.00 AmountStdCurrency=93.13"));
  ASSERT_TRUE(g->Update());
  EXPECT_EQ(value(QStringLiteral("SELECT Offer_no & '|' & Item_no & '|' & Amount & '|' & AmountStdCurrency & '|' & "
                                 "Format(Updated, 'yyyy-mm-dd') FROM Offer_Lines"))
                .toString(),
            QStringLiteral("%1|A-100|12.5|93.125|2026-12-13").arg(offer));

  // A pattern that three items match opens the look-up; the chosen item fills the line.
  typeCell(g, 1, "Item_no", QStringLiteral("A-*"));
  // The look-up opens from the typed pattern; choosing row 1 picks A-200 and, once events settle,
  // the look-up is unloaded and the line shows Gadget at 20, weighted 20 × 60% = 12.
  auto* lookup = qobject_cast<ItemLookup*>(FormRegistry::Loaded(QStringLiteral("ItemLookup")));
  ASSERT_NE(lookup, nullptr);
  EXPECT_TRUE(lookup->isVisible());
  auto* list = child<nvtRecordGrid>(lookup, "grd");
  EXPECT_EQ(list->Rows(), 3);
  list->SetRow(1);
  lookup->ChooseItem();
  settle();
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("ItemLookup")), nullptr);
  EXPECT_EQ(line(g, "Item_no Item_text Amount Calc_Amount"),
            QStringLiteral("Item_no=A-200 Item_text=Gadget Amount=20.00 Calc_Amount=12.00"));
  ASSERT_TRUE(g->Update());
  EXPECT_EQ(
      count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE Item_no = 'A-200' AND Offer_no = %1").arg(offer)),
      1);

  // Nothing matches: the line stays as it was.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("No item matches"));
  // "ZZ" matches no item, so the message comes and the Gadget line keeps its values.
  typeCell(g, 1, "Item_no", QStringLiteral("ZZ"));
  EXPECT_EQ(line(g, "Item_text Amount"), QStringLiteral("Item_text=Gadget Amount=20.00"));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(OfferLinesTest, EachCellKeepsItsRulesAndRecomputesTheLine) {
  // The line starts from B-1: price 1000, cost 600, probability 50.
  Tilbud* w = offerOnLines("50");
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* g = grid(w);
  typeCell(g, 0, "Item_no", QStringLiteral("B-1"));
  ASSERT_TRUE(g->Update());
  // Discount above 100 becomes 100 with a beep and below 0 becomes 0; percentage 101 becomes 100
  // with a beep; letters in a price are dropped, "1a2" is 12; quantity 3 gives 36 and cost 3 ×
  // 600; a typed amount leaves the weighted 36; an impossible date and a rate of 0 are refused
  // with a message.
  const struct {
    const char* column;
    const char* typed;
    const char* shows;  // the cells of the line afterwards
    int beeps;
    const char* message;
  } cases[] = {
      {"Discount", "150", "Discount=100 Amount=0.00 Calc_Amount=0.00", 1, ""},
      {"Discount", "-5", "Discount=0 Amount=1,000.00 Calc_Amount=500.00", 0, ""},
      {"Percantage", "101", "Percantage=100 Calc_Amount=1,000.00", 1, ""},
      {"Item_price", "1a2", "Item_price=12.00 Amount=12.00 Calc_Amount=12.00", 0, ""},
      {"Number", "3", "Number=3 Amount=36.00 CostPrice=1,800.00", 0, ""},
      {"Amount", "5", "Amount=5.00 Calc_Amount=36.00", 0, ""},
      {"Delivery_Date", "31-02-2026", "Delivery_Date=-", 0, "31-02-2026 is not a valid date"},
      {"Delivery_Date", "28-02-2026", "Delivery_Date=28-02-2026", 0, ""},
      {"Delivery_Date", "\b", "Delivery_Date=-", 0, ""},
      {"CurrencyRate", "0", "CurrencyRate=100.00", 0, "The rate must be a number above 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.typed);
    // Beeps are counted before the cell so each case checks only its own.
    const int beeps = dialogs.beeps();
    if (*c.message) dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(c.message));
    typeCell(g, 0, c.column, QString::fromLatin1(c.typed));
    // After a refused entry the line's pending update is cancelled and an open editor closed with
    // Escape, so the next case starts from the line as it was.
    if (*c.message) {
      QApplication::processEvents();  // the refused text comes back into the cell
      g->CancelUpdate();
      if (QWidget* editor = g->indexWidget(g->currentIndex())) QTest::keyClick(editor, Qt::Key_Escape);
    }
    QStringList names;
    // The names to read are taken from before each "=" of the expected text.
    for (const QString& part : QString::fromLatin1(c.shows).split(u' ')) names << part.section(u'=', 0, 0);
    EXPECT_EQ(line(g, names.join(u' ').toLatin1().constData()), QString::fromUtf8(c.shows));
    EXPECT_EQ(dialogs.beeps() - beeps, c.beeps);
    EXPECT_EQ(dialogs.unanswered(), 0);
  }
  // The currency: one with a rate takes its rate and the line is recomputed; none is the standard at 100.
  const QModelIndex currency = g->model()->index(0, g->ColumnIndex(QStringLiteral("Currency")));
  ASSERT_TRUE(g->model()->setData(currency, eur));
  EXPECT_EQ(line(g, "CurrencyRate Amount AmountStdCurrency"),
            QStringLiteral("CurrencyRate=745.00 Amount=36.00 AmountStdCurrency=268.20"));
  ASSERT_TRUE(g->model()->setData(currency, QVariant()));
  EXPECT_EQ(line(g, "CurrencyRate AmountStdCurrency"), QStringLiteral("CurrencyRate=100.00 AmountStdCurrency=36.00"));
  EXPECT_TRUE(g->Columns(QStringLiteral("Currency"))->Value().isNull());
  ASSERT_TRUE(g->Update());
  EXPECT_EQ(value(QStringLiteral("SELECT Discount & '|' & Percantage & '|' & Amount & '|' & IIf(IsNull(Delivery_Date), "
                                 "'none', 'date') FROM "
                                 "Offer_Lines"))
                .toString(),
            QStringLiteral("0|100|36|none"));
}

TEST_F(OfferLinesTest, TheTotalsAreConvertedByEachLinesRateWhenAskedFor) {
  // Line one: EUR at 745, amount 1000, weighted 500, cost 600; line two: no currency at 100,
  // amount 540, weighted 270, cost 360. cmdSum gives 1000 × 7.45 + 540 = 7,990, weighted 3,725 +
  // 270 = 3,995, margin 400 × 7.45 + 180 = 3,160.
  Tilbud* w = offerOnLines("50");
  ASSERT_NE(w, nullptr);
  addLine(QStringLiteral("'B-1', %1, 745, 1000, 1, 0, 1000, 50, 500, 600, 600, Null").arg(eur));
  addLine(QStringLiteral("'X', Null, 100, 200, 3, 10, 540, 50, 270, 120, 360, Null"));
  w->LoadLines();
  EXPECT_EQ(totals(w), QStringLiteral("//"));
  child<QPushButton>(w, "cmdSum")->click();
  EXPECT_EQ(totals(w), QStringLiteral("7,990.00/3,995.00/3,160.00"));
  // In HLF at 50 each total is divided by 0.5, so all three double.
  child<nvtBasicCombo>(w, "dcbTotalsCurrency")->SetValue(half);
  w->SumOfferlinesCurrency();
  EXPECT_EQ(totals(w), QStringLiteral("15,980.00/7,990.00/6,320.00"));
  // An edit changes no total until they are asked for again.
  typeCell(grid(w), 1, "Number", QStringLiteral("1"));
  EXPECT_EQ(totals(w), QStringLiteral("15,980.00/7,990.00/6,320.00"));
  child<nvtBasicCombo>(w, "dcbTotalsCurrency")->SetValue(0);
  // A line from before the rates counts in the standard currency.
  addLine(QStringLiteral("'Y', Null, Null, 100, 1, 0, 100, 50, 50, 40, 40, Null"));
  // Line two now has quantity 1, so 180, weighted 90, cost 120; Y counts at 100. Totals: 7,450 +
  // 180 + 100 = 7,730, weighted 3,725 + 90 + 50 = 3,865, margin 2,980 + 60 + 60 = 3,100.
  w->LoadLines();
  child<QPushButton>(w, "cmdSum")->click();
  EXPECT_EQ(totals(w), QStringLiteral("7,730.00/3,865.00/3,100.00"));
  // SumOfferlines gives the plain sum of the amounts, not converted: 1000 + 180 + 100 = 1280.
  EXPECT_EQ(w->SumOfferlines().total.toString(), QStringLiteral("1280"));

  // Below 6.3 the totals are plain sums and the columns of the rates are hidden.
  w->Cancel();
  // Under 6.2 the totals are plain: 1,280, weighted 500 + 90 + 50 = 640, margin 400 + 60 + 60 =
  // 520.
  setDbVersion(QStringLiteral("6.2"));
  FormRegistry::Unregister(QStringLiteral("Tilbud"));
  RegisterSales();
  Areas::Sales().DisplayOffer(Vb::Variant(offer));
  w = editor();
  ASSERT_NE(w, nullptr);
  w->LoadLines();
  child<QPushButton>(w, "cmdSum")->click();
  EXPECT_EQ(totals(w), QStringLiteral("1,280.00/640.00/520.00"));
  for (const char* name : {"Currency", "CurrencyRate", "AmountStdCurrency", "Updated"})
    EXPECT_FALSE(grid(w)->Columns(QString::fromLatin1(name))->Visible()) << name;
  EXPECT_TRUE(grid(w)->Columns(QStringLiteral("Amount"))->Visible());
}

TEST_F(OfferLinesTest, TheNoteOfALineIsEditedInTheNotesDialog) {
  // The line's note holds 'old text'; press sets a click on the named button, after typing text if
  // given, for the next time the notes dialog shows.
  Tilbud* w = offerOnLines("50");
  ASSERT_NE(w, nullptr);
  addLine(QStringLiteral("'X', Null, 100, 1, 1, 0, 1, 50, 1, 1, 1, 'old text'"));
  w->LoadLines();
  nvtRecordGrid* g = grid(w);
  const QModelIndex note = g->model()->index(0, g->ColumnIndex(QStringLiteral("Note")));
  const auto press = [&](const char* button, const QString& text = {}) {
    whenNotesShow([button, text](FrmNotes* notes) {
      if (!text.isEmpty()) notes->SetText(text);
      notes->findChild<QPushButton*>(QLatin1String(button))->click();
    });
  };
  const auto stored = [] { return value(QStringLiteral("SELECT [Note] FROM Offer_Lines")).toString(); };
  // Cancel after a change, and OK without one, leave the cell.
  press("cmdCancel", QStringLiteral("new text"));
  g->setCurrentIndex(note);
  // A key on the Note cell opens the dialog; Cancel after new text leaves the cell unchanged, and
  // then a mouse click opens it and OK with no change leaves it too.
  QTest::keyClick(g, 'x');
  QApplication::processEvents();
  EXPECT_FALSE(g->DataChanged());
  press("cmdOK");
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(note).center());
  QApplication::processEvents();
  EXPECT_FALSE(g->DataChanged());
  EXPECT_EQ(stored(), QStringLiteral("old text"));
  // The stamp goes on top: the stamp, an empty line, the old text.
  whenNotesShow([](FrmNotes* notes) {
    notes->findChild<QPushButton*>(QStringLiteral("cmdStamp"))->click();
    notes->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  // Space opens the dialog; the stamp is taken into the cell on OK, and Update stores it with CR
  // LF line ends.
  QTest::keyClick(g, Qt::Key_Space);
  QApplication::processEvents();
  ASSERT_TRUE(g->Update());
  EXPECT_EQ(stored(), modCommonTypes::NoteStamp() + QStringLiteral("\r\n\r\nold text"));
}

}  // namespace
