// The main window's system-data, company and user items reach the administration
// windows once the area is registered.
#include "MainWindowFixture.h"

#include "MDIForm1.h"

#include "ControlSupport.h"
#include "FormRegistry.h"
#include "RegisterAdmin.h"
#include "frmSimpleList1.h"
#include "frmSimpleList2.h"
#include "frmStdList2.h"
#include "modFormUtil.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Each test starts from the main-window fixture, with the administration windows registered on top
// of it after the base set-up has run.
class AdminMenuTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    RegisterAdmin();
  }
};

TEST_F(AdminMenuTest, TheItemsOpenTheirWindowsOnTheirLists) {
  // The menu enabling is recomputed after logging on, so the visibility checked below follows the
  // administrator's rights.
  logOnAs(Who::Administrator);
  main().UpdateMenuEnabling();
  const struct {
    const char* item;
    const char* form;
    int list;  // 0: no list number
  } cases[] = {{"mnuSysBranches", "frmSimpleList1", 5}, {"mnuSysResponsibility", "frmSimpleList1", 1},
               {"mnuSysZipCodes", "frmSimpleList2", 5}, {"mnuSysCurrencies", "frmStdList2", 0},
               {"mnuAdminCompany", "Firma_s", 0},       {"mnuAdminUsers", "bruger", 0}};
  // Each case triggers its menu item and then finds the window it loaded by form name and key,
  // without looking at which window is in front.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = action(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isVisible());
    item->trigger();
    const QString form = QString::fromLatin1(c.form);
    // List windows are registered under their list number as text, so "mnuSysBranches" is looked
    // up as frmSimpleList1 with key "5". A form without a list number is looked up under its first
    // loaded key.
    const QString key = c.list ? QString::number(c.list) : FormRegistry::LoadedKeys(form).value(0);
    QWidget* w = FormRegistry::Loaded(form, key);
    ASSERT_NE(w, nullptr);
    // What is checked depends on the window's type. The two simple lists must carry the case's
    // list number, and the currency list must show its first optional button. For Firma_s and
    // bruger it is enough that they were loaded.
    if (auto* l1 = dynamic_cast<frmSimpleList1*>(w)) {
      EXPECT_EQ(l1->ListNumber(), c.list);
    } else if (auto* l2 = dynamic_cast<frmSimpleList2*>(w)) {
      EXPECT_EQ(l2->ListNumber(), c.list);
    } else if (auto* l3 = dynamic_cast<frmStdList2*>(w)) {
      EXPECT_TRUE(l3->cmdOptional(0)->isVisibleTo(l3));
    }
  }
  // An item that only reports itself as unavailable would write this text to the program log, so
  // the log must not contain it.
  EXPECT_FALSE(programLogHas(QStringLiteral("is not available yet")));
}

// The window in front of the main window's others.
QWidget* frontWindow() {
  // The MDI area is the central widget of the main form. In StackingOrder the list runs from back
  // to front, so its last entry is the front window, and with no window open the function returns
  // null.
  auto* area = qobject_cast<QMdiArea*>(qobject_cast<QMainWindow*>(modFormUtil::GetMDIForm())->centralWidget());
  const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
  return order.isEmpty() ? nullptr : order.last()->widget();
}

// Windows of the same form are kept apart by list number. Triggering an item again reuses the
// existing window for that key instead of building a new one.
TEST_F(AdminMenuTest, EachListHasItsOwnWindowAndAskingAgainBringsItForward) {
  logOnAs(Who::Administrator);
  main().UpdateMenuEnabling();
  const QString list1 = QStringLiteral("frmSimpleList1");
  action(QStringLiteral("mnuSysBranches"))->trigger();
  // Branches is list 5 and responsibility is list 1 of the same form, each registered under its
  // own key.
  auto* branches = dynamic_cast<frmSimpleList1*>(FormRegistry::Loaded(list1, QStringLiteral("5")));
  ASSERT_NE(branches, nullptr);
  action(QStringLiteral("mnuSysResponsibility"))->trigger();
  auto* areas = dynamic_cast<frmSimpleList1*>(FormRegistry::Loaded(list1, QStringLiteral("1")));
  ASSERT_NE(areas, nullptr);
  EXPECT_NE(areas, branches);
  EXPECT_EQ(branches->ListNumber(), 5) << "the second list leaves the first one's window as it was";
  EXPECT_EQ(frontWindow(), areas);

  // The open list comes forward as it stands, a row being typed included.
  branches->NewClick();
  branches->txt()->setText(QStringLiteral("Half typed"));
  action(QStringLiteral("mnuSysBranches"))->trigger();
  EXPECT_EQ(FormRegistry::Loaded(list1, QStringLiteral("5")), branches);
  // There are still only the two keys, "5" and "1", so no third window was made.
  EXPECT_EQ(FormRegistry::LoadedKeys(list1).size(), 2);
  EXPECT_EQ(frontWindow(), branches);
  EXPECT_TRUE(branches->Editing());
  EXPECT_EQ(branches->txt()->text(), QStringLiteral("Half typed"));

  // Window 2 likewise; its list 5 is not window 1's list 5.
  action(QStringLiteral("mnuSysZipCodes"))->trigger();
  // Zip codes and status groups both open in frmSimpleList2. Its keys are counted apart from
  // frmSimpleList1's, so its list 5 leaves the branches window in place.
  action(QStringLiteral("mnuSysStatusGroups"))->trigger();
  EXPECT_EQ(FormRegistry::LoadedKeys(QStringLiteral("frmSimpleList2")).size(), 2);
  EXPECT_EQ(FormRegistry::Loaded(list1, QStringLiteral("5")), branches);

  // Closing a list's window lets the next call open a fresh one.
  areas->CancelClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(list1, QStringLiteral("1")), nullptr);
  action(QStringLiteral("mnuSysResponsibility"))->trigger();
  EXPECT_NE(FormRegistry::Loaded(list1, QStringLiteral("1")), nullptr);

  // Each call of the currency list opens a window of its own.
  action(QStringLiteral("mnuSysCurrencies"))->trigger();
  action(QStringLiteral("mnuSysCurrencies"))->trigger();
  EXPECT_EQ(FormRegistry::LoadedKeys(QStringLiteral("frmStdList2")).size(), 2);
}

}  // namespace
