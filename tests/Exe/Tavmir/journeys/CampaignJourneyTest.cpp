// The campaigns as a user walks them: F12, every period, a campaign of the demo
// opened from the list, a customer added on its Participators page; and the
// customers a search found attached to a campaign from the result list
// ("Add to campaign...").
#include "JourneyFixture.h"

#include "nvtRecordGrid.h"

#include <QLineEdit>

namespace {

class CampaignJourney : public Journey {
 protected:
  // The grid's shown column under the heading (-1: none).
  int column(const QString& heading) const {
    nvtRecordGrid* g = grid();
    for (int c = 0; g && c < g->model()->columnCount(); ++c)
      if (!g->isColumnHidden(c) && g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == heading)
        return c;
    return -1;
  }
};

// F12 lists only the running campaigns DEMO leads. All widens the list to every row of Camps. A
// campaign is then opened from its row, and a customer found in no campaign is added to it as a
// participator without a contact.
TEST_F(CampaignJourney, F12OpensACampaignWhoseParticipatorsGetANewCustomer) {
  key(Qt::Key_F12);
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCamps")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Campaigns [Demo Sælger]"))) << caption().toStdString();
  // The single row is the one running campaign. The caption carries the user's name only while
  // this filter is on, as the later caption check after All shows.
  EXPECT_EQ(rows(), 1) << "DEMO leads one running campaign";
  press(QStringLiteral("All"));
  wait(400);
  EXPECT_EQ(caption(), QStringLiteral("Campaigns"));
  // rows() is turned into text because db.value gives the COUNT back as a string.
  EXPECT_EQ(QString::number(rows()), db.value(QStringLiteral("SELECT Count(*) FROM Camps")));
  // Every cell of every row is searched, so the position of the name column need not be known. If
  // the name appears more than once, the last matching row is kept. If it never appears, row stays
  // -1 and the next assertion stops the test.
  int row = -1;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
      if (cell(r, c) == QStringLiteral("Kundeaften 2025")) row = r;
  ASSERT_GE(row, 0) << headings().join(u'|').toStdString();
  // An empty text typed into column 1 is what opens the row's campaign here, as the check on
  // frmCamp that follows expects.
  gridType(row, 1, {});
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCamp")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().endsWith(QStringLiteral(" - Kundeaften 2025"))) << caption().toStdString();

  // camp is the key as text and is later appended unquoted to SQL, so it must come back as a
  // number.
  const QString camp = db.value(QStringLiteral("SELECT Camp FROM Camps WHERE [Name] = 'Kundeaften 2025'"));
  // The participators are counted before the page is shown, so both the grid and the status label
  // can be checked against the same figure.
  const QString before = db.value(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = ") + camp);
  tab(QStringLiteral("Participators"));
  wait(800);
  EXPECT_EQ(QString::number(rows(QStringLiteral("grd_2"))), before);
  // The label joins the count to its unit; for example, before = "4" gives "4 Record(s)".
  EXPECT_EQ(text(QStringLiteral("lblStatus")), before + QStringLiteral(" Record(s)"));

  // This takes the first customer by name that has no row in CampParticips for any campaign, so
  // the added row is that customer's first participation.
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
  // The expected message reports one record with zero elements added. It is set up ahead of the
  // press that leads to it.
  answer(Desktop::MsgResult::Ok, QStringLiteral("1 (0 Elements) of 1 Record(s) Added"));
  press(QStringLiteral("OK"));
  wait(800);
  EXPECT_EQ(window(QStringLiteral("frmCampParticipAdd")), nullptr);
  // The count string goes through toInt and back to text, so "4" is expected to become "5".
  EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = ") + camp),
            QString::number(before.toInt() + 1));
  EXPECT_EQ(QString::number(rows(QStringLiteral("grd_2"))), QString::number(before.toInt() + 1));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// The search pattern uses the Jet wildcard *. found counts the same rows with the same LIKE
// pattern, so it matches the result list the search showed.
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
  // Found customers with MailStop set raise an extra message only when there are any. Those
  // customers are left out of the expected count.
  const QString stopped = db.value(
      QStringLiteral("SELECT Count(*) FROM Kunder WHERE Firma_Firmanavn_1 LIKE 'Havblik*' AND Firma_MailStop = True"));
  if (stopped != QStringLiteral("0")) answer(Desktop::MsgResult::Ok, QStringLiteral("had MailStop"));
  answer(Desktop::MsgResult::Ok, QStringLiteral("Record(s) Added"));
  press(QStringLiteral("OK"));
  wait(400);
  EXPECT_EQ(window(QStringLiteral("frmCampParticipAdd")), nullptr);
  // Rows added from a search carry no contact, hence Contact IS Null. For example, with found = 3
  // and stopped = 1, two rows are expected.
  EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CampParticips INNER JOIN Kunder ON Kunder.Firma_Nummer = "
                                    "CampParticips.Customer WHERE Camp = ") +
                     camp + QStringLiteral(" AND Contact IS Null AND Firma_Firmanavn_1 LIKE 'Havblik*'")),
            QString::number(found.toInt() - stopped.toInt()));
}

// This reaches the one running campaign's Elements page through F12. It saves a new phone-activity
// element, then generates activities from an existing element that has linked participants.
TEST_F(CampaignJourney, ANewActivityElementIsSavedAndARunningOneGeneratesItsActivities) {
  key(Qt::Key_F12);
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCamps")), nullptr) << visibleWindows().join(u'|').toStdString();
  ASSERT_EQ(rows(), 1) << "DEMO leads one running campaign";
  gridType(0, 1, {});
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCamp")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().endsWith(QStringLiteral(" - Messe 2026"))) << caption().toStdString();
  const QString camp = db.value(QStringLiteral("SELECT Camp FROM Camps WHERE [Name] = 'Messe 2026'"));
  tab(QStringLiteral("Elements"));
  wait(800);

  // A new element of the campaign.
  press(QStringLiteral("New"));
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCampElm")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Campaign element"))) << caption().toStdString();
  // Generate stays disabled until the element is saved; the check after OK expects it enabled.
  EXPECT_FALSE(control(QStringLiteral("cmdGenerate"))->isEnabled());
  typeInto(QStringLiteral("txtName"), QStringLiteral("Ring til de nye"));
  press(QStringLiteral("Activity"));
  press(QStringLiteral("Phone activity"));
  typeInto(QStringLiteral("dcbFollowUp"), QStringLiteral("Telefonopkald"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("dteDate"), QStringLiteral("16-12-2026"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("tmeTime"), QStringLiteral("10:15"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("dteStart"), QStringLiteral("01-12-2026"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("txtFullText"), QStringLiteral("Spørg efter en aftale"));
  press(QStringLiteral("OK"));
  wait(400);
  // ElmDate combines the typed date and time: 16-12-2026 and 10:15 give 2026-12-16T10:15:00.000.
  // The filter also requires CampElmType 1 and TaskType 1 for the saved phone activity.
  EXPECT_EQ(db.value(QStringLiteral("SELECT ElmDate FROM CampElms WHERE [Name] = 'Ring til de nye' AND Camp = ") +
                     camp + QStringLiteral(" AND CampElmType = 1 AND TaskType = 1")),
            QStringLiteral("2026-12-16T10:15:00.000"));
  EXPECT_TRUE(control(QStringLiteral("cmdGenerate"))->isEnabled()) << "saved, active and an activity";
  // Nobody is linked to the new element yet.
  answer(Desktop::MsgResult::Ok, QStringLiteral("All potential tasks allready added"));
  press(QStringLiteral("Generate"));
  wait(200);
  // Cancel closes the element window, and the next assertion expects frmCamp to be open again.
  press(QStringLiteral("Cancel"));
  wait(400);

  // The element the participants are linked to.
  ASSERT_NE(window(QStringLiteral("frmCamp")), nullptr) << visibleWindows().join(u'|').toStdString();
  // The element named Opfølgning is searched for in every column of grd_1. Both its row and its
  // column are kept, because the opening click must land on the matching cell.
  int row = -1, column = -1;
  for (int r = 0; r < rows(QStringLiteral("grd_1")); ++r)
    for (int c = 0; c < grid(QStringLiteral("grd_1"))->model()->columnCount(); ++c)
      if (cell(r, c, QStringLiteral("grd_1")) == QStringLiteral("Opfølgning")) {
        row = r;
        column = c;
      }
  ASSERT_GE(row, 0) << headings(QStringLiteral("grd_1")).join(u'|').toStdString();
  gridType(row, column, {}, QStringLiteral("grd_1"));
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCampElm")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().endsWith(QStringLiteral(" - Opfølgning"))) << caption().toStdString();
  const QString element = db.value(QStringLiteral("SELECT CampElm FROM CampElms WHERE [Name] = 'Opfølgning'"));
  // Only links of participators that are not deactivated are counted, which is the number of tasks
  // Generate is expected to add.
  const QString linked = db.value(
      QStringLiteral("SELECT Count(*) FROM CampParticipElms INNER JOIN CampParticips ON CampParticips.CampParticip = "
                     "CampParticipElms.CampParticip WHERE NOT CampParticips.Deactivated AND CampElm = ") +
      element);
  ASSERT_NE(linked, QStringLiteral("0"));
  // The confirmation names that count; for example, linked = "3" expects "3 Task(s) will be added,
  // Commit?".
  answer(Desktop::MsgResult::Ok, linked + QStringLiteral(" Task(s) will be added, Commit?"));
  press(QStringLiteral("Generate"));
  wait(400);
  // The tasks are expected on 16-12-2026 at 09:30. That is the Opfølgning element's own schedule,
  // not the 10:15 typed for the new element.
  EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM Tasks WHERE CampElm = ") + element +
                     QStringLiteral(" AND Task_Dato = #12/16/2026# AND task_starttext = '09:30'")),
            linked);
  tab(QStringLiteral("Activities"));
  wait(800);
  EXPECT_EQ(QString::number(rows(QStringLiteral("grd_2"))), linked);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Shift+F12: the responses to the customer evening, a participant without a confirmed
// response opened from its row, one response ticked and stored.
TEST_F(CampaignJourney, TheResponseSearchOpensAParticipantsResponsesToTick) {
  // Shift+F12 opens the response search, and choosing the campaign there fills the grid after OK.
  key(Qt::Key_F12, Qt::ShiftModifier);
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCampBrowser")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Response Search"));
  typeInto(QStringLiteral("cboCamp"), QStringLiteral("Kundeaften 2025"));
  key(Qt::Key_Tab);
  wait(800);
  press(QStringLiteral("OK"));
  wait(400);
  const QString camp = db.value(QStringLiteral("SELECT Camp FROM Camps WHERE [Name] = 'Kundeaften 2025'"));
  // Every participator link to any element of the campaign is counted, deactivated ones included.
  // The result grid is expected to show one row per link.
  const QString linked =
      db.value(QStringLiteral("SELECT Count(*) FROM CampParticipElms INNER JOIN CampElms ON CampElms.CampElm = "
                              "CampParticipElms.CampElm WHERE CampElms.Camp = ") +
               camp);
  ASSERT_NE(linked, QStringLiteral("0"));
  EXPECT_EQ(QString::number(rows()), linked);
  EXPECT_EQ(text(QStringLiteral("txtCount")), linked);
  const int company = column(QStringLiteral("Company"));
  const int count = column(QStringLiteral("Responses"));
  ASSERT_GE(company, 0) << headings().join(u'|').toStdString();
  ASSERT_GE(count, 0) << headings().join(u'|').toStdString();
  int row = -1;
  // The loop stops at the first row whose Responses cell reads "0".
  for (int r = 0; r < rows() && row < 0; ++r)
    if (cell(r, count) == QStringLiteral("0")) row = r;
  ASSERT_GE(row, 0) << "a participant without a confirmed response";
  // The company is read now, while grid() still reads the result list. After the response window
  // opens, the calls without a grid name read that window's grid.
  const QString customer = cell(row, company);
  gridType(row, count, {});
  wait(400);
  ASSERT_NE(window(QStringLiteral("frmCampResp")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Response"));
  EXPECT_EQ(rows(), 3) << "the element's three response types";
  const int confirmed = column(QStringLiteral("Confirmed"));
  ASSERT_GE(confirmed, 0) << headings().join(u'|').toStdString();
  // Clicking into the Confirmed cell may already tick the box. Space is sent only when it is still
  // unchecked, so the box ends checked either way instead of being toggled back off.
  gridType(0, confirmed, {});
  const QModelIndex box = grid()->model()->index(0, confirmed);
  if (box.data(Qt::CheckStateRole).toInt() != Qt::Checked) key(Qt::Key_Space);
  EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), Qt::Checked);
  press(QStringLiteral("OK"));
  wait(400);
  EXPECT_EQ(window(QStringLiteral("frmCampResp")), nullptr) << "OK hides the responses";
  // Single quotes in the name are doubled for the SQL literal, so O'Neil becomes O''Neil. Exactly
  // one confirmed response is expected for that customer in this campaign.
  EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM (CampParticipResps INNER JOIN CampParticips ON "
                                    "CampParticips.CampParticip = CampParticipResps.CampParticip) INNER JOIN Kunder "
                                    "ON Kunder.Firma_Nummer = CampParticips.Customer WHERE CampParticips.Camp = ") +
                     camp + QStringLiteral(" AND CampParticipResps.Confirmed <> 0 AND Kunder.Firma_Firmanavn_1 = '") +
                     QString(customer).replace(u'\'', QStringLiteral("''")) + u'\''),
            QStringLiteral("1"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
