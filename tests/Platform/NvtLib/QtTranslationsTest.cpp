// Qt's own texts follow the program's language: the standard buttons of message
// boxes and button boxes, also in a box that is already open, and the other
// texts of Qt's translation files.
#include "NvtLibFixture.h"

#include "QtTranslations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

class QtTranslationsTest : public NvtLibFixture {
 protected:
  void TearDown() override {
    QtTranslations::Use(1);
    NvtLibFixture::TearDown();
  }

  static void deliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }
};

struct ButtonCase {
  int language;
  const char* no;
  const char* cancel;
  const char* undo;  // Qt's edit-box menu entry
};

const ButtonCase kButtonCases[] = {
    {2, "&Nej", "Annuller", "&Fortryd"}, {3, "&Nej", "Avbryt", "&Ångra"}, {4, "&Nein", "Abbrechen", "&Rückgängig"},
    {1, "&No", "Cancel", "&Undo"},       {-1, "&No", "Cancel", "&Undo"},  {3, "&Nej", "Avbryt", "&Ångra"},
};

TEST_F(QtTranslationsTest, StandardButtonsFollowEveryChangeOfLanguage) {
  translator.SetLanguageID(1);
  QtTranslations::Follow(translator);
  QDialogButtonBox open(QDialogButtonBox::No | QDialogButtonBox::Cancel);
  for (const ButtonCase& c : kButtonCases) {
    translator.SetLanguageID(c.language);
    deliverLanguageChange();
    QMessageBox box(QMessageBox::Question, QStringLiteral("TheTavmir"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.language;
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel)) << c.language;
    EXPECT_EQ(open.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel))
        << c.language << ": the open box changes too";
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.undo)) << c.language;
  }
}

TEST_F(QtTranslationsTest, QtsOwnFileFirstTheLanguageDatabaseFillsIn) {
  // Qt's translation files for the three languages are installed with the program.
  for (int language : {2, 3, 4}) EXPECT_TRUE(QtTranslations::Use(language)) << language;
  EXPECT_FALSE(QtTranslations::Use(1));

  // A Danish text of the language database does not replace Qt's own.
  putText(QStringLiteral("StandardButton.Cancel"), 2, QStringLiteral("Fortryd"));
  QtTranslations::Use(2);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuller"));
  // Qt has no Swedish standard buttons: they come from the language database, keyed
  // by the text without its "&"; a text that is not a standard button stays English.
  QtTranslations::Use(3);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "N&o to All"), QStringLiteral("N&ej till alla"));
  EXPECT_EQ(QCoreApplication::translate("QGnomeTheme", "&Close"), QStringLiteral("Stäng"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Cancel"), QStringLiteral("Cancel"));
  // Without a language database the Swedish buttons stay English; the Danish and
  // German ones still come from Qt's file.
  translator.Close();
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  QtTranslations::Use(4);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

}  // namespace
