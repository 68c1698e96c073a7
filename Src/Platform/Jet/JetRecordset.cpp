#include "JetRecordset.h"

#include "JetDatabase.h"
#include "JetDateTime.h"
#include "JetQueryDef.h"
#include "JetRegistry.h"
#include "JetStatement.h"

#include <QSet>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

namespace Jet {

namespace {

// ---- errors -------------------------------------------------------------------

constexpr int kDataTypeConversion = 3421;
constexpr int kNotIndexOfTable = 3800;
constexpr int kNoCurrentIndex = 3019;
constexpr int kUnknownName = 3070;
constexpr int kInvalidBookmark = 3159;

const QString kSource = QStringLiteral("DAO.Recordset");

[[noreturn]] void fail(int number, const QString& description, const QString& sql = {}) {
  Engine::raise(number, description, sql, kSource);
}

[[noreturn]] void noCurrentRecord() { fail(Err::NoCurrentRecord, QStringLiteral("No current record.")); }
[[noreturn]] void recordDeleted() { fail(Err::RecordDeleted, QStringLiteral("Record is deleted.")); }
[[noreturn]] void itemNotFound() { fail(Err::ItemNotFound, QStringLiteral("Item not found in this collection.")); }
[[noreturn]] void invalidArgument() { fail(Err::InvalidArgument, QStringLiteral("Invalid argument.")); }
[[noreturn]] void notSupported() {
  fail(Err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
}

// ---- SQL text -------------------------------------------------------------------

QString bracket(const QString& name) { return u'[' + name + u']'; }

// The name under which a recordset's own columns are offered to a criteria
// expression (Find, Filter, Sort): a table of the catalog the expression is
// translated against, and a common table expression of the SQL that runs.
const QString kView = QStringLiteral("jet_rs_view");
QString keyColumn(int part) { return QStringLiteral("jet_rs_key%1").arg(part); }
QString tableAlias(int part) { return QStringLiteral("jet_t%1").arg(part); }

// Rows read ahead while a set is walked row by row, and how long they count as
// fresh (the engine re-reads a visited row after this; Move 0 always re-reads).
constexpr int kReadAheadRows = 256;
constexpr qint64 kReadAheadFreshMs = 1000;

// A monotonic clock in milliseconds, cheap enough to ask for every row.
qint64 coarseMilliseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<qint64>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A key part that is Null (the missing side of an outer join).
constexpr qint64 kNullKey = std::numeric_limits<qint64>::min();

void bindStatementParameters(sqlite3_stmt* stmt, const Translation& t, const std::vector<QVariant>& values) {
  const int count = sqlite3_bind_parameter_count(stmt);
  for (size_t i = 0; i < t.parameters.size() && static_cast<int>(i) < count; ++i) {
    QVariant v = i < values.size() ? values[i] : QVariant();
    // A declared date parameter given as text is stored in the date form.
    if (t.parameters[i].type == dbDate && v.typeId() == QMetaType::QString) {
      if (auto dt = DateText::parse(v.toString())) v = *dt;
    }
    bindValue(stmt, static_cast<int>(i + 1), v);
  }
}

void bindKey(sqlite3_stmt* stmt, int index, qint64 key) {
  if (key == kNullKey)
    sqlite3_bind_null(stmt, index);
  else
    sqlite3_bind_int64(stmt, index, key);
}

// Resets a statement when leaving a scope, also on an error.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

bool stepRow(sqlite3* db, sqlite3_stmt* stmt, const QString& sql) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(stmt);
  raiseSqliteError(db, rc, sql);
}

void execOrRaise(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) raiseSqliteError(db, rc, QString::fromLatin1(sql));
}

// Reads many rows in one read transaction (when none is open), so the file is
// locked once for all of them instead of once per row.
class ReadTransaction {
 public:
  explicit ReadTransaction(sqlite3* db) : db_(db) {
    if (sqlite3_get_autocommit(db_)) began_ = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ReadTransaction() {
    if (began_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  sqlite3* db_;
  bool began_ = false;
};

// One short write transaction (a savepoint inside the caller's transaction),
// so that the check for other users' changes and the write are one step.
class WriteTransaction {
 public:
  explicit WriteTransaction(sqlite3* db) : db_(db), nested_(!sqlite3_get_autocommit(db)) {
    execOrRaise(db_, nested_ ? "SAVEPOINT jet_rs_write" : "BEGIN IMMEDIATE");
  }
  ~WriteTransaction() {
    if (done_) return;
    if (nested_) {
      sqlite3_exec(db_, "ROLLBACK TO jet_rs_write", nullptr, nullptr, nullptr);
      sqlite3_exec(db_, "RELEASE jet_rs_write", nullptr, nullptr, nullptr);
    } else {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  void commit() {
    execOrRaise(db_, nested_ ? "RELEASE jet_rs_write" : "COMMIT");
    done_ = true;
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

 private:
  sqlite3* db_;
  bool nested_;
  bool done_ = false;
};

// A catalog that offers the recordset's own columns as one more table.
class ViewCatalog : public SchemaCatalog {
 public:
  ViewCatalog(const SchemaCatalog& base, const TableInfo& view) : base_(base), view_(view) {}
  const TableInfo* findTable(const QString& name, const QString& inFile) const override {
    if (inFile.isEmpty() && foldName(name) == foldName(view_.name)) return &view_;
    return base_.findTable(name, inFile);
  }
  std::optional<QString> storedQuerySql(const QString& name) const override {
    if (foldName(name) == foldName(view_.name)) return std::nullopt;
    return base_.storedQuerySql(name);
  }

 private:
  const SchemaCatalog& base_;
  const TableInfo& view_;
};

DataType typeOfValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool: return dbBoolean;
    case QMetaType::Int:
    case QMetaType::LongLong: return dbLong;
    case QMetaType::Double: return dbDouble;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: return dbDate;
    case QMetaType::QByteArray: return dbLongBinary;
    default: return dbText;
  }
}

[[noreturn]] void conversionError() { fail(kDataTypeConversion, QStringLiteral("Data type conversion error.")); }

double numberOf(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;  // True is -1, as in the engine's expressions
  if (isNumberValue(v)) return v.toDouble();
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  if (!ok) conversionError();
  return d;
}

// A value assigned to a field, in the field's own kind.
QVariant convertForField(const QVariant& value, DataType type) {
  if (!value.isValid() || value.isNull()) return QVariant();
  switch (type) {
    case dbBoolean: {
      if (value.typeId() == QMetaType::Bool) return value.toBool();
      if (isNumberValue(value)) return value.toDouble() != 0.0;
      const QString s = value.toString().trimmed().toCaseFolded();
      if (s == u"true" || s == u"yes" || s == u"on") return true;
      if (s == u"false" || s == u"no" || s == u"off") return false;
      return numberOf(value) != 0.0;
    }
    case dbByte:
    case dbInteger:
    case dbLong: {
      const double d = numberOf(value);
      const double r = std::nearbyint(d);  // to the even whole number, as the engine rounds
      if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18) conversionError();
      return QVariant(static_cast<qlonglong>(r));
    }
    case dbCurrency: return std::round(numberOf(value) * 10000.0) / 10000.0;
    case dbSingle:
    case dbDouble:
    case dbDecimal: return numberOf(value);
    case dbDate: {
      switch (value.typeId()) {
        case QMetaType::QDateTime: return value.toDateTime();
        case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
        case QMetaType::QTime: return QDateTime(DateText::kDayZero, value.toTime());
        default: break;
      }
      if (isNumberValue(value)) return DateText::fromSerial(value.toDouble());
      if (auto dt = DateText::parse(value.toString())) return *dt;
      conversionError();
    }
    case dbText:
    case dbMemo:
      if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      if (value.typeId() == QMetaType::QDateTime) return DateText::fromDateTime(value.toDateTime());
      return value.toString();
    case dbBinary:
    case dbLongBinary: return value.toByteArray();
    default: return value;
  }
}

}  // namespace

// ==== the row set shared by clones ==============================================

namespace detail {

struct ColumnMeta {
  OutputColumn out;
  int keyPart = -1;       // the table of the key the value comes from; -1 for a computed value
  bool updatable = false;
  QString viewName;       // the column's unique name in criteria
};

// What a set was opened from; enough to read it again.
struct Definition {
  std::shared_ptr<const Translation> t;
  std::vector<QVariant> parameters;
  QStringList filters;  // all must hold
  QString sort;
};

// The keys of matching rows, for a membership test.
class KeySet {
 public:
  explicit KeySet(int width) : width_(width) {}
  void insert(const qint64* key) {
    if (width_ == 1)
      one_.insert(*key);
    else
      many_.insert(QByteArray(reinterpret_cast<const char*>(key), width_ * static_cast<int>(sizeof(qint64))));
  }
  bool contains(const qint64* key) const {
    if (width_ == 1) return one_.contains(*key);
    return many_.contains(
        QByteArray::fromRawData(reinterpret_cast<const char*>(key), width_ * static_cast<int>(sizeof(qint64))));
  }
  bool empty() const { return one_.isEmpty() && many_.isEmpty(); }

 private:
  int width_;
  QSet<qint64> one_;
  QSet<QByteArray> many_;
};

// How a criteria expression is tested: over the keys of the file's rows (one
// statement for the whole set), or row by row over the values a row shows.
struct Plan {
  bool overKeys = false;
  QByteArray sql;
};

class RowSet {
 public:
  RowSet(std::shared_ptr<Database> database, Definition definition)
      : db(std::move(database)), def(std::move(definition)) {}

  std::shared_ptr<Database> db;
  Definition def;
  bool keyed = false;
  bool updatable = false;
  int width = 0;
  std::vector<qint64> keys;                   // keyed: `width` parts per row, in the set's order
  // Otherwise: the rows themselves, in blocks of whole rows, so that reading a large
  // set never moves what it has read so far.
  class RowStore {
   public:
    void reset(size_t stride) {
      blocks_.clear();
      stride_ = std::max<size_t>(stride, 1);
      rowsPerBlock_ = std::max<size_t>(1, 2048 / stride_);
      rows_ = 0;
    }
    // Room for one more row; the caller appends exactly `stride` values.
    std::vector<QVariant>& beginRow() {
      if (rows_ % rowsPerBlock_ == 0) {
        blocks_.emplace_back();
        blocks_.back().reserve(rowsPerBlock_ * stride_);
      }
      ++rows_;
      return blocks_.back();
    }
    const QVariant* row(size_t i) const {
      return blocks_[i / rowsPerBlock_].data() + (i % rowsPerBlock_) * stride_;
    }

   private:
    std::vector<std::vector<QVariant>> blocks_;
    size_t stride_ = 1;
    size_t rowsPerBlock_ = 1;
    size_t rows_ = 0;
  };
  RowStore values;
  std::vector<bool> deleted;                  // deleted through this set or a clone
  size_t deletedCount = 0;
  std::vector<ColumnMeta> columns;
  QStringList keyTables;                      // the tables of the key parts, as stored
  QHash<QString, int> foldedNames;

  size_t size() const { return deleted.size(); }
  size_t stride() const { return columns.size(); }
  const QVariant* rowAt(size_t i) const { return values.row(i); }
  const qint64* key(size_t i) const { return keys.data() + i * static_cast<size_t>(width); }
  const Translation& t() const { return *def.t; }

  void load(bool wantKeys);
  bool readRow(size_t i, std::vector<QVariant>& out);
  void readBlock(size_t from, int direction, std::vector<size_t>& indices, std::vector<QVariant>& block,
                 std::vector<char>& found);
  void append(const qint64* key);
  std::optional<size_t> indexOfKey(const qint64* key) const;
  const Plan& plan(const QString& criteria);
  std::optional<size_t> search(const Plan& plan, std::optional<size_t> start, bool forward);
  std::optional<size_t> nextLive(size_t from) const;
  std::optional<size_t> previousLive(size_t from) const;
  void readKeys(const QByteArray& sql, const QString& jetSql, std::vector<qint64>& out);

 private:
  void setupColumns();
  void loadRows(const QByteArray& sql, const QString& jetSql);
  bool loadKeysWithFilter();
  TableInfo viewTable(bool sourcedOnly) const;
  QString viewPrefix(bool drivenByKeys) const;
  Translation translateOverView(const QString& jet, const TableInfo& view) const;
  KeySet matchingKeys(const QByteArray& sql, const QString& jetSql);
  QString combinedFilter() const;

  std::unique_ptr<Statement> rowStatement_;
  std::unique_ptr<Statement> blockStatement_;
  std::unique_ptr<Statement> rangeStatement_;
  QByteArray blockSql_;  // a read of many rows of a one-table set by their keys; empty when not possible
  QByteArray rangeSql_;  // the same for the rows of a range of keys
  QHash<QString, Plan> plans_;
};

void RowSet::setupColumns() {
  const Translation& tr = t();
  columns.clear();
  for (const OutputColumn& c : tr.columns) {
    ColumnMeta m;
    m.out = c;
    columns.push_back(m);
  }
  // A statement may give more columns than its translation names.
  if (!keyed) {
    sqlite3_stmt* stmt = db->cachedStatement(tr.sql, tr.jetSql);
    const int n = sqlite3_column_count(stmt);
    while (static_cast<int>(columns.size()) < n) {
      ColumnMeta m;
      m.out.name = QString::fromUtf8(sqlite3_column_name(stmt, static_cast<int>(columns.size())));
      columns.push_back(m);
    }
  }
  keyTables.clear();
  if (keyed) {
    for (const QString& table : tr.keyTables) {
      const TableInfo* info = db->findTable(table);
      keyTables << (info ? info->name : table);
    }
    for (ColumnMeta& m : columns) {
      if (m.out.sourceTable.isEmpty() || m.out.sourceField.isEmpty()) continue;
      int part = -1;
      if (!m.out.tableAlias.isEmpty()) {
        const QString alias = foldName(m.out.tableAlias);
        for (int p = 0; p < tr.keyAliases.size(); ++p)
          if (foldName(tr.keyAliases[p]) == alias) part = p;
      }
      if (part < 0) {
        int matches = 0;
        for (int p = 0; p < keyTables.size(); ++p)
          if (foldName(keyTables[p]) == foldName(m.out.sourceTable)) {
            part = p;
            ++matches;
          }
        if (matches != 1) part = -1;
      }
      if (part < 0 || foldName(keyTables[part]) != foldName(m.out.sourceTable)) continue;
      m.keyPart = part;
      const TableInfo* info = db->findTable(keyTables[part]);
      const ColumnInfo* col = info ? info->column(m.out.sourceField) : nullptr;
      if (col) m.out.sourceField = col->name;
      m.updatable = col && !col->autoIncrement;
    }
  }
  foldedNames.clear();
  QSet<QString> viewNames;
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    ColumnMeta& m = columns[static_cast<size_t>(i)];
    const QString folded = foldName(m.out.name);
    if (!foldedNames.contains(folded)) foldedNames.insert(folded, i);
    m.viewName = (m.out.name.isEmpty() || viewNames.contains(folded)) ? QStringLiteral("jet_rs_col%1").arg(i)
                                                                        : m.out.name;
    viewNames.insert(foldName(m.viewName));
  }
  // One-table sets whose every column comes from the table can read many rows
  // at once by their keys.
  blockSql_.clear();
  rangeSql_.clear();
  if (keyed && width == 1) {
    QStringList exprs{tableAlias(0) + QStringLiteral(".rowid")};
    bool all = true;
    for (const ColumnMeta& m : columns) {
      if (m.keyPart != 0) {
        all = false;
        break;
      }
      exprs << tableAlias(0) + u'.' + quoteIdent(m.out.sourceField);
    }
    if (all) {
      QStringList marks;
      for (int i = 1; i <= kReadAheadRows; ++i) marks << QStringLiteral("?%1").arg(i);
      const QString select = QStringLiteral("SELECT %1 FROM %2 AS %3 WHERE ")
                                 .arg(exprs.join(QStringLiteral(", ")), quoteIdent(keyTables[0]), tableAlias(0));
      blockSql_ = (select + tableAlias(0) + QStringLiteral(".rowid IN (") + marks.join(QStringLiteral(", ")) + u')')
                      .toUtf8();
      rangeSql_ = (select + tableAlias(0) + QStringLiteral(".rowid BETWEEN ?1 AND ?2")).toUtf8();
    }
  }
}

void RowSet::readKeys(const QByteArray& sql, const QString& jetSql, std::vector<qint64>& out) {
  sqlite3* h = db->handle();
  Statement stmt(h, sql, jetSql);
  bindStatementParameters(stmt.handle(), t(), def.parameters);
  out.clear();
  while (stmt.step()) {
    for (int p = 0; p < width; ++p) {
      if (sqlite3_column_type(stmt.handle(), p) == SQLITE_NULL)
        out.push_back(kNullKey);
      else
        out.push_back(sqlite3_column_int64(stmt.handle(), p));
    }
  }
}

void RowSet::loadRows(const QByteArray& sql, const QString& jetSql) {
  sqlite3* h = db->handle();
  Statement stmt(h, sql, jetSql);
  bindStatementParameters(stmt.handle(), t(), def.parameters);
  const int n = static_cast<int>(columns.size());
  values.reset(columns.size());
  size_t count = 0;
  sqlite3_stmt* s = stmt.handle();
  // A text that repeats the one in the same column of the row before (a town, a
  // category, a status) shares that row's string instead of holding a copy.
  std::vector<char> textColumn(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) {
    const DataType type = columns[static_cast<size_t>(c)].out.type;
    textColumn[static_cast<size_t>(c)] = type == dbText || type == dbMemo;
  }
  std::vector<QByteArray> lastText(static_cast<size_t>(n));
  std::vector<char> lastWasText(static_cast<size_t>(n), 0);
  while (stmt.step()) {
    const QVariant* previous = count > 0 ? values.row(count - 1) : nullptr;
    std::vector<QVariant>& block = values.beginRow();
    for (int c = 0; c < n; ++c) {
      const size_t i = static_cast<size_t>(c);
      if (textColumn[i] && sqlite3_column_type(s, c) == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        const int bytes = sqlite3_column_bytes(s, c);
        QByteArray& last = lastText[i];
        if (previous && lastWasText[i] && last.size() == bytes &&
            std::memcmp(last.constData(), text, static_cast<size_t>(bytes)) == 0) {
          block.emplace_back(previous[c]);
          continue;
        }
        last.resize(bytes);  // keeps its room: no allocation per row
        std::memcpy(last.data(), text, static_cast<size_t>(bytes));
        lastWasText[i] = 1;
        block.emplace_back(QString::fromUtf8(text, bytes));
        continue;
      }
      lastWasText[i] = 0;
      block.emplace_back(columnValue(s, c, columns[i].out.type));
    }
    ++count;
  }
  deleted.assign(count, false);
}

QString RowSet::combinedFilter() const {
  QStringList parts;
  for (const QString& f : def.filters) parts << u'(' + f + u')';
  return parts.join(QStringLiteral(" AND "));
}

void RowSet::load(bool wantKeys) {
  db->ensureOpen();
  const Translation& tr = t();
  if (!tr.externalFile.isEmpty()) db->attachExternal(tr.externalFile);
  keyed = wantKeys && tr.keyable && tr.externalFile.isEmpty() && !tr.keySql.isEmpty() && !tr.rowSql.isEmpty() &&
          !tr.keyAliases.isEmpty();
  width = keyed ? static_cast<int>(tr.keyAliases.size()) : 0;
  setupColumns();
  deletedCount = 0;
  if (keyed) {
    bool done = true;
    if (def.filters.isEmpty() && def.sort.isEmpty())
      readKeys(tr.keySql, tr.jetSql, keys);
    else
      done = loadKeysWithFilter();
    if (done) {
      deleted.assign(keys.size() / static_cast<size_t>(width), false);
      updatable = db->Updatable();
      return;
    }
    // The filter or the order names a computed column: the rows are read now.
    keyed = false;
    width = 0;
    keys.clear();
    setupColumns();
  }
  updatable = false;
  if (def.filters.isEmpty() && def.sort.isEmpty()) {
    loadRows(tr.sql, tr.jetSql);
    return;
  }
  QString jet = QStringLiteral("SELECT * FROM ") + bracket(kView);
  if (!def.filters.isEmpty()) jet += QStringLiteral(" WHERE ") + combinedFilter();
  if (!def.sort.isEmpty()) jet += QStringLiteral(" ORDER BY ") + def.sort;
  const TableInfo view = viewTable(false);
  const Translation outer = translateOverView(jet, view);
  if (!outer.parameters.empty())
    fail(Err::TooFewParameters, QStringLiteral("Too few parameters. Expected %1.").arg(outer.parameters.size()), jet);
  QStringList names;
  for (const ColumnMeta& m : columns) names << quoteIdent(m.viewName);
  const QByteArray sql = QStringLiteral("WITH %1(%2) AS (").arg(quoteIdent(kView), names.join(QStringLiteral(", "))).toUtf8() +
                         tr.sql + ") " + outer.sql;
  loadRows(sql, jet);
}

// The set's columns as a table for criteria. sourcedOnly: only the columns
// that come from a table of the key (and the key parts); otherwise every column.
TableInfo RowSet::viewTable(bool sourcedOnly) const {
  TableInfo view;
  view.name = kView;
  for (const ColumnMeta& m : columns) {
    if (sourcedOnly && m.keyPart < 0) continue;
    ColumnInfo c;
    c.name = m.viewName;
    c.type = m.out.type;
    c.size = m.out.size;
    view.columns.push_back(c);
  }
  if (sourcedOnly) {
    for (int p = 0; p < width; ++p) {
      ColumnInfo c;
      c.name = keyColumn(p);
      c.type = dbLong;
      c.size = 4;
      view.columns.push_back(c);
    }
  }
  return view;
}

// The common table expressions that give the sourced view: straight from the
// table for a one-table set (the set's own keys decide membership), or driven
// by the set's key statement for a join.
QString RowSet::viewPrefix(bool drivenByKeys) const {
  QStringList names;
  QStringList exprs;
  for (const ColumnMeta& m : columns) {
    if (m.keyPart < 0) continue;
    names << quoteIdent(m.viewName);
    exprs << tableAlias(m.keyPart) + u'.' + quoteIdent(m.out.sourceField);
  }
  QString from;
  QString with = QStringLiteral("WITH ");
  if (drivenByKeys) {
    QStringList parts;
    for (int p = 0; p < width; ++p) parts << QStringLiteral("k%1").arg(p);
    with += QStringLiteral("jet_rs_keys(%1) AS (%2), ")
                .arg(parts.join(QStringLiteral(", ")), QString::fromUtf8(t().keySql));
    from = QStringLiteral("jet_rs_keys");
    for (int p = 0; p < width; ++p) {
      names << quoteIdent(keyColumn(p));
      exprs << QStringLiteral("jet_rs_keys.k%1").arg(p);
      from += QStringLiteral(" LEFT JOIN %1 AS %2 ON %2.rowid = jet_rs_keys.k%3")
                  .arg(quoteIdent(keyTables[p]), tableAlias(p))
                  .arg(p);
    }
  } else {
    names << quoteIdent(keyColumn(0));
    exprs << tableAlias(0) + QStringLiteral(".rowid");
    from = quoteIdent(keyTables[0]) + QStringLiteral(" AS ") + tableAlias(0);
  }
  return with + QStringLiteral("%1(%2) AS (SELECT %3 FROM %4) ")
                    .arg(quoteIdent(kView), names.join(QStringLiteral(", ")), exprs.join(QStringLiteral(", ")), from);
}

Translation RowSet::translateOverView(const QString& jet, const TableInfo& view) const {
  ViewCatalog catalog(*db, view);
  Translation tr = translate(jet, catalog);
  // The expression must stay an expression over the set's columns: one plain
  // SELECT on the view, nothing joined or appended to it.
  if (tr.kind != StatementKind::Select || !tr.readOnly || !tr.keyable || tr.keyTables.size() != 1 ||
      foldName(tr.keyTables.first()) != foldName(kView) || !tr.externalFile.isEmpty())
    fail(Err::SyntaxErrorInExpression, QStringLiteral("Syntax error in query expression '%1'.").arg(jet), jet);
  return tr;
}

KeySet RowSet::matchingKeys(const QByteArray& sql, const QString& jetSql) {
  std::vector<qint64> found;
  readKeys(sql, jetSql, found);
  KeySet set(width);
  for (size_t i = 0; i + static_cast<size_t>(width) <= found.size(); i += static_cast<size_t>(width))
    set.insert(found.data() + i);
  return set;
}

bool RowSet::loadKeysWithFilter() {
  const TableInfo view = viewTable(true);
  QStringList keyNames;
  for (int p = 0; p < width; ++p) keyNames << bracket(keyColumn(p));
  const QString select = QStringLiteral("SELECT ") + keyNames.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                         bracket(kView);
  const QString where = def.filters.isEmpty() ? QString() : QStringLiteral(" WHERE ") + combinedFilter();
  if (def.sort.isEmpty()) {
    // Membership from the filter, order from the set's own statement.
    const QString jet = select + where;
    const Translation outer = translateOverView(jet, view);
    if (!outer.parameters.empty()) return false;
    const KeySet match = matchingKeys(viewPrefix(width > 1).toUtf8() + outer.sql, jet);
    std::vector<qint64> all;
    readKeys(t().keySql, t().jetSql, all);
    keys.clear();
    for (size_t i = 0; i + static_cast<size_t>(width) <= all.size(); i += static_cast<size_t>(width))
      if (match.contains(all.data() + i)) keys.insert(keys.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                                                      all.begin() + static_cast<std::ptrdiff_t>(i) + width);
    return true;
  }
  const QString jet =
      select + where + QStringLiteral(" ORDER BY ") + def.sort + QStringLiteral(", ") + keyNames.join(QStringLiteral(", "));
  const Translation outer = translateOverView(jet, view);
  if (!outer.parameters.empty()) return false;
  readKeys(viewPrefix(true).toUtf8() + outer.sql, jet, keys);
  return true;
}

bool RowSet::readRow(size_t i, std::vector<QVariant>& out) {
  db->ensureOpen();
  const Translation& tr = t();
  if (!rowStatement_) rowStatement_ = std::make_unique<Statement>(db->handle(), tr.rowSql, tr.jetSql);
  sqlite3_stmt* s = rowStatement_->handle();
  ResetOnExit guard{s};
  bindStatementParameters(s, tr, def.parameters);
  const int first = static_cast<int>(tr.parameters.size()) + 1;
  const qint64* k = key(i);
  for (int p = 0; p < width; ++p) bindKey(s, first + p, k[p]);
  if (!stepRow(db->handle(), s, tr.jetSql)) return false;
  const int n = static_cast<int>(columns.size());
  out.clear();
  out.reserve(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) out.push_back(columnValue(s, c, columns[static_cast<size_t>(c)].out.type));
  return true;
}

void RowSet::readBlock(size_t from, int direction, std::vector<size_t>& indices, std::vector<QVariant>& block,
                       std::vector<char>& found) {
  indices.clear();
  std::optional<size_t> i = direction > 0 ? nextLive(from) : previousLive(from);
  while (i && static_cast<int>(indices.size()) < kReadAheadRows) {
    indices.push_back(*i);
    if (direction > 0) {
      i = nextLive(*i + 1);
    } else {
      i = *i == 0 ? std::nullopt : previousLive(*i - 1);
    }
  }
  const size_t n = columns.size();
  // Slots that are not found keep old values; they are never served.
  block.resize(indices.size() * n);
  found.assign(indices.size(), 0);
  db->ensureOpen();
  if (!blockSql_.isEmpty()) {
    if (indices.empty()) return;
    // Keys that lie close together are read as one range of the table, others
    // one by one in a single statement. Either way the rows come in the order
    // of their keys, and are matched to the wanted slots in that order.
    std::vector<std::pair<qint64, size_t>> wanted;
    wanted.reserve(indices.size());
    for (size_t j = 0; j < indices.size(); ++j) wanted.emplace_back(*key(indices[j]), j);
    std::sort(wanted.begin(), wanted.end());
    const qint64 low = wanted.front().first;
    const qint64 high = wanted.back().first;
    const bool range = static_cast<quint64>(high) - static_cast<quint64>(low) < 4 * static_cast<quint64>(kReadAheadRows);
    std::unique_ptr<Statement>& stmt = range ? rangeStatement_ : blockStatement_;
    if (!stmt) stmt = std::make_unique<Statement>(db->handle(), range ? rangeSql_ : blockSql_, t().jetSql);
    sqlite3_stmt* s = stmt->handle();
    ResetOnExit guard{s};
    if (range) {
      sqlite3_bind_int64(s, 1, low);
      sqlite3_bind_int64(s, 2, high);
    } else {
      for (size_t j = 0; j < static_cast<size_t>(kReadAheadRows); ++j) {
        if (j < indices.size())
          bindKey(s, static_cast<int>(j + 1), *key(indices[j]));
        else
          sqlite3_bind_null(s, static_cast<int>(j + 1));
      }
    }
    size_t next = 0;
    while (stepRow(db->handle(), s, t().jetSql)) {
      const qint64 k = sqlite3_column_int64(s, 0);
      while (next < wanted.size() && wanted[next].first < k) ++next;
      if (next == wanted.size()) break;
      if (wanted[next].first != k) continue;
      const size_t j = wanted[next++].second;
      QVariant* row = block.data() + j * n;
      for (size_t c = 0; c < n; ++c) row[c] = columnValue(s, static_cast<int>(c + 1), columns[c].out.type);
      found[j] = 1;
    }
    return;
  }
  ReadTransaction tx(db->handle());
  std::vector<QVariant> row;
  for (size_t j = 0; j < indices.size(); ++j) {
    if (!readRow(indices[j], row)) continue;
    found[j] = 1;
    std::move(row.begin(), row.end(), block.begin() + static_cast<std::ptrdiff_t>(j * n));
  }
}

void RowSet::append(const qint64* k) {
  keys.insert(keys.end(), k, k + width);
  deleted.push_back(false);
}

std::optional<size_t> RowSet::indexOfKey(const qint64* k) const {
  const size_t n = size();
  if (width == 1) {
    const qint64 v = *k;
    for (size_t i = 0; i < n; ++i)
      if (keys[i] == v) return i;
    return std::nullopt;
  }
  const size_t bytes = static_cast<size_t>(width) * sizeof(qint64);
  for (size_t i = 0; i < n; ++i)
    if (std::memcmp(key(i), k, bytes) == 0) return i;
  return std::nullopt;
}

std::optional<size_t> RowSet::nextLive(size_t from) const {
  const size_t n = size();
  for (size_t i = from; i < n; ++i)
    if (!deleted[i]) return i;
  return std::nullopt;
}

std::optional<size_t> RowSet::previousLive(size_t from) const {
  const size_t n = size();
  if (n == 0) return std::nullopt;
  for (size_t i = std::min(from, n - 1) + 1; i-- > 0;)
    if (!deleted[i]) return i;
  return std::nullopt;
}

const Plan& RowSet::plan(const QString& criteria) {
  auto it = plans_.constFind(criteria);
  if (it != plans_.constEnd()) return it.value();
  if (plans_.size() > 32) plans_.clear();
  Plan plan;
  bool done = false;
  const QString where = QStringLiteral(" WHERE (") + criteria + u')';
  if (keyed) {
    // Over the file's rows at once, when the criteria name only columns that
    // come from the set's tables.
    const TableInfo view = viewTable(true);
    QStringList keyNames;
    for (int p = 0; p < width; ++p) keyNames << bracket(keyColumn(p));
    const QString jet = QStringLiteral("SELECT ") + keyNames.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                        bracket(kView) + where;
    const Translation outer = translateOverView(jet, view);
    if (outer.parameters.empty()) {
      plan.overKeys = true;
      plan.sql = viewPrefix(width > 1).toUtf8() + outer.sql;
      done = true;
    }
  }
  if (!done) {
    // Row by row, over the values each row shows.
    const QString jet = QStringLiteral("SELECT * FROM ") + bracket(kView) + where;
    const Translation outer = translateOverView(jet, viewTable(false));
    if (!outer.parameters.empty())
      fail(kUnknownName,
           QStringLiteral("The engine does not recognize '%1' as a valid field name or expression.")
               .arg(outer.parameters.front().name),
           criteria);
    QStringList names;
    QStringList marks;
    for (size_t c = 0; c < columns.size(); ++c) {
      names << quoteIdent(columns[c].viewName);
      marks << QStringLiteral("?%1 COLLATE JETNOCASE").arg(c + 1);
    }
    plan.sql = QStringLiteral("WITH %1(%2) AS (SELECT %3) ")
                   .arg(quoteIdent(kView), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                   .toUtf8() +
               outer.sql;
  }
  return plans_.insert(criteria, plan).value();
}

std::optional<size_t> RowSet::search(const Plan& plan, std::optional<size_t> start, bool forward) {
  if (!start || size() == 0) return std::nullopt;
  auto advance = [&](size_t i) -> std::optional<size_t> {
    if (forward) return nextLive(i + 1);
    if (i == 0) return std::nullopt;
    return previousLive(i - 1);
  };
  std::optional<size_t> i = forward ? nextLive(*start) : previousLive(*start);
  if (plan.overKeys) {
    const KeySet match = matchingKeys(plan.sql, QString::fromUtf8(plan.sql));
    if (match.empty()) return std::nullopt;
    for (; i; i = advance(*i))
      if (match.contains(key(*i))) return i;
    return std::nullopt;
  }
  db->ensureOpen();
  sqlite3* h = db->handle();
  Statement test(h, plan.sql);
  auto matches = [&](const QVariant* row) {
    sqlite3_stmt* s = test.handle();
    ResetOnExit guard{s};
    for (size_t c = 0; c < columns.size(); ++c) bindValue(s, static_cast<int>(c + 1), row[c]);
    return stepRow(h, s, QString());
  };
  if (!keyed) {
    for (; i; i = advance(*i))
      if (matches(rowAt(*i))) return i;
    return std::nullopt;
  }
  ReadTransaction tx(h);
  std::vector<QVariant> row;
  for (; i; i = advance(*i))
    if (readRow(*i, row) && matches(row.data())) return i;
  return std::nullopt;
}

}  // namespace detail

using detail::RowSet;

namespace {

std::shared_ptr<RowSet> buildRowSet(const std::shared_ptr<Database>& db, detail::Definition def, bool wantKeys) {
  auto rows = std::make_shared<RowSet>(db, std::move(def));
  rows->load(wantKeys);
  return rows;
}

bool wantsKeys(int type) { return type == dbOpenDynaset || type == dbOpenTable; }

}  // namespace

// ==== Recordset ===================================================================

struct Recordset::ReadAhead {
  const RowSet* owner = nullptr;
  std::vector<size_t> indices;
  std::vector<QVariant> values;  // the rows, one after the other
  std::vector<char> found;
  qint64 readAtMs = 0;
  sqlite3_int64 changes = -1;
  size_t next = 0;  // the slot a walk reaches next

  int slotOf(size_t index) const {
    if (next < indices.size() && indices[next] == index) return static_cast<int>(next);
    for (size_t j = 0; j < indices.size(); ++j)
      if (indices[j] == index) return static_cast<int>(j);
    return -1;
  }
};

Recordset::Recordset(std::shared_ptr<Database> db, std::shared_ptr<RowSet> rows, int type, int options)
    : db_(std::move(db)), rows_(std::move(rows)), type_(type), options_(options) {}

Recordset::~Recordset() = default;

std::shared_ptr<Recordset> Recordset::make(std::shared_ptr<Database> db, std::shared_ptr<RowSet> rows, int type,
                                           int options) {
  std::shared_ptr<Recordset> rs(new Recordset(std::move(db), std::move(rows), type, options));
  Registry::add(rs);
  return rs;
}

std::shared_ptr<Recordset> Recordset::open(const std::shared_ptr<Database>& db,
                                           std::shared_ptr<const Translation> translation,
                                           std::vector<QVariant> parameters, const QString& name, int type,
                                           int options) {
  db->ensureOpen();
  if (type != dbOpenTable && type != dbOpenDynaset && type != dbOpenSnapshot && type != dbOpenForwardOnly)
    invalidArgument();
  // Only a plain SELECT gives rows; the storage would run anything else.
  if (translation->kind != StatementKind::Select || !translation->readOnly)
    fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), translation->jetSql);
  if (parameters.size() < translation->parameters.size())
    fail(Err::TooFewParameters,
         QStringLiteral("Too few parameters. Expected %1.").arg(translation->parameters.size() - parameters.size()),
         translation->jetSql);
  if (type == dbOpenTable && (!translation->keyable || translation->keyTables.size() != 1))
    fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), translation->jetSql);
  detail::Definition def;
  def.t = std::move(translation);
  def.parameters = std::move(parameters);
  auto rows = buildRowSet(db, std::move(def), wantsKeys(type));
  auto rs = make(db, std::move(rows), type, options);
  rs->name_ = name;
  rs->moveTo(rs->rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, 0);
  return rs;
}

void Recordset::ensureOpen() const {
  if (!open_ || !rows_) fail(Err::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}

bool Recordset::Updatable() const {
  ensureOpen();
  return rows_->updatable && wantsKeys(type_) && !(options_ & dbReadOnly);
}

void Recordset::ensureUpdatable() const {
  if (!Updatable()) fail(Err::ReadOnlyDatabase, QStringLiteral("Cannot update. Database or object is read-only."));
}

int Recordset::Type() const {
  ensureOpen();
  return type_;
}

void Recordset::Close() {
  if (!open_) return;
  editMode_ = dbEditNone;
  changes_.clear();
  originals_.clear();
  row_.clear();
  readAhead_.reset();
  rows_.reset();
  open_ = false;
}

// ---- position -------------------------------------------------------------------

long long Recordset::liveCount() const {
  return static_cast<long long>(rows_->size() - rows_->deletedCount);
}

bool Recordset::BOF() const {
  ensureOpen();
  return cursor_.place == Place::BeforeFirst || (cursor_.place == Place::AfterLast && liveCount() == 0);
}

bool Recordset::EOF() const {
  ensureOpen();
  return cursor_.place == Place::AfterLast || (cursor_.place == Place::BeforeFirst && liveCount() == 0);
}

long long Recordset::RecordCount() const {
  ensureOpen();
  return liveCount();
}

long long Recordset::AbsolutePosition() const {
  ensureOpen();
  if (cursor_.place != Place::OnRow || rows_->deleted[cursor_.index]) return -1;
  if (rows_->deletedCount == 0) return static_cast<long long>(cursor_.index);
  long long n = 0;
  for (size_t i = 0; i < cursor_.index; ++i)
    if (!rows_->deleted[i]) ++n;
  return n;
}

void Recordset::SetAbsolutePosition(long long position) {
  ensureOpen();
  if (position < 0 || position >= liveCount()) invalidArgument();
  if (rows_->deletedCount == 0) {
    moveTo(Place::OnRow, static_cast<size_t>(position));
    return;
  }
  long long n = 0;
  for (size_t i = 0; i < rows_->size(); ++i) {
    if (rows_->deleted[i]) continue;
    if (n++ == position) {
      moveTo(Place::OnRow, i);
      return;
    }
  }
  invalidArgument();
}

void Recordset::leaveEdit() {
  editMode_ = dbEditNone;
  changes_.clear();
  originals_.clear();
}

void Recordset::moveTo(Place place, size_t index) {
  leaveEdit();
  cursor_ = Cursor{place, index};
  loaded_ = false;
  gone_ = false;
  sequentialSteps_ = 0;
  stepDirection_ = 0;
}

void Recordset::stepTo(Place place, size_t index, int direction) {
  const int steps = direction == stepDirection_ ? sequentialSteps_ + 1 : 1;
  moveTo(place, index);
  sequentialSteps_ = steps;
  stepDirection_ = direction;
}

void Recordset::MoveFirst() {
  ensureOpen();
  auto i = rows_->nextLive(0);
  if (!i) noCurrentRecord();
  moveTo(Place::OnRow, *i);
}

void Recordset::MoveLast() {
  ensureOpen();
  auto i = rows_->size() ? rows_->previousLive(rows_->size() - 1) : std::nullopt;
  if (!i) noCurrentRecord();
  moveTo(Place::OnRow, *i);
}

void Recordset::MoveNext() {
  ensureOpen();
  if (EOF()) noCurrentRecord();
  const size_t from = cursor_.place == Place::BeforeFirst ? 0 : cursor_.index + 1;
  if (auto i = rows_->nextLive(from))
    stepTo(Place::OnRow, *i, 1);
  else
    stepTo(Place::AfterLast, rows_->size(), 1);
}

void Recordset::MovePrevious() {
  ensureOpen();
  if (BOF()) noCurrentRecord();
  std::optional<size_t> i;
  if (cursor_.place == Place::AfterLast)
    i = rows_->size() ? rows_->previousLive(rows_->size() - 1) : std::nullopt;
  else if (cursor_.index > 0)
    i = rows_->previousLive(cursor_.index - 1);
  if (i)
    stepTo(Place::OnRow, *i, -1);
  else
    stepTo(Place::BeforeFirst, 0, -1);
}

void Recordset::Move(long long count) {
  ensureOpen();
  if (count == 0) {
    requireCurrent();
    if (rows_->deleted[cursor_.index]) recordDeleted();
    leaveEdit();
    sequentialSteps_ = 0;
    stepDirection_ = 0;
    if (rows_->keyed) readCurrentFresh();
    return;
  }
  if (count == 1 || count == -1) {
    requireCurrent();
    if (count == 1)
      MoveNext();
    else
      MovePrevious();
    return;
  }
  requireCurrent();
  size_t i = cursor_.index;
  long long left = count > 0 ? count : -count;
  while (left > 0) {
    std::optional<size_t> next;
    if (count > 0)
      next = rows_->nextLive(i + 1);
    else if (i > 0)
      next = rows_->previousLive(i - 1);
    if (!next) {
      moveTo(count > 0 ? Place::AfterLast : Place::BeforeFirst, count > 0 ? rows_->size() : 0);
      return;
    }
    i = *next;
    --left;
  }
  moveTo(Place::OnRow, i);
}

void Recordset::requireCurrent() const {
  if (cursor_.place != Place::OnRow) noCurrentRecord();
}

void Recordset::readCurrentFresh() const {
  gone_ = !rows_->readRow(cursor_.index, row_);
  current_ = row_.data();
  loaded_ = true;
  if (gone_) recordDeleted();
}

const QVariant* Recordset::currentRow() const {
  requireCurrent();
  if (rows_->deleted[cursor_.index]) recordDeleted();
  if (!rows_->keyed) return rows_->rowAt(cursor_.index);
  if (!loaded_) {
    gone_ = false;
    if (sequentialSteps_ >= 2) {
      // A walk row by row: rows are read ahead in the walk's direction and
      // served while they are fresh and nothing was written meanwhile.
      if (!readAhead_) readAhead_ = std::make_unique<ReadAhead>();
      ReadAhead& ra = *readAhead_;
      const sqlite3_int64 changes = sqlite3_total_changes64(db_->handle());
      const qint64 now = coarseMilliseconds();
      int slot = ra.owner == rows_.get() && ra.changes == changes && now - ra.readAtMs < kReadAheadFreshMs
                     ? ra.slotOf(cursor_.index)
                     : -1;
      if (slot < 0) {
        db_->ensureOpen();
        rows_->readBlock(cursor_.index, stepDirection_, ra.indices, ra.values, ra.found);
        ra.owner = rows_.get();
        ra.next = 0;
        ra.readAtMs = now;
        ra.changes = changes;
        slot = ra.slotOf(cursor_.index);
      }
      if (slot >= 0) {
        const size_t s = static_cast<size_t>(slot);
        gone_ = !ra.found[s];
        current_ = ra.values.data() + s * rows_->stride();
        // A row is served from the block once; a second visit reads it again.
        ra.indices[s] = static_cast<size_t>(-1);
        ra.next = s + 1;
        loaded_ = true;
      }
    }
    if (!loaded_) {
      gone_ = !rows_->readRow(cursor_.index, row_);
      current_ = row_.data();
      loaded_ = true;
    }
  }
  if (gone_) recordDeleted();
  return current_;
}

// ---- bookmarks and clones ------------------------------------------------------------

QByteArray Recordset::Bookmark() const {
  ensureOpen();
  requireCurrent();
  if (rows_->keyed)
    return QByteArray(reinterpret_cast<const char*>(rows_->key(cursor_.index)),
                      rows_->width * static_cast<int>(sizeof(qint64)));
  const qint64 index = static_cast<qint64>(cursor_.index);
  return QByteArray(reinterpret_cast<const char*>(&index), sizeof index);
}

void Recordset::SetBookmark(const QByteArray& bookmark) {
  ensureOpen();
  std::optional<size_t> i;
  if (rows_->keyed) {
    if (bookmark.size() == rows_->width * static_cast<int>(sizeof(qint64))) {
      std::vector<qint64> k(static_cast<size_t>(rows_->width));
      std::memcpy(k.data(), bookmark.constData(), static_cast<size_t>(bookmark.size()));
      i = rows_->indexOfKey(k.data());
    }
  } else if (bookmark.size() == sizeof(qint64)) {
    qint64 index = 0;
    std::memcpy(&index, bookmark.constData(), sizeof index);
    if (index >= 0 && static_cast<size_t>(index) < rows_->size()) i = static_cast<size_t>(index);
  }
  if (!i) fail(kInvalidBookmark, QStringLiteral("Not a valid bookmark."));
  if (rows_->deleted[*i]) recordDeleted();
  moveTo(Place::OnRow, *i);
}

std::shared_ptr<Recordset> Recordset::Clone() {
  ensureOpen();
  auto c = make(db_, rows_, type_, options_);
  c->name_ = name_;
  c->index_ = index_;
  c->indexColumns_ = indexColumns_;
  c->moveTo(rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, rows_->nextLive(0).value_or(0));
  return c;
}

// ---- finding --------------------------------------------------------------------------

void Recordset::find(const QString& criteria, bool forward, bool fromCurrent) {
  ensureOpen();
  const size_t n = rows_->size();
  std::optional<size_t> start;
  if (n > 0) {
    if (!fromCurrent) {
      start = forward ? 0 : n - 1;
    } else if (cursor_.place == Place::BeforeFirst) {
      if (forward) start = 0;
    } else if (cursor_.place == Place::AfterLast) {
      if (!forward) start = n - 1;
    } else if (forward) {
      if (cursor_.index + 1 < n) start = cursor_.index + 1;
    } else if (cursor_.index > 0) {
      start = cursor_.index - 1;
    }
  }
  const detail::Plan plan = rows_->plan(criteria);
  const auto hit = rows_->search(plan, start, forward);
  noMatch_ = !hit;
  if (hit) moveTo(Place::OnRow, *hit);
}

void Recordset::FindFirst(const QString& criteria) { find(criteria, true, false); }
void Recordset::FindLast(const QString& criteria) { find(criteria, false, false); }
void Recordset::FindNext(const QString& criteria) { find(criteria, true, true); }
void Recordset::FindPrevious(const QString& criteria) { find(criteria, false, true); }

// ---- index and seek ---------------------------------------------------------------------

void Recordset::SetIndex(const QString& name) {
  ensureOpen();
  if (type_ != dbOpenTable) notSupported();
  const TableInfo* table = db_->findTable(rows_->keyTables.value(0));
  const IndexInfo* found = nullptr;
  if (table)
    for (const IndexInfo& idx : table->indexes)
      if (foldName(idx.name) == foldName(name)) found = &idx;
  if (!found) fail(kNotIndexOfTable, QStringLiteral("'%1' is not an index in this table.").arg(name));
  QStringList order;
  for (const QString& c : found->columns) order << bracket(c);
  const QString jet = QStringLiteral("SELECT * FROM ") + bracket(table->name) + QStringLiteral(" ORDER BY ") +
                      order.join(QStringLiteral(", "));
  const QString indexName = found->name;
  const QStringList columns = found->columns;
  detail::Definition def;
  def.t = db_->translation(jet);
  rows_ = buildRowSet(db_, std::move(def), true);
  index_ = indexName;
  indexColumns_ = columns;
  readAhead_.reset();
  moveTo(rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, rows_->nextLive(0).value_or(0));
}

void Recordset::Seek(const QString& comparison, const std::vector<QVariant>& keyValues) {
  ensureOpen();
  if (type_ != dbOpenTable) notSupported();
  if (index_.isEmpty()) fail(kNoCurrentIndex, QStringLiteral("Operation invalid without a current index."));
  const QString op = comparison.trimmed();
  if (op != u"=" && op != u">=" && op != u">" && op != u"<=" && op != u"<") invalidArgument();
  const int k = static_cast<int>(keyValues.size());
  if (k < 1 || k > indexColumns_.size()) invalidArgument();
  auto column = [&](int j) { return bracket(indexColumns_[j]); };
  auto value = [](int j) { return QStringLiteral("[jet_seek_value%1]").arg(j + 1); };
  QString where;
  if (op == u"=") {
    QStringList terms;
    for (int j = 0; j < k; ++j) terms << column(j) + QStringLiteral(" = ") + value(j);
    where = terms.join(QStringLiteral(" AND "));
  } else {
    // In the index's order: earlier columns equal, then this one beyond.
    const bool up = op.startsWith(u'>');
    const bool inclusive = op.endsWith(u'=');
    QStringList alternatives;
    for (int j = 0; j < k; ++j) {
      QStringList terms;
      for (int e = 0; e < j; ++e) terms << column(e) + QStringLiteral(" = ") + value(e);
      const QString cmp = QString(up ? u'>' : u'<') + (inclusive && j == k - 1 ? QStringLiteral("=") : QString());
      terms << column(j) + u' ' + cmp + u' ' + value(j);
      alternatives << u'(' + terms.join(QStringLiteral(" AND ")) + u')';
    }
    where = alternatives.join(QStringLiteral(" OR "));
  }
  QStringList order;
  const bool descending = op.startsWith(u'<');
  for (int j = 0; j < indexColumns_.size(); ++j)
    order << column(j) + (descending ? QStringLiteral(" DESC") : QString());
  const QString jet = QStringLiteral("SELECT * FROM ") + bracket(rows_->keyTables.value(0)) + QStringLiteral(" WHERE ") +
                      where + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
  auto t = db_->translation(jet);
  std::vector<QVariant> values(t->parameters.size());
  for (size_t p = 0; p < t->parameters.size(); ++p) {
    const QString name = foldName(t->parameters[p].name);
    for (int j = 0; j < k; ++j)
      if (name == foldName(QStringLiteral("jet_seek_value%1").arg(j + 1))) values[p] = keyValues[static_cast<size_t>(j)];
  }
  Statement stmt(db_->handle(), t->keySql, jet);
  bindStatementParameters(stmt.handle(), *t, values);
  std::optional<size_t> hit;
  if (stmt.step()) {
    const qint64 key = sqlite3_column_type(stmt.handle(), 0) == SQLITE_NULL ? kNullKey
                                                                              : sqlite3_column_int64(stmt.handle(), 0);
    hit = rows_->indexOfKey(&key);
    if (hit && rows_->deleted[*hit]) hit.reset();
  }
  noMatch_ = !hit;
  if (hit) moveTo(Place::OnRow, *hit);
}

// ---- filter, sort, requery -----------------------------------------------------------------

std::shared_ptr<Recordset> Recordset::OpenRecordset(int type, int options) {
  ensureOpen();
  if (type == 0) type = type_;
  if (type == dbOpenTable) type = dbOpenDynaset;
  if (type != dbOpenDynaset && type != dbOpenSnapshot && type != dbOpenForwardOnly) invalidArgument();
  detail::Definition def = rows_->def;
  if (!filter_.trimmed().isEmpty()) def.filters << filter_;
  if (!sort_.trimmed().isEmpty()) def.sort = sort_;
  auto rows = buildRowSet(db_, std::move(def), wantsKeys(type));
  auto rs = make(db_, std::move(rows), type, options);
  rs->name_ = name_;
  rs->moveTo(rs->rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, rs->rows_->nextLive(0).value_or(0));
  return rs;
}

void Recordset::Requery() {
  ensureOpen();
  leaveEdit();
  rows_ = buildRowSet(db_, rows_->def, wantsKeys(type_));
  readAhead_.reset();
  moveTo(rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, rows_->nextLive(0).value_or(0));
}

// ---- changing rows ----------------------------------------------------------------------

void Recordset::AddNew() {
  ensureOpen();
  ensureUpdatable();
  leaveEdit();
  changes_.assign(rows_->columns.size(), std::nullopt);
  originals_.assign(rows_->columns.size(), QVariant());
  editMode_ = dbEditAdd;
}

void Recordset::Edit() {
  ensureOpen();
  ensureUpdatable();
  leaveEdit();
  requireCurrent();
  if (rows_->deleted[cursor_.index]) recordDeleted();
  // The row as stored now is what an update is checked against.
  if (rows_->keyed) readCurrentFresh();
  originals_.assign(currentRow(), currentRow() + rows_->stride());
  changes_.assign(rows_->columns.size(), std::nullopt);
  editMode_ = dbEditInProgress;
}

void Recordset::CancelUpdate() {
  ensureOpen();
  if (editMode_ == dbEditNone)
    fail(Err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
  leaveEdit();
}

void Recordset::Update() {
  ensureOpen();
  if (editMode_ == dbEditNone)
    fail(Err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
  ensureUpdatable();
  db_->ensureOpen();
  sqlite3* h = db_->handle();
  RowSet& rs = *rows_;
  const int width = rs.width;
  // The changed fields, table by table.
  std::vector<std::vector<size_t>> byPart(static_cast<size_t>(width));
  for (size_t c = 0; c < changes_.size(); ++c)
    if (changes_[c]) byPart[static_cast<size_t>(rs.columns[c].keyPart)].push_back(c);
  auto runWrite = [&](const QString& sql, const std::vector<QVariant>& values, std::optional<qint64> key) {
    sqlite3_stmt* s = db_->cachedStatement(sql.toUtf8(), sql);
    ResetOnExit guard{s};
    int n = 1;
    for (const QVariant& v : values) bindValue(s, n++, v);
    if (key) sqlite3_bind_int64(s, n, *key);
    stepRow(h, s, rs.t().jetSql);
    return sqlite3_changes64(h);
  };

  if (editMode_ == dbEditInProgress) {
    const size_t index = cursor_.index;
    std::vector<qint64> key(rs.key(index), rs.key(index) + width);
    WriteTransaction tx(h);
    std::vector<QVariant> stored;
    if (!rs.readRow(index, stored)) recordDeleted();
    // Another user's change to the row since the edit began.
    for (size_t c = 0; c < rs.columns.size(); ++c) {
      const int part = rs.columns[c].keyPart;
      if (part < 0 || byPart[static_cast<size_t>(part)].empty()) continue;
      if (stored[c] != originals_[c]) {
        // Updating again writes over the other user's change.
        originals_ = stored;
        fail(Err::RecordChanged,
             QStringLiteral("The engine stopped the process because you and another user are attempting to change "
                            "the same data at the same time."));
      }
    }
    for (int p = 0; p < width; ++p) {
      const auto& cols = byPart[static_cast<size_t>(p)];
      if (cols.empty()) continue;
      if (key[static_cast<size_t>(p)] == kNullKey) recordDeleted();
      QStringList sets;
      std::vector<QVariant> values;
      for (size_t c : cols) {
        sets << quoteIdent(rs.columns[c].out.sourceField) + QStringLiteral(" = ?%1").arg(values.size() + 1);
        values.push_back(*changes_[c]);
      }
      const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                              .arg(quoteIdent(rs.keyTables[p]), sets.join(QStringLiteral(", ")))
                              .arg(values.size() + 1);
      if (runWrite(sql, values, key[static_cast<size_t>(p)]) == 0) recordDeleted();
    }
    tx.commit();
    leaveEdit();
    loaded_ = false;
    lastModified_ = QByteArray(reinterpret_cast<const char*>(key.data()), width * static_cast<int>(sizeof(qint64)));
    return;
  }

  // A new row: each table of the key that has fields set gets a row (the first
  // table always); the new row joins the set at its end.
  std::vector<qint64> key(static_cast<size_t>(width), kNullKey);
  WriteTransaction tx(h);
  bool inserted = false;
  for (int p = 0; p < width; ++p) {
    const auto& cols = byPart[static_cast<size_t>(p)];
    if (cols.empty() && (p > 0 || width > 1)) continue;
    QStringList names;
    QStringList marks;
    std::vector<QVariant> values;
    for (size_t c : cols) {
      names << quoteIdent(rs.columns[c].out.sourceField);
      marks << QStringLiteral("?%1").arg(values.size() + 1);
      values.push_back(*changes_[c]);
    }
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(rs.keyTables[p]))
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(quoteIdent(rs.keyTables[p]), names.join(QStringLiteral(", ")),
                                                   marks.join(QStringLiteral(", ")));
    runWrite(sql, values, std::nullopt);
    key[static_cast<size_t>(p)] = sqlite3_last_insert_rowid(h);
    inserted = true;
  }
  if (!inserted) {
    runWrite(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(rs.keyTables[0])), {}, std::nullopt);
    key[0] = sqlite3_last_insert_rowid(h);
  }
  if (std::find(key.begin(), key.end(), kNullKey) != key.end()) {
    // The other tables' rows are those the set's statement joins to the new one.
    std::vector<qint64> all;
    rs.readKeys(rs.t().keySql, rs.t().jetSql, all);
    for (size_t i = 0; i + static_cast<size_t>(width) <= all.size(); i += static_cast<size_t>(width)) {
      bool same = true;
      for (int p = 0; p < width; ++p)
        if (key[static_cast<size_t>(p)] != kNullKey && all[i + static_cast<size_t>(p)] != key[static_cast<size_t>(p)])
          same = false;
      if (same) {
        std::copy(all.begin() + static_cast<std::ptrdiff_t>(i), all.begin() + static_cast<std::ptrdiff_t>(i) + width,
                  key.begin());
        break;
      }
    }
  }
  tx.commit();
  rs.append(key.data());
  leaveEdit();
  lastModified_ = QByteArray(reinterpret_cast<const char*>(key.data()), width * static_cast<int>(sizeof(qint64)));
}

void Recordset::Delete() {
  ensureOpen();
  ensureUpdatable();
  leaveEdit();
  requireCurrent();
  RowSet& rs = *rows_;
  const size_t index = cursor_.index;
  if (rs.deleted[index]) recordDeleted();
  // A row of a join is deleted from the first table of its FROM clause.
  const qint64 key = *rs.key(index);
  if (key == kNullKey) recordDeleted();
  db_->ensureOpen();
  sqlite3* h = db_->handle();
  WriteTransaction tx(h);
  const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoteIdent(rs.keyTables[0]));
  {
    sqlite3_stmt* s = db_->cachedStatement(sql.toUtf8(), sql);
    ResetOnExit guard{s};
    sqlite3_bind_int64(s, 1, key);
    stepRow(h, s, rs.t().jetSql);
  }
  if (sqlite3_changes64(h) == 0) recordDeleted();
  tx.commit();
  rs.deleted[index] = true;
  ++rs.deletedCount;
  loaded_ = false;
}

// ---- fields ------------------------------------------------------------------------------

int Recordset::FieldCount() const {
  ensureOpen();
  return static_cast<int>(rows_->columns.size());
}

int Recordset::fieldIndex(const QString& name) const {
  ensureOpen();
  // The name as the set spells it first: a plain comparison is much cheaper
  // than a hash for the few columns a set has.
  const std::vector<detail::ColumnMeta>& columns = rows_->columns;
  const qsizetype size = name.size();
  for (size_t i = 0; i < columns.size(); ++i) {
    const QString& c = columns[i].out.name;
    if (c.size() == size && std::memcmp(c.constData(), name.constData(), static_cast<size_t>(size) * sizeof(QChar)) == 0)
      return static_cast<int>(i);
  }
  auto f = rows_->foldedNames.constFind(foldName(name));
  return f == rows_->foldedNames.constEnd() ? -1 : f.value();
}

Field Recordset::Fields(int index) {
  ensureOpen();
  if (index < 0 || index >= FieldCount()) itemNotFound();
  return Field(this, index);
}

Field Recordset::Fields(const QString& name) {
  const int i = fieldIndex(name);
  if (i < 0) itemNotFound();
  return Field(this, i);
}

QVariant Recordset::value(int index) const {
  ensureOpen();
  const size_t c = static_cast<size_t>(index);
  if (editMode_ != dbEditNone) {
    if (changes_[c]) return *changes_[c];
    return originals_[c];
  }
  return currentRow()[c];
}

QVariant Recordset::originalValue(int index) const {
  ensureOpen();
  if (editMode_ != dbEditNone) return originals_[static_cast<size_t>(index)];
  return currentRow()[static_cast<size_t>(index)];
}

void Recordset::setValue(int index, const QVariant& v) {
  ensureOpen();
  if (editMode_ == dbEditNone)
    fail(Err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
  const detail::ColumnMeta& m = rows_->columns[static_cast<size_t>(index)];
  if (!m.updatable) fail(Err::FieldNotUpdatable, QStringLiteral("Field cannot be updated."));
  changes_[static_cast<size_t>(index)] = convertForField(v, m.out.type);
}

// ==== Field ====================================================================================

QVariant Field::Value() const { return rs_->value(index_); }
void Field::SetValue(const QVariant& value) { rs_->setValue(index_, value); }
QVariant Field::OriginalValue() const { return rs_->originalValue(index_); }

const QString& Field::Name() const {
  rs_->ensureOpen();
  return rs_->rows_->columns[static_cast<size_t>(index_)].out.name;
}

DataType Field::Type() const {
  rs_->ensureOpen();
  const DataType t = rs_->rows_->columns[static_cast<size_t>(index_)].out.type;
  if (t != dbUnknown) return t;
  // A computed value of no known type: the kind of the value it holds.
  try {
    const QVariant v = rs_->value(index_);
    if (v.isValid()) return typeOfValue(v);
  } catch (const JetError&) {
  }
  return dbText;
}

int Field::Size() const {
  rs_->ensureOpen();
  return rs_->rows_->columns[static_cast<size_t>(index_)].out.size;
}

const QString& Field::SourceTable() const {
  rs_->ensureOpen();
  return rs_->rows_->columns[static_cast<size_t>(index_)].out.sourceTable;
}

const QString& Field::SourceField() const {
  rs_->ensureOpen();
  return rs_->rows_->columns[static_cast<size_t>(index_)].out.sourceField;
}

bool Field::DataUpdatable() const {
  rs_->ensureOpen();
  return rs_->Updatable() && rs_->rows_->columns[static_cast<size_t>(index_)].updatable;
}

// ==== the openers ==============================================================================

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& source, int type, int options) {
  ensureOpen();
  QString name = source.trimmed();
  if (name.startsWith(u'[') && name.endsWith(u']') && name.indexOf(u']') == name.size() - 1)
    name = name.mid(1, name.size() - 2);
  QString sql;
  if (const TableInfo* table = schema_->findTable(name)) {
    // A table's rows come in the order of its key.
    sql = QStringLiteral("SELECT * FROM [") + table->name + u']';
    if (!table->rowidColumn.isEmpty()) sql += QStringLiteral(" ORDER BY [") + table->rowidColumn + u']';
  } else if (auto stored = schema_->storedQuerySql(name)) {
    if (type == dbOpenTable) fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), source);
    sql = *stored;
  } else {
    if (type == dbOpenTable) fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), source);
    sql = source;
  }
  return Recordset::open(shared_from_this(), translation(sql), {}, source, type, options);
}

std::shared_ptr<Recordset> QueryDef::OpenRecordset(int type, int options) {
  if (type == dbOpenTable) fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), sql_);
  return Recordset::open(db_, translation(), parameterValues(), name_.isEmpty() ? sql_ : name_, type, options);
}

}  // namespace Jet
