/*
 * Keeps process-wide lists of weak references to databases and recordsets, guarded by one mutex,
 * and turns those still alive and open into description entries. Each add prunes expired
 * references before appending, so a list grows only with objects still alive. The queries lock,
 * prune and keep only objects that still lock and report IsOpen. A database entry counts the open
 * recordsets whose database() is that same object.
 */
#include "JetRegistry.h"

#include "JetDatabase.h"
#include "JetRecordset.h"

#include <QMutex>
#include <QMutexLocker>

namespace Jet::Registry {

namespace {

struct Lists {
  QMutex mutex;
  std::vector<std::weak_ptr<Database>> databases;
  std::vector<std::weak_ptr<Recordset>> recordsets;
};

// A function-local static, so the lists are built on first use and shared by every thread through
// the mutex.
Lists& lists() {
  static Lists l;
  return l;
}

template <class T>
void prune(std::vector<std::weak_ptr<T>>& v) {
  std::erase_if(v, [](const std::weak_ptr<T>& w) { return w.expired(); });
}

template <class T>
std::vector<std::shared_ptr<T>> live(std::vector<std::weak_ptr<T>>& v) {
  prune(v);
  std::vector<std::shared_ptr<T>> out;
  for (const auto& w : v)
    if (auto p = w.lock(); p && p->IsOpen()) out.push_back(std::move(p));
  return out;
}

QString typeName(int type) {
  switch (type) {
    case dbOpenTable:
      return QStringLiteral("Table");
    case dbOpenDynaset:
      return QStringLiteral("Dynaset");
    case dbOpenSnapshot:
      return QStringLiteral("Snapshot");
    case dbOpenForwardOnly:
      return QStringLiteral("Forward-only");
    default:
      return QStringLiteral("Recordset");
  }
}

}  // namespace

QString DatabaseEntry::description() const {
  return QStringLiteral("%1 recordset(s) on '%2'").arg(recordsets).arg(name);
}

QString RecordsetEntry::description() const {
  return QStringLiteral("%1 on '%2' in '%3': %4 record(s), position %5")
      .arg(typeName(type), source, database)
      .arg(recordCount)
      .arg(position);
}

void add(const std::shared_ptr<Database>& database) {
  Lists& l = lists();
  QMutexLocker lock(&l.mutex);
  prune(l.databases);
  l.databases.push_back(database);
}

void add(const std::shared_ptr<Recordset>& recordset) {
  Lists& l = lists();
  QMutexLocker lock(&l.mutex);
  prune(l.recordsets);
  l.recordsets.push_back(recordset);
}

std::vector<DatabaseEntry> openDatabases() {
  Lists& l = lists();
  QMutexLocker lock(&l.mutex);
  const auto dbs = live(l.databases);
  const auto sets = live(l.recordsets);
  std::vector<DatabaseEntry> out;
  for (const auto& db : dbs) {
    DatabaseEntry e;
    e.name = db->Name();
    for (const auto& rs : sets)
      if (rs->database() == db) ++e.recordsets;
    out.push_back(e);
  }
  return out;
}

std::vector<RecordsetEntry> openRecordsets() {
  Lists& l = lists();
  QMutexLocker lock(&l.mutex);
  std::vector<RecordsetEntry> out;
  for (const auto& rs : live(l.recordsets)) {
    RecordsetEntry e;
    e.database = rs->database() ? rs->database()->Name() : QString();
    e.source = rs->Name();
    e.type = rs->Type();
    e.recordCount = rs->RecordCount();
    e.position = rs->AbsolutePosition();
    e.editMode = rs->EditMode();
    out.push_back(e);
  }
  return out;
}

}  // namespace Jet::Registry
