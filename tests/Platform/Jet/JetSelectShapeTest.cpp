// SELECT statements that differ only in the literals their WHERE compares with
// columns share one translation and one prepared statement. Each statement
// still gives exactly the rows and the errors its own translation gives; the
// literals a shared plan cannot take keep statements apart.
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTestRows.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Jet;
using JetTestRows::rowsOf;

namespace {

// Walks every statement still prepared on the connection, starting sqlite3_next_stmt from null.
// Statements that the engine keeps for reuse are counted as well, so a rise in the count means a
// new statement was prepared.
int preparedStatements(sqlite3* db) {
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) ++n;
  return n;
}

// db is the connection under test; ref is a second connection on the same file, whose dynasets
// give the reference rows.
class SelectShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestSupport::scratchDir();
    path = dir->path() + QStringLiteral("/target.mdb");
    db = Database::Create(path);
    // The columns cover a counter, long, date, text, double, currency and Yes/No, so literals of
    // each kind can be compared. Task_Kode is text that holds numbers in some rows.
    db->Execute(
        QStringLiteral("CREATE TABLE Tasks (Task_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Task_Bruger LONG, "
                       "Task_Dato DATETIME, Task_Tekst TEXT(40), Task_Tid DOUBLE, Task_Pris CURRENCY, "
                       "Task_Udført YESNO, Task_Kode TEXT(10))"));
    // The counter numbers these rows 1 to 5 in insertion order: the later test expects "2" for
    // code 'A', the second row. Row 5 has user -1 and a lowercase "hansen" for the
    // case-insensitive and negative-number cases.
    add(7, QDate(2026, 9, 15), QStringLiteral("09:30 Hansen"), 5, QStringLiteral("12.5"), false, QStringLiteral("7"));
    add(7, QDate(2026, 9, 15), QStringLiteral("11:00 O'Brien"), 5.5, QStringLiteral("99"), true, QStringLiteral("A"));
    add(7, QDate(2026, 9, 16), QStringLiteral("10:00 Olsen"), 30, QStringLiteral("12.5"), false, QStringLiteral("12"));
    add(8, QDate(2026, 9, 15), QStringLiteral("08:30 Berg"), 5, QStringLiteral("0"), false, QStringLiteral("7"));
    add(-1, QDate(2026, 9, 17), QStringLiteral("12:00 hansen"), 45, QStringLiteral("5"), false, QStringLiteral("b"));
    // ref is opened after the rows exist.
    ref = Database::Open(path);
  }

  void add(int user, const QDate& day, const QString& text, double time, const QString& price, bool done,
           const QString& code) {
    // pU, pD and the other p names are no columns of Tasks, so the engine takes them as parameters
    // and fills them from the list.
    db->Execute(QStringLiteral("INSERT INTO Tasks (Task_Bruger, Task_Dato, Task_Tekst, Task_Tid, Task_Pris, "
                               "Task_Udført, Task_Kode) VALUES (pU, pD, pT, pTid, pPris, pDone, pKode)"),
                {user, day, text, time, price, done, code});
  }

  // The rows of the statement opened as a snapshot and read forward (which may
  // share a plan), and as a dynaset on another connection (which translates the
  // statement as it stands).
  void expectSameRows(const QString& sql) {
    SCOPED_TRACE(sql.toStdString());
    // The reference comes from ref, so it is translated as written and does not find db's shared
    // plan.
    const QString own = rowsOf(*ref->OpenRecordset(sql, dbOpenDynaset));
    EXPECT_EQ(rowsOf(*db->OpenRecordset(sql, dbOpenSnapshot)), own);
    EXPECT_EQ(rowsOf(*db->OpenRecordset(sql, dbOpenForwardOnly)), own);
  }

  // Keeps the temporary directory, and with it the database file, for the life of the test.
  std::unique_ptr<QTemporaryDir> dir;
  QString path;
  std::shared_ptr<Database> db;
  std::shared_ptr<Database> ref;
};

struct ShapeCase {
  const char* name;
  std::vector<const char*> statements;  // one shape; each gives the rows of its own text
};

// Each case groups statements of one shape. Some have no matching row, such as the 18th or the
// empty text '', so an empty result cannot be confused with rows left over from an earlier
// statement of the same shape.
const ShapeCase kShapeCases[] = {
    {"a date and a user",
     {"SELECT * FROM Tasks WHERE Task_Dato = #2026-09-15# AND Task_Bruger = 7 ORDER BY Task_Nummer",
      "SELECT * FROM Tasks WHERE Task_Dato = #9/16/2026# AND Task_Bruger = 7 ORDER BY Task_Nummer",
      "SELECT * FROM Tasks WHERE Task_Dato = #2026-09-15# AND Task_Bruger = 8 ORDER BY Task_Nummer",
      "SELECT * FROM Tasks WHERE Task_Dato = #2026-09-18# AND Task_Bruger = 7 ORDER BY Task_Nummer"}},
    {"text without regard to case, quotes doubled",
     {"SELECT Task_Nummer FROM Tasks WHERE Task_Tekst = '09:30 HANSEN'",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Tekst = '11:00 o''brien'",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Tekst = \"11:00 O'Brien\"",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Tekst = ''"}},
    {"the literal before the column, and ranges",
     {"SELECT Task_Nummer FROM Tasks WHERE 7 = Task_Bruger AND Task_Dato >= #2026-09-16# ORDER BY 1",
      "SELECT Task_Nummer FROM Tasks WHERE 8 = Task_Bruger AND Task_Dato >= #2026-09-14# ORDER BY 1",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Dato BETWEEN #2026-09-15# AND #2026-09-16# ORDER BY 1",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Dato BETWEEN #2026-09-16# AND #2026-09-17# ORDER BY 1"}},
    {"OR and NOT",
     {"SELECT Task_Nummer FROM Tasks WHERE NOT (Task_Bruger = 7 OR Task_Tekst = 'x') ORDER BY Task_Nummer",
      "SELECT Task_Nummer FROM Tasks WHERE NOT (Task_Bruger = 8 OR Task_Tekst = '10:00 OLSEN') ORDER BY Task_Nummer"}},
    {"whole numbers and others beside a Double",
     {"SELECT Task_Nummer FROM Tasks WHERE Task_Tid = 5 ORDER BY Task_Nummer",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Tid = 5.5 ORDER BY Task_Nummer",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Tid = 30 ORDER BY Task_Nummer",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Tid < 3000000000 ORDER BY Task_Nummer",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Tid = 1E1 ORDER BY Task_Nummer"}},
    {"a negative number, money and Yes/No stay in the text",
     {"SELECT Task_Nummer FROM Tasks WHERE Task_Bruger = -1 AND Task_Pris = 5 AND Task_Udført = 0",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Bruger = -7 AND Task_Pris = 12.5 AND Task_Udført = 0",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Bruger = 7 AND Task_Pris = 99 AND Task_Udført = 1",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Bruger = 7 AND Task_Pris = 12.5 AND Task_Udført = 0"}},
    {"a text beside a number is compared as the number it holds",
     {"SELECT Task_Nummer FROM Tasks WHERE Task_Bruger = '7' ORDER BY 1",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Bruger = ' 8 ' ORDER BY 1",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Kode = 7 ORDER BY 1",
      "SELECT Task_Nummer FROM Tasks WHERE Task_Kode = 12 ORDER BY 1"}},
    {"LIKE patterns, TOP and the order's column number keep their statements apart",
     {"SELECT TOP 1 Task_Nummer FROM Tasks WHERE Task_Tekst LIKE '*hansen' AND Task_Bruger = 7 ORDER BY 1 DESC",
      "SELECT TOP 2 Task_Nummer FROM Tasks WHERE Task_Tekst LIKE '*hansen' AND Task_Bruger = -1 ORDER BY 1 DESC",
      "SELECT TOP 2 Task_Nummer FROM Tasks WHERE Task_Tekst LIKE '1*' AND Task_Bruger = 7 ORDER BY 1 DESC",
      "SELECT TOP 1 Task_Nummer FROM Tasks WHERE Task_Tekst LIKE '1*' AND Task_Bruger = 7 ORDER BY 1 DESC"}},
    {"sub-queries, unions and values shown",
     {"SELECT Task_Nummer, 'x' AS Mark FROM Tasks WHERE Task_Bruger = 7 AND Task_Nummer IN (SELECT Task_Nummer FROM "
      "Tasks WHERE Task_Dato = #2026-09-15#) UNION SELECT Task_Nummer, 'y' FROM Tasks WHERE Task_Bruger = 8",
      "SELECT Task_Nummer, 'z' AS Mark FROM Tasks WHERE Task_Bruger = 7 AND Task_Nummer IN (SELECT Task_Nummer FROM "
      "Tasks WHERE Task_Dato = #2026-09-16#) UNION SELECT Task_Nummer, 'w' FROM Tasks WHERE Task_Bruger = -1",
      "SELECT Task_Nummer, 'z' AS Mark FROM Tasks WHERE Task_Bruger = 8 AND Task_Nummer IN (SELECT Task_Nummer FROM "
      "Tasks WHERE Task_Dato = #2026-09-15#) UNION SELECT Task_Nummer, 'w' FROM Tasks WHERE Task_Bruger = 7"}},
};

TEST_F(SelectShapeTest, EveryStatementOfAShapeGivesTheRowsOfItsOwnText) {
  for (const ShapeCase& c : kShapeCases) {
    // SCOPED_TRACE names the case in any failure from its statements.
    SCOPED_TRACE(c.name);
    // Twice round: the second time every statement finds its shape's plan made.
    for (int round = 0; round < 2; ++round)
      for (const char* sql : c.statements) expectSameRows(QString::fromUtf8(sql));
  }
}

TEST_F(SelectShapeTest, StatementsThatDifferInTheirComparedLiteralsShareOnePreparedStatement) {
  // %1 takes the day and %2 the user, in the order of the two arg calls.
  auto day = [](int d, int user) {
    return QStringLiteral(
               "SELECT Task_Tekst FROM Tasks WHERE Task_Dato = #2026-09-%1# AND Task_Bruger = %2 AND "
               "Task_Tekst <> 'x' ORDER BY Task_Tekst")
        .arg(d)
        .arg(user);
  };
  // On the 15th, user 7 has rows 1 and 2, sorted by text. The count taken after this first open is
  // the base for the checks below.
  EXPECT_EQ(rowsOf(*db->OpenRecordset(day(15, 7), dbOpenSnapshot)), QStringLiteral("09:30 Hansen;11:00 O'Brien"));
  const int prepared = preparedStatements(db->handle());
  EXPECT_EQ(rowsOf(*db->OpenRecordset(day(16, 7), dbOpenSnapshot)), QStringLiteral("10:00 Olsen"));
  // Users d % 3 are 0, 1 or 2, all non-negative, so every statement keeps the shape. The day stops
  // at 30, the last day of September.
  for (int d = 17; d <= 30; ++d) db->OpenRecordset(day(d, d % 3), dbOpenSnapshot);
  EXPECT_EQ(rowsOf(*db->OpenRecordset(day(15, 8), dbOpenForwardOnly)), QStringLiteral("08:30 Berg"));
  // Sixteen more opens, snapshot and forward-only alike, leave the count where the first one put
  // it.
  EXPECT_EQ(preparedStatements(db->handle()), prepared);

  // A set filtered and sorted anew reads its statement with its own day.
  auto fifteenth = db->OpenRecordset(day(15, 7), dbOpenSnapshot);
  // Among rows 1 and 2, only "11:00 O'Brien" starts with 1.
  fifteenth->SetFilter(QStringLiteral("Task_Tekst LIKE '1*'"));
  EXPECT_EQ(rowsOf(*fifteenth->OpenRecordset()), QStringLiteral("11:00 O'Brien"));
  fifteenth->SetFilter(QString());
  fifteenth->SetSort(QStringLiteral("Task_Tekst DESC"));
  EXPECT_EQ(rowsOf(*fifteenth->OpenRecordset()), QStringLiteral("11:00 O'Brien;09:30 Hansen"));

  // A literal the plan keeps in its text makes a statement of its own.
  db->OpenRecordset(QStringLiteral("SELECT Task_Tekst FROM Tasks WHERE Task_Dato = #2026-09-15# AND Task_Bruger = -7 "
                                   "AND Task_Tekst <> 'x' ORDER BY Task_Tekst"),
                    dbOpenSnapshot);
  EXPECT_EQ(preparedStatements(db->handle()), prepared + 1);
}

TEST_F(SelectShapeTest, AStatementOfAKnownShapeFailsAsItsOwnTextDoes) {
  const QString good = QStringLiteral("SELECT * FROM Tasks WHERE Task_Bruger = '7' AND Task_Dato = #2026-09-15#");
  // The two opens make the shape's plan before the failing statements of the same shape run.
  db->OpenRecordset(good, dbOpenSnapshot);
  db->OpenRecordset(good, dbOpenSnapshot);
  struct Bad {
    const char* sql;
    int number;
  };
  const Bad bad[] = {
      // A text that holds no number beside a number.
      {"SELECT * FROM Tasks WHERE Task_Bruger = 'syv' AND Task_Dato = #2026-09-15#", 3464},
      // No such day.
      {"SELECT * FROM Tasks WHERE Task_Bruger = '7' AND Task_Dato = #2026-02-31#", 3075},
      // A name that is no column is a parameter the caller did not give.
      {"SELECT * FROM Tasks WHERE Task_Bruger = '7' AND Task_Dato = #2026-09-15# AND Task_X = 1", 3061},
  };
  for (const Bad& b : bad) {
    // db opens each statement as a snapshot, which can use the shared plan, and ref as a dynaset
    // from its own text; both must give the same error number.
    for (Database* on : {db.get(), ref.get()}) {
      SCOPED_TRACE(b.sql);
      const int type = on == db.get() ? dbOpenSnapshot : dbOpenDynaset;
      try {
        on->OpenRecordset(QString::fromUtf8(b.sql), type);
        // Reached only when the open did not throw.
        ADD_FAILURE() << "opened";
      } catch (const JetError& e) {
        EXPECT_EQ(e.number(), b.number) << type << ' ' << e.text().toStdString();
      }
    }
  }
}

TEST_F(SelectShapeTest, AnErrorWhileReadingNamesTheStatementAsGiven) {
  // CLng fails on the list texts only while rows are read, after the shared plan has been chosen.
  auto sql = [](int d) {
    return QStringLiteral("SELECT Task_Nummer FROM Tasks WHERE Task_Dato = #2026-09-%1# AND CLng(Task_Tekst) = 1")
        .arg(d);
  };
  for (int d : {15, 16}) {
    try {
      db->OpenRecordset(sql(d), dbOpenSnapshot);
      ADD_FAILURE() << "a list text is no number";
    } catch (const JetError& e) {
      // The second day reuses the first day's plan; e.sql() must still give the caller's own text
      // with its own day.
      EXPECT_EQ(e.sql(), sql(d));
    }
  }
}

TEST_F(SelectShapeTest, AColumnOfAnotherKindAfterTheTableIsMadeAgainGivesItsOwnRows) {
  // This open makes a plan while Task_Kode is a text column.
  const QString five = QStringLiteral("SELECT Task_Nummer FROM Tasks WHERE Task_Kode = 'A' ORDER BY 1");
  EXPECT_EQ(rowsOf(*db->OpenRecordset(five, dbOpenSnapshot)), QStringLiteral("2"));
  db->Execute(QStringLiteral("DROP TABLE Tasks"));
  // The new table has the same name but a LONG Task_Kode, and one row (3, 12).
  db->Execute(QStringLiteral("CREATE TABLE Tasks (Task_Nummer LONG, Task_Kode LONG)"));
  db->Execute(QStringLiteral("INSERT INTO Tasks (Task_Nummer, Task_Kode) VALUES (3, 12)"));
  for (const char* sql : {"SELECT Task_Nummer FROM Tasks WHERE Task_Kode = '12' ORDER BY 1",
                          "SELECT Task_Nummer FROM Tasks WHERE Task_Kode = 'A' ORDER BY 1"}) {
    SCOPED_TRACE(sql);
    const QString text = QString::fromUtf8(sql);
    // The snapshot first: the dynaset's translation would be found by its text.
    QString shared, own;
    try {
      // Rows or an error text are caught as one string, so either outcome can be compared with the
      // dynaset's.
      shared = rowsOf(*db->OpenRecordset(text, dbOpenSnapshot));
    } catch (const JetError& e) {
      shared = e.text();
    }
    try {
      own = rowsOf(*db->OpenRecordset(text, dbOpenDynaset));
    } catch (const JetError& e) {
      own = e.text();
    }
    // The snapshot must give exactly what the new table's own translation gives, with no trace of
    // the plan made for the text column.
    EXPECT_EQ(shared, own);
  }
}

}  // namespace
