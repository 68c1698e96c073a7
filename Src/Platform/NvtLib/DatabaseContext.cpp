/*
 * Implements the shared database context. The workspace falls back to the engine's default, and
 * the rights, property and debug helpers all read the bound main database. The reading helpers
 * (HasRights, GetProperty) turn every failure into False or empty text, while SetProperty and
 * MainDatabase throw error 91 when no database is bound. RaiseJumpRequest passes a request object
 * to the JumpRequest signal and reads back its Handled flag.
 */
#include "DatabaseContext.h"

#include "JetDatabase.h"
#include "JetWorkspace.h"

DatabaseContext::DatabaseContext(QObject* parent) : QObject(parent) {}

DatabaseContext::~DatabaseContext() = default;

Jet::Workspace& DatabaseContext::Workspace() const { return workspace_ ? *workspace_ : Jet::Workspace::Default(); }

const std::shared_ptr<Jet::Database>& MainDatabase() {
  const auto& database = DatabaseContext::instance().Database();
  // The reference points to the context's own member, so a later SetDatabase changes what a caller
  // holding it sees.
  if (!database) throw Vb::objectNotSet();
  return database;
}

void DatabaseContext::SetWorkspace(Jet::Workspace* workspace) { workspace_ = workspace; }

bool DatabaseContext::HasRights() const {
  if (!database_ || currentUserNo_ == 0) return false;
  try {
    const Jet::ResultTable t =
        database_->Select(QStringLiteral("SELECT User_Super, User_Master FROM [user] WHERE User_Nummer = prmUser"),
                          {QVariant(currentUserNo_)});
    if (t.rows.empty()) return false;
    const auto& row = t.rows.front();
    return row.at(0).toBool() || row.at(1).toBool();
  } catch (...) {
    return false;
  }
}

QString DatabaseContext::GetProperty(const QString& name) const {
  if (!database_) return {};
  try {
    if (!database_->HasProperty(name)) return {};
    const QVariant v = database_->Property(name);
    return v.isNull() ? QString() : v.toString();
  } catch (...) {
    return {};
  }
}

void DatabaseContext::SetProperty(const QString& name, const QString& value) {
  if (!database_) throw Vb::objectNotSet();
  if (database_->HasProperty(name))
    database_->SetProperty(name, value);
  else
    database_->CreateProperty(name, Jet::dbText, value);
}

bool DatabaseContext::RaiseJumpRequest(int JR, int SS, const Vb::Variant& ownerID, const Vb::Variant& recordID) {
  JumpRequestItem item;
  item.JR = JR;
  item.SS = SS;
  // An Empty argument, meaning one not given, becomes Null, so handlers see Null for a missing
  // key.
  item.OwnerID = ownerID.isEmpty() ? Vb::Variant::null() : ownerID;
  item.RecordID = recordID.isEmpty() ? Vb::Variant::null() : recordID;
  // The item lives in this stack frame, so a handler must set Handled during the emit for it to be
  // seen here.
  emit JumpRequest(&item);
  return item.Handled;
}

QString DatabaseContext::DebugText() const {
  QStringList lines;
  lines << QStringLiteral("Database: ") + (database_ ? database_->Name() : QStringLiteral("(none)"));
  lines << QStringLiteral("Merge database: ") + (mergeDatabase_ ? mergeDatabase_->Name() : QStringLiteral("(none)"));
  lines << QStringLiteral("Current user: ") + QString::number(currentUserNo_);
  lines << QStringLiteral("Open databases in the workspace: ") +
               QString::number(static_cast<int>(Workspace().Databases().size()));
  return lines.join(QStringLiteral("\r\n"));
}
