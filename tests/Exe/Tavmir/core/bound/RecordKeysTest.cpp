// The keys every record window shares, pressed as a user presses them on the
// demonstration window: Page Up and Page Down page through the rows unless a
// grid has the focus, and stop quietly at either end; Enter on a combo whose
// list is dropped down is the combo's, and the window's OK does nothing with it;
// so are Enter and Escape on a platform combo box with its list open.
#include "BoundWindowFixture.h"
#include "DataControl.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "frmDBComboDropHandler.h"
#include "modCommonTypes.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "nvtDBGrid.h"
#include "ui_frmDemoRecord.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

// A grid that is no item view (painted by itself, as a flex grid is) and leaves
// the paging keys to its window.
class PaintedGrid : public QFrame {
  Q_OBJECT
 public:
  explicit PaintedGrid(QWidget* parent) : QFrame(parent) { setFocusPolicy(Qt::StrongFocus); }
};

enum class Focus { Field, GridInside, GridOnLastRow, PaintedGrid };

struct PagingCase {
  const char* name;
  const char* startId;  // the row the window stands on first
  Focus focus;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool workPending;
  const char* endId;  // the row it stands on after the key
  bool moved;         // whether Reposition was raised
  bool consumed;      // whether the window kept the key from its parent
};

// Counts the paging keys that reach the window's parent.
class KeySpy : public QObject {
 public:
  int pageKeys = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) ++pageKeys;
    }
    return false;
  }
};

class RecordKeysTest : public BoundWindowFixture {
 protected:
  Ui::frmDemoRecord* ui = nullptr;
  void open() {
    ASSERT_TRUE(openDemo());
    ui = demo->form();
  }
  QString currentId() const { return ui->txtUserId->Text(); }
  QLineEdit* nameEdit() const { return ui->txtName; }
  // The rows stand in id order KQ, LIS, MOE.
  void standOn(const char* id) {
    demo->dat()->MoveFirst();
    for (int i = 0; i < 3 && currentId() != QLatin1String(id); ++i) demo->dat()->MoveNext();
    ASSERT_EQ(currentId(), QLatin1String(id));
  }
};

}  // namespace

TEST_F(RecordKeysTest, PagingKeysMoveTheRowOnlyWhereTheyShould) {
  const auto ctrl = Qt::ControlModifier;
  const auto none = Qt::NoModifier;
  const PagingCase cases[] = {
      {"Page Down in a field goes to the next row", "KQ", Focus::Field, Qt::Key_PageDown, none, false, "LIS", true,
       true},
      {"Page Up in a field goes to the previous row", "MOE", Focus::Field, Qt::Key_PageUp, none, false, "LIS", true,
       true},
      {"Ctrl+Page Down goes to the last row", "KQ", Focus::Field, Qt::Key_PageDown, ctrl, false, "MOE", true, true},
      {"Ctrl+Page Up goes to the first row", "MOE", Focus::Field, Qt::Key_PageUp, ctrl, false, "KQ", true, true},
      {"Page Down on the last row stays there", "MOE", Focus::Field, Qt::Key_PageDown, none, false, "MOE", false, true},
      {"Ctrl+Page Down on the last row stays there", "MOE", Focus::Field, Qt::Key_PageDown, ctrl, false, "MOE", false,
       true},
      {"Page Up on the first row stays there", "KQ", Focus::Field, Qt::Key_PageUp, none, false, "KQ", false, true},
      {"nothing moves while work is pending", "KQ", Focus::Field, Qt::Key_PageDown, none, true, "KQ", false, true},
      {"other keys are not paging keys", "KQ", Focus::Field, Qt::Key_Down, none, false, "KQ", false, false},
      {"a grid pages itself", "KQ", Focus::GridInside, Qt::Key_PageDown, none, false, "KQ", false, false},
      {"a grid on its last row leaves the key unused", "KQ", Focus::GridOnLastRow, Qt::Key_PageDown, none, false, "KQ",
       false, false},
      {"a grid that is no item view", "MOE", Focus::PaintedGrid, Qt::Key_PageUp, none, false, "MOE", false, false},
  };
  open();
  auto* grid = new QTableWidget(40, 1, demo);
  grid->setObjectName(QStringLiteral("grdTest"));
  grid->setGeometry(0, 0, 120, 80);
  auto* painted = new PaintedGrid(demo);
  painted->setObjectName(QStringLiteral("flxTest"));
  grid->show();
  painted->show();
  // The window is the only top-level here; what it does not use goes on to this parent.
  QWidget parent;
  demo->setParent(&parent, demo->windowFlags() & ~Qt::WindowType_Mask);
  parent.resize(500, 400);
  parent.show();
  demo->show();
  QApplication::setActiveWindow(&parent);
  KeySpy spy;
  parent.installEventFilter(&spy);
  const QByteArray logBefore = readFile(modTavmirLog::ProgramLogFile());
  int repositions = 0;
  QObject::connect(demo->dat(), &Controls::DataControl::Reposition, demo, [&] { ++repositions; });

  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.name);
    standOn(c.startId);
    repositions = 0;
    spy.pageKeys = 0;
    QWidget* target = nameEdit();
    switch (c.focus) {
      case Focus::Field:
        break;
      case Focus::GridInside:
        grid->setCurrentCell(0, 0);
        target = grid;
        break;
      case Focus::GridOnLastRow:
        grid->setCurrentCell(grid->rowCount() - 1, 0);
        target = grid;
        break;
      case Focus::PaintedGrid:
        target = painted;
        break;
    }
    target->setFocus();
    ASSERT_EQ(demo->focusWidget(), target);
    if (c.workPending) NvtLib::workStatus().Push(QStringLiteral("Long work"));
    QTest::keyClick(target, c.key, c.modifiers);
    if (c.workPending) NvtLib::workStatus().Pop(QStringLiteral("Long work"));

    EXPECT_EQ(currentId(), QLatin1String(c.endId));
    EXPECT_EQ(repositions > 0, c.moved);
    const bool pagingKey = c.key == Qt::Key_PageUp || c.key == Qt::Key_PageDown;
    if (pagingKey) {
      EXPECT_EQ(spy.pageKeys, c.consumed || c.focus == Focus::GridInside ? 0 : 1) << "the key went on to the parent";
    }
    if (c.focus == Focus::GridInside) {
      EXPECT_GT(grid->currentRow(), 0) << "the grid moved its own current row";
    }
    auto rs = demo->dat()->Recordset();
    EXPECT_FALSE(rs->EOF());
    EXPECT_FALSE(rs->BOF());
    EXPECT_FALSE(modStdDataCtl::GetDataMutex());
    EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
  }
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_EQ(readFile(modTavmirLog::ProgramLogFile()), logBefore) << "no error was reported";
  delete demo.data();
}

// The key code form that windows without a QKeyEvent call: a paging key is
// consumed (code 0) wherever it moved or not, any other key and a grid's are left.
TEST_F(RecordKeysTest, ThePagingKeyIsConsumedUnlessAGridHasTheFocus) {
  open();
  auto* grid = new QTableWidget(3, 1, demo);
  grid->show();
  struct Case {
    const char* name;
    int keyCode;
    bool inGrid;
    int codeAfter;
  } const cases[] = {
      {"Page Down", 34, false, 0}, {"Page Up on the first row", 33, false, 0}, {"Enter", 13, false, 13},
      {"Down", 40, false, 40},     {"Page Down in a grid", 34, true, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standOn("KQ");
    QWidget* target = c.inGrid ? static_cast<QWidget*>(grid) : nameEdit();
    target->setFocus();
    ASSERT_EQ(demo->focusWidget(), target);
    int code = c.keyCode;
    modStdDataCtl::DataNavigateKey(demo->dat(), code, 0);
    EXPECT_EQ(code, c.codeAfter);
  }
  // A window with no control in focus leaves the key alone.
  QWidget bare;
  Controls::DataControl data(&bare);
  int code = 34;
  modStdDataCtl::DataNavigateKey(&data, code, 0);
  EXPECT_EQ(code, 34);
}

TEST_F(RecordKeysTest, EnterOnADroppedDownComboIsTheCombos) {
  struct Case {
    const char* name;
    bool inList;             // Enter pressed in the dropped list instead of the field
    const char* shownAfter;  // the currency the combo shows afterwards
  };
  const Case cases[] = {
      {"Enter in the field closes the list and keeps the chosen row", false, "DKK"},
      {"Enter in the list chooses its current row", true, "EUR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    QApplication::setActiveWindow(demo);
    // A change waiting to be saved: a press of OK would store it.
    QTest::keyClick(nameEdit(), Qt::Key_PageDown);
    ASSERT_EQ(currentId(), QStringLiteral("LIS"));
    nameEdit()->setFocus();
    nameEdit()->selectAll();
    QTest::keyClicks(nameEdit(), QStringLiteral("Lis H"));
    QLineEdit* field = ui->dcbCurrency->editor();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("dk"));
    QTest::keyClick(field, Qt::Key_F4);
    ASSERT_TRUE(ui->dcbCurrency->IsDropped());
    ASSERT_EQ(ui->dcbCurrency->DisplayText(), QStringLiteral("DKK")) << "dropping takes the typed text first";
    frmDBComboDropHandler* list = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* l = qobject_cast<frmDBComboDropHandler*>(w); l && l->isVisible()) list = l;
    ASSERT_TRUE(list);

    if (c.inList) {
      QApplication::setActiveWindow(list);
      list->grid()->setFocus();
      QTest::keyClick(list->grid(), Qt::Key_Down);
      QTest::keyClick(list->grid(), Qt::Key_Return);
      QApplication::setActiveWindow(demo);
    } else {
      QTest::keyClick(field, Qt::Key_Return);
    }

    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(ui->dcbCurrency->IsDropped());
    EXPECT_EQ(ui->dcbCurrency->DisplayText(), QLatin1String(c.shownAfter));
    EXPECT_EQ(demo->focusWidget(), field) << "the focus stays in the combo";
    // OK was not pressed: the row is still being edited and nothing is stored.
    EXPECT_EQ(state(), modStdDataCtl::dsEditing);
    EXPECT_FALSE(demo->LastSaveResult());
    EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Navn")).toString(), QStringLiteral("Lis Holm"));
    EXPECT_TRUE(userField(QStringLiteral("LIS"), QStringLiteral("User_Currency")).isNull());
    // The next Enter is the window's: OK stores the row with the chosen currency.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
    EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Navn")).toString(), QStringLiteral("Lis H"));
    EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Currency")), ui->dcbCurrency->Value());
    EXPECT_TRUE(dialogs.asked().empty());
    // Back as it was for the next case.
    main().Execute(
        QStringLiteral("UPDATE [user] SET User_Navn = 'Lis Holm', User_Currency = NULL WHERE User_ID = 'LIS'"));
    delete demo.data();
  }
}

// A platform combo box: while its list is dropped down, Enter and Escape close the
// list and are the combo's (the default or cancel button then does nothing more);
// with the list closed they are the window's.
TEST_F(RecordKeysTest, APlatformComboUsesEnterAndEscapeOnlyWhileDroppedDown) {
  QWidget form;
  auto* combo = new QComboBox(&form);
  combo->addItems({QStringLiteral("DKK"), QStringLiteral("EUR")});
  form.show();
  QApplication::setActiveWindow(&form);
  for (auto handle : {&modCommonTypes::HandleEnterKey, &modCommonTypes::HandleEscapeKey}) {
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    EXPECT_TRUE(handle(combo));
    EXPECT_FALSE(combo->view()->isVisible()) << "the list is closed";
    EXPECT_FALSE(handle(combo)) << "closed, the key is the window's";
  }
}

#include "RecordKeysTest.moc"
