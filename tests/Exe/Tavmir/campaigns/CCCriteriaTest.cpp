// The criteria of saved customer and contact queries: the conditions a
// criterion's values make (a table of cases on the columns of the catalogue),
// refused bounds, the left-to-right combination of a query's criteria, and the
// counts the conditions give on the template database.
#include "CCCriteria.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kSep = QString(QChar(0x00CA));

class CCCriteriaTest : public WindowFixture {
 protected:
  CCCriteriaTest() { textLanguage = 1; }
  const CCCriteria::Column& column(const char* table, const char* field) {
    if (catalogue_.empty()) catalogue_ = CCCriteria::Catalogue(database());
    const CCCriteria::Column* c = CCCriteria::Find(catalogue_, QString::fromUtf8(table), QString::fromUtf8(field));
    if (!c) throw std::runtime_error(std::string("not in the catalogue: ") + field);
    return *c;
  }
  std::vector<CCCriteria::Column> catalogue_;
};

struct ClauseCase {
  const char* name;
  const char* table;
  const char* field;
  CCCriteria::Input input;
  const char* clause;
  const char* s1;
  const char* s2;
  const char* m;
  int i;
};

// Keys and texts are parallel lists, so the key at a given index goes with the text at the same
// index. The caption is always set here, while range() leaves it empty.
CCCriteria::Input list(int mode, QStringList keys, QStringList texts, bool orNotStated = false,
                       bool requireAll = false) {
  CCCriteria::Input in;
  in.mode = mode;
  in.keys = keys;
  in.texts = texts;
  in.orNotStated = orNotStated;
  in.requireAll = requireAll;
  in.orNotStatedCaption = QStringLiteral("or not stated");
  return in;
}
// The bounds are passed through untouched. The " 2000 " case shows that BuildClause itself trims
// them, giving '2000'.
CCCriteria::Input range(const char* lower, const char* upper, bool orNotStated = false) {
  CCCriteria::Input in;
  in.mode = CCCriteria::Range;
  in.lower = QString::fromUtf8(lower);
  in.upper = QString::fromUtf8(upper);
  in.orNotStated = orNotStated;
  return in;
}
// Passing a default QDate() leaves that end of the span open, as the "created from" case shows.
CCCriteria::Input dates(QDate after, QDate before) {
  CCCriteria::Input in;
  in.mode = CCCriteria::DateSpan;
  in.after = after;
  in.before = before;
  return in;
}
CCCriteria::Input letters(const char* l) {
  CCCriteria::Input in;
  in.mode = CCCriteria::Priority;
  in.letters = QString::fromLatin1(l);
  return in;
}
// Takes a copy and changes only the salesperson flag. With it off, a salesperson list matches by
// name through a subquery on [User] instead of by the pointer column.
CCCriteria::Input byName(CCCriteria::Input in) {
  in.contactSalespersonByNumber = false;
  return in;
}

TEST_F(CCCriteriaTest, CriteriaMakeTheirConditionsAndStoredValues) {
  const QString sep = kSep;
  const ClauseCase cases[] = {
      {"trade codes", "kunder", "Firma_branche", list(2, {"3", "7"}, {"Retail", "Shipping"}),
       "([Firma_branche] IN (3, 7))", "0", "",
       "3\xC3\x8A"
       "7",
       0},
      {"trade codes or not stated", "kunder", "Firma_branche", list(2, {"3", "7"}, {"Retail", "Shipping"}, true),
       "([Firma_branche] IN (3, 7)) OR (('' & [Firma_branche]) = '') OR ([Firma_branche]=0)", "1", "", nullptr, 0},
      {"no trade chosen", "kunder", "Firma_branche", list(2, {}, {}), "(1=2)", "0", "", "", 0},
      {"created in March", "kunder", "Firma_Oprettet", dates(QDate(2026, 3, 1), QDate(2026, 3, 31)),
       "(Firma_Oprettet >= #03/01/2026#) AND (Firma_Oprettet < #04/01/2026#)", "46082", "46112", "", 0},
      {"created from", "kunder", "Firma_Oprettet", dates(QDate(2026, 3, 1), QDate()),
       "(Firma_Oprettet >= #03/01/2026#)", "46082", "", "", 0},
      {"postcode range", "kunder", "Firma_Postnummer", range(" 2000 ", "2999"),
       "(Firma_Postnummer >= '2000') AND (Firma_Postnummer <= '2999')", "2000", "2999", "", 0},
      {"quote in a bound", "kunder", "Firma_Postnummer", range("O'B", ""), "(Firma_Postnummer >= 'O''B')", "O'B", "",
       "", 0},
      {"number range or not stated", "kunder", "Firma_antal_ansatte", range("10", "", true),
       "(Firma_antal_ansatte >= 10) OR (('' & [Firma_antal_ansatte]) = '')", "10", "", "", 1},
      {"priorities", "kunder", "Firma_prio", letters("CA"), "(Firma_prio IN ('A', 'C'))", "", "",
       "A\xC3\x8A"
       "C",
       0},
      {"text codes", "kontakt", "Kontakt_Postnummer", range("", ""), "(1=2)", "", "", "", 0},
      {"contact column or not stated", "kontakt", "Kontakt_Postnummer", range("", "", true),
       "(1=2) OR ((('' & [Kontakt_Postnummer]) = '') AND NOT ([Kontakt_nummer] IS Null))", "", "", "", 1},
      {"contact's salesperson", "kontakt", "Kontakt_Sælger", list(2, {"3", "5"}, {"A - Ann", "B - Bo"}, true),
       "([Kontakt_Peger_til_sælger] IN (3, 5)) OR (([Kontakt_Peger_til_sælger] IS Null) AND NOT ([Kontakt_nummer] "
       "IS Null))",
       "1", "", nullptr, 0},
      {"contact's salesperson by name", "kontakt", "Kontakt_Sælger", byName(list(2, {"3", "5"}, {"A", "B"})),
       "([Kontakt_Sælger] IN (SELECT User_Navn FROM [User] WHERE [User_Nummer] IN (3, 5)))", "0", "", nullptr, 0},
      {"no salesperson by name or not stated", "kontakt", "Kontakt_Sælger", byName(list(2, {}, {}, true)),
       "(1=2) OR ((('' & [Kontakt_Sælger]) = '') AND NOT ([Kontakt_nummer] IS Null))", "1", "", nullptr, 0},
      {"groups, any", "kunder", "firma_gruppe", list(1, {"1", "2"}, {"VIP", "Nord"}),
       "(('\xC3\x8A' & [firma_gruppe]) LIKE '*\xC3\x8AVIP\xC3\x8A*') OR (('\xC3\x8A' & [firma_gruppe]) LIKE "
       "'*\xC3\x8ANord\xC3\x8A*')",
       "0", "", nullptr, 0},
      {"groups, all, with a pattern character", "kunder", "firma_gruppe",
       list(1, {"1", "2"}, {"VIP", "A*"}, false, true),
       "(('\xC3\x8A' & [firma_gruppe]) LIKE '*\xC3\x8AVIP\xC3\x8A*') AND (('\xC3\x8A' & [firma_gruppe]) LIKE "
       "'*\xC3\x8A"
       "A[*]\xC3\x8A*')",
       "0", "", nullptr, 1},
  };
  for (const ClauseCase& c : cases) {
    // Tags every failure inside the loop with the case name, because all cases share one test.
    SCOPED_TRACE(c.name);
    const auto built = CCCriteria::BuildClause(column(c.table, c.field), c.input);
    EXPECT_TRUE(built.ok);
    EXPECT_EQ(built.clause, QString::fromUtf8(c.clause));
    EXPECT_EQ(built.s1, QString::fromUtf8(c.s1));
    EXPECT_EQ(built.s2, QString::fromUtf8(c.s2));
    // nullptr means this case does not check m.
    if (c.m) {
      EXPECT_EQ(built.m, QString::fromUtf8(c.m));
    }
    EXPECT_EQ(built.i, c.i);
    // Every condition is one the engine runs.
    EXPECT_TRUE(CCCriteria::TestText(database(), built.clause).startsWith(QStringLiteral("Record(s) ")))
        << CCCriteria::TestText(database(), built.clause).toStdString();
  }
}

// Each case gives input its column cannot accept: a non-number bound for a number column, trailing
// SQL text, a word as a date bound, and a list key that is not a bare number.
TEST_F(CCCriteriaTest, ABoundThatIsNoValueOfItsColumnIsRefused) {
  const struct {
    const char* field;
    CCCriteria::Input input;
  } cases[] = {
      {"Firma_antal_ansatte", range("1x", "")},
      {"Firma_antal_ansatte", range("", "5; DROP")},
      {"Firma_Oprettet",
       [] {
         // A range-mode input aimed at a date column, so the word "yesterday" has to be read as a
         // date and is refused.
         auto in = range("yesterday", "");
         in.mode = CCCriteria::Range;
         return in;
       }()},
      {"Firma_branche", list(2, {"3 OR 1=1"}, {"x"})},
  };
  for (const auto& c : cases) {
    const auto built = CCCriteria::BuildClause(column("kunder", c.field), c.input);
    EXPECT_FALSE(built.ok) << c.field;
    // A refused input gives no clause and carries a non-empty reason instead.
    EXPECT_TRUE(built.clause.isEmpty());
    EXPECT_FALSE(built.refused.isEmpty());
  }
}

TEST_F(CCCriteriaTest, TheCatalogueHoldsTheEditorsColumnsTypedByTheTables) {
  // The lookup ignores case, but the field returned keeps the catalogue's own spelling.
  EXPECT_EQ(column("kunder", "firma_postnummer").field, QStringLiteral("Firma_Postnummer"));
  EXPECT_EQ(column("kunder", "Firma_Postnummer").type, CCCriteria::kTypeText);
  EXPECT_EQ(column("kunder", "Firma_Postnummer").length, 15);
  EXPECT_EQ(column("kunder", "Firma_Oprettet").type, CCCriteria::kTypeDate);
  EXPECT_EQ(column("kunder", "Firma_MailStop").type, CCCriteria::kTypeNoPanel);
  EXPECT_EQ(column("kontakt", "kontakt_MailStop").type, CCCriteria::kTypeNoPanel);
  EXPECT_EQ(column("kunder", "Firma_antal_ansatte").type, 3);
  EXPECT_EQ(column("kunder", "egen_20").caption, QStringLiteral("Customer: Own field 20"));
  EXPECT_EQ(column("kontakt", "Kontakt_navn").caption, QStringLiteral("Contact person: Name"));
  // Columns no editor shows are not offered.
  EXPECT_EQ(CCCriteria::Find(catalogue_, QStringLiteral("kunder"), QStringLiteral("Firma_Nummer")), nullptr);
  // Tables outside the customer and contact editors give nullptr as well.
  EXPECT_EQ(CCCriteria::Find(catalogue_, QStringLiteral("user"), QStringLiteral("User_Password")), nullptr);

  const struct {
    const char* table;
    const char* field;
    int mode;
  } views[] = {
      {"kunder", "Firma_branche", 2},   {"kunder", "firma_gruppe", 1},     {"kunder", "Firma_prio", 5},
      {"kunder", "Firma_Oprettet", 3},  {"kunder", "Firma_Postnummer", 4}, {"kunder", "Firma_MailStop", 0},
      {"kontakt", "Kontakt_Sælger", 2}, {"kontakt", "kontakt_ansvar", 1},  {"kunder", "Firma_Peger_til_sælger", 2}};
  // The view mode per column matches the modes the list() cases use: 2 for keyed lists such as
  // trades and salespersons, and 1 for group columns.
  for (const auto& v : views) EXPECT_EQ(CCCriteria::ViewFor(column(v.table, v.field)).mode, v.mode) << v.field;
  EXPECT_EQ(CCCriteria::ViewFor(column("kunder", "Firma_Postnummer")).maxLength, 15);
}

// Combination "3" joins with AND, "1" with OR and "2" with AND NOT; any other value skips the row.
// The first kept row's combination is not used. Each join wraps the running text in parentheses,
// so A, OR B, AND C becomes "((A)) OR (B)" and then "(((A)) OR (B)) AND (C)".
TEST_F(CCCriteriaTest, CriteriaCombineFromLeftToRight) {
  using S = CCCriteria::Stored;
  const struct {
    const char* name;
    std::vector<S> rows;
    const char* expected;
  } cases[] = {
      {"and or and or", {{"3", "A"}, {"1", "B"}, {"3", "C"}, {"1", "D"}}, "((((A)) OR (B)) AND (C)) OR (D)"},
      {"and, or, and not", {{"3", "A"}, {"1", "B"}, {"2", "C"}}, "(((A)) OR (B)) AND NOT (C)"},
      {"one and not", {{"2", "A"}}, "(A)"},
      {"only others", {{"0", "A"}, {"4", "B"}, {"", "C"}, {"x", "D"}}, ""},
      {"others skipped", {{"", "A"}, {"3", "B"}, {"7", "C"}, {"1", "D"}}, "((B)) OR (D)"},
      {"none", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CCCriteria::Combine(c.rows), QString::fromLatin1(c.expected)) << c.name;

  // The stored query's criteria in Sequence order, not in the order they were made.
  exec(QStringLiteral("INSERT INTO CCQCriterias (CCQuery, [Sequence], Combination, Clause) VALUES (4, 2, 1, 'B')"));
  // Query 4's rows are inserted out of order, so CCQWhere has to sort by Sequence for A (Sequence
  // 1) to come before B.
  exec(QStringLiteral("INSERT INTO CCQCriterias (CCQuery, [Sequence], Combination, Clause) VALUES (4, 1, 3, 'A')"));
  // A row of query 5, which must not leak into query 4's condition.
  exec(QStringLiteral("INSERT INTO CCQCriterias (CCQuery, [Sequence], Combination, Clause) VALUES (5, 1, 3, 'X')"));
  EXPECT_EQ(CCCriteria::CCQWhere(database(), 4), QStringLiteral("((A)) OR (B)"));
  // Both a query with no rows and a null id give an empty string.
  EXPECT_EQ(CCCriteria::CCQWhere(database(), 6), QString());
  EXPECT_EQ(CCCriteria::CCQWhere(database(), QVariant()), QString());
}

// Firm 1 has both groups and was created at 16:00 on 31 March. Firm 2 has VIP only and was created
// on 1 April. Firm 3 has both groups and was created on 28 February. Firm 4 has only Syd and no
// date.
TEST_F(CCCriteriaTest, ConditionsCountTheRowsTheySelect) {
  for (const char* sql : {
           "INSERT INTO Kunder (Firma_Nummer, firma_gruppe, Firma_Oprettet) VALUES (1, 'VIP\xC3\x8ANord\xC3\x8A', "
           "#3/31/2026 16:00#)",
           "INSERT INTO Kunder (Firma_Nummer, firma_gruppe, Firma_Oprettet) VALUES (2, 'VIP\xC3\x8A', #4/1/2026#)",
           "INSERT INTO Kunder (Firma_Nummer, firma_gruppe, Firma_Oprettet) VALUES (3, 'Nord\xC3\x8AVIP\xC3\x8A', "
           "#2/28/2026#)",
           "INSERT INTO Kunder (Firma_Nummer, firma_gruppe) VALUES (4, 'Syd\xC3\x8A')",
       })
    exec(QString::fromUtf8(sql));
  // Returns TestText's answer as text, so a count reads "Record(s) n".
  const auto count = [&](const char* table, const char* field, const CCCriteria::Input& in) {
    return CCCriteria::TestText(database(), CCCriteria::BuildClause(column(table, field), in).clause);
  };
  // Requiring all groups gives firms 1 and 3. Requiring any gives firms 1, 2 and 3.
  EXPECT_EQ(count("kunder", "firma_gruppe", list(1, {"1", "2"}, {"VIP", "Nord"}, false, true)),
            QStringLiteral("Record(s) 2"));
  EXPECT_EQ(count("kunder", "firma_gruppe", list(1, {"1", "2"}, {"VIP", "Nord"})), QStringLiteral("Record(s) 3"));
  // Only firm 1 matches: its 16:00 falls before 1 April, and firm 2's 1 April does not.
  EXPECT_EQ(count("kunder", "Firma_Oprettet", dates(QDate(2026, 3, 1), QDate(2026, 3, 31))),
            QStringLiteral("Record(s) 1"));
  // Firms without contacts have no empty contact column.
  EXPECT_EQ(count("kontakt", "Kontakt_Postnummer", range("", "", true)), QStringLiteral("Record(s) 0"));
  // Contact 9 of firm 4 has no postcode, so the "not stated" branch now finds one row.
  exec(QStringLiteral("INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer) VALUES (9, 4)"));
  EXPECT_EQ(count("kontakt", "Kontakt_Postnummer", range("", "", true)), QStringLiteral("Record(s) 1"));
  // A failing condition answers with its error.
  EXPECT_TRUE(CCCriteria::TestText(database(), QStringLiteral("(NoSuchColumn = 1)")).startsWith(u'#'));
}

}  // namespace
