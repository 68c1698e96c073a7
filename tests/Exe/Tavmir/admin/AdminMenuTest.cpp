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

#include <QAction>
#include <QApplication>

namespace {

class AdminMenuTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ControlSupport::Install();
    RegisterAdmin();
  }
  void TearDown() override {
    for (const char* name : {"frmSimpleList1", "frmSimpleList2", "frmStdList2", "Firma_s", "bruger"})
      FormRegistry::Unregister(QString::fromLatin1(name));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainWindowFixture::TearDown();
  }
};

TEST_F(AdminMenuTest, TheItemsOpenTheirWindowsOnTheirLists) {
  logOnAs(Who::Administrator);
  main().UpdateMenuEnabling();
  const struct {
    const char* item;
    const char* form;
    int list;  // 0: no list number
  } cases[] = {{"mnuSysBranches", "frmSimpleList1", 5},  {"mnuSysResponsibility", "frmSimpleList1", 1},
               {"mnuSysZipCodes", "frmSimpleList2", 5},  {"mnuSysCurrencies", "frmStdList2", 0},
               {"mnuAdminCompany", "Firma_s", 0},        {"mnuAdminUsers", "bruger", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = action(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isVisible());
    item->trigger();
    QWidget* w = FormRegistry::Loaded(QString::fromLatin1(c.form));
    ASSERT_NE(w, nullptr);
    if (auto* l1 = dynamic_cast<frmSimpleList1*>(w)) {
      EXPECT_EQ(l1->ListNumber(), c.list);
    } else if (auto* l2 = dynamic_cast<frmSimpleList2*>(w)) {
      EXPECT_EQ(l2->ListNumber(), c.list);
    } else if (auto* l3 = dynamic_cast<frmStdList2*>(w)) {
      EXPECT_TRUE(l3->cmdOptional(0)->isVisibleTo(l3));
    }
  }
  EXPECT_FALSE(programLogHas(QStringLiteral("is not available yet")));
}

}  // namespace
