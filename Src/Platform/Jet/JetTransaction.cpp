/*
 * Opens a transaction or savepoint when the guard is made, ends it with COMMIT or RELEASE in
 * Commit(), and rolls back in the destructor whatever is still begun. Which statement is used
 * depends on the kind and on whether the connection is already inside a transaction. Write guards
 * also move a thread-local count and tell the thread's listener about each end.
 */
#include "JetTransaction.h"

#include "JetDatabase.h"
#include "JetStatement.h"

#include <sqlite3.h>

namespace Jet {

namespace {

void execOrRaise(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  // Any result but SQLITE_OK is raised, carrying the statement's text.
  if (rc != SQLITE_OK) raiseSqliteError(db, rc, QString::fromLatin1(sql));
}

sqlite3* openHandle(Database& db) {
  // The connection is opened before handle() is read, so db_ starts with a live handle.
  db.ensureOpen();
  return db.handle();
}

// The thread's nest: what is open, and who listens to its ends.
thread_local int openOnThread = 0;
// Both variables are per thread, so a listener never hears another thread's ends.
thread_local Transaction::Listener listener;

}  // namespace

void Transaction::Listen(Listener l) { listener = std::move(l); }

int Transaction::OpenOnThisThread() { return openOnThread; }

void Transaction::nestBegan() { ++openOnThread; }

void Transaction::nestEnded(End end) {
  // The count stops at zero when an end comes without a matching begin; the listener is still
  // told.
  if (openOnThread > 0) --openOnThread;
  if (listener) listener(end, openOnThread);
}

Transaction::Transaction(Database& db, Kind kind) : db_(openHandle(db)), kind_(kind) {
  // Outside a transaction, a Write guard begins through beginWrite instead of start(), with
  // nested_ false, so it ends with a plain COMMIT or ROLLBACK.
  if (kind_ == Write && sqlite3_get_autocommit(db_)) {
    db.beginWrite();  // in the writers' turn
    began_ = true;
    nestBegan();
    return;
  }
  start();
}

Transaction::Transaction(sqlite3* db, Kind kind) : db_(db), kind_(kind) { start(); }

void Transaction::start() {
  const bool open = !sqlite3_get_autocommit(db_);
  if (kind_ == Read) {
    // If BEGIN fails, began_ stays false and the guard does nothing.
    if (!open) began_ = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    return;
  }
  nested_ = open;
  // Every savepoint has the same name; RELEASE and ROLLBACK TO act on the most recent one of that
  // name, which is this guard's.
  execOrRaise(db_, nested_ ? "SAVEPOINT jet_tx" : "BEGIN IMMEDIATE");
  began_ = true;
  nestBegan();
}

Transaction::~Transaction() {
  if (!began_) return;
  if (nested_) {
    // ROLLBACK TO keeps the savepoint open, so RELEASE must follow to remove it and leave the
    // outer transaction running.
    sqlite3_exec(db_, "ROLLBACK TO jet_tx", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "RELEASE jet_tx", nullptr, nullptr, nullptr);
  } else {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  if (kind_ == Write) nestEnded(End::RolledBack);
}

void Transaction::Commit() {
  if (!began_) return;
  if (kind_ == Read) {
    // Nothing was written: a reading that cannot end cleanly is simply dropped.
    began_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return;
  }
  // If this throws, began_ stays true, so the destructor rolls back and reports RolledBack.
  execOrRaise(db_, nested_ ? "RELEASE jet_tx" : "COMMIT");
  began_ = false;
  nestEnded(End::Committed);
}

}  // namespace Jet
