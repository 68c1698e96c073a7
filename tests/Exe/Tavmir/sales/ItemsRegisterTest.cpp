// The items register on a logged-on session: the first item into an empty register,
// the checks of "OK", renumbering and deleting an item that offer lines use, and the
// item look-up that hands an item back to the offer editor.
#include "DataControl.h"
#include "FormRegistry.h"
#include "ItemLookup.h"
#include "JetDatabase.h"
#include "NumberText.h"
#include "RegisterSales.h"
#include "SalesFace.h"
#include "WindowFixture.h"
#include "nvtRecordGrid.h"
#include "produkter1.h"

#include <sqlite3.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Drives the produkter1 window, loaded through the form registry with the sales windows
// registered; w is the window every helper works on.
class ItemsRegisterTest : public WindowFixture {
 protected:
  void registerWindows() override { RegisterSales(); }
  void TearDown() override {
    // Puts the number locale of language 1 back and removes any installed sales area, so later
    // tests start without them.
    Desktop::setNumberLocale(Desktop::languageLocale(1));
    Areas::InstallSales(nullptr);
    WindowFixture::TearDown();
  }

  produkter1* open() {
    // Null when the load fails or gives a window of another type.
    w = qobject_cast<produkter1*>(FormRegistry::Load(QStringLiteral("produkter1")));
    return w;
  }
  QLineEdit* box(const char* name) { return child<QLineEdit>(w, name); }
  void type(const char* number, const char* shortName, const char* unit, const char* price = "",
            const char* costPrice = "", const char* description = "") {
    box("txtNumber")->setText(QString::fromUtf8(number));
    box("txtShortName")->setText(QString::fromUtf8(shortName));
    box("txtUnit")->setText(QString::fromUtf8(unit));
    box("txtPrice")->setText(QString::fromUtf8(price));
    box("txtCostPrice")->setText(QString::fromUtf8(costPrice));
    child<QPlainTextEdit>(w, "txtDescription")->setPlainText(QString::fromUtf8(description));
  }
  static QString items() {
    // All items by number as "no|text|unit|price|cost|note", rows apart by blanks and null cells
    // shown as "-".
    QStringList out;
    for (const auto& row :
         database()
             .Select(QStringLiteral("SELECT Item_no, Item_Text, Unit, Price, CostPrice, [Note] FROM items "
                                    "ORDER BY Item_no"))
             .rows) {
      QStringList cells;
      for (const QVariant& v : row) cells << (v.isNull() ? QStringLiteral("-") : v.toString());
      out << cells.join(u'|');
    }
    return out.join(u' ');
  }
  static void addItem(const char* number, const char* shortName) {
    // Unit pcs, price 10, cost price 5 and no note, which items() shows as "-".
    exec(QStringLiteral("INSERT INTO items (Item_no, Item_Text, Unit, Price, CostPrice) VALUES ('%1', '%2', 'pcs', "
                        "10, 5)")
             .arg(QString::fromUtf8(number), QString::fromUtf8(shortName)));
  }
  // Picks the item in the list as a click on its short name does.
  void pick(const char* number) {
    auto* grid = child<nvtRecordGrid>(w, "grd");
    // Stops on the row whose first column is the number; without a match the last row stays
    // current. Column 1, the short name, is then clicked, since a click on column 0 picks nothing.
    for (int row = 0; row < grid->Rows(); ++row) {
      grid->SetRow(row);
      if (grid->Columns(0)->Text() == QString::fromUtf8(number)) break;
    }
    grid->SetCol(1);
    w->GridClick();
  }

  produkter1* w = nullptr;
};

TEST_F(ItemsRegisterTest, TheFirstItemGoesIntoAnEmptyRegisterAndASecondWithItsNumberIsRefused) {
  // In the Danish number locale "12,50" is read as 12.5; the empty cost price is stored as 0.
  Desktop::setNumberLocale(Desktop::languageLocale(2));  // prices typed the Danish way
  ASSERT_NE(open(), nullptr);
  // New puts "pcs" into the unit box and disables cmdNew while the item is being added.
  w->New();
  EXPECT_EQ(box("txtUnit")->text(), QStringLiteral("pcs"));
  EXPECT_FALSE(child<QPushButton>(w, "cmdNew")->isEnabled());
  type("A-100", "Widget", "stk", "12,50");
  // Once the item is stored the number box is emptied and disabled, cmdNew is enabled again and
  // the grid shows the one row.
  w->Ok();
  EXPECT_EQ(items(), QStringLiteral("A-100|Widget|stk|12.5|0| "));
  EXPECT_FALSE(box("txtNumber")->isEnabled());
  EXPECT_TRUE(box("txtNumber")->text().isEmpty());
  EXPECT_TRUE(child<QPushButton>(w, "cmdNew")->isEnabled());
  EXPECT_EQ(child<nvtRecordGrid>(w, "grd")->Rows(), 1);

  w->New();
  // "a-100" differs only in case from the stored number and is still refused, and the window stays
  // in adding mode.
  type("a-100", "Other", "stk");
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("already exists"));
  w->Ok();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM items")), 1);
  EXPECT_TRUE(w->Adding());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(ItemsRegisterTest, OkChecksTheBoxesAndStoresNothingWhenOneIsMissing) {
  ASSERT_NE(open(), nullptr);
  const struct {
    // Each case has one wrong box: a blank short name, number or unit, or a price that is no
    // number; the message must name it.
    const char *number, *shortName, *unit, *price, *message, *focus;
  } cases[] = {
      {"B-1", "  ", "pcs", "1", "short name", "txtShortName"},
      {" ", "Bolt", "pcs", "1", "item number", "txtNumber"},
      {"B-1", "Bolt", " ", "1", "unit", "txtUnit"},
      {"B-1", "Bolt", "pcs", "1.2.3", "must be a number", "txtPrice"},
  };
  for (const auto& c : cases) {
    w->New();
    type(c.number, c.shortName, c.unit, c.price);
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(c.message));
    w->Ok();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM items")), 0) << c.message;
    EXPECT_EQ(dialogs.unanswered(), 0) << c.message;
  }
}

TEST_F(ItemsRegisterTest, AnItemThatOfferLinesUseIsNeitherRenumberedNorDeleted) {
  // A-100 is used by an offer line, B-200 by none.
  addItem("A-100", "Used");
  addItem("B-200", "Free");
  exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, Item_no) VALUES (1, 'A-100')"));
  ASSERT_NE(open(), nullptr);

  pick("A-100");
  EXPECT_FALSE(w->Adding());
  EXPECT_EQ(box("txtShortName")->text(), QStringLiteral("Used"));
  EXPECT_EQ(box("txtPrice")->text(), QStringLiteral("10"));
  box("txtNumber")->setText(QStringLiteral("A-101"));
  // Renumbering the used item is refused; the delete below, with its number typed in lower case,
  // is refused as well because an offer line uses it.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("cannot be changed"));
  w->Ok();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("used by projects or offers"));
  box("txtNumber")->setText(QStringLiteral("a-100"));
  w->Delete();

  // The unused item is renumbered and repriced in its own row, which keeps its cost price 5.
  pick("B-200");
  box("txtNumber")->setText(QStringLiteral("B-201"));
  box("txtPrice")->setText(QStringLiteral("11.5"));
  w->Ok();
  EXPECT_EQ(items(), QStringLiteral("A-100|Used|pcs|10|5|- B-201|Free|pcs|11.5|5| "));

  // A click on the item number itself picks nothing.
  auto* grid = child<nvtRecordGrid>(w, "grd");
  grid->SetRow(0);
  grid->SetCol(0);
  w->GridClick();
  EXPECT_TRUE(box("txtNumber")->text().isEmpty());

  // Delete with an empty number box shows "No product"; the lower-case number then deletes B-201
  // without a question.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("No product"));
  w->Delete();  // an empty box
  box("txtNumber")->setText(QStringLiteral("b-201"));
  w->Delete();
  EXPECT_EQ(items(), QStringLiteral("A-100|Used|pcs|10|5|-"));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(ItemsRegisterTest, ADeleteThatFailsSaysSoAndKeepsTheItem) {
  addItem("A-100", "Kept");
  // The trigger, made through the raw SQLite handle, makes every delete on items fail with
  // "locked"; schemaChanged follows it.
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER refuse_delete BEFORE DELETE ON items BEGIN SELECT RAISE(ABORT, 'locked'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  ASSERT_NE(open(), nullptr);
  pick("A-100");
  // The error text reaches the user, and both the item and its number in the box stay.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("locked"));
  w->Delete();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(items(), QStringLiteral("A-100|Kept|pcs|10|5|-"));
  EXPECT_EQ(box("txtNumber")->text(), QStringLiteral("A-100"));
}

TEST_F(ItemsRegisterTest, TheLookUpListsTheItemsLikeThePattern) {
  // Three numbers start with "A-", so "A-*" lists three of the four, and the pattern stays shown
  // as the filter text.
  for (const char* n : {"A-100", "A-200", "A-300", "B-100"}) addItem(n, n);
  auto* lookup = qobject_cast<ItemLookup*>(FormRegistry::Load(QStringLiteral("ItemLookup")));
  ASSERT_NE(lookup, nullptr);
  lookup->Display(QStringLiteral("A-*"));
  EXPECT_TRUE(lookup->isVisible());
  auto* grid = child<nvtRecordGrid>(lookup, "grd");
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(lookup->FilterText(), QStringLiteral("A-*"));
  // A pattern is a text literal: a quote in it is no SQL.
  lookup->Display(QStringLiteral("' OR ''='"));
  EXPECT_EQ(grid->Rows(), 0);
}

}  // namespace
