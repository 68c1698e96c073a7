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
    db->Execute(
        QStringLiteral("CREATE TABLE Felter (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, L LONG, D DOUBLE, "
                       "B YESNO, T DATETIME, S TEXT(30), C CURRENCY, Y BYTE, H SHORT)"));
    db->Execute(QStringLiteral("CREATE TABLE Een (x LONG)"));
    db->Execute(QStringLiteral("INSERT INTO Een (x) VALUES (1)"));
  }

  // What the file holds in a field, read past the engine: "<SQLite type>:<text>",
  // "error <n>" when the write was refused.
  QString stored(int id, const QString& field) {
    sqlite3_stmt* s = nullptr;
    const QByteArray sql =
        QStringLiteral("SELECT typeof(\"%1\"), \"%1\" FROM \"Felter\" WHERE \"Id\" = %2").arg(field).arg(id).toUtf8();
    QString out = QStringLiteral("no row");
    if (sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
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

  // Writes one value by every road that writes a field, each road into a row of
  // its own numbered from `id` on, and gives each road's outcome by its name.
  std::vector<std::pair<const char*, QString>> everyRoad(int& id, const QString& field, const QString& literal,
                                                         const QVariant& value) {
    std::vector<std::pair<const char*, QString>> out;
    const int values = ++id;
    out.emplace_back(
        "INSERT ... VALUES", outcome(values, field, [&] {
          db->Execute(
              QStringLiteral("INSERT INTO Felter (Id, %1) VALUES (%2, %3)").arg(field).arg(values).arg(literal));
        }));

    const int update = ++id;
    db->Execute(QStringLiteral("INSERT INTO Felter (Id) VALUES (%1)").arg(update));
    out.emplace_back(
        "UPDATE ... SET", outcome(update, field, [&] {
          db->Execute(QStringLiteral("UPDATE Felter SET %1 = %2 WHERE Id = %3").arg(field, literal).arg(update));
        }));

    // Through a join, the new values come from a query.
    const int joined = ++id;
    db->Execute(QStringLiteral("INSERT INTO Felter (Id) VALUES (%1)").arg(joined));
    out.emplace_back(
        "UPDATE through a join", outcome(joined, field, [&] {
          db->Execute(QStringLiteral("UPDATE Felter INNER JOIN Een ON Felter.Id = Een.x + %1 SET Felter.%2 = %3")
                          .arg(joined - 1)
                          .arg(field, literal));
        }));

    const int selected = ++id;
    out.emplace_back("INSERT ... SELECT", outcome(selected, field, [&] {
                       db->Execute(QStringLiteral("INSERT INTO Felter (Id, %1) SELECT x + %2, %3 FROM Een")
                                       .arg(field)
                                       .arg(selected - 1)
                                       .arg(literal));
                     }));

    // A parameter comes as the caller gives it (a Yes/No value is bound as 1/0,
    // so it cannot be told from the number 1 there).
    if (value.typeId() != QMetaType::Bool) {
      const int parameter = ++id;
      out.emplace_back(
          "parameter", outcome(parameter, field, [&] {
            db->Execute(QStringLiteral("INSERT INTO Felter (Id, %1) VALUES (%2, [Værdi])").arg(field).arg(parameter),
                        {value});
          }));
    }

    const int recordset = ++id;
    out.emplace_back("recordset", outcome(recordset, field, [&] {
                       auto rs = db->OpenRecordset(QStringLiteral("Felter"), dbOpenDynaset);
                       rs->AddNew();
                       rs->Fields(QStringLiteral("Id")).SetValue(recordset);
                       try {
                         rs->Fields(field).SetValue(value);
                       } catch (const JetError&) {
                         rs->CancelUpdate();
                         throw;
                       }
                       rs->Update();
                     }));
    return out;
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
      // money: exactly to four decimals (half to the even), stored in ten-thousandths
      {"C", "'1.23456'", QStringLiteral("1.23456"), "integer:12346"},
      {"C", "'0.00005'", QStringLiteral("0.00005"), "integer:0"},
      {"C", "0.00015", 0.00015, "integer:2"},
      {"C", "0.0001", 0.0001, "integer:1"},
      {"C", "-2.5", -2.5, "integer:-25000"},
      {"C", "7", 7, "integer:70000"},
      {"C", "'1234567890123.4567'", QStringLiteral("1234567890123.4567"), "integer:12345678901234567"},
      {"C", "'922337203685477.5807'", QStringLiteral("922337203685477.5807"), "integer:9223372036854775807"},
      {"C", "'-922337203685477.5808'", QStringLiteral("-922337203685477.5808"), "integer:-9223372036854775808"},
      {"C", "True", true, "integer:-10000"},
      {"C", "'abc'", QStringLiteral("abc"), "error 3421"},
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
    for (const auto& [road, got] : everyRoad(id, field, literal, c.value)) EXPECT_EQ(got, expected) << road;
  }
}

TEST_F(FieldWritesTest, WholeNumbersOutsideTheirFieldsRangeAreRefusedOnEveryRoad) {
  struct Case {
    const char* field;
    const char* literal;
    QVariant value;
    const char* stored;  // "<SQLite type>:<text>", or "overflow": 3349 through SQL, 6 through a recordset
  };
  const Case cases[] = {
      {"L", "2147483647", 2147483647LL, "integer:2147483647"},
      {"L", "-2147483648", -2147483648LL, "integer:-2147483648"},
      {"L", "2147483648", 2147483648LL, "overflow"},
      {"L", "-2147483649", -2147483649LL, "overflow"},
      {"L", "2147483647.5", 2147483647.5, "overflow"},  // rounds to the even 2147483648
      {"L", "'2147483648'", QStringLiteral("2147483648"), "overflow"},
      {"H", "32767", 32767, "integer:32767"},
      {"H", "-32768", -32768, "integer:-32768"},
      {"H", "40000", 40000, "overflow"},
      {"H", "1e10", 1e10, "overflow"},
      {"H", "-32769", -32769, "overflow"},
      {"Y", "255", 255, "integer:255"},
      {"Y", "0", 0, "integer:0"},
      {"Y", "256", 256, "overflow"},
      {"Y", "-1", -1, "overflow"},
      {"Y", "True", true, "overflow"},  // True is -1
  };
  int id = 0;
  for (const Case& c : cases) {
    const QString field = QString::fromLatin1(c.field);
    const QString literal = QString::fromUtf8(c.literal);
    SCOPED_TRACE(QStringLiteral("%1 <- %2").arg(field, literal).toStdString());
    const bool overflow = QByteArray(c.stored) == "overflow";
    for (const auto& [road, got] : everyRoad(id, field, literal, c.value)) {
      // A recordset raises the run-time overflow, a statement the engine's.
      const bool recordset = QByteArray(road) == "recordset";
      const QString expected = !overflow   ? QString::fromUtf8(c.stored)
                               : recordset ? QStringLiteral("error 6")
                                           : QStringLiteral("error 3349");
      EXPECT_EQ(got, expected) << road;
    }
  }
  // Arithmetic on whole-number fields is checked as it is stored, and a failed
  // statement changes no row.
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, L, H, Y) VALUES (1000, 200, 200, 200)"));
  EXPECT_EQ(outcome(1000, QStringLiteral("Y"),
                    [&] { db->Execute(QStringLiteral("UPDATE Felter SET Y = Y + L WHERE Id = 1000")); }),
            QStringLiteral("error 3349"));
  EXPECT_EQ(outcome(1000, QStringLiteral("H"),
                    [&] { db->Execute(QStringLiteral("UPDATE Felter SET H = H * L WHERE Id >= 1000")); }),
            QStringLiteral("error 3349"));
  EXPECT_EQ(outcome(1000, QStringLiteral("L"),
                    [&] { db->Execute(QStringLiteral("UPDATE Felter SET L = L * 100000000 WHERE Id = 1000")); }),
            QStringLiteral("error 3349"));
  EXPECT_EQ(outcome(1000, QStringLiteral("H"),
                    [&] { db->Execute(QStringLiteral("UPDATE Felter SET H = Y WHERE Id = 1000")); }),
            QStringLiteral("integer:200"));
  EXPECT_EQ(outcome(1001, QStringLiteral("Y"),
                    [&] {
                      db->Execute(QStringLiteral(
                          "INSERT INTO Felter (Id, Y) SELECT Id + 1, L + 100 FROM Felter WHERE Id = 1000"));
                    }),
            QStringLiteral("error 3349"));
  EXPECT_EQ(stored(1001, QStringLiteral("Y")), QStringLiteral("no row"));
}

TEST_F(FieldWritesTest, ACounterCannotBeUpdated) {
  db->Execute(QStringLiteral("CREATE TABLE Tæller (Nr COUNTER PRIMARY KEY, V LONG)"));
  db->Execute(QStringLiteral("INSERT INTO Tæller (V) VALUES (1)"));
  for (const char* sql : {"UPDATE Tæller SET Nr = 5", "UPDATE Tæller SET V = 2, Nr = Nr + 1 WHERE V = 1"}) {
    try {
      db->Execute(QString::fromUtf8(sql));
      ADD_FAILURE() << sql << ": the counter was written";
    } catch (const JetError& e) {
      EXPECT_EQ(e.number(), Err::FieldNotUpdatable) << sql;
    }
  }
  auto rs = db->OpenRecordset(QStringLiteral("Tæller"), dbOpenDynaset);
  rs->Edit();
  try {
    rs->Fields(QStringLiteral("Nr")).SetValue(5);
    ADD_FAILURE() << "the recordset wrote the counter";
  } catch (const JetError& e) {
    EXPECT_EQ(e.number(), Err::FieldNotUpdatable);
  }
  rs->CancelUpdate();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Nr, V FROM Tæller")).rows[0][0].toInt(), 1);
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

// An INSERT ... VALUES of constants that comes again with other literals runs
// through its shape's plan (the literals bound as parameters); the first of a
// shape takes the full translation. Both store the same value or refuse it with
// the same error.
TEST_F(FieldWritesTest, RepeatedInsertsStoreWhatTheFullTranslationStores) {
  struct Extra {
    const char* field;
    const char* literal;
  };
  std::vector<Extra> cases;
  for (const WriteCase& c : writeCases()) cases.push_back({c.field, c.literal});
  const std::vector<Extra> extras = {// whole values in Double fields, numbers at the ends of their ranges
                                     {"D", "2"},
                                     {"D", "2.0"},
                                     {"D", "-0.0"},
                                     {"D", "0.1"},
                                     {"D", "1e16"},
                                     {"D", "1e17"},
                                     {"D", "-123456789.125"},
                                     {"D", "1e308"},
                                     {"D", "1e999"},
                                     {"D", "-1e-300"},
                                     {"L", "-5"},
                                     {"L", "2147483648"},
                                     {"L", "9223372036854775807"},
                                     {"L", "9223372036854775808"},
                                     {"C", "-1.23456"},
                                     {"C", "922337203685477"},
                                     {"B", "-0"},
                                     {"S", "-1.5"},
                                     {"S", "0.1"},
                                     {"S", "1e20"},
                                     {"S", "'it''s'"},
                                     {"S", "\"dobbelt\""},
                                     {"S", "'Århus ÆØÅ'"},
                                     {"S", "'en tekst der er alt for lang til feltet her'"},
                                     {"T", "#2/30/2024#"},
                                     {"T", "#1/2/2024 3:04:05 PM#"},
                                     {"T", "#2024-03-15#"},
                                     {"T", "'15.03.2024'"},
                                     {"T", "-1"}};
  cases.insert(cases.end(), extras.begin(), extras.end());
  // What a statement stored, or its error with its text.
  const auto run = [&](Database& on, int id, const QString& sql) -> QString {
    try {
      on.Execute(sql);
    } catch (const JetError& e) {
      return QStringLiteral("error %1: %2").arg(e.number()).arg(e.description());
    }
    return QString::number(on.RecordsAffected()) + u' ' + stored(id, QStringLiteral("L")) + u' ' +
           stored(id, QStringLiteral("D")) + u' ' + stored(id, QStringLiteral("B")) + u' ' +
           stored(id, QStringLiteral("T")) + u' ' + stored(id, QStringLiteral("S")) + u' ' +
           stored(id, QStringLiteral("C"));
  };
  int id = 1000;  // ids of four digits: no error number holds one
  for (const Extra& c : cases) {
    const auto sql = [&](int at) {
      return QStringLiteral("INSERT INTO Felter (Id, %1) VALUES (%2, %3)")
          .arg(QLatin1String(c.field))
          .arg(at)
          .arg(QString::fromUtf8(c.literal));
    };
    SCOPED_TRACE(sql(0).toStdString());
    // A connection of its own: the statement is the first of its shape there.
    const int full = ++id;
    const QString expected = run(*Database::Open(path), full, sql(full));
    // Here the first statement of the shape makes it known; the next one runs by it.
    const int first = ++id;
    static_cast<void>(run(*db, first, sql(first)));
    const int planned = ++id;
    EXPECT_EQ(run(*db, planned, sql(planned)).replace(QString::number(planned), QStringLiteral("<id>")),
              QString(expected).replace(QString::number(full), QStringLiteral("<id>")));
  }
  // A column of no declared type keeps what it is given: whole numbers written
  // with a point are read as integers from the literal, and must be bound so.
  sqlite3_exec(db->handle(), "CREATE TABLE \"Fri\" (\"Id\" INTEGER, \"V\")", nullptr, nullptr, nullptr);
  db->schemaChanged();
  const auto free = [&](int at) -> QString {
    sqlite3_stmt* s = nullptr;
    const QByteArray q =
        QStringLiteral("SELECT typeof(\"V\") || ':' || \"V\" FROM \"Fri\" WHERE \"Id\" = %1").arg(at).toUtf8();
    QString out;
    if (sqlite3_prepare_v2(db->handle(), q.constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return out;
  };
  for (const char* literal : {"2.0", "-0.0", "1e16", "1e17", "0.5", "7", "'x'", "#1/2/2024#", "True"}) {
    SCOPED_TRACE(literal);
    const auto sql = [&](int at) {
      return QStringLiteral("INSERT INTO Fri (Id, V) VALUES (%1, %2)").arg(at).arg(QString::fromUtf8(literal));
    };
    const int full = ++id;
    Database::Open(path)->Execute(sql(full));
    const int first = ++id;
    db->Execute(sql(first));
    const int planned = ++id;
    db->Execute(sql(planned));
    EXPECT_EQ(free(planned), free(full));
  }

  // The plan is in use: its prepared statement takes the literals as parameters.
  bool lifted = false;
  for (sqlite3_stmt* s = sqlite3_next_stmt(db->handle(), nullptr); s; s = sqlite3_next_stmt(db->handle(), s))
    lifted = lifted || QString::fromUtf8(sqlite3_sql(s)).contains(QStringLiteral("VALUES (?1, ?2)"));
  EXPECT_TRUE(lifted);

  // Statements that differ in more than their literals have shapes of their own.
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (1, 'a')"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (2, 'b')"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, L) VALUES (3, '4')"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (4, True)"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (5, 6)"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (6, -7)"));
  db->Execute(QStringLiteral("INSERT INTO Felter (Id, S) VALUES (7, 'c');"));
  EXPECT_EQ(stored(2, QStringLiteral("S")), QStringLiteral("text:b"));
  EXPECT_EQ(stored(3, QStringLiteral("L")), QStringLiteral("integer:4"));
  EXPECT_EQ(stored(4, QStringLiteral("S")), QStringLiteral("text:True"));
  EXPECT_EQ(stored(5, QStringLiteral("S")), QStringLiteral("text:6"));
  EXPECT_EQ(stored(6, QStringLiteral("S")), QStringLiteral("text:-7"));
  EXPECT_EQ(stored(7, QStringLiteral("S")), QStringLiteral("text:c"));
}

}  // namespace
