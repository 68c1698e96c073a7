// The administration's roads as a user walks them: the users window, a code list
// and the currencies typed in their grid.
#include "JourneyFixture.h"

#include "nvtRecordGrid.h"

#include <QAbstractItemModel>
#include <QApplication>

using Desktop::MsgResult;

namespace {

class AdminJourney : public Journey {
 protected:
  // The model columns the grid shows, in order.
  QList<int> shownColumns() {
    QList<int> columns;
    nvtRecordGrid* g = grid();
    if (!g) return columns;
    for (int c = 0; c < g->model()->columnCount(); ++c)
      if (!g->isColumnHidden(c)) columns << c;
    return columns;
  }
};

// Admin > Users: a demo user is found by the quick search, a changed phone number is
// stored by OK; New makes a user whose password is stored only as its hash.
TEST_F(AdminJourney, UsersChangeAndNewUser) {
  menu("Admin", "Users");
  ASSERT_NE(window(QStringLiteral("bruger")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("txtQuickSearch"), QStringLiteral("HANS"));
  key(Qt::Key_Return);
  EXPECT_EQ(text(QStringLiteral("txtName")), QStringLiteral("Hans Hansen"));
  typeInto(QStringLiteral("txtPhone"), QStringLiteral("+45 11 22 33 44"));
  UNTIL_MENDED("DemoUserLevels");
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT User_telefon FROM [user] WHERE User_ID = 'HANS'")),
            QStringLiteral("+45 11 22 33 44"))
      << questions().join(u'|').toStdString();

  press(QStringLiteral("New"));
  EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
            QStringLiteral("txtName"))
      << "New puts the focus in the name";
  type(QStringLiteral("Kari Nordmann"));
  typeInto(QStringLiteral("txtID"), QStringLiteral("KARI"));
  typeInto(QStringLiteral("txtPassword"), QStringLiteral("kari1"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT User_Navn FROM [user] WHERE User_ID = 'KARI'")),
            QStringLiteral("Kari Nordmann"))
      << questions().join(u'|').toStdString();
  const QString stored = db.value(QStringLiteral("SELECT User_Password FROM [user] WHERE User_ID = 'KARI'"));
  EXPECT_FALSE(stored.isEmpty());
  EXPECT_FALSE(stored.contains(QStringLiteral("KARI1"), Qt::CaseInsensitive)) << "the password is stored as its hash";
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Admin > System Data > Customer > Trades: New, the text typed in the edit panel, OK
// stores it and the list shows it.
TEST_F(AdminJourney, CodeListNewEntry) {
  const QString trades = QStringLiteral("SELECT COUNT(*) FROM brancher");
  const int before = db.value(trades).toInt();
  menu("Admin", "System Data", "Customer", "Trades");
  ASSERT_NE(window(QStringLiteral("frmSimpleList1")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(rows(), before);
  press(QStringLiteral("New"));
  typeInto(QStringLiteral("txt"), QStringLiteral("Skovbrug"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(trades).toInt(), before + 1) << questions().join(u'|').toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM brancher WHERE Brancher_branche = 'Skovbrug'")),
            QStringLiteral("1"));
  EXPECT_EQ(rows(), before + 1);

  // Enter in the edit panel stores as OK does.
  press(QStringLiteral("New"));
  typeInto(QStringLiteral("txt"), QStringLiteral("Fiskeri"));
  UNTIL_MENDED("CodeListEnter");
  key(Qt::Key_Return);
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM brancher WHERE Brancher_branche = 'Fiskeri'")),
            QStringLiteral("1"));
}

// Admin > System Data > Misc > Currencies: a row typed into the grid's new row is
// stored, with the rate as the user's language writes numbers.
TEST_F(AdminJourney, CurrencyTypedInTheGridIsStored) {
  menu("Admin", "System Data", "Misc", "Currencies");
  ASSERT_NE(window(QStringLiteral("frmStdList2")), nullptr) << visibleWindows().join(u'|').toStdString();
  const QList<int> columns = shownColumns();
  ASSERT_EQ(columns.size(), 3) << headings().join(u'|').toStdString();
  const int newRow = rows();
  gridType(newRow, columns[0], QStringLiteral("CHF"));
  key(Qt::Key_Tab);
  type(QStringLiteral("Schweizer Franken"));
  key(Qt::Key_Tab);
  type(QStringLiteral("7.46"));
  key(Qt::Key_Return);
  key(Qt::Key_Down);
  UNTIL_MENDED("CurrencyRowTyped");
  EXPECT_EQ(db.value(QStringLiteral("SELECT CurrencyName FROM Currencies WHERE ISOCurrency = 'CHF'")),
            QStringLiteral("Schweizer Franken"))
      << questions().join(u'|').toStdString();
  EXPECT_EQ(
      db.value(QStringLiteral("SELECT CurrencyExchangeRate FROM Currencies WHERE ISOCurrency = 'CHF'")).toDouble(),
      7.46);
  // OK closes the window; the row is still there.
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE ISOCurrency = 'CHF'")), QStringLiteral("1"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// The same in Danish: the rate typed with a decimal comma.
class DanishAdminJourney : public AdminJourney {
 protected:
  int language() const override { return 2; }
};

TEST_F(DanishAdminJourney, CurrencyRateWithADecimalComma) {
  menu("Administration", "Systemdata", "Diverse", "Currencies");
  ASSERT_NE(window(QStringLiteral("frmStdList2")), nullptr) << visibleWindows().join(u'|').toStdString();
  const QList<int> columns = shownColumns();
  ASSERT_EQ(columns.size(), 3);
  const int newRow = rows();
  gridType(newRow, columns[0], QStringLiteral("ISK"));
  key(Qt::Key_Tab);
  type(QStringLiteral("Islandske kroner"));
  key(Qt::Key_Tab);
  UNTIL_MENDED("CurrencyRowTyped");
  type(QStringLiteral("64,5"));
  key(Qt::Key_Return);
  key(Qt::Key_Down);
  EXPECT_EQ(
      db.value(QStringLiteral("SELECT CurrencyExchangeRate FROM Currencies WHERE ISOCurrency = 'ISK'")).toDouble(),
      64.5)
      << questions().join(u'|').toStdString();
}

}  // namespace
