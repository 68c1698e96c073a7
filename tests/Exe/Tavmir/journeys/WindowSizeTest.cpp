// Every registered window, opened the way the program opens it (the menu entry that
// names it, else by its name as other windows open it) in the main window of a
// 1366 x 768 screen, fits: a window in the workspace fits the workspace, a window
// of its own fits the screen. A window larger than that hides its lower or right
// part (and with it OK, Cancel or the navigator) below the edge.
#include "JourneyFixture.h"

#include "FormCalls.h"
#include "FormRegistry.h"
#include "MDIForm1.h"
#include "MainMenu.h"
#include "modConfig.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

class WindowSizeTest : public Journey {};

// Windows that other mends will make fit; each is still opened and measured.
bool knownTooLarge(const QString& form) {
  if (form == QLatin1String("bruger")) return KnownBroken::Reason("UsersWindowTooTall") != nullptr;
  return false;
}

TEST_F(WindowSizeTest, EveryRegisteredWindowFitsA1366x768Screen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), QSize(1366, 768)) << "the test runs on a screen of 1366 x 768";
  MDIForm1& main = MDIForm1::Instance();
  main.showMaximized();
  wait(50);
  const QSize workspace = main.mdiArea()->viewport()->size();
  ASSERT_GT(workspace.height(), 500);
  ASSERT_LE(main.frameGeometry().height(), 768);

  // Every window a configuration switch hides is there to be opened.
  modConfig::SetConfigSwitch(tcfgLinksOn, true);
  modConfig::SetConfigSwitch(tcfgCustLinks, true);
  // Nothing that opening a window asks or says is answered here; only sizes count.
  dialogs.setFailureHandler([](const QString&) {});
  // A window that opens modally is measured and closed while it is open.
  QStringList tooLarge;
  QStringList measured;
  auto measure = [&](const QString& form) {
    for (const QString& key : FormRegistry::LoadedKeys(form)) {
      QWidget* w = FormRegistry::Loaded(form, key);
      if (!w) continue;
      auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
      QWidget* frame = sub ? static_cast<QWidget*>(sub) : w;
      if (!frame->isVisible()) continue;
      // Where the program puts it: a window in the workspace from its top-left corner
      // there, a window of its own on the screen.
      const QRect placed = sub ? sub->geometry() : frame->frameGeometry();
      const QSize size =
          placed.size().expandedTo(frame->minimumSizeHint()) + QSize(qMax(0, placed.x()), qMax(0, placed.y()));
      const QSize room = sub ? workspace : screen->availableGeometry().size();
      measured << form.toLower();
      if (qEnvironmentVariableIsSet("TAVMIR_SIZES"))
        qInfo("%s: %d x %d in %d x %d", qPrintable(form), size.width(), size.height(), room.width(), room.height());
      if (size.width() > room.width() || size.height() > room.height()) {
        if (knownTooLarge(form)) continue;
        tooLarge << QStringLiteral("%1 (%2): %3 x %4 in %5 x %6")
                        .arg(form, w->windowTitle())
                        .arg(size.width())
                        .arg(size.height())
                        .arg(room.width())
                        .arg(room.height());
      }
    }
  };
  auto closeAll = [&] {
    for (QWidget* w : FormRegistry::LoadedForms()) {
      if (!w) continue;
      if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
      else
        w->close();
    }
    wait(20);
    for (QWidget* w : FormRegistry::LoadedForms())
      if (w && w->isVisible()) w->hide();
  };

  QStringList opened;
  // The report output and the holder of the mail merge's calls are never shown; the developer's
  // windows show only to a developer; the salesperson links show only for a customer or contact person.
  const QStringList neverShownHere{QStringLiteral("frmdebug"), QStringLiteral("frmdevtest"), QStringLiteral("kundelnk"),
                                   QStringLiteral("rapporter"), QStringLiteral("modmailmerge")};
  // By the menu: every entry that opens a window and is offered to the administrator.
  for (const MainMenu::Entry& e : MainMenu::Entries()) {
    if (e.kind != MainMenu::Kind::Item) continue;
    const char* form = MainMenu::WindowOf(e.action);
    if (!form || !FormRegistry::IsAvailable(QString::fromLatin1(form)) ||
        neverShownHere.contains(QString::fromLatin1(form), Qt::CaseInsensitive))
      continue;
    QAction* a = main.findChild<QAction*>(QString::fromLatin1(e.name));
    if (!a || !a->isVisible() || !a->isEnabled()) continue;
    auto* modal = new QTimer;
    QObject::connect(modal, &QTimer::timeout, [&, form] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        measure(QString::fromLatin1(form));
        m->close();
      }
    });
    modal->start(20);
    a->trigger();
    wait(30);
    delete modal;
    measure(QString::fromLatin1(form));
    opened << QString::fromLatin1(form);
    closeAll();
  }
  // The others as the program's windows open them: by name.
  for (const QString& form : FormRegistry::Names()) {
    if (opened.contains(form, Qt::CaseInsensitive) || neverShownHere.contains(form, Qt::CaseInsensitive)) continue;
    auto* modal = new QTimer;
    QObject::connect(modal, &QTimer::timeout, [&, form] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        measure(form);
        m->close();
      }
    });
    modal->start(20);
    FormCalls::Open(form);
    wait(30);
    delete modal;
    measure(form);
    opened << form;
    closeAll();
  }
  EXPECT_TRUE(tooLarge.isEmpty()) << "too large for 1366 x 768:\n" << tooLarge.join(u'\n').toStdString();
  // Every window was measured at least once (a window that refuses to be shown, the
  // report output, is not a window a user sees).
  QStringList unmeasured;
  for (const QString& form : opened)
    if (!measured.contains(form.toLower()) && !unmeasured.contains(form.toLower())) unmeasured << form.toLower();
  EXPECT_TRUE(unmeasured.isEmpty()) << unmeasured.join(u' ').toStdString();
  dialogs.clear();
}

// The customer and contact editors, opened from the Edit menu in each language, fit
// the workspace and show the longest name, e-mail address and phone number of the
// demo data whole.
class EditorSizeTest : public Journey, public ::testing::WithParamInterface<int> {
 protected:
  int language() const override { return GetParam(); }
};

TEST_P(EditorSizeTest, TheCustomerAndContactEditorsFitAndShowTheirBoxesWhole) {
  struct Editor {
    const char* action;
    const char* form;
    const char* table;
    std::vector<std::pair<const char*, const char*>> boxes;  // control, column
  };
  const Editor editors[] = {
      {"mnuEditCustomers",
       "kundeform",
       "Kunder",
       {{"txe_4", "Firma_Firmanavn_1"}, {"txe_2", "firma_email"}, {"txe_0", "Firma_Telefonnummer"}}},
      {"mnuEditContactPersons",
       "kontaktk",
       "Kontakt",
       {{"txe_4", "Kontakt_navn"}, {"txe_2", "kontakt_email"}, {"txe_0", "Kontakt_Telefonnummer"}}},
  };
  MDIForm1& main = MDIForm1::Instance();
  main.showMaximized();
  wait(50);
  const QRect workspace(QPoint(0, 0), main.mdiArea()->viewport()->size());
  for (const Editor& e : editors) {
    SCOPED_TRACE(e.form);
    QAction* a = main.findChild<QAction*>(QString::fromLatin1(e.action));
    ASSERT_NE(a, nullptr);
    a->trigger();
    wait(100);
    QWidget* form = window(QString::fromLatin1(e.form));
    ASSERT_NE(form, nullptr) << visibleWindows().join(u'|').toStdString();
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(workspace.contains(sub->geometry()))
        << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << " x " << sub->height();
    for (const auto& [name, column] : e.boxes) {
      auto* box = form->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(box, nullptr) << name;
      auto* edit = box->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr) << name;
      int longest = 0;
      QString widest;
      for (const QString& text : db.column(
               QStringLiteral("SELECT [%1] FROM [%2]").arg(QString::fromLatin1(column), QString::fromLatin1(e.table))))
        if (edit->fontMetrics().horizontalAdvance(text) > longest) {
          longest = edit->fontMetrics().horizontalAdvance(text);
          widest = text;
        }
      // The frame and the text margins of the box take a few pixels of its width.
      EXPECT_GE(edit->contentsRect().width() - 8, longest) << name << " cuts off \"" << widest.toStdString() << "\"";
    }
    if (auto* quick = form->findChild<QLineEdit*>(QStringLiteral("txtQuickSearch"))) {
      EXPECT_GE(quick->width(), 150) << "the quick-search box";
    }
    sub->close();
    wait(50);
  }
}

std::string languageName(const ::testing::TestParamInfo<int>& param) {
  static const char* const kNames[] = {"", "English", "Danish", "Swedish", "German"};
  return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorSizeTest, ::testing::Values(1, 2, 3, 4), languageName);

}  // namespace
