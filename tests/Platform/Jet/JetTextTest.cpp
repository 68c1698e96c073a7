// Case folding, the JETNOCASE collation and Jet's LIKE, through the engine's
// functions on a raw SQLite connection.
#include "JetTestSql.h"
#include "JetText.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using JetTestSql::Db;

struct Case {
  const char* sql;
  const char* expected;
};

// Each case is checked with EXPECT rather than ASSERT, so one failing statement does not hide the
// rest, and the SQL text goes into the failure message to name the case.
void runCases(Db& d, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(d.column(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST(JetText, FoldMakesEveryLetterCaseInsensitive) {
  using Jet::Text::fold;
  // Folding is compared with folding here because only the equality of the two forms is asserted,
  // not what the folded text looks like.
  EXPECT_EQ(fold(QStringLiteral("Æble")), fold(QStringLiteral("æBLE")));
  EXPECT_EQ(fold(QStringLiteral("ØSTERÅ")), QStringLiteral("østerå"));
  EXPECT_EQ(fold(QStringLiteral("MÜNCHEN")), QStringLiteral("münchen"));
  // ß folds to the two letters "ss", so a folded text can be longer than the original and Straße
  // meets STRASSE.
  EXPECT_EQ(fold(QStringLiteral("Straße")), fold(QStringLiteral("STRASSE")));
  EXPECT_EQ(fold(QStringLiteral("ẞ")), QStringLiteral("ss"));
  // Folding removes case only: æ and ø stay different letters.
  EXPECT_NE(fold(QStringLiteral("æble")), fold(QStringLiteral("øble")));
}

TEST(JetText, CompareIgnoresCaseAndPutsDanishLettersAfterZ) {
  using Jet::Text::compare;
  EXPECT_EQ(compare(QStringLiteral("Æble"), QStringLiteral("æBLE")), 0);
  // Because ß folds to "ss", texts of different lengths can compare equal: "abcß" has four letters
  // and "ABCSS" five.
  EXPECT_EQ(compare(QStringLiteral("abcß"), QStringLiteral("ABCSS")), 0);
  EXPECT_LT(compare(QStringLiteral("abc"), QStringLiteral("ABD")), 0);
  // A proper beginning of another text sorts before it.
  EXPECT_LT(compare(QStringLiteral("ab"), QStringLiteral("ABC")), 0);
  EXPECT_LT(compare(QStringLiteral("Zebra"), QStringLiteral("æble")), 0);
  // The order æ, ø, å differs from code-point order, where å comes first, so a plain code-point
  // comparison after lowercasing would fail here.
  EXPECT_LT(compare(QStringLiteral("Ærø"), QStringLiteral("øl")), 0);
  EXPECT_LT(compare(QStringLiteral("Øl"), QStringLiteral("ål")), 0);
  // The first differing letter decides: æ is after z, whatever follows.
  EXPECT_GT(compare(QStringLiteral("abcæ"), QStringLiteral("ABCZ")), 0);
}

// The collation reads UTF-8 with an ASCII fast path; Text::compare reads
// UTF-16. Both must give the same order for every pair.
TEST(JetText, CollationAgreesWithCompareOnEveryPair) {
  Db d;
  // The words cover the places where a UTF-8 reader and a UTF-16 reader could disagree: the empty
  // text, case pairs, ß against "ss", the Danish letters, digits compared as text ("10" before
  // "9"), a character outside the BMP (a surrogate pair in UTF-16, four bytes in UTF-8) and the
  // no-break space beside a plain space.
  const QStringList words = {
      QStringLiteral(""),        QStringLiteral("a"),       QStringLiteral("A"),        QStringLiteral("ab"),
      QStringLiteral("aB1"),     QStringLiteral("Æble"),    QStringLiteral("æBLE"),     QStringLiteral("ærø"),
      QStringLiteral("Øl"),      QStringLiteral("ål"),      QStringLiteral("Åben"),     QStringLiteral("zebra"),
      QStringLiteral("Straße"),  QStringLiteral("STRASSE"), QStringLiteral("strasse1"), QStringLiteral("Müller"),
      QStringLiteral("MUELLER"), QStringLiteral("_x"),      QStringLiteral("10"),       QStringLiteral("9"),
      QStringLiteral("😀"),       QStringLiteral("a b"),     QStringLiteral("a\u00A0b"),
  };
  // All 23 × 23 = 529 ordered pairs, each word with itself included.
  for (const QString& a : words) {
    for (const QString& b : words) {
      const int expected = Jet::Text::compare(a, b);
      // compare must first be antisymmetric: zero in both directions or in neither, and negative
      // one way exactly when positive the other way.
      ASSERT_EQ(expected == 0, Jet::Text::compare(b, a) == 0) << a.toStdString() << b.toStdString();
      ASSERT_EQ(expected<0, Jet::Text::compare(b, a)> 0) << a.toStdString() << b.toStdString();
      QString sa = a, sb = b;
      // Doubling single quotes keeps the SQL literal well formed whatever a word holds.
      sa.replace(u'\'', QStringLiteral("''"));
      sb.replace(u'\'', QStringLiteral("''"));
      // The CASE turns SQLite's comparison under JETNOCASE into -1, 0 or 1. An explicit COLLATE on
      // either operand decides the collation of the comparison.
      const QString sql = QStringLiteral(
                              "SELECT CASE WHEN '%1' < '%2' COLLATE JETNOCASE THEN -1 "
                              "WHEN '%1' = '%2' COLLATE JETNOCASE THEN 0 ELSE 1 END")
                              .arg(sa, sb);
      const int viaSql = d.column(sql).toInt();
      // compare may return any magnitude, so only its sign is reduced to -1, 0 or 1 before the two
      // are compared.
      EXPECT_EQ(viaSql, expected < 0 ? -1 : (expected > 0 ? 1 : 0)) << a.toStdString() << " vs " << b.toStdString();
    }
  }
}

TEST(JetText, ColumnsWithTheCollationSortAndMatchWithoutRegardToCase) {
  Db d;
  // The collation is declared on the column, so ORDER BY, =, < and > on navn and the UNIQUE index
  // all use it without a COLLATE in each query.
  d.exec(
      "CREATE TABLE firma (navn TEXT COLLATE JETNOCASE UNIQUE);"
      "INSERT INTO firma VALUES ('Øl'), ('banan'), ('åben'), ('Zebra'), ('æble'), ('Apple'),"
      " ('ærlig'), ('ødegaard'), ('Åbenrå'), ('ZEBRAFINK');");
  // In the expected order the Latin words come first, without regard to case, then the æ, ø and å
  // words. Zebra precedes ZEBRAFINK as its beginning. 'Zebra' > 'z' holds because the longer text
  // with an equal beginning sorts after it, and < 'ø' leaves out ødegaard and Øl.
  runCases(
      d, {
             {"SELECT navn FROM firma ORDER BY navn", "Apple|banan|Zebra|ZEBRAFINK|æble|ærlig|ødegaard|Øl|åben|Åbenrå"},
             {"SELECT navn FROM firma ORDER BY navn DESC LIMIT 3", "Åbenrå|åben|Øl"},
             {"SELECT navn FROM firma WHERE navn = 'ØL'", "Øl"},
             {"SELECT navn FROM firma WHERE navn = 'ÆBLE'", "æble"},
             {"SELECT navn FROM firma WHERE navn > 'z' AND navn < 'ø' ORDER BY navn", "Zebra|ZEBRAFINK|æble|ærlig"},
             {"SELECT 'Æble' = 'æBLE' COLLATE JETNOCASE", "1"},
             {"SELECT 'Straße' = 'STRASSE' COLLATE JETNOCASE", "1"},
             {"SELECT 'æble' = 'øble' COLLATE JETNOCASE", "0"},
             {"SELECT count(DISTINCT x COLLATE JETNOCASE) FROM (SELECT 'Å' AS x UNION ALL SELECT 'å')", "1"},
         });
  // The unique index compares through the collation too.
  EXPECT_TRUE(d.column(QStringLiteral("INSERT INTO firma VALUES ('ÆBLE')")).startsWith(u"ERROR"));
  // 'æbler' differs from 'æble' by a letter, so the index accepts it; RETURNING yields the stored
  // text as the statement's first column.
  EXPECT_EQ(d.column(QStringLiteral("INSERT INTO firma VALUES ('æbler') RETURNING navn")), QStringLiteral("æbler"));
}

// LIKE on this connection uses Jet's wildcards: * for any run, ? for one character, # for one
// digit, [..] for a set or a range, [!..] for its negation. % and _ are plain characters, and case
// is ignored.
TEST(JetText, LikeHasJetWildcardsAndIgnoresCase) {
  Db d;
  // Edge cases in the expected results: a '-' at the end of a set is literal, and a lone ']' is
  // literal. '[]' matches zero characters. An unclosed '[' makes the pattern match nothing, not
  // even the identical text. A reversed range matches nothing. Numbers are matched through their
  // text form, so 2.0 matches '2'. A NULL on either side gives NULL. ESCAPE must be one character.
  // jet_like_ansi takes the pattern first, and only % and _ are its run and single wildcards,
  // while brackets still work.
  runCases(d, {
                  // text, pattern → match
                  {"SELECT 'Æblegrød' LIKE 'æble*'", "1"},
                  {"SELECT 'æblegrød' LIKE '*GRØD'", "1"},
                  {"SELECT 'ÆBLEGRØD' LIKE 'æblegrød'", "1"},
                  {"SELECT 'æblegrød' LIKE 'æble'", "0"},
                  {"SELECT 'abc' LIKE 'a?c'", "1"},
                  {"SELECT 'abbc' LIKE 'a?c'", "0"},
                  {"SELECT 'aøc' LIKE 'a?c'", "1"},
                  {"SELECT 'a5c' LIKE 'a#c'", "1"},
                  {"SELECT 'abc' LIKE 'a#c'", "0"},
                  {"SELECT 'B' LIKE '[abc]'", "1"},
                  {"SELECT 'd' LIKE '[abc]'", "0"},
                  {"SELECT 'M' LIKE '[a-z]'", "1"},
                  {"SELECT 'm' LIKE '[A-Z]'", "1"},
                  {"SELECT '5' LIKE '[a-z]'", "0"},
                  {"SELECT 'Å' LIKE '[æøå]'", "1"},
                  {"SELECT 'x' LIKE '[!x]'", "0"},
                  {"SELECT 'X' LIKE '[!x]'", "0"},
                  {"SELECT 'y' LIKE '[!x]'", "1"},
                  {"SELECT 'Q' LIKE '[!a-m]'", "1"},
                  {"SELECT '-' LIKE '[a-]'", "1"},
                  {"SELECT 'a*b' LIKE 'a[*]b'", "1"},
                  {"SELECT 'axb' LIKE 'a[*]b'", "0"},
                  {"SELECT 'a?b' LIKE 'a[?]b'", "1"},
                  {"SELECT 'a#b' LIKE 'a[#]b'", "1"},
                  {"SELECT 'a[b' LIKE 'a[[]b'", "1"},
                  {"SELECT 'x]' LIKE 'x]'", "1"},
                  {"SELECT 'ab' LIKE 'a[]b'", "1"},
                  {"SELECT 'abc' LIKE 'a[bc'", "0"},
                  {"SELECT 'a[bc' LIKE 'a[bc'", "0"},
                  {"SELECT 'abc' LIKE 'a[c-a]c'", "0"},
                  // Ranges run in the collation's order (the Danish letters after z, as æ, ø, å).
                  {"SELECT 'ø' LIKE '[æ-å]'", "1"},
                  {"SELECT 'Å' LIKE '[æ-å]'", "1"},
                  {"SELECT 'z' LIKE '[æ-å]'", "0"},
                  {"SELECT 'æ' LIKE '[a-z]'", "0"},
                  {"SELECT 'Ø' LIKE '[a-æ]'", "0"},
                  {"SELECT 'å' LIKE '[ø-å]'", "1"},
                  {"SELECT 'æ' LIKE '[!ø-å]'", "1"},
                  {"SELECT 'x' LIKE '[å-æ]'", "0"},
                  {"SELECT '100%' LIKE '100%'", "1"},
                  {"SELECT '1000' LIKE '100%'", "0"},
                  {"SELECT 'abc' LIKE 'a_c'", "0"},
                  {"SELECT '' LIKE '*'", "1"},
                  {"SELECT '' LIKE '?'", "0"},
                  {"SELECT 'mississippi' LIKE '*iss*ipp*'", "1"},
                  {"SELECT 'mississippi' LIKE '*iss*ipp'", "0"},
                  {"SELECT 'abcabd' LIKE '*abd'", "1"},
                  {"SELECT 'aaa' LIKE '**a*a**'", "1"},
                  {"SELECT 12345 LIKE '12*'", "1"},
                  {"SELECT 2.0 LIKE '2'", "1"},
                  {"SELECT 2.5 LIKE '2.5'", "1"},
                  {"SELECT NULL LIKE 'a*'", "NULL"},
                  {"SELECT 'a' LIKE NULL", "NULL"},
                  {"SELECT NULL NOT LIKE 'a*'", "NULL"},
                  {"SELECT 'abc' NOT LIKE 'A*'", "0"},
                  {"SELECT 'a*b' LIKE 'a\\*b' ESCAPE '\\'", "1"},
                  {"SELECT 'axb' LIKE 'a\\*b' ESCAPE '\\'", "0"},
                  {"SELECT 'ab' LIKE 'ab' ESCAPE 'xy'", "ERROR: ESCAPE expression must be a single character"},
                  // ANSI wildcards
                  {"SELECT jet_like_ansi('æ%', 'ÆBLE')", "1"},
                  {"SELECT jet_like_ansi('a_c', 'ABC')", "1"},
                  {"SELECT jet_like_ansi('a*', 'abc')", "0"},
                  {"SELECT jet_like_ansi('a*', 'A*')", "1"},
                  {"SELECT jet_like_ansi('a?#', 'a?#')", "1"},
                  {"SELECT jet_like_ansi('[!x]%', 'yes')", "1"},
                  {"SELECT jet_like_ansi(NULL, 'x')", "NULL"},
              });
  // Text::like takes the text first and the pattern second, with Jet wildcards by default.
  EXPECT_TRUE(Jet::Text::like(QStringLiteral("ØSTERGADE 5"), QStringLiteral("øster*#")));
  // Ø falls outside [a-z] because ranges follow the collation, where ø sorts after z.
  EXPECT_FALSE(Jet::Text::like(QStringLiteral("Østergade"), QStringLiteral("[a-z]*")));
  EXPECT_TRUE(Jet::Text::like(QStringLiteral("ØSTER"), QStringLiteral("ø%"), Jet::Wildcards::Ansi));
}

// A typed text made literal matches itself, also beside wildcard characters,
// and nothing its wildcards would have matched; a kept "*" stays a wildcard.
TEST(JetText, LikeLiteralMatchesOnlyTheTypedText) {
  struct LiteralCase {
    const char* typed;
    const char* other;  // what the text's characters as wildcards would also match
  };
  // Every typed text holds wildcard characters. Where "other" equals the typed text (a[, ], and
  // the empty text), the negative check below is skipped.
  const LiteralCase cases[] = {
      {"a?c", "abc"}, {"10#", "105"}, {"[ab]", "a"},     {"x*", "xyz"}, {"[!x]", "y"},
      {"a[", "a["},   {"]", "]"},     {"*?#[", "abc1["}, {"", ""},
  };
  for (const LiteralCase& c : cases) {
    const QString typed = QString::fromUtf8(c.typed);
    // Names the typed text in every failure inside this loop iteration.
    SCOPED_TRACE(c.typed);
    const QString pattern = Jet::Text::likeLiteral(typed);
    EXPECT_TRUE(Jet::Text::like(typed, pattern)) << pattern.toStdString();
    // The literal pattern only takes the wildcards out, so matching still ignores case.
    EXPECT_TRUE(Jet::Text::like(typed.toUpper(), pattern));
    if (QString::fromUtf8(c.other) != typed) {
      EXPECT_FALSE(Jet::Text::like(QString::fromUtf8(c.other), pattern));
    }
  }
  // Each of *, ?, [ and # is wrapped in brackets as a one-member set, and the letters stay as
  // typed.
  EXPECT_EQ(Jet::Text::likeLiteral(QStringLiteral("a*b?[#")), QStringLiteral("a[*]b[?][[][#]"));
  // With the second argument true, * is kept as a wildcard while ?, [ and # are still bracketed.
  EXPECT_EQ(Jet::Text::likeLiteral(QStringLiteral("a*b?[#"), true), QStringLiteral("a*b[?][[][#]"));
  // "*n?" becomes "*n[?]": any beginning, an n, then a literal question mark. "Hansen?" matches,
  // and "Hansen" fails for lack of the "?".
  EXPECT_TRUE(Jet::Text::like(QStringLiteral("Hansen?"), Jet::Text::likeLiteral(QStringLiteral("*n?"), true)));
  EXPECT_FALSE(Jet::Text::like(QStringLiteral("Hansen"), Jet::Text::likeLiteral(QStringLiteral("*n?"), true)));
}

// A constant pattern is compiled once per statement; a pattern from a column
// changes from row to row and must be read afresh each time.
TEST(JetText, LikeOverRowsWithFixedAndChangingPatterns) {
  Db d;
  // Column p gives each row its own pattern. One row has a NULL text and another has a NULL
  // pattern.
  d.exec(
      "CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT, p TEXT);"
      "INSERT INTO t (s, p) VALUES ('Æble', 'æ*'), ('øl', 'Ø?'), ('Åben', 'x*'),"
      " ('æbler', '*R'), (NULL, '*'), ('abc', NULL);");
  // 'Æ*' matches Æble and æbler. NOT LIKE counts 3, not 4, because the NULL text gives NULL, which
  // is not true either way. In the third case the row patterns give 1, 1, 0, 1, and the NULL text
  // and NULL pattern give NULL, which coalesce turns into the text 'NULL'.
  runCases(d, {
                  {"SELECT count(*) FROM t WHERE s LIKE 'Æ*'", "2"},
                  {"SELECT count(*) FROM t WHERE s NOT LIKE 'Æ*'", "3"},
                  {"SELECT coalesce(s LIKE p, 'NULL') FROM t ORDER BY id", "1|1|0|1|NULL|NULL"},
              });
}

// Every text a pattern matches lies in the pattern's range under the collation;
// the range is tight for a plain beginning, and no range is given where LIKE
// and the collation fold a letter differently.
TEST(JetText, LikePrefixRangeHoldsEveryMatch) {
  // The texts mix case variants, Danish and other accented letters, ß and ẞ, dotted İ,
  // apostrophes, digit strings on both sides of 8000, and punctuation near letters in code order
  // (@, [, {).
  const QStringList texts = QString::fromUtf8(
                                "han|Han|HANSEN|hansen a/s|Hanne|hao|ham|hamz|h|ha|han!|Hañ|"
                                "øst|Øster|østergaard|ø|åby|Århus|ÅRHUS|æble|Æble|zz|ù|ÿ|"
                                "O'Brien|o'brien|O'BRIENS|Obrien|"
                                "straße|STRASSE|strasse|ẞtrand|İzmir|izmir|"
                                "8000|8000a|7999|8001|"
                                "a|A|b|@|[|{|\xf4\x8f\xbf\xbf")
                                .split(u'|');
  const char* const patterns[] = {"han*", "HAN*", "h*",    "ø*", "Ø?ster*", "å*", "æ*",  "O'Brien", "o'b*",
                                  "str*", "8000", "8000*", "@*", "z*",      "ÿ*", "a#*", "ha[n-o]*"};
  for (const char* p : patterns) {
    const QString pattern = QString::fromUtf8(p);
    QString lower, upper;
    // Every pattern in this list must give a range. lower and upper are output parameters filled
    // by the call.
    ASSERT_TRUE(Jet::Text::likePrefixRange(pattern, lower, upper)) << p;
    for (const QString& t : texts) {
      // Only matching texts are checked: the range may also hold texts the pattern rejects, so it
      // narrows the search and LIKE still decides.
      if (!Jet::Text::like(t, pattern)) continue;
      // The range is half-open: lower is included and upper is excluded, both under compare.
      EXPECT_GE(Jet::Text::compare(t, lower), 0)
          << p << " matches " << t.toStdString() << " below " << lower.toStdString();
      EXPECT_LT(Jet::Text::compare(t, upper), 0)
          << p << " matches " << t.toStdString() << " above " << upper.toStdString();
    }
  }

  QString lower, upper;
  ASSERT_TRUE(Jet::Text::likePrefixRange(QStringLiteral("HAN*"), lower, upper));
  // lower keeps the beginning as typed, and compare ignores case, so "HAN" works as "han". upper
  // is the folded beginning with its last letter raised by one: n becomes o, giving "hao".
  EXPECT_EQ(lower, QStringLiteral("HAN"));
  EXPECT_EQ(upper, QStringLiteral("hao"));
  ASSERT_TRUE(Jet::Text::likePrefixRange(QStringLiteral("a?c"), lower, upper));
  // The beginning stops at the first wildcard, so for a?c it is only "a", and upper is "b".
  EXPECT_EQ(lower, QStringLiteral("a"));
  EXPECT_EQ(upper, QStringLiteral("b"));
  // å sorts after ø: its range must not end at the code point after it (æ).
  ASSERT_TRUE(Jet::Text::likePrefixRange(QString::fromUtf8("å*"), lower, upper));
  EXPECT_GT(Jet::Text::compare(upper, QString::fromUtf8("åzzz")), 0);

  // There is no range when the pattern opens with a wildcard or is empty, or when the beginning
  // holds ß, İ or the ﬁ ligature anywhere: "straße*" is refused although ß is not its first
  // letter.
  for (const char* p : {"*sen*", "?an", "#1", "[a-c]*", "", "ß*", "straße*", "İ*", "ﬁ*"})
    EXPECT_FALSE(Jet::Text::likePrefixRange(QString::fromUtf8(p), lower, upper)) << p;
}

// A beginning and '*' alone needs no LIKE when every text of its range matches:
// not when a letter whose folding expands (ß, ligatures, ẚ, ẗ ...) can give
// part of the beginning, nor when å sorts inside the bound.
TEST(JetText, APrefixRangeIsWholeOnlyWhenEveryTextInItMatches) {
  struct WholeCase {
    const char* pattern;
    bool whole;
  };
  // "whole" holds only for a literal beginning followed by nothing but stars ("HAN**" counts). A
  // missing star, a ? or a text after the star rules it out. Beginnings that an expanding fold or
  // å's place can reach are expected false, except å* itself.
  const WholeCase cases[] = {
      {"han*", true},   {"HAN**", true},  {"Jensen*", true},  {"Æ*", true},   {"8000*", true}, {"O'B*", true},
      {"han", false},   {"han?*", false}, {"han*sen", false}, {"h*", false},  // ẖ folds to h and a mark
      {"a*", false},    {"ha*", false},   {"st*", false},     {"ss*", false}, {"ff*", false},  {"fi*", false},
      {"hans*", false}, {"ø*", false},    {"å*", true},       {"ä*", false},  {"bet*", false},
  };
  // Texts that fold in every way the beginnings above can meet.
  const QStringList texts = QString::fromUtf8(
                                "han|Han|HANSEN|hansen a/s|hanß|Hanſ|hao|ham|h|ha|hẖan|ẖan|hẚn|Hañ|hańs|"
                                "jensen|JENSEN|jensens|jenſen|Jenßen|"
                                "a|A|ẚ|ab|st|ﬆ|ﬅr|ss|ß|ẞ|ff|ﬀ|ﬁ|fi|ﬃ|"
                                "æble|Æble|ø|Ø|øl|å|Å|åby|ä|Äble|æ|ç|"
                                "8000|8000a|80001|7999|8001|o'brien|O'BRIEN|ob|"
                                "bet|beta|betẗ|bẹt|hans|Hansen|hansẞ|hanſ")
                                .split(u'|');
  for (const WholeCase& c : cases) {
    const QString pattern = QString::fromUtf8(c.pattern);
    QString lower, upper;
    // Starting the flag at the opposite of the expectation makes the test fail unless
    // likePrefixRange actually writes it.
    bool whole = !c.whole;
    const bool ranged = Jet::Text::likePrefixRange(pattern, lower, upper, &whole);
    ASSERT_TRUE(ranged) << c.pattern;
    EXPECT_EQ(whole, c.whole) << c.pattern;
    // For a range that is not whole, only the flag is checked.
    if (!whole) continue;
    for (const QString& t : texts) {
      // For a whole range, being in the range must equal matching in both directions: no text in
      // the range that LIKE rejects, and no match outside it.
      const bool inRange = Jet::Text::compare(t, lower) >= 0 && Jet::Text::compare(t, upper) < 0;
      EXPECT_EQ(inRange, Jet::Text::like(t, pattern)) << c.pattern << " " << t.toStdString();
    }
  }
}

}  // namespace
