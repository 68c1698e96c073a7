// The rules of a case and its postings as tables: the checks before a case is
// stored, the checks of a posting row, and a typed time read as minutes.
#include "CaseRules.h"

#include <gtest/gtest.h>

namespace {

using namespace CaseRules;

// Each row starts from a complete case, changes one or two fields, and expects a failure key and
// the field to focus. An empty key with CaseField::Unchanged means the case passes.
TEST(CaseRules, TheFirstMissingFieldOfACaseFails) {
  // The whole case passes every check, so each row's failure comes only from that row's own
  // change.
  const CaseValues whole{QStringLiteral("KQ0000001"), QDate(2026, 12, 13), 7, QStringLiteral("K-7"), 1, 1, 2};
  struct Case {
    const char* name;
    std::function<void(CaseValues&)> change;
    const char* key;
    // Where the form should put focus. The missing customer number fails with
    // CaseField::Unchanged, so that failure moves focus to no field.
    CaseField focus;
  };
  const Case cases[] = {
      {"whole", [](CaseValues&) {}, "", CaseField::Unchanged},
      {"no number", [](CaseValues& c) { c.caseNo = QStringLiteral("  "); }, "TimeReg.NoCaseNumber", CaseField::CaseNo},
      {"no creation date", [](CaseValues& c) { c.created = QVariant(); }, "Text.51", CaseField::Created},
      {"no customer", [](CaseValues& c) { c.customer = QVariant(); }, "Text.112", CaseField::Customer},
      {"no customer number", [](CaseValues& c) { c.customerNumber.clear(); }, "Text.128", CaseField::Unchanged},
      {"no creator", [](CaseValues& c) { c.createdBy = QVariant(); }, "TimeReg.NoCreator", CaseField::CreatedBy},
      {"no one responsible", [](CaseValues& c) { c.responsible = QVariant(); }, "Text.207", CaseField::Responsible},
      {"no type", [](CaseValues& c) { c.caseType = QVariant(); }, "Text.208", CaseField::CaseType},
      // The first check wins.
      {"no customer nor type",
       [](CaseValues& c) {
         c.customer = QVariant();
         c.caseType = QVariant();
       },
       "Text.112", CaseField::Customer},
  };
  for (const Case& c : cases) {
    // The complete case is copied for every row, so one row's change never leaks into the next.
    CaseValues v = whole;
    c.change(v);
    // Only the first failing check is reported. With both customer and type missing, the
    // customer's key comes back, so the customer is checked before the type.
    const CaseFailure f = ValidateCase(v);
    EXPECT_EQ(f.key, QString::fromLatin1(c.key)) << c.name;
    EXPECT_EQ(f.focus, c.focus) << c.name;
  }
}

// A point and a comma are read alike ("1,5" gives 1.5), and spaces around the text are trimmed.
// Empty, slashed, negative or non-numeric text gives no value. The key filter lets '/' through
// even though "1/2" is then refused as a time.
TEST(CaseRules, ATypedTimeIsMinutesWithAPointOrAComma) {
  struct Case {
    const char* typed;
    // An empty optional means the typed text is refused.
    std::optional<double> minutes;
  };
  for (const Case& c : {Case{"45", 45.0}, Case{"1,5", 1.5}, Case{"7.5", 7.5}, Case{" 30 ", 30.0}, Case{"", {}},
                        Case{"1/2", {}}, Case{"-5", {}}, Case{"x", {}}})
    EXPECT_EQ(MinutesOfText(QString::fromLatin1(c.typed)), c.minutes) << c.typed;
  // `*key` takes the single character of each one-letter string.
  for (const char* key : {"0", "9", ".", ",", "/"}) EXPECT_TRUE(TimeKeyAccepted(QChar::fromLatin1(*key))) << key;
  for (const char* key : {"a", "-", " ", "+"}) EXPECT_FALSE(TimeKeyAccepted(QChar::fromLatin1(*key))) << key;
}

TEST(CaseRules, APostingRowIsCheckedColumnByColumn) {
  // A posting that passes: job, employee id, a day-month-year date, time in minutes and result.
  const PostingValues whole{QStringLiteral("10"), QStringLiteral("AB"), QStringLiteral("13-12-2026"),
                            QStringLiteral("45"), QStringLiteral("x")};
  struct Case {
    const char* name;
    std::function<void(PostingValues&)> change;
    const char* key;
    // The grid column to mark, or -1 when the row passes. A missing result is reported at column
    // 5, so no check in this table points at column 4.
    int column;
  };
  // 999 passes while 1000 and five digits fail with the same key, so the top of the range is 999
  // inclusive. A day that does not exist fails like a blank date, so the date text is parsed, not
  // just tested for emptiness.
  const Case cases[] = {
      {"whole", [](PostingValues&) {}, "", -1},
      {"a part of a minute", [](PostingValues& r) { r.time = QStringLiteral("1,5"); }, "", -1},
      {"the most minutes", [](PostingValues& r) { r.time = QStringLiteral("999"); }, "", -1},
      {"job 0", [](PostingValues& r) { r.job = QStringLiteral("0"); }, "Text.47", 0},
      {"no employee", [](PostingValues& r) { r.id.clear(); }, "Text.246", 1},
      {"no such day", [](PostingValues& r) { r.date = QStringLiteral("32-01-2026"); }, "Text.51", 2},
      {"no date", [](PostingValues& r) { r.date.clear(); }, "Text.51", 2},
      {"no time", [](PostingValues& r) { r.time.clear(); }, "Text.48", 3},
      {"five digits", [](PostingValues& r) { r.time = QStringLiteral("12345"); }, "TimeReg.TimeRange", 3},
      {"above 999", [](PostingValues& r) { r.time = QStringLiteral("1000"); }, "TimeReg.TimeRange", 3},
      {"not a number", [](PostingValues& r) { r.time = QStringLiteral("1/2"); }, "TimeReg.TimeRange", 3},
      {"no result", [](PostingValues& r) { r.result = QStringLiteral(" "); }, "Text.49", 5},
  };
  for (const Case& c : cases) {
    PostingValues v = whole;
    c.change(v);
    // CheckPosting stops at the first failing column and reports its key and column.
    const PostingFailure f = CheckPosting(v);
    EXPECT_EQ(f.key, QString::fromLatin1(c.key)) << c.name;
    EXPECT_EQ(f.column, c.column) << c.name;
  }
}

}  // namespace
