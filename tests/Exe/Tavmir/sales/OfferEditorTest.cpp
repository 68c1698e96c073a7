// The offer editor on a logged-on session (the built-in administrator KQ, the
// clock at 13 December 2026 9:05): the offer numbers of a new offer and their
// reservation at save, the header checks, the customer-number look-up, the
// probability question and the status comment with its history row, and a
// failing save that leaves every table as it was.
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RegisterSales.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "Tilbud.h"
#include "WindowFixture.h"
#include "modConfig.h"
#include "modStdDataCtl.h"
#include "modVersionCheck.h"

#include <sqlite3.h>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Stands in for the customer card: counts what it was told.
class CardStandIn : public QWidget, public RecordForm {
 public:
  unsigned Members() const override { return mDataUpdated; }
  void DataUpdated(const Vb::Variant& customer) override { told << customer.toQVariant(); }
  QVariantList told;
};

class OfferEditorTest : public WindowFixture {
 protected:
  void registerWindows() override { RegisterSales(); }
  void SetUp() override {
    WindowFixture::SetUp();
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
    Areas::InstallSales(nullptr);
    NvtLib::globalContext().Bind(nullptr, 0);
    WindowFixture::TearDown();
  }

  static Tilbud* editor() { return qobject_cast<Tilbud*>(FormRegistry::Loaded(QStringLiteral("Tilbud"))); }
  static modStdDataCtl::DataStateCode state(Tilbud* w) {
    return modStdDataCtl::DataState(child<Controls::DataControl>(w, "Data1")->Recordset());
  }
  static QString number(Tilbud* w) { return child<nvtTextBox>(w, "txtNumber")->Text(); }
  static int counter() {
    return count(QStringLiteral("SELECT tu_tnummer FROM [bruger tilbudsnummer] WHERE tu_id = 'KQ'"));
  }
  static void setDbVersion(const QString& version) {
    exec(QStringLiteral("DELETE * FROM version_history"));
    exec(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('%1', #01/01/2025#)").arg(version));
    modVersionCheck::ReadDbVersion();
  }

  // A new offer through the sales face, its header filled in as a user would.
  Tilbud* newOffer() {
    Areas::Sales().NewOffer(Vb::Variant());
    Tilbud* w = editor();
    if (!w) return nullptr;
    fill(w);
    return w;
  }
  void fill(Tilbud* w) {
    child<nvtTextBox>(w, "txtName")->SetText(QStringLiteral("New plant"));
    child<nvtCustomerCombo>(w, "dcbCustomer")->SetValue(customer);
    child<nvtBasicCombo>(w, "dcbStatus")->SetValue(sent);
    child<nvtBasicCombo>(w, "dcbDistrict")->SetValue(district);
    child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("50"));
  }
  // A stored offer of status Sent and probability 50, with two lines; shown in the editor.
  Tilbud* storedOffer() {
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
    const Vb::Variant v(cell);
    return v.isNull() ? QStringLiteral("-") : v.toString();
  }
  static QString lines() {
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
  Areas::Sales().NewOffer(Vb::Variant());
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(state(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(number(w), QStringLiteral("KQ0000001"));
  EXPECT_EQ(counter(), 0);  // the counter row is made, not moved
  EXPECT_FALSE(child<QTabWidget>(w, "SSIndexTab1")->isTabEnabled(6));
  EXPECT_FALSE(child<QWidget>(w, "cmdContact")->isEnabled());
  w->Cancel();
  EXPECT_EQ(counter(), 0);

  w = newOffer();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(number(w), QStringLiteral("KQ0000001"));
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

struct RuleCase {
  const char* name;
  const char* control;  // the control emptied or given the value
  const char* typed;    // the text typed into a text box; nullptr: the control is emptied
  const char* message;  // a part of the message shown
  const char* focused;  // the control that gets the focus
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class OfferRules : public OfferEditorTest, public ::testing::WithParamInterface<RuleCase> {};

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

  box->SetText(QStringLiteral("99999"));
  box->editor()->setFocus();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("There is no such customer"));
  EXPECT_FALSE(w->SaveOffer());  // OK with the focus in the box looks up, stores nothing
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(box->Text(), QString());
  EXPECT_EQ(picker->Value().toInt(), customer);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tilbud")), 0);
}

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
  setDbVersion(QStringLiteral("6.2"));
  Tilbud* w = storedOffer();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(child<QTabWidget>(w, "SSIndexTab1")->isTabVisible(7));
  EXPECT_FALSE(child<QTabWidget>(w, "SSIndexTab1")->isTabVisible(5));
  exec(QStringLiteral("UPDATE Tilbud SET t_number = 'R-17', t_Select1 = 4"));
  w->Display(Vb::Variant(offer));
  child<nvtBasicCombo>(w, "dcbStatus")->SetValue(won);
  ASSERT_TRUE(w->SaveOffer());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_StatusHistory")), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT t_Status FROM Tilbud")).toInt(), won);
  EXPECT_EQ(value(QStringLiteral("SELECT t_number & '/' & t_Select1 FROM Tilbud")).toString(),
            QStringLiteral("R-17/4"));
}

TEST_F(OfferEditorTest, TheFaceOpensAnOfferAndANewOneForACustomer) {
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

TEST_F(OfferEditorTest, ASavedOfferTellsTheOpenCustomerCard) {
  FormRegistry::Register(QStringLiteral("kontaktform"), [] { return new CardStandIn; });
  auto* card = dynamic_cast<CardStandIn*>(FormRegistry::Load(QStringLiteral("kontaktform")));
  ASSERT_NE(card, nullptr);
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  child<nvtBasicCombo>(w, "dcbDistrict")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("choose a district"));
  EXPECT_FALSE(w->SaveOffer());
  EXPECT_TRUE(card->told.isEmpty());
  child<nvtBasicCombo>(w, "dcbDistrict")->SetValue(district);
  ASSERT_TRUE(w->SaveOffer());
  ASSERT_EQ(card->told.size(), 1);
  EXPECT_TRUE(card->told.front().isNull());
}

TEST_F(OfferEditorTest, AProbabilityChangedOnAnOfferWithoutLinesIsSavedWithoutAsking) {
  Tilbud* w = newOffer();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->SaveOffer());
  child<nvtTextBox>(w, "txtProbability")->SetText(QStringLiteral("90"));
  ASSERT_TRUE(w->SaveOffer());  // any question would fail the test
  EXPECT_EQ(value(QStringLiteral("SELECT t_Sandsynlighed FROM Tilbud")).toInt(), 90);
}

TEST_F(OfferEditorTest, TheSwitchesAndTheVersionHideTheirTabs) {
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
    EXPECT_EQ(child<QWidget>(w, "txtReference")->isHidden(), QString::fromLatin1(c.version) == u"6.2");
    w->Cancel();
  }
}

}  // namespace
