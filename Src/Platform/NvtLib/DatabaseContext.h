#pragma once
// The shared database objects of the program: the engine workspace, the main
// database, the logged-on user's merge database and the user's number. The
// logon binds them and the close-down releases them; every part of the
// program reaches them through the one process-wide instance,
// DatabaseContext::instance(), and the main database where it must be open
// through MainDatabase() (below):
//
//     const auto rows = MainDatabase()->Select(sql).rows;          // error 91 before logon
//     if (!DatabaseContext::instance().Database()) return;          // asks whether one is open
//
// It also carries the jump requests of the data-bound controls (show a list, a
// record, or a new record of a record kind) to whoever handles them.
#include "Variant.h"

#include <QObject>
#include <QString>
#include <memory>

namespace Jet {
class Database;
class Workspace;
}  // namespace Jet

// One jump request: JR 1 list, 2 record, 3 add new; SS the record kind; the
// owner's and the record's keys (Null when not given). A handler sets Handled.
struct JumpRequestItem {
  int JR = 0;
  int SS = 0;
  Vb::Variant OwnerID = Vb::Variant::null();
  Vb::Variant RecordID = Vb::Variant::null();
  bool Handled = false;
};

class DatabaseContext : public QObject {
  Q_OBJECT
 public:
  // The installed instance (NvtLib::setDatabaseContext), else the process's own (made on first use).
  static DatabaseContext& instance();

  explicit DatabaseContext(QObject* parent = nullptr);
  ~DatabaseContext() override;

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

  // The current user's right to open the rights-bound record kinds and to see the
  // program buttons without captions: the user's super-user or administrator flag
  // (User_Super, User_Master) in the main database; False when nobody is bound or
  // the row cannot be read.
  bool HasRights() const;

  // Named properties of the main database: the text, "" when missing or unreadable.
  QString GetProperty(const QString& name) const;
  // Creates the property (as text) when missing; throws the engine's error on failure.
  void SetProperty(const QString& name, const QString& value);

  // Raises JumpRequest and gives whether a handler took it.
  bool RaiseJumpRequest(int JR, int SS, const Vb::Variant& ownerID, const Vb::Variant& recordID);
  // The object whose events the program binds to ("DatabaseContext.Events").
  DatabaseContext& Events() { return *this; }

  // What the developer tools show: the databases, the user, the workspace.
  QString DebugText() const;

 signals:
  void JumpRequest(JumpRequestItem* item);

 private:
  Jet::Workspace* workspace_ = nullptr;
  std::shared_ptr<Jet::Database> database_;
  std::shared_ptr<Jet::Database> mergeDatabase_;
  int currentUserNo_ = 0;
};

// The main database of the installed context where it must be open: error 91
// (Vb::objectNotSet) while nobody is logged on. The one road to it.
const std::shared_ptr<Jet::Database>& MainDatabase();
