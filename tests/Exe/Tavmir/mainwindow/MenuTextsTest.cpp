// The texts of the main window and of every window built so far, in each of
// the four languages: every top menu has an access key and no two entries of
// one menu share one; no caption is a text key showing through (the key
// itself, a glued or lower-case word of a design caption, an access key in a
// tool tip).
#include "MainWindowFixture.h"

#include "ControlSupport.h"
#include "FormRegistry.h"
#include "JumpBlock.h"
#include "MDIForm1.h"
#include "NewP.h"
#include "NvtLib.h"
#include "QtTranslations.h"
#include "Settings.h"
#include "Splash.h"
#include "WindowPlacement.h"
#include "frmCancel.h"
#include "logstart.h"
#include "modMain.h"
#include "modTranslateUtil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <map>
#include <memory>

namespace {

// The access key of a caption ('\0' when it has none).
QChar accessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return QChar();
}

// Why a caption looks like a text key rather than a text ("" when it does not).
QString looksLikeAKey(const QString& caption, const QString& tag, bool tooltip) {
  if (caption.isEmpty()) return {};
  if (caption == tag) return QStringLiteral("is its key");
  if (tooltip && !accessKey(caption).isNull()) return QStringLiteral("a tool tip with an access key");
  QString plain = caption;
  plain.remove(u'&');
  static const QRegularExpression glued(QStringLiteral("^\\p{Ll}+\\p{Lu}|\\p{Ll}\\p{Lu}"));
  if (!plain.contains(u' ') && plain != QLatin1String("TheTavmir") && glued.match(plain).hasMatch())
    return QStringLiteral("glued words");
  // A lower-case word, or the design caption behind a "$" key.
  if (plain.at(0).isLower() && (!plain.contains(u' ') || plain == tag.section(u'.', -1)))
    return QStringLiteral("a lower-case design caption");
  return {};
}

// An action that only a tool bar shows: its caption is its tool tip.
bool toolBarOnly(const QAction* a) {
  bool onToolBar = false;
  for (const QObject* o : a->associatedObjects()) {
    if (qobject_cast<const QMenu*>(o)) return false;
    if (qobject_cast<const QToolBar*>(o)) onToolBar = true;
  }
  return onToolBar;
}

class MenuTextsTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    unloadWindows();
    MainWindowFixture::TearDown();
    NvtLib::translator().SetLanguageID(1);
    QtTranslations::Use(1);
  }
  static void unloadWindows() {
    frmCancel::Afslut();
    ControlSupport::UnloadDropHandlers();
  }

  void useLanguage(int language) {
    NvtLib::translator().SetLanguageID(language);
    ASSERT_TRUE(modMain::OpenLanguageDatabase(dataPath + QStringLiteral("hobrim.mdb")));
    main().TranslationTick();
  }

  // Every caption of the window and its controls that carry a key: "<object>: <fault> '<caption>'".
  static QStringList faultsOf(QWidget* window) {
    QStringList faults;
    const auto check = [&](const QObject* o, const QString& text, bool tooltip) {
      const QString fault = looksLikeAKey(text, modTranslateUtil::Tag(o), tooltip);
      if (!fault.isEmpty())
        faults << QStringLiteral("%1.%2: %3 '%4'").arg(window->objectName(), o->objectName(), fault, text);
    };
    if (!modTranslateUtil::Tag(window).isEmpty()) check(window, window->windowTitle(), false);
    for (const QObject* o : window->findChildren<QObject*>()) {
      // Windows inside this one are walked on their own.
      if (Desktop::formOf(o) != window) continue;
      if (const auto* a = qobject_cast<const QAction*>(o); a && !a->isSeparator()) {
        if (toolBarOnly(a))
          check(a, a->toolTip(), true);
        else if (!modTranslateUtil::Tag(a).isEmpty())
          check(a, a->text(), false);
        continue;
      }
      if (modTranslateUtil::Tag(o).isEmpty()) continue;
      if (const auto* m = qobject_cast<const QMenu*>(o))
        check(m, m->title(), false);
      else if (const auto* l = qobject_cast<const QLabel*>(o))
        check(l, l->text(), false);
      else if (const auto* b = qobject_cast<const QAbstractButton*>(o))
        check(b, b->text(), false);
      else if (const auto* g = qobject_cast<const QGroupBox*>(o))
        check(g, g->title(), false);
    }
    return faults;
  }
};

TEST_F(MenuTextsTest, EveryTopMenuHasAnAccessKeyAndNoMenuRepeatsOne) {
  logOnAs(Who::Developer);
  for (int language = 1; language <= 4; ++language) {
    SCOPED_TRACE(language);
    useLanguage(language);
    QStringList faults;
    for (QAction* top : main().menuBar()->actions())
      if (accessKey(top->text()).isNull()) faults << QStringLiteral("menu bar: no access key in '%1'").arg(top->text());
    std::vector<std::pair<QString, QList<QAction*>>> menus = {
        {QStringLiteral("menu bar"), main().menuBar()->actions()}};
    for (QMenu* m : main().findChildren<QMenu*>()) menus.emplace_back(m->objectName(), m->actions());
    for (const auto& [name, actions] : menus) {
      std::map<QChar, QString> taken;
      for (QAction* a : actions) {
        const QChar key = accessKey(a->text());
        if (key.isNull()) continue;
        const auto [it, fresh] = taken.emplace(key, a->text());
        if (!fresh) faults << QStringLiteral("%1: '%2' and '%3' share '%4'").arg(name, it->second, a->text(), key);
      }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  }
}

TEST_F(MenuTextsTest, TheWindowMenuShowsACaptionsAmpersandAsItIs) {
  logOnAs(Who::PlainUser);
  main().show();
  auto* area = qobject_cast<QMdiArea*>(main().centralWidget());
  ASSERT_NE(area, nullptr);
  QMdiSubWindow* sub = area->addSubWindow(new QWidget);
  sub->setWindowTitle(QStringLiteral("Kunder - Hansen & Søn"));
  sub->show();
  auto* window = main().findChild<QMenu*>(QStringLiteral("mnuWindow"));
  ASSERT_NE(window, nullptr);
  emit window->aboutToShow();
  const QList<QAction*> actions = window->actions();
  ASSERT_FALSE(actions.isEmpty());
  EXPECT_EQ(actions.back()->text(), QStringLiteral("&1 Kunder - Hansen && Søn"));
  delete sub;
}

TEST_F(MenuTextsTest, NoTextKeyShowsThroughInAnyWindowOrLanguage) {
  logOnAs(Who::Developer);
  // Every window built so far: the main window, the registered ones and those the shell and the core open.
  std::vector<std::unique_ptr<QWidget>> owned;
  owned.emplace_back(std::make_unique<Settings>());
  owned.emplace_back(std::make_unique<NewP>());
  owned.emplace_back(std::make_unique<logstart>());
  owned.emplace_back(std::make_unique<Splash>());
  QList<QWidget*> windows = {&main()};
  for (const auto& w : owned) windows << w.get();
  for (const QString& name : FormRegistry::Names())
    if (QWidget* w = FormRegistry::Load(name)) windows << w;
  windows << frmCancel::Instance() << &JumpBlock::Instance();
  ControlSupport::LoadDropHandlers();
  for (const char* name : {"frmDBComboDropHandler", "frmNotesDropHandler", "frmQzrKalDropHandler"}) {
    QWidget* handler = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String(name)) handler = w;
    ASSERT_TRUE(handler) << name;
    windows << handler;
  }
  for (int language = 1; language <= 4; ++language) {
    SCOPED_TRACE(language);
    useLanguage(language);
    QStringList faults;
    for (QWidget* w : windows) {
      modTranslateUtil::TranslateForm(w);
      faults << faultsOf(w);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  }
}

}  // namespace
