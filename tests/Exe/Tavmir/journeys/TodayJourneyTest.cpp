// The today overview as a user reaches it: Edit > Tavmir Today (F7) on the user's open
// activities of today, a day of the demo's typed into the date field, the week, a click
// on a customer, Escape; and Edit > Phone Popup (F3) on today's open phone calls.
#include "JourneyFixture.h"

#include "nvtRecordGrid.h"

#include <QDate>
#include <QTest>

namespace {

class TodayJourney : public Journey {
 protected:
  // DEMO's open activities from `from` to `to`.
  QString openActivities(const QDate& from, const QDate& to, const QString& more = {}) const {
    return db.value(
        QStringLiteral("SELECT COUNT(*) FROM Tasks INNER JOIN [user] ON Tasks.Task_Bruger = "
                       "[user].User_Nummer WHERE [user].User_ID = 'DEMO' AND Tasks.Task_Udført = False "
                       "AND Tasks.Task_Dato >= #%1# AND Tasks.Task_Dato <= #%2#%3")
            .arg(from.toString(QStringLiteral("MM/dd/yyyy")), to.toString(QStringLiteral("MM/dd/yyyy")), more));
  }
};

TEST_F(TodayJourney, F7ListsTheDaysOpenActivitiesAndTheDateFieldMovesIt) {
  const QDate today(2026, 12, 13);
  key(Qt::Key_F7);
  ASSERT_NE(window(QStringLiteral("frmTavmirToday")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Tavmir Today - 13-12-2026"));
  EXPECT_EQ(QString::number(rows(QStringLiteral("TodayGrid"))), openActivities(today, today));

  // The day the demo folder was made: a meeting 09:00-10:30, a task and two phone calls, all open.
  const QString made = db.value(QStringLiteral(
      "SELECT TOP 1 Tasks.Task_Dato FROM Tasks INNER JOIN [user] ON Tasks.Task_Bruger = [user].User_Nummer WHERE "
      "[user].User_ID = 'DEMO' AND Tasks.Task_Type = 2 AND Tasks.Task_Start = #09:00# AND Tasks.Task_End = #10:30#"));
  const QDate day = QDate::fromString(made.left(10), Qt::ISODate);
  ASSERT_TRUE(day.isValid()) << made.toStdString();
  typeInto(QStringLiteral("dte"), day.toString(QStringLiteral("dd-MM-yyyy")));
  key(Qt::Key_Return);
  EXPECT_EQ(rows(QStringLiteral("TodayGrid")), openActivities(day, day).toInt());
  EXPECT_GE(rows(QStringLiteral("TodayGrid")), 4);
  EXPECT_EQ(cell(0, 5, QStringLiteral("TodayGrid")), QStringLiteral("08:30")) << "by time: the call due first";

  press(QStringLiteral("Week"));
  EXPECT_EQ(caption(), QStringLiteral("Tavmir Today - %1 - %2")
                           .arg(day.toString(QStringLiteral("dd-MM-yyyy")),
                                day.addDays(6).toString(QStringLiteral("dd-MM-yyyy"))));
  EXPECT_EQ(QString::number(rows(QStringLiteral("TodayGrid"))), openActivities(day, day.addDays(6)));

  // The customer of the first row opens the customer card.
  const QString customer = cell(0, 7, QStringLiteral("TodayGrid"));
  nvtRecordGrid* list = grid(QStringLiteral("TodayGrid"));
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 7)).center());
  wait(100);
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().endsWith(customer)) << caption().toStdString();
  closeWindow();

  // Escape closes the overview whole.
  ASSERT_NE(window(QStringLiteral("frmTavmirToday")), nullptr);
  QWidget* grid = control(QStringLiteral("TodayGrid"));
  ASSERT_NE(grid, nullptr);
  grid->setFocus();
  key(Qt::Key_Escape);
  EXPECT_EQ(window(QStringLiteral("frmTavmirToday")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

TEST_F(TodayJourney, PhonePopupListsTodaysOpenPhoneCalls) {
  const QDate today(2026, 12, 13);
  menu("Edit", "Phone Popup");
  ASSERT_NE(window(QStringLiteral("frmTavmirToday")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Tavmir Today - Phone activities for today"));
  EXPECT_EQ(QString::number(rows(QStringLiteral("TodayGrid"))),
            openActivities(today, today, QStringLiteral(" AND Tasks.Task_Type = 1")));
  QWidget* toolbar = control(QStringLiteral("TodayToolbar"));
  ASSERT_NE(toolbar, nullptr);
  EXPECT_FALSE(toolbar->isVisible()) << "no tool bar";
  closeWindow();
  EXPECT_EQ(window(QStringLiteral("frmTavmirToday")), nullptr);
}

}  // namespace
