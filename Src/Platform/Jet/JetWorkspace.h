#pragma once
// The engine's workspace: opens and creates databases, keeps the list of the
// open ones, and runs transactions over all of them.
#include "JetDatabase.h"

#include <QString>
#include <memory>
#include <vector>

namespace Jet {

class Workspace {
 public:
  // The default workspace of the process.
  static Workspace& Default();
  // The version of the database library below the engine ("3.40.1").
  static QString LibraryVersion();

  std::shared_ptr<Database> OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false);
  std::shared_ptr<Database> CreateDatabase(const QString& path);
  // The databases opened through this workspace that are still open.
  std::vector<std::shared_ptr<Database>> Databases() const;

  void BeginTrans();
  void CommitTrans();
  void Rollback();

 private:
  void prune();
  std::vector<std::weak_ptr<Database>> databases_;
};

}  // namespace Jet
