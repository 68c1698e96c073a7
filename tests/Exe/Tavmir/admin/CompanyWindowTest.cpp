// The own-company window: typing rules, the visiting address copied into an
// empty postal address, OK stores and Cancel discards, the row made when the
// table is empty, and the administrator's right.
#include "AdminFixture.h"

#include "Firma_s.h"
#include "FormRegistry.h"
#include "NumberText.h"
#include "NvtCombos.h"
#include "QtTranslations.h"
#include "RegisterAdmin.h"
#include "SessionState.h"
#include "modVersionCheck.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// open returns null when the registry refuses the form or when the loaded widget is not a Firma_s.
class CompanyWindowTest : public AdminFixture {
 protected:
  Firma_s* open() { return dynamic_cast<Firma_s*>(FormRegistry::Load(QStringLiteral("Firma_s"))); }
  // The keys are sent one by one, so the box's own input rules filter what is typed, just as they
  // do for a user.
  static void type(QLineEdit* box, const QString& text) { QTest::keyClicks(box, text); }
  static void leave(QLineEdit* box) {
    // A focus-out event is sent straight to the box, as when Tab leaves it. This fires the box's
    // leaving logic without moving real focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
};

TEST_F(CompanyWindowTest, OkStoresTheVisitingAddressAsPostalAddressAndOnlyTheAccountsDigits) {
  Firma_s* w = open();
  ASSERT_NE(w, nullptr);
  // Box 2 is the visiting address and box 3 the postal address. The copy happens when box 2 is
  // left, and only because the postal address is empty here.
  type(w->Text(2), QStringLiteral("Hovedgade 1"));
  leave(w->Text(2));
  EXPECT_EQ(w->Text(3)->text(), QStringLiteral("Hovedgade 1"));
  // Box 11, the bank account, keeps only digits, so "12ab34" becomes "1234". Box 10, the giro
  // account, is checked only where it is stored: "9-8.7" becomes "987".
  type(w->Text(11), QStringLiteral("12ab34"));
  type(w->Text(10), QStringLiteral("9-8.7"));
  EXPECT_EQ(w->Text(11)->text(), QStringLiteral("1234"));
  w->OkClick();
  settle();
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_Postadresse FROM firma")).toString(), QStringLiteral("Hovedgade 1"));
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_BesøgAdresse FROM firma")).toString(), QStringLiteral("Hovedgade 1"));
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_bankkonto FROM firma")).toString(), QStringLiteral("1234"));
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_Postgirokonto FROM firma")).toString(), QStringLiteral("987"));
  // OK updates the one existing row and adds no second row.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM firma")), 1);
}

TEST_F(CompanyWindowTest, APostalAddressThatHoldsTextIsKept) {
  // The stored postal address is set before the window opens, so it arrives already holding text
  // and the copy must leave it alone.
  exec(QStringLiteral("UPDATE firma SET Firma_Postadresse = 'Box 7'"));
  Firma_s* w = open();
  ASSERT_NE(w, nullptr);
  type(w->Text(2), QStringLiteral("Hovedgade 1"));
  leave(w->Text(2));
  EXPECT_EQ(w->Text(3)->text(), QStringLiteral("Box 7"));
}

TEST_F(CompanyWindowTest, CancelEscapeAndClosingDiscardTheEdits) {
  exec(QStringLiteral("UPDATE firma SET Firma_Navn = 'Old name'"));
  // Pass 0 ends the window with Cancel, pass 1 with Escape and pass 2 with close. Each pass opens
  // the window afresh and clears box 1 before typing, so the name really changes before it is
  // thrown away.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    Firma_s* w = open();
    ASSERT_NE(w, nullptr);
    w->Text(1)->clear();
    type(w->Text(1), QStringLiteral("New name"));
    if (way == 0) w->CancelClick();
    if (way == 1) QTest::keyClick(w, Qt::Key_Escape);
    if (way == 2) w->close();
    settle();
    EXPECT_EQ(value(QStringLiteral("SELECT Firma_Navn FROM firma")).toString(), QStringLiteral("Old name"));
  }
}

TEST_F(CompanyWindowTest, AnEmptyTableGetsItsRow) {
  // With no company row left, OK must insert one row instead of updating nothing.
  exec(QStringLiteral("DELETE FROM firma"));
  Firma_s* w = open();
  ASSERT_NE(w, nullptr);
  type(w->Text(1), QStringLiteral("Tavmir ApS"));
  w->OkClick();
  settle();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM firma")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_Navn FROM firma")).toString(), QStringLiteral("Tavmir ApS"));
}

TEST_F(CompanyWindowTest, TheBaseCurrencyShowsItsRateFromVersionSixThreeOn) {
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 745)"));
  // count returns the query's first value as a number. With a single currency row, that value is
  // EUR's RecordId.
  const int eur = count(QStringLiteral("SELECT RecordId FROM Currencies"));
  exec(QStringLiteral("UPDATE firma SET Firma_Currency = %1").arg(eur));
  // The database version is read again before the window opens, because whether the currency field
  // is shown depends on DbVersionAtLeast(6, 3).
  modVersionCheck::ReadDbVersion();
  ASSERT_TRUE(modVersionCheck::DbVersionAtLeast(6, 3));
  Firma_s* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Currencies()->isHidden());
  // A rate of 745 is shown with two decimals in English, as "745.00".
  EXPECT_EQ(w->RateLabel()->text(), QStringLiteral("745.00"));
  // Changing the currency must bring up exactly the Text.RateMustBe100 message, answered Ok; no
  // unanswered message may remain.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.RateMustBe100"));
  w->CurrencyChange(true);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CompanyWindowTest, TheRateIsWrittenAsTheLanguageWritesNumbers) {
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 745.5)"));
  exec(QStringLiteral("UPDATE firma SET Firma_Currency = %1")
           .arg(count(QStringLiteral("SELECT RecordId FROM Currencies"))));
  modVersionCheck::ReadDbVersion();
  // Restore sets language 1 and the saved number locale back when the test ends, even if an
  // assertion returns early from the loop.
  struct Restore {
    QLocale numbers = Desktop::numberLocale();
    ~Restore() {
      QtTranslations::Use(1);
      Desktop::setNumberLocale(numbers);
    }
  } restore;
  const struct {
    int language;
    const char* rate;
  } cases[] = {{2, "745,50"}, {4, "745,50"}, {1, "745.50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    QtTranslations::Use(c.language);
    Firma_s* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RateLabel()->text(), QString::fromLatin1(c.rate));
    // The window is closed, unregistered and settled, then registered again, so the next open
    // builds a fresh window in the next language.
    w->close();
    FormRegistry::Unregister(QStringLiteral("Firma_s"));
    settle();
    RegisterAdmin();
  }
}

TEST_F(CompanyWindowTest, AnOlderDatabaseShowsNoCurrencyAndKeepsIt) {
  exec(QStringLiteral("UPDATE firma SET Firma_Currency = 7"));
  // The version history is replaced by a single 6.2 row, so ReadDbVersion sees a version below
  // 6.3.
  exec(QStringLiteral("DELETE FROM version_history"));
  exec(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('6.2', #01/01/2020#)"));
  modVersionCheck::ReadDbVersion();
  Firma_s* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Currencies()->isHidden());
  type(w->Text(1), QStringLiteral("Name"));
  w->OkClick();
  settle();
  // OK on the older database writes the name but must leave the stored currency id of 7 untouched,
  // even though the currency field was hidden.
  EXPECT_EQ(count(QStringLiteral("SELECT Firma_Currency FROM firma")), 7);
  EXPECT_EQ(value(QStringLiteral("SELECT Firma_Navn FROM firma")).toString(), QStringLiteral("Name"));
}

TEST_F(CompanyWindowTest, OnlyAnAdministratorOpensIt) {
  // Both the administrator flag and the built-in administrator flag are cleared, so neither right
  // remains.
  Session().UserIsAdministrator = false;
  Session().UserIsBuiltinAdmin = false;
  // Opening the window must show one message, answered Ok, and return no window.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok);
  EXPECT_EQ(open(), nullptr);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

}  // namespace
