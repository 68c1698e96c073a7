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
#include <QString>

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

 private:
  void start();
  sqlite3* db_;
  Kind kind_;
  bool nested_ = false;  // a savepoint inside an open transaction
  bool began_ = false;   // something to commit or roll back
};

}  // namespace Jet
