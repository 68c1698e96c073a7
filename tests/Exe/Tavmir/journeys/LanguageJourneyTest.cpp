// The language switch with a customer card open: the card, its grid and the main
// window's menus speak the new language at once.
#include "JourneyFixture.h"

#include "MDIForm1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

using LanguageJourney = Journey;

QStringList menuTexts(const QList<QAction*>& actions) {
  QStringList texts;
  for (QAction* a : actions)
    if (!a->isSeparator() && a->isVisible()) texts << QString(a->text()).remove(u'&');
  return texts;
}

TEST_F(LanguageJourney, SwitchToDanishWithACardOpen) {
  menu("Search", "Search Contact");
  typeInto(QStringLiteral("Company name 1"), QStringLiteral("Havblik Transport*"));
  press(QStringLiteral("OK"));
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Customers [1 / 1] - Havblik Transport & Co"));
  EXPECT_EQ(headings(QStringLiteral("grd_0")).value(0), QStringLiteral("Contact person"));

  menu("Tool", "Select Language", "Dansk");
  wait(800);  // the main window's language refresh runs on its timer
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr);
  EXPECT_EQ(text(QStringLiteral("lbl_0")), QStringLiteral("Firma navn:"));
  EXPECT_TRUE(menuTexts(MDIForm1::Instance().menuBar()->actions()).contains(QStringLiteral("Søg")))
      << menuTexts(MDIForm1::Instance().menuBar()->actions()).join(u'|').toStdString();
  UNTIL_MENDED("LanguageSwitchCard");
  EXPECT_EQ(caption(), QStringLiteral("Kunder [1 / 1] - Havblik Transport & Co"));
  EXPECT_EQ(headings(QStringLiteral("grd_0")).value(0), QStringLiteral("Kontaktperson"));
  auto* languages = MDIForm1::Instance().findChild<QMenu*>(QStringLiteral("mnuLanguage"));
  ASSERT_NE(languages, nullptr);
  EXPECT_FALSE(menuTexts(languages->actions()).contains(QStringLiteral("System")))
      << menuTexts(languages->actions()).join(u'|').toStdString();
}

// Every editor wired the standard way keeps its position in the caption when the
// language changes under it, not only the card.
TEST_F(LanguageJourney, TheEditorsKeepTheirPositionInTheCaption) {
  const struct {
    const char* menuEntry;
    const char* form;
    const char* danishTitle;
  } editors[] = {{"Customers", "kundeform", "Kunder / Emner ["}, {"Contact Persons", "kontaktk", "Kontaktpersoner ["}};
  for (const auto& editor : editors) {
    menu("Edit", editor.menuEntry);
    wait(400);  // the editor's timer settles the row first
  }
  menu("Tool", "Select Language", "Dansk");
  wait(800);  // the main window's language refresh runs on its timer
  for (const auto& editor : editors) {
    SCOPED_TRACE(editor.form);
    QWidget* form = window(QString::fromLatin1(editor.form));
    ASSERT_NE(form, nullptr) << visibleWindows().join(u'|').toStdString();
    EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8(editor.danishTitle)))
        << form->windowTitle().toStdString();
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral(" / "))) << form->windowTitle().toStdString();
  }
}

}  // namespace
