// The logon, new-password and workstation settings windows speak the chosen
// language, also after a change of language and back, and an open window goes
// through all four languages; the settings window's browse buttons ask the
// dialog service.
#include "ShellFixture.h"

#include "NewP.h"
#include "NvtLib.h"
#include "Settings.h"
#include "Translator.h"
#include "logstart.h"
#include "modMain.h"
#include "modTranslateUtil.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>

namespace {

using Texts = std::map<QString, QString>;

// name labels the test. window chooses which dialog is opened. language is the ID the dialog is
// shown in. texts maps object names to expected captions.
struct WindowCase {
  const char* name;
  const char* window;
  int language;
  std::vector<std::pair<const char*, const char*>> texts;  // object name -> caption; the window's own name: its title
};
// gtest prints the case name for a failing parameter.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// The captions of the named objects of a window.
Texts captionsOf(QWidget* window, const WindowCase& c) {
  Texts out;
  for (const auto& [name, expected] : c.texts) {
    const QString objectName = QString::fromLatin1(name);
    // An object that is not found reads "<missing>", so the map comparison shows which name was
    // absent.
    QString text = QStringLiteral("<missing>");
    // The checks go in a fixed order: window title, label, button, menu, action. The first type
    // that matches gives the caption.
    if (objectName == window->objectName())
      text = window->windowTitle();
    else if (auto* label = window->findChild<QLabel*>(objectName))
      text = label->text();
    else if (auto* button = window->findChild<QAbstractButton*>(objectName))
      text = button->text();
    else if (auto* menu = window->findChild<QMenu*>(objectName))
      text = menu->title();
    else if (auto* action = window->findChild<QAction*>(objectName))
      text = action->text();
    // Keyed by object name, so the result compares directly with expected(c).
    out[objectName] = text;
  }
  return out;
}

// The case's captions in the same map form as captionsOf, decoded from UTF-8.
Texts expected(const WindowCase& c) {
  Texts out;
  for (const auto& [name, text] : c.texts) out[QString::fromLatin1(name)] = QString::fromUtf8(text);
  return out;
}

class WindowLanguageTest : public ShellFixture, public ::testing::WithParamInterface<WindowCase> {
 protected:
  // The case's language is set before the language database opens, so windows built in the test
  // open in it.
  void SetUp() override {
    ShellFixture::SetUp();
    previousLanguage_ = NvtLib::translator().LanguageID();
    NvtLib::translator().SetLanguageID(GetParam().language);
    ASSERT_TRUE(modMain::OpenLanguageDatabase(dataPath + QStringLiteral("hobrim.mdb")));
  }
  // The language ID is put back after the base TearDown, for the tests that follow.
  void TearDown() override {
    ShellFixture::TearDown();
    NvtLib::translator().SetLanguageID(previousLanguage_);
  }

  // Checks the window's captions, then translates it into the other language and back
  // and checks them again: the tags keep their keys.
  void check(QWidget* window) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(captionsOf(window, c), expected(c)) << "as it opened";
    Translator& tr = NvtLib::translator();
    // Switches to 2 when the case is in 1, and to 1 otherwise. For example, a Danish case (2) is
    // checked in 1 and then back in 2.
    tr.SetLanguageID(c.language == 1 ? 2 : 1);
    modTranslateUtil::TranslateForm(window);
    // The whole map must differ, not every caption: "&OK" is the same in English and Danish.
    EXPECT_NE(captionsOf(window, c), expected(c)) << "in the other language";
    tr.SetLanguageID(c.language);
    modTranslateUtil::TranslateForm(window);
    EXPECT_EQ(captionsOf(window, c), expected(c)) << "translated again";
  }

 private:
  int previousLanguage_ = 0;
};

TEST_P(WindowLanguageTest, ShowsTheTextsOfTheLanguage) {
  const QString window = QString::fromLatin1(GetParam().window);
  // The logon dialog is reached through Logon(3) and closed with Cancel. The other two dialogs are
  // built directly and checked unshown.
  if (window == QLatin1String("logstart")) {
    modMain::SetCommandLine(customCommandLine());
    ASSERT_TRUE(modMain::ParseCommand());
    bool checked = false;
    whenOpen(
        []() -> QWidget* {
          logstart* dlg = logstart::Current();
          return dlg && dlg->isVisible() ? dlg : nullptr;
        },
        [&](QWidget* dlg) {
          check(dlg);
          checked = true;
          // Cancel ends the wait, so Logon returns false below.
          QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
    EXPECT_FALSE(logstart::Logon(3));
    EXPECT_TRUE(checked);
  } else if (window == QLatin1String("NewP")) {
    NewP dlg;
    check(&dlg);
  } else {
    Settings dlg;
    check(&dlg);
  }
}

// Logon, new password and settings dialogs in the languages listed. Test names come from the case
// names.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLanguageTest,
    ::testing::Values(
        WindowCase{"LogonEnglish",
                   "logstart",
                   1,
                   {{"logstart", "Login"},
                    {"Label1", "Enter User ID :"},
                    {"Label2", "Enter Password :"},
                    {"Label3", "New Password (optional) :"},
                    {"chkSavePassword", "Save Password"},
                    {"cmdHelp", "&Help"},
                    {"cmdCancel", "&Cancel"},
                    {"cmdLogin", "&Login"},
                    {"mnuFile", "&File"},
                    {"mnuExit", "E&xit"}}},
        WindowCase{"LogonDanish",
                   "logstart",
                   2,
                   {{"logstart", "Login"},
                    {"Label1", "Indtast Bruger ID :"},
                    {"Label2", "Indtast Password :"},
                    {"Label3", "Evt. nyt Password :"},
                    {"chkSavePassword", "Gem password"},
                    {"cmdHelp", "&Hjælp"},
                    {"cmdCancel", "&Annuller"},
                    {"cmdLogin", "&Login"},
                    {"mnuFile", "&Filer"},
                    {"mnuExit", "&Afslut"}}},
        WindowCase{"NewPasswordEnglish",
                   "NewP",
                   1,
                   {{"NewP", "Change Password"}, {"Label1", "Enter the new password again:"}, {"cmdOK", "&OK"}}},
        WindowCase{"NewPasswordDanish",
                   "NewP",
                   2,
                   {{"NewP", "Skift Password"}, {"Label1", "Indtast nyt password igen:"}, {"cmdOK", "&OK"}}},
        WindowCase{"SettingsEnglish",
                   "Settings",
                   1,
                   {{"Settings", "General settings"},
                    {"lbl_0", "Enter path for program directory on server:"},
                    {"lbl_1", "Enter path for user directory on server:"},
                    {"lbl_2", "Enter path for local program directory:"},
                    {"lbl_3", "Enter path for local user directory:"},
                    {"Check1", "Run Tavmir locally"},
                    {"cmd_1", "&OK"},
                    {"cmd_0", "&Cancel"}}},
        WindowCase{"SettingsDanish",
                   "Settings",
                   2,
                   {{"Settings", "Generelle indstillinger"},
                    {"lbl_0", "Angiv stien til programmappen på serveren:"},
                    {"lbl_1", "Angiv stien til brugermappen på serveren:"},
                    {"lbl_2", "Angiv stien til den lokale programmappe:"},
                    {"lbl_3", "Angiv stien til den lokale brugermappe:"},
                    {"Check1", "Kør Tavmir lokalt"},
                    {"cmd_1", "&OK"},
                    {"cmd_0", "&Annuller"}}},
        WindowCase{"SettingsSwedish",
                   "Settings",
                   3,
                   {{"Settings", "Allmänna inställningar"},
                    {"lbl_0", "Ange sökväg till programmappen på servern:"},
                    {"lbl_1", "Ange sökväg till användarmappen på servern:"},
                    {"lbl_2", "Ange sökväg till den lokala programmappen:"},
                    {"lbl_3", "Ange sökväg till den lokala användarmappen:"},
                    {"Check1", "Kör Tavmir lokalt"},
                    {"cmd_1", "&OK"},
                    {"cmd_0", "&Avbryt"}}},
        WindowCase{"SettingsGerman",
                   "Settings",
                   4,
                   {{"Settings", "Allgemeine Einstellungen"},
                    {"lbl_0", "Pfad zum Programmordner auf dem Server eingeben:"},
                    {"lbl_1", "Pfad zum Benutzerordner auf dem Server eingeben:"},
                    {"lbl_2", "Pfad zum lokalen Programmordner eingeben:"},
                    {"lbl_3", "Pfad zum lokalen Benutzerordner eingeben:"},
                    {"Check1", "Tavmir lokal ausführen"},
                    {"cmd_1", "&OK"},
                    {"cmd_0", "&Abbrechen"}}},
        WindowCase{"LogonSwedish",
                   "logstart",
                   3,
                   {{"logstart", "Inloggning"},
                    {"Label1", "Ange användar-ID :"},
                    {"Label2", "Ange lösenord :"},
                    {"Label3", "Nytt lösenord (valfritt) :"},
                    {"chkSavePassword", "Spara lösenord"},
                    {"cmdHelp", "&Hjälp"},
                    {"cmdCancel", "&Avbryt"},
                    {"cmdLogin", "&Logga in"},
                    {"mnuFile", "Ar&kiv"},
                    {"mnuExit", "&Avsluta"}}},
        WindowCase{"LogonGerman",
                   "logstart",
                   4,
                   {{"logstart", "Anmeldung"},
                    {"Label1", "Benutzer-ID eingeben:"},
                    {"Label2", "Kennwort eingeben:"},
                    {"Label3", "Neues Kennwort (optional):"},
                    {"chkSavePassword", "Kennwort speichern"},
                    {"cmdHelp", "&Hilfe"},
                    {"cmdCancel", "&Abbrechen"},
                    {"cmdLogin", "An&melden"},
                    {"mnuFile", "&Datei"},
                    {"mnuExit", "&Beenden"}}}),
    [](const auto& p) { return std::string(p.param.name); });

// Every caption of an open window that carries a key, with the key.
struct KeyedCaption {
  // key is the object's translation tag. caption is the text it shows now.
  QString key;
  QString caption;
};

std::map<QObject*, KeyedCaption> keyedCaptions(QWidget* window) {
  // Keyed by object pointer, so two snapshots of the same open window match object by object.
  std::map<QObject*, KeyedCaption> out;
  QList<QObject*> objects = window->findChildren<QObject*>();
  // The window itself is added first so its title counts as a caption.
  objects.prepend(window);
  for (QObject* o : objects) {
    const QString key = modTranslateUtil::Tag(o);
    // Objects with no tag are not translated and are left out.
    if (key.isEmpty()) continue;
    QString caption;
    if (o == window)
      caption = window->windowTitle();
    else if (auto* label = qobject_cast<QLabel*>(o))
      caption = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(o))
      caption = button->text();
    else if (auto* box = qobject_cast<QGroupBox*>(o))
      caption = box->title();
    else if (auto* menu = qobject_cast<QMenu*>(o))
      caption = menu->title();
    else if (auto* action = qobject_cast<QAction*>(o))
      caption = action->text();
    else
      continue;
    out[o] = {key, caption};
  }
  return out;
}

class WindowLanguagesTest : public ShellFixture {
 protected:
  void TearDown() override {
    ShellFixture::TearDown();
    // Ends in language 1 whatever the test left set.
    NvtLib::translator().SetLanguageID(1);
  }

  // Translates the open window into English, Danish, Swedish and German in turn: no
  // caption is its key, each is its key's text in the language, and none keeps the
  // previous language's text where the two languages differ.
  void goThroughTheLanguages(QWidget* window) {
    Translator& tr = NvtLib::translator();
    // Starts from language 1, so the first step of the loop is a real change.
    tr.SetLanguageID(1);
    ASSERT_TRUE(modMain::OpenLanguageDatabase(dataPath + QStringLiteral("hobrim.mdb")));
    modTranslateUtil::TranslateForm(window);
    auto previous = keyedCaptions(window);
    // At least three keyed captions are needed for the check to mean anything.
    ASSERT_GE(previous.size(), 3u) << window->objectName().toStdString();
    // Goes 2, 3, 4 and back to 1, so a text left from any language would show.
    for (int language : {2, 3, 4, 1}) {
      const int before = tr.LanguageID();
      tr.SetLanguageID(language);
      modTranslateUtil::TranslateForm(window);
      const auto now = keyedCaptions(window);
      // Translating must neither add nor drop keyed objects.
      ASSERT_EQ(now.size(), previous.size());
      for (const auto& [object, c] : now) {
        const std::string where =
            window->objectName().toStdString() + " " + c.key.toStdString() + " in language " + std::to_string(language);
        // A caption equal to its key was never translated.
        EXPECT_NE(c.caption, c.key) << where;
        const auto text = tr.Lookup(c.key, language);
        ASSERT_TRUE(text.has_value()) << where << ": no text";
        EXPECT_EQ(c.caption, *text) << where;
        // A caption must change only where the two languages' texts differ. For example, "&OK" may
        // stay as it was.
        if (tr.Lookup(c.key, before) != text) {
          EXPECT_NE(c.caption, previous.at(object).caption) << where << ": left in language " << before;
        }
      }
      // Each language is compared against the one just before it.
      previous = now;
    }
  }
};

TEST_F(WindowLanguagesTest, AnOpenWindowGoesThroughTheFourLanguages) {
  {
    // Each dialog is in its own block, so it is destroyed before the next one is built.
    Settings dlg;
    goThroughTheLanguages(&dlg);
  }
  {
    NewP dlg;
    goThroughTheLanguages(&dlg);
  }
}

// The browse buttons ask the dialog service: a program folder through the file of its
// database, a user folder directly; a cancelled chooser leaves the box as it was.
class SettingsBrowseTest : public ShellFixture {};

TEST_F(SettingsBrowseTest, TheBrowseButtonsAskTheDialogService) {
  Settings dlg;
  // Both boxes start blank, so the first browse shows whether the user folder is filled in.
  dlg.box(0)->clear();
  dlg.box(1)->clear();
  // The scripted answers, in order: target.mdb for the program folder, an empty answer that
  // cancels, then root's docs folder.
  dialogs.expectOpenFile(dataPath + QStringLiteral("target.mdb"), QStringLiteral("program directory on server"))
      .expectFolder(QString(), QStringLiteral("user directory on server"))
      .expectFolder(root + QStringLiteral("docs"), QStringLiteral("user directory on server"));
  dlg.findChild<QToolButton*>(QStringLiteral("cmdBrowse_0"))->click();
  // The program folder is the folder of the chosen database file.
  EXPECT_EQ(dlg.box(0)->text(), dataPath);
  // The blank user box gets dataPath's "dokument/" folder.
  EXPECT_EQ(dlg.box(1)->text(), dataPath + QStringLiteral("dokument/")) << "the blank user folder is filled";
  dlg.findChild<QToolButton*>(QStringLiteral("cmdBrowse_1"))->click();
  // The cancelled chooser leaves the box as it was.
  EXPECT_EQ(dlg.box(1)->text(), dataPath + QStringLiteral("dokument/"));
  dlg.findChild<QToolButton*>(QStringLiteral("cmdBrowse_1"))->click();
  // The chosen folder is stored with a trailing slash.
  EXPECT_EQ(dlg.box(1)->text(), root + QStringLiteral("docs/"));
  ASSERT_EQ(dialogs.asked().size(), 3u);
  // The third request starts in the folder already in the box.
  EXPECT_EQ(dialogs.asked()[2].defaultText, dataPath + QStringLiteral("dokument/")) << "starts in the box's folder";
}

}  // namespace
