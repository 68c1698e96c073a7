// The row set of a recordset: loading, reading rows and blocks of rows, and
// testing criteria.
#include "JetRowSet.h"

#include "JetDateTime.h"
#include "JetRecordsetErrors.h"
#include "JetSqliteGuards.h"
#include "JetTransaction.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace Jet::detail {
namespace {

// The name under which a recordset's own columns are offered to a criteria
// expression (Find, Filter, Sort): a table of the catalog the expression is
// translated against, and a common table expression of the SQL that runs.
const QString kView = QStringLiteral("jet_rs_view");
QString keyColumn(int part) { return QStringLiteral("jet_rs_key%1").arg(part); }
QString tableAlias(int part) { return QStringLiteral("jet_t%1").arg(part); }

// The parameters of one block's keys, "?1, ?2, ..., ?n": made once, as every set
// that reads by blocks names them.
const QByteArray& blockMarks() {
  static const QByteArray marks = [] {
    QByteArray m;
    for (int i = 1; i <= kReadAheadRows; ++i) m += (i > 1 ? ", ?" : "?") + QByteArray::number(i);
    return m;
  }();
  return marks;
}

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

}  // namespace

std::shared_ptr<const ColumnLayout> RowSet::makeLayout() const {
  const Translation& tr = t();
  auto layout = std::make_shared<ColumnLayout>();
  std::vector<ColumnMeta>& cols = layout->columns;
  QStringList& tables = layout->keyTables;
  for (const OutputColumn& c : tr.columns) {
    ColumnMeta m;
    m.out = c;
    cols.push_back(m);
  }
  // A statement may give more columns than its translation names.
  if (!keyed) {
    sqlite3_stmt* stmt = db->cachedStatement(tr.sql, sqlText());
    const int n = sqlite3_column_count(stmt);
    while (static_cast<int>(cols.size()) < n) {
      ColumnMeta m;
      m.out.name = QString::fromUtf8(sqlite3_column_name(stmt, static_cast<int>(cols.size())));
      cols.push_back(m);
    }
  }
  if (keyed) {
    for (const QString& table : tr.keyTables) {
      const TableInfo* info = db->findTable(table);
      tables << (info ? info->name : table);
    }
    for (ColumnMeta& m : cols) {
      if (m.out.sourceTable.isEmpty() || m.out.sourceField.isEmpty()) continue;
      int part = -1;
      if (!m.out.tableAlias.isEmpty()) {
        const QString alias = foldName(m.out.tableAlias);
        for (int p = 0; p < tr.keyAliases.size(); ++p)
          if (foldName(tr.keyAliases[p]) == alias) part = p;
      }
      if (part < 0) {
        int matches = 0;
        for (int p = 0; p < tables.size(); ++p)
          if (foldName(tables[p]) == foldName(m.out.sourceTable)) {
            part = p;
            ++matches;
          }
        if (matches != 1) part = -1;
      }
      if (part < 0 || foldName(tables[part]) != foldName(m.out.sourceTable)) continue;
      m.keyPart = part;
      const TableInfo* info = db->findTable(tables[part]);
      const ColumnInfo* col = info ? info->column(m.out.sourceField) : nullptr;
      if (col) m.out.sourceField = col->name;
      m.updatable = col && !col->autoIncrement;
    }
  }
  QSet<QString> viewNames;
  for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
    ColumnMeta& m = cols[static_cast<size_t>(i)];
    const QString folded = foldName(m.out.name);
    if (!layout->foldedNames.contains(folded)) layout->foldedNames.insert(folded, i);
    m.viewName =
        (m.out.name.isEmpty() || viewNames.contains(folded)) ? QStringLiteral("jet_rs_col%1").arg(i) : m.out.name;
    viewNames.insert(foldName(m.viewName));
  }
  return layout;
}

namespace {

// The layouts of the statements opened on this thread, by translation and kind
// (read at open, keyed). An entry counts while its translation lives: a live
// translation at the same address is the same one.
struct KnownLayout {
  std::weak_ptr<const Translation> of;
  std::shared_ptr<const ColumnLayout> layout;
};
constexpr size_t kMostKnownLayouts = 1024;
thread_local std::unordered_map<const Translation*, KnownLayout> tKnownLayouts[2];

}  // namespace

void RowSet::setupColumns() {
  const Translation& tr = t();
  auto& known = tKnownLayouts[keyed ? 1 : 0];
  auto it = known.find(def.t.get());
  if (it == known.end() || it->second.of.expired()) {
    if (known.size() >= kMostKnownLayouts) {
      std::erase_if(known, [](const auto& entry) { return entry.second.of.expired(); });
      if (known.size() >= kMostKnownLayouts) known.clear();
    }
    it = known.insert_or_assign(def.t.get(), KnownLayout{def.t, makeLayout()}).first;
  }
  const std::shared_ptr<const ColumnLayout> layout = it->second.layout;
  columns = layout->columns;
  keyTables = layout->keyTables;
  foldedNames = layout->foldedNames;
  // One-table sets whose every column comes from the table can read many rows
  // at once by their keys.
  asked.assign(columns.size(), 0);
  blockColumns_.clear();
  blockSql_.clear();
  rangeSql_.clear();
  blockPart_ = 0;
  lookupBlock_ = false;
  if (lookups && !tr.lookupBlockSql.isEmpty()) {
    // A join whose other tables are looked up: by the keys of its one stored
    // part. The statement reads every column, after that part's rowid.
    for (int p = 0; p < width; ++p)
      if (!lookedUp(p)) blockPart_ = p;
    const QByteArray rowid = quoteIdent(tr.keyAliases[blockPart_]).toUtf8() + ".rowid";
    blockSql_ = tr.lookupBlockSql + " WHERE " + rowid + " IN (" + blockMarks() + ") ORDER BY " + rowid;
    rangeSql_ = tr.lookupBlockSql + " WHERE " + rowid + " BETWEEN ?1 AND ?2 ORDER BY " + rowid;
    lookupBlock_ = true;
    blockable_ = true;
    return;
  }
  blockable_ = keyed && width == 1 &&
               std::all_of(columns.begin(), columns.end(), [](const ColumnMeta& m) { return m.keyPart == 0; });
}

void RowSet::prepareBlockStatements(const std::vector<int>& wanted) {
  if (lookupBlock_) return;
  if (!blockSql_.isEmpty() && wanted == blockColumns_) return;
  QStringList exprs{tableAlias(0) + QStringLiteral(".rowid")};
  for (int c : wanted) exprs << tableAlias(0) + u'.' + quoteIdent(columns[static_cast<size_t>(c)].out.sourceField);
  const QString select = QStringLiteral("SELECT %1 FROM %2 AS %3 WHERE ")
                             .arg(exprs.join(QStringLiteral(", ")), quoteIdent(keyTables[0]), tableAlias(0));
  blockSql_ = (select + tableAlias(0) + QStringLiteral(".rowid IN (")).toUtf8() + blockMarks() + ')';
  rangeSql_ = (select + tableAlias(0) + QStringLiteral(".rowid BETWEEN ?1 AND ?2")).toUtf8();
  if (!t().keysAfterSql.isEmpty()) {
    // The same columns in the statement's own FROM and WHERE, for the rows after a key.
    const QString alias = quoteIdent(t().keyAliases[0]);
    QStringList after{alias + QStringLiteral(".rowid")};
    for (int c : wanted) after << alias + u'.' + quoteIdent(columns[static_cast<size_t>(c)].out.sourceField);
    afterRowsSql_ = "SELECT " + after.join(QStringLiteral(", ")).toUtf8() + t().keysAfterSql;
  }
  blockColumns_ = wanted;
}

bool RowSet::continuesByRowid() {
  if (!continues_) {
    bool rowidOrder = keyed && width == 1 && !lookups && blockable_ && !lookupBlock_ && !t().keysAfterSql.isEmpty();
    if (rowidOrder) {
      // The key statement gives its rows in rowid order when SQLite reads the
      // table itself from its start (or from a rowid on), with no index, no
      // sorting and no other step.
      const std::vector<QByteArray> steps = db->queryPlan(keySql(), sqlText());
      for (const QByteArray& detail : steps) {
        const bool tableScan = detail.startsWith("SCAN ") && !detail.contains("USING");
        const bool rowidSearch = detail.startsWith("SEARCH ") && detail.contains("USING INTEGER PRIMARY KEY");
        rowidOrder = rowidOrder && (tableScan || rowidSearch) && !detail.contains("INDEX ");
      }
      rowidOrder = rowidOrder && steps.size() == 1;
      afterKeysSql_ = "SELECT " + quoteIdent(t().keyAliases[0]).toUtf8() + ".rowid" + t().keysAfterSql;
    }
    continues_ = rowidOrder;
  }
  return *continues_;
}

void RowSet::readKeysAfter(size_t most, RowStore* block, std::vector<size_t>* indices, std::vector<int>* rowOf) {
  if (complete || most == 0) return;
  db->ensureOpen();
  sqlite3_stmt* s = db->cachedStatement(block ? afterRowsSql_ : afterKeysSql_, sqlText());
  Run run(db->handle(), s, sqlText());
  run.bind(t(), def.parameters);
  const int base = static_cast<int>(t().parameters.size());
  run.bindInt(base + 1, keys.empty() ? std::numeric_limits<qint64>::min() : keys.back());
  run.bindInt(base + 2, static_cast<qint64>(most));
  size_t read = 0;
  while (run.step()) {
    const qint64 k = sqlite3_column_int64(s, 0);
    append(&k);
    ++read;
    if (block) {
      indices->push_back(size() - 1);
      rowOf->push_back(static_cast<int>(block->rows()));
      block->appendRow(s);
    }
  }
  statementRows = size();
  if (read < most) complete = true;
}

namespace {

// The room of the keys of the last set let go on this thread, kept for the
// next set read: keys read row by row into a vector that grows would be copied
// at each growth, into memory the system hands out and clears anew. A bound
// keeps a set of millions of rows from holding its room for good.
constexpr size_t kKeptKeys = size_t(4) << 20;

std::vector<qint64>& spareKeys() {
  static thread_local std::vector<qint64> spare;
  return spare;
}

}  // namespace

RowSet::~RowSet() {
  std::vector<qint64>& spare = spareKeys();
  if (keys.capacity() > spare.capacity() && keys.capacity() <= kKeptKeys) spare.swap(keys);
}

bool RowSet::readKeys(const QByteArray& sql, const QString& jetSql, std::vector<qint64>& out, size_t most,
                      size_t mostSorted) {
  sqlite3* h = db->handle();
  Statement stmt(h, sql, jetSql);
  Run run(stmt);
  run.bind(t(), def.parameters);
  if (std::vector<qint64>& spare = spareKeys(); spare.capacity() > out.capacity()) spare.swap(out);
  out.clear();
  for (size_t rows = 0; run.step(); ++rows) {
    if (rows == most) {
      if (mostSorted <= most || sqlite3_stmt_status(stmt.handle(), SQLITE_STMTSTATUS_SORT, 0) == 0) return true;
      most = mostSorted;  // the rows are sorted already: reading on is cheap
    }
    for (int p = 0; p < width; ++p) {
      if (sqlite3_column_type(stmt.handle(), p) == SQLITE_NULL)
        out.push_back(kNullKey);
      else
        out.push_back(sqlite3_column_int64(stmt.handle(), p));
    }
  }
  return false;
}

void RowSet::readFirstKeys() {
  if (t().orderedKeys && db->countReadsIndexes(t().countSql, sqlText()))
    complete = !readKeys(keySql() + " LIMIT " + QByteArray::number(kFirstKeys + 1), sqlText(), keys, kFirstKeys);
  else
    complete = !readKeys(keySql(), sqlText(), keys, kFirstKeys, kSortedKeys);
  statementRows = keys.size() / static_cast<size_t>(width);
  counted_.reset();
}

size_t RowSet::total() {
  if (complete) return size();
  if (!counted_) {
    db->ensureOpen();
    const QByteArray sql = t().countSql.isEmpty() ? "SELECT count(*) FROM (" + keySql() + ")" : t().countSql;
    Statement stmt(db->handle(), sql, sqlText());
    Run run(stmt);
    run.bind(t(), def.parameters);
    counted_ = run.step() ? static_cast<size_t>(sqlite3_column_int64(stmt.handle(), 0)) : 0;
  }
  return std::max(*counted_, size());
}

void RowSet::readRest() {
  if (complete) return;
  db->ensureOpen();
  std::vector<qint64> all;
  readKeys(keySql(), sqlText(), all);
  complete = true;
  const size_t held = keys.size();
  if (all.size() >= held && std::equal(keys.begin(), keys.end(), all.begin())) {
    // As at open: the statement's keys are the set's.
    keys.swap(all);
  } else {
    // The file changed meanwhile: the rows held keep their places, and every
    // other row the statement gives now follows them in its order.
    KeySet have(width);
    for (size_t i = 0; i < held; i += static_cast<size_t>(width)) have.insert(keys.data() + i);
    for (size_t i = 0; i + static_cast<size_t>(width) <= all.size(); i += static_cast<size_t>(width))
      if (!have.contains(all.data() + i))
        keys.insert(keys.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                    all.begin() + static_cast<std::ptrdiff_t>(i) + width);
  }
  deleted.resize(keys.size() / static_cast<size_t>(width), false);
  statementRows = size();
}

namespace {

// How a column's values are read back; the same values columnValue gives.
bool longType(DataType t) { return t == dbByte || t == dbInteger || t == dbLong; }
bool realType(DataType t) { return t == dbDouble || t == dbSingle || t == dbDecimal; }
bool textType(DataType t) { return t == dbText || t == dbMemo; }
bool binaryType(DataType t) { return t == dbBinary || t == dbLongBinary; }

QVariant wholeValue(qint64 v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return QVariant(static_cast<int>(v));
  return QVariant(static_cast<qlonglong>(v));
}

// The store's memory comes in pieces of one size. A set's pieces are kept for
// the next set the thread reads (up to a bound) instead of going back to the
// system, which would have to hand out and clear fresh pages again.
constexpr size_t kPieceBytes = 64 * 1024;  // as RowStore::bytes counts them
constexpr size_t kKeptPieces = 256;

std::vector<char*>& keptPieces() {
  struct Kept {
    std::vector<char*> pieces;
    ~Kept() {
      for (char* p : pieces) delete[] p;
    }
  };
  static thread_local Kept kept;
  return kept.pieces;
}

char* takePiece() {
  std::vector<char*>& kept = keptPieces();
  if (kept.empty()) return new char[kPieceBytes];
  char* p = kept.back();
  kept.pop_back();
  return p;
}

void givePiece(char* p) {
  std::vector<char*>& kept = keptPieces();
  if (kept.size() < kKeptPieces)
    kept.push_back(p);
  else
    delete[] p;
}

}  // namespace

void RowSet::RowStore::release() {
  if (!wideRows_)
    for (char* p : blocks_) givePiece(p);
  for (char* p : pieces_) givePiece(p);
  blocks_.clear();
  pieces_.clear();
  long_.clear();
  longBytes_ = 0;
}

void RowSet::RowStore::reset(std::vector<DataType> types) {
  std::vector<int> all(types.size());
  for (size_t c = 0; c < all.size(); ++c) all[c] = static_cast<int>(c);
  reset(std::move(types), all, all);
}

void RowSet::RowStore::reset(std::vector<DataType> types, const std::vector<int>& kept, const std::vector<int>& from) {
  types_ = std::move(types);
  slot_.assign(types_.size(), -1);
  cellTypes_.clear();
  keeps_.clear();
  for (size_t j = 0; j < kept.size(); ++j) {
    slot_[static_cast<size_t>(kept[j])] = static_cast<int>(j);
    const DataType type = types_[static_cast<size_t>(kept[j])];
    cellTypes_.push_back(type);
    // The kinds of SQLite value the cell keeps as they come; any other is
    // converted at once (a number in a text column, anything in a binary one).
    unsigned keeps = 1u << SQLITE_NULL;
    if (!binaryType(type)) keeps |= 1u << SQLITE_INTEGER;
    if (!longType(type) && !textType(type) && !binaryType(type) && type != dbCurrency) keeps |= 1u << SQLITE_FLOAT;
    if (!longType(type) && !binaryType(type)) keeps |= 1u << SQLITE_TEXT;
    keeps_.push_back(keeps);
  }
  from_ = from;
  stride_ = kept.size();
  rowsPerBlock_ = std::max<size_t>(1, kPieceBytes / sizeof(Cell) / std::max<size_t>(stride_, 1));
  blockReciprocal_ = rowsPerBlock_ > 1 ? ~quint64(0) / rowsPerBlock_ + 1 : 0;
  wideRows_ = stride_ * sizeof(Cell) > kPieceBytes;
  clear();
}

void RowSet::RowStore::clear() {
  rows_ = 0;
  inBlock_ = 0;
  release();
  held_.clear();
  free_ = nullptr;
  left_ = 0;
}

const char* RowSet::RowStore::keep(const char* text, size_t bytes) {
  if (bytes > kPieceBytes / 4) {
    // A long text has room of its own; the current piece stays open.
    long_.emplace_back(new char[bytes]);
    longBytes_ += bytes;
    std::memcpy(long_.back().get(), text, bytes);
    return long_.back().get();
  }
  if (bytes > left_) {
    pieces_.push_back(takePiece());
    free_ = pieces_.back();
    left_ = kPieceBytes;
  }
  char* at = free_;
  if (bytes) std::memcpy(at, text, bytes);
  free_ += bytes;
  left_ -= bytes;
  return at;
}

void RowSet::RowStore::appendRow(sqlite3_stmt* s) {
  if (inBlock_ == rowsPerBlock_) inBlock_ = 0;
  const size_t inBlock = inBlock_++;
  if (inBlock == 0) {
    if (wideRows_) {
      // A row wider than a piece has room of its own.
      long_.emplace_back(new char[stride_ * sizeof(Cell)]);
      longBytes_ += stride_ * sizeof(Cell);
      blocks_.push_back(long_.back().get());
    } else {
      blocks_.push_back(takePiece());
    }
  }
  Cell* cells = reinterpret_cast<Cell*>(blocks_.back()) + inBlock * stride_;
  const Cell* previous = rows_ > 0 ? last_ : nullptr;
  last_ = cells;
  ++rows_;
  for (size_t c = 0; c < stride_; ++c) {
    Cell& cell = cells[c];
    const int col = from_[c];
    // One look-up of the column; its kind, number and text are then read from
    // the value without asking the statement again.
    sqlite3_value* v = sqlite3_column_value(s, col);
    const int kind = sqlite3_value_type(v);
    if (!((keeps_[c] >> kind) & 1u)) [[unlikely]] {
      cell.kind = Held;
      cell.held = held_.size();
      held_.push_back(columnValue(s, col, cellTypes_[c]));
      continue;
    }
    switch (kind) {
      case SQLITE_INTEGER:
        cell.kind = Whole;
        cell.whole = sqlite3_value_int64(v);
        break;
      case SQLITE_FLOAT:
        cell.kind = Real;
        cell.real = sqlite3_value_double(v);
        break;
      case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const size_t bytes = static_cast<size_t>(sqlite3_value_bytes(v));
        cell.kind = Text;
        cell.bytes = static_cast<quint32>(bytes);
        // A text that repeats the one in the same column of the row before (a
        // town, a category, a status) shares its bytes.
        // (Texts that differ mostly differ in their last letter: a number, a date.)
        if (previous && previous[c].kind == Text && previous[c].bytes == bytes &&
            (bytes == 0 ||
             (previous[c].text[bytes - 1] == text[bytes - 1] && std::memcmp(previous[c].text, text, bytes - 1) == 0)))
          cell.text = previous[c].text;
        else if (bytes <= left_ && bytes <= kPieceBytes / 4) {
          // Room in the current piece: the common case, without a call.
          if (bytes) std::memcpy(free_, text, bytes);
          cell.text = free_;
          free_ += bytes;
          left_ -= bytes;
        } else {
          cell.text = keep(text, bytes);
        }
        break;
      }
      default:
        cell.kind = Null;
        break;
    }
  }
}

QVariant RowSet::RowStore::value(size_t row, size_t column) const {
  const Cell& cell = cellsOf(row)[slot_[column]];
  const DataType type = types_[column];
  switch (cell.kind) {
    case Null:
      return QVariant();
    case Held:
      return held_[cell.held];
    case Whole:
      if (type == dbCurrency) return moneyValue(cell.whole);
      if (type == dbBoolean) return QVariant(cell.whole != 0);
      if (realType(type)) return QVariant(static_cast<double>(cell.whole));
      if (type == dbDate) return QVariant(DateText::fromSerial(static_cast<double>(cell.whole)));
      if (textType(type)) return QVariant(QString::number(cell.whole));
      return wholeValue(cell.whole);
    case Real:
      if (type == dbBoolean) return QVariant(cell.real != 0.0);
      if (type == dbDate) return QVariant(DateText::fromSerial(cell.real));
      return QVariant(cell.real);
    case Text: {
      const qsizetype bytes = static_cast<qsizetype>(cell.bytes);
      if (type == dbDate) {
        if (auto dt = DateText::parseStored(cell.text, bytes)) return QVariant(*dt);
      }
      const QString text = QString::fromUtf8(cell.text, bytes);
      if (type == dbBoolean) return QVariant(!text.isEmpty() && text != u'0');
      if (type == dbDate) {
        if (auto dt = DateText::parse(text)) return QVariant(*dt);
      }
      return QVariant(text);
    }
  }
  return QVariant();
}

void RowSet::loadRows(const QByteArray& sql, const QString& jetSql) {
  sqlite3* h = db->handle();
  // The set's own statement is the connection's cached one (setupColumns has
  // prepared it); a statement over a filter or sort is prepared for this read.
  Statement once;
  if (sql != t().sql) once = Statement(h, sql, jetSql);
  sqlite3_stmt* s = once.valid() ? once.handle() : db->cachedStatement(sql, jetSql);
  Run run(h, s, jetSql);
  run.bind(t(), def.parameters);
  values.reset(columnTypes());
  while (run.step()) values.appendRow(s);
  deleted.assign(values.rows(), false);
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
  lookups = keyed && tr.lookupParts.size() == static_cast<size_t>(width) && !tr.lookupKeySql.isEmpty() &&
            !tr.lookupRowSql.isEmpty();
  setupColumns();
  deletedCount = 0;
  complete = true;
  if (keyed) {
    bool done = true;
    if (def.filters.isEmpty() && def.sort.isEmpty())
      readFirstKeys();
    else
      done = loadKeysWithFilter();
    if (done) {
      deleted.assign(keys.size() / static_cast<size_t>(width), false);
      updatable = db->Updatable();
      return;
    }
    // The filter or the order names a computed column: the rows are read now.
    keyed = false;
    lookups = false;
    width = 0;
    keys.clear();
    setupColumns();
  }
  updatable = false;
  if (def.filters.isEmpty() && def.sort.isEmpty()) {
    loadRows(tr.sql, sqlText());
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
  const QByteArray sql =
      QStringLiteral("WITH %1(%2) AS (").arg(quoteIdent(kView), names.join(QStringLiteral(", "))).toUtf8() + tr.sql +
      ") " + outer.sql;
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
      // The view is driven by every part's rowid; a looked-up part is stored as Null.
      names << quoteIdent(keyColumn(p));
      exprs << (lookedUp(p) ? QStringLiteral("NULL") : QStringLiteral("jet_rs_keys.k%1").arg(p));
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
  const QString select =
      QStringLiteral("SELECT ") + keyNames.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + bracket(kView);
  const QString where = def.filters.isEmpty() ? QString() : QStringLiteral(" WHERE ") + combinedFilter();
  if (def.sort.isEmpty()) {
    // Membership from the filter, order from the set's own statement.
    const QString jet = select + where;
    const Translation outer = translateOverView(jet, view);
    if (!outer.parameters.empty()) return false;
    const KeySet match = matchingKeys(viewPrefix(width > 1).toUtf8() + outer.sql, jet);
    std::vector<qint64> all;
    readKeys(keySql(), sqlText(), all);
    keys.clear();
    for (size_t i = 0; i + static_cast<size_t>(width) <= all.size(); i += static_cast<size_t>(width))
      if (match.contains(all.data() + i))
        keys.insert(keys.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                    all.begin() + static_cast<std::ptrdiff_t>(i) + width);
    return true;
  }
  const QString jet = select + where + QStringLiteral(" ORDER BY ") + def.sort + QStringLiteral(", ") +
                      keyNames.join(QStringLiteral(", "));
  const Translation outer = translateOverView(jet, view);
  if (!outer.parameters.empty()) return false;
  readKeys(viewPrefix(true).toUtf8() + outer.sql, jet, keys);
  return true;
}

sqlite3_stmt* RowSet::rowStatement() { return db->cachedStatement(lookups ? t().lookupRowSql : t().rowSql, sqlText()); }

bool RowSet::stepRowStatement(Run& run, size_t i) {
  const Translation& tr = t();
  run.bind(tr, def.parameters);
  const int first = static_cast<int>(tr.parameters.size()) + 1;
  const qint64* k = key(i);
  int bound = 0;
  for (int p = 0; p < width; ++p)
    if (!lookedUp(p)) run.bindKey(first + bound++, k[p]);
  return run.step();
}

bool RowSet::readRow(size_t i, std::vector<QVariant>& out, std::vector<qint64>* fullKey) {
  db->ensureOpen();
  sqlite3_stmt* s = rowStatement();
  Run run(db->handle(), s, sqlText());
  if (!stepRowStatement(run, i)) return false;
  const int n = static_cast<int>(columns.size());
  out.clear();
  out.reserve(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) out.push_back(columnValue(s, c, columns[static_cast<size_t>(c)].out.type));
  if (fullKey) {
    fullKey->assign(key(i), key(i) + width);
    // The looked-up parts' rowids follow the columns, in the order of the parts.
    int extra = n;
    for (int p = 0; p < width; ++p) {
      if (!lookedUp(p)) continue;
      (*fullKey)[static_cast<size_t>(p)] =
          sqlite3_column_type(s, extra) == SQLITE_NULL ? kNullKey : sqlite3_column_int64(s, extra);
      ++extra;
    }
  }
  return true;
}

std::vector<DataType> RowSet::columnTypes() const {
  std::vector<DataType> types;
  types.reserve(columns.size());
  for (const ColumnMeta& m : columns) types.push_back(m.out.type);
  return types;
}

void RowSet::readBlock(size_t from, int direction, size_t count, std::vector<size_t>& indices, RowStore& block,
                       std::vector<int>& rowOf) {
  indices.clear();
  std::optional<size_t> i = direction > 0 ? nextLive(from) : previousLive(from);
  while (i && indices.size() < count) {
    indices.push_back(*i);
    if (direction > 0) {
      i = nextLive(*i + 1);
    } else {
      i = *i == 0 ? std::nullopt : previousLive(*i - 1);
    }
  }
  // Only the columns read so far are kept; the statement that reads many rows
  // at once names only those.
  std::vector<int> kept;
  for (size_t c = 0; c < asked.size(); ++c)
    if (asked[c]) kept.push_back(static_cast<int>(c));
  std::vector<int> source = kept;
  if (lookupBlock_)
    for (int& c : source) c += 1;  // every column, after the rowid
  else if (blockable_)
    for (size_t j = 0; j < source.size(); ++j) source[j] = static_cast<int>(j) + 1;  // after the rowid
  block.reset(columnTypes(), kept, source);
  rowOf.assign(indices.size(), -1);
  db->ensureOpen();
  if (blockable_) {
    if (indices.empty()) return;
    prepareBlockStatements(kept);
    // A walk forward that reaches past the held keys reads the rows after them,
    // keys and values at once, when the set can go on from its last key.
    const size_t more =
        direction > 0 && indices.size() < count && !complete && continuesByRowid() ? count - indices.size() : 0;
    // Keys that lie close together are read as one range of the table, others
    // one by one, a statement for each group of them. Either way the rows come
    // in the order of their keys, and are matched to the wanted slots in that
    // order.
    std::vector<std::pair<qint64, size_t>> wanted;
    wanted.reserve(indices.size());
    for (size_t j = 0; j < indices.size(); ++j) wanted.emplace_back(key(indices[j])[blockPart_], j);
    std::sort(wanted.begin(), wanted.end());
    const qint64 low = wanted.front().first;
    const qint64 high = wanted.back().first;
    const bool range = static_cast<quint64>(high) - static_cast<quint64>(low) < 4 * static_cast<quint64>(wanted.size());
    sqlite3_stmt* s = db->cachedStatement(range ? rangeSql_ : blockSql_, sqlText());
    Transaction tx(db->handle(), Transaction::Read);
    size_t next = 0;
    for (size_t first = 0; first < wanted.size(); first += static_cast<size_t>(kReadAheadRows)) {
      Run run(db->handle(), s, sqlText());
      if (range) {
        run.bindInt(1, low);
        run.bindInt(2, high);
        first = wanted.size();
      } else {
        for (size_t j = 0; j < static_cast<size_t>(kReadAheadRows); ++j)
          run.bindKey(static_cast<int>(j + 1), first + j < wanted.size() ? wanted[first + j].first : kNullKey);
      }
      while (run.step()) {
        const qint64 k = sqlite3_column_int64(s, 0);
        while (next < wanted.size() && wanted[next].first < k) ++next;
        if (next == wanted.size()) break;
        if (wanted[next].first != k) continue;
        // A key the set holds twice is served from the same row.
        const int row = static_cast<int>(block.rows());
        block.appendRow(s);
        while (next < wanted.size() && wanted[next].first == k) rowOf[wanted[next++].second] = row;
      }
    }
    readKeysAfter(more, &block, &indices, &rowOf);
    tx.Commit();
    return;
  }
  Transaction tx(db->handle(), Transaction::Read);
  sqlite3_stmt* s = rowStatement();
  for (size_t j = 0; j < indices.size(); ++j) {
    Run run(db->handle(), s, sqlText());
    if (!stepRowStatement(run, indices[j])) continue;
    rowOf[j] = static_cast<int>(block.rows());
    block.appendRow(s);
  }
  tx.Commit();
}

void RowSet::append(const qint64* k) {
  keys.insert(keys.end(), k, k + width);
  deleted.push_back(false);
}

std::optional<size_t> RowSet::heldIndexOfKey(const qint64* k) const {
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

std::optional<size_t> RowSet::indexOfKey(const qint64* k) {
  std::optional<size_t> i = heldIndexOfKey(k);
  if (!i && !complete) {
    readRest();
    i = heldIndexOfKey(k);
  }
  return i;
}

std::optional<size_t> RowSet::nextLiveAmongDeleted(size_t from) const {
  const size_t n = size();
  for (size_t i = from; i < n; ++i)
    if (!deleted[i]) return i;
  return std::nullopt;
}

std::optional<size_t> RowSet::previousLive(size_t from) const {
  const size_t n = size();
  if (n == 0) return std::nullopt;
  if (deletedCount == 0) return std::min(from, n - 1);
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
      fail(Err::UnknownFieldName,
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
    Run run(test);
    for (size_t c = 0; c < columns.size(); ++c) run.bind(static_cast<int>(c + 1), row[c]);
    return run.step();
  };
  if (!keyed) {
    std::vector<QVariant> row(columns.size());
    for (; i; i = advance(*i)) {
      for (size_t c = 0; c < columns.size(); ++c) row[c] = valueAt(*i, c);
      if (matches(row.data())) return i;
    }
    return std::nullopt;
  }
  Transaction tx(h, Transaction::Read);
  std::vector<QVariant> row;
  for (; i; i = advance(*i))
    if (readRow(*i, row) && matches(row.data())) break;
  tx.Commit();
  return i;
}

}  // namespace Jet::detail
