// The campaigns as a user walks them: F12, every period, a campaign of the demo
// opened from the list, a customer added on its Participators page; and the
// customers a search found attached to a campaign from the result list
// ("Add to campaign...").
#include "JourneyFixture.h"

#include "nvtRecordGrid.h"

#include <QLineEdit>

namespace {

using CampaignJourney = Journey;

TEST_F(CampaignJourney, F12OpensACampaignWhoseParticipatorsGetANewCustomer) {
  key(Qt::Key_F12);
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCamps")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Campaigns [Demo Sælger]"))) << caption().toStdString();
  EXPECT_EQ(rows(), 1) << "DEMO leads one running campaign";
  press(QStringLiteral("All"));
  wait(400);
  EXPECT_EQ(caption(), QStringLiteral("Campaigns"));
  EXPECT_EQ(QString::number(rows()), db.value(QStringLiteral("SELECT Count(*) FROM Camps")));
  int row = -1;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
      if (cell(r, c) == QStringLiteral("Kundeaften 2025")) row = r;
  ASSERT_GE(row, 0) << headings().join(u'|').toStdString();
  gridType(row, 1, {});
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCamp")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().endsWith(QStringLiteral(" - Kundeaften 2025"))) << caption().toStdString();

  const QString camp = db.value(QStringLiteral("SELECT Camp FROM Camps WHERE [Name] = 'Kundeaften 2025'"));
  const QString before = db.value(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = ") + camp);
  tab(QStringLiteral("Participators"));
  wait(800);
  EXPECT_EQ(QString::number(rows(QStringLiteral("grd_2"))), before);
  EXPECT_EQ(text(QStringLiteral("lblStatus")), before + QStringLiteral(" Record(s)"));

  const QString customer = db.value(QStringLiteral(
      "SELECT TOP 1 Firma_Firmanavn_1 FROM Kunder WHERE Firma_Nummer NOT IN (SELECT Customer FROM CampParticips) "
      "ORDER BY Firma_Firmanavn_1"));
  press(QStringLiteral("New"));
  wait(100);
  ASSERT_NE(window(QStringLiteral("frmCampParticipAdd")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("New Campaign Participator"));
  EXPECT_EQ(text(QStringLiteral("cboCamp")), QStringLiteral("Kundeaften 2025"));
  typeInto(QStringLiteral("cboCustomer"), customer);
  key(Qt::Key_Tab);
  wait(100);
  press(QStringLiteral("Blank Contact"));
  answer(Desktop::MsgResult::Ok, QStringLiteral("1 (0 Elements) of 1 Record(s) Added"));
  press(QStringLiteral("OK"));
  wait(800);
  EXPECT_EQ(window(QStringLiteral("frmCampParticipAdd")), nullptr);
  EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = ") + camp),
            QString::number(before.toInt() + 1));
  EXPECT_EQ(QString::number(rows(QStringLiteral("grd_2"))), QString::number(before.toInt() + 1));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

TEST_F(CampaignJourney, TheCustomersASearchFoundAreAttachedToACampaign) {
  menu("Search", "Search Contact");
  typeInto(QStringLiteral("Company name 1"), QStringLiteral("Havblik*"));
  press(QStringLiteral("OK"));
  wait(400);
  ASSERT_NE(window(QStringLiteral("skres")), nullptr) << visibleWindows().join(u'|').toStdString();
  const QString found = db.value(QStringLiteral("SELECT Count(*) FROM Kunder WHERE Firma_Firmanavn_1 LIKE 'Havblik*'"));
  press(QStringLiteral("Add to campaign..."));
  wait(100);
  ASSERT_NE(window(QStringLiteral("frmCampParticipAdd")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("cboCamp"), QStringLiteral("Messe 2026"));
  key(Qt::Key_Tab);
  wait(100);
  const QString camp = db.value(QStringLiteral("SELECT Camp FROM Camps WHERE [Name] = 'Messe 2026'"));
  const QString stopped = db.value(
      QStringLiteral("SELECT Count(*) FROM Kunder WHERE Firma_Firmanavn_1 LIKE 'Havblik*' AND Firma_MailStop = True"));
  if (stopped != QStringLiteral("0")) answer(Desktop::MsgResult::Ok, QStringLiteral("had MailStop"));
  answer(Desktop::MsgResult::Ok, QStringLiteral("Record(s) Added"));
  press(QStringLiteral("OK"));
  wait(400);
  EXPECT_EQ(window(QStringLiteral("frmCampParticipAdd")), nullptr);
  EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CampParticips INNER JOIN Kunder ON Kunder.Firma_Nummer = "
                                    "CampParticips.Customer WHERE Camp = ") +
                     camp + QStringLiteral(" AND Contact IS Null AND Firma_Firmanavn_1 LIKE 'Havblik*'")),
            QString::number(found.toInt() - stopped.toInt()));
}

}  // namespace
