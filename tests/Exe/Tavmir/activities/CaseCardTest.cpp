// The case card: a new case takes the user's next number (also when it is then
// cancelled), a counter that cannot be taken starts no case, the customer chosen
// by its customer number, the checks before a save, what OK stores and tells,
// and the card opened on one case or on the cases of a customer.
#include "CaseFixture.h"

#include <sqlite3.h>

namespace {

class CaseCardTest : public CaseFixture {
 protected:
  void TearDown() override {
    Areas::InstallCustomers(nullptr);
    sqlite3_exec(database().handle(), "DROP TRIGGER IF EXISTS refuse_counter", nullptr, nullptr, nullptr);
    CaseFixture::TearDown();
  }
  QString counter() {
    return value(QStringLiteral("SELECT snummer FROM bruger_sagsnummer WHERE Id = '%1'").arg(me)).toString();
  }
};

TEST_F(CaseCardTest, ANewCaseTakesTheNextNumberAndACancelledOneUsesItsNumberUp) {
  TimeSag* w = newCase();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(caseState(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(child<QLineEdit>(w, "Text5")->text(), me + QStringLiteral("0000001"));
  EXPECT_EQ(counter(), QStringLiteral("1"));
  // Its dates are today's, its creator and responsible the user, its customer kept.
  EXPECT_EQ(child<nvtDateEntry>(w, "dte_1")->Value().toDate(), QDate(2026, 12, 13));
  EXPECT_EQ(child<nvtDateEntry>(w, "dte_2")->Value().toDate(), QDate(2026, 12, 13));
  EXPECT_EQ(child<nvtUserCombo>(w, "dcbUser_0")->Value().toInt(), Session().CurrentUserNo);
  EXPECT_EQ(child<nvtUserCombo>(w, "dcbUser_1")->Value().toInt(), Session().CurrentUserNo);
  EXPECT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), customer);
  EXPECT_EQ(child<QLineEdit>(w, "Text6")->text(), QStringLiteral("K-7"));

  // Cancelled: the number is gone, the next case gets the following one.
  child<QPushButton>(w, "cmdCancel")->click();
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Sagskartotek")).toInt(), 0);
  w = newCase();
  EXPECT_EQ(child<QLineEdit>(w, "Text5")->text(), me + QStringLiteral("0000002"));
  child<QPushButton>(w, "cmdOk")->click();
  EXPECT_EQ(value(QStringLiteral("SELECT SAGSNUMMER FROM Sagskartotek")).toString(), me + QStringLiteral("0000002"));
  // The next new case starts from the stored one and keeps its customer.
  ASSERT_TRUE(w->NewCase());
  EXPECT_EQ(child<QLineEdit>(w, "Text5")->text(), me + QStringLiteral("0000003"));
  EXPECT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), customer);
}

TEST_F(CaseCardTest, ACounterThatCannotBeTakenStartsNoCase) {
  execute(QStringLiteral("INSERT INTO bruger_sagsnummer (Id, brugernummer, snummer) VALUES ('%1', %2, 4)")
              .arg(me)
              .arg(Session().CurrentUserNo));
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER refuse_counter BEFORE UPDATE ON bruger_sagsnummer BEGIN SELECT "
                         "RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("No case number"));
  Areas::Activities().NewCase(customer, QString(), QString());
  TimeSag* w = card();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_NE(caseState(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(child<QLineEdit>(w, "Text5")->text(), QString());
  EXPECT_EQ(counter(), QStringLiteral("4"));
  // OK stores nothing, and no case without a number.
  child<QPushButton>(w, "cmdOk")->click();
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Sagskartotek")).toInt(), 0);
}

TEST_F(CaseCardTest, TheCustomerIsChosenByItsCustomerNumber) {
  TimeSag* w = newCase();
  child<nvtCustomerCombo>(w, "dcbCustomer")->SetValue(hansen);
  // A typed number with a blank after it finds its customer.
  child<QLineEdit>(w, "Text6")->setFocus();
  child<QLineEdit>(w, "Text6")->setText(QStringLiteral("K-7 "));
  child<QPushButton>(w, "cmdOk")->click();
  EXPECT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), customer);
  EXPECT_EQ(child<QLineEdit>(w, "Text6")->text(), QStringLiteral("K-7"));
  EXPECT_EQ(caseState(w), modStdDataCtl::dsAdding) << "Enter in the box stores nothing";
  // A number of no customer: the message, the box emptied, the customer kept.
  child<QLineEdit>(w, "Text6")->setFocus();
  child<QLineEdit>(w, "Text6")->setText(QStringLiteral("ZZZ"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("There is no such customer."));
  w->ApplyCustomerNumber();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(child<QLineEdit>(w, "Text6")->text(), QString());
  EXPECT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), customer);
  // An empty box clears the customer.
  w->ApplyCustomerNumber();
  EXPECT_TRUE(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().isNull());
  EXPECT_FALSE(child<QPushButton>(w, "cmdContact")->isEnabled());
}

TEST_F(CaseCardTest, ACustomerWithoutACustomerNumberGetsNoCase) {
  TimeSag* w = newCase();
  child<nvtCustomerCombo>(w, "dcbCustomer")->SetValue(hansen);
  EXPECT_EQ(child<QLineEdit>(w, "Text6")->text(), QString());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("no customer number"));
  child<QPushButton>(w, "cmdOk")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(caseState(w), modStdDataCtl::dsAdding);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Sagskartotek")).toInt(), 0);
}

TEST_F(CaseCardTest, OkStoresTheCaseAndAnnouncesIt) {
  HeardChanges told{Changes::Record::Case};
  TimeSag* w = newCase();
  child<nvtBasicCombo>(w, "dcbType")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("case type"));
  child<QPushButton>(w, "cmdOk")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(child<QTabWidget>(w, "SSIndexTab1")->currentIndex(), TimeSag::pgMaster);

  child<nvtBasicCombo>(w, "dcbType")->SetValue(caseType);
  child<QPushButton>(w, "cmdOk")->click();
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told.changes[0].customer, CustomerNo(customer));
  EXPECT_EQ(caseState(w), modStdDataCtl::dsOnRow);
  EXPECT_TRUE(w->isVisible()) << "the card stays open";
  EXPECT_EQ(value(QStringLiteral("SELECT SAGSNUMMER & '|' & EJDNR & '|' & SAGSTYPE & '|' & MEDOPRET & '|' & "
                                 "MEDANSVAR & '|' & Format(OPRETTELSESDATO, 'yyyy-mm-dd') FROM Sagskartotek"))
                .toString(),
            QStringLiteral("%1|%2|%3|%4|%4|2026-12-13")
                .arg(me + QStringLiteral("0000001"))
                .arg(customer)
                .arg(caseType)
                .arg(Session().CurrentUserNo));
  EXPECT_EQ(w->RecordID().toLong(), value(QStringLiteral("SELECT nummer FROM Sagskartotek")).toInt());
}

TEST_F(CaseCardTest, TheCardShowsOneCaseOrBrowsesTheCasesOfACustomer) {
  const int first = addCase(QStringLiteral("KQ0000001"), customer);
  const int second = addCase(QStringLiteral("KQ0000002"), customer);
  addCase(QStringLiteral("KQ0000003"), hansen);
  // Nothing and no filter: an empty card.
  Areas::Activities().DisplayCase(Vb::Variant::null(), QString(), QString());
  TimeSag* w = card();
  EXPECT_EQ(caseState(w), modStdDataCtl::dsNoCurrentRow);
  // The customer card's road: that customer's cases, on the one clicked.
  Areas::Activities().DisplayCase(second, QStringLiteral("ejdnr = %1").arg(customer), QStringLiteral("SAGSNUMMER"));
  EXPECT_EQ(w->RecordID().toLong(), second);
  EXPECT_EQ(child<QLineEdit>(w, "Text5")->text(), QStringLiteral("KQ0000002"));
  EXPECT_EQ(child<QLineEdit>(w, "Text6")->text(), QStringLiteral("K-7"));
  EXPECT_EQ(w->data()->Recordset()->RecordCount(), 2);
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("2 / 2"))) << w->windowTitle().toStdString();
  // Page Up moves to the other case of the customer.
  QTest::keyClick(w, Qt::Key_PageUp);
  EXPECT_EQ(w->RecordID().toLong(), first);
  // Another window changed the case: it is read again.
  execute(QStringLiteral("UPDATE Sagskartotek SET TEXTDEADL1 = 'Levering' WHERE nummer = %1").arg(first));
  w->DataUpdated();
  EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), QStringLiteral("Levering"));
}

}  // namespace
