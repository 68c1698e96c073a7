// The translation layer: forms and controls translated from their tags,
// message boxes by text key, the built-in texts and the default language.
#include "NvtLibFixture.h"

#include "MsgBoxStyle.h"
#include "modTranslateUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

using namespace modTranslateUtil;
using Desktop::MsgResult;

namespace {

// Reads one horizontal header caption per model column, so a caption left untranslated still shows
// up in the comparison.
QStringList headerCaptions(const QTableView* view) {
  QStringList captions;
  for (int c = 0; c < view->model()->columnCount(); ++c)
    captions << view->model()->headerData(c, Qt::Horizontal).toString();
  return captions;
}

// A small form with one control of each kind the translation handles.
struct TestForm {
  // Every widget is created with the form as its parent, or added to a tab widget or toolbar, so
  // all of them are destroyed together with the form.
  TestForm() {
    form.setObjectName(QStringLiteral("testform"));
    form.setWindowTitle(QStringLiteral("Firma oplysninger"));
    // The dotted tag is used as a text key as it stands.
    SetTag(&form, QStringLiteral("Company.Caption"));
    label = new QLabel(QStringLiteral("Kunde:"), &form);
    SetTag(label, QStringLiteral("$"));
    cancel = new QPushButton(QStringLiteral("Afbryd"), &form);
    SetTag(cancel, QStringLiteral("button.cancel"));
    save = new QCheckBox(QStringLiteral("Save Password"), &form);
    SetTag(save, QStringLiteral("Login.SavePassword"));
    frame = new QGroupBox(QStringLiteral("no such caption"), &form);
    SetTag(frame, QStringLiteral("$"));
    untagged = new QLabel(QStringLiteral("Ingen nøgle"), &form);
    tabs = new QTabWidget(&form);
    tabs->addTab(new QWidget, QStringLiteral("Kunde"));
    tabs->addTab(new QWidget, QStringLiteral("Noter"));
    // With "#Caption", each tab is looked up as "Caption." plus its own text, and the design-time
    // text is kept in the tab data.
    SetTag(tabs, QStringLiteral("#Caption"));

    grid = new QTableView(&form);
    auto* model = new QStandardItemModel(2, 4, grid);
    model->setHorizontalHeaderLabels({"a", "b", "c", "d"});
    grid->setModel(model);
    // The text for this key is split on "|" across the column headers; see SetUp and the grid
    // test.
    SetTag(grid, QStringLiteral("Test.GridCaptions"));

    columns = new QTableView(&form);
    auto* m2 = new QStandardItemModel(1, 3, columns);
    m2->setHorizontalHeaderLabels({"Navn", "Skjult", "By"});
    // The column test shows three outcomes. The ColumnNameRole of column 0 finds
    // "#Columns.Firma_Navn". The "_hidden" name is never translated, although SetUp gives it a
    // text. The DataFieldRole name of column 2 has no text, so "By" stays.
    m2->setHeaderData(0, Qt::Horizontal, QStringLiteral("Firma_Navn"), ColumnNameRole);
    m2->setHeaderData(1, Qt::Horizontal, QStringLiteral("_hidden"), ColumnNameRole);
    m2->setHeaderData(2, Qt::Horizontal, QStringLiteral("firma_by"), DataFieldRole);
    columns->setModel(m2);
    SetTag(columns, QStringLiteral("#Columns"));

    menu = new QMenu(QStringLiteral("Hjælp"), &form);
    SetTag(menu, QStringLiteral("Menu.Help"));
    exit = menu->addAction(QStringLiteral("E&xit"));
    // The menu key gives "&Hjælp" in Danish and "&Help" in English, and the exit action gives
    // "&Afslut" or "E&xit".
    SetTag(exit, QStringLiteral("Menu.Exit"));

    toolbar = new QToolBar(&form);
    contact = toolbar->addAction(QStringLiteral("Contact"));
    // A toolbar action has only its tooltip translated; the expected lists show its text staying
    // "Contact" in both languages.
    SetTag(contact, QStringLiteral("Toolbar.0"));

    // A combo with a yellow Base colour gets the highlight colour when the form is translated (see
    // the last test).
    combo = new QComboBox(&form);
    QPalette p = combo->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 0));
    combo->setPalette(p);

    // TranslateForm sets this property to the language it translated into; the tests read it back
    // after each pass as 2, then 1.
    form.setProperty("LanguageID", 0);
  }

  // The contact action appears twice, once for its tooltip and once for its text, so the two can
  // be checked separately.
  QStringList captions() const {
    return {form.windowTitle(), label->text(),    cancel->text(), save->text(), frame->title(),     untagged->text(),
            tabs->tabText(0),   tabs->tabText(1), menu->title(),  exit->text(), contact->toolTip(), contact->text()};
  }

  QWidget form;
  QLabel* label;
  QPushButton* cancel;
  QCheckBox* save;
  QGroupBox* frame;
  QLabel* untagged;
  QTabWidget* tabs;
  QTableView* grid;
  QTableView* columns;
  QMenu* menu;
  QAction* exit;
  QToolBar* toolbar;
  QAction* contact;
  QComboBox* combo;
};

class TranslateUtilTest : public NvtLibFixture {
 protected:
  void SetUp() override {
    NvtLibFixture::SetUp();
    // Tagged captions and tab texts are looked up by "Caption." plus their design-time text, so
    // both languages need entries.
    putText(QStringLiteral("Caption.Kunde:"), 1, QStringLiteral("Customer:"));
    putText(QStringLiteral("Caption.Kunde:"), 2, QStringLiteral("Kunde:"));
    putText(QStringLiteral("Caption.Kunde"), 1, QStringLiteral("Customer"));
    putText(QStringLiteral("Caption.Kunde"), 2, QStringLiteral("Kunde"));
    putText(QStringLiteral("Caption.Noter"), 1, QStringLiteral("Notes"));
    putText(QStringLiteral("Caption.Noter"), 2, QStringLiteral("Noter"));
    // The trailing "|" produces an empty last part, which the grid test shows being skipped rather
    // than clearing column c.
    putText(QStringLiteral("Test.GridCaptions"), 1, QStringLiteral("Name|Address|"));
    putText(QStringLiteral("Test.GridCaptions"), 2, QStringLiteral("Navn|Adresse|"));
    putText(QStringLiteral("#Columns.Firma_Navn"), 1, QStringLiteral("Company name"));
    // "_hidden" gets a text only so the test can show that it is never applied.
    putText(QStringLiteral("#Columns._hidden"), 1, QStringLiteral("NEVER"));
  }
};

// The form starts in language 2 from the fixture, so the first pass produces Danish captions.
TEST_F(TranslateUtilTest, AFormTranslatedTwiceGivesTheSameCaptions) {
  TestForm f;
  TranslateForm(&f.form);
  const QStringList danish = f.captions();
  EXPECT_EQ(danish, (QStringList{"Firma oplysninger", "Kunde:", "&Annuller", "Gem password", "no such caption",
                                 "Ingen nøgle", "Kunde", "Noter", "&Hjælp", "&Afslut", "Kontakt", "Contact"}));
  // The "$" tag now holds the key of the design-time caption; the tabs keep theirs.
  EXPECT_EQ(Tag(f.label), QStringLiteral("Caption.Kunde:"));
  EXPECT_EQ(Tag(f.frame), QStringLiteral("Caption.no such caption"));
  EXPECT_EQ(f.tabs->tabBar()->tabData(1).toString(), QStringLiteral("Noter"));
  EXPECT_EQ(f.form.property("LanguageID").toInt(), 2);

  // A second pass in the same language must leave the captions unchanged. The "$" tags now hold
  // keys and the tabs keep their design text in the tab data, so nothing gets translated from
  // already-translated text.
  TranslateForm(&f.form);
  EXPECT_EQ(f.captions(), danish);

  // Going to English and back to Danish shows that captions are rebuilt from the stored keys, not
  // from whatever text is currently shown.
  translator.SetLanguageID(1);
  TranslateForm(&f.form);
  EXPECT_EQ(f.captions(),
            (QStringList{"Company Information", "Customer:", "&Cancel", "Save Password", "no such caption",
                         "Ingen nøgle", "Customer", "Notes", "&Help", "E&xit", "Contact", "Contact"}));
  EXPECT_EQ(f.form.property("LanguageID").toInt(), 1);

  translator.SetLanguageID(2);
  TranslateForm(&f.form);
  EXPECT_EQ(f.captions(), danish);
}

TEST_F(TranslateUtilTest, GridsTakeSplitCaptionsOrOneKeyPerColumn) {
  TestForm f;
  translator.SetLanguageID(1);
  TranslateForm(&f.form);
  // "Name|Address|": two parts (the trailing empty one skipped) change the first two columns only.
  EXPECT_EQ(headerCaptions(f.grid), (QStringList{"Name", "Address", "c", "d"}));
  // "#Columns": a key per named column; "_hidden" is never translated; a missing key keeps the caption.
  EXPECT_EQ(headerCaptions(f.columns), (QStringList{"Company name", "Skjult", "By"}));
  // A repeated pass applies the same split captions again and gives the same headers.
  TranslateForm(&f.form);
  EXPECT_EQ(headerCaptions(f.grid), (QStringList{"Name", "Address", "c", "d"}));
}

TEST_F(TranslateUtilTest, LanguageMinusOneShowsTheKeys) {
  translator.SetLanguageID(-1);
  // In language -1 the key comes back even when a default is passed.
  EXPECT_EQ(GetText(QStringLiteral("Text.254"), QStringLiteral("Can't find")), QStringLiteral("Text.254"));
  dialogs.expectMessageBox(MsgResult::Ok);
  ShowTextMessage(QStringLiteral("Text.155"));
  ASSERT_EQ(dialogs.asked().size(), 1u);
  // For a message key in language -1, the box shows the key wrapped in the check-database text
  // rather than the message.
  EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Check Hobrim.MDB 'Text.155'"));

  // Form controls show their keys as well: a "$" control shows the key it built, and a tagged
  // control shows its tag.
  TestForm f;
  TranslateForm(&f.form);
  EXPECT_EQ(f.label->text(), QStringLiteral("Caption.Kunde:"));
  EXPECT_EQ(f.cancel->text(), QStringLiteral("button.cancel"));
  EXPECT_EQ(f.form.windowTitle(), QStringLiteral("Company.Caption"));
}

TEST_F(TranslateUtilTest, MessagesByKey) {
  // The five scripted answers are used in order by the five boxes below; AskTextMessage on a
  // missing key shows no box, so it takes no answer.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Ukendt bruger-ID"))
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Check Hobrim.MDB"))
      .expectMessageBox(MsgResult::Yes)
      .expectMessageBox(MsgResult::No)
      .expectMessageBox(MsgResult::Ok);
  // A present key with the Critical style gives a box titled "TheTavmir" with the Critical icon
  // (asked[0]).
  ShowTextMessage(QStringLiteral("Text.155"), Desktop::MsgBox::Critical);
  // A missing key shows the check-database text instead, with an empty title and only an Ok
  // button, even though YesNo was asked for (asked[1]).
  ShowTextMessage(QStringLiteral("No.SuchKey"), Desktop::MsgBox::YesNo);
  EXPECT_EQ(AskTextMessage(QStringLiteral("No.SuchKey"), Desktop::MsgBox::YesNo), 0);  // no box
  // DefaultButton2 comes through as defaultButton 2, and the scripted Yes is returned as
  // MsgBox::Yes.
  EXPECT_EQ(AskTextMessage(QStringLiteral("RecordChanged.AskSave"),
                           Desktop::MsgBox::YesNoCancel | Desktop::MsgBox::DefaultButton2),
            Desktop::MsgBox::Yes);
  // The key exists, so the default "unused %1" is ignored and "1500" fills the database text; the
  // box title is the application display name.
  EXPECT_EQ(ShowTextMessageArg(QStringLiteral("Warning.Very large amount of data"), QStringLiteral("unused %1"),
                               QStringLiteral("1500"), Desktop::MsgBox::YesNo),
            Desktop::MsgBox::No);
  // The two trailing strings act as arguments to the text; asked[4] shows the resulting text
  // ending with the second of them.
  ShowTextMessage(QStringLiteral("Text.90"), Desktop::MsgBox::OKOnly, QStringLiteral(" "), QStringLiteral("Team A"));

  const auto& asked = dialogs.asked();
  ASSERT_EQ(asked.size(), 5u);
  EXPECT_EQ(asked[0].title, QStringLiteral("TheTavmir"));
  EXPECT_EQ(asked[0].icon, Desktop::MsgIcon::Critical);
  EXPECT_EQ(asked[1].text, QStringLiteral("Check Hobrim.MDB 'No.SuchKey'"));
  EXPECT_EQ(asked[1].title, QString());
  EXPECT_EQ(asked[1].buttons, Desktop::MsgButtons::Ok);
  EXPECT_EQ(asked[2].text, QStringLiteral("Posten er ændret. Vil du gemme ændringerne?"));
  EXPECT_EQ(asked[2].buttons, Desktop::MsgButtons::YesNoCancel);
  EXPECT_EQ(asked[2].defaultButton, 2);
  EXPECT_EQ(asked[3].text, QStringLiteral("Meget stor datamængde (1500 poster), vil du fortsætte?"));
  EXPECT_EQ(asked[3].icon, Desktop::MsgIcon::Question);  // the text asks
  EXPECT_EQ(asked[3].title, QGuiApplication::applicationDisplayName());
  EXPECT_EQ(asked[4].text, QStringLiteral("Ønsker du at slette Team A"));
}

TEST_F(TranslateUtilTest, MessageArgumentFallsBackToTheDefault) {
  dialogs.expectMessageBox(MsgResult::Ok);
  // The key is missing, so the argument fills the default text instead: "%1 findes ikke." with
  // "a.doc" becomes "a.doc findes ikke.".
  ShowTextMessageArg(QStringLiteral("No.SuchKey"), QStringLiteral("%1 findes ikke."), QStringLiteral("a.doc"), 0);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("a.doc findes ikke."));
  // A style of 0 gives a box with no icon.
  EXPECT_EQ(dialogs.asked()[0].icon, Desktop::MsgIcon::None);
}

// Built-in texts ignore the case of their names. Languages 0 and -1 fall back to the English text
// with the "- or /" separators, while language 3 gets the ". - or /" form. An unknown name gives
// an error text that includes the name in upper case.
TEST(BuiltinTexts, PerLanguage) {
  struct Case {
    const char* name;
    int language;
    const char* expected;
  } cases[] = {
      {"nttext9", 4, "Lokal"},
      {"NTTEXT9", 2, "Lokal"},
      {"NTTEXT9", 1, "Local"},
      {"NTTEXT1", 2, "TheTavmir er allerede i brug."},
      {"NTTEXT1", 4, "TheTavmir ist bereits in Betrieb."},
      {"NTTEXT1", 3, "TheTavmir is already running."},
      {"NTTEXT6", 2, "Forkerte parametre: "},
      {"NTTEXT4", 3,
       "Separator setting in Regional setting must be . - or /. Open the Control Panel, Select Regional "
       "Settings, Select Date and correct the setting."},
      {"NTTEXT4", 0,
       "Separator setting in Regional setting must be - or /. Open the Control Panel, Select Regional "
       "Settings, Select Date and correct the setting."},
      {"NTTEXT4", -1,
       "Separator setting in Regional setting must be - or /. Open the Control Panel, Select Regional "
       "Settings, Select Date and correct the setting."},
      {"NTTEXT4", 2,
       "Datoseparator i International skal være enten . - eller /. Åbn Kontrolpanel, vælg International, "
       "vælg Dato og ret Datoseparator."},
      {"NTTEXT12", 2, "does not exist. TheTavmir may not function properly."},
      {"NTTEXT8", 4, "Server"},
      {"nttext14", 2, "Error. Couldn't find text: NTTEXT14"},
  };
  // The name and language are streamed into the failure message so that a failing row can be
  // identified.
  for (const auto& c : cases)
    EXPECT_EQ(BuiltinText(QString::fromLatin1(c.name), c.language), QString::fromUtf8(c.expected))
        << c.name << " " << c.language;
}

// Swedish (3) has the English texts, with the ". - or /" date separators of English;
// German (4) has its own, except for the three texts that are English everywhere.
TEST(BuiltinTexts, SwedishAndGermanHaveEveryText) {
  // The arrays are indexed by text number minus one, NTTEXT1 through NTTEXT13, with 13 entries
  // each.
  const char* const english[] = {
      "TheTavmir is already running.",
      "Corrections are saved and works the next time you start TheTavmir.",
      "ShortDate setting in Regional settings may only be 8 cifres. Eg DD-MM-YY. Open the Control Panel, Select "
      "Regional settings, Select Date and correct the setting.",
      "Separator setting in Regional setting must be . - or /. Open the Control Panel, Select Regional Settings, "
      "Select Date and correct the setting.",
      "Time separator setting in Regional settings must be : (Colon). Open the Control Panel, select Regional "
      "settings, Select Time and correct the setting.",
      "Wrong parameters: ",
      "Couldn't access server, do you want to work locally?",
      "Server",
      "Local",
      "does not exist. Do you want to change folder settings?",
      "Local folders hasn't been setup. Do you want to change folder settings?",
      "does not exist. TheTavmir may not function properly.",
      "AM/PM Time format not supported. Open the Control Panel, select Regional settings, Select Time and correct "
      "the setting.",
  };
  const char* const german[] = {
      "TheTavmir ist bereits in Betrieb.",
      "Änderungen sind gespeichert und treten in Kraft, sobald TheTavmir neu gestartet wird.",
      "Kurzdatumeinstellung in Ländereinstellung darf höchstens 8 Ziffern haben, z.B., TT-MM-JJ. Öffnen Sie "
      "Systemsteuerung, wählen Sie Ländereinstellungen, Datum und ändern Sie die Einstellung.",
      "Das Datumstrennzeichen in Ländereinstellungen muss . - oder / sein. Öffnen Sie Systemsteuerung, wählen Sie "
      "Ländereinstellungen, Datum und ändern Sie die Einstellung.",
      "Das Zeittrennzeichen in Ländereinstellungen muss : (Doppelpunkt) sein. Öffnen Sie Systemsteuerung, wählen "
      "Sie Ländereinstellungen, Zeit und ändern Sie die Einstellung.",
      "Falsche Parameter: ",
      "Kein Zugang zum Server, möchten Sie lokal arbeiten?",
      "Server",
      "Lokal",
      "does not exist. Do you want to change folder settings?",
      "Local folders hasn't been setup. Do you want to change folder settings?",
      "does not exist. TheTavmir may not function properly.",
      "AM/PM Zeit-format nicht unterstützt. Öffnen Sie Systemsteuerung, wählen Sie Ländereinstellungen, Zeit und "
      "ändern Sie die Einstellung.",
  };
  // The loop covers every built-in number, so english[12] and german[12] are checked against
  // NTTEXT13.
  for (int n = 1; n <= 13; ++n) {
    const QString name = QStringLiteral("NTTEXT%1").arg(n);
    EXPECT_EQ(BuiltinText(name, 3), QString::fromUtf8(english[n - 1])) << n;
    EXPECT_EQ(BuiltinText(name, 4), QString::fromUtf8(german[n - 1])) << n;
  }
}

// The two answers are used in order; the fixture's language 2 is switched to German first, so both
// boxes use the German built-ins.
TEST_F(TranslateUtilTest, BuiltinMessagesUseTheCurrentLanguage) {
  dialogs.expectMessageBox(MsgResult::Yes).expectMessageBox(MsgResult::Ok);
  translator.SetLanguageID(4);
  EXPECT_EQ(AskBuiltinMessage(QStringLiteral("NTTEXT7"), Desktop::MsgBox::YesNo | Desktop::MsgBox::Question),
            Desktop::MsgBox::Yes);
  // The third argument is appended to the built-in text, giving "Falsche Parameter: /X".
  ShowBuiltinMessage(QStringLiteral("NTTEXT6"), 0, QStringLiteral("/X"));
  EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Kein Zugang zum Server, möchten Sie lokal arbeiten?"));
  EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("TheTavmir"));
  EXPECT_EQ(dialogs.asked()[1].text, QStringLiteral("Falsche Parameter: /X"));
}

// The machine-wide DefaultLanguage value comes first. " 3 " is trimmed to 3, while "7" is not
// accepted and the locale decides instead; Danish then gives 2. Without a value, the locale maps
// Swedish to 3, German to 4 and others to 1.
TEST_F(TranslateUtilTest, DefaultLanguageFromTheMachineElseTheLocale) {
  // The default locale is saved here and restored at the end, so later tests do not inherit the
  // locale of the last case.
  const QLocale saved;
  const QString key = QStringLiteral("Software\\Kestrova\\The Tavmir");
  struct Case {
    const char* machine;  // nullptr: not set
    QLocale::Language locale;
    int expected;
  } cases[] = {
      {"4", QLocale::Danish, 4},      {" 3 ", QLocale::Danish, 3},   {"7", QLocale::Danish, 2},
      {nullptr, QLocale::Swedish, 3}, {nullptr, QLocale::German, 4}, {nullptr, QLocale::French, 1},
      {"", QLocale::English, 1},
  };
  for (const auto& c : cases) {
    // The store is cleared for each case so that a machine value from an earlier row does not leak
    // into a row without one.
    settings.clear();
    if (c.machine)
      settings.setRegistryValue(Desktop::RegistryRoot::LocalMachine, key, QStringLiteral("DefaultLanguage"),
                                QString::fromLatin1(c.machine));
    QLocale::setDefault(QLocale(c.locale));
    EXPECT_EQ(GetDefaultLanguage(), c.expected) << (c.machine ? c.machine : "none") << " " << c.locale;
  }
  QLocale::setDefault(saved);
}

// With no Caption.NewStar text, the marker is "*"; a text of spaces only also falls back to "*".
TEST_F(TranslateUtilTest, NewRecordMarkerIsTheTranslatedStarOrAStar) {
  LoadNewRecordMarker();
  EXPECT_EQ(NewRecordMarker(), QStringLiteral("*"));
  putText(QStringLiteral("Caption.NewStar"), 2, QStringLiteral("  "));
  LoadNewRecordMarker();
  EXPECT_EQ(NewRecordMarker(), QStringLiteral("*"));
  putText(QStringLiteral("Caption.NewStar"), 2, QStringLiteral("[ny]"));
  LoadNewRecordMarker();
  EXPECT_EQ(NewRecordMarker(), QStringLiteral("[ny]"));
  // The check-mark format is asserted as a fixed string.
  EXPECT_EQ(CheckMarkFormat(), QStringLiteral("X;X;-;?"));
}

TEST_F(TranslateUtilTest, AYellowComboGetsTheHighlightColour) {
  TestForm f;
  // TranslateForm replaces the yellow Base colour with this highlight colour and sets the text
  // colour to black.
  SetHighlightBackColor(QColor(200, 220, 255));
  TranslateForm(&f.form);
  EXPECT_EQ(f.combo->palette().color(QPalette::Base), QColor(200, 220, 255));
  EXPECT_EQ(f.combo->palette().color(QPalette::Text), QColor(Qt::black));
}

}  // namespace
