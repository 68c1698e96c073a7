// The configuration window: switches shown and saved (modules inverted), the
// gates, Cancel after Default, the stored document location kept on a
// database whose location list is empty, its captions in the chosen language
// and the folder chooser of the external base path.
#include "FormRegistry.h"
#include "MDIForm1.h"
#include "MainWindowFixture.h"
#include "NvtLib.h"
#include "Translator.h"
#include "frmConfig.h"
#include "modConfig.h"
#include "modTranslateUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <map>

// open() makes sure the main window exists before frmConfig::Display runs. Display returns null
// when it refuses the window, as it does for a user who is not an administrator.
class ConfigTest : public MainWindowFixture {
 protected:
  frmConfig* open() {
    // Called only for its effect: the main window is there before the configuration window is
    // shown.
    main();
    frmConfig* form = frmConfig::Display();
    EXPECT_NE(form, nullptr);
    return form;
  }
};

TEST_F(ConfigTest, AFreshConfigurationShowsEveryModuleTickedAndOkSavesInverted) {
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  // On a fresh configuration the Offers box is ticked although the stored switch is a disable
  // switch, because module boxes show the inverse of their switch. OK stays disabled until
  // something changes.
  EXPECT_TRUE(child<QCheckBox>(form, "chkModule_3")->isChecked());
  EXPECT_FALSE(child<QCheckBox>(form, "chk_0")->isChecked());
  EXPECT_FALSE(child<QPushButton>(form, "cmd_1")->isEnabled());
  // Unticking Offers also disables chkDisableFuture_2, which depends on it.
  child<QCheckBox>(form, "chkModule_3")->click();  // offers off
  EXPECT_FALSE(child<QCheckBox>(form, "chkDisableFuture_2")->isEnabled());
  // chk_8 is the box that turns tcfgRestrictedServerAccess on after OK, and any change enables OK.
  child<QCheckBox>(form, "chk_8")->click();
  ASSERT_TRUE(child<QPushButton>(form, "cmd_1")->isEnabled());
  // Set while the window is open. Projects has no box, so OK must leave this switch untouched.
  modConfig::SetConfigSwitch(tcfgDisableProjects, true);
  child<QPushButton>(form, "cmd_1")->click();
  QApplication::processEvents();
  // The unticked Offers box is saved as DisableOffers true, and the untouched Activities box
  // leaves its switch off.
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgDisableOffers));
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgRestrictedServerAccess));
  EXPECT_FALSE(modConfig::GetConfigSwitch(tcfgDisableActivites));
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgDisableProjects)) << "a switch without a box keeps its value";
  // OK closes the window and it is no longer registered as loaded.
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmConfig")), nullptr);
}

TEST_F(ConfigTest, AnEmptyLocationListKeepsTheStoredLocation) {
  // On a 6.1 database the location list stays empty, so there is no index to save. The stored "1"
  // must survive OK all the same. chk_0 is clicked only so that OK is enabled.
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

// On a newer database the list has two entries, and the stored "1" selects the second. Choosing
// the first saves "0", the index as text.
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
  // 5.5 is below the 5.6 that user links need, so chk_3 is disabled. A box whose switch is already
  // on stays enabled, so it can still be switched off.
  setDbVersion(QStringLiteral("5.5"));
  modConfig::SetConfigSwitch(tcfgDisableOffers, true);
  modConfig::SetConfigSwitch(tcfgCustLinks, true);
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(child<QCheckBox>(form, "chk_3")->isEnabled()) << "userlinks need 5.6";
  EXPECT_TRUE(child<QCheckBox>(form, "chk_9")->isEnabled()) << "a switch in force stays enabled";
  // Default asks first and is answered Yes. It resets the boxes, so Offers is ticked again, but
  // Cancel then discards everything, and both switches set before opening remain.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("default"));
  child<QPushButton>(form, "cmdDef")->click();
  EXPECT_TRUE(child<QCheckBox>(form, "chkModule_3")->isChecked());
  child<QPushButton>(form, "cmd_0")->click();
  QApplication::processEvents();
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgDisableOffers));
  EXPECT_TRUE(modConfig::GetConfigSwitch(tcfgCustLinks));
}

TEST_F(ConfigTest, TheTemplateExtensionGetsADot) {
  // Turning external documents on makes the template controls reachable. Ticking chkTxt enables
  // the extension box.
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  child<QCheckBox>(form, "chkTxt")->click();
  auto* txt = child<QLineEdit>(form, "txt");
  ASSERT_TRUE(txt->isEnabled());
  txt->setText(QStringLiteral("dot"));
  // setText alone does not emit editingFinished, so it is emitted here. The handler puts the dot
  // before "dot".
  emit txt->editingFinished();
  EXPECT_EQ(txt->text(), QStringLiteral(".dot"));
  child<QPushButton>(form, "cmd_1")->click();
  QApplication::processEvents();
  EXPECT_EQ(modConfig::GetConfigString(QStringLiteral("TemplateExt")), QStringLiteral(".dot"));
}

TEST_F(ConfigTest, OnlyAnAdministratorMayOpenIt) {
  // A super user is not an administrator: Display shows "Admin Required" and returns null.
  logOnAs(Who::SuperUser);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Admin Required"));
  EXPECT_EQ(frmConfig::Display(), nullptr);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(ConfigTest, TheBrowseButtonChoosesTheExternalBasePathThroughTheFolderChooser) {
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  modConfig::SetConfigString(QStringLiteral("ExtBasePath"), root + QStringLiteral("old/"));
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  // Two folder answers are queued. The first, empty, cancels and leaves the old path and a
  // disabled OK. The second returns the folder without a trailing slash, and the window appends
  // "/", giving "external/".
  dialogs.expectFolder(QString(), QStringLiteral("external base path"))
      .expectFolder(root + QStringLiteral("external"), QStringLiteral("external base path"));
  auto* browse = child<QToolButton>(form, "cmdFN");
  browse->click();
  EXPECT_EQ(child<QLineEdit>(form, "txtExtBasePath")->text(), root + QStringLiteral("old/")) << "cancelled";
  EXPECT_FALSE(child<QPushButton>(form, "cmd_1")->isEnabled());
  browse->click();
  EXPECT_EQ(child<QLineEdit>(form, "txtExtBasePath")->text(), root + QStringLiteral("external/"));
  ASSERT_EQ(dialogs.asked().size(), 2u);
  // The second prompt carries its full caption and uses the field's current path as its default.
  EXPECT_EQ(dialogs.asked()[1].text, QStringLiteral("TheTavmir [Configuration -> documents -> external base path]"));
  EXPECT_EQ(dialogs.asked()[1].defaultText, root + QStringLiteral("old/"));
  child<QPushButton>(form, "cmd_1")->click();
  QApplication::processEvents();
  EXPECT_EQ(modConfig::GetConfigString(QStringLiteral("ExtBasePath")), root + QStringLiteral("external/"));
}

// The window's captions in each language, also after a change of language and back.
struct ConfigLanguageCase {
  // Prints the case and names each instantiated test.
  const char* name;
  int language;
  std::vector<std::pair<const char*, const char*>> texts;  // object name -> caption; "frmConfig": the title
};
// Lets googletest show a failing case by its name instead of its bytes.
void PrintTo(const ConfigLanguageCase& c, std::ostream* os) { *os << c.name; }

class ConfigLanguageTest : public ConfigTest, public ::testing::WithParamInterface<ConfigLanguageCase> {
 protected:
  // The language database is opened and the case's language set before the window opens. The
  // previous language id is kept so that TearDown can restore it after closing the translator.
  void SetUp() override {
    ConfigTest::SetUp();
    previousLanguage_ = NvtLib::translator().LanguageID();
    NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
    NvtLib::translator().SetLanguageID(GetParam().language);
  }
  void TearDown() override {
    NvtLib::translator().Close();
    NvtLib::translator().SetLanguageID(previousLanguage_);
    ConfigTest::TearDown();
  }
  // For each listed object this takes the title for "frmConfig", else a group box title, label
  // text, button text or a combo box's first item, in that order. "<missing>" marks a name that
  // matches none of these, so a renamed control shows up in the mismatch.
  static std::map<QString, QString> captions(frmConfig* form) {
    std::map<QString, QString> out;
    for (const auto& [name, text] : GetParam().texts) {
      const QString objectName = QString::fromLatin1(name);
      QString caption = QStringLiteral("<missing>");
      if (objectName == QLatin1String("frmConfig"))
        caption = form->windowTitle();
      else if (auto* box = form->findChild<QGroupBox*>(objectName))
        caption = box->title();
      else if (auto* label = form->findChild<QLabel*>(objectName))
        caption = label->text();
      else if (auto* button = form->findChild<QAbstractButton*>(objectName))
        caption = button->text();
      else if (auto* list = form->findChild<QComboBox*>(objectName))
        caption = list->itemText(0);
      out[objectName] = caption;
    }
    return out;
  }
  // The expected texts are read as UTF-8 so that letters such as "å" compare equal.
  static std::map<QString, QString> expected() {
    std::map<QString, QString> out;
    for (const auto& [name, text] : GetParam().texts) out[QString::fromLatin1(name)] = QString::fromUtf8(text);
    return out;
  }

 private:
  int previousLanguage_ = 0;
};

TEST_P(ConfigLanguageTest, ShowsTheTextsOfTheLanguage) {
  frmConfig* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(captions(form), expected()) << "as it opened";
  Translator& tr = NvtLib::translator();
  // This switches to the other of languages 1 and 2 and retranslates. The maps only need to differ
  // in one caption, since "&OK" is the same in both. Switching back must then restore every
  // caption through TranslateForm, not just when the window opens.
  tr.SetLanguageID(GetParam().language == 1 ? 2 : 1);
  modTranslateUtil::TranslateForm(form);
  EXPECT_NE(captions(form), expected()) << "in the other language";
  tr.SetLanguageID(GetParam().language);
  modTranslateUtil::TranslateForm(form);
  EXPECT_EQ(captions(form), expected()) << "translated again";
}

// Each test is named after its case's name, e.g.
// Languages/ConfigLanguageTest.ShowsTheTextsOfTheLanguage/Danish.
INSTANTIATE_TEST_SUITE_P(Languages, ConfigLanguageTest,
                         ::testing::Values(ConfigLanguageCase{"English",
                                                              1,
                                                              {{"frmConfig", "Configuration"},
                                                               {"fraOptions", "Options"},
                                                               {"fraDocuments", "Documents"},
                                                               {"fraModules", "Modules"},
                                                               {"chk_0", "Customer number locked"},
                                                               {"chk_3", "User links"},
                                                               {"lbl_1", "External base path"},
                                                               {"chkModule_3", "Offers"},
                                                               {"chkDisableFuture_2", "Optional"},
                                                               {"cboFileLocation", "Saved as user document"},
                                                               {"cmdDef", "Default"},
                                                               {"cmd_1", "&OK"},
                                                               {"cmd_0", "&Cancel"}}},
                                           ConfigLanguageCase{"Danish",
                                                              2,
                                                              {{"frmConfig", "Konfiguration"},
                                                               {"fraOptions", "Tilvalg"},
                                                               {"fraDocuments", "Dokumenter"},
                                                               {"fraModules", "Moduler"},
                                                               {"chk_0", "Kundenummer låst"},
                                                               {"chk_3", "Brugertilknytninger"},
                                                               {"lbl_1", "Ekstern basismappe"},
                                                               {"chkModule_3", "Tilbud"},
                                                               {"chkDisableFuture_2", "Valgfri"},
                                                               {"cboFileLocation", "Lagres som brugerdokument"},
                                                               {"cmdDef", "Standard"},
                                                               {"cmd_1", "&OK"},
                                                               {"cmd_0", "&Annuller"}}}),
                         [](const auto& p) { return std::string(p.param.name); });
