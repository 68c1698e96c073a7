// The code lists' definitions: every list reads and counts its codes' use on
// the real schema, and the use of a text code is the whole text between
// separators, whatever characters it holds.
#include "AdminFixture.h"

#include "JetDatabase.h"
#include "NvtLib.h"
#include "SystemDataLists.h"
#include "Translator.h"
#include "frmStdList2.h"
#include "modTranslateUtil.h"

using namespace SystemDataLists;

namespace {

class SystemDataListsTest : public AdminFixture {};

TEST_F(SystemDataListsTest, EveryListReadsAndCountsItsUseOnTheSchema) {
  // Window 1 numbers its lists 1 to 17 and window 2 numbers its lists 1 to 5, so the numbers just
  // outside those ranges (0, 18 and 6) must give no list.
  EXPECT_EQ(Window1List(0), nullptr);
  EXPECT_EQ(Window1List(18), nullptr);
  EXPECT_EQ(Window2List(6), nullptr);
  // For each window 1 list, its list query must run on the real schema, its use query must be
  // empty exactly when the use is None, and on the fixture's data a probe code must count no use
  // and no other row with the same text.
  for (int n = 1; n <= 17; ++n) {
    SCOPED_TRACE(n);
    const List1* l = Window1List(n);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->number, n);
    EXPECT_NO_THROW(main().Select(ListSql(*l)));
    // A text use is probed with a text code and any other use with a number, so the use query is
    // built with the type that the use column holds.
    const QString use = InUseSql(l->use, l->useTable, l->useField,
                                 l->use == Use::Text ? Vb::Variant(QStringLiteral("x")) : Vb::Variant(1));
    EXPECT_EQ(use.isEmpty(), l->use == Use::None);
    if (!use.isEmpty()) {
      EXPECT_EQ(InUseCount(use), 0) << use.toStdString();
    }
    // Key 1 is passed as the list's own row, so only another row holding "x" would count, and the
    // fixture holds none.
    EXPECT_EQ(CountSameText(l->table, l->keyColumn, l->textColumn, QStringLiteral("x"), Vb::Variant(1)), 0);
  }
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const List2* l = Window2List(n);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->number, n);
    EXPECT_NO_THROW(main().Select(ListSql(*l)));
    // Window 2's lists are probed only with numeric codes, and an empty use query is skipped here
    // rather than checked against the use kind.
    const QString use = InUseSql(l->use, l->useTable, l->useField, Vb::Variant(1));
    if (!use.isEmpty()) {
      EXPECT_EQ(InUseCount(use), 0) << use.toStdString();
    }
  }
  // A count that cannot be read counts as in use (after the engine's message).
  dialogs.expectMessageBox(Desktop::MsgResult::Ok);
  // The query names a table that does not exist, so reading the count fails and InUseCount reports
  // 1; the expected box, answered Ok, is the engine's message about that failure.
  EXPECT_EQ(InUseCount(QStringLiteral("SELECT COUNT(*) AS UseCount FROM NoSuchTable")), 1);
}

// Each case gives the stored group text, the code that is looked up and the expected use count, 0
// or 1; name is used both as the test's name and as its printed form.
struct TextUseCase {
  const char* name;
  const char* stored;  // "|" stands for the separator
  const char* code;
  int used;
};
// Makes gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TextUseCase& c, std::ostream* os) { *os << c.name; }

class TextUseTest : public AdminFixture, public ::testing::WithParamInterface<TextUseCase> {};

TEST_P(TextUseTest, AGroupCountsAsUsedOnlyByItsWholeText) {
  const TextUseCase& c = GetParam();
  QString stored = QString::fromUtf8(c.stored);
  // The stored text is written with "|" and turned into the real separator character before the
  // insert.
  stored.replace(u'|', QChar(0x00CA));
  // Apostrophes are doubled so that the text survives inside the single-quoted SQL literal, which
  // the "Apostrophe" case relies on.
  stored.replace(QStringLiteral("'"), QStringLiteral("''"));
  exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, firma_gruppe) VALUES ('A', '%1')").arg(stored));
  // List 3's use is counted against the customer row just inserted, with the case's code as the
  // probe.
  const List1* groups = Window1List(3);
  EXPECT_EQ(
      InUseCount(InUseSql(groups->use, groups->useTable, groups->useField, Vb::Variant(QString::fromUtf8(c.code)))),
      c.used);
}

// A code must match a whole separated text, ignoring case, and "#", "*", "?" and "[" stand only
// for themselves. For example, "Nord" in "|South|Nord|East|" counts 1, but in "|Nordic|" it counts
// 0 because the text runs on past the code.
INSTANTIATE_TEST_SUITE_P(Cases, TextUseTest,
                         ::testing::Values(TextUseCase{"AnotherGroupBeginningTheSameIsNotIt", "|Nordic|", "Nord", 0},
                                           TextUseCase{"OneOfSeveral", "|South|Nord|East|", "Nord", 1},
                                           TextUseCase{"FirstOfSeveral", "|Nord|East|", "Nord", 1},
                                           TextUseCase{"CaseDoesNotMatter", "|NORD|", "nord", 1},
                                           TextUseCase{"HashIsItself", "|5#|", "5#", 1},
                                           TextUseCase{"HashIsNoDigit", "|55|", "5#", 0},
                                           TextUseCase{"StarIsItself", "|A*|", "A*", 1},
                                           TextUseCase{"StarMatchesNothingElse", "|Abc|", "A*", 0},
                                           TextUseCase{"QuestionMarkIsItself", "|A?|", "A?", 1},
                                           TextUseCase{"QuestionMarkMatchesNoLetter", "|Ab|", "A?", 0},
                                           TextUseCase{"BracketIsItself", "|[x]|", "[x]", 1},
                                           TextUseCase{"BracketIsNoClass", "|x|", "[x]", 0},
                                           TextUseCase{"Apostrophe", "|O'Brien|", "O'Brien", 1}),
                         [](const ::testing::TestParamInfo<TextUseCase>& p) { return std::string(p.param.name); });

TEST_F(SystemDataListsTest, TheSameTextIsFoundWithoutRegardToCaseAndOnlyAsText) {
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Retail')"));
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('5#')"));
  // count() here reads the new Retail row's key number, which is passed below as the row being
  // edited.
  const int retail = count(QStringLiteral("SELECT brancher_nummer FROM brancher WHERE Brancher_branche = 'Retail'"));
  const List1* l = Window1List(5);
  auto same = [&](const char* text, const Vb::Variant& own) {
    return CountSameText(l->table, l->keyColumn, l->textColumn, QString::fromUtf8(text), own);
  };
  // An empty Variant as the own row excludes no row, so "RETAIL" finds the stored "Retail" despite
  // the different case.
  EXPECT_EQ(same("RETAIL", Vb::Variant()), 1);
  EXPECT_EQ(same("retail", Vb::Variant(retail)), 0) << "the row itself is no duplicate";
  // If "*" acted as a wildcard, "R*" would match "Retail"; a count of 0 shows the text is compared
  // as plain text.
  EXPECT_EQ(same("R*", Vb::Variant()), 0);
  EXPECT_EQ(same("5#", Vb::Variant()), 1);
  EXPECT_EQ(same("55", Vb::Variant()), 0);
}

// Every message, caption and label key a list names has its text in each of the four languages.
TEST_F(SystemDataListsTest, EveryKeyOfEveryListHasItsTextInEachLanguage) {
  QStringList keys;
  // Null keys are skipped, and TextKey turns a list's key, together with its default text where
  // one is given, into the lookup key that GetText uses.
  const auto add = [&](const char* key, const char* defaultText = nullptr) {
    if (key) keys << TextKey(key, defaultText);
  };
  for (int n = 1; n <= 17; ++n) {
    const List1* l = Window1List(n);
    for (const char* key : {l->inUseDeleteKey, l->inUseChangeKey, l->textEmptyKey, l->textExistsKey}) add(key);
    add(l->captionKey, l->caption);
    add(l->labelKey, l->label);
  }
  for (int n = 1; n <= 5; ++n) {
    const List2* l = Window2List(n);
    for (const char* key : {l->belowLowestKey, l->inUseDeleteKey, l->inUseChangeKey, l->textEmptyKey, l->numberEmptyKey,
                            l->numberExistsKey, l->captionKey, l->textLabelKey, l->numberLabelKey, l->extraLabelKey})
      add(key);
  }
  // Three keys that the lists do not name are checked as well.
  keys << QStringLiteral("Text.99") << QStringLiteral("Text.Updateofferlines") << QStringLiteral("Caption.Currencies");
  // A key given as "$" takes its name from the default text, so the label "Optional select 2:"
  // must come out as this caption key.
  EXPECT_TRUE(keys.contains(QStringLiteral("Caption.Optional select 2:"))) << "a \"$\" key is the default text's";
  // A text that no translation holds serves as the fallback, so getting it back from GetText means
  // the key has no text in that language.
  const QString missing = QStringLiteral("\x01");
  for (int language = 1; language <= 4; ++language) {
    NvtLib::translator().SetLanguageID(language);
    for (const QString& key : keys)
      EXPECT_NE(modTranslateUtil::GetText(key, missing), missing) << key.toStdString() << " in " << language;
  }
  // Language 1 is restored so that later tests read texts in the first language again.
  NvtLib::translator().SetLanguageID(1);
}

// RateText gives the fewest digits that still parse back to the same double. For example, 0.1 +
// 0.2 needs 17 significant digits, while 750 needs no decimal point.
TEST(RateTextTest, TheShortestTextThatReadsBackAsTheSameNumber) {
  const struct {
    double rate;
    const char* text;
  } cases[] = {{750, "750"},
               {745.5, "745.5"},
               {0.1 + 0.2, "0.30000000000000004"},
               {7.4512345678901, "7.4512345678901"},
               {1234567.125, "1234567.125"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CurrencyPricing::RateText(c.rate), QString::fromLatin1(c.text));
    EXPECT_EQ(CurrencyPricing::RateText(c.rate).toDouble(), c.rate);
  }
}

}  // namespace
