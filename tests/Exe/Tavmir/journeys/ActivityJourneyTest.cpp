// The activity editor's roads as a user walks them: File > New > Meeting with the
// times typed into the real fields, saved onto an open customer card (and onto an
// open offer it is attached to), and a row of a customer card's Activity page.
#include "JourneyFixture.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

using ActivityJourney = Journey;

// File > New > Meeting opens the editor on a new meeting of today; a picked
// customer stays, the times typed off the quarter hour move onto it, and Cancel
// closes the window whole without storing anything.
TEST_F(ActivityJourney, FileNewMeetingTypesIntoTheEditor) {
  const QString before = db.value(QStringLiteral("SELECT COUNT(*) FROM Tasks"));
  menu("File", "New", "Meeting");
  ASSERT_NE(window(QStringLiteral("frmActivity")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Activity ["))) << caption().toStdString();
  auto* meeting = qobject_cast<QRadioButton*>(control(QStringLiteral("optType_2")));
  ASSERT_NE(meeting, nullptr);
  EXPECT_TRUE(meeting->isChecked());
  EXPECT_EQ(text(QStringLiteral("dteDate")), QStringLiteral("13-12-2026"));
  EXPECT_EQ(text(QStringLiteral("tmeStart")), QString()) << "a meeting of today has no start yet";
  EXPECT_EQ(text(QStringLiteral("dcbUser")), QStringLiteral("Demo Sælger"));
  EXPECT_EQ(text(QStringLiteral("cboPriority")), QStringLiteral("Medium"));

  typeInto(QStringLiteral("dcbCustomer"), QStringLiteral("Havblik Transport"));
  typeInto(QStringLiteral("tmeStart"), QStringLiteral("10:07"));
  typeInto(QStringLiteral("tmeEnd"), QStringLiteral("10:50"));
  typeInto(QStringLiteral("dteDate"), QStringLiteral("14-12-2026"));
  EXPECT_EQ(text(QStringLiteral("dcbCustomer")), QStringLiteral("Havblik Transport & Co"));
  EXPECT_EQ(text(QStringLiteral("tmeStart")), QStringLiteral("10:00"));
  EXPECT_EQ(text(QStringLiteral("tmeEnd")), QStringLiteral("11:00"));
  EXPECT_EQ(text(QStringLiteral("txtPhone_0")), QStringLiteral("+45 54 89 23 10"));

  press(QStringLiteral("Cancel"));
  EXPECT_EQ(window(QStringLiteral("frmActivity")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Tasks")), before);
}

// A click on a row of the card's Activity page (the user's own activities) opens that
// activity in the editor.
TEST_F(ActivityJourney, ACardsActivityRowOpensTheEditor) {
  const QString name = db.value(QStringLiteral(
      "SELECT TOP 1 Kunder.Firma_Firmanavn_1 FROM Kunder INNER JOIN Tasks ON Tasks.Task_kundenummer = "
      "Kunder.Firma_Nummer INNER JOIN [user] ON Tasks.Task_Bruger = [user].User_Nummer WHERE Tasks.Task_Udført = False "
      "AND [user].User_ID = 'DEMO' ORDER BY Kunder.Firma_Firmanavn_1"));
  ASSERT_FALSE(name.isEmpty()) << "the demo has open activities";
  searchContact(name);
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  tab(QStringLiteral("Activity"));
  wait(800);  // the page fills on the card's timer
  ASSERT_GE(rows(QStringLiteral("grd_1")), 1);
  gridDoubleClick(0, 0, QStringLiteral("grd_1"));
  wait(50);
  QWidget* editor = window(QStringLiteral("frmActivity"));
  ASSERT_NE(editor, nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Activity [1 / ")))
      << editor->windowTitle().toStdString();
  QWidget* customer = control(QStringLiteral("dcbCustomer"), editor);
  ASSERT_NE(customer, nullptr);
  ASSERT_NE(customer->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(customer->findChild<QLineEdit*>()->text(), name);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// With a customer's card open on its Activity page, File > New > Meeting, the meeting
// filled in and saved: the row is stored with its type, times and list text, and the
// open card shows the new row.
TEST_F(ActivityJourney, ASavedMeetingShowsOnTheOpenCustomerCard) {
  const QString customer = QStringLiteral("Havblik Transport & Co");
  searchContact(customer);
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  tab(QStringLiteral("Activity"));
  wait(800);  // the page fills on the card's timer
  const int before = rows(QStringLiteral("grd_1"));

  menu("File", "New", "Meeting");
  ASSERT_NE(window(QStringLiteral("frmActivity")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dcbCustomer"), QStringLiteral("Havblik Transport"));
  typeInto(QStringLiteral("dcbFollowUp"), QStringLiteral("Demonstration"));
  typeInto(QStringLiteral("dteDate"), QStringLiteral("14-12-2026"));
  typeInto(QStringLiteral("tmeStart"), QStringLiteral("10:00"));
  typeInto(QStringLiteral("tmeEnd"), QStringLiteral("11:30"));
  typeInto(QStringLiteral("txtPurpose"), QStringLiteral("Vis det nye system"));
  press(QStringLiteral("Save"));
  wait(50);
  EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
  EXPECT_EQ(window(QStringLiteral("frmActivity")), nullptr) << "Save closes the editor";
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();

  EXPECT_EQ(db.value(QStringLiteral("SELECT Task_Type & '|' & Format(Task_Dato, 'dd-mm-yyyy') & '|' & "
                                    "Format(Task_Start, 'hh:nn') & '|' & Format(Task_End, 'hh:nn') & '|' & Task_Tekst "
                                    "FROM Tasks WHERE Task_fuld_tekst = 'Vis det nye system'")),
            QStringLiteral("2|14-12-2026|10:00|11:30|11:30 Demonstrat Havblik Transport & Co"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Tasks INNER JOIN Kunder ON Tasks.Task_kundenummer = "
                                    "Kunder.Firma_Nummer WHERE Kunder.Firma_Firmanavn_1 = 'Havblik Transport & Co' "
                                    "AND Tasks.Task_fuld_tekst = 'Vis det nye system'")),
            QStringLiteral("1"));

  QWidget* card = window(QStringLiteral("kontaktform"));
  ASSERT_NE(card, nullptr);
  wait(800);  // the card re-reads its page on its timer
  EXPECT_EQ(rows(QStringLiteral("grd_1")), before + 1) << "the open card shows the new meeting";
}

// With a customer's card and one of its offers open, File > New > Meeting attached to
// the offer and saved: both open windows show the new meeting in their grids without
// the user asking them to read again.
TEST_F(ActivityJourney, AMeetingSavedForAnOfferShowsOnTheOpenCardAndOffer) {
  // An open demo offer whose customer has no other offer.
  const QString offer = db.value(QStringLiteral(
      "SELECT TOP 1 t_recordnummer FROM Tilbud WHERE t_tilbudsnummer LIKE 'DEMO*' AND t_afsluttet Is Null AND "
      "t_peger_til_kunde IN (SELECT t_peger_til_kunde FROM Tilbud GROUP BY t_peger_til_kunde HAVING COUNT(*) = 1) "
      "ORDER BY t_recordnummer"));
  ASSERT_FALSE(offer.isEmpty()) << "the demo has such an offer";
  const QString offerNumber =
      db.value(QStringLiteral("SELECT t_tilbudsnummer FROM Tilbud WHERE t_recordnummer = %1").arg(offer));
  const QString customer = db.value(
      QStringLiteral("SELECT Kunder.Firma_Firmanavn_1 FROM Tilbud INNER JOIN Kunder ON Tilbud.t_peger_til_kunde = "
                     "Kunder.Firma_Nummer WHERE Tilbud.t_recordnummer = %1")
          .arg(offer));

  // The card, its offer opened from the Offers page and shown on its Activities page.
  ASSERT_NO_FATAL_FAILURE(openFirstOfferOfCard(customer));
  tab(QStringLiteral("Activities"));
  wait(500);
  const int offerBefore = rows(QStringLiteral("grdActivities"));
  // Back to the card through the offer's customer button, on its Activity page.
  press(QStringLiteral("cmdContact"));
  wait(50);
  ASSERT_EQ(active(), window(QStringLiteral("kontaktform")));
  tab(QStringLiteral("Activity"));
  wait(800);
  const int cardBefore = rows(QStringLiteral("grd_1"));

  menu("File", "New", "Meeting");
  ASSERT_NE(window(QStringLiteral("frmActivity")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dcbCustomer"), customer);
  typeInto(QStringLiteral("dcbFollowUp"), QStringLiteral("Demonstration"));
  typeInto(QStringLiteral("dteDate"), QStringLiteral("15-12-2026"));
  typeInto(QStringLiteral("tmeStart"), QStringLiteral("09:00"));
  typeInto(QStringLiteral("tmeEnd"), QStringLiteral("10:00"));
  typeInto(QStringLiteral("txtPurpose"), QStringLiteral("Gennemgå tilbuddet"));
  tab(QStringLiteral("Attach"));
  typeInto(QStringLiteral("valOffer"), offerNumber);
  press(QStringLiteral("Save"));
  wait(50);
  EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
  EXPECT_EQ(window(QStringLiteral("frmActivity")), nullptr) << "Save closes the editor";
  EXPECT_EQ(db.value(QStringLiteral("SELECT task_OfferNumber FROM Tasks WHERE Task_fuld_tekst = 'Gennemgå tilbuddet'")),
            offer);

  wait(800);  // the windows read their pages again on their timers
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr);
  ASSERT_NE(window(QStringLiteral("Tilbud")), nullptr);
  EXPECT_EQ(rows(QStringLiteral("grd_1")), cardBefore + 1) << "the open card shows the new meeting";
  EXPECT_EQ(rows(QStringLiteral("grdActivities")), offerBefore + 1) << "the open offer shows the new meeting";
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
