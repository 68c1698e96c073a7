// The main window's language menu offers the four languages; choosing one keeps
// it as the user's language and the next translation pass shows the window in it.
#include "MainWindowFixture.h"

#include "MDIForm1.h"
#include "NvtLib.h"
#include "QtTranslations.h"
#include "modMain.h"
#include "modPersistenceUtil.h"

#include <QAction>
#include <QMenu>
#include <map>

namespace {

class LanguageMenuTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    NvtLib::translator().SetLanguageID(1);
    QtTranslations::Use(1);
  }

  // The menu's entry for a language (the menu is rebuilt on every translation pass).
  QAction* languageEntry(int language) {
    auto* menu = main().findChild<QMenu*>(QStringLiteral("mnuLanguage"));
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
  } cases[] = {{3, "&Avsluta", "Svenska"}, {4, "&Beenden", "Deutsch"}, {2, "&Afslut", "Dansk"}, {1, "E&xit", "English"}};
  for (const auto& c : cases) {
    QAction* entry = languageEntry(c.language);
    ASSERT_TRUE(entry) << c.language;
    entry->trigger();
    EXPECT_EQ(tr.LanguageID(), c.language);
    EXPECT_EQ(modPersistenceUtil::GetUserSetting(QStringLiteral("DPATH"), QStringLiteral("Language")),
              QString::number(c.language));
    main().TranslationTick();
    EXPECT_EQ(action(QStringLiteral("mnuExit"))->text(), QString::fromUtf8(c.exit)) << c.language;
    const auto now = entries();
    ASSERT_EQ(now.size(), 4u);
    for (const auto& [id, shown] : now) EXPECT_EQ(shown.second, id == c.language) << id << " in " << c.language;
    EXPECT_EQ(now.at(c.language).first, QString::fromUtf8(c.name));
  }
}

}  // namespace
