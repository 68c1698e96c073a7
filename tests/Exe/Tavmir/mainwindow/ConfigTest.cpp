// The configuration window: switches shown and saved (modules inverted), the
// gates, Cancel after Default, and the stored document location kept on a
// database whose location list is empty.
#include "FormRegistry.h"
#include "MDIForm1.h"
#include "MainWindowFixture.h"
#include "modConfig.h"
#include "frmConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class ConfigTest : public MainWindowFixture {
 protected:
  frmConfig* open() {
    main();
    frmConfig* form = frmConfig::Display();
    EXPECT_NE(form, nullptr);
    return form;
  }
  template <class T>
  static T* child(QWidget* form, const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
};

TEST_F(ConfigTest, AFreshConfigurationShowsEveryModuleTickedAndOkSavesInverted) {
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(child<QCheckBox>(form, "chkModule_3")->isChecked());
  EXPECT_FALSE(child<QCheckBox>(form, "chk_0")->isChecked());
  EXPECT_FALSE(child<QPushButton>(form, "cmd_1")->isEnabled());
  child<QCheckBox>(form, "chkModule_3")->click();  // offers off
  EXPECT_FALSE(child<QCheckBox>(form, "chkDisableFuture_2")->isEnabled());
  child<QCheckBox>(form, "chk_8")->click();
  ASSERT_TRUE(child<QPushButton>(form, "cmd_1")->isEnabled());
  modConfig::SetConfigSwitch(tcfgDisableProjects, true);
  child<QPushButton>(form, "cmd_1")->click();
  QApplication::processEvents();
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgDisableOffers));
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgRestrictedServerAccess));
  EXPECT_FALSE(modConfig::GetConfigSwitch(tcfgDisableActivites));
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgDisableProjects)) << "a switch without a box keeps its value";
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmConfig")), nullptr);
}

TEST_F(ConfigTest, AnEmptyLocationListKeepsTheStoredLocation) {
  setDbVersion(QStringLiteral("6.1"));
  modConfig::SetConfigString(QStringLiteral("DefaultDocumentLocation"), QStringLiteral("1"));
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(child<QComboBox>(form, "cboFileLocation")->count(), 0);
  child<QCheckBox>(form, "chk_0")->click();
  child<QPushButton>(form, "cmd_1")->click();
  QApplication::processEvents();
  EXPECT_EQ(modConfig::GetConfigString(QStringLiteral("DefaultDocumentLocation")), QStringLiteral("1"));
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgCustomerNumberLocked));
}

TEST_F(ConfigTest, OnANewDatabaseTheLocationListIsSavedAsItsIndex) {
  modConfig::SetConfigString(QStringLiteral("DefaultDocumentLocation"), QStringLiteral("1"));
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  auto* list = child<QComboBox>(form, "cboFileLocation");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentIndex(), 1);
  list->setCurrentIndex(0);
  child<QPushButton>(form, "cmd_1")->click();
  QApplication::processEvents();
  EXPECT_EQ(modConfig::GetConfigString(QStringLiteral("DefaultDocumentLocation")), QStringLiteral("0"));
}

TEST_F(ConfigTest, CancelAfterDefaultLeavesTheConfigurationAndUserlinksAreGatedByVersion) {
  setDbVersion(QStringLiteral("5.5"));
  modConfig::SetConfigSwitch(tcfgDisableOffers, true);
  modConfig::SetConfigSwitch(tcfgCustLinks, true);
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(child<QCheckBox>(form, "chk_3")->isEnabled()) << "userlinks need 5.6";
  EXPECT_TRUE(child<QCheckBox>(form, "chk_9")->isEnabled()) << "a switch in force stays enabled";
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("default"));
  child<QPushButton>(form, "cmdDef")->click();
  EXPECT_TRUE(child<QCheckBox>(form, "chkModule_3")->isChecked());
  child<QPushButton>(form, "cmd_0")->click();
  QApplication::processEvents();
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgDisableOffers));
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgCustLinks));
}

TEST_F(ConfigTest, TheTemplateExtensionGetsADot) {
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  child<QCheckBox>(form, "chkTxt")->click();
  auto* txt = child<QLineEdit>(form, "txt");
  ASSERT_TRUE(txt->isEnabled());
  txt->setText(QStringLiteral("dot"));
  emit txt->editingFinished();
  EXPECT_EQ(txt->text(), QStringLiteral(".dot"));
  child<QPushButton>(form, "cmd_1")->click();
  QApplication::processEvents();
  EXPECT_EQ(modConfig::GetConfigString(QStringLiteral("TemplateExt")), QStringLiteral(".dot"));
}

TEST_F(ConfigTest, OnlyAnAdministratorMayOpenIt) {
  logOnAs(Who::SuperUser);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Admin Required"));
  EXPECT_EQ(frmConfig::Display(), nullptr);
  EXPECT_EQ(dialogs.unanswered(), 0);
}
