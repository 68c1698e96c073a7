#pragma once
// A transaction as a guard: it begins when it is made, Commit() makes its work
// permanent, and it rolls back when it goes out of scope uncommitted (also when
// an exception leaves the scope).
//
//   Jet::Transaction tx(*db);   // BEGIN IMMEDIATE, or a savepoint inside an open transaction
//   db->Execute(QStringLiteral("UPDATE Orders SET Status = 2 WHERE CustomerId = 7"));
//   db->Execute(QStringLiteral("DELETE FROM Reminders WHERE CustomerId = 7"));
//   tx.Commit();                // the engine's error (3260 ...) when the file cannot be written
//
// Inside an open transaction (BeginTrans, or another guard) a Write guard is a
// savepoint of that transaction: rolling it back undoes its own work only, and
// committing it leaves the outer transaction to decide. A guard made outside
// any transaction is the outermost one, so BeginTrans cannot begin inside it.
//
// A Read guard holds one read transaction while many statements read (the file
// is locked once for all of them); inside an open transaction it does nothing.
// Its Commit() only ends the reading and never fails.
//
// The thread's nest. The write transactions and savepoints a thread begins
// through the engine (guards and BeginTrans, on any connection) count as one
// nest. Work that must wait for the outcome of the whole nest (the program's
// change notices) listens to its ends:
//
//   Jet::Transaction::Listen([](Jet::Transaction::End end, int stillOpen) {
//     if (stillOpen == 0 && end == Jet::Transaction::End::Committed) deliver();
//   });
//   if (Jet::Transaction::OpenOnThisThread() == 0) { /* nothing waits for a commit */ }
//
// The listener hears each end after the file has taken it (COMMIT, RELEASE,
// ROLLBACK), with the number of transactions and savepoints still open on the
// thread. It must not throw; it may read and write the database. Read guards are
// not part of the nest.
#include <QString>
#include <functional>

struct sqlite3;

namespace Jet {

class Database;

class Transaction {
 public:
  enum Kind {
    Write,  // takes the file's write lock at once (BEGIN IMMEDIATE)
    Read,   // a deferred BEGIN; a file that cannot be read now is read without one
  };

  explicit Transaction(Database& db, Kind kind = Write);
  explicit Transaction(sqlite3* db, Kind kind = Write);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

  // ---- the thread's nest (above) ----
  enum class End { Committed, RolledBack };
  using Listener = std::function<void(End end, int stillOpen)>;
  // Sets this thread's listener (nothing: none).
  static void Listen(Listener listener);
  // The write transactions and savepoints open on this thread.
  static int OpenOnThisThread();
  // For the engine's own BeginTrans, CommitTrans and Rollback.
  static void nestBegan();
  static void nestEnded(End end);

 private:
  void start();
  sqlite3* db_;
  Kind kind_;
  bool nested_ = false;  // a savepoint inside an open transaction
  bool began_ = false;   // something to commit or roll back
};

}  // namespace Jet
