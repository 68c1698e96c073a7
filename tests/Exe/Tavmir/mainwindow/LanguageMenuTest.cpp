// The main window's language menu offers the four languages; choosing one keeps
// it as the user's language and the next translation pass shows the window in it.
#include "MainWindowFixture.h"

#include "ControlSupport.h"
#include "MDIForm1.h"
#include "NvtLib.h"
#include "QtTranslations.h"
#include "Settings.h"
#include "frmCancel.h"
#include "logstart.h"
#include "modMain.h"
#include "modPersistenceUtil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <map>

namespace {

class LanguageMenuTest : public MainWindowFixture {
 protected:
  // The base teardown runs first, and then the translator and Qt translations return to language 1
  // (English in the menu). This keeps a test that switched language from leaving the next one in
  // another.
  void TearDown() override {
    MainWindowFixture::TearDown();
    NvtLib::translator().SetLanguageID(1);
    QtTranslations::Use(1);
  }

  // The menu's entry for a language (the menu is rebuilt on every translation pass).
  QAction* languageEntry(int language) {
    auto* menu = main().findChild<QMenu*>(QStringLiteral("mnuLanguage"));
    // When the menu is missing, the loop runs over an empty list and the method returns nullptr.
    for (QAction* a : menu ? menu->actions() : QList<QAction*>())
      if (a->objectName() == QStringLiteral("mnuLanguage_%1").arg(language)) return a;
    return nullptr;
  }

  // The language entries of the menu: language id -> (text, checked).
  std::map<int, std::pair<QString, bool>> entries() {
    std::map<int, std::pair<QString, bool>> out;
    auto* menu = main().findChild<QMenu*>(QStringLiteral("mnuLanguage"));
    if (!menu) return out;
    for (QAction* a : menu->actions())
      if (a->objectName().startsWith(QLatin1String("mnuLanguage_")))
        out[a->objectName().mid(12).toInt()] = {a->text(), a->isChecked()};
    return out;
  }
};

TEST_F(LanguageMenuTest, OffersTheFourLanguagesAndSwitchesTheWindow) {
  logOnAs(Who::BuiltinAdmin);
  Translator& tr = NvtLib::translator();
  tr.SetLanguageID(1);
  // The menu's languages come from this database, and the translation tick that follows builds the
  // menu from it.
  ASSERT_TRUE(modMain::OpenLanguageDatabase(dataPath + QStringLiteral("hobrim.mdb")));
  main().TranslationTick();
  const std::map<int, std::pair<QString, bool>> offered = {{1, {QStringLiteral("English"), true}},
                                                           {2, {QStringLiteral("Dansk"), false}},
                                                           {3, {QStringLiteral("Svenska"), false}},
                                                           {4, {QStringLiteral("Deutsch"), false}}};
  EXPECT_EQ(entries(), offered);

  const struct {
    int language;
    const char* exit;
    const char* name;
  } cases[] = {
      {3, "&Avsluta", "Svenska"}, {4, "&Beenden", "Deutsch"}, {2, "&Afslut", "Dansk"}, {1, "E&xit", "English"}};
  for (const auto& c : cases) {
    QAction* entry = languageEntry(c.language);
    ASSERT_TRUE(entry) << c.language;
    entry->trigger();
    EXPECT_EQ(tr.LanguageID(), c.language);
    // The choice is kept per user as the language number written as text.
    EXPECT_EQ(modPersistenceUtil::GetUserSetting(QStringLiteral("DPATH"), QStringLiteral("Language")),
              QString::number(c.language));
    main().TranslationTick();
    EXPECT_EQ(action(QStringLiteral("mnuExit"))->text(), QString::fromUtf8(c.exit)) << c.language;
    const auto now = entries();
    ASSERT_EQ(now.size(), 4u);
    // Exactly one entry is checked: the one just chosen.
    for (const auto& [id, shown] : now) EXPECT_EQ(shown.second, id == c.language) << id << " in " << c.language;
    EXPECT_EQ(now.at(c.language).first, QString::fromUtf8(c.name));
  }
}

// The language refresh reaches every window of the program, not only the
// registered ones: the logon window, the workstation settings, the drop-down
// windows and the cancel dialog.
TEST_F(LanguageMenuTest, TheRefreshTranslatesEveryWindowOfTheProgram) {
  logOnAs(Who::BuiltinAdmin);
  Translator& tr = NvtLib::translator();
  tr.SetLanguageID(1);
  ASSERT_TRUE(modMain::OpenLanguageDatabase(dataPath + QStringLiteral("hobrim.mdb")));
  main().TranslationTick();
  Settings settingsWindow;
  settingsWindow.show();
  logstart logon;
  logon.show();
  frmCancel::Instance()->Init(QStringLiteral("Heading"), QStringLiteral("0/3"));
  ControlSupport::LoadDropHandlers();
  // Searches the top-level windows by object name. It returns "<missing>" when the window or
  // button is absent, so the comparison fails with a readable value instead of a null dereference.
  const auto textOf = [](const char* window, const char* control) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(window))
        if (auto* b = w->findChild<QAbstractButton*>(QLatin1String(control))) return b->text();
    return QStringLiteral("<missing>");
  };
  EXPECT_EQ(textOf("frmCancel", "Command1"), QStringLiteral("&Cancel")) << "the cancel dialog is translated";

  // Chooses language 2 (Dansk in the menu); the entry exists because the translation tick above
  // built the menu.
  languageEntry(2)->trigger();
  main().TranslationTick();
  EXPECT_EQ(settingsWindow.windowTitle(), QStringLiteral("Generelle indstillinger"));
  EXPECT_EQ(textOf("logstart", "cmdCancel"), QStringLiteral("&Annuller"));
  EXPECT_EQ(textOf("frmCancel", "Command1"), QStringLiteral("&Annuller"));
  EXPECT_EQ(textOf("frmQzrKalDropHandler", "cmd_1"), QStringLiteral("&Annuller"));
  // The cancel dialog and drop-down windows are top-level windows, so they are closed here and
  // later tests do not find them.
  frmCancel::Afslut();
  ControlSupport::UnloadDropHandlers();
}

}  // namespace
