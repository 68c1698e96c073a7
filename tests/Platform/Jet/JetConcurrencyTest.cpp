// Several processes and connections writing one file: nothing is lost, and a
// writer that finds the file busy waits for it.
#include "JetDatabase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <thread>
#include <vector>

using namespace Jet;

namespace {

// Three jetsql child processes and this process each insert kRows rows into one file. The
// per-writer counts and the counter keys show that no insert was lost or given a key twice.
TEST(Concurrency, ProcessesWritingOneFileLoseNoRow) {
  auto dir = TestSupport::scratchDir();
  const QString path = dir->path() + QStringLiteral("/shared.mdb");
  {
    auto db = Database::Create(path);
    db->Execute(QStringLiteral("CREATE TABLE Log (Id COUNTER PRIMARY KEY, Writer TEXT(10), N LONG)"));
  }
  const QString jetsql = TestSupport::binDir() + QStringLiteral("/jetsql");
  constexpr int kRows = 400;
  std::vector<std::unique_ptr<QProcess>> writers;
  for (int w = 0; w < 3; ++w) {
    QByteArray input;
    for (int i = 0; i < kRows; ++i)
      input += QStringLiteral("INSERT INTO Log (Writer, N) VALUES ('p%1', %2)\n").arg(w).arg(i).toUtf8();
    auto p = std::make_unique<QProcess>();
    p->start(jetsql, {path});
    ASSERT_TRUE(p->waitForStarted()) << jetsql.toStdString();
    p->write(input);
    // Closing the input tells jetsql its statements have ended, so it can exit; without this,
    // waitForFinished would time out.
    p->closeWriteChannel();
    writers.push_back(std::move(p));
  }
  // This process writes too, in short transactions of a few rows each.
  auto db = Database::Open(path);
  // Steps of 4 give 100 transactions of rows 0..3, 4..7 and so on, all while the child processes
  // are writing.
  for (int i = 0; i < kRows; i += 4) {
    db->BeginTrans();
    for (int k = i; k < i + 4; ++k)
      db->Execute(QStringLiteral("INSERT INTO Log (Writer, N) VALUES ('self', %1)").arg(k));
    db->CommitTrans();
  }
  for (auto& p : writers) {
    // Each writer gets up to 120000 ms, and a failing exit code prints that process's stderr.
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  auto r = db->Select(
      QStringLiteral("SELECT Writer, Count(*) AS Antal, Count(N) AS Tal FROM Log GROUP BY Writer ORDER BY Writer"));
  // Four groups are expected, one each for p0, p1, p2 and self, and each must hold kRows rows.
  ASSERT_EQ(r.rows.size(), 4u);
  for (const auto& row : r.rows) {
    EXPECT_EQ(row[1].toInt(), kRows) << row[0].toString().toStdString();
  }
  auto ids = db->Select(QStringLiteral("SELECT Count(*), Count(Id), Max(Id) FROM Log"));
  EXPECT_EQ(ids.rows[0][0].toInt(), 4 * kRows);
  // The primary key makes every Id distinct, so with 1600 rows a maximum of 1600 means the keys
  // are exactly 1..1600, with none skipped.
  EXPECT_EQ(ids.rows[0][2].toInt(), 4 * kRows);  // every key handed out once
}

TEST(Concurrency, WritersInTightLoopsEachGetTheirTurn) {
  // Writers that start their next transaction as soon as one commits: none may
  // keep the file while the others wait out their timeout.
  auto dir = TestSupport::scratchDir();
  const QString path = dir->path() + QStringLiteral("/turns.mdb");
  Database::Create(path)->Execute(QStringLiteral("CREATE TABLE Log (Id COUNTER PRIMARY KEY, Writer LONG, N LONG)"));
  constexpr int kWriters = 8;
  constexpr int kTransactions = 250;
  std::vector<std::shared_ptr<Database>> connections;
  for (int w = 0; w < kWriters; ++w) {
    connections.push_back(Database::Open(path));
    // With a 3000 ms busy timeout, a writer that finds the file locked waits up to that long
    // before a JetError.
    connections.back()->SetBusyTimeout(3000);
  }
  // Each thread only touches its own slot, so the counters need no lock; they are read only after
  // every join.
  std::vector<int> refused(kWriters, 0);
  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; ++w) {
    // w is captured by value so each thread keeps its own index; connections and refused are
    // shared by reference.
    threads.emplace_back([&, w] {
      Database& db = *connections[static_cast<size_t>(w)];
      for (int i = 0; i < kTransactions; ++i) {
        try {
          db.BeginTrans();
          db.Execute(QStringLiteral("INSERT INTO Log (Writer, N) VALUES (%1, %2)").arg(w).arg(i));
          db.CommitTrans();
        } catch (const JetError&) {
          ++refused[static_cast<size_t>(w)];
          // The rollback runs only if the failure left a transaction open, so the next BeginTrans
          // starts again at level zero.
          if (db.TransactionLevel() > 0) db.Rollback();
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  // A refusal here means a writer waited out the whole 3000 ms while the others kept taking the
  // file.
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(refused[static_cast<size_t>(w)], 0) << "writer " << w;
  auto db = Database::Open(path);
  // All 8 × 250 = 2000 transactions must have committed.
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Count(*) FROM Log")).rows[0][0].toInt(), kWriters * kTransactions);
}

TEST(Concurrency, AWriterWaitsForTheLockAndFailsWith3260WhenItIsHeldTooLong) {
  auto dir = TestSupport::scratchDir();
  const QString path = dir->path() + QStringLiteral("/locks.mdb");
  auto a = Database::Create(path);
  a->Execute(QStringLiteral("CREATE TABLE T (Id COUNTER PRIMARY KEY, V LONG)"));
  auto b = Database::Open(path);
  // b waits only 200 ms for a held lock, which keeps the failing insert short.
  b->SetBusyTimeout(200);

  // a's open transaction with a write holds the lock until CommitTrans.
  a->BeginTrans();
  a->Execute(QStringLiteral("INSERT INTO T (V) VALUES (1)"));
  try {
    // b waits its 200 ms and must then fail with TableLocked rather than insert.
    b->Execute(QStringLiteral("INSERT INTO T (V) VALUES (2)"));
    FAIL() << "the second writer got past a held lock";
  } catch (const JetError& e) {
    EXPECT_EQ(e.number(), Err::TableLocked);
  }
  // A reader still sees the last committed state meanwhile.
  EXPECT_EQ(b->Select(QStringLiteral("SELECT Count(*) FROM T")).rows[0][0].toInt(), 0);
  a->CommitTrans();
  // Once a has committed, b's insert goes through, so the sum is 1 + 2 = 3.
  b->Execute(QStringLiteral("INSERT INTO T (V) VALUES (2)"));
  EXPECT_EQ(a->Select(QStringLiteral("SELECT Sum(V) FROM T")).rows[0][0].toInt(), 3);
}

// b has already read T before a adds column W, yet b's insert that names W must succeed.
TEST(Concurrency, AnotherConnectionsNewColumnIsSeen) {
  auto dir = TestSupport::scratchDir();
  const QString path = dir->path() + QStringLiteral("/schema.mdb");
  auto a = Database::Create(path);
  a->Execute(QStringLiteral("CREATE TABLE T (Id COUNTER PRIMARY KEY, V LONG)"));
  auto b = Database::Open(path);
  EXPECT_EQ(b->Select(QStringLiteral("SELECT Count(*) FROM T")).rows[0][0].toInt(), 0);
  a->Execute(QStringLiteral("ALTER TABLE T ADD COLUMN W TEXT(5)"));
  b->Execute(QStringLiteral("INSERT INTO T (V, W) VALUES (1, 'ny')"));
  EXPECT_EQ(a->Select(QStringLiteral("SELECT W FROM T")).rows[0][0].toString(), QStringLiteral("ny"));
}

}  // namespace
