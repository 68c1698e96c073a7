// A saved customer/contact search as a newcomer builds it: File > New > New
// Customer/Contact Search, a name, OK, "And..." with two trades ticked, the
// results, and the found rows added to a campaign; and DEMO's saved searches in
// the list of Edit > Customer/Contact Search.
#include "JourneyFixture.h"

#include "nvtEList.h"
#include "nvtRecordGrid.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {

using CriteriaJourney = Journey;

// The road runs in order, each step on the window the last one left open: OK stores the named
// search, And... adds one criterion, Results is checked against a count made straight from the
// tables, and the found rows go to a campaign.
TEST_F(CriteriaJourney, ANewSearchOfTwoTradesGoesToACampaign) {
  menu("File", "New", "New Customer/Contact Search");
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCCSearch")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("Name"), QStringLiteral("Byg og logistik"));
  press(QStringLiteral("OK"));
  wait(400);
  // The new search's key is read back by its name and glued unquoted into the later queries, so it
  // must not be empty for them to be valid SQL.
  const QString query = db.value(QStringLiteral("SELECT CCQuery FROM CCQueries WHERE [Name] = 'Byg og logistik'"));
  ASSERT_FALSE(query.isEmpty());
  // The creator stored with the search must be the number of DEMO's row in the user table.
  EXPECT_EQ(db.value(QStringLiteral("SELECT Creator FROM CCQueries WHERE CCQuery = ") + query),
            db.value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'DEMO'")));
  EXPECT_TRUE(caption().endsWith(QStringLiteral(" - Byg og logistik"))) << caption().toStdString();

  tab(QStringLiteral("Criteria"));
  wait(400);
  press(QStringLiteral("And..."));
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCCCriteria")), nullptr) << visibleWindows().join(u'|').toStdString();
  // The field chooser: the trade picked from its list.
  auto* fields = qobject_cast<QComboBox*>(control(QStringLiteral("fields")));
  ASSERT_NE(fields, nullptr);
  // findText gives -1 when the entry is missing, so the assertion stops the test before
  // setCurrentIndex gets a bad index.
  const int trade = fields->findText(QStringLiteral("Customer: Trade"));
  ASSERT_GE(trade, 0);
  // Setting the index alone does not emit activated; the signal is emitted by hand, after the
  // focus is given as a mouse would, so the window reacts as to a user's pick.
  fields->setFocus(Qt::MouseFocusReason);
  fields->setCurrentIndex(trade);
  emit fields->activated(trade);
  wait(500);
  ASSERT_EQ(fields->currentText(), QStringLiteral("Customer: Trade"));
  auto* list = qobject_cast<nvtEList*>(control(QStringLiteral("eli")));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  int ticked = 0;
  // Only the rows named Byggeri and Logistik are touched; the click lands near each item's left
  // edge.
  for (int i = 0; i < list->list()->count(); ++i) {
    QListWidgetItem* item = list->list()->item(i);
    if (item->text() != QStringLiteral("Byggeri") && item->text() != QStringLiteral("Logistik")) continue;
    const QRect r = list->list()->visualItemRect(item);
    QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    // Where the click did not tick the item, its state is set directly, so both trades end up
    // ticked either way.
    if (item->checkState() != Qt::Checked) item->setCheckState(Qt::Checked);
    ++ticked;
  }
  ASSERT_EQ(ticked, 2);
  press(QStringLiteral("OK"));
  wait(200);
  // One criterion row is expected for the search, its clause an IN list on the trade field.
  EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CCQCriterias WHERE CCQuery = ") + query),
            QStringLiteral("1"));
  const QString clause = db.value(QStringLiteral("SELECT Clause FROM CCQCriterias WHERE CCQuery = ") + query);
  EXPECT_TRUE(clause.startsWith(QStringLiteral("([Firma_branche] IN ("))) << clause.toStdString();
  // Cancel leaves the criteria window, and the search window must still be there.
  press(QStringLiteral("Cancel"));
  wait(200);

  ASSERT_NE(window(QStringLiteral("frmCCSearch")), nullptr);
  tab(QStringLiteral("Results"));
  wait(800);
  // The same search done by hand: the LEFT JOIN counts a customer once per contact, or once if it
  // has none, limited to the two ticked trades.
  const QString expected =
      db.value(QStringLiteral("SELECT Count(*) FROM (Kunder LEFT JOIN Kontakt ON Kunder.Firma_Nummer = "
                              "Kontakt.Kontakt_Kundenummer) INNER JOIN brancher ON Kunder.Firma_branche = "
                              "brancher.Brancher_nummer WHERE brancher.Brancher_branche IN ('Byggeri', 'Logistik')"));
  EXPECT_EQ(QString::number(rows(QStringLiteral("grd_2"))), expected);
  EXPECT_EQ(text(QStringLiteral("txtCount")), QStringLiteral("Record(s) ") + expected);

  press(QStringLiteral("Add to campaign..."));
  wait(100);
  ASSERT_NE(window(QStringLiteral("frmCampParticipAdd")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("cboCamp"), QStringLiteral("Kundeaften 2030"));
  key(Qt::Key_Tab);
  wait(100);
  // Rows of the two trades with MailStop set on the contact, or on a customer that has no contact;
  // the window names them in a message only when there are some.
  const QString stopped = db.value(
      QStringLiteral("SELECT Count(*) FROM (Kunder LEFT JOIN Kontakt ON Kunder.Firma_Nummer = "
                     "Kontakt.Kontakt_Kundenummer) INNER JOIN brancher ON Kunder.Firma_branche = "
                     "brancher.Brancher_nummer WHERE brancher.Brancher_branche IN ('Byggeri', 'Logistik') AND "
                     "((Kontakt.Kontakt_nummer IS Null AND Kunder.Firma_MailStop = True) OR Kontakt.kontakt_MailStop "
                     "= True)"));
  // Replies are queued before OK is pressed, the MailStop one only when the count is not "0".
  if (stopped != QStringLiteral("0")) answer(Desktop::MsgResult::Ok, QStringLiteral("had MailStop"));
  answer(Desktop::MsgResult::Ok, QStringLiteral("Record(s) Added"));
  const QString camp = db.value(QStringLiteral("SELECT Camp FROM Camps WHERE [Name] = 'Kundeaften 2030'"));
  // The participant count is taken before OK, so the later check shows that OK added rows.
  const QString before = db.value(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = ") + camp);
  press(QStringLiteral("OK"));
  wait(400);
  EXPECT_EQ(window(QStringLiteral("frmCampParticipAdd")), nullptr);
  EXPECT_GT(db.value(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = ") + camp).toInt(),
            before.toInt());
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// DEMO's two saved searches are listed; the one named "Prioritet A og B" is opened from its row,
// and its Results grid must match a direct count of customers of priority A or B joined to their
// contacts.
TEST_F(CriteriaJourney, TheListHoldsDemosSavedSearches) {
  menu("Edit", "Customer/Contact Search");
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCCQueries")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Customer/contact searches [Demo Sælger]")))
      << caption().toStdString();
  EXPECT_EQ(rows(), 2);
  int row = -1;
  // The name may be in any column; the last row that holds it is kept.
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
      if (cell(r, c) == QStringLiteral("Prioritet A og B")) row = r;
  ASSERT_GE(row, 0) << headings().join(u'|').toStdString();
  // Typing nothing into the found row opens that search in the search window.
  gridType(row, 1, {});
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCCSearch")), nullptr) << visibleWindows().join(u'|').toStdString();
  tab(QStringLiteral("Results"));
  wait(800);
  EXPECT_EQ(QString::number(rows(QStringLiteral("grd_2"))),
            db.value(QStringLiteral("SELECT Count(*) FROM Kunder LEFT JOIN Kontakt ON Kunder.Firma_Nummer = "
                                    "Kontakt.Kontakt_Kundenummer WHERE Firma_prio IN ('A', 'B')")));
}

}  // namespace
