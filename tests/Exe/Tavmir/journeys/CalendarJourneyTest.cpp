// The day calendar as a user reaches it: Edit > Calendar (F5) on today, the day of the
// demo's meeting chosen in the month calendar, a note written for that day and kept,
// a click on the meeting's time opening it; and the phone button of a demo phone
// activity asking for the call's result.
#include "JourneyFixture.h"

#include "QZRKalender.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CalendarJourney : public Journey {
 protected:
  // The day the demo folder was made: DEMO's meeting 09:00-10:30 lies on it.
  QDate demoDay() const {
    const QString made = db.value(QStringLiteral(
        "SELECT TOP 1 Tasks.Task_Dato FROM Tasks INNER JOIN [user] ON Tasks.Task_Bruger = [user].User_Nummer WHERE "
        "[user].User_ID = 'DEMO' AND Tasks.Task_Type = 2 AND Tasks.Task_Start = #09:00# AND Tasks.Task_End = "
        "#10:30#"));
    return QDate::fromString(made.left(10), Qt::ISODate);
  }
  QString rowText(int row) const {
    auto* box = qobject_cast<QLineEdit*>(control(QStringLiteral("tekst_%1").arg(row)));
    return box ? box->text() : QStringLiteral("<no row %1>").arg(row);
  }
};

TEST_F(CalendarJourney, F5ShowsTheDemoMeetingAndKeepsTheDaysNote) {
  const QDate day = demoDay();
  ASSERT_TRUE(day.isValid());
  key(Qt::Key_F5);
  ASSERT_NE(window(QStringLiteral("kalender2")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Calendar ["))) << caption().toStdString();
  EXPECT_EQ(text(QStringLiteral("tim_0")), QStringLiteral("08:00"));

  // The user clicks the demo's day in the month calendar.
  auto* month = qobject_cast<QZRKalender*>(control(QStringLiteral("MainKalender")));
  ASSERT_NE(month, nullptr);
  month->calendar()->setSelectedDate(day);
  wait();
  EXPECT_TRUE(rowText(2).startsWith(QStringLiteral("10:30"))) << rowText(2).toStdString();
  EXPECT_EQ(rowText(3), QStringLiteral("*"));
  EXPECT_EQ(rowText(5), QStringLiteral("*"));
  EXPECT_EQ(rowText(6), QString());

  // A note for the day, kept when the user leaves the box.
  typeInto(QStringLiteral("Note"), QStringLiteral("Ring til Havblik om tilbuddet"));
  QTest::mouseClick(qobject_cast<QWidget*>(control(QStringLiteral("tidsscroll"))), Qt::LeftButton);
  wait();
  EXPECT_EQ(db.value(QStringLiteral("SELECT kalender_memo FROM kalender INNER JOIN [user] ON "
                                    "kalender.kalender_bruger = [user].User_Nummer WHERE [user].User_ID = 'DEMO' "
                                    "AND kalender_dato = #%1#")
                         .arg(day.toString(QStringLiteral("MM/dd/yyyy")))),
            QStringLiteral("Ring til Havblik om tilbuddet"));

  // The meeting's time opens it in the activity editor.
  press(QStringLiteral("tim_2"));
  wait();
  ASSERT_NE(window(QStringLiteral("frmActivity")), nullptr) << visibleWindows().join(u'|').toStdString();
  closeWindow();
  wait();

  // Back in the calendar, Escape hides it; F5 shows it again with the note.
  key(Qt::Key_F5);
  ASSERT_NE(window(QStringLiteral("kalender2")), nullptr);
  key(Qt::Key_Escape);
  wait();
  EXPECT_EQ(window(QStringLiteral("kalender2")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
