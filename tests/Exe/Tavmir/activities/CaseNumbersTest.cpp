// Case numbers: the user's id and the counter with at least seven digits, the
// counter row made by a user's first case, and two programs on one file that
// never get the same number.
#include "CaseNumbers.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "SessionFixture.h"

#include <sqlite3.h>

namespace {

class CaseNumbersTest : public SessionFixture {
 protected:
  static Jet::Database& db() { return *DatabaseContext::instance().Database(); }
  // Returns the first column of the first row, or an invalid QVariant when the query gives no row.
  static QVariant value(const QString& sql) {
    const auto rows = db().Select(sql).rows;
    return rows.empty() ? QVariant() : rows.front().front();
  }
};

// Format pads the counter with zeros to seven digits after the prefix: 41 gives "AB0000041", while
// 12345678 already has eight digits and is written in full, not cut.
TEST_F(CaseNumbersTest, FormatsTheCounterWithAtLeastSevenDigits) {
  struct Case {
    long long counter;
    const char* number;
  };
  for (const Case& c :
       {Case{1, "AB0000001"}, Case{41, "AB0000041"}, Case{9999999, "AB9999999"}, Case{12345678, "AB12345678"}})
    EXPECT_EQ(CaseNumbers::Format(QStringLiteral("AB"), c.counter), QString::fromLatin1(c.number)) << c.counter;
}

TEST_F(CaseNumbersTest, TheFirstCaseMakesTheRowAndEachTakeCountsOn) {
  // The first Take for an id makes its counter row and returns 1; the third argument lands in
  // brugernummer, as the "7/2" row shows, and each id keeps its own counter.
  EXPECT_EQ(CaseNumbers::Take(db(), QStringLiteral("AB"), 7), QStringLiteral("AB0000001"));
  EXPECT_EQ(CaseNumbers::Take(db(), QStringLiteral("AB"), 7), QStringLiteral("AB0000002"));
  EXPECT_EQ(CaseNumbers::Take(db(), QStringLiteral("CD"), 8), QStringLiteral("CD0000001"));
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM bruger_sagsnummer")).toInt(), 2);
  EXPECT_EQ(value(QStringLiteral("SELECT brugernummer & '/' & snummer FROM bruger_sagsnummer WHERE Id = 'AB'")),
            QStringLiteral("7/2"));
  // A counter past seven digits is written in full.
  db().Execute(QStringLiteral("UPDATE bruger_sagsnummer SET snummer = 12345677 WHERE Id = 'AB'"));
  EXPECT_EQ(CaseNumbers::Take(db(), QStringLiteral("AB"), 7), QStringLiteral("AB12345678"));
}

TEST_F(CaseNumbersTest, TwoProgramsOnOneFileGetDifferentNumbers) {
  // Takes alternate between this connection and a second one; separate counters would repeat
  // numbers, so six distinct numbers up to AB0000006 show one shared counter with none skipped.
  auto other = Jet::Database::Open(dataPath + QStringLiteral("target.mdb"));
  QStringList numbers;
  for (int i = 0; i < 3; ++i) {
    numbers << CaseNumbers::Take(db(), QStringLiteral("AB"), 7);
    numbers << CaseNumbers::Take(*other, QStringLiteral("AB"), 7);
  }
  other->Close();
  numbers.sort();
  numbers.removeDuplicates();
  EXPECT_EQ(numbers.size(), 6);
  EXPECT_EQ(numbers.last(), QStringLiteral("AB0000006"));
}

TEST_F(CaseNumbersTest, ACounterThatCannotBeWrittenGivesNoNumber) {
  CaseNumbers::Take(db(), QStringLiteral("AB"), 7);
  // A trigger that aborts every update of the counter table makes the write fail; Take must then
  // throw and leave the counter at 1.
  ASSERT_EQ(sqlite3_exec(db().handle(),
                         "CREATE TRIGGER refuse_counter BEFORE UPDATE ON bruger_sagsnummer BEGIN SELECT "
                         "RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The trigger was created through the raw SQLite handle, outside the wrapper, so the wrapper is
  // told the schema changed.
  db().schemaChanged();
  EXPECT_THROW(CaseNumbers::Take(db(), QStringLiteral("AB"), 7), std::exception);
  EXPECT_EQ(value(QStringLiteral("SELECT snummer FROM bruger_sagsnummer WHERE Id = 'AB'")).toInt(), 1);
}

}  // namespace
