// The case card's road as a newcomer walks it: File > New > New Case, the customer
// chosen by its customer number, the case type picked and OK; then an activity of
// that customer attached to the case and one of its jobs on its Attach page, done
// and saved: its time shows on the case card's postings page.
#include "JourneyFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "MDIForm1.h"

namespace {

using CaseJourney = Journey;

TEST_F(CaseJourney, ANewCaseGetsTheTimeOfADoneActivity) {
  const QString customerNo = db.value(
      QStringLiteral("SELECT Firma_Kundenummer FROM Kunder WHERE Firma_Firmanavn_1 = 'Havblik Transport & Co'"));
  ASSERT_FALSE(customerNo.isEmpty());
  menu("File", "New", "New Case");
  ASSERT_NE(window(QStringLiteral("TimeSag")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Time/Case Register ["))) << caption().toStdString();
  EXPECT_EQ(text(QStringLiteral("Text5")), QStringLiteral("DEMO0000008")) << "DEMO's seven cases came before";
  EXPECT_EQ(text(QStringLiteral("dcbUser_1")), QStringLiteral("Demo Sælger"));
  typeInto(QStringLiteral("Text6"), customerNo);
  key(Qt::Key_Return);
  EXPECT_EQ(text(QStringLiteral("dcbCustomer")), QStringLiteral("Havblik Transport & Co"));
  typeInto(QStringLiteral("dcbType"), QStringLiteral("Support"));
  press(QStringLiteral("OK"));
  wait(50);
  EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
  EXPECT_EQ(
      db.value(QStringLiteral("SELECT Kunder.Firma_Firmanavn_1 & '|' & SagsTypeKartotek.SAGNAVN FROM (Sagskartotek "
                              "INNER JOIN Kunder ON Sagskartotek.EJDNR = Kunder.Firma_Nummer) INNER JOIN "
                              "SagsTypeKartotek ON Sagskartotek.SAGSTYPE = SagsTypeKartotek.nummer WHERE "
                              "SAGSNUMMER = 'DEMO0000008'")),
      QStringLiteral("Havblik Transport & Co|Support"));

  menu("File", "New", "Task");
  ASSERT_NE(window(QStringLiteral("frmActivity")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dcbCustomer"), QStringLiteral("Havblik Transport"));
  typeInto(QStringLiteral("dcbFollowUp"), QStringLiteral("Demonstration"));
  typeInto(QStringLiteral("txtPurpose"), QStringLiteral("Opsætning af systemet"));
  tab(QStringLiteral("Attach"));
  typeInto(QStringLiteral("valCase"), QStringLiteral("DEMO0000008"));
  typeInto(QStringLiteral("valJob"), QStringLiteral("110"));
  tab(QStringLiteral("Conclusion"));
  EXPECT_EQ(text(QStringLiteral("valCase")), QStringLiteral("DEMO0000008, Support"));
  EXPECT_EQ(text(QStringLiteral("valJob")), QStringLiteral("110, Programmering"));
  typeInto(QStringLiteral("txtResult"), QStringLiteral("Systemet kører"));
  typeInto(QStringLiteral("txtTimeUsed"), QStringLiteral("45"));
  press(QStringLiteral("Save"));
  wait(50);
  EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
  EXPECT_EQ(window(QStringLiteral("frmActivity")), nullptr) << "Save closes the editor";
  EXPECT_EQ(db.value(QStringLiteral("SELECT JOBNR & '|' & TID & '|' & MEDINT & '|' & ejdnr & '|' & BEM FROM "
                                    "Posteringskartotek WHERE SAGNR = 'DEMO0000008'")),
            QStringLiteral("110|45|DEMO|%1|Systemet kører").arg(customerNo));

  // Back on the case card, its postings page shows the time.
  QWidget* card = window(QStringLiteral("TimeSag"));
  ASSERT_NE(card, nullptr);
  MDIForm1::Instance().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(card->parentWidget()));
  wait(50);
  tab(QStringLiteral("Postings"));
  wait(800);  // the page fills on the card's timer
  ASSERT_EQ(rows(QStringLiteral("grd_1")), 1);
  EXPECT_EQ(cell(0, 0, QStringLiteral("grd_1")), QStringLiteral("110"));
  EXPECT_EQ(cell(0, 3, QStringLiteral("grd_1")), QStringLiteral("45"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
