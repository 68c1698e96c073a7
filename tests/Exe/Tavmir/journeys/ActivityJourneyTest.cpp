// The activity editor's roads as a user walks them: File > New > Meeting with the
// times typed into the real fields, saved onto an open customer card, and a row of a
// customer card's Activity page.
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

}  // namespace
