// The jump queue: one waiting request at a time, refused while work is
// pending, a rights test for the campaign and criteria kinds, and the window
// of the record kind with the member the jump asks for; the queue stays loaded
// when the hidden windows are unloaded.
#include "ControlSupport.h"
#include "FormRegistry.h"
#include "JumpBlock.h"
#include "MDIForm1.h"
#include "MainWindowFixture.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "modFormUtil.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

namespace {

// A window of a record kind that records the protocol members called on it.
class JumpTarget : public QWidget, public RecordForm {
 public:
  JumpTarget(QStringList& log, unsigned members) : log_(log), members_(members) {}
  unsigned Members() const override { return members_; }
  void DisplayRecord(const Vb::Variant& id) override {
    log_ << objectName() + QStringLiteral(".DisplayRecord(") + id.toQVariant().toString() + u')';
  }
  void DisplayList(int SS, const Vb::Variant& owner, const Vb::Variant& id) override {
    log_ << objectName() + QStringLiteral(".DisplayList(%1,%2,%3)")
                               .arg(SS)
                               .arg(owner.toQVariant().toString(), id.toQVariant().toString());
  }
  void DisplayAddNew(const Vb::Variant& owner) override {
    log_ << objectName() + QStringLiteral(".DisplayAddNew(") + owner.toQVariant().toString() + u')';
  }

 private:
  QStringList& log_;
  unsigned members_;
};

}  // namespace

class JumpQueueTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    JumpBlock::SetIntervals(1, 1);
    const unsigned all = RecordForm::mDisplayRecord | RecordForm::mDisplayList | RecordForm::mDisplayAddNew;
    add(QStringLiteral("kundeform"), RecordForm::mDisplayRecord);
    add(QStringLiteral("frmCamps"), RecordForm::mDisplayList);
    add(QStringLiteral("frmCamp"), all);
    add(QStringLiteral("frmCCSearch"), RecordForm::mDisplayRecord | RecordForm::mDisplayAddNew);
    JumpBlock::AsumeLoaded();
  }
  void add(const QString& name, unsigned members) {
    FormRegistry::Register(name, [this, members] { return new JumpTarget(calls, members); });
  }
  bool request(int JR, int SS, const Vb::Variant& owner, const Vb::Variant& id) {
    return DatabaseContext::instance().RaiseJumpRequest(JR, SS, owner, id);
  }
  // Lets the queue's timer run until the queue is empty (at most a second).
  void runQueue() {
    for (int i = 0; i < 200 && (JumpBlock::Instance().QueueLength() > 0 || JumpBlock::Instance().tim()->isActive());
         ++i) {
      QApplication::processEvents();
      QTest_wait();
    }
  }
  static void QTest_wait() {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QStringList calls;
};

TEST_F(JumpQueueTest, ARecordListAndNewRecordReachTheirWindows) {
  // The built-in administrator has the rights of the campaign kinds.
  ASSERT_TRUE(request(2, 2, Vb::Variant::null(), 17));
  runQueue();
  ASSERT_TRUE(request(1, 4, 5, Vb::Variant::null()));
  runQueue();
  ASSERT_TRUE(request(3, 5, 9, Vb::Variant::null()));
  runQueue();
  // A list request for a customer opens the editor on the record.
  ASSERT_TRUE(request(1, 2, Vb::Variant::null(), 21));
  runQueue();
  EXPECT_EQ(calls, (QStringList{
                       QStringLiteral("kundeform.DisplayRecord(17)"), QStringLiteral("frmCamps.DisplayList(4,5,)"),
                       QStringLiteral("frmCCSearch.DisplayAddNew(9)"), QStringLiteral("kundeform.DisplayRecord(21)")}));
  EXPECT_FALSE(NvtLib::workStatus().Pending());
}

TEST_F(JumpQueueTest, OneRequestWaitsAtATimeAndPendingWorkRefuses) {
  EXPECT_TRUE(request(2, 2, Vb::Variant::null(), 1));
  EXPECT_FALSE(request(2, 2, Vb::Variant::null(), 2)) << "a second request while one waits is refused";
  EXPECT_TRUE(JumpBlock::Instance().isVisible()) << "the busy sign comes to the front";
  runQueue();
  EXPECT_EQ(calls, QStringList{QStringLiteral("kundeform.DisplayRecord(1)")});

  NvtLib::workStatus().Push(QStringLiteral("Long work"));
  EXPECT_FALSE(request(2, 2, Vb::Variant::null(), 3));
  NvtLib::workStatus().Pop(QStringLiteral("Long work"));
  runQueue();
  EXPECT_EQ(calls.size(), 1);
  EXPECT_EQ(JumpBlock::Instance().QueueLength(), 0);
}

TEST_F(JumpQueueTest, KindsThatNeedRightsAreRefusedWithoutThem) {
  logOnAs(Who::PlainUser);
  for (int SS : {4, 5, 7, 8, 9, 10, 13, 18}) {
    SCOPED_TRACE(SS);
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Admin Required"));
    JumpBlock::Instance().PerformJump(3, SS, Vb::Variant::null(), Vb::Variant::null());
  }
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_EQ(dialogs.unanswered(), 0);
  // A customer needs no rights.
  JumpBlock::Instance().DisplayRecord(2, 4);
  EXPECT_EQ(calls, QStringList{QStringLiteral("kundeform.DisplayRecord(4)")});
}

TEST_F(JumpQueueTest, UnknownKindsSayNotImplementedAndMissingWindowsNotAvailable) {
  dialogs.expectMessageBox(Desktop::MsgResult::Ok,
                           QStringLiteral("JumpBlock PerformJump Record, User, 8\r\nnot implemented"));
  JumpBlock::Instance().DisplayRecord(1, 8);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'frmCCCriteria' is not available yet"));
  JumpBlock::Instance().DisplayRecord(18, 3);
  // A participant request other than add new does nothing.
  JumpBlock::Instance().DisplayRecord(13, 3);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(calls.isEmpty());
}

namespace {

// The drop-down windows that are loaded.
QStringList dropWindows() {
  QStringList names;
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName().endsWith(QLatin1String("DropHandler")) && w->isWindow()) names << w->objectName();
  names.sort();
  return names;
}

const QStringList kDropWindows = {QStringLiteral("frmDBComboDropHandler"), QStringLiteral("frmNotesDropHandler"),
                                  QStringLiteral("frmQzrKalDropHandler")};

}  // namespace

TEST_F(JumpQueueTest, TheFirstTickPreloadsTheDropDownWindows) {
  ControlSupport::UnloadDropHandlers();
  JumpBlock::Unload();
  QApplication::processEvents();
  ASSERT_EQ(dropWindows(), QStringList());
  JumpBlock::AsumeLoaded();
  runQueue();
  EXPECT_EQ(dropWindows(), kDropWindows);
  ControlSupport::UnloadDropHandlers();
}

TEST_F(JumpQueueTest, AFieldThatDropsDownGetsItsWindowsFromTheQueueAlone) {
  // A work-status object that only the jump queue listens to: the drop-down
  // windows must not depend on another handler having been connected first.
  ControlSupport::UnloadDropHandlers();
  JumpBlock::Unload();
  WorkStatus status;
  NvtLib::ScopedWorkStatus scope(status);
  JumpBlock::SetIntervals(60000, 60000);
  JumpBlock::AsumeLoaded();
  EXPECT_TRUE(status.RequestDropHandler(QStringLiteral("DropHandler")));
  EXPECT_EQ(dropWindows(), kDropWindows);
  JumpBlock::Unload();
  ControlSupport::UnloadDropHandlers();
}

// Unloading the hidden windows (what a retry after a failed load does first)
// frees every hidden form but the one asked for, and leaves the jump queue
// loaded although it hides itself in the main window's client area.
TEST_F(JumpQueueTest, UnloadingTheHiddenWindowsSparesTheJumpQueue) {
  JumpBlock::Unload();
  main().show();
  QApplication::processEvents();
  JumpBlock& queue = JumpBlock::Instance();
  ASSERT_TRUE(FormRegistry::LoadedForms().contains(&queue)) << "the jump queue is one of the loaded forms";
  ASSERT_TRUE(main().isAncestorOf(&queue)) << "it lies in the main window, as at run time";
  queue.hide();

  QPointer<QWidget> hidden = FormRegistry::Load(QStringLiteral("frmCamps"));
  QPointer<QWidget> shown = FormRegistry::Load(QStringLiteral("frmCamp"));
  QPointer<QWidget> kept = FormRegistry::Load(QStringLiteral("frmCCSearch"));
  // A form that lies in the main window's client area without a frame, as the queue does, and hid itself.
  auto* area = qobject_cast<QMdiArea*>(main().centralWidget());
  ASSERT_TRUE(area);
  FormRegistry::Registration frameless(QStringLiteral("frmFrameless"), [this, area] {
    auto* w = new JumpTarget(calls, 0);
    w->setParent(area->viewport());
    return w;
  });
  QPointer<QWidget> hiddenInside = FormRegistry::Load(QStringLiteral("frmFrameless"));
  ASSERT_TRUE(hidden && shown && kept && hiddenInside);
  hiddenInside->hide();
  ASSERT_TRUE(modFormUtil::ShowFormSafe(shown));

  modFormUtil::UnloadHiddenForms(kept);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_FALSE(hidden) << "a hidden window is unloaded";
  EXPECT_FALSE(hiddenInside) << "so is a hidden form inside the main window, alone";
  EXPECT_TRUE(shown) << "a shown window stays";
  EXPECT_TRUE(kept) << "the window asked for stays";
  EXPECT_EQ(JumpBlock::Existing(), &queue) << "the jump queue stays loaded";
  EXPECT_EQ(FormRegistry::Loaded(JumpBlock::FormName()), &queue);
  EXPECT_TRUE(main().isVisible());
}
