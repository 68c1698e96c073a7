// Money (CURRENCY) is exact to four decimals over its whole range: through
// SQL and through recordsets, in sums and products, refused beyond the range;
// and a file of an earlier build, which held the amounts as doubles, reads the
// same amounts.
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <limits>
#include <ostream>

using namespace Jet;

namespace {

// Each test gets a new database file in its own scratch directory. It holds a table Beløb with a
// CURRENCY column C, a LONG N, and an index named C on C, which the Seek test uses.
class MoneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Held as a member so the directory, and the file in it, outlast the whole test.
    dir = TestSupport::scratchDir();
    path = dir->path() + QStringLiteral("/money.mdb");
    db = Database::Create(path);
    db->Execute(QStringLiteral("CREATE TABLE Beløb (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, C CURRENCY, N LONG)"));
    db->Execute(QStringLiteral("CREATE INDEX C ON Beløb (C)"));
  }

  // The single value of a query, as the engine reads it.
  QVariant scalar(const QString& sql, const std::vector<QVariant>& parameters = {}) {
    // When the result is not exactly one cell, the text "rows: n" is returned instead. The
    // comparison then fails with the row count rather than indexing an empty table. One row with
    // two columns also gives "rows: 1".
    const ResultTable r = db->Select(sql, parameters);
    if (r.rows.size() != 1 || r.rows[0].size() != 1) return QStringLiteral("rows: %1").arg(r.rows.size());
    return r.rows[0][0];
  }

  // What the file holds in C of a row, read past the engine.
  QString stored(int id) {
    // Reads through the raw SQLite handle, past the engine, to show the storage class and value,
    // for example "integer:50000" for 5.
    sqlite3_stmt* s = nullptr;
    // The table name is quoted because this text goes to SQLite unchanged, not through the Jet SQL
    // layer.
    const QByteArray sql = QStringLiteral("SELECT typeof(C) || ':' || C FROM \"Beløb\" WHERE Id = %1").arg(id).toUtf8();
    // Stays "no row" when prepare fails or the row does not exist. Tests use this to prove that
    // nothing was written.
    QString out = QStringLiteral("no row");
    if (sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return out;
  }

  // Returns the JetError number that f throws, or 0 when nothing is thrown. Any other exception
  // goes on to gtest and fails the test.
  static int errorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const JetError& e) {
      return e.number();
    }
    return 0;
  }

  std::unique_ptr<QTemporaryDir> dir;
  QString path;
  // Shared so the last test can reset it, closing the file before it writes to the file directly.
  std::shared_ptr<Database> db;
};

// The amount a money value holds, in ten-thousandths; "not money: ..." for any other value.
QString unitsOf(const QVariant& v) {
  // moneyUnits only yields a value for a money QVariant. A double or integer that merely equals
  // the amount gives "not money: <type> <text>", so these checks prove the kind as well as the
  // amount.
  if (auto u = moneyUnits(v)) return QString::number(*u);
  return QStringLiteral("not money: %1 %2").arg(QString::fromLatin1(v.typeName()), v.toString());
}

struct Amount {
  const char* name;
  const char* text;  // as a Jet SQL literal and as text
  // The amount in ten-thousandths. For example, "42" is 420000.
  qint64 units;
};
// Makes gtest print the case's name instead of raw bytes.
void PrintTo(const Amount& a, std::ostream* os) { *os << a.name; }

// The table spans the whole range. 922337203685477.5807 times 10000 is 9223372036854775807, the
// largest qint64, and the minimum is the smallest. Neither extreme is exactly representable as a
// double.
const Amount kAmounts[] = {
    {"smallest", "0.0001", 1},
    {"thirteenDigits", "1234567890123.4567", Q_INT64_C(12345678901234567)},
    {"maximum", "922337203685477.5807", Q_INT64_C(9223372036854775807)},
    {"minimum", "-922337203685477.5808", std::numeric_limits<qint64>::min()},
    {"negative", "-1234567890123.4567", Q_INT64_C(-12345678901234567)},
    {"negativeSmallest", "-0.0001", -1},
    {"zero", "0", 0},
    {"whole", "42", 420000},
};

class MoneyRoundTrip : public MoneyTest, public ::testing::WithParamInterface<Amount> {};

// The amount is written by six different paths: a literal, a Currency parameter given text or
// money, a recordset given money or text, and an UPDATE from a subquery. Every row must then hold
// the same integer units, and every read must give them back as money.
TEST_P(MoneyRoundTrip, SqlAndRecordsetsKeepEveryDigit) {
  const Amount& a = GetParam();
  const QString literal = QString::fromLatin1(a.text);
  const QString units = QString::number(a.units);

  // A literal, a declared parameter given as text and as money, a recordset given money and text.
  db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C) VALUES (1, %1)").arg(literal));
  // A declared Currency parameter given text must convert from its digits, not through a double.
  db->Execute(QStringLiteral("PARAMETERS p Currency; INSERT INTO Beløb (Id, C) VALUES (2, p)"), {literal});
  db->Execute(QStringLiteral("PARAMETERS p Currency; INSERT INTO Beløb (Id, C) VALUES (3, p)"), {moneyValue(a.units)});
  {
    auto rs = db->OpenRecordset(QStringLiteral("Beløb"), dbOpenDynaset);
    rs->AddNew();
    rs->Fields(QStringLiteral("Id")).SetValue(4);
    rs->Fields(QStringLiteral("C")).SetValue(moneyValue(a.units));
    rs->Update();
    rs->AddNew();
    rs->Fields(QStringLiteral("Id")).SetValue(5);
    rs->Fields(QStringLiteral("C")).SetValue(literal);
    rs->Update();
  }
  // An UPDATE from another row's amount.
  db->Execute(QStringLiteral("INSERT INTO Beløb (Id) VALUES (6)"));
  db->Execute(QStringLiteral("UPDATE Beløb SET C = (SELECT C FROM Beløb WHERE Id = 1) WHERE Id = 6"));
  for (int id = 1; id <= 6; ++id) {
    SCOPED_TRACE(id);
    // Checked on the raw file so that a value that merely reads back right but is stored as a real
    // or as text fails.
    EXPECT_EQ(stored(id), QStringLiteral("integer:") + units);
    EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT C FROM Beløb WHERE Id = %1").arg(id))), units);
  }

  // Found by a literal, by an undeclared parameter, by a comparison and in order.
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C = %1").arg(literal)).toInt(), 6);
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C <> %1").arg(literal)).toInt(), 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C BETWEEN %1 AND %1").arg(literal)).toInt(), 6);
  // The 0.5 in the list is a double. Every row must still match the money amount.
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C IN (%1, 0.5)").arg(literal)).toInt(), 6);
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT Max(C) FROM Beløb"))), units);
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT Min(C) FROM Beløb"))), units);
  // The mean of six equal amounts must stay money and exact, even at the qint64 extremes, which a
  // double could not hold.
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT Avg(C) FROM Beløb"))), units);
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT First(C) FROM Beløb"))), units);
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT Nz(C, 0) FROM Beløb WHERE Id = 1"))), units);
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT IIf(Id = 1, C, 0) FROM Beløb WHERE Id = 1"))), units);
  // & gives the amount's text: 42 becomes "42" and 0.0001 keeps every digit, matching the literal.
  EXPECT_EQ(scalar(QStringLiteral("SELECT C & '' FROM Beløb WHERE Id = 1")).toString(), literal);

  // Through recordsets: read, found, filtered, sorted, sought on the index.
  auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Beløb ORDER BY Id"), dbOpenDynaset);
  EXPECT_EQ(unitsOf(rs->Fields(QStringLiteral("C")).Value()), units);
  rs->FindFirst(QStringLiteral("C = %1").arg(literal));
  EXPECT_FALSE(rs->NoMatch());
  // Filter and sort take effect in the recordset opened from rs on the next line, not in rs
  // itself.
  rs->SetFilter(QStringLiteral("C = %1").arg(literal));
  rs->SetSort(QStringLiteral("C DESC"));
  auto filtered = rs->OpenRecordset();
  EXPECT_FALSE(filtered->EOF());
  EXPECT_EQ(unitsOf(filtered->Fields(QStringLiteral("C")).Value()), units);
  auto snapshot = db->OpenRecordset(QStringLiteral("Beløb"), dbOpenSnapshot);
  EXPECT_EQ(unitsOf(snapshot->Fields(QStringLiteral("C")).Value()), units);
  auto table = db->OpenRecordset(QStringLiteral("Beløb"), dbOpenTable);
  // Uses the index named C made in SetUp. Seek is given a money value and must find the row.
  table->SetIndex(QStringLiteral("C"));
  table->Seek(QStringLiteral("="), {moneyValue(a.units)});
  EXPECT_FALSE(table->NoMatch());
  EXPECT_EQ(unitsOf(table->Fields(QStringLiteral("C")).Value()), units);
}

// Names each instance after Amount::name, for example .../maximum.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyRoundTrip, ::testing::ValuesIn(kAmounts),
                         [](const auto& p) { return std::string(p.param.name); });

// 10000 rows of 0.0001, inserted in one transaction. The exact sum is 10000 units, which prints as
// "1" and compares equal to 1.
TEST_F(MoneyTest, TenThousandSmallestAmountsSumToOneExactly) {
  Transaction tx(*db);
  for (int i = 0; i < 10000; ++i)
    db->Execute(QStringLiteral("PARAMETERS i Long; INSERT INTO Beløb (Id, C) VALUES (i, 0.0001)"),
                std::vector<QVariant>{i});
  tx.Commit();
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT Sum(C) FROM Beløb"))), QStringLiteral("10000"));
  // Money of 10000 units turns to text as "1", with no trailing zeros.
  EXPECT_EQ(scalar(QStringLiteral("SELECT Sum(C) FROM Beløb")).toString(), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C = 0.0001")).toInt(), 10000);
  // The sum is compared with 1 in an outer query, so it must still equal exactly 1 there.
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM (SELECT Sum(C) AS s FROM Beløb) WHERE s = 1")).toInt(), 1);
  // The same sum in a recordset.
  auto rs = db->OpenRecordset(QStringLiteral("SELECT Sum(C) AS Total FROM Beløb"), dbOpenSnapshot);
  EXPECT_EQ(unitsOf(rs->Fields(QStringLiteral("Total")).Value()), QStringLiteral("10000"));
}

// A single expression over a one-row table and its expected rendering.
struct Expression {
  const char* name;
  const char* sql;     // over the row C = 1234567890123.4567, N = 3
  const char* result;  // the amount in ten-thousandths, or "error <n>", or a plain value's text
};
void PrintTo(const Expression& e, std::ostream* os) { *os << e.name; }

// C is 12345678901234567 units and N is 3. C*N is 37037036703703701. C*CCur(0.5) is
// 6172839450617283.5 units, which rounds to the even 6172839450617284. Int(CCur(-2.5)) floors to
// -3, that is -30000 units. Money mixed with a double gives a double. Overflows report error 6.
const Expression kExpressions[] = {
    {"sumOfTwo", "C + C", "24691357802469134"},
    {"plusWhole", "C + 1", "12345678901244567"},
    {"plusLong", "C + N", "12345678901264567"},
    {"minus", "C - CCur(0.0001)", "12345678901234566"},
    {"minusDouble", "CCur(2.5) - 0.5", "2"},  // money and a double: a double
    {"negated", "-C", "-12345678901234567"},
    {"timesWhole", "C * N", "37037036703703701"},
    {"timesMoney", "C * CCur(0.5)", "6172839450617284"},  // 0.00005 rounds half to the even
    {"product", "CCur(1.0001) * CCur(1.0001)", "10002"},  // 1.00020001
    {"ccurOfText", "CCur('0.00015')", "2"},
    {"abs", "Abs(-C)", "12345678901234567"},
    {"intOfSmall", "Int(CCur(-2.5))", "-30000"},
    {"division", "C / 2", "617283945061.7284"},  // a double
    {"overflowSum", "C + CCur('922337203685477.5807')", "error 6"},
    {"overflowProduct", "C * 1000", "error 6"},
    {"overflowNegation", "-CCur('-922337203685477.5808')", "error 6"},
    {"overflowCCur", "CCur(1e20)", "error 6"},
};

class MoneyExpressions : public MoneyTest, public ::testing::WithParamInterface<Expression> {};

TEST_P(MoneyExpressions, ComputeExactlyOrOverflow) {
  const Expression& x = GetParam();
  // The one row that every expression in kExpressions is evaluated over.
  db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C, N) VALUES (1, 1234567890123.4567, 3)"));
  QString got;
  try {
    const QVariant v = scalar(QStringLiteral("SELECT %1 FROM Beløb").arg(QString::fromLatin1(x.sql)));
    // Money is shown in units. Any other value is shown as its text, so a double result such as
    // division prints as a decimal.
    got = moneyUnits(v) ? unitsOf(v) : v.toString();
  } catch (const JetError& e) {
    got = QStringLiteral("error %1").arg(e.number());
  }
  EXPECT_EQ(got, QString::fromLatin1(x.result));
}

INSTANTIATE_TEST_SUITE_P(Expressions, MoneyExpressions, ::testing::ValuesIn(kExpressions),
                         [](const auto& p) { return std::string(p.param.name); });

// An amount beyond the range is refused on every road that writes a field:
// 3349 through SQL, 6 through a recordset; nothing is stored.
TEST_F(MoneyTest, AmountsBeyondTheRangeAreRefusedOnEveryRoad) {
  struct Case {
    const char* literal;
    QVariant value;
  };
  // Each amount is past one end of the range. 922337203685478 is a whole number, yet times 10000
  // it exceeds the largest qint64 (9223372036854775807).
  const Case cases[] = {
      {"922337203685477.5808", QStringLiteral("922337203685477.5808")},
      {"-922337203685477.5809", QStringLiteral("-922337203685477.5809")},
      {"1e20", 1e20},
      {"-1e20", -1e20},
      {"922337203685478", Q_INT64_C(922337203685478)},
  };
  // Een has exactly one row, so INSERT ... SELECT x + 1 tries one row with Id 2.
  db->Execute(QStringLiteral("CREATE TABLE Een (x LONG)"));
  db->Execute(QStringLiteral("INSERT INTO Een (x) VALUES (1)"));
  // Row 1 holds 50000 units. After each refused write it must still hold them.
  db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C) VALUES (1, 5)"));
  for (const Case& c : cases) {
    const QString literal = QString::fromLatin1(c.literal);
    SCOPED_TRACE(c.literal);
    // SQL writes report NumericFieldOverflow. This covers a literal insert, an UPDATE, an INSERT
    // ... SELECT, an undeclared [v] parameter and a declared Currency one.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C) VALUES (2, %1)").arg(literal)); }),
              Err::NumericFieldOverflow);
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE Beløb SET C = %1 WHERE Id = 1").arg(literal)); }),
              Err::NumericFieldOverflow);
    EXPECT_EQ(errorOf([&] {
                db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C) SELECT x + 1, %1 FROM Een").arg(literal));
              }),
              Err::NumericFieldOverflow);
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C) VALUES (2, [v])"), {c.value}); }),
              Err::NumericFieldOverflow);
    EXPECT_EQ(errorOf([&] {
                db->Execute(QStringLiteral("PARAMETERS v Currency; INSERT INTO Beløb (Id, C) VALUES (2, v)"),
                            {c.value});
              }),
              Err::NumericFieldOverflow);
    auto rs = db->OpenRecordset(QStringLiteral("Beløb"), dbOpenDynaset);
    rs->AddNew();
    // A recordset refuses the value in SetValue itself, with Overflow rather than
    // NumericFieldOverflow.
    EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("C")).SetValue(c.value); }), Err::Overflow);
    // Discards the pending AddNew, so no row 2 is saved.
    rs->CancelUpdate();
    EXPECT_EQ(stored(1), QStringLiteral("integer:50000"));
    EXPECT_EQ(stored(2), QStringLiteral("no row"));
  }
}

// The maximum plus 0.0001 takes Sum out of the range. Avg is still exact: (9223372036854775807 +
// 1) / 2 is 4611686018427387904.
TEST_F(MoneyTest, ASumBeyondTheRangeIsAnOverflow) {
  db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C) VALUES (1, 922337203685477.5807)"));
  db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C) VALUES (2, 0.0001)"));
  EXPECT_EQ(errorOf([&] { scalar(QStringLiteral("SELECT Sum(C) FROM Beløb")); }), Err::NumericFieldOverflow);
  // The mean of the same amounts is within the range.
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT Avg(C) FROM Beløb"))), QStringLiteral("4611686018427387904"));
  // An UPDATE whose amount leaves the range changes nothing.
  EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE Beløb SET C = C * 2")); }), Err::Overflow);
  // C + 1e20 is a double, so it is only refused when written to the money field, hence
  // NumericFieldOverflow. C * 2 above overflows in the expression itself.
  EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE Beløb SET C = C + 1e20")); }), Err::NumericFieldOverflow);
  // Row 1 still holds the maximum after both failed UPDATEs, though row 2 alone could have been
  // doubled. Neither statement wrote any row.
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT C FROM Beløb WHERE Id = 1"))), QStringLiteral("9223372036854775807"));
}

// The amounts are inserted out of order and include both ends of the range, so ORDER BY must
// compare them exactly. With N = 12, only 12.5 and the maximum exceed N. Multiplying by 1.0 gives
// a double, and three amounts are above 0.
TEST_F(MoneyTest, OrderAndComparisonsFollowTheAmounts) {
  const char* amounts[] = {"-0.0001", "922337203685477.5807", "0", "-922337203685477.5808", "0.0001", "12.5"};
  int id = 0;
  for (const char* a : amounts)
    db->Execute(
        QStringLiteral("INSERT INTO Beløb (Id, C, N) VALUES (%1, %2, 12)").arg(++id).arg(QString::fromLatin1(a)));
  const ResultTable r = db->Select(QStringLiteral("SELECT C FROM Beløb ORDER BY C"));
  QStringList order;
  for (const auto& row : r.rows) order << row[0].toString();
  EXPECT_EQ(order.join(u' '), QStringLiteral("-922337203685477.5808 -0.0001 0 0.0001 12.5 922337203685477.5807"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C > N")).toInt(), 2);
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C > 12.49999")).toInt(), 2);
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C * 1.0 > 0")).toInt(), 3);
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C = [p]"), {12.5}).toInt(), 1);
  EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Beløb WHERE C = [p]"), {moneyValue(125000)}).toInt(), 1);
  // A money value given to a DOUBLE or TEXT field is the amount.
  db->Execute(QStringLiteral("CREATE TABLE Andet (D DOUBLE, S TEXT(40), L LONG)"));
  // Id 6 is 12.5. Copied into DOUBLE it is 12.5, into TEXT it is "12.5", and into LONG it becomes
  // 12 here.
  db->Execute(QStringLiteral("INSERT INTO Andet (D, S, L) SELECT C, C, C FROM Beløb WHERE Id = 6"));
  const ResultTable other = db->Select(QStringLiteral("SELECT D, S, L FROM Andet"));
  ASSERT_EQ(other.rows.size(), 1u);
  EXPECT_EQ(other.rows[0][0].toDouble(), 12.5);
  EXPECT_EQ(other.rows[0][1].toString(), QStringLiteral("12.5"));
  EXPECT_EQ(other.rows[0][2].toInt(), 12);
}

// Each column takes its kind from the first SELECT. Row 2's N of 3 becomes money (30000 units) and
// row 3's 1.5 becomes 15000. Row 2's C goes into N's LONG kind and keeps only 1234567890123.
TEST_F(MoneyTest, AUnionGivesTheFirstMembersKinds) {
  db->Execute(QStringLiteral("INSERT INTO Beløb (Id, C, N) VALUES (1, 1234567890123.4567, 3)"));
  const ResultTable r = db->Select(
      QStringLiteral("SELECT C, N FROM Beløb UNION ALL SELECT N, C FROM Beløb UNION ALL SELECT 1.5, 2 FROM Beløb"));
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(unitsOf(r.rows[0][0]), QStringLiteral("12345678901234567"));
  EXPECT_EQ(unitsOf(r.rows[1][0]), QStringLiteral("30000"));
  EXPECT_EQ(unitsOf(r.rows[2][0]), QStringLiteral("15000"));
  EXPECT_EQ(r.rows[1][1].toLongLong(), 1234567890123);
}

// A CURRENCY default is stored as units, so 1.5 reads back as 15000.
TEST_F(MoneyTest, ADefaultIsAnAmount) {
  db->Execute(QStringLiteral("CREATE TABLE Pris (Id LONG, P CURRENCY DEFAULT 1.5)"));
  db->Execute(QStringLiteral("INSERT INTO Pris (Id) VALUES (1)"));
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT P FROM Pris"))), QStringLiteral("15000"));
  // Read from its digits and held in ten-thousandths; beyond the range, refused with the table.
  db->Execute(
      QStringLiteral("CREATE TABLE Loft (Id LONG, P CURRENCY DEFAULT -922337203685477.5807, Q CURRENCY "
                     "DEFAULT '12.34565')"));
  db->Execute(QStringLiteral("INSERT INTO Loft (Id) VALUES (1)"));
  // Q's text default 12.34565 is 123456.5 units, which rounds to the even 123456 and so matches
  // 12.3456. P + 1 adds 10000 units: -9223372036854775807 + 10000 = -9223372036854765807.
  const ResultTable r = db->Select(QStringLiteral("SELECT P, Q, P + 1 AS R FROM Loft WHERE P < 0 AND Q = 12.3456"));
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(unitsOf(r.rows[0][0]), QStringLiteral("-9223372036854775807"));
  EXPECT_EQ(unitsOf(r.rows[0][1]), QStringLiteral("123456"));
  EXPECT_EQ(unitsOf(r.rows[0][2]), QStringLiteral("-9223372036854765807"));
  // An out-of-range default is refused when the table is created. A default that cannot be read as
  // an amount gives DataTypeConversion.
  EXPECT_EQ(
      errorOf([&] { db->Execute(QStringLiteral("CREATE TABLE Over (P CURRENCY DEFAULT 922337203685477.5808)")); }),
      Err::NumericFieldOverflow);
  EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("ALTER TABLE Pris ADD COLUMN Q CURRENCY DEFAULT 'x'")); }),
            Err::DataTypeConversion);
}

// Simulates a file of the earlier build: amounts stored raw and user_version set to 0. The engine
// must convert them to units on the first writable open.
TEST_F(MoneyTest, AFileOfAnEarlierBuildReadsItsAmounts) {
  // Written the old way: the amounts themselves (whole ones as integers, as
  // the column's affinity keeps them), and no format in the file.
  db->Close();
  // The engine's connection is closed and released before the raw connection writes the file.
  db.reset();
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
  const char* old =
      "INSERT INTO \"Beløb\" (Id, C) VALUES (1, 12.5), (2, 3), (3, -0.0001), (4, 1234567.8901), (5, NULL);"
      "PRAGMA user_version = 0;";
  ASSERT_EQ(sqlite3_exec(raw, old, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);

  // Read-only it cannot be converted: refused rather than read wrong.
  EXPECT_EQ(errorOf([&] { Database::Open(path, true); }), Err::CannotOpenDatabase);
  db = Database::Open(path);
  const ResultTable r = db->Select(QStringLiteral("SELECT C FROM Beløb ORDER BY Id"));
  QStringList got;
  for (const auto& row : r.rows) got << (row[0].isValid() ? unitsOf(row[0]) : QStringLiteral("Null"));
  // Each old amount times 10000: 12.5 becomes 125000, 3 becomes 30000, -0.0001 becomes -1,
  // 1234567.8901 becomes 12345678901, and NULL stays NULL. Their sum is 125000 + 30000 - 1 +
  // 12345678901 = 12345833900.
  EXPECT_EQ(got.join(u' '), QStringLiteral("125000 30000 -1 12345678901 Null"));
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT Sum(C) FROM Beløb"))), QStringLiteral("12345833900"));
  // Converted once: opened again (read-only too), the amounts stay.
  db->Close();
  // After the conversion, a read-only open succeeds.
  db = Database::Open(path, true);
  EXPECT_EQ(unitsOf(scalar(QStringLiteral("SELECT C FROM Beløb WHERE Id = 2"))), QStringLiteral("30000"));
  db->Close();
  db = Database::Open(path);
  // The file itself now stores 3 as integer 30000, so the amounts were rewritten rather than
  // scaled when read.
  EXPECT_EQ(stored(2), QStringLiteral("integer:30000"));
}

}  // namespace
