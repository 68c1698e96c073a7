// The work-status stack and the busy pointer, and the kind names.
#include "KindNames.h"
#include "WorkStatus.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QThread>

namespace {

// True only when an override cursor is set and has the wait shape; overrideCursor() is null while
// no override is active, so the null check comes first.
bool busyPointerShown() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}

// Nested work shares one busy pointer. After two pushes, one pop leaves it shown, and only the pop
// that brings the depth to zero hides it.
TEST(WorkStatus, ShowsTheBusyPointerExactlyWhileWorkIsPending) {
  WorkStatus ws;
  EXPECT_FALSE(busyPointerShown());
  ws.Push(QStringLiteral("Outer"));
  ws.Push(QStringLiteral("Inner"));
  EXPECT_TRUE(busyPointerShown());
  EXPECT_EQ(ws.Current().Depth(), 2);
  EXPECT_TRUE(ws.Current().Pending());
  ws.Pop(QStringLiteral("Inner"));
  EXPECT_TRUE(busyPointerShown());
  ws.Pop(QStringLiteral("Outer"));
  EXPECT_FALSE(busyPointerShown());
  EXPECT_FALSE(ws.Pending());
  ws.Pop(QStringLiteral("Outer"));  // an empty stack stays empty
  EXPECT_EQ(ws.Depth(), 0);
  EXPECT_FALSE(busyPointerShown());
}

// Pop searches the whole stack by name, not only the top, so popping B from A, B, C leaves A, C. A
// name that is not found, or an empty name, removes the top instead.
TEST(WorkStatus, PopsTheNamedEntryElseTheTop) {
  WorkStatus ws;
  for (const char* n : {"A", "B", "C"}) ws.Push(QString::fromLatin1(n));
  ws.Pop(QStringLiteral("B"));
  EXPECT_EQ(ws.Names(), (QStringList{"A", "C"}));
  ws.Pop(QStringLiteral("CleanUp_Ide"));  // no such entry: the top goes
  EXPECT_EQ(ws.Names(), (QStringList{"A"}));
  ws.Push(QStringLiteral("D"));
  ws.Pop();  // an empty name: the top goes
  EXPECT_EQ(ws.Names(), (QStringList{"A"}));
  ws.Clear();
  EXPECT_EQ(ws.Depth(), 0);
  EXPECT_FALSE(busyPointerShown());
}

// WorkChanged carries the new depth and the name, with one event per push and one per pop, here
// depth 1 and then 0. LastWork is checked against 15 rather than the 20 slept, which leaves room
// for timer granularity.
TEST(WorkStatus, ReportsEveryChangeAndTheLastWorksDuration) {
  WorkStatus ws;
  QSignalSpy changed(&ws, &WorkStatus::WorkChanged);
  ws.Push(QStringLiteral("Std_Data_Save"));
  QThread::msleep(20);
  ws.Pop(QStringLiteral("Std_Data_Save"));
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[0][0].toInt(), 1);
  EXPECT_EQ(changed[0][1].toString(), QStringLiteral("Std_Data_Save"));
  EXPECT_EQ(changed[1][0].toInt(), 0);
  EXPECT_GE(ws.LastWork(), 15);
  ws.Clear();  // nothing to clear: no event
  EXPECT_EQ(changed.count(), 2);
}

// RequestDropHandler returns false while nothing is connected to DropHandlerNeeded. A connected
// slot reports through the bool pointer, and its true becomes the return value.
TEST(WorkStatus, AsksForTheDropHandlers) {
  WorkStatus ws;
  EXPECT_FALSE(ws.RequestDropHandler(QStringLiteral("NvtDBComboDropHandler")));
  QString asked;
  QObject::connect(&ws, &WorkStatus::DropHandlerNeeded, [&](const QString& name, bool* handled) {
    asked = name;
    *handled = true;
  });
  EXPECT_TRUE(ws.RequestDropHandler(QStringLiteral("NvtDBComboDropHandler")));
  EXPECT_EQ(asked, QStringLiteral("NvtDBComboDropHandler"));
}

TEST(KindNames, RightsAreNeededForTheCampaignAndCriteriaKinds) {
  const KindNames names;
  // Only the eight kinds listed in expected, out of 0 to 20, need rights, and every other kind in
  // the range must answer false.
  for (int ss = 0; ss <= 20; ++ss) {
    const bool expected = ss == 4 || ss == 5 || ss == 7 || ss == 8 || ss == 9 || ss == 10 || ss == 13 || ss == 18;
    EXPECT_EQ(names.RightsNeeded(ss), expected) << ss;
  }
}

TEST(KindNames, NamesTheJumpAndRecordKinds) {
  const KindNames names;
  EXPECT_EQ(names.KindName(1), QStringLiteral("List"));
  EXPECT_EQ(names.KindName(2), QStringLiteral("Record"));
  EXPECT_EQ(names.KindName(3), QStringLiteral("AddNew"));
  // A kind without a name of its own falls back to a word and the number in parentheses, as
  // Jump(7) and StdKind(14) show.
  EXPECT_EQ(names.KindName(7), QStringLiteral("Jump(7)"));
  EXPECT_EQ(names.RecordKindName(2), QStringLiteral("Customer"));
  EXPECT_EQ(names.RecordKindName(10), QStringLiteral("CampRespType"));
  EXPECT_EQ(names.RecordKindName(18), QStringLiteral("Criteria"));
  EXPECT_EQ(names.RecordKindName(14), QStringLiteral("StdKind(14)"));
}

}  // namespace
