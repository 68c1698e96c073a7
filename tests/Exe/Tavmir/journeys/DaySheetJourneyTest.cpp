// The day sheet and the case journal as a newcomer reaches them: Edit > Day Sheet on
// the day the demo folder was made, a posting typed into the grid and stored for
// DEMO on that day, a second one with its case and job picked from the grid's lists;
// Edit > Case Journal (F2) on DEMO's open cases; Search > Search
// Time/Case handing its result to the journal.
#include "JourneyFixture.h"

#include <QApplication>
#include <QScreen>

namespace {

using DaySheetJourney = Journey;

TEST_F(DaySheetJourney, APostingTypedIntoTheDaySheetIsStoredForTheUserAndTheDay) {
  const QString made =
      db.value(QStringLiteral("SELECT TOP 1 DATO FROM Posteringskartotek WHERE BEM = 'Gennemgang af krav'"));
  const QDate day = QDate::fromString(made.left(10), Qt::ISODate);
  ASSERT_TRUE(day.isValid()) << made.toStdString();
  const QString customerNo = db.value(
      QStringLiteral("SELECT Firma_Kundenummer FROM Kunder WHERE Firma_Firmanavn_1 = 'Havblik Transport & Co'"));

  menu("Edit", "Day Sheet");
  ASSERT_NE(window(QStringLiteral("Dagsseddel")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Day Sheet"));
  typeInto(QStringLiteral("dte"), day.toString(QStringLiteral("dd-MM-yyyy")));
  press(QStringLiteral("Update"));
  ASSERT_EQ(rows(QStringLiteral("SSDatagrid1")), 2);
  EXPECT_EQ(text(QStringLiteral("txtTotal")), QStringLiteral("02:15"));
  EXPECT_EQ(text(QStringLiteral("txtGrp_1")), QStringLiteral("66.67"));
  EXPECT_EQ(text(QStringLiteral("txtGrp_2")), QStringLiteral("33.33"));

  // The customer number into the new row, then Tab from cell to cell as a typist does.
  gridType(2, 0, customerNo, QStringLiteral("SSDatagrid1"));
  for (const QString& what : {QStringLiteral("DEMO0000001"), QStringLiteral("130"), QStringLiteral("7,5"), QString(),
                              QStringLiteral("Timeseddel afstemt")}) {
    key(Qt::Key_Tab);
    type(what);
  }
  press(QStringLiteral("Update"));
  wait(50);
  EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT MEDINT & '|' & Format(DATO, 'yyyy-mm-dd') & '|' & TID & '|' & SAGNR FROM "
                                    "Posteringskartotek WHERE BEM = 'Timeseddel afstemt'")),
            QStringLiteral("DEMO|%1|7.5|DEMO0000001").arg(day.toString(Qt::ISODate)));
  EXPECT_EQ(text(QStringLiteral("txtTotal")), QStringLiteral("02:23"));
  EXPECT_EQ(rows(QStringLiteral("SSDatagrid1")), 3);

  // The next row from the lists: the customer typed, the case and the job dropped down (F4) and picked.
  gridType(3, 0, customerNo, QStringLiteral("SSDatagrid1"));
  key(Qt::Key_Tab);
  key(Qt::Key_F4);
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_NE(list, nullptr) << "the case list is shown";
  EXPECT_TRUE(list->screen()->availableGeometry().contains(list->geometry())) << "and fits on the screen";
  key(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closes it";
  key(Qt::Key_F4);
  key(Qt::Key_Return);
  key(Qt::Key_Tab);
  key(Qt::Key_F4);
  key(Qt::Key_Return);
  for (const QString& what : {QStringLiteral("5"), QString(), QStringLiteral("Valgt i listen")}) {
    key(Qt::Key_Tab);
    type(what);
  }
  press(QStringLiteral("Update"));
  wait(50);
  EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT JOBNR FROM Posteringskartotek WHERE BEM = 'Valgt i listen'")),
            db.value(QStringLiteral("SELECT MIN(JOBNR) FROM JobKartotek")));
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM (Posteringskartotek INNER JOIN Sagskartotek ON "
                                    "Posteringskartotek.SAGNR = Sagskartotek.SAGSNUMMER) INNER JOIN Kunder ON "
                                    "Sagskartotek.EJDNR = Kunder.Firma_Nummer WHERE BEM = 'Valgt i listen' AND "
                                    "Kunder.Firma_Kundenummer = '%1' AND Posteringskartotek.MEDINT = 'DEMO'")
                         .arg(customerNo)),
            QStringLiteral("1"))
      << "a case of the row's customer";
  EXPECT_EQ(rows(QStringLiteral("SSDatagrid1")), 4);
  press(QStringLiteral("OK"));
  wait(50);
  EXPECT_EQ(window(QStringLiteral("Dagsseddel")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

TEST_F(DaySheetJourney, F2ListsTheOpenCasesAndTheSearchHandsItsResultToTheJournal) {
  key(Qt::Key_F2);
  ASSERT_NE(window(QStringLiteral("sagsj")), nullptr) << visibleWindows().join(u'|').toStdString();
  wait(400);  // the journal reads its cases on its timer
  const QString open = db.value(QStringLiteral(
      "SELECT COUNT(*) FROM Sagskartotek INNER JOIN [user] ON Sagskartotek.MEDANSVAR = [user].User_Nummer WHERE "
      "[user].User_ID = 'DEMO' AND (SLUTDATO Is Null OR SLUTDATO > #12/13/2026#)"));
  EXPECT_EQ(QString::number(rows(QStringLiteral("SSDataGrid1"))), open);
  EXPECT_EQ(caption(), QStringLiteral("Case Journal, Open items - found %1").arg(open)) << caption().toStdString();

  menu("Search", "Search Time/Case");
  ASSERT_NE(window(QStringLiteral("SagSoeg")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("Text5"), QStringLiteral("demo0000001"));
  press(QStringLiteral("Search"));
  wait(400);
  ASSERT_NE(window(QStringLiteral("sagsj")), nullptr);
  EXPECT_EQ(rows(QStringLiteral("SSDataGrid1")), 1);
  EXPECT_EQ(cell(0, 1, QStringLiteral("SSDataGrid1")), QStringLiteral("DEMO0000001"));
  EXPECT_EQ(caption(), QStringLiteral("Case Journal, Search result - found 1")) << caption().toStdString();
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
