/*
 * QueryDef keeps a statement's text, whether it is stored in the file, and the values set for its
 * parameters, and asks the database for the statement's translation whenever parameters are
 * counted, named or matched. Stored queries live as Name and SQL rows of the table named by
 * kQueriesTable; the Database methods here create, find, list and delete those rows and call
 * schemaChanged after each write. Parameter values sit in values_ by their index in the
 * translation's order, and parameterValues pads them to the full count, which Execute and
 * OpenRecordset pass on with the text.
 */
#include "JetQueryDef.h"

#include "JetDatabase.h"
#include "JetError.h"
#include "JetStatement.h"

#include <sqlite3.h>

namespace Jet {

QueryDef::QueryDef(std::shared_ptr<Database> db, const QString& name, const QString& sql, bool stored)
    : db_(std::move(db)), name_(name), sql_(sql), stored_(stored) {}

std::shared_ptr<const Translation> QueryDef::translation() const {
  // A blank statement is refused with the engine's own message before the database is asked for a
  // translation.
  if (sql_.trimmed().isEmpty())
    Engine::raise(
        Err::InvalidStatement,
        QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."));
  return db_->translation(sql_);
}

void QueryDef::SetSQL(const QString& sql) {
  if (stored_) {
    // If the translation throws, neither the stored row nor sql_ changes, since both writes come
    // after it.
    db_->translation(sql);  // refuse a statement the engine cannot run before storing it
    Statement s(db_->handle(),
                QStringLiteral("UPDATE %1 SET SQL = ?1 WHERE Name = ?2").arg(QLatin1String(kQueriesTable)).toUtf8());
    s.bind(1, sql);
    s.bind(2, name_);
    s.step();
    db_->schemaChanged();
  }
  sql_ = sql;
  // The values belong to the old statement's parameters, whose count and order may differ from the
  // new one's.
  values_.clear();
}

int QueryDef::ParameterCount() const { return static_cast<int>(translation()->parameters.size()); }

QString QueryDef::ParameterName(int index) const {
  auto t = translation();
  if (index < 0 || index >= static_cast<int>(t->parameters.size()))
    Engine::raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
  return t->parameters[static_cast<size_t>(index)].name;
}

int QueryDef::indexOf(const QString& name) const {
  auto t = translation();
  QString key = name;
  // Brackets are stripped and the name folded, so "[Start Date]" and "start date" both find a
  // parameter named Start Date.
  if (key.startsWith(u'[') && key.endsWith(u']')) key = key.mid(1, key.size() - 2);
  const QString folded = foldName(key);
  for (size_t i = 0; i < t->parameters.size(); ++i)
    if (foldName(t->parameters[i].name) == folded) return static_cast<int>(i);
  Engine::raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
}

void QueryDef::SetParameter(const QString& name, const QVariant& value) { SetParameter(indexOf(name), value); }

void QueryDef::SetParameter(int index, const QVariant& value) {
  const int count = ParameterCount();
  if (index < 0 || index >= count)
    Engine::raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
  // values_ grows only when a value is set: setting index 2 of 3 leaves indexes 0 and 1 as invalid
  // QVariants.
  if (values_.size() < static_cast<size_t>(count)) values_.resize(static_cast<size_t>(count));
  values_[static_cast<size_t>(index)] = value;
}

QVariant QueryDef::Parameter(const QString& name) const {
  const int i = indexOf(name);
  // A parameter that exists but was never set reads as an invalid QVariant.
  return static_cast<size_t>(i) < values_.size() ? values_[static_cast<size_t>(i)] : QVariant();
}

std::vector<QVariant> QueryDef::parameterValues() const {
  std::vector<QVariant> v = values_;
  // Parameters that were never set count as Null, as in the original engine.
  v.resize(translation()->parameters.size());
  return v;
}

void QueryDef::Execute(int options) {
  db_->Execute(sql_, parameterValues(), options);
  // The count is copied from the database right after the run, so a later statement on the
  // database does not change this query's count.
  recordsAffected_ = db_->RecordsAffected();
}

// ---- the database's collection ------------------------------------------

std::shared_ptr<QueryDef> Database::CreateQueryDef(const QString& name, const QString& sql) {
  ensureOpen();
  // An empty name makes a temporary query: nothing is written to the file and its text is not
  // checked here.
  if (name.isEmpty()) return std::make_shared<QueryDef>(shared_from_this(), QString(), sql, false);
  // A name already taken by a stored query or a table is refused.
  if (schema_->storedQuerySql(name) || schema_->findTable(name))
    Engine::raise(Err::DuplicateObject, QStringLiteral("Object '%1' already exists.").arg(name));
  // A blank text may be stored unchecked; any other text must translate, or the translation throws
  // and nothing is written.
  if (!sql.trimmed().isEmpty()) translation(sql);  // refuse what the engine cannot run
  // The queries table is made on first use, with names unique without regard to case.
  Statement(db_,
            QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Name TEXT(64) COLLATE JETNOCASE PRIMARY KEY, SQL LONGTEXT)")
                .arg(QLatin1String(kQueriesTable))
                .toUtf8())
      .step();
  Statement s(db_,
              QStringLiteral("INSERT INTO %1 (Name, SQL) VALUES (?1, ?2)").arg(QLatin1String(kQueriesTable)).toUtf8());
  s.bind(1, name);
  s.bind(2, sql);
  s.step();
  schemaChanged();
  return std::make_shared<QueryDef>(shared_from_this(), name, sql, true);
}

std::shared_ptr<QueryDef> Database::QueryDefs(const QString& name) {
  ensureOpen();
  auto sql = schema_->storedQuerySql(name);
  if (!sql) Engine::raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
  QString stored = name;
  // The stored spelling of the name is looked up, so QueryDefs("orders") reports the name as it
  // was created, say "Orders".
  for (const QString& n : schema_->storedQueryNames())
    if (foldName(n) == foldName(name)) stored = n;
  return std::make_shared<QueryDef>(shared_from_this(), stored, *sql, true);
}

QStringList Database::QueryDefNames() const {
  ensureOpen();
  return schema_->storedQueryNames();
}

void Database::DeleteQueryDef(const QString& name) {
  ensureOpen();
  // Deleting a name with no stored query fails rather than running a DELETE that changes nothing.
  if (!schema_->storedQuerySql(name))
    Engine::raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
  Statement s(db_, QStringLiteral("DELETE FROM %1 WHERE Name = ?1").arg(QLatin1String(kQueriesTable)).toUtf8());
  s.bind(1, name);
  s.step();
  schemaChanged();
}

}  // namespace Jet
