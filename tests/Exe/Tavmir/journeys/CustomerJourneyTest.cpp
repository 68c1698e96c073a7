// The customer area's roads as a user walks them: the search to the card and the
// editor, a new customer, a contact person, a link between customers, the move of a
// customer and the purge of completed activities.
#include "JourneyFixture.h"

#include "nvtRecordGrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTest>

using Desktop::MsgResult;

namespace {

using CustomerJourney = Journey;

// Search Contact finds one customer and opens its card; Edit customer opens the
// editor on it; a changed phone number stored by OK shows on the card when the
// customer is found again.
TEST_F(CustomerJourney, SearchCardEditorChangeOkAndTheCardShowsIt) {
  menu("Search", "Search Contact");
  ASSERT_NE(window(QStringLiteral("skund")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("Company name 1"), QStringLiteral("Havblik Transport*"));
  press(QStringLiteral("OK"));
  // One customer found: its card opens at once.
  QWidget* card = window(QStringLiteral("kontaktform"));
  ASSERT_NE(card, nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(text(QStringLiteral("txt_0")), QStringLiteral("Havblik Transport & Co"));
  EXPECT_EQ(text(QStringLiteral("txt_2")), QStringLiteral("+45 54 89 23 10"));
  EXPECT_EQ(window(QStringLiteral("skund")), nullptr) << "the search window goes when the card opens";

  press(QStringLiteral("Edit customer"));
  ASSERT_NE(window(QStringLiteral("kundeform")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(text(QStringLiteral("txe_4")), QStringLiteral("Havblik Transport & Co"));
  typeInto(QStringLiteral("Phone"), QStringLiteral("+45 54 89 23 99"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT Firma_Telefonnummer FROM Kunder WHERE Firma_Kundenummer = '10113'")),
            QStringLiteral("+45 54 89 23 99"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
  // OK stores and keeps the editor on the row; the frame closes it whole.
  ASSERT_NE(window(QStringLiteral("kundeform")), nullptr) << "OK keeps the editor open";
  closeWindow();
  EXPECT_EQ(window(QStringLiteral("kundeform")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();

  // Found again: the card shows the new number.
  menu("Search", "Search Contact");
  typeInto(QStringLiteral("Company name 1"), QStringLiteral("Havblik Transport*"));
  press(QStringLiteral("OK"));
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr);
  EXPECT_EQ(text(QStringLiteral("txt_2")), QStringLiteral("+45 54 89 23 99"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Several customers found: the result lists them; a click on a row opens that
// customer's card, which shows nothing of another customer.
TEST_F(CustomerJourney, ResultListOpensTheClickedCustomersCard) {
  menu("Search", "Search Contact");
  typeInto(QStringLiteral("Company name 1"), QStringLiteral("Havblik*"));
  press(QStringLiteral("OK"));
  ASSERT_NE(window(QStringLiteral("skres")), nullptr) << visibleWindows().join(u'|').toStdString();
  ASSERT_NE(grid(), nullptr);
  ASSERT_GE(rows(), 4);
  int row = -1;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
      if (cell(r, c) == QStringLiteral("Havblik Maskiner I/S")) row = r;
  ASSERT_GE(row, 0);
  gridType(row, 1, {});
  QWidget* card = window(QStringLiteral("kontaktform"));
  ASSERT_NE(card, nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(text(QStringLiteral("txt_0")), QStringLiteral("Havblik Maskiner I/S"));
  EXPECT_EQ(text(QStringLiteral("txt_7")), QStringLiteral("Helsingør"));
}

// File > New > New Customer: the editor opens empty; the typed customer is stored
// and the untouched editor asks nothing when it closes.
TEST_F(CustomerJourney, NewCustomerIsStored) {
  const QString before = db.value(QStringLiteral("SELECT COUNT(*) FROM Kunder"));
  menu("File", "New", "New Customer");
  ASSERT_NE(window(QStringLiteral("kundeform")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("Company name 1"), QStringLiteral("Nordlys Solenergi ApS"));
  typeInto(QStringLiteral("Address 1"), QStringLiteral("Havnegade 4"));
  typeInto(QStringLiteral("dcbBasic_1"), QStringLiteral("Byggeri"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("dcbBasic_2"), QStringLiteral("A-kunde"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("Text1_17"), QStringLiteral("B"));
  typeInto(QStringLiteral("Text1_18"), QStringLiteral("12"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Kunder")).toInt(), before.toInt() + 1)
      << questions().join(u'|').toStdString();
  EXPECT_EQ(
      db.value(QStringLiteral("SELECT Firma_Adresse_1 FROM Kunder WHERE Firma_Firmanavn_1 = 'Nordlys Solenergi ApS'")),
      QStringLiteral("Havnegade 4"));
  EXPECT_EQ(db.value(QStringLiteral(
                "SELECT b.Brancher_branche FROM Kunder AS k INNER JOIN brancher AS b ON "
                "k.Firma_branche = b.Brancher_nummer WHERE k.Firma_Firmanavn_1 = 'Nordlys Solenergi ApS'")),
            QStringLiteral("Byggeri"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

TEST_F(CustomerJourney, AnUntouchedNewCustomerClosesWithoutAQuestion) {
  menu("File", "New", "New Customer");
  ASSERT_NE(window(QStringLiteral("kundeform")), nullptr);
  UNTIL_MENDED("UntouchedNewCustomerAsks");
  closeWindow();
  EXPECT_EQ(window(QStringLiteral("kundeform")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Cancel in the editor leaves no empty frame behind.
TEST_F(CustomerJourney, CancelInTheEditorClosesItWhole) {
  menu("Edit", "Customers");
  ASSERT_NE(window(QStringLiteral("kundeform")), nullptr);
  press(QStringLiteral("Cancel"));
  UNTIL_MENDED("EditorCancelFrame");
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Tab goes through an editor's first page as the user reads it: down the first
// column, then down the next; Shift+Tab goes back.
TEST_F(CustomerJourney, TabFollowsTheEditorsVisualOrder) {
  struct Walk {
    const char* menuEntry;
    const char* form;
    QStringList order;  // from the first field on
  };
  const Walk walks[] = {
      {"Customers",
       "kundeform",
       {"txe_4", "Text1_2", "txe_5", "Text1_4", "Text1_5", "Text1_6", "Text1_7", "Text1_8", "Text1_9", "txe_0", "txe_3",
        "txe_1", "txe_2", "Text1_31", "dcbBasic_1", "dcbBasic_2", "dcbBasic_0", "dcbUser"}},
      {"Contact Persons",
       "kontaktk",
       {"txe_4", "txtNames_0", "txtNames_1", "Text1_1", "Text1_9", "Text1_7", "Text1_8", "dcbUser", "txe_0", "Text1_10",
        "txe_1", "txe_3", "txe_2", "txe_5", "Text1_3", "Text1_4", "Text1_5"}},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.form);
    menu("Edit", walk.menuEntry);
    QWidget* form = window(QString::fromLatin1(walk.form));
    ASSERT_NE(form, nullptr) << visibleWindows().join(u'|').toStdString();
    wait(400);  // the editor's timer settles the row first
    // The control of the editor that holds the focus (the focus lies in its inner box).
    auto focused = [&]() -> QString {
      for (QWidget* w = QApplication::focusWidget(); w && w != form; w = w->parentWidget())
        if (walk.order.contains(w->objectName())) return w->objectName();
      return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("(none)");
    };
    QWidget* first = control(walk.order.front(), form);
    ASSERT_NE(first, nullptr);
    QWidget* box = first->focusProxy() ? first->focusProxy() : first;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    ASSERT_EQ(focused(), walk.order.front());
    QStringList walked{focused()};
    for (int i = 1; i < walk.order.size(); ++i) {
      key(Qt::Key_Tab);
      walked << focused();
    }
    EXPECT_EQ(walked, walk.order);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), walk.order.at(walk.order.size() - 2));
    closeWindow();
  }
}

// File > New > New Contact Person on a customer: the person is stored with the customer.
TEST_F(CustomerJourney, NewContactPersonIsStoredWithItsCustomer) {
  menu("File", "New", "New Contact Person");
  ASSERT_NE(window(QStringLiteral("kontaktk")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dcbCustomer"), QStringLiteral("Fischer GmbH"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("txtNames_0"), QStringLiteral("Greta"));
  typeInto(QStringLiteral("txtNames_1"), QStringLiteral("Lindqvist"));
  typeInto(QStringLiteral("Text1_1"), QStringLiteral("Einkäuferin"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT k.Firma_Firmanavn_1 FROM Kontakt AS c INNER JOIN Kunder AS k ON "
                                    "c.Kontakt_Kundenummer = k.Firma_Nummer WHERE c.Kontakt_navn = 'Greta Lindqvist'")),
            QStringLiteral("Fischer GmbH"))
      << questions().join(u'|').toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT Kontakt_Stilling FROM Kontakt WHERE Kontakt_navn = 'Greta Lindqvist'")),
            QStringLiteral("Einkäuferin"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Customer-to-customer links, switched on in Admin > Configuration: the card's
// Links page makes a link to another customer, which both the table and the page show.
TEST_F(CustomerJourney, LinkTwoCustomers) {
  menu("Admin", "Configuration");
  ASSERT_NE(window(QStringLiteral("frmConfig")), nullptr) << visibleWindows().join(u'|').toStdString();
  press(QStringLiteral("customer customer links"));
  press(QStringLiteral("Ok"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();

  searchContact(QStringLiteral("Havblik Transport*"));
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  tab(QStringLiteral("Profile"));  // the page of the links between customers
  press(QStringLiteral("Subsidiaries"));
  wait(800);  // the page fills on the card's timer
  press(QStringLiteral("cmdAddNew_8"));
  ASSERT_NE(window(QStringLiteral("frmCustLink")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dcbCustomer_1"), QStringLiteral("Viking Konsult AB"));
  key(Qt::Key_Tab);
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM (Cust_Cust_Links AS l INNER JOIN Kunder AS a ON l.Owner = "
                                    "a.Firma_Nummer) INNER JOIN Kunder AS b ON l.Customer = b.Firma_Nummer "
                                    "WHERE a.Firma_Kundenummer = '10113' AND b.Firma_Kundenummer = '10027'")),
            QStringLiteral("1"))
      << questions().join(u'|').toStdString();
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr);
  bool listed = false;
  for (int r = 0; r < rows(QStringLiteral("grd_8")); ++r)
    for (int c = 0; c < 9; ++c)
      listed = listed || cell(r, c, QStringLiteral("grd_8")) == QStringLiteral("Viking Konsult AB");
  EXPECT_TRUE(listed) << "the card's Links page lists the new link";
}

// Admin > Move Customer or Contact: everything of one customer moves onto another.
TEST_F(CustomerJourney, MoveOneCustomerOntoAnother) {
  const int before = db.value(QStringLiteral("SELECT COUNT(*) FROM Kunder")).toInt();
  const QString movedContacts =
      db.value(QStringLiteral("SELECT COUNT(*) FROM Kontakt AS c INNER JOIN Kunder AS k ON c.Kontakt_Kundenummer = "
                              "k.Firma_Nummer WHERE k.Firma_Kundenummer IN ('10100', '10069')"));
  menu("Admin", "Move Customer or Contact");
  ASSERT_NE(window(QStringLiteral("frmFlytAlt")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dcbCustomer_0"), QStringLiteral("Havblik Byg & Søn"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("dcbCustomer_1"), QStringLiteral("Havblik Byg & Co"));
  key(Qt::Key_Tab);
  answer(MsgResult::Yes, QStringLiteral("move everything"));
  answer(MsgResult::Ok, QStringLiteral("Work completed"));
  press(QStringLiteral("cmdMoveCustomer"));
  // The source keeps its row; everything that referred to it refers to the target.
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Kunder")).toInt(), before)
      << questions().join(u'|').toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Kontakt AS c INNER JOIN Kunder AS k ON c.Kontakt_Kundenummer "
                                    "= k.Firma_Nummer WHERE k.Firma_Kundenummer = '10100'")),
            QStringLiteral("0"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Kontakt AS c INNER JOIN Kunder AS k ON c.Kontakt_Kundenummer "
                                    "= k.Firma_Nummer WHERE k.Firma_Kundenummer = '10069'")),
            movedContacts);
  // The window's note line names no path and says nothing of a step that is over.
  const QString shown = text(QStringLiteral("Label18"));
  EXPECT_FALSE(shown.contains(dataPath)) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("Moving the customer number"))) << shown.toStdString();
}

// Admin > Deletion of Historic Activities: a date that is no date is refused and
// nothing is deleted; a real date deletes the completed activities before it after Yes.
TEST_F(CustomerJourney, PurgeRefusesBadDateAndDeletesAfterYes) {
  const QString completed =
      QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_Udført = True AND Task_Dato < #12/01/2026#");
  const QString others =
      QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE NOT (Task_Udført = True AND Task_Dato < #12/01/2026#)");
  const int kept = db.value(others).toInt();
  const int before = db.value(completed).toInt();
  ASSERT_GT(before, 0);
  menu("Admin", "Delete Old Activities");
  ASSERT_NE(window(QStringLiteral("slethist")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dte"), QStringLiteral("abc"));
  UNTIL_MENDED("PurgeBadDate");
  answer(MsgResult::Ok, QStringLiteral("date"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(completed).toInt(), before);

  typeInto(QStringLiteral("dte"), QStringLiteral("01-12-2026"));
  answer(MsgResult::Yes, QStringLiteral("activities"));
  answer(MsgResult::Ok, QStringLiteral("deleted"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(completed).toInt(), 0) << questions().join(u'|').toStdString();
  EXPECT_EQ(db.value(others).toInt(), kept) << "only completed activities before the date go";
}

}  // namespace
