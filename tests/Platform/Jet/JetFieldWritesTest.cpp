// Values written to fields of another kind: every road that writes a field
// (INSERT ... VALUES, UPDATE ... SET, INSERT ... SELECT, a parameter, a
// recordset) stores the same value or refuses with the same error. And values
// of no known kind standing alone as a condition.
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <limits>

using namespace Jet;

namespace {

class FieldWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestSupport::scratchDir();
    path = dir->path() + QStringLiteral("/writes.mdb");
    db = Database::Create(path);
    db->Execute(QStringLiteral("CREATE TABLE Felter (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, L LONG, D DOUBLE, "
                               "B YESNO, T DATETIME, S TEXT(30), C CURRENCY)"));
    db->Execute(QStringLiteral("CREATE TABLE Een (x LONG)"));
    db->Execute(QStringLiteral("INSERT INTO Een (x) VALUES (1)"));
  }

  // What the file holds in a field, read past the engine: "<SQLite type>:<text>",
  // "error <n>" when the write was refused.
  QString stored(int id, const QString& field) {
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = QStringLiteral("SELECT typeof(\"%1\"), \"%1\" FROM \"Felter\" WHERE \"Id\" = %2")
                               .arg(field)
                               .arg(id)
                               .toUtf8();
    QString out = QStringLiteral("no row");
    if (sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + u':' +
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    return out;
  }

  // Runs a write and gives what it stored, or the error it raised.
  QString outcome(int id, const QString& field, const std::function<void()>& write) {
    try {
      write();
    } catch (const JetError& e) {
      return QStringLiteral("error %1").arg(e.number());
    }
    return stored(id, field);
  }

  std::unique_ptr<QTemporaryDir> dir;
  QString path;
  std::shared_ptr<Database> db;
};

struct WriteCase {
  const char* field;
  const char* literal;  // the value as a Jet SQL literal
  QVariant value;       // the same value as a caller gives it
  const char* stored;   // "<SQLite type>:<text>" or "error <n>"
};

QDateTime at(int y, int m, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi)); }

const std::vector<WriteCase>& writeCases() {
  static const std::vector<WriteCase> cases = {
      // whole numbers: numeric text, rounded to the even; True is -1
      {"L", "'12'", QStringLiteral("12"), "integer:12"},
      {"L", "' -12 '", QStringLiteral(" -12 "), "integer:-12"},
      {"L", "'2.5'", QStringLiteral("2.5"), "integer:2"},
      {"L", "3.5", 3.5, "integer:4"},
      {"L", "'&H10'", QStringLiteral("&H10"), "integer:16"},
      {"L", "'abc'", QStringLiteral("abc"), "error 3421"},
      {"L", "''", QString(), "error 3421"},
      {"L", "'1,5'", QStringLiteral("1,5"), "error 3421"},
      {"L", "'1e999'", QStringLiteral("1e999"), "error 3421"},
      {"L", "True", true, "integer:-1"},
      {"L", "#3/15/2024#", at(2024, 3, 15), "error 3421"},
      // doubles: "." is the decimal point
      {"D", "'1.5'", QStringLiteral("1.5"), "real:1.5"},
      {"D", "'1e3'", QStringLiteral("1e3"), "real:1000.0"},
      {"D", "'1,5'", QStringLiteral("1,5"), "error 3421"},
      {"D", "'inf'", QStringLiteral("inf"), "error 3421"},
      {"D", "False", false, "real:0.0"},
      // money: four decimals
      {"C", "'1.23456'", QStringLiteral("1.23456"), "real:1.2346"},
      // Yes/No: any number but 0 is True, stored as 1
      {"B", "7", 7, "integer:1"},
      {"B", "-1", -1, "integer:1"},
      {"B", "0", 0, "integer:0"},
      {"B", "0.5", 0.5, "integer:1"},
      {"B", "'True'", QStringLiteral("True"), "integer:1"},
      {"B", "'yes'", QStringLiteral("yes"), "integer:1"},
      {"B", "'Off'", QStringLiteral("Off"), "integer:0"},
      {"B", "'2'", QStringLiteral("2"), "integer:1"},
      {"B", "'abc'", QStringLiteral("abc"), "error 3421"},
      // dates: the stored form from any date form and from date serials
      {"T", "'2024-03-15'", QStringLiteral("2024-03-15"), "text:2024-03-15 00:00:00"},
      {"T", "'3/15/2024 10:30'", QStringLiteral("3/15/2024 10:30"), "text:2024-03-15 10:30:00"},
      {"T", "#3/15/2024 10:30#", at(2024, 3, 15, 10, 30), "text:2024-03-15 10:30:00"},
      {"T", "45366.5", 45366.5, "text:2024-03-15 12:00:00"},
      {"T", "1e9", 1e9, "error 3421"},
      {"T", "'abc'", QStringLiteral("abc"), "error 3421"},
      {"T", "True", true, "error 3421"},
      // text: numbers, Yes/No and dates in their written forms
      {"S", "12", 12, "text:12"},
      {"S", "1.5", 1.5, "text:1.5"},
      {"S", "True", true, "text:True"},
      {"S", "#3/15/2024#", at(2024, 3, 15), "text:2024-03-15 00:00:00"},
      // Null stays Null
      {"L", "Null", QVariant(), "null:"},
  };
  return cases;
}

TEST_F(FieldWritesTest, EveryRoadStoresTheSameValueOrRefusesIt) {
  int id = 0;
  for (const WriteCase& c : writeCases()) {
    const QString field = QString::fromLatin1(c.field);
    const QString literal = QString::fromUtf8(c.literal);
    SCOPED_TRACE(QStringLiteral("%1 <- %2").arg(field, literal).toStdString());
    const QString expected = QString::fromUtf8(c.stored);

    const int values = ++id;
    EXPECT_EQ(outcome(values, field, [&] {
                db->Execute(QStringLiteral("INSERT INTO Felter (Id, %1) VALUES (%2, %3)").arg(field).arg(values).arg(literal));
              }),
              expected)
        << "INSERT ... VALUES";

    const int update = ++id;
    db->Execute(QStringLiteral("INSERT INTO Felter (Id) VALUES (%1)").arg(update));
    EXPECT_EQ(outcome(update, field, [&] {
                db->Execute(QStringLiteral("UPDATE Felter SET %1 = %2 WHERE Id = %3").arg(field, literal).arg(update));
              }),
              expected)
        << "UPDATE ... SET";

    // Through a join, the new values come from a query.
    const int joined = ++id;
    db->Execute(QStringLiteral("INSERT INTO Felter (Id) VALUES (%1)").arg(joined));
    EXPECT_EQ(outcome(joined, field, [&] {
                db->Execute(QStringLiteral("UPDATE Felter INNER JOIN Een ON Felter.Id = Een.x + %1 SET Felter.%2 = %3")
                                .arg(joined - 1)
                                .arg(field, literal));
              }),
              expected)
        << "UPDATE through a join";

    const int selected = ++id;
    EXPECT_EQ(outcome(selected, field, [&] {
                db->Execute(QStringLiteral("INSERT INTO Felter (Id, %1) SELECT x + %2, %3 FROM Een")
                                .arg(field)
                                .arg(selected - 1)
                                .arg(literal));
              }),
              expected)
        << "INSERT ... SELECT";

    // A parameter comes as the caller gives it (a Yes/No value is bound as 1/0,
    // so it cannot be told from the number 1 there).
    const int parameter = ++id;
    if (c.value.typeId() != QMetaType::Bool) {
      EXPECT_EQ(outcome(parameter, field, [&] {
                  db->Execute(QStringLiteral("INSERT INTO Felter (Id, %1) VALUES (%2, [Værdi])").arg(field).arg(parameter),
                              {c.value});
                }),
                expected)
          << "parameter";
    }

    const int recordset = ++id;
    EXPECT_EQ(outcome(recordset, field, [&] {
                auto rs = db->OpenRecordset(QStringLiteral("Felter"), dbOpenDynaset);
                rs->AddNew();
                rs->Fields(QStringLiteral("Id")).SetValue(recordset);
                try {
                  rs->Fields(field).SetValue(c.value);
                } catch (const JetError&) {
                  rs->CancelUpdate();
                  throw;
                }
                rs->Update();
              }),
              expected)
        << "recordset";
  }
}

TEST_F(FieldWritesTest, ConvertedValuesBehaveInLaterStatements) {
  // 7 in a Yes/No field is True; a date written as text takes date arithmetic.
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, B, T) VALUES (1, 7, '2024-03-15')"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, B, T) SELECT x + 1, x * 7, '2024-03-15 10:00' FROM Een"));
  auto r = db->Select(QStringLiteral("SELECT Count(*) FROM Felter WHERE B = True"));
  EXPECT_EQ(r.rows[0][0].toInt(), 2);
  r = db->Select(QStringLiteral("SELECT DateAdd('d', 1, T) FROM Felter ORDER BY Id"));
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0][0].toDateTime(), at(2024, 3, 16));
  EXPECT_EQ(r.rows[1][0].toDateTime(), at(2024, 3, 16, 10, 0));
  // A field of the same kind is written as it is; a Yes/No value into a number is -1.
  db->Execute(QStringLiteral("UPDATE Felter SET L = B, D = Id / 2, S = T"));
  r = db->Select(QStringLiteral("SELECT L, D, S FROM Felter WHERE Id = 1"));
  EXPECT_EQ(r.rows[0][0].toInt(), -1);
  EXPECT_DOUBLE_EQ(r.rows[0][1].toDouble(), 0.5);
  EXPECT_EQ(r.rows[0][2].toString(), QStringLiteral("2024-03-15 00:00:00"));
  // A number beyond a Double has no form in a field.
  auto rs = db->OpenRecordset(QStringLiteral("Felter"), dbOpenDynaset);
  rs->Edit();
  for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    for (const char* field : {"D", "C", "L", "T"}) {
      SCOPED_TRACE(field);
      try {
        rs->Fields(QString::fromLatin1(field)).SetValue(bad);
        ADD_FAILURE() << "stored " << bad;
      } catch (const JetError& e) {
        EXPECT_EQ(e.number(), Err::DataTypeConversion);
      }
    }
  rs->CancelUpdate();
  // A refused row leaves the table as it was.
  EXPECT_THROW(db->Execute(QStringLiteral("UPDATE Felter SET L = IIf(Id = 2, 'x', 1)")), JetError);
  EXPECT_EQ(stored(1, QStringLiteral("L")), QStringLiteral("integer:-1"));
}

TEST_F(FieldWritesTest, AValueOfNoKnownKindAsAConditionIsCheckedOnEachRow) {
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (1, '12')"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (2, '0')"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (3, Null)"));
  auto count = [&](const QString& where, const std::vector<QVariant>& params = {}) {
    try {
      return db->Select(QStringLiteral("SELECT Count(*) FROM Felter WHERE ") + where, params).rows[0][0].toInt();
    } catch (const JetError& e) {
      return -e.number();
    }
  };
  // Text that holds a number is that number; Null is no match.
  EXPECT_EQ(count(QStringLiteral("S")), 1);
  EXPECT_EQ(count(QStringLiteral("NOT S")), 1);
  EXPECT_EQ(count(QStringLiteral("Id > 0 AND S")), 1);
  EXPECT_EQ(count(QStringLiteral("[Hvilken]"), {QStringLiteral("True")}), 3);
  EXPECT_EQ(count(QStringLiteral("[Hvilken]"), {QStringLiteral("0")}), 0);
  // Other text is a type mismatch, not "no rows".
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (4, 'abc')"));
  EXPECT_EQ(count(QStringLiteral("S")), -Err::DataTypeMismatchInCriteria);
  EXPECT_EQ(count(QStringLiteral("Id = 1 OR S")), -Err::DataTypeMismatchInCriteria);
  EXPECT_EQ(count(QStringLiteral("[Hvilken]"), {QStringLiteral("abc")}), -Err::DataTypeMismatchInCriteria);
  EXPECT_EQ(count(QStringLiteral("'abc'")), -Err::DataTypeMismatchInCriteria);
  // A comparison is no bare value: text beside text is compared as it is.
  EXPECT_EQ(count(QStringLiteral("S = 'abc'")), 1);
}

}  // namespace
