// The items register and an offer's lines as a user walks them: Admin > System Data >
// Offers > Products, a new item typed in; then a new offer, its tab "Lines", an item
// number pattern and Enter, the item chosen in the look-up, a quantity and a currency
// typed into the real cells, and the totals.
#include "JourneyFixture.h"

#include "nvtRecordGrid.h"

namespace {

using OfferLinesJourney = Journey;

TEST_F(OfferLinesJourney, AdminSystemDataOffersProductsStoresANewItem) {
  const int before = db.value(QStringLiteral("SELECT COUNT(*) FROM items")).toInt();
  menu("Admin", "System Data", "Offers", "Products");
  ASSERT_NE(window(QStringLiteral("produkter1")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(rows(), before);
  press(QStringLiteral("New"));
  typeInto(QStringLiteral("txtNumber"), QStringLiteral("F-100"));
  typeInto(QStringLiteral("txtShortName"), QStringLiteral("Support"));
  typeInto(QStringLiteral("txtPrice"), QStringLiteral("2x50.5"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT Item_Text & '|' & Unit & '|' & Price & '|' & CostPrice FROM items WHERE "
                                    "Item_no = 'F-100'")),
            QStringLiteral("Support|pcs|250.5|0"))
      << questions().join(u'|').toStdString();
  EXPECT_EQ(rows(), before + 1);
  press(QStringLiteral("Cancel"));
  EXPECT_EQ(window(QStringLiteral("produkter1")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

TEST_F(OfferLinesJourney, TheLinesOfASavedOfferAreTypedIntoTheGrid) {
  menu("File", "New", "Create Offer");
  ASSERT_NE(window(QStringLiteral("Tilbud")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("txtName"), QStringLiteral("Licences"));
  typeInto(QStringLiteral("dcbCustomer"), QStringLiteral("Havblik Transport"));
  typeInto(QStringLiteral("dcbStatus"), QStringLiteral("Sendt"));
  typeInto(QStringLiteral("dcbDistrict"), QStringLiteral("Jylland"));
  typeInto(QStringLiteral("txtProbability"), QStringLiteral("50"));
  press(QStringLiteral("OK"));
  wait(50);
  const QString offer = db.value(QStringLiteral("SELECT MAX(t_recordnummer) FROM Tilbud"));
  tab(QStringLiteral("Lines"));
  wait(500);  // the page fills on the editor's timer
  nvtRecordGrid* lines = grid(QStringLiteral("grdLines"));
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->Rows(), 0);
  const auto column = [lines](const char* name) { return lines->ColumnIndex(QLatin1String(name)); };

  // Three items match: the look-up lists them and a click on one fills the line.
  gridType(0, column("Item_no"), QStringLiteral("A-1*"));
  key(Qt::Key_Return);
  wait(100);
  ASSERT_NE(window(QStringLiteral("ItemLookup")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(rows(QStringLiteral("grd")), 3);
  gridType(1, 1, QString(), QStringLiteral("grd"));
  wait(100);
  EXPECT_EQ(window(QStringLiteral("ItemLookup")), nullptr);
  EXPECT_EQ(cell(0, column("Item_text"), QStringLiteral("grdLines")), QStringLiteral("CRM Pro licens"));

  // A quantity recomputes the line; letters do not go into it. (The keys move to the cell: a click on a
  // cell of the current row opens its editor only after the double-click time.)
  lines->setFocus(Qt::MouseFocusReason);
  for (int i = lines->Col(); i < column("Number"); ++i)
    if (!lines->isColumnHidden(i + 1)) key(Qt::Key_Right);
  ASSERT_EQ(lines->Col(), column("Number"));
  type(QStringLiteral("x3"));
  key(Qt::Key_Return);
  wait(50);
  EXPECT_EQ(db.value(QStringLiteral("SELECT Item_no & '|' & [Number] & '|' & Amount & '|' & Calc_Amount & '|' & "
                                    "CostPrice & '|' & CurrencyRate FROM Offer_Lines WHERE Offer_no = %1")
                         .arg(offer)),
            QStringLiteral("A-110|3|8850|4425|4500|100"))
      << questions().join(u'|').toStdString();

  // Euro: the line takes the currency's rate and its amount in the standard currency.
  lines->setFocus(Qt::MouseFocusReason);
  for (int i = lines->Col(); i > column("Drop_Currency"); --i)
    if (!lines->isColumnHidden(i - 1)) key(Qt::Key_Left);
  ASSERT_EQ(lines->Col(), column("Drop_Currency"));
  type(QStringLiteral("EUR"));
  key(Qt::Key_Return);
  wait(50);
  EXPECT_EQ(
      db.value(QStringLiteral("SELECT CurrencyRate & '|' & AmountStdCurrency FROM Offer_Lines WHERE Offer_no = %1")
                   .arg(offer)),
      QStringLiteral("745|65932.5"))
      << questions().join(u'|').toStdString();
  press(QStringLiteral("Update"));
  EXPECT_EQ(text(QStringLiteral("txtTotal")), QStringLiteral("65,932.50"));
  EXPECT_EQ(text(QStringLiteral("txtMargin")), QStringLiteral("32,407.50"));
  press(QStringLiteral("Cancel"));
  EXPECT_EQ(window(QStringLiteral("Tilbud")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
