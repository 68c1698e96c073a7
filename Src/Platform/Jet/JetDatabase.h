#pragma once
// A database file opened through the engine: the DAO-style Database object.
// Statements are Jet SQL; the engine translates them (once per text) and runs
// them on the SQLite file.
#include "JetError.h"
#include "JetSchema.h"
#include "JetSqlTranslator.h"
#include "JetStatement.h"
#include "JetTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Jet {

struct InsertPlan;
struct SelectPlan;
namespace detail {
class Run;
}

class QueryDef;
class Recordset;
class Statement;

// The rows of a statement read at once (what a snapshot holds).
struct ResultTable {
  std::vector<OutputColumn> columns;
  std::vector<std::vector<QVariant>> rows;  // values by the columns' field types
};

class Database : public SchemaCatalog, public std::enable_shared_from_this<Database> {
 public:
  // Opens an existing file shared for reading and writing (or read-only).
  static std::shared_ptr<Database> Open(const QString& path, bool readOnly = false);
  // Creates a new, empty file; Err::DuplicateObject when it exists.
  static std::shared_ptr<Database> Create(const QString& path);
  ~Database() override;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const QString& Name() const { return path_; }
  // The file format's version: "4.0", or the stored property "Version" of a
  // file converted from an older format.
  QString Version() const;
  bool IsOpen() const { return db_ != nullptr; }
  void Close();
  bool Updatable() const { return !readOnly_; }

  // Runs an action statement (INSERT, UPDATE, DELETE, SELECT INTO, DDL).
  void Execute(const QString& sql, int options = 0);
  void Execute(const QString& sql, const std::vector<QVariant>& parameters, int options = 0);
  long long RecordsAffected() const { return recordsAffected_; }

  // Reads every row of a row-returning statement.
  ResultTable Select(const QString& sql, const std::vector<QVariant>& parameters = {});

  // Recordsets (dynaset, snapshot) on a table name, a stored query name or a SELECT.
  std::shared_ptr<Recordset> OpenRecordset(const QString& source, int type = dbOpenDynaset, int options = 0);

  // Query definitions. An empty name makes a temporary one that is not stored.
  std::shared_ptr<QueryDef> CreateQueryDef(const QString& name = {}, const QString& sql = {});
  std::shared_ptr<QueryDef> QueryDefs(const QString& name);  // 3265 when there is none
  QStringList QueryDefNames() const;
  void DeleteQueryDef(const QString& name);

  // Named properties: the built-in ones (Name, Version, Updatable, Transactions)
  // and those created on the database, which are stored in the file.
  bool HasProperty(const QString& name) const;
  QVariant Property(const QString& name) const;                               // 3270 when missing
  void SetProperty(const QString& name, const QVariant& value);               // 3270 when missing
  void CreateProperty(const QString& name, int type, const QVariant& value);  // 3367 when it exists
  void DeleteProperty(const QString& name);

  // SQLite's integrity check of the whole file, run with the engine's
  // collations (the stock sqlite3 shell cannot check an index of text). Empty
  // when the file is sound, else one line per fault.
  QStringList CheckIntegrity();

  // Table definitions.
  QStringList TableDefNames() const;
  TableInfo TableDef(const QString& name) const;  // 3265 when there is none

  // Transactions; they nest.
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  int TransactionLevel() const { return transactionLevel_; }
  // How long a statement waits for another connection's lock before it fails with 3260.
  void SetBusyTimeout(int milliseconds);

  // The SQL dialect of this connection's statements: Jet's wildcards, or ANSI's
  // (% and _) for the connection that the special report filter opens.
  void SetDialect(const Dialect& dialect);
  const Dialect& dialect() const { return dialect_; }

  // ---- engine internals, for recordsets, query definitions and tools ----
  // The cached translation of a statement; `seenBefore` tells whether it came from the cache.
  std::shared_ptr<const Translation> translation(const QString& sql, bool* seenBefore = nullptr);
  // A prepared statement for a translated text, reused while the schema is unchanged.
  // The returned statement is reset and has no bindings.
  sqlite3_stmt* cachedStatement(const QByteArray& sqliteSql, const QString& jetSql);
  // A SELECT that statements differing in their compared literals share: the
  // plan's translation and this statement's values for its parameters. False
  // when the statement takes a translation of its own (it is cached under its
  // text already, has no such shape, or a literal the plan cannot take).
  bool translationByShape(const QString& sql, std::shared_ptr<const Translation>& t, std::vector<QVariant>& values);
  // True when SQLite's plan for a count reads indexes alone (and rows by their
  // rowid), no table's rows, sub-query or sort: counting then costs a small part of
  // reading the rows. Remembered while the schema is unchanged.
  bool countReadsIndexes(const QByteArray& countSql, const QString& jetSql);
  // The detail of each step of SQLite's plan for a statement (EXPLAIN QUERY PLAN).
  std::vector<QByteArray> queryPlan(const QByteArray& sql, const QString& jetSql);
  sqlite3* handle() const { return db_; }
  FileSchema& schema() { return *schema_; }
  // Re-reads the schema (after DDL, or when another connection changed it).
  void schemaChanged();
  void ensureOpen() const;
  // Starts a write transaction (BEGIN IMMEDIATE) in the writers' turn; 3260
  // when the file stays locked beyond the busy timeout.
  void beginWrite();
  // Makes the file of an IN '<file>' clause available as schema jet_ext.
  void attachExternal(const QString& file);

  // SchemaCatalog
  const TableInfo* findTable(const QString& name, const QString& inFile = {}) const override;
  std::optional<QString> storedQuerySql(const QString& name) const override;

 private:
  explicit Database(const QString& path, bool readOnly);
  void open(bool create);
  void upgradeMoney();
  void executeTranslation(const Translation& t, const std::vector<QVariant>& parameters, bool reuse);
  // An INSERT ... VALUES of constants through the plan of its shape; false when
  // the statement takes the full translation (the first of its shape, one of no
  // such shape, one whose literal the plan cannot take).
  bool executeByShape(const QString& sql);
  void executeSelectInto(const Translation& t, const std::vector<QVariant>& parameters);
  // Runs an action statement in the writers' turn and keeps the number of rows it changed.
  void runAction(detail::Run& run);
  void ensurePropertiesTable();
  // The writers' turn: a writer that starts a transaction first takes the turn,
  // so one that commits and starts again waits behind those already waiting.
  void openTurn();
  bool takeTurn();
  void releaseTurn();
  static int busyWait(void* self, int count);
  class WriteInTurn;
  void clearCaches();
  template <class F>
  auto retryOnStaleSchema(F&& f) -> decltype(f());

  QString path_;
  bool readOnly_ = false;
  sqlite3* db_ = nullptr;
  std::unique_ptr<FileSchema> schema_;
  mutable std::unique_ptr<FileSchema> externalSchema_;
  mutable QString externalFile_;
  long long recordsAffected_ = 0;
  int transactionLevel_ = 0;
  int busyTimeoutMs_ = 0;
  long long busySince_ = 0;  // when the current wait for a lock began (steady clock, microseconds)
  int turnFd_ = -1;
  Dialect dialect_;
  QHash<QString, std::shared_ptr<const Translation>> translations_;
  // The plans of INSERT shapes by key; null for a shape seen once.
  QHash<QString, std::shared_ptr<const InsertPlan>> insertPlans_;
  // SELECT shapes: which literals a plan of the shape lifts (null: none can be);
  // the plans by key.
  QHash<QString, std::shared_ptr<const std::vector<bool>>> selectShapes_;
  QHash<QString, std::shared_ptr<const SelectPlan>> selectPlans_;
  QHash<QByteArray, bool> indexCounts_;  // countReadsIndexes, by the count's text
  struct SqlHash {
    size_t operator()(const QByteArray& sql) const noexcept { return qHash(sql); }
  };
  std::unordered_map<QByteArray, StatementHandle, SqlHash> statements_;
};

}  // namespace Jet
