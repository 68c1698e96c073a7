// The to-do lists and the history view of one activity as a user reaches them:
// Reports > To-Do Lists (and the tool bar's To-Do List) on DEMO's meetings, whose
// report this version cannot produce yet, and a period that ends before it begins;
// Admin > Dev > Activity history... on one of DEMO's done activities, whose result
// DEMO changes and stores.
#include "Clock.h"
#include "JourneyFixture.h"
#include "MDIForm1.h"
#include "modTavmirLog.h"

#include <QAction>
#include <QFile>

namespace {

using Desktop::MsgResult;

class ToDoJourney : public Journey {
 protected:
  static QString userLog() {
    QFile f(modTavmirLog::UserLogFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  static QString formulaDate(const QDate& d) {
    return QStringLiteral("date(%1,%2,%3)").arg(d.year()).arg(d.month()).arg(d.day());
  }
};

TEST_F(ToDoJourney, TheMeetingsListGoesToTheReportAndABackwardPeriodIsRefused) {
  const QString demo = db.value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'DEMO'"));
  const QDate today = Desktop::appClock().now().date();
  menu("Reports", "To-Do Lists");
  ASSERT_NE(window(QStringLiteral("todo")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Selection of \"To-Do\" List"));
  press(QStringLiteral("Meetings"));
  EXPECT_EQ(text(QStringLiteral("dte_1")), today.toString(QStringLiteral("dd-MM-yyyy")));
  EXPECT_EQ(text(QStringLiteral("dte_2")), today.addDays(14).toString(QStringLiteral("dd-MM-yyyy")));
  // The report output of this version says that it cannot produce the list yet.
  answer(MsgResult::Ok);
  press(QStringLiteral("Report"));
  EXPECT_EQ(questions().size(), 1) << questions().join(u'|').toStdString();
  EXPECT_TRUE(userLog().contains(QStringLiteral("Report 10: {tasks.task_bruger}=%1 and {tasks.Task_Dato}>=%2 and "
                                                "{tasks.Task_Dato}<=%3 and {tasks.Task_udført}=No and "
                                                "{tasks.Task_type}=2")
                                     .arg(demo, formulaDate(today), formulaDate(today.addDays(14)))))
      << userLog().toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT system_gruppe FROM system")), demo);

  // To one day before From: refused, and nothing more goes to the report.
  typeInto(QStringLiteral("dte_2"), today.addDays(-1).toString(QStringLiteral("dd-MM-yyyy")));
  answer(MsgResult::Ok, QStringLiteral("ends before it begins"));
  press(QStringLiteral("Report"));
  EXPECT_EQ(questions().size(), 2) << questions().join(u'|').toStdString();
  EXPECT_EQ(userLog().count(QStringLiteral("Report 10:")), 1);

  press(QStringLiteral("Cancel"));
  EXPECT_EQ(window(QStringLiteral("todo")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
  // The tool bar's To-Do List opens it afresh.
  QAction* button = MDIForm1::Instance().findChild<QAction*>(QStringLiteral("Toolbar2_ToDo"));
  ASSERT_NE(button, nullptr);
  button->trigger();
  wait(50);
  ASSERT_NE(window(QStringLiteral("todo")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(text(QStringLiteral("dte_1")).trimmed().isEmpty()) << "no list chosen yet";
}

// DEMO as a developer with fixed time, so that the Dev menu is there and the result may be changed.
class HistoryJourney : public ToDoJourney {
 protected:
  void beforeLogOn() override {
    db.execute(QStringLiteral("UPDATE [user] SET User_Dev = True, User_tidsfastsatte = True WHERE User_ID = 'DEMO'"));
  }
};

TEST_F(HistoryJourney, TheDeveloperOpensADoneActivityByNumberAndStoresItsResult) {
  const QString task = db.value(QStringLiteral(
      "SELECT TOP 1 Task_Nummer FROM Tasks INNER JOIN [user] ON Tasks.Task_Bruger = [user].User_Nummer WHERE "
      "[user].User_ID = 'DEMO' AND Task_Udført = True ORDER BY Task_Nummer"));
  ASSERT_FALSE(task.isEmpty()) << "the demo data holds a done activity of DEMO's";
  const QString purpose =
      db.value(QStringLiteral("SELECT Task_fuld_tekst FROM Tasks WHERE Task_Nummer = %1").arg(task));
  dialogs.expectInputBox(task, QStringLiteral("Activity number"));
  menu("Admin", "Dev", "Activity history");
  ASSERT_NE(window(QStringLiteral("historik")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Past Activity"))) << caption().toStdString();
  EXPECT_EQ(text(QStringLiteral("txtSales")), QStringLiteral("Demo Sælger"));
  typeInto(QStringLiteral("txtResult"), QStringLiteral("Aftalt opfølgning i januar"));
  press(QStringLiteral("OK"));
  wait(50);
  EXPECT_EQ(window(QStringLiteral("historik")), nullptr);
  EXPECT_EQ(db.value(QStringLiteral("SELECT Task_konklussion FROM Tasks WHERE Task_Nummer = %1").arg(task)),
            QStringLiteral("Aftalt opfølgning i januar"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT Task_fuld_tekst FROM Tasks WHERE Task_Nummer = %1").arg(task)), purpose);
  EXPECT_EQ(questions(), QStringList{QStringLiteral("Activity number:")}) << "the number was asked, nothing else";
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
