/*
 * Opens and creates databases and holds each one only by a weak reference, so the workspace never
 * keeps a database alive by itself. Expired entries are pruned on each open or create. Databases()
 * gives only the databases that are still alive and open, in the order they were opened, and the
 * three transaction calls run over that list.
 */
#include "JetWorkspace.h"

#include <sqlite3.h>

namespace Jet {

QString Workspace::LibraryVersion() { return QString::fromLatin1(sqlite3_libversion()); }

Workspace& Workspace::Default() {
  static Workspace ws;
  return ws;
}

std::shared_ptr<Database> Workspace::OpenDatabase(const QString& path, bool /*exclusive*/, bool readOnly) {
  // Files are always opened shared: several workstations work on one file.
  auto db = Database::Open(path, readOnly);
  // Pruning before the push stops the list from growing with entries for databases already
  // released.
  prune();
  databases_.push_back(db);
  return db;
}

std::shared_ptr<Database> Workspace::CreateDatabase(const QString& path) {
  auto db = Database::Create(path);
  prune();
  databases_.push_back(db);
  return db;
}

void Workspace::prune() {
  std::erase_if(databases_, [](const std::weak_ptr<Database>& w) { return w.expired(); });
}

std::vector<std::shared_ptr<Database>> Workspace::Databases() const {
  std::vector<std::shared_ptr<Database>> out;
  for (const auto& w : databases_)
    if (auto db = w.lock(); db && db->IsOpen()) out.push_back(db);
  return out;
}

void Workspace::BeginTrans() {
  for (auto& db : Databases()) db->BeginTrans();
}

void Workspace::CommitTrans() {
  for (auto& db : Databases()) db->CommitTrans();
}

void Workspace::Rollback() {
  for (auto& db : Databases()) db->Rollback();
}

}  // namespace Jet
