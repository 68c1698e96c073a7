// A connection prepares each statement once and opens every later set of the
// same text on it: the sets keep their own rows and values, a failed read
// leaves nothing behind for the next, and the next open sees a change of the
// tables by this connection and the rows another connection changed.
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "JetTestRows.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace Jet;
using JetTestRows::rowsOf;

namespace {

class StatementReuseTest : public ::testing::Test {
 protected:
  // Each test gets a fresh scratch directory and database holding four rows; the tests rely on the
  // COUNTER key numbering them 1 to 4 in the order of the add calls below.
  void SetUp() override {
    dir = TestSupport::scratchDir();
    path = dir->path() + QStringLiteral("/target.mdb");
    db = Database::Create(path);
    db->Execute(
        QStringLiteral("CREATE TABLE Tasks (Task_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Task_Bruger LONG, "
                       "Task_Dato DATETIME, Task_Tekst TEXT(40))"));
    add(7, QDate(2026, 9, 15), QStringLiteral("09:30 Hansen"));
    add(7, QDate(2026, 9, 15), QStringLiteral("11:00 Jensen"));
    add(7, QDate(2026, 9, 16), QStringLiteral("10:00 Olsen"));
    add(8, QDate(2026, 9, 15), QStringLiteral("08:30 Berg"));
  }

  // The values bind to pU, pD and pT in list order.
  void add(int user, const QDate& day, const QString& text) {
    db->Execute(QStringLiteral("INSERT INTO Tasks (Task_Bruger, Task_Dato, Task_Tekst) VALUES (pU, pD, pT)"),
                {user, day, text});
  }

  // Every call opens a new set on the same text, so repeated calls exercise the statement the
  // connection prepared the first time.
  std::shared_ptr<Recordset> snapshot(const QString& sql) { return db->OpenRecordset(sql, dbOpenSnapshot); }

  std::unique_ptr<QTemporaryDir> dir;
  QString path;
  std::shared_ptr<Database> db;
};

TEST_F(StatementReuseTest, SetsOfOneStatementKeepTheirOwnRowsAndParameters) {
  auto q = db->CreateQueryDef(QString(), QStringLiteral("PARAMETERS pUser Long; SELECT Task_Tekst, Task_Dato FROM "
                                                        "Tasks WHERE Task_Bruger = pUser ORDER BY Task_Tekst"));
  q->SetParameter(0, 7);
  auto seven = q->OpenRecordset(dbOpenSnapshot);
  // Changing the parameter after an open must not reach the set already opened; seven is read only
  // after two more opens and changes.
  q->SetParameter(0, 8);
  auto eight = q->OpenRecordset(dbOpenSnapshot);
  q->SetParameter(0, 9);
  auto none = q->OpenRecordset(dbOpenSnapshot);
  // No row has Task_Bruger 9, so this set starts at EOF.
  EXPECT_TRUE(none->EOF());
  EXPECT_EQ(rowsOf(*eight), QStringLiteral("08:30 Berg|2026-09-15T00:00:00.000"));
  // ORDER BY sorts the text, so "10:00 Olsen" falls between "09:30 Hansen" and "11:00 Jensen".
  EXPECT_EQ(rowsOf(*seven), QStringLiteral("09:30 Hansen|2026-09-15T00:00:00.000;10:00 Olsen|2026-09-16T00:00:00.000;"
                                           "11:00 Jensen|2026-09-15T00:00:00.000"));

  // The same text again, with and without parameters, gives what one reading gives.
  const QString sql = QStringLiteral("SELECT * FROM Tasks WHERE Task_Dato = #9/15/2026# ORDER BY Task_Nummer");
  // One plain reading through Select is the reference that each reopened set must match.
  const QString once = rowsOf(db->Select(sql));
  for (int round = 0; round < 3; ++round) {
    auto rs = snapshot(sql);
    EXPECT_EQ(rs->FieldCount(), 4);
    EXPECT_EQ(rowsOf(*rs), once) << "round " << round;
  }
  // Rows 1, 2 and 4 fall on 9/15, and three rows give two separators.
  EXPECT_EQ(once.count(u';'), 2);
}

TEST_F(StatementReuseTest, AnOpenThatFailsLeavesTheStatementWholeForTheNext) {
  const QString sql =
      QStringLiteral("SELECT Task_Nummer, 60 \\ CLng(Mid(Task_Tekst, 4, 2)) AS q FROM Tasks ORDER BY Task_Nummer");
  EXPECT_THROW(snapshot(sql), JetError) << "the second row divides by zero";
  db->Execute(
      QStringLiteral("UPDATE Tasks SET Task_Tekst = Left(Task_Tekst, 3) & '05' & Mid(Task_Tekst, 6) WHERE "
                     "Mid(Task_Tekst, 4, 2) = '00'"));
  auto rs = snapshot(sql);
  // The result starts at row 1, so nothing read before the earlier failure is left in the new set.
  EXPECT_EQ(rowsOf(*rs), QStringLiteral("1|2;2|12;3|12;4|2")) << "every row, from the first";
}

TEST_F(StatementReuseTest, TheNextOpenSeesAChangeOfTheTable) {
  const QString sql = QStringLiteral("SELECT * FROM Tasks WHERE Task_Bruger = 8");
  EXPECT_EQ(snapshot(sql)->FieldCount(), 4);

  // By this connection.
  db->Execute(QStringLiteral("ALTER TABLE Tasks ADD COLUMN Task_End DATETIME"));
  auto rs = snapshot(sql);
  ASSERT_EQ(rs->FieldCount(), 5);
  EXPECT_EQ(rs->Fields(4).Name(), QStringLiteral("Task_End"));
  // The column added to an existing row reads as null.
  EXPECT_TRUE(rs->Fields(QStringLiteral("Task_End")).Value().isNull());

  // Another connection's change of the rows.
  auto other = Database::Open(path);
  other->Execute(QStringLiteral("UPDATE Tasks SET Task_Tekst = 'Flyttet' WHERE Task_Bruger = 8"));
  EXPECT_EQ(snapshot(sql)->Fields(QStringLiteral("Task_Tekst")).Value(), QStringLiteral("Flyttet"));

  // A table made again with other columns, by this connection.
  db->Execute(QStringLiteral("DROP TABLE Tasks"));
  // The new table has no counter column, so the same SELECT * now yields two columns.
  db->Execute(QStringLiteral("CREATE TABLE Tasks (Task_Bruger LONG, Task_Tekst TEXT(40))"));
  db->Execute(QStringLiteral("INSERT INTO Tasks (Task_Bruger, Task_Tekst) VALUES (8, 'Ny')"));
  rs = snapshot(sql);
  EXPECT_EQ(rs->FieldCount(), 2);
  EXPECT_EQ(rowsOf(*rs), QStringLiteral("8|Ny"));
}

TEST_F(StatementReuseTest, OneStatementOpenedBothWaysKeepsEachWaysColumns) {
  // Tasks.* gives indexes 0 to 3, Dobbelt is index 4 and T2.Task_Tekst index 5, so two columns
  // share the name Task_Tekst.
  const QString sql = QStringLiteral(
      "SELECT Tasks.*, Tasks.Task_Bruger * 2 AS Dobbelt, T2.Task_Tekst FROM Tasks INNER JOIN Tasks AS T2 ON "
      "T2.Task_Nummer = Tasks.Task_Nummer WHERE Tasks.Task_Bruger = 7 ORDER BY Tasks.Task_Nummer");
  for (int round = 0; round < 2; ++round) {
    // Round 1 repeats round 0 on the reused statement, after round 0 has restored the edited row.
    SCOPED_TRACE(round);
    auto snap = snapshot(sql);
    auto dyn = db->OpenRecordset(sql, dbOpenDynaset);
    for (auto* rs : {snap.get(), dyn.get()}) {
      ASSERT_EQ(rs->FieldCount(), 6);
      // Lookup by name ignores case; Dobbelt is Task_Bruger 7 * 2 = 14 on every row.
      EXPECT_EQ(rs->fieldIndex(QStringLiteral("DOBBELT")), 4);
      EXPECT_EQ(rs->Fields(QStringLiteral("dobbelt")).Value().toInt(), 14);
      EXPECT_FALSE(rs->Fields(4).DataUpdatable());
    }
    // Task_Tekst from Tasks can be changed only through the dynaset, not through the snapshot.
    EXPECT_FALSE(snap->Fields(3).DataUpdatable());
    EXPECT_TRUE(dyn->Fields(3).DataUpdatable());
    EXPECT_EQ(dyn->Fields(3).SourceTable(), QStringLiteral("Tasks"));
    EXPECT_EQ(dyn->Fields(0).SourceField(), QStringLiteral("Task_Nummer"));

    // The filter names the columns as the set shows them, the twin by its own name.
    dyn->SetFilter(QStringLiteral("Dobbelt = 14 AND [T2.Task_Tekst] LIKE '11*'"));
    // Of the three rows for user 7, only row 2 has a twin text starting "11", so the filtered set
    // holds exactly one row.
    auto filtered = dyn->OpenRecordset();
    ASSERT_FALSE(filtered->EOF());
    EXPECT_EQ(filtered->Fields(5).Value(), QStringLiteral("11:00 Jensen"));
    filtered->MoveNext();
    EXPECT_TRUE(filtered->EOF());

    // The dynaset is still on its first row, row 1, so the edit changes "09:30 Hansen".
    dyn->Edit();
    dyn->Fields(3).SetValue(QStringLiteral("09:45 Hansen"));
    dyn->Update();
    EXPECT_EQ(snapshot(sql)->Fields(3).Value(), QStringLiteral("09:45 Hansen"));
    // Restoring the text lets the next round expect the same rows.
    db->Execute(QStringLiteral("UPDATE Tasks SET Task_Tekst = '09:30 Hansen' WHERE Task_Nummer = 1"));
  }
}

TEST_F(StatementReuseTest, EveryChangeOfTheTableGivesTheNextOpenItsColumns) {
  // Each change drops the statement's translation; the next one may lie where it lay.
  const QString sql = QStringLiteral("SELECT * FROM Tasks WHERE Task_Bruger = 8");
  for (int added = 1; added <= 12; ++added) {
    db->Execute(QStringLiteral("ALTER TABLE Tasks ADD COLUMN Extra%1 LONG").arg(added));
    // Each new column gets its own number as its value, so the read below can tell the columns
    // apart.
    db->Execute(QStringLiteral("UPDATE Tasks SET Extra%1 = %1").arg(added));
    for (int type : {dbOpenSnapshot, dbOpenDynaset}) {
      auto rs = db->OpenRecordset(sql, type);
      // After n added columns the set shows 4 + n, e.g. 7 after the third.
      ASSERT_EQ(rs->FieldCount(), 4 + added) << type;
      EXPECT_EQ(rs->Fields(QStringLiteral("extra%1").arg(added)).Value().toInt(), added) << type;
    }
  }
}

}  // namespace
