// SQL literals: the rendered text of every type and forced type, and every
// literal run through the engine, reading back the value it came from.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetSqlTranslator.h"
#include "SessionFixture.h"
#include "cls_ADOutil.h"
#include "modDBUtil.h"

#include <sqlite3.h>
#include <QRandomGenerator>
#include <cmath>
#include <limits>

using Vb::Currency;
using Vb::Variant;

namespace {

// Fixture for the tests that need a session: it reads back the user log and reaches the session's
// database connection.
class SqlLiteralTest : public SessionFixture {
 protected:
  // Returns the whole log file, and tests compare it byte for byte, so the logged failures must be
  // the only lines written to it during the test.
  QByteArray userLog() const { return readFile(dataPath + QStringLiteral("KQ.log")); }
  // The session's main connection, shared through the DatabaseContext singleton; the LIKE test
  // changes its version row and the ADO test compares a second connection against it.
  std::shared_ptr<Jet::Database> db() const { return DatabaseContext::instance().Database(); }
};

// One rendering case: the value, the type it is forced to (0 leaves its own type), and the
// expected literal as UTF-8, since some literals hold non-ASCII letters.
struct LiteralCase {
  Variant value;
  int forced;
  const char* literal;
};

TEST(SqlValue, LiteralsOfEveryType) {
  const QDateTime noon(QDate(2026, 12, 13), QTime(14, 5, 9));
  // Cases by what they pin down: a text containing | or a line break is split into quoted pieces
  // joined with chr(), an empty piece included; positive floating numbers carry a leading blank;
  // NaN and infinities give NULL even when forced; forced conversion rounds halves to even (2.5
  // gives 2, 3.5 gives 4); 36526.5 as a date is that many days after 12/30/1899, which is
  // 01/01/2000 at 12:00.
  const LiteralCase cases[] = {
      // null and empty, also with a forced type
      {Variant::null(), 0, "NULL"},
      {Variant::null(), 8, "NULL"},
      {Variant(), 0, "NULL"},
      {Variant(), 3, "NULL"},
      // texts
      {Variant(QStringLiteral("O'Brien")), 0, "'O''Brien'"},
      {Variant(QString()), 0, "''"},
      {Variant(QStringLiteral("a|b")), 0, "'a' & chr(124) & 'b'"},
      {Variant(QStringLiteral("x\r\ny")), 0, "'x' & chr(13) & '' & chr(10) & 'y'"},
      {Variant(QStringLiteral("'|'")), 0, "'''' & chr(124) & ''''"},
      {Variant(QStringLiteral("\"Æblegrød\" & #1")), 0, "'\"Æblegrød\" & #1'"},
      // whole numbers
      {Variant(qint16(-12)), 0, "-12"},
      {Variant(42), 0, "42"},
      {Variant(quint8(200)), 0, "200"},
      {Variant(2147483647), 0, "2147483647"},
      // floating point: a blank in place of the sign
      {Variant(1.5f), 0, " 1.5"},
      {Variant(0.1), 0, " 0.1"},
      {Variant(-2.5), 0, "-2.5"},
      {Variant(0.0), 0, " 0"},
      {Variant(1e20), 0, " 1E+20"},
      {Variant(-1.5e-7), 0, "-1.5E-07"},
      // no literal for NaN or an infinity: Null
      {Variant(std::numeric_limits<double>::quiet_NaN()), 0, "NULL"},
      {Variant(std::numeric_limits<double>::infinity()), 0, "NULL"},
      {Variant(-std::numeric_limits<double>::infinity()), 0, "NULL"},
      {Variant(std::numeric_limits<float>::quiet_NaN()), 0, "NULL"},
      {Variant(-std::numeric_limits<float>::infinity()), 0, "NULL"},
      {Variant(std::numeric_limits<double>::infinity()), 4, "NULL"},
      {Variant(std::numeric_limits<double>::quiet_NaN()), 5, "NULL"},
      // dates and times
      {Variant(QDate(2026, 12, 13)), 0, "#12/13/2026#"},
      {Variant(QTime(14, 5, 9)), 0, "timevalue(#14:05:09#)"},
      {Variant(noon), 0, "#12/13/2026 14:05:09#"},
      {Variant(QDate(1899, 12, 30)), 0, "#12/30/1899#"},
      {Variant(QDate(1, 2, 3)), 0, "#02/03/0001#"},
      // Booleans
      {Variant(true), 0, "(1=1)"},
      {Variant(false), 0, "(1=0)"},
      // money: NULL by its own type, its double form when forced to 5
      {Variant(Currency::fromScaled(125000)), 0, "NULL"},
      {Variant(Currency::fromScaled(125000)), 5, " 12.5"},
      {Variant(Currency::fromScaled(-123456)), 5, "-12.3456"},
      // forced types convert first
      {Variant(QStringLiteral("42")), 3, "42"},
      {Variant(2.5), 2, "2"},
      {Variant(3.5), 3, "4"},
      {Variant(QStringLiteral("255")), 17, "255"},
      {Variant(QStringLiteral("1.25")), 4, " 1.25"},
      {Variant(7), 5, " 7"},
      {Variant(QStringLiteral("2026-12-13")), 7, "#12/13/2026#"},
      {Variant(QStringLiteral("14:05")), 7, "timevalue(#14:05:00#)"},
      {Variant(36526.5), 7, "#01/01/2000 12:00:00#"},
      {Variant(5), 8, "'5'"},
      {Variant(QDate(2026, 12, 13)), 8, "'2026-12-13'"},
      {Variant(true), 8, "'True'"},
      {Variant(1), 11, "(1=1)"},
      {Variant(QStringLiteral("False")), 11, "(1=0)"},
      {Variant(3), 14, "NULL"},
      {Variant(3), 6, "NULL"},
      {Variant(3), 9, "NULL"},
  };
  // The failure message names the value and the forced type, so a broken case in the table can be
  // identified.
  for (const LiteralCase& c : cases)
    EXPECT_EQ(modDBUtil::SqlValue(c.value, c.forced), QString::fromUtf8(c.literal))
        << ::testing::PrintToString(c.value) << " forced " << c.forced;

  // SqlQuote differs from SqlValue: Null becomes an empty quoted text, and a number is quoted as
  // text.
  EXPECT_EQ(modDBUtil::SqlQuote(Variant::null()), QStringLiteral("''"));
  EXPECT_EQ(modDBUtil::SqlQuote(Variant(12)), QStringLiteral("'12'"));
}

// A failed conversion logs one line and still returns a literal: NULL for most types, but the
// forced date case yields #12/30/1899#, the literal of the zero date.
TEST_F(SqlLiteralTest, FailedConversionsAreReportedAndGiveTheLiteralSoFar) {
  struct Case {
    Variant value;
    int forced;
    const char* literal;
    const char* logged;
  };
  const Case cases[] = {
      {Variant(QStringLiteral("abc")), 3, "NULL", "SqlValue(abc,3): \tErr #13 - Type mismatch"},
      {Variant(70000), 2, "NULL", "SqlValue(70000,2): \tErr #6 - Overflow"},
      {Variant(-1), 17, "NULL", "SqlValue(-1,17): \tErr #6 - Overflow"},
      {Variant(QStringLiteral("x")), 5, "NULL", "SqlValue(x,5): \tErr #13 - Type mismatch"},
      {Variant(QStringLiteral("someday")), 7, "#12/30/1899#", "SqlValue(someday,7): \tErr #13 - Type mismatch"},
      {Variant(QStringLiteral("maybe")), 11, "NULL", "SqlValue(maybe,11): \tErr #13 - Type mismatch"},
  };
  // The log lines are expected in the order the cases run, each as the time prefix, a tab, the
  // "SqlValue(value,forced): \tErr #n - description" text and CRLF.
  QByteArray expected;
  for (const Case& c : cases) {
    EXPECT_EQ(modDBUtil::SqlValue(c.value, c.forced), QLatin1String(c.literal));
    expected += QByteArray("13-12-26 9:05\t") + c.logged + "\r\n";
  }
  EXPECT_EQ(userLog(), expected);
}

// Blank, non-numeric and too-large ids (3e10) all give the never-true " (1=2) "; other ids are
// trimmed and rounded, so " 42 " and 41.5 both give 42.
TEST(SqlIdCondition, BlankAndWholeNumbers) {
  struct Case {
    Variant id;
    const char* condition;
  };
  const Case cases[] = {
      {Variant::null(), " (1=2) "},
      {Variant(), " (1=2) "},
      {Variant(QString()), " (1=2) "},
      {Variant(QStringLiteral("   ")), " (1=2) "},
      {Variant(QStringLiteral("abc")), " (1=2) "},
      {Variant(3e10), " (1=2) "},
      {Variant(42), " (Firma_Nummer=42) "},
      {Variant(QStringLiteral(" 42 ")), " (Firma_Nummer=42) "},
      {Variant(41.5), " (Firma_Nummer=42) "},
      {Variant(-7), " (Firma_Nummer=-7) "},
      {Variant(0), " (Firma_Nummer=0) "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modDBUtil::SqlIdCondition(QStringLiteral("Firma_Nummer"), c.id), QLatin1String(c.condition))
        << ::testing::PrintToString(c.id);
}

// Quotes inside the pattern are doubled, and the wildcards pass through unchanged.
TEST_F(SqlLiteralTest, LikeConditionOnTheCurrentAndTheOlderFormat) {
  const QString field = QStringLiteral("Firma_Navn");
  EXPECT_EQ(modDBUtil::SqlLikeCondition(field, QStringLiteral("Hans Jensen*")),
            QStringLiteral("(Firma_Navn LIKE 'Hans Jensen*')"));
  EXPECT_EQ(modDBUtil::SqlLikeCondition(field, QStringLiteral("O'Br*")), QStringLiteral("(Firma_Navn LIKE 'O''Br*')"));

  // A file converted from the older format keeps that format's version.
  db()->CreateProperty(QStringLiteral("Marker"), 10, QStringLiteral("x"));
  // The Version row goes straight into the properties table through the SQLite handle, and the
  // assertion that follows confirms that Version() reads it back, before the older-format
  // rendering, with ? in place of each blank, is checked.
  ASSERT_EQ(
      sqlite3_exec(db()->handle(), "INSERT INTO MSysJetProperties (Name, Type, Value) VALUES ('Version', 10, '3.0')",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  ASSERT_EQ(db()->Version(), QStringLiteral("3.0"));
  EXPECT_EQ(modDBUtil::SqlLikeCondition(field, QStringLiteral("Hans Jensen*")),
            QStringLiteral("(Firma_Navn LIKE 'Hans?Jensen*')"));
}

// ---- through the engine -----------------------------------------------------------

QString randomText(QRandomGenerator& rng) {
  // Characters chosen to stress literals: quotes, |, CR, LF and tab, the LIKE wildcards and
  // brackets, non-ASCII letters and the euro sign.
  static const QString alphabet = QStringLiteral("abcXYZ 019'\"|\r\n\t&#*?[]!%_-æøåÆØÅéü€;,.()=<>\\");
  // Lengths 0 to 23: the upper bound of bounded() is exclusive, so empty texts are included.
  const int length = rng.bounded(0, 24);
  QString s;
  for (int i = 0; i < length; ++i) {
    // The index one past the alphabet stands for the emoji, which is appended whole so its
    // surrogate pair is never split; any single surrogate in the alphabet is skipped for the same
    // reason.
    const int k = rng.bounded(0, static_cast<int>(alphabet.size()) + 1);
    if (k == alphabet.size())
      s += QStringLiteral("😀");  // a character outside the basic plane, both halves
    else if (!alphabet.at(k).isSurrogate())
      s += alphabet.at(k);
  }
  return s;
}

QDateTime randomDate(QRandomGenerator& rng) {
  // Days spread over 200 * 365 = 73000 days from 1900-01-01.
  const QDate d = QDate(1900, 1, 1).addDays(rng.bounded(0, 200 * 365));
  // Whole seconds from 0 to 86399, so the time part never carries milliseconds.
  const QTime t = QTime::fromMSecsSinceStartOfDay(rng.bounded(0, 86400) * 1000);
  // Three shapes, each rendered differently: a date with midnight, a time on 12/30/1899 (the zero
  // date shown in the literal cases), or both.
  switch (rng.bounded(0, 3)) {
    case 0:
      return QDateTime(d, QTime(0, 0));  // a date alone
    case 1:
      return QDateTime(QDate(1899, 12, 30), t);  // a time alone
    default:
      return QDateTime(d, t);
  }
}

// Values of every size; `wide` adds the whole range of exponents of a double.
double randomDouble(QRandomGenerator& rng, bool wide) {
  // Without `wide` only the first three shapes are drawn, which keeps single-precision values in
  // range.
  switch (rng.bounded(0, wide ? 4 : 3)) {
    case 0:
      // Hundredths between -10000 and 9999.99.
      return static_cast<double>(rng.bounded(-1000000, 1000000)) / 100.0;
    case 1:
      // A value in [-0.5, 0.5) scaled by a power of ten from 1e-30 to 1e29.
      return (rng.generateDouble() - 0.5) * std::pow(10.0, rng.bounded(-30, 30));
    case 2:
      // Small whole numbers from -5 to 4, zero included.
      return static_cast<double>(rng.bounded(-5, 5));
    default:
      // Mantissa in [0.5, 1.5) with a random sign, times 2 to an exponent from -1000 to 999: large
      // and tiny doubles that all stay finite.
      return std::ldexp((rng.generateDouble() + 0.5) * (rng.bounded(2) ? 1 : -1), rng.bounded(-1000, 1000));
  }
}

// Every literal that SqlValue and SqlQuote render is read by the engine back as
// the value it came from: stored into a column, read back, and found by a WHERE.
TEST_F(SqlLiteralTest, LiteralsRunThroughTheEngine) {
  auto database = db();
  database->Execute(QStringLiteral(
      "CREATE TABLE Lit (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, vShort SHORT, vLong LONG, vByte BYTE, "
      "vSingle DOUBLE, vDouble DOUBLE, vMoney CURRENCY, vDate DATETIME, vText MEMO, vBool YESNO)"));

  struct Column {
    const char* name;
    int type;
    int forced;
  };
  // Money is forced to the double form because its own type renders NULL; the second vText entry,
  // forced -1, goes through SqlQuote instead of SqlValue.
  const Column columns[] = {
      {"vShort", Vb::vbInteger, 0}, {"vLong", Vb::vbLong, 0},     {"vByte", Vb::vbByte, 0},
      {"vSingle", Vb::vbSingle, 0}, {"vDouble", Vb::vbDouble, 0}, {"vMoney", Vb::vbCurrency, Vb::vbDouble},
      {"vDate", Vb::vbDate, 0},     {"vText", Vb::vbString, 0},   {"vBool", Vb::vbBoolean, 0},
      {"vText", Vb::vbString, -1},  // SqlQuote
  };
  // A fixed seed, so every run draws the same values and a failure can be reproduced.
  QRandomGenerator rng(20261213);
  auto generate = [&](int type) -> Variant {
    switch (type) {
      case Vb::vbInteger:
        return Variant(static_cast<qint16>(rng.bounded(-32768, 32768)));
      case Vb::vbLong:
        // The full 32-bit pattern cast to int covers negative values as well.
        return Variant(static_cast<int>(rng.generate()));
      case Vb::vbByte:
        return Variant(static_cast<quint8>(rng.bounded(0, 256)));
      case Vb::vbSingle:
        return Variant(static_cast<float>(randomDouble(rng, false)));
      case Vb::vbDouble:
        return Variant(randomDouble(rng, true));
      case Vb::vbCurrency:
        // Scaled money from about -1e11 to 1e11 with four random low digits, so the double form
        // must carry all four decimals exactly.
        return Variant(Currency::fromScaled(static_cast<qint64>(rng.bounded(-100000000, 100000000)) * 1000 +
                                            rng.bounded(0, 10000)));
      case Vb::vbDate:
        return Variant(randomDate(rng));
      case Vb::vbString:
        return Variant(randomText(rng));
      default:
        return Variant(rng.bounded(2) == 1);
    }
  };

  // Each column gets 60 values, each rendered to a literal and then stored, read and searched.
  for (const Column& column : columns) {
    const QString name = QString::fromLatin1(column.name);
    for (int i = 0; i < 60; ++i) {
      const Variant value = generate(column.type);
      const QString literal =
          column.forced < 0 ? modDBUtil::SqlQuote(value) : modDBUtil::SqlValue(value, column.forced);
      // The trace prints the column and the literal with any failure in this iteration.
      SCOPED_TRACE(name.toStdString() + " = " + literal.toStdString());
      try {
        // The table is emptied first, so the SELECT below sees exactly the one inserted row.
        database->Execute(QStringLiteral("DELETE FROM Lit"));
        database->Execute(QStringLiteral("INSERT INTO Lit (%1) VALUES (%2)").arg(name, literal));
        const auto rows = database->Select(QStringLiteral("SELECT %1 FROM Lit").arg(name));
        ASSERT_EQ(rows.rows.size(), 1u);
        const Variant back(rows.rows[0][0]);
        // The engine can return another type (vSingle is a DOUBLE column), so the value is
        // converted to the column's type before comparing.
        EXPECT_EQ(back.convertedTo(column.type), value);
        // The same literal in a WHERE must match the stored row, which proves the engine reads it
        // as an equal value and not just a storable one.
        const auto found = database->Select(QStringLiteral("SELECT Id FROM Lit WHERE %1 = %2").arg(name, literal));
        EXPECT_EQ(found.rows.size(), 1u);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

// The provider's own renderer: unforced it renders Long integers, dates and Booleans, but gives
// NULL for texts, Integers and doubles, and texts render only when forced to adVarWChar.
TEST_F(SqlLiteralTest, ProviderLiterals) {
  const cls_ADOutil& ado = cls_ADOutil::instance();
  const LiteralCase cases[] = {
      {Variant(42), 0, "42"},
      {Variant(QStringLiteral("42")), adInteger, "42"},
      {Variant::null(), adInteger, "NULL"},
      {Variant(), adVarWChar, "NULL"},
      {Variant(QDate(2026, 12, 13)), 0, "#12/13/2026#"},
      {Variant(QTime(14, 5, 9)), adDate, "timevalue(#14:05:09#)"},
      {Variant(QStringLiteral("2026-12-13 14:05:09")), adDate, "#12/13/2026 14:05:09#"},
      {Variant(true), 0, "(1=1)"},
      {Variant(0), adBoolean, "(1=0)"},
      {Variant(QStringLiteral("O'Brien|x")), adVarWChar, "'O''Brien' & chr(124) & 'x'"},
      {Variant(QStringLiteral("plain text")), 0, "NULL"},
      {Variant(QStringLiteral("plain text")), 8, "NULL"},
      {Variant(qint16(5)), 0, "NULL"},
      {Variant(1.5), 0, "NULL"},
  };
  for (const LiteralCase& c : cases)
    EXPECT_EQ(ado.ADOSqlValue(c.value, c.forced), QString::fromUtf8(c.literal))
        << ::testing::PrintToString(c.value) << " forced " << c.forced;

  // A failed conversion here returns an empty string rather than NULL, and logs one line under the
  // class's name.
  EXPECT_EQ(ado.ADOSqlValue(Variant(QStringLiteral("abc")), adInteger), QString());
  EXPECT_EQ(userLog(), QByteArray("13-12-26 9:05\tcls_ADOutil.ADOSqlValue: \tErr #13 - Type mismatch\r\n"));
}

// Opens a second connection on another file, and the two connections read LIKE differently.
TEST_F(SqlLiteralTest, OpenADODatabase) {
  std::shared_ptr<AdoConnection> connection;
  ASSERT_TRUE(cls_ADOutil::instance().OpenADODatabase(dataPath + QStringLiteral("target.mdb"), connection));
  ASSERT_TRUE(connection && connection->database && connection->database->IsOpen());
  EXPECT_NE(connection->database, db());  // a connection of its own
  // With ANSI wildcards % matches any run of characters, so the K% pattern finds its row here but
  // nothing on the main connection, which uses Jet's wildcards.
  EXPECT_EQ(connection->dialect.wildcards, Jet::Wildcards::Ansi);
  // Its statements read LIKE with the ANSI wildcards, the main connection's with Jet's.
  const QString sql = QStringLiteral("SELECT Count(*) FROM [user] WHERE User_ID LIKE 'K%'");
  EXPECT_EQ(connection->database->Select(sql).rows[0][0].toInt(), 1);
  EXPECT_EQ(db()->Select(sql).rows[0][0].toInt(), 0);

  // Opening a missing file fails, leaves the pointer empty and logs error 3024.
  std::shared_ptr<AdoConnection> none;
  EXPECT_FALSE(cls_ADOutil::instance().OpenADODatabase(root + QStringLiteral("missing.mdb"), none));
  EXPECT_FALSE(none);
  EXPECT_TRUE(userLog().startsWith("13-12-26 9:05\tcls_ADOutil.OpenADODatabase: \tErr #3024 - "));
}

}  // namespace
