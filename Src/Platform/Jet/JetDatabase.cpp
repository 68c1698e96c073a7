#include "JetDatabase.h"

#include "JetDateTime.h"
#include "JetFunctionTable.h"
#include "JetInsertPlan.h"
#include "JetQueryDef.h"
#include "JetRegistry.h"
#include "JetSelectPlan.h"
#include "JetSqliteGuards.h"
#include "JetStatement.h"
#include "JetText.h"
#include "JetTransaction.h"
#include "JetValues.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <thread>

namespace Jet {

namespace {

constexpr int kBusyTimeoutMs = 15000;
constexpr int kMaxCachedTranslations = 4000;
constexpr int kMaxCachedStatements = 256;

QString normalisePath(const QString& path) {
  QString p = path;
  p.replace(u'\\', u'/');
  return p;
}

void execRaw(sqlite3* db, const QString& sql) {
  char* err = nullptr;
  const QByteArray utf8 = sql.toUtf8();
  const int rc = sqlite3_exec(db, utf8.constData(), nullptr, nullptr, &err);
  sqlite3_free(err);
  if (rc != SQLITE_OK) raiseSqliteError(db, rc, sql);
}

// The file's format, in SQLite's user version: 1 and on, money is stored as a
// whole number of ten-thousandths; before, as the amount (a REAL, or an
// INTEGER for a whole amount).
constexpr int kMoneyInUnits = 1;

int fileFormat(sqlite3* db) {
  int rc = SQLITE_OK;
  const StatementHandle s = prepareStatement(db, QByteArrayLiteral("PRAGMA user_version"), 0, rc);
  if (!s) raiseSqliteError(db, rc, QStringLiteral("PRAGMA user_version"));
  return sqlite3_step(s.get()) == SQLITE_ROW ? sqlite3_column_int(s.get(), 0) : 0;
}

// Makes the empty file of a new database, kept from other accounts: the users
// of one installation share its files through the data folder's group (the
// rollback journal takes the file's permissions).
void createShared(const QByteArray& file) {
  constexpr mode_t kShared = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
  const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kShared);
  if (fd < 0) {
    const int error = errno;
    if (error == EEXIST)
      Engine::raise(Err::DuplicateObject, QStringLiteral("Database '%1' already exists.").arg(QString::fromUtf8(file)));
    Engine::raise(Err::CannotOpenDatabase, QStringLiteral("The database engine cannot open the file '%1'. (%2)")
                                               .arg(QString::fromUtf8(file), QString::fromLocal8Bit(strerror(error))));
  }
  ::fchmod(fd, kShared);  // the group may write, whatever the umask
  ::close(fd);
}

// The declared column type that SELECT INTO gives a new column.
QString declaredTypeFor(const OutputColumn& c, const char* decl) {
  DataType type = c.type;
  int size = c.size;
  if (decl && *decl) {
    DataType t;
    int s;
    parseDeclaredType(QString::fromUtf8(decl), t, s);
    if (t != dbUnknown) {
      type = t;
      size = s;
    }
  }
  return declaredType(type, size);
}

}  // namespace

Database::Database(const QString& path, bool readOnly) : path_(normalisePath(path)), readOnly_(readOnly) {}

std::shared_ptr<Database> Database::Open(const QString& path, bool readOnly) {
  std::shared_ptr<Database> db(new Database(path, readOnly));
  db->open(false);
  Registry::add(db);
  return db;
}

std::shared_ptr<Database> Database::Create(const QString& path) {
  std::shared_ptr<Database> db(new Database(path, false));
  db->open(true);
  Registry::add(db);
  return db;
}

namespace {
// Dates are local times. Without TZ the C library looks at the zone file again
// (a stat of /etc/localtime) for every local time it converts, some ten times
// the cost of the conversion; naming the system's zone explicitly has it read
// once. This is done while the program starts, before any date is made and
// before any other thread runs: changing the environment later would race with
// every thread that reads it.
const bool kLocalZoneNamed = [] {
  if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
    qputenv("TZ", ":/etc/localtime");
  return true;
}();
}  // namespace

void Database::open(bool create) {
  (void)kLocalZoneNamed;
  QFileInfo info(path_);
  if (create) {
    if (info.exists()) Engine::raise(Err::DuplicateObject, QStringLiteral("Database '%1' already exists.").arg(path_));
    if (!info.dir().exists())
      Engine::raise(Err::InvalidPath,
                    QStringLiteral("'%1' is not a valid path. Make sure that the path name is spelled correctly "
                                   "and that you are connected to the server on which the file resides.")
                        .arg(info.absolutePath()));
  } else if (!info.exists() || !info.isFile()) {
    Engine::raise(Err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path_));
  } else if (info.size() == 0) {
    // SQLite would take an empty file for an empty database and write one into it;
    // every file this engine makes holds its schema from the start.
    Engine::raise(Err::UnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.").arg(path_));
  }
  const QByteArray file = path_.toUtf8();
  if (create) createShared(file);
  const int flags = (readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file.constData(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
    sqlite3_close(db_);
    db_ = nullptr;
    if (create) ::unlink(file.constData());
    Engine::raise(Err::CannotOpenDatabase,
                  QStringLiteral("The database engine cannot open the file '%1'. (%2)").arg(path_, msg));
  }
  sqlite3_extended_result_codes(db_, 1);
  busyTimeoutMs_ = kBusyTimeoutMs;
  sqlite3_busy_handler(db_, &Database::busyWait, this);
  registerEngineFunctions(db_);
  try {
    // A rollback journal (never WAL), so several workstations can share the file.
    if (!readOnly_) execRaw(db_, QStringLiteral("PRAGMA journal_mode=DELETE"));
    // A new file gets its header now, marked as holding money in
    // ten-thousandths: closed untouched, it is still a database.
    if (create) execRaw(db_, QStringLiteral("PRAGMA user_version = %1").arg(kMoneyInUnits));
    schema_ = std::make_unique<FileSchema>(db_);
    if (!create) upgradeMoney();
    if (!readOnly_) openTurn();
  } catch (const JetError& e) {
    sqlite3_close(db_);
    db_ = nullptr;
    if (create) ::unlink(file.constData());
    if (e.number() == Err::UnrecognizedFormat)
      Engine::raise(Err::UnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.").arg(path_));
    throw;
  }
}

// A file of an earlier build holds money as the amounts: each CURRENCY column
// is rewritten in ten-thousandths, once, in one transaction (another
// workstation that opens the file meanwhile waits and then finds it done).
void Database::upgradeMoney() {
  if (fileFormat(db_) >= kMoneyInUnits) return;
  if (readOnly_) {
    // Its amounts cannot be read right until the file has been opened for writing once.
    for (const QString& name : schema_->tableNames())
      if (const TableInfo* t = schema_->findTable(name))
        for (const ColumnInfo& c : t->columns)
          if (c.type == dbCurrency)
            Engine::raise(Err::CannotOpenDatabase,
                          QStringLiteral("The database engine cannot open the file '%1' read-only: it was made by an "
                                         "earlier version and must be opened for writing once.")
                              .arg(path_));
    return;
  }
  execRaw(db_, QStringLiteral("BEGIN IMMEDIATE"));
  try {
    if (fileFormat(db_) < kMoneyInUnits) {
      schema_->reload();
      for (const QString& name : schema_->tableNames()) {
        const TableInfo* t = schema_->findTable(name);
        if (!t) continue;
        for (const ColumnInfo& c : t->columns) {
          if (c.type != dbCurrency) continue;
          const QString column = quoteIdent(c.name);
          execRaw(db_,
                  QStringLiteral("UPDATE %1 SET %2 = %3(%2) WHERE typeof(%2) IN ('integer', 'real')")
                      .arg(quoteIdent(t->name), column,
                           QString::fromLatin1(helper(Helper::MoneyUpgrade).sqlName.data(),
                                               static_cast<qsizetype>(helper(Helper::MoneyUpgrade).sqlName.size()))));
        }
      }
      execRaw(db_, QStringLiteral("PRAGMA user_version = %1").arg(kMoneyInUnits));
    }
    execRaw(db_, QStringLiteral("COMMIT"));
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

Database::~Database() { Close(); }

void Database::clearCaches() {
  statements_.clear();
  translations_.clear();
  insertPlans_.clear();
  selectShapes_.clear();
  selectPlans_.clear();
  indexCounts_.clear();
}

void Database::Close() {
  if (!db_) return;
  clearCaches();
  if (transactionLevel_ > 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  for (; transactionLevel_ > 0; --transactionLevel_) Transaction::nestEnded(Transaction::End::RolledBack);
  externalSchema_.reset();
  schema_.reset();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  if (turnFd_ >= 0) ::close(turnFd_);
  turnFd_ = -1;
}

void Database::ensureOpen() const {
  if (!db_) Engine::raise(Err::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}

QString Database::Version() const {
  // The built-in answer, unless the file carries the version of an older format.
  ensureOpen();
  const QByteArray q =
      QStringLiteral("SELECT Value FROM %1 WHERE Name='Version'").arg(QLatin1String(kPropertiesTable)).toUtf8();
  int rc = SQLITE_OK;
  const StatementHandle s = prepareStatement(db_, q, 0, rc);
  QString v;
  if (s && sqlite3_step(s.get()) == SQLITE_ROW) v = columnText(s.get(), 0).value_or(QString());
  return v.isEmpty() ? QStringLiteral("4.0") : v;
}

// ---- schema -------------------------------------------------------------

const TableInfo* Database::findTable(const QString& name, const QString& inFile) const {
  ensureOpen();
  if (inFile.isEmpty()) return schema_->findTable(name);
  const_cast<Database*>(this)->attachExternal(inFile);
  return externalSchema_->findTable(name);
}

std::optional<QString> Database::storedQuerySql(const QString& name) const {
  ensureOpen();
  return schema_->storedQuerySql(name);
}

void Database::attachExternal(const QString& file) {
  ensureOpen();
  const QString path = normalisePath(file);
  if (externalSchema_ && externalFile_ == path) {
    // The file's own users may have changed its tables since we read them.
    if (externalSchema_->isStale()) {
      clearCaches();
      externalSchema_->reload();
    }
    return;
  }
  if (!QFileInfo(path).isFile())
    Engine::raise(Err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
  if (externalSchema_) {
    clearCaches();
    externalSchema_.reset();
    execRaw(db_, QStringLiteral("DETACH DATABASE %1").arg(QLatin1String(kExternalSchema)));
  }
  const QByteArray q = QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(QLatin1String(kExternalSchema)).toUtf8();
  int rc = SQLITE_OK;
  StatementHandle s = prepareStatement(db_, q, 0, rc);
  if (!s) raiseSqliteError(db_, SQLITE_ERROR, file);
  const QByteArray p = path.toUtf8();
  sqlite3_bind_text(s.get(), 1, p.constData(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
  rc = sqlite3_step(s.get());
  s.reset();
  if (rc != SQLITE_DONE) raiseSqliteError(db_, rc, file);
  externalFile_ = path;
  externalSchema_ = std::make_unique<FileSchema>(db_, QString::fromLatin1(kExternalSchema));
}

void Database::SetDialect(const Dialect& dialect) {
  dialect_ = dialect;
  clearCaches();
}

void Database::schemaChanged() {
  clearCaches();
  schema_->reload();
  if (externalSchema_) externalSchema_->reload();
}

template <class F>
auto Database::retryOnStaleSchema(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const JetError&) {
    // Another connection may have changed the file's structure since we read it.
    if (!schema_->isStale()) throw;
    schemaChanged();
    return f();
  }
}

std::shared_ptr<const Translation> Database::translation(const QString& sql, bool* seenBefore) {
  ensureOpen();
  auto it = translations_.constFind(sql);
  if (seenBefore) *seenBefore = it != translations_.constEnd();
  if (it != translations_.constEnd()) return it.value();
  auto t = retryOnStaleSchema([&] { return std::make_shared<const Translation>(translate(sql, *this, dialect_)); });
  if (translations_.size() >= kMaxCachedTranslations) translations_.clear();
  translations_.insert(sql, t);
  return t;
}

bool Database::translationByShape(const QString& sql, std::shared_ptr<const Translation>& t,
                                  std::vector<QVariant>& values) {
  ensureOpen();
  if (translations_.contains(sql)) return false;
  const std::optional<SelectShape> shape = selectShape(sql);
  if (!shape) return false;
  auto known = selectShapes_.constFind(shape->key);
  if (known != selectShapes_.constEnd() && !known.value()) return false;
  std::shared_ptr<const SelectPlan> plan;
  QString key;
  if (known != selectShapes_.constEnd()) {
    key = selectPlanKey(sql, *shape, *known.value());
    if (auto p = selectPlans_.constFind(key); p != selectPlans_.constEnd()) plan = p.value();
  }
  if (!plan) {
    SelectPlan made;
    try {
      made = retryOnStaleSchema([&] { return planSelect(sql, *shape, *this, dialect_); });
    } catch (const JetError&) {
      return false;  // the full translation reports it
    }
    if (selectShapes_.size() >= kMaxCachedTranslations) selectShapes_.clear();
    if (selectPlans_.size() >= kMaxCachedTranslations) selectPlans_.clear();
    if (!made.translation) {
      selectShapes_.insert(shape->key, nullptr);
      return false;
    }
    // Which literals are lifted follows from the shape; a plan that lifts others
    // (it cannot) would not be shared.
    known = selectShapes_.constFind(shape->key);
    if (known != selectShapes_.constEnd() && *known.value() != made.lifted) return false;
    if (known == selectShapes_.constEnd())
      selectShapes_.insert(shape->key, std::make_shared<const std::vector<bool>>(made.lifted));
    key = selectPlanKey(sql, *shape, made.lifted);
    plan = std::make_shared<const SelectPlan>(std::move(made));
    selectPlans_.insert(key, plan);
  }
  if (!selectValues(sql, *shape, *plan, values)) return false;
  t = plan->translation;
  return true;
}

bool Database::countReadsIndexes(const QByteArray& countSql, const QString& jetSql) {
  if (auto known = indexCounts_.constFind(countSql); known != indexCounts_.constEnd()) return known.value();
  bool indexes = true;
  for (const QByteArray& detail : queryPlan(countSql, jetSql))
    indexes = indexes && (detail.startsWith("SCAN ") || detail.startsWith("SEARCH ")) &&
              (detail.contains(" USING COVERING INDEX ") ||
               (detail.startsWith("SEARCH ") && detail.contains(" USING INTEGER PRIMARY KEY ")));
  indexCounts_.insert(countSql, indexes);
  return indexes;
}

std::vector<QByteArray> Database::queryPlan(const QByteArray& sql, const QString& jetSql) {
  ensureOpen();
  Statement plan(db_, "EXPLAIN QUERY PLAN " + sql, jetSql);
  std::vector<QByteArray> steps;
  while (plan.step()) steps.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(plan.handle(), 3)));
  return steps;
}

sqlite3_stmt* Database::cachedStatement(const QByteArray& sqliteSql, const QString& jetSql) {
  ensureOpen();
  auto it = statements_.find(sqliteSql);
  if (it != statements_.end()) return it->second.get();
  int rc = SQLITE_OK;
  StatementHandle s = prepareStatement(db_, sqliteSql, SQLITE_PREPARE_PERSISTENT, rc);
  if (!s) raiseSqliteError(db_, rc, jetSql);
  if (statements_.size() >= kMaxCachedStatements) statements_.clear();
  sqlite3_stmt* stmt = s.get();
  statements_.emplace(sqliteSql, std::move(s));
  return stmt;
}

// ---- execution ----------------------------------------------------------

// An action statement outside a transaction: it takes the write lock in the
// writers' turn, as a transaction does, in a transaction of its own.
class Database::WriteInTurn {
 public:
  explicit WriteInTurn(Database& db) : db_(db) {
    if (db.turnFd_ < 0 || !sqlite3_get_autocommit(db.db_)) return;
    db.beginWrite();
    open_ = true;
  }
  ~WriteInTurn() {
    if (open_) sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  WriteInTurn(const WriteInTurn&) = delete;
  WriteInTurn& operator=(const WriteInTurn&) = delete;
  void commit() {
    if (!open_) return;
    execRaw(db_.db_, QStringLiteral("COMMIT"));
    open_ = false;
  }

 private:
  Database& db_;
  bool open_ = false;
};

void Database::Execute(const QString& sql, int options) { Execute(sql, {}, options); }

void Database::Execute(const QString& sql, const std::vector<QVariant>& parameters, int /*options*/) {
  ensureOpen();
  recordsAffected_ = 0;
  if (parameters.empty() && !translations_.contains(sql) && executeByShape(sql)) return;
  bool seenBefore = false;
  auto t = translation(sql, &seenBefore);
  if (t->kind == StatementKind::Select)
    Engine::raise(Err::CannotExecuteSelect, QStringLiteral("Cannot execute a select query."), sql);
  if (readOnly_)
    Engine::raise(Err::ReadOnlyDatabase, QStringLiteral("Cannot update. Database or object is read-only."), sql);
  if (!t->externalFile.isEmpty()) attachExternal(t->externalFile);
  executeTranslation(*t, parameters, seenBefore);
}

bool Database::executeByShape(const QString& sql) {
  const std::optional<InsertShape> shape = insertShape(sql);
  if (!shape) return false;
  auto it = insertPlans_.find(shape->key);
  if (it == insertPlans_.end()) {
    // A shape seen once is not worth a plan yet.
    if (insertPlans_.size() >= kMaxCachedTranslations) insertPlans_.clear();
    insertPlans_.insert(shape->key, nullptr);
    return false;
  }
  if (!it.value()) {
    try {
      it.value() = std::make_shared<const InsertPlan>(planInsert(sql, *shape, *this, dialect_));
    } catch (const JetError&) {
      return false;  // the full translation reports it
    }
  }
  // Held: attaching a file clears the caches.
  const std::shared_ptr<const InsertPlan> plan = it.value();
  if (!plan->usable) return false;
  std::vector<QVariant> values;
  if (!liftedValues(sql, *shape, *plan, values)) return false;
  if (readOnly_)
    Engine::raise(Err::ReadOnlyDatabase, QStringLiteral("Cannot update. Database or object is read-only."), sql);
  const Translation& t = plan->translation;
  if (!t.externalFile.isEmpty()) attachExternal(t.externalFile);
  detail::Run run(db_, cachedStatement(t.sql, sql), sql);
  for (size_t i = 0; i < values.size(); ++i) run.bind(static_cast<int>(i + 1), values[i]);
  runAction(run);
  return true;
}

void Database::runAction(detail::Run& run) {
  WriteInTurn write(*this);
  run.finish();
  recordsAffected_ = run.changes();
  write.commit();
}

void Database::executeTranslation(const Translation& t, const std::vector<QVariant>& parameters, bool reuse) {
  switch (t.kind) {
    case StatementKind::SelectInto:
      executeSelectInto(t, parameters);
      schemaChanged();
      return;
    case StatementKind::CreateTable:
    case StatementKind::AlterTable:
    case StatementKind::DropTable:
    case StatementKind::CreateIndex:
    case StatementKind::DropIndex: {
      clearCaches();  // no statement may hold the schema while it changes
      // A table and the unique indexes its constraints define are made together.
      std::optional<Transaction> tx;
      if (transactionLevel_ == 0 && !t.followUpSql.empty()) tx.emplace(db_);
      try {
        Statement(db_, t.sql, t.jetSql).step();
        for (const QByteArray& more : t.followUpSql) Statement(db_, more, t.jetSql).step();
        if (tx) tx->Commit();
      } catch (...) {
        tx.reset();  // rolled back before the tables are read again
        schemaChanged();
        throw;
      }
      recordsAffected_ = 0;
      schemaChanged();
      return;
    }
    default: {
      // A statement run once (most carry their values as literals) is prepared for
      // that run only; one that comes again keeps its prepared form.
      Statement once;
      if (!reuse) once = Statement(db_, t.sql, t.jetSql);
      detail::Run run(db_, reuse ? cachedStatement(t.sql, t.jetSql) : once.handle(), t.jetSql);
      run.bind(t, parameters);
      runAction(run);
      return;
    }
  }
}

void Database::executeSelectInto(const Translation& t, const std::vector<QVariant>& parameters) {
  const QString schemaPrefix = t.externalFile.isEmpty() ? QString() : QLatin1String(kExternalSchema) + u'.';
  if (findTable(t.targetTable, t.externalFile))
    Engine::raise(Err::DuplicateTable, QStringLiteral("Table '%1' already exists.").arg(t.targetTable), t.jetSql);
  clearCaches();
  QStringList defs;
  {
    Statement probe(db_, t.sql, t.jetSql);
    const int n = probe.columnCount();
    for (int i = 0; i < n; ++i) {
      OutputColumn c = i < static_cast<int>(t.columns.size()) ? t.columns[static_cast<size_t>(i)] : OutputColumn{};
      if (c.name.isEmpty()) c.name = QString::fromUtf8(sqlite3_column_name(probe.handle(), i));
      const QString decl = declaredTypeFor(c, sqlite3_column_decltype(probe.handle(), i));
      defs << (quoteIdent(c.name) + (decl.isEmpty() ? QString() : u' ' + decl));
    }
  }
  // Inside the caller's transaction the new table is part of that one.
  std::optional<Transaction> tx;
  if (transactionLevel_ == 0) tx.emplace(db_);
  execRaw(db_, QStringLiteral("CREATE TABLE %1%2 (%3)")
                   .arg(schemaPrefix, quoteIdent(t.targetTable), defs.join(QStringLiteral(", "))));
  Statement fill(db_,
                 (QStringLiteral("INSERT INTO %1%2 ").arg(schemaPrefix, quoteIdent(t.targetTable))).toUtf8() + t.sql,
                 t.jetSql);
  detail::Run run(fill);
  run.bind(t, parameters);
  run.finish();
  recordsAffected_ = run.changes();
  if (tx) tx->Commit();
}

ResultTable Database::Select(const QString& sql, const std::vector<QVariant>& parameters) {
  ensureOpen();
  auto t = translation(sql);
  if (!t->readOnly || t->kind != StatementKind::Select)
    Engine::raise(Err::InvalidOperation, QStringLiteral("Invalid operation: the statement does not return rows."), sql);
  if (!t->externalFile.isEmpty()) attachExternal(t->externalFile);
  sqlite3_stmt* stmt = cachedStatement(t->sql, t->jetSql);
  detail::Run run(db_, stmt, sql);
  run.bind(*t, parameters);
  ResultTable result;
  result.columns = t->columns;
  const int n = sqlite3_column_count(stmt);
  while (result.columns.size() < static_cast<size_t>(n)) {
    OutputColumn c;
    c.name = QString::fromUtf8(sqlite3_column_name(stmt, static_cast<int>(result.columns.size())));
    result.columns.push_back(c);
  }
  while (run.step()) {
    std::vector<QVariant> row;
    row.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) row.push_back(columnValue(stmt, i, result.columns[static_cast<size_t>(i)].type));
    result.rows.push_back(std::move(row));
  }
  return result;
}

// ---- transactions -------------------------------------------------------

void Database::SetBusyTimeout(int milliseconds) {
  ensureOpen();
  busyTimeoutMs_ = std::max(0, milliseconds);
}

// ---- waiting for other writers ------------------------------------------------------

namespace {
long long steadyMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A short pause between two looks at a lock, varied so that waiters do not look
// in step: up to 2 ms at first, shorter the longer the writer has waited (down to
// a tenth after 100 ms), so that those waiting longest look most often and are
// the likeliest to find the lock free.
void pauseBriefly(long long waitedMicroseconds) {
  thread_local std::minstd_rand random(static_cast<unsigned>(steadyMicroseconds()));
  const long long longest = std::max(200LL, 2000LL - waitedMicroseconds / 50);
  std::this_thread::sleep_for(std::chrono::microseconds(50 + static_cast<long long>(random()) % longest));
}
}  // namespace

// SQLite's own wait sleeps longer the longer it has waited (up to 100 ms a
// time), so a writer that has waited long looks seldom and loses the file to
// those that look often. This one looks every millisecond or so until the
// timeout.
int Database::busyWait(void* self, int count) {
  auto* db = static_cast<Database*>(self);
  const long long now = steadyMicroseconds();
  if (count == 0) db->busySince_ = now;
  if (now - db->busySince_ >= static_cast<long long>(db->busyTimeoutMs_) * 1000) return 0;
  pauseBriefly(now - db->busySince_);
  return 1;
}

void Database::openTurn() {
  // Beside the file, as Jet keeps its lock file: "<name>.ldb".
  QString turn = path_;
  if (turn.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) turn.chop(4);
  turn += QStringLiteral(".ldb");
  const QByteArray name = QFile::encodeName(turn);
  constexpr mode_t kShared = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;
  turnFd_ = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, kShared);
  if (turnFd_ >= 0)
    ::fchmod(turnFd_, kShared);
  else if (errno == EEXIST)
    turnFd_ = ::open(name.constData(), kFlags);
  // Without it (a folder others may not write) writers wait as SQLite lets them.
}

bool Database::takeTurn() {
  if (turnFd_ < 0) return true;
  const long long since = steadyMicroseconds();
  for (;;) {
    if (::flock(turnFd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return true;  // no turns on this file system
    const long long waited = steadyMicroseconds() - since;
    if (waited >= static_cast<long long>(busyTimeoutMs_) * 1000) return false;
    pauseBriefly(waited);
  }
}

void Database::releaseTurn() {
  if (turnFd_ >= 0) ::flock(turnFd_, LOCK_UN);
}

void Database::beginWrite() {
  ensureOpen();
  if (!takeTurn())
    Engine::raise(Err::TableLocked, QStringLiteral("Could not update; currently locked by another user."));
  try {
    execRaw(db_, QStringLiteral("BEGIN IMMEDIATE"));
  } catch (...) {
    releaseTurn();
    throw;
  }
  releaseTurn();
}

void Database::BeginTrans() {
  ensureOpen();
  if (transactionLevel_ == 0) {
    beginWrite();
  } else {
    execRaw(db_, QStringLiteral("SAVEPOINT jet_level_%1").arg(transactionLevel_ + 1));
  }
  ++transactionLevel_;
  Transaction::nestBegan();
}

void Database::CommitTrans() {
  ensureOpen();
  if (transactionLevel_ == 0)
    Engine::raise(
        Err::TransactionNotStarted,
        QStringLiteral("You tried to commit or roll back a transaction without first beginning a transaction."));
  if (transactionLevel_ == 1)
    execRaw(db_, QStringLiteral("COMMIT"));
  else
    execRaw(db_, QStringLiteral("RELEASE jet_level_%1").arg(transactionLevel_));
  --transactionLevel_;
  Transaction::nestEnded(Transaction::End::Committed);
}

void Database::Rollback() {
  ensureOpen();
  if (transactionLevel_ == 0)
    Engine::raise(
        Err::TransactionNotStarted,
        QStringLiteral("You tried to commit or roll back a transaction without first beginning a transaction."));
  // Statements must not hold the transaction open while it ends.
  for (const auto& [sql, s] : statements_) detail::resetStatement(s.get());
  if (transactionLevel_ == 1) {
    execRaw(db_, QStringLiteral("ROLLBACK"));
  } else {
    execRaw(db_, QStringLiteral("ROLLBACK TO jet_level_%1").arg(transactionLevel_));
    execRaw(db_, QStringLiteral("RELEASE jet_level_%1").arg(transactionLevel_));
  }
  --transactionLevel_;
  // Rolled-back DDL must not leave a stale picture of the tables.
  if (schema_->isStale()) schemaChanged();
  Transaction::nestEnded(Transaction::End::RolledBack);
}

// ---- properties ---------------------------------------------------------

namespace {
bool isBuiltinProperty(const QString& name) {
  static const QStringList names{QStringLiteral("Name"), QStringLiteral("Version"), QStringLiteral("Updatable"),
                                 QStringLiteral("Transactions"), QStringLiteral("RecordsAffected")};
  for (const auto& n : names)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

void Database::ensurePropertiesTable() {
  execRaw(db_, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Name TEXT(64) COLLATE JETNOCASE PRIMARY KEY, "
                              "Type LONG NOT NULL, Value LONGTEXT)")
                   .arg(QLatin1String(kPropertiesTable)));
}

bool Database::HasProperty(const QString& name) const {
  ensureOpen();
  if (isBuiltinProperty(name)) return true;
  const QByteArray q = QStringLiteral("SELECT 1 FROM %1 WHERE Name = ?1").arg(QLatin1String(kPropertiesTable)).toUtf8();
  int rc = SQLITE_OK;
  const StatementHandle s = prepareStatement(db_, q, 0, rc);
  if (!s) return false;
  bindValue(s.get(), 1, name);
  return sqlite3_step(s.get()) == SQLITE_ROW;
}

QVariant Database::Property(const QString& name) const {
  ensureOpen();
  if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) return path_;
  if (name.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0) return Version();
  if (name.compare(QLatin1String("Updatable"), Qt::CaseInsensitive) == 0) return !readOnly_;
  if (name.compare(QLatin1String("Transactions"), Qt::CaseInsensitive) == 0) return true;
  if (name.compare(QLatin1String("RecordsAffected"), Qt::CaseInsensitive) == 0) return recordsAffected_;
  const QByteArray q =
      QStringLiteral("SELECT Type, Value FROM %1 WHERE Name = ?1").arg(QLatin1String(kPropertiesTable)).toUtf8();
  QVariant value;
  bool found = false;
  int rc = SQLITE_OK;
  if (const StatementHandle s = prepareStatement(db_, q, 0, rc)) {
    bindValue(s.get(), 1, name);
    if (sqlite3_step(s.get()) == SQLITE_ROW) {
      found = true;
      const int type = sqlite3_column_int(s.get(), 0);
      value = columnValue(s.get(), 1, type == dbPropText ? dbText : static_cast<DataType>(type));
    }
  }
  if (!found) Engine::raise(Err::PropertyNotFound, QStringLiteral("Property not found."));
  return value;
}

void Database::SetProperty(const QString& name, const QVariant& value) {
  ensureOpen();
  if (isBuiltinProperty(name))
    Engine::raise(Err::InvalidOperation, QStringLiteral("Invalid operation: property '%1' cannot be set.").arg(name));
  if (!HasProperty(name)) Engine::raise(Err::PropertyNotFound, QStringLiteral("Property not found."));
  Statement s(db_,
              QStringLiteral("UPDATE %1 SET Value = ?1 WHERE Name = ?2").arg(QLatin1String(kPropertiesTable)).toUtf8());
  s.bind(1, value);
  s.bind(2, name);
  s.step();
}

void Database::CreateProperty(const QString& name, int type, const QVariant& value) {
  ensureOpen();
  if (name.trimmed().isEmpty()) Engine::raise(Err::InvalidArgument, QStringLiteral("Invalid argument."));
  if (HasProperty(name))
    Engine::raise(Err::ObjectExists,
                  QStringLiteral("Cannot append. An object with that name already exists in the collection."));
  ensurePropertiesTable();
  Statement s(db_, QStringLiteral("INSERT INTO %1 (Name, Type, Value) VALUES (?1, ?2, ?3)")
                       .arg(QLatin1String(kPropertiesTable))
                       .toUtf8());
  s.bind(1, name);
  s.bind(2, type);
  s.bind(3, value);
  s.step();
}

void Database::DeleteProperty(const QString& name) {
  ensureOpen();
  if (isBuiltinProperty(name) || !HasProperty(name))
    Engine::raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
  Statement s(db_, QStringLiteral("DELETE FROM %1 WHERE Name = ?1").arg(QLatin1String(kPropertiesTable)).toUtf8());
  s.bind(1, name);
  s.step();
}

// ---- checking ---------------------------------------------------------------

QStringList Database::CheckIntegrity() {
  ensureOpen();
  Statement s(db_, QByteArrayLiteral("PRAGMA integrity_check"));
  QStringList faults;
  while (s.step()) {
    const QString line = columnText(s.handle(), 0).value_or(QString());
    if (line != QLatin1String("ok")) faults << line;
  }
  return faults;
}

// ---- table definitions ----------------------------------------------------

QStringList Database::TableDefNames() const {
  ensureOpen();
  return schema_->tableNames();
}

TableInfo Database::TableDef(const QString& name) const {
  ensureOpen();
  const TableInfo* t = schema_->findTable(name);
  if (!t) Engine::raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
  return *t;
}

}  // namespace Jet
