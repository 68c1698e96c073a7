#pragma once
// The shared database objects of the program: the engine workspace, the main
// database, the logged-on user's merge database and the user's number. The
// logon binds them and the close-down releases them; every part of the
// program reaches its databases through the one process-wide instance.
#include <QString>
#include <memory>

namespace Jet {
class Database;
class Workspace;
}  // namespace Jet

class DatabaseContext {
 public:
  static DatabaseContext& instance();

  // The workspace; the engine's default workspace until another is set.
  Jet::Workspace& Workspace() const;
  void SetWorkspace(Jet::Workspace* workspace);  // nullptr: the default workspace

  // The main database (target.mdb); empty while nobody is logged on.
  const std::shared_ptr<Jet::Database>& Database() const { return database_; }
  void SetDatabase(std::shared_ptr<Jet::Database> database) { database_ = std::move(database); }

  // The user's merge database (flet.mdb); empty while nobody is logged on.
  const std::shared_ptr<Jet::Database>& MergeDatabase() const { return mergeDatabase_; }
  void SetMergeDatabase(std::shared_ptr<Jet::Database> database) { mergeDatabase_ = std::move(database); }

  // The logged-on user's number; 0 when released.
  int CurrentUserNo() const { return currentUserNo_; }
  void SetCurrentUserNo(int userNo) { currentUserNo_ = userNo; }

 private:
  DatabaseContext() = default;
  Jet::Workspace* workspace_ = nullptr;
  std::shared_ptr<Jet::Database> database_;
  std::shared_ptr<Jet::Database> mergeDatabase_;
  int currentUserNo_ = 0;
};
