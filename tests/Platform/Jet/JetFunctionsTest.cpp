// The Jet functions, operator helpers and aggregates, called the way the SQL
// translator writes them (jet_<name>) on a raw SQLite connection.
#include "JetFunctionTable.h"
#include "JetTestSql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <ctime>

namespace {

using JetTestSql::Db;

// One check for runCases: the expression is run on its own as a SELECT and its result text is
// compared with expected, exactly unless expected is an error prefix.
struct Case {
  const char* expr;      // an expression; run as SELECT <expr>
  const char* expected;  // "ERROR: <start of the message>" for an error
};

// All cases in the list share one connection, so they are evaluated in order on the same Db. Each
// result comes back from Db::column as text. An expectation such as "NULL" or "1" is therefore
// compared as the text column gives, not as a typed value.
void runCases(const std::vector<Case>& cases) {
  Db d;
  for (const Case& c : cases) {
    // Only "SELECT " is put in front, so expr must be a bare expression with no FROM and no
    // trailing semicolon. Cases that need a table are written as full statements elsewhere (see
    // Aggregates).
    const QString got = d.column(QStringLiteral("SELECT ") + QString::fromUtf8(c.expr));
    const QString want = QString::fromUtf8(c.expected);
    // Error messages are matched by prefix, so "ERROR: Overflow" passes whatever detail follows
    // the message's start. A normal result must match in full, including leading spaces and case.
    if (want.startsWith(QLatin1String("ERROR: ")))
      EXPECT_TRUE(got.startsWith(want)) << c.expr << " gave " << got.toStdString();
    else
      EXPECT_EQ(got, want) << c.expr;
  }
}

// Checks three things. Each kJetFunctions entry is reachable as jet_<lowercased name> with its
// minimum argument count. The aggregates run. Argument counts outside a function's range are
// refused. Clock functions cannot be used in an index.
TEST(JetFunctions, EveryTableFunctionIsRegisteredWithItsArity) {
  Db d;
  for (const Jet::FunctionSpec& entry : Jet::kJetFunctions) {
    QStringList args;
    // Only minArgs is probed, with that many NULLs. An entry named Left with minArgs 2 becomes
    // SELECT jet_left(NULL,NULL). The upper bound of the arity is tested for two functions below.
    for (int i = 0; i < entry.minArgs; ++i) args << QStringLiteral("NULL");
    // The name is taken from Latin-1 and lowercased because the SQL side calls the functions as
    // jet_<name> in lower case. SQLite function names are case-insensitive in any case.
    const QString sql = QStringLiteral("SELECT jet_%1(%2)")
                            .arg(QString::fromLatin1(entry.name.data(), entry.name.size()).toLower(), args.join(u','));
    sqlite3_stmt* st = nullptr;
    // The statement is only prepared, never stepped. Preparing fails if no function of that name
    // accepts that many arguments. Because the function is never run, NULL arguments that it would
    // refuse at run time cannot make this check fail.
    EXPECT_EQ(sqlite3_prepare_v2(d.db, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK)
        << sql.toStdString() << ": " << sqlite3_errmsg(d.db);
    // Runs whether or not prepare succeeded. sqlite3_finalize on a null statement does nothing.
    sqlite3_finalize(st);
  }
  // The aggregates are checked separately by running them once over the single row of a SELECT
  // without FROM. Passing only needs the result not to be an error.
  for (const char* agg : {"first", "last", "stdev", "stdevp", "var", "varp"}) {
    const QString sql = QStringLiteral("SELECT jet_%1(1)").arg(QLatin1String(agg));
    EXPECT_EQ(d.column(sql).startsWith(u"ERROR"), false) << agg;
  }
  // Arity of the functions that take a varying number of arguments.
  EXPECT_TRUE(d.column(QStringLiteral("SELECT jet_mid('abc')")).startsWith(u"ERROR: Wrong number"));
  // jet_instr takes two to four arguments (the start and compare forms in TextFunctions), so five
  // must be refused. Either a prepare or a run error passes, since only "ERROR" is checked.
  EXPECT_TRUE(d.column(QStringLiteral("SELECT jet_instr(1, 'a', 'b', 1, 1)")).startsWith(u"ERROR"));
  // Deterministic functions may index an expression; the clock may not.
  d.exec("CREATE TABLE t (d TEXT); CREATE INDEX t_year ON t (jet_year(d));");
  // SQLite refuses a non-deterministic function in an index expression. The jet_year index on the
  // line above must succeed, and this one must fail, so jet_now is not registered as
  // deterministic. Db::column returns the failure as "ERROR..." text.
  EXPECT_TRUE(d.column(QStringLiteral("CREATE INDEX t_now ON t (jet_now())")).startsWith(u"ERROR"));
}

// Most functions give NULL when a needed argument is NULL. Several handle NULL on purpose. jet_nz
// gives its second argument, or empty text when it has none. The is-functions give 0 or 1. jet_iif
// treats a NULL condition as false. jet_switch skips a NULL condition. jet_concat drops NULL
// operands but stays NULL when all are NULL.
TEST(JetFunctions, NullGoesThroughExceptWhereItIsHandled) {
  // jet_nz(0, 'x') gives "0": only NULL is replaced, not zero or other falsy values. jet_iif(1,
  // NULL, 'no') returns the chosen NULL branch as it is.
  runCases({
      {"jet_len(NULL)", "NULL"},
      {"jet_left(NULL, 2)", "NULL"},
      {"jet_mid('abc', NULL)", "NULL"},
      {"jet_ucase(NULL)", "NULL"},
      {"jet_year(NULL)", "NULL"},
      {"jet_dateadd('d', 1, NULL)", "NULL"},
      {"jet_format(NULL, 'yyyy')", "NULL"},
      {"jet_clng(NULL)", "NULL"},
      {"jet_instr(NULL, 'a')", "NULL"},
      {"jet_nz(NULL, 'x')", "x"},
      {"jet_nz(NULL)", ""},
      {"typeof(jet_nz(NULL))", "text"},
      {"jet_nz(0, 'x')", "0"},
      {"jet_isnull(NULL)", "1"},
      {"jet_isnull('')", "0"},
      {"jet_isnumeric(NULL)", "0"},
      {"jet_isdate(NULL)", "0"},
      {"jet_iif(NULL, 'yes', 'no')", "no"},
      {"jet_iif(1, NULL, 'no')", "NULL"},
      {"jet_switch(NULL, 'a', 1, 'b')", "b"},
      {"jet_choose(NULL, 'a')", "NULL"},
      {"jet_cvar(NULL)", "NULL"},
      {"jet_concat(NULL, NULL)", "NULL"},
      {"jet_concat('a', NULL, 'b')", "ab"},
      {"jet_intdiv(NULL, 2)", "NULL"},
  });
}

// A condition is true when nonzero (-1 and 1 alike) or when it is the text 'True'. Other text is a
// type mismatch. jet_switch needs condition/value pairs: jet_switch(1,'a',0) has an odd count and
// fails, and no true condition gives NULL. jet_choose truncates its index (2.9 picks the 2nd item)
// and gives NULL outside 1..count.
TEST(JetFunctions, LogicAndTests) {
  // jet_isnumeric trims spaces and takes exponents and &H hex. It refuses a comma decimal and
  // empty text. jet_isdate takes ISO dates, m/d/yyyy and a bare time, refuses an impossible day
  // such as Feb 30, and gives 0 for a plain number even though other date functions read numbers
  // as serials.
  runCases({
      {"jet_iif(1, 'a', 'b')", "a"},
      {"jet_iif(0, 'a', 'b')", "b"},
      {"jet_iif(-1, 'a', 'b')", "a"},
      {"jet_iif('True', 'a', 'b')", "a"},
      {"jet_iif('abc', 'a', 'b')", "ERROR: Data type mismatch"},
      {"jet_switch(0, 'a', 1, 'b')", "b"},
      {"jet_switch(0, 'a')", "NULL"},
      {"jet_switch(1, 'a', 0)", "ERROR: Invalid procedure call or argument"},
      {"jet_choose(2, 'a', 'b', 'c')", "b"},
      {"jet_choose(2.9, 'a', 'b', 'c')", "b"},
      {"jet_choose(0, 'a', 'b')", "NULL"},
      {"jet_choose(4, 'a', 'b', 'c')", "NULL"},
      {"jet_isnumeric('12.5')", "1"},
      {"jet_isnumeric(' -12 ')", "1"},
      {"jet_isnumeric('1e3')", "1"},
      {"jet_isnumeric('&H1F')", "1"},
      {"jet_isnumeric('12a')", "0"},
      {"jet_isnumeric('')", "0"},
      {"jet_isnumeric('12,5')", "0"},
      {"jet_isnumeric(7)", "1"},
      {"jet_isdate('2026-01-05')", "1"},
      {"jet_isdate('2026-01-05 14:05:09')", "1"},
      {"jet_isdate('1/5/2026')", "1"},
      {"jet_isdate('14:05')", "1"},
      {"jet_isdate('2026-02-30')", "0"},
      {"jet_isdate('abc')", "0"},
      {"jet_isdate(46027)", "0"},
  });
}

// Positions are 1-based and count UTF-16 units. An emoji has length 2, while Æ or ø counts as 1.
// Text comparison is case-insensitive by default, for non-ASCII letters too. Compare mode 0 is
// binary, so jet_instr(1,'abcABC','B',0) skips 'b' and finds 5, and jet_strcomp('a','B',0) is 1
// because 'a' (97) sorts after 'B' (66).
TEST(JetFunctions, TextFunctions) {
  // jet_chr, jet_asc and jet_string with a number use a single-byte code page: 128 is €, 150 an en
  // dash, and a character outside it asks as 63. jet_trim strips spaces only, so a tab stays and
  // the length of tab+'a ' trimmed is 2. jet_str gives non-negatives a leading space. jet_hex
  // shows -1 as 16-bit FFFF and -65536 as 32-bit FFFF0000. jet_hex(2.5) rounds to 2. jet_replace's
  // result starts at its start argument ('abcabc' from 3 gives 'caBc'), and its count limits the
  // replacements.
  runCases({
      {"jet_left('Æblegrød', 4)", "Æble"},
      {"jet_left('abc', 10)", "abc"},
      {"jet_left('abc', -1)", "ERROR: Invalid procedure call or argument"},
      {"jet_right('Æblegrød', 4)", "grød"},
      {"jet_mid('Æblegrød', 5)", "grød"},
      {"jet_mid('abcdef', 2, 3)", "bcd"},
      {"jet_mid('abc', 5)", ""},
      {"jet_mid('abc', 0)", "ERROR: Invalid procedure call or argument"},
      {"jet_len('Æblegrød')", "8"},
      {"jet_len('😀')", "2"},
      {"jet_len(12345)", "5"},
      {"jet_len(1.5)", "3"},
      {"jet_len('')", "0"},
      {"jet_instr('Æblegrød', 'GRØD')", "5"},
      {"jet_instr(3, 'abcabc', 'b')", "5"},
      {"jet_instr(1, 'abcABC', 'B', 0)", "5"},
      {"jet_instr(1, 'abcABC', 'B', 1)", "2"},
      {"jet_instr('abc', '')", "1"},
      {"jet_instr('', 'a')", "0"},
      {"jet_instr('abc', 'x')", "0"},
      {"jet_instr(0, 'abc', 'a')", "ERROR: Invalid procedure call or argument"},
      {"jet_instrrev('abcabc', 'bc')", "5"},
      {"jet_instrrev('abcabc', 'bc', 5)", "2"},
      {"jet_instrrev('abcabc', 'BC', -1, 0)", "0"},
      {"jet_instrrev('abc', 'a', 0)", "ERROR: Invalid procedure call or argument"},
      {"'[' || jet_trim('  a b  ') || ']'", "[a b]"},
      {"'[' || jet_ltrim('  a  ') || ']'", "[a  ]"},
      {"'[' || jet_rtrim('  a  ') || ']'", "[  a]"},
      {"length(jet_trim(char(9) || 'a '))", "2"},
      {"jet_ucase('æblegrød i ørsted å straße')", "ÆBLEGRØD I ØRSTED Å STRAßE"},
      {"jet_lcase('ÆØÅ ÜBER')", "æøå über"},
      {"'[' || jet_space(3) || ']'", "[   ]"},
      {"jet_space(-1)", "ERROR: Invalid procedure call or argument"},
      {"jet_string(3, 'xy')", "xxx"},
      {"jet_string(3, 65)", "AAA"},
      {"jet_string(2, 128)", "€€"},
      {"jet_string(2, '')", "ERROR: Invalid procedure call or argument"},
      {"jet_replace('aXbxc', 'x', '-')", "a-b-c"},
      {"jet_replace('aXbxc', 'x', '-', 1, -1, 0)", "aXb-c"},
      {"jet_replace('abcabc', 'b', 'B', 3)", "caBc"},
      {"jet_replace('aaaa', 'a', 'b', 1, 2)", "bbaa"},
      {"jet_replace('Ærø', 'æ', 'Ae')", "Aerø"},
      {"jet_replace('abc', '', 'x')", "abc"},
      {"jet_replace('abc', 'b', 'x', 9)", ""},
      {"jet_strcomp('æble', 'ÆBLE')", "0"},
      {"jet_strcomp('a', 'B')", "-1"},
      {"jet_strcomp('a', 'B', 0)", "1"},
      {"jet_strcomp('zebra', 'ål')", "-1"},
      {"jet_strcomp(NULL, 'a')", "NULL"},
      {"jet_strreverse('Ærø😀')", "😀ørÆ"},
      {"jet_chr(65)", "A"},
      {"jet_chr(124)", "|"},
      {"jet_chr(128)", "€"},
      {"jet_chr(150)", "–"},
      {"jet_chr(230)", "æ"},
      {"jet_chr(216)", "Ø"},
      {"hex(jet_chr(0))", "00"},
      {"jet_chr(256)", "ERROR: Invalid procedure call or argument"},
      {"jet_chr(-1)", "ERROR: Invalid procedure call or argument"},
      {"jet_chr('x')", "ERROR: Data type mismatch"},
      {"jet_chrw(8364)", "€"},
      {"jet_chrw(229)", "å"},
      {"jet_asc('€uro')", "128"},
      {"jet_asc('æ')", "230"},
      {"jet_asc('Ω')", "63"},
      {"jet_asc('')", "ERROR: Invalid procedure call or argument"},
      {"jet_ascw('€')", "8364"},
      {"jet_str(5)", " 5"},
      {"jet_str(-5)", "-5"},
      {"jet_str(1.5)", " 1.5"},
      {"jet_hex(255)", "FF"},
      {"jet_hex(-1)", "FFFF"},
      {"jet_hex(-65536)", "FFFF0000"},
      {"jet_hex(2.5)", "2"},
  });
}

// Conversions round halves to even. jet_clng(2.5) is 2, jet_clng(3.5) is 4 and jet_clng(-2.5) is
// -2. Date text converts to its day serial: 12:00 on 2026-01-05 is 46027.5 in jet_cdbl, and
// jet_clng rounds that to the even 46028. jet_cint is 16-bit, so 32767.5 rounds to 32768 and
// overflows. jet_cbyte accepts only 0..255.
TEST(JetFunctions, Conversions) {
  // jet_ccur returns whole ten-thousandths, rounding half to even at the fifth decimal. 1.00005 is
  // 10000.5 units and becomes 10000; 1.00015 is 10001.5 and becomes 10002. jet_val skips spaces
  // inside the digits ('  12 34abc' gives 1234), stops at a second point, and reads &HFFFF as
  // 16-bit -1. jet_cdate(-1.5) takes the day before 1899-12-30 and still adds the half day
  // forward, giving 12:00.
  runCases({
      {"jet_val('  12 34abc')", "1234"},
      {"jet_val('1.5e2x')", "150"},
      {"jet_val('-3.5 kr')", "-3.5"},
      {"jet_val('1.2.3')", "1.2"},
      {"jet_val('&HFF')", "255"},
      {"jet_val('&HFFFF')", "-1"},
      {"jet_val('abc')", "0"},
      {"jet_val('')", "0"},
      {"jet_val(7.25)", "7.25"},
      {"jet_clng(2.5)", "2"},
      {"jet_clng(3.5)", "4"},
      {"jet_clng(-2.5)", "-2"},
      {"jet_clng('12.5')", "12"},
      {"jet_clng(' 42 ')", "42"},
      {"jet_clng(2147483647)", "2147483647"},
      {"jet_clng(2147483648)", "ERROR: Overflow"},
      {"jet_clng('abc')", "ERROR: Data type mismatch"},
      {"jet_clng('2026-01-05 12:00:00')", "46028"},
      {"jet_cint(1.5)", "2"},
      {"jet_cint(32767.5)", "ERROR: Overflow"},
      {"jet_cint(-32768)", "-32768"},
      {"jet_cbyte(255)", "255"},
      {"jet_cbyte(256)", "ERROR: Overflow"},
      {"jet_cbyte(-1)", "ERROR: Overflow"},
      {"jet_cdbl('1.25')", "1.25"},
      {"jet_cdbl('1e3')", "1000"},
      {"jet_cdbl('2026-01-05 12:00:00')", "46027.5"},
      {"jet_cdbl('')", "ERROR: Data type mismatch"},
      {"jet_csng(0.1)", "0.1"},
      {"jet_csng(1.23456789)", "1.234568"},
      // money in SQL is its ten-thousandths
      {"jet_ccur(1.23456)", "12346"},
      {"jet_ccur(1.00005)", "10000"},
      {"jet_ccur(1.00015)", "10002"},
      {"jet_ccur('1234567890123.4567')", "12345678901234567"},
      {"jet_ccur(7)", "70000"},
      {"jet_ccur(1e20)", "ERROR: Overflow"},
      {"jet_ccur('922337203685477.5808')", "ERROR: Overflow"},
      {"jet_cdec(3)", "3"},
      {"jet_cbool('True')", "1"},
      {"jet_cbool('false')", "0"},
      {"jet_cbool(-1)", "1"},
      {"jet_cbool(0.0)", "0"},
      {"jet_cbool('x')", "ERROR: Data type mismatch"},
      {"jet_cstr(1.5)", "1.5"},
      {"jet_cstr(2.0)", "2"},
      {"jet_cstr(1e20)", "1E+20"},
      {"jet_cstr(0.1 + 0.2)", "0.3"},
      {"jet_cstr('abc')", "abc"},
      {"jet_cstr('2026-01-05 00:00:00')", "2026-01-05"},
      {"jet_cstr('1899-12-30 14:05:09')", "14:05:09"},
      {"jet_cstr('2026-01-05 14:05:09')", "2026-01-05 14:05:09"},
      {"jet_cdate('1/5/2026')", "2026-01-05 00:00:00"},
      {"jet_cdate('2026-01-05 9:05')", "2026-01-05 09:05:00"},
      {"jet_cdate('14:05')", "1899-12-30 14:05:00"},
      {"jet_cdate(46027.5)", "2026-01-05 12:00:00"},
      {"jet_cdate(-1.5)", "1899-12-29 12:00:00"},
      {"jet_cdate('abc')", "ERROR: Data type mismatch"},
      {"jet_cdate(1e9)", "ERROR: Overflow"},
      {"jet_cvar('x')", "x"},
  });
}

// jet_int floors (-1.5 gives -2) while jet_fix truncates (-1.5 gives -1). jet_int keeps a date as
// a date, dropping its time. jet_round rounds half to even: 0.125 to 0.12, 0.375 to 0.38. Negative
// decimals are refused. jet_sqr returns an integer when the root is whole, else a real.
TEST(JetFunctions, Numbers) {
  runCases({
      {"jet_int(-1.5)", "-2"},
      {"jet_int(1.9)", "1"},
      {"jet_fix(-1.5)", "-1"},
      {"jet_int('2026-01-05 14:05:09')", "2026-01-05 00:00:00"},
      {"jet_int('7.5')", "7"},
      {"jet_abs(-3)", "3"},
      {"jet_abs(-2.5)", "2.5"},
      {"jet_sgn(-0.5)", "-1"},
      {"jet_sgn(0)", "0"},
      {"jet_round(2.5)", "2"},
      {"jet_round(3.5)", "4"},
      {"jet_round(-2.5)", "-2"},
      {"jet_round(0.125, 2)", "0.12"},
      {"jet_round(0.375, 2)", "0.38"},
      {"jet_round(1234.5678, 2)", "1234.57"},
      {"jet_round(1, -1)", "ERROR: Invalid procedure call or argument"},
      {"jet_sqr(16)", "4"},
      {"jet_sqr(-1)", "ERROR: Invalid procedure call or argument"},
      {"typeof(jet_sqr(16))", "integer"},
      {"typeof(jet_sqr(2))", "real"},
  });
}

// jet_concat writes numbers as jet_cstr does (2.0 as "2", 1e20 as "1E+20"). jet_intdiv rounds both
// operands half to even first, then truncates toward zero: 7.5 becomes 8 and 8/2 is 4; 6.5 becomes
// 6, giving 3; -7/2 is -3. A divisor of 0.4 rounds to 0, hence division by zero. jet_mod takes the
// dividend's sign, and 5.5 rounds to 6, so 6 mod 2 is 0.
TEST(JetFunctions, OperatorHelpers) {
  // jet_date_add_days adds fractional days: 06:00 plus 1.25 days is 12:00 the next day.
  // jet_date_diff_days is first minus second in days and may be fractional or negative. January 1
  // to March 1 is -59. Text it cannot read as a date is a type mismatch.
  runCases({
      {"jet_concat('a', 1, 2.5, 2.0)", "a12.52"},
      {"jet_concat(1e20)", "1E+20"},
      {"jet_concat('Æ', 'ø')", "Æø"},
      {"jet_intdiv(7, 2)", "3"},
      {"jet_intdiv(-7, 2)", "-3"},
      {"jet_intdiv(7.5, 2)", "4"},
      {"jet_intdiv(6.5, 2)", "3"},
      {"jet_intdiv('9', 2)", "4"},
      {"jet_intdiv(1, 0)", "ERROR: Division by zero"},
      {"jet_intdiv(1, 0.4)", "ERROR: Division by zero"},
      {"jet_mod(7, 3)", "1"},
      {"jet_mod(-7, 3)", "-1"},
      {"jet_mod(7, -3)", "1"},
      {"jet_mod(5.5, 2)", "0"},
      {"jet_mod(1, 0)", "ERROR: Division by zero"},
      {"jet_pow(2, 10)", "1024"},
      {"jet_pow(2, 0.5)", "1.4142135623731"},
      {"jet_pow(-2, 3)", "-8"},
      {"jet_pow(-8, 0.5)", "ERROR: Invalid procedure call or argument"},
      {"jet_pow(0, -1)", "ERROR: Division by zero"},
      {"jet_date_add_days('2026-01-31 00:00:00', 1)", "2026-02-01 00:00:00"},
      {"jet_date_add_days('2026-01-31 06:00:00', 1.25)", "2026-02-01 12:00:00"},
      {"jet_date_add_days('2026-01-01 00:00:00', -1)", "2025-12-31 00:00:00"},
      {"jet_date_add_days('1/31/2026', 1)", "2026-02-01 00:00:00"},
      {"jet_date_add_days('x', 1)", "ERROR: Data type mismatch"},
      {"jet_date_diff_days('2026-01-02 12:00:00', '2026-01-01 00:00:00')", "1.5"},
      {"jet_date_diff_days('2026-01-01 00:00:00', '2026-03-01 00:00:00')", "-59"},
  });
}

// A plain number is read as a day serial (46027 is in 2026). An impossible month in date text is a
// type mismatch. jet_dateserial carries overflow: month 13 is the next January, month 0 the
// previous December, and day 0 the last day of the month before, which is 29 in 2024. Years 26 and
// 99 map to 2026 and 1999. jet_timeserial carries 90 minutes into the hour and 25 hours into the
// day after 1899-12-30.
TEST(JetFunctions, DatePartsAndSerials) {
  // Optional firstday arguments shift the numbering. With Monday first (2), a Sunday is weekday 7
  // and weekday 1 is named "Mon". A firstday of 9 is refused. The abbreviate flag 1 gives "Dec"
  // for month 12.
  runCases({
      {"jet_year('2026-01-05 14:05:09')", "2026"},
      {"jet_month('2026-01-05 14:05:09')", "1"},
      {"jet_day('2026-01-05 14:05:09')", "5"},
      {"jet_hour('2026-01-05 14:05:09')", "14"},
      {"jet_minute('2026-01-05 14:05:09')", "5"},
      {"jet_second('2026-01-05 14:05:09')", "9"},
      {"jet_year(46027)", "2026"},
      {"jet_hour('14:05')", "14"},
      {"jet_year('abc')", "ERROR: Data type mismatch"},
      {"jet_year('2026-13-01 00:00:00')", "ERROR: Data type mismatch"},
      {"jet_weekday('2026-01-04')", "1"},
      {"jet_weekday('2026-01-04', 2)", "7"},
      {"jet_weekday('2026-01-05', 2)", "1"},
      {"jet_weekday('2026-01-05', 9)", "ERROR: Invalid procedure call or argument"},
      {"jet_datevalue('2026-01-05 14:05:09')", "2026-01-05 00:00:00"},
      {"jet_timevalue('2026-01-05 14:05:09')", "1899-12-30 14:05:09"},
      {"jet_dateserial(2026, 1, 5)", "2026-01-05 00:00:00"},
      {"jet_dateserial(2026, 13, 1)", "2027-01-01 00:00:00"},
      {"jet_dateserial(2026, 0, 1)", "2025-12-01 00:00:00"},
      {"jet_dateserial(2026, 3, 0)", "2026-02-28 00:00:00"},
      {"jet_dateserial(2024, 3, 0)", "2024-02-29 00:00:00"},
      {"jet_dateserial(2026, 1, -1)", "2025-12-30 00:00:00"},
      {"jet_dateserial(2026, 2, 31)", "2026-03-03 00:00:00"},
      {"jet_dateserial(26, 1, 5)", "2026-01-05 00:00:00"},
      {"jet_dateserial(99, 1, 5)", "1999-01-05 00:00:00"},
      {"jet_dateserial(10000, 1, 1)", "ERROR: Invalid procedure call or argument"},
      {"jet_timeserial(14, 5, 9)", "1899-12-30 14:05:09"},
      {"jet_timeserial(0, 90, 0)", "1899-12-30 01:30:00"},
      {"jet_timeserial(25, 0, 0)", "1899-12-31 01:00:00"},
      {"jet_monthname(1)", "January"},
      {"jet_monthname(12, 1)", "Dec"},
      {"jet_monthname(13)", "ERROR: Invalid procedure call or argument"},
      {"jet_weekdayname(1)", "Sunday"},
      {"jet_weekdayname(1, 1, 2)", "Mon"},
      {"jet_weekdayname(7, 0, 2)", "Sunday"},
  });
}

// Month, quarter and year steps keep the time and clamp the day to the target month's last day:
// Jan 31 plus one month gives Feb 28, or Feb 29 in 2024. Interval letters are case-insensitive.
// 'y' and 'w' step days, and 'ww' steps weeks. A fractional count is truncated, so 1.9 days adds
// one. A bare time sits on 1899-12-30, so 23:59:45 plus 30 s lands on 1899-12-31.
TEST(JetFunctions, DateAddClampsMonthEndsAndKeepsTheTime) {
  runCases({
      {"jet_dateadd('m', 1, '2026-01-31')", "2026-02-28 00:00:00"},
      {"jet_dateadd('m', 1, '2024-01-31 08:30:00')", "2024-02-29 08:30:00"},
      {"jet_dateadd('m', -1, '2026-03-31')", "2026-02-28 00:00:00"},
      {"jet_dateadd('M', 12, '2026-01-15')", "2027-01-15 00:00:00"},
      {"jet_dateadd('yyyy', 1, '2024-02-29')", "2025-02-28 00:00:00"},
      {"jet_dateadd('q', 1, '2026-11-30')", "2027-02-28 00:00:00"},
      {"jet_dateadd('d', -1, '2026-03-01')", "2026-02-28 00:00:00"},
      {"jet_dateadd('y', 1, '2026-12-31')", "2027-01-01 00:00:00"},
      {"jet_dateadd('w', 1, '2026-01-03')", "2026-01-04 00:00:00"},
      {"jet_dateadd('ww', 2, '2026-01-01')", "2026-01-15 00:00:00"},
      {"jet_dateadd('h', 25, '2026-01-01 00:00:00')", "2026-01-02 01:00:00"},
      {"jet_dateadd('n', -1, '2026-01-01 00:00:00')", "2025-12-31 23:59:00"},
      {"jet_dateadd('s', 30, '23:59:45')", "1899-12-31 00:00:15"},
      {"jet_dateadd('d', 1.9, '2026-01-01')", "2026-01-02 00:00:00"},
      {"jet_dateadd('d', 1, 46027)", "2026-01-06 00:00:00"},
      {"jet_dateadd('x', 1, '2026-01-01')", "ERROR: Invalid procedure call or argument"},
      {"jet_dateadd('yyyy', 8000, '2026-01-01')", "ERROR: Invalid procedure call or argument"},
      {"jet_dateadd('d', 1, 'soon')", "ERROR: Data type mismatch"},
  });
}

// Counts boundaries crossed, not whole units elapsed. From Dec 31 to Jan 1 is one year, and
// 23:59:59 to the next midnight is one day. The result is negative when the second date is
// earlier. 'w' counts whole 7-day spans, so 13 days give 1 and 14 give 2. 'ww' counts week starts:
// Saturday to Sunday is 1 by default and 0 with firstday 2. Hours are counted straight across
// 1899-12-30. A firstweek of 4 is refused.
TEST(JetFunctions, DateDiffCountsBoundaries) {
  runCases({
      {"jet_datediff('yyyy', '2026-12-31', '2027-01-01')", "1"},
      {"jet_datediff('yyyy', '2026-01-01', '2026-12-31 23:59:59')", "0"},
      {"jet_datediff('yyyy', '2027-01-01', '2026-12-31')", "-1"},
      {"jet_datediff('q', '2026-03-31', '2026-04-01')", "1"},
      {"jet_datediff('m', '2026-01-31', '2026-02-01')", "1"},
      {"jet_datediff('m', '2026-01-01', '2026-01-31')", "0"},
      {"jet_datediff('d', '2026-01-01 23:59:59', '2026-01-02 00:00:00')", "1"},
      {"jet_datediff('d', '2026-01-01 00:00:00', '2026-01-01 23:59:59')", "0"},
      {"jet_datediff('d', '2026-03-01', '2026-02-01')", "-28"},
      {"jet_datediff('y', '2026-01-01', '2026-01-10')", "9"},
      {"jet_datediff('w', '2026-01-01', '2026-01-14')", "1"},
      {"jet_datediff('w', '2026-01-01', '2026-01-15')", "2"},
      {"jet_datediff('w', '2026-01-15', '2026-01-01')", "-2"},
      // 2026-01-03 is a Saturday, 2026-01-04 a Sunday.
      {"jet_datediff('ww', '2026-01-03', '2026-01-04')", "1"},
      {"jet_datediff('ww', '2026-01-04', '2026-01-10')", "0"},
      {"jet_datediff('ww', '2026-01-03', '2026-01-04', 2)", "0"},
      {"jet_datediff('ww', '2026-01-04', '2026-01-05', 2)", "1"},
      {"jet_datediff('h', '2026-01-01 10:59:59', '2026-01-01 11:00:00')", "1"},
      {"jet_datediff('h', '2026-01-01 10:00:00', '2026-01-01 10:59:59')", "0"},
      {"jet_datediff('h', '1899-12-29 23:00:00', '1899-12-30 01:00:00')", "2"},
      {"jet_datediff('n', '10:00:59', '10:01:00')", "1"},
      {"jet_datediff('s', '2026-01-01 00:00:00', '2026-01-02 00:00:01')", "86401"},
      {"jet_datediff('d', '2026-01-01', '2026-01-02', 1, 3)", "1"},
      {"jet_datediff('d', '2026-01-01', '2026-01-02', 1, 4)", "ERROR: Invalid procedure call or argument"},
  });
}

// 'y' is the day of the year, so Feb 1 is 32. By default weeks start on Sunday and week 1 holds 1
// January. That is why the Sunday 2026-01-04 opens week 2 and Dec 31 falls in week 53. With
// firstweek 3, days before the first full week belong to the previous year's last week, so that
// Saturday is week 52.
TEST(JetFunctions, DatePart) {
  runCases({
      {"jet_datepart('yyyy', '2026-05-01')", "2026"},
      {"jet_datepart('q', '2026-05-01')", "2"},
      {"jet_datepart('m', '2026-05-01')", "5"},
      {"jet_datepart('y', '2026-02-01')", "32"},
      {"jet_datepart('d', '2026-02-01')", "1"},
      {"jet_datepart('w', '2026-01-04')", "1"},
      {"jet_datepart('w', '2026-01-04', 2)", "7"},
      {"jet_datepart('h', '2026-01-01 13:14:15')", "13"},
      {"jet_datepart('n', '2026-01-01 13:14:15')", "14"},
      {"jet_datepart('s', '2026-01-01 13:14:15')", "15"},
      // Weeks: the week of 1 January is week 1 by default.
      {"jet_datepart('ww', '2026-01-01')", "1"},
      {"jet_datepart('ww', '2026-01-04')", "2"},
      {"jet_datepart('ww', '2026-12-31')", "53"},
      // Monday first and the first four-day week: the ISO week numbers.
      {"jet_datepart('ww', '2027-01-01', 2, 2)", "53"},
      {"jet_datepart('ww', '2024-12-30', 2, 2)", "1"},
      {"jet_datepart('ww', '2026-01-05', 2, 2)", "2"},
      // The first full week.
      {"jet_datepart('ww', '2026-01-03', 1, 3)", "52"},
      {"jet_datepart('ww', '2026-01-04', 1, 3)", "1"},
  });
}

// In custom date formats, 'm' after an hour or before seconds means minutes, so 'hh:mm' gives
// 14:05 and 'mm:ss' gives 05:09; 'n' is always minutes. The C++ "\\h" reaches SQL as one
// backslash, which prints the next character literally, and quoted text is copied. AM/PM keeps the
// case it is written in. 'y' is the day of the year (125) and 'q' the quarter. With no format, the
// text is jet_cstr's.
TEST(JetFunctions, Format) {
  // Number sections are positive;negative;zero, so '0;(0)' shows -5 as (5). '#' shows no digit for
  // zero, and '#.##' keeps a bare trailing point. '%' multiplies by 100. Rounding here is half
  // away from zero, so 2.5 gives "3" where jet_clng gives 2. -0.001 rounds to zero and loses its
  // sign. Text that is not a number passes through unchanged.
  runCases({
      // dates: custom
      {"jet_format('2026-01-05 14:05:09', 'yyyy-mm-dd hh:nn:ss')", "2026-01-05 14:05:09"},
      {"jet_format('2026-01-05 14:05:09', 'dd/mm/yyyy')", "05/01/2026"},
      {"jet_format('2026-01-05 14:05:09', 'd. mmmm yyyy')", "5. January 2026"},
      {"jet_format('2026-01-05', 'ddd dddd mmm m')", "Mon Monday Jan 1"},
      {"jet_format('2026-01-05 14:05:09', 'h:nn AM/PM')", "2:05 PM"},
      {"jet_format('2026-01-05 00:05:09', 'h:nn am/pm')", "12:05 am"},
      {"jet_format('2026-01-05 14:05:09', 'hh:mm')", "14:05"},
      {"jet_format('2026-01-05 14:05:09', 'mm:ss')", "05:09"},
      {"jet_format('2026-01-05 14:05:09', 'hh\\hnn')", "14h05"},
      {"jet_format('2026-01-05', '\"Uge \"ww')", "Uge 2"},
      {"jet_format('2026-05-05', 'yy q y')", "26 2 125"},
      {"jet_format('2026-01-05', 'dddddd')", "Monday, January 5, 2026"},
      {"jet_format(46027.5, 'yyyy-mm-dd hh:nn')", "2026-01-05 12:00"},
      // dates: named
      {"jet_format('2026-01-05 14:05:09', 'General Date')", "2026-01-05 14:05:09"},
      {"jet_format('2026-01-05', 'general date')", "2026-01-05"},
      {"jet_format('14:05:09', 'General Date')", "14:05:09"},
      {"jet_format('2026-01-05 14:05:09', 'Long Date')", "Monday, January 5, 2026"},
      {"jet_format('2026-01-05 14:05:09', 'Medium Date')", "05-Jan-26"},
      {"jet_format('2026-01-05 14:05:09', 'Short Date')", "2026-01-05"},
      {"jet_format('2026-01-05 14:05:09', 'Long Time')", "14:05:09"},
      {"jet_format('2026-01-05 14:05:09', 'Medium Time')", "02:05 PM"},
      {"jet_format('2026-01-05 14:05:09', 'Short Time')", "14:05"},
      {"jet_format('2026-01-05 14:05:09')", "2026-01-05 14:05:09"},
      // numbers: custom
      {"jet_format(1234.5, '0.00')", "1234.50"},
      {"jet_format(1234.5, '#,##0.00')", "1,234.50"},
      {"jet_format(1234567, '#,##0')", "1,234,567"},
      {"jet_format(999.999, '#,##0.00')", "1,000.00"},
      {"jet_format(-1234.5, '#,##0.00')", "-1,234.50"},
      {"jet_format(42, '00000')", "00042"},
      {"jet_format(123456, '00000')", "123456"},
      {"jet_format(2.5, '0')", "3"},
      {"jet_format(1234.5, '0')", "1235"},
      {"jet_format(0.256, '0.0%')", "25.6%"},
      {"jet_format(5, '#.##')", "5."},
      {"jet_format(5.1, '0.0#')", "5.1"},
      {"jet_format(5.125, '0.0#')", "5.13"},
      {"jet_format(0, '#')", ""},
      {"jet_format(-5, '0;(0)')", "(5)"},
      {"jet_format(0, '0;-0;\"nul\"')", "nul"},
      {"jet_format(-0.001, '0.00')", "0.00"},
      {"jet_format(1234, '\"kr \"#,##0.00')", "kr 1,234.00"},
      {"jet_format(5551234, '000-0000')", "555-1234"},
      {"jet_format('12.5', '0.00')", "12.50"},
      {"jet_format('abc', '0.00')", "abc"},
      {"jet_format(1.5)", "1.5"},
      {"jet_format('abc')", "abc"},
      // numbers: named
      {"jet_format(1234.5, 'General Number')", "1234.5"},
      {"jet_format(1234.5, 'Currency')", "1,234.50"},
      {"jet_format(0.5, 'Fixed')", "0.50"},
      {"jet_format(1234.5, 'Standard')", "1,234.50"},
      {"jet_format(0.5, 'Percent')", "50.00%"},
      {"jet_format(12345.678, 'Scientific')", "1.23E+04"},
      {"jet_format(0.00012, '0.0E-00')", "1.2E-04"},
      {"jet_format(1, 'Yes/No')", "Yes"},
      {"jet_format(0, 'Yes/No')", "No"},
      {"jet_format(-1, 'True/False')", "True"},
      {"jet_format(0, 'On/Off')", "Off"},
  });
}

// The clock functions return the stored text form. jet_date is midnight of today and jet_time is
// the time on 1899-12-30.
TEST(JetFunctions, ClockFunctionsGiveTheStoredForms) {
  Db d;
  // Static so the pattern is compiled once. The anchors require exactly the stored form, with
  // nothing before or after it.
  static const QRegularExpression stored(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
  const QString now = d.column(QStringLiteral("SELECT jet_now()"));
  const QString date = d.column(QStringLiteral("SELECT jet_date()"));
  const QString time = d.column(QStringLiteral("SELECT jet_time()"));
  EXPECT_TRUE(stored.match(now).hasMatch()) << now.toStdString();
  EXPECT_TRUE(date.endsWith(QLatin1String(" 00:00:00"))) << date.toStdString();
  EXPECT_TRUE(stored.match(date).hasMatch());
  EXPECT_TRUE(time.startsWith(QLatin1String("1899-12-30 "))) << time.toStdString();
  // QDateTime::fromString without a zone gives local time, so this checks that jet_now reads the
  // local wall clock. secsTo is positive when the current time is later, and the test only bounds
  // it above by 5 seconds.
  EXPECT_EQ(QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss")).secsTo(QDateTime::currentDateTime()) < 5,
            true);
}

// Dates are naive: adding an hour across the night clocks change gives the
// next wall-clock hour whatever the machine's time zone.
TEST(JetFunctions, DateArithmeticIgnoresDaylightSaving) {
  // Kept so the zone can be put back after the cases. isNull tells an unset TZ from one set to
  // empty text, and the two are restored differently.
  const QByteArray oldTz = qgetenv("TZ");
  qputenv("TZ", "Europe/Copenhagen");
  // The C library reads TZ only when tzset runs, so without it local-time conversions in this
  // process could keep the old zone.
  tzset();
  // The expected values are plain wall-clock arithmetic on the nights this zone changes its
  // clocks. Any conversion through local time would move them by an hour or refuse the skipped
  // hour.
  runCases({
      {"jet_dateadd('h', 1, '2026-03-29 01:30:00')", "2026-03-29 02:30:00"},
      {"jet_dateadd('h', 24, '2026-03-28 12:00:00')", "2026-03-29 12:00:00"},
      {"jet_datediff('h', '2026-10-25 00:00:00', '2026-10-25 06:00:00')", "6"},
      {"jet_hour('2026-03-29 02:30:00')", "2"},
      {"jet_cdate('3/29/2026 2:30')", "2026-03-29 02:30:00"},
      {"jet_date_add_days('2026-03-28 02:30:00', 1)", "2026-03-29 02:30:00"},
  });
  // runCases only uses non-fatal EXPECTs, so this restore is reached even when a case fails.
  if (oldTz.isNull())
    qunsetenv("TZ");
  else
    qputenv("TZ", oldTz);
  // Applies the restored zone so later tests in the same process see the original zone.
  tzset();
}

// Group a holds NULL,2,4,4 and group b holds 4,5,5,7,9,NULL, in id order. The non-NULL values
// 2,4,4,4,5,5,7,9 have mean 5 and squared deviations summing to 32. varp is 32/8 = 4 and stdevp 2,
// while var is 32/7 ≈ 4.5714 and stdev ≈ 2.138. One value gives stdev NULL but stdevp 0. No rows
// gives NULL.
TEST(JetFunctions, Aggregates) {
  Db d;
  d.exec(
      "CREATE TABLE n (id INTEGER PRIMARY KEY, g TEXT, v);"
      "INSERT INTO n (g, v) VALUES ('a', NULL), ('a', 2), ('a', 4), ('a', 4), ('b', 4),"
      " ('b', 5), ('b', 5), ('b', 7), ('b', 9), ('b', NULL);");
  // jet_first and jet_last take the first and last row as fed, NULLs included: rows 1 and 10 have
  // NULL v, so both results are NULL. Row order comes from the ORDER BY in each subquery. Text
  // that is not a number makes jet_stdev a type mismatch.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"SELECT jet_first(v) FROM (SELECT v FROM n ORDER BY id)", "NULL"},
      {"SELECT jet_last(v) FROM (SELECT v FROM n ORDER BY id)", "NULL"},
      {"SELECT jet_first(v) FROM (SELECT v FROM n WHERE id > 1 ORDER BY id)", "2"},
      {"SELECT jet_last(v) FROM (SELECT v FROM n WHERE id < 10 ORDER BY id)", "9"},
      {"SELECT jet_first(g) || jet_last(g) FROM (SELECT g FROM n ORDER BY id)", "ab"},
      {"SELECT jet_first(v) FROM n WHERE 0", "NULL"},
      {"SELECT jet_varp(v) FROM n", "4"},
      {"SELECT jet_stdevp(v) FROM n", "2"},
      {"SELECT jet_var(v) FROM n", "4.57142857142857"},
      {"SELECT jet_stdev(v) FROM n", "2.1380899352994"},
      {"SELECT jet_stdev(v) FROM n WHERE id = 2", "NULL"},
      {"SELECT jet_stdevp(v) FROM n WHERE id = 2", "0"},
      {"SELECT jet_var(v) FROM n WHERE 0", "NULL"},
      {"SELECT g || ':' || jet_last(v) FROM (SELECT * FROM n WHERE v IS NOT NULL ORDER BY id) "
       "GROUP BY g ORDER BY g",
       "a:4|b:9"},
      {"SELECT jet_stdev(x) FROM (SELECT 'abc' AS x UNION ALL SELECT 1)", "ERROR: Data type mismatch"},
  };
  // The same check as runCases, but against full statements and with the looser "ERROR" prefix.
  for (const auto& [sql, expected] : cases) {
    const QString got = d.column(QString::fromUtf8(sql));
    if (QString::fromUtf8(expected).startsWith(u"ERROR"))
      EXPECT_TRUE(got.startsWith(QString::fromUtf8(expected))) << sql << " gave " << got.toStdString();
    else
      EXPECT_EQ(got, QString::fromUtf8(expected)) << sql;
  }
}

}  // namespace
