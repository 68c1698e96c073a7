// The translator over the built language database: look-ups by key and
// language, the defaults of missing keys, the developer mode -1, auto-insert,
// "%n" arguments and the change events.
#include "NvtLibFixture.h"

#include "JetDatabase.h"

#include <QSignalSpy>

namespace {

using TranslatorTest = NvtLibFixture;

// Text uses the current language, 2 from the fixture, and ignores the case of the key. Lookup
// takes an explicit language and returns an optional value, which is empty when language 5 has no
// row.
TEST_F(TranslatorTest, LooksTextsUpByKeyAndLanguageWithoutRegardToCase) {
  EXPECT_EQ(translator.Text(QStringLiteral("Button.Cancel")), QStringLiteral("&Annuller"));
  EXPECT_EQ(translator.Text(QStringLiteral("button.cancel")), QStringLiteral("&Annuller"));
  translator.SetLanguageID(1);
  EXPECT_EQ(translator.Text(QStringLiteral("BUTTON.CANCEL")), QStringLiteral("&Cancel"));
  EXPECT_EQ(translator.Lookup(QStringLiteral("Button.Cancel"), 2), QStringLiteral("&Annuller"));
  EXPECT_EQ(translator.Lookup(QStringLiteral("Button.Cancel"), 4), QStringLiteral("&Abbrechen"));
  EXPECT_FALSE(translator.Lookup(QStringLiteral("Button.Cancel"), 5).has_value());
}

// Text and TextOrEmpty give an empty string for a missing key. TextWithDefault returns the
// default, and FormatText fills "%1" of the default with the argument.
TEST_F(TranslatorTest, MissingKeysGiveEmptyOrTheDefault) {
  const QString key = QStringLiteral("Nowhere.Key");
  EXPECT_EQ(translator.Text(key), QString());
  EXPECT_EQ(translator.TextOrEmpty(key), QString());
  EXPECT_EQ(translator.TextWithDefault(key, QStringLiteral("fallback")), QStringLiteral("fallback"));
  EXPECT_EQ(translator.FormatText(key, QStringLiteral("%1 eksisterer ikke"), {QStringLiteral("a.doc")}),
            QStringLiteral("a.doc eksisterer ikke"));
  // Nothing was stored: auto-insert is off.
  EXPECT_FALSE(translator.Lookup(key, 2).has_value());
}

// In language -1 every look-up returns the key, whether or not a default is given.
TEST_F(TranslatorTest, DeveloperModeGivesTheKeys) {
  translator.SetLanguageID(-1);
  EXPECT_EQ(translator.Text(QStringLiteral("Button.Cancel")), QStringLiteral("Button.Cancel"));
  EXPECT_EQ(translator.TextWithDefault(QStringLiteral("Text.254"), QStringLiteral("x")), QStringLiteral("Text.254"));
}

// After Close, every look-up misses. Auto-insert then has nowhere to store anything, so only the
// default comes back.
TEST_F(TranslatorTest, WithoutLanguageDatabaseEveryKeyIsMissing) {
  translator.Close();
  EXPECT_EQ(translator.Text(QStringLiteral("Button.Cancel")), QString());
  EXPECT_EQ(translator.TextWithDefault(QStringLiteral("Button.Cancel"), QStringLiteral("d")), QStringLiteral("d"));
  translator.SetAutoInsert(true);
  EXPECT_EQ(translator.TextWithDefault(QStringLiteral("Button.Cancel"), QStringLiteral("d")), QStringLiteral("d"));
}

// With auto-insert on, a missing key's default is written under the current language and read back
// by later look-ups.
TEST_F(TranslatorTest, AutoInsertStoresTheDefaultOfAMissingKey) {
  translator.SetAutoInsert(true);
  EXPECT_EQ(translator.TextWithDefault(QStringLiteral("New.Key"), QStringLiteral("Ny tekst")),
            QStringLiteral("Ny tekst"));
  EXPECT_EQ(translator.Text(QStringLiteral("New.Key")), QStringLiteral("Ny tekst"));
  // The table is queried directly, bypassing the translator, to show that exactly one row was
  // stored and that its IX is 2.
  const auto rows = translator.Database()->Select(QStringLiteral("SELECT IX, [Text] FROM [Text] WHERE Id = 'New.Key'"));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0].toInt(), 2);
  // An existing key is never overwritten.
  EXPECT_EQ(translator.TextWithDefault(QStringLiteral("New.Key"), QStringLiteral("other")), QStringLiteral("Ny tekst"));
}

// ReplaceArguments is static, so this test needs no fixture; each case gives the text, the
// arguments and the expected result.
TEST(TranslatorArguments, ReplacesPlaceholdersInOnePass) {
  struct Case {
    const char* text;
    QStringList args;
    const char* expected;
  } cases[] = {
      {"%1 og %2", {"a", "b"}, "a og b"},
      {"%2 før %1", {"a", "b"}, "b før a"},
      {"%1%1", {"x"}, "xx"},
      {"%10 kr", {"5"}, "50 kr"},            // %1 followed by a 0 when there are fewer than 10 arguments
      {"%1 %3", {"a"}, "a %3"},              // no argument for %3
      {"%1 og %2", {"%2", "b"}, "%2 og b"},  // an argument is never replaced again
      {"100 %", {"a"}, "100 %"},
      {"uden", {}, "uden"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Translator::ReplaceArguments(QString::fromUtf8(c.text), c.args), QString::fromUtf8(c.expected)) << c.text;
}

// The spies count signals from this point on. Setting the language it already has (2) emits
// nothing, while 2 to 1 and 1 to -1 emit twice in all. Reopening the database emits
// LanguageRSChanged once, and a Lookup with an explicit language still finds the English text
// while the current language is -1.
TEST_F(TranslatorTest, RaisesItsEventsOnChanges) {
  QSignalSpy idChanged(&translator, &Translator::LanguageIDChanged);
  QSignalSpy rsChanged(&translator, &Translator::LanguageRSChanged);
  translator.SetLanguageID(2);  // unchanged
  translator.SetLanguageID(1);
  translator.SetLanguageID(-1);
  EXPECT_EQ(idChanged.count(), 2);
  translator.Open(folder + QStringLiteral("hobrim.mdb"));
  EXPECT_EQ(rsChanged.count(), 1);
  EXPECT_EQ(translator.Lookup(QStringLiteral("Button.Cancel"), 1), QStringLiteral("&Cancel"));
}

}  // namespace
