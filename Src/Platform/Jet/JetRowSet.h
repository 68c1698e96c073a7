#pragma once
// The rows of a recordset, shared by its clones: either the keys of the rows
// (a dynaset, read row by row and ahead while walked) or the rows themselves
// (a snapshot); criteria tested over them (Find, Filter, Sort). Private to the
// engine.
#include "JetDatabase.h"
#include "JetSqlTranslator.h"
#include "JetStatement.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Jet::detail {

class Run;

// A name in brackets, for Jet SQL.
inline QString bracket(const QString& name) { return u'[' + name + u']'; }

// Rows read ahead while a set is walked row by row: at first (a screen of a
// grid, or a little more), and at most as the walk goes on (a block of a walk
// twice the one before while its rows take little memory, so that they stay in
// the processor's cache). One statement reads up to kReadAheadRows of them.
constexpr size_t kFirstReadAheadRows = 64;
constexpr int kReadAheadRows = 256;
constexpr int kReadAheadMostRows = 4096;
constexpr size_t kReadAheadBytes = 256 * 1024;

// The keys a dynaset reads at open; the others are read when a caller first
// goes past them (RowSet::complete). A statement that sorts its rows and is
// counted by a plain count from indexes alone (Translation::orderedKeys,
// Database::countReadsIndexes) is asked for these alone, so SQLite keeps only
// them while it sorts: a grid shows its first screen and counts the rest.
constexpr size_t kFirstKeys = 256;
// Any other key statement that sorted its rows has read them all before it
// gave the first: the keys of a set up to this size are then read on at open,
// rather than sorted again when a caller first goes past the first ones.
// Reading a sorted key costs a small part of sorting it, and counting such a
// statement's rows costs as much as reading them; the bound keeps a set of
// millions of rows from holding keys that no caller may reach.
constexpr size_t kSortedKeys = size_t(1) << 20;

struct ColumnMeta {
  OutputColumn out;
  int keyPart = -1;  // the table of the key the value comes from; -1 for a computed value
  bool updatable = false;
  QString viewName;  // the column's unique name in criteria
};

// The columns of the sets of one statement, keyed or not: they follow from
// the statement and the tables, so the first set works them out and the later
// ones take them over while the statement's translation lives (a change of
// the tables drops the translations).
struct ColumnLayout {
  std::vector<ColumnMeta> columns;
  QStringList keyTables;
  QHash<QString, int> foldedNames;
};

// What a set was opened from; enough to read it again.
struct Definition {
  std::shared_ptr<const Translation> t;
  std::vector<QVariant> parameters;
  // The statement as given, when the translation is shared by statements that
  // differ in their literals (its own text otherwise); for messages.
  QString statement;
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
  // Keyed by the translation's lookup statements: the looked-up parts of every
  // stored key are Null (Translation::lookupParts).
  bool lookups = false;
  bool lookedUp(int part) const { return lookups && t().lookupParts[static_cast<size_t>(part)]; }
  // The statement that reads the set's keys.
  const QByteArray& keySql() const { return lookups ? t().lookupKeySql : t().keySql; }
  ~RowSet();
  RowSet(const RowSet&) = delete;
  RowSet& operator=(const RowSet&) = delete;

  std::vector<qint64> keys;  // keyed: `width` parts per row, in the set's order
  // A keyed set without filter or sort holds the first kFirstKeys keys after
  // open (up to kSortedKeys when its statement sorted them all); the other keys are read by the key statement again when a move, a
  // search, a bookmark or a new row needs them (readRest), and follow the held
  // ones in that statement's order; a set that continuesByRowid reads them on
  // from its last key as a walk goes. The positions of the rows held never
  // change.
  bool complete = true;
  // The rows the key statement gave (all of them once complete); the rows
  // added through the set follow them.
  size_t statementRows = 0;
  // Every row of the set, and those deleted through it: until all keys are
  // read, the rows counted when the number was first asked for (a walk or
  // MoveLast never counts).
  size_t total();
  void readRest();
  // The first live row from `from` on, reading the other keys when the held
  // ones end before one.
  std::optional<size_t> nextLiveReaching(size_t from) {
    std::optional<size_t> i = nextLive(from);
    if (!i && !complete) {
      if (continuesByRowid())
        readKeysAfter(kFirstKeys);
      else
        readRest();
      i = nextLive(from);
    }
    return i;
  }
  // Otherwise: the rows themselves, each value kept as SQLite gave it (a number,
  // or the UTF-8 bytes of a text) and turned into a QVariant only when it is
  // read; a value whose reading would need the statement is converted at once.
  class RowStore {
   public:
    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;
    ~RowStore() { release(); }
    // Every column is kept, column c from the statement's column c.
    void reset(std::vector<DataType> types);
    // Only the given columns are kept, column kept[j] from the statement's
    // column from[j]; the others are not in the store (has() is false).
    void reset(std::vector<DataType> types, const std::vector<int>& kept, const std::vector<int>& from);
    // Empties the store for rows of the same columns.
    void clear();
    // Reads the statement's current row into the store.
    void appendRow(sqlite3_stmt* stmt);
    size_t rows() const { return rows_; }
    // About the memory the rows take.
    size_t bytes() const { return (blocks_.size() + pieces_.size()) * 64 * 1024 + longBytes_; }
    bool has(size_t column) const { return slot_[column] >= 0; }
    // A column the store holds (has(column)).
    QVariant value(size_t row, size_t column) const;

   private:
    enum Kind : quint8 { Null, Whole, Real, Text, Held };
    struct Cell {
      union {
        qint64 whole;
        double real;
        const char* text;
        size_t held;  // an index into held_
      };
      quint32 bytes;
      Kind kind;
    };
    const char* keep(const char* text, size_t bytes);
    void release();

    std::vector<DataType> types_;      // every column's, by the set's columns
    std::vector<int> slot_;            // for each column its cell in a row; -1 when not kept
    std::vector<int> from_;            // for each cell of a row the statement's column
    std::vector<DataType> cellTypes_;  // for each cell of a row the column's type
    std::vector<unsigned> keeps_;      // for each cell the SQLite kinds it keeps as they come (1 << kind)
    size_t stride_ = 0;                // cells in a row
    const Cell* cellsOf(size_t row) const {
      // The piece and the row in it, by a multiplication instead of a division
      // (exact for every row below 2^32).
      const size_t block = row <= 0xFFFFFFFFu && rowsPerBlock_ > 1
                               ? static_cast<size_t>((static_cast<unsigned __int128>(blockReciprocal_) * row) >> 64)
                               : row / rowsPerBlock_;
      return reinterpret_cast<const Cell*>(blocks_[block]) + (row - block * rowsPerBlock_) * stride_;
    }
    // The cells, in pieces of whole rows that never move.
    std::vector<char*> blocks_;
    size_t rowsPerBlock_ = 1;
    quint64 blockReciprocal_ = 0;  // 2^64 / rowsPerBlock_, rounded up
    bool wideRows_ = false;
    size_t rows_ = 0;
    size_t inBlock_ = 0;          // the rows of the last piece of cells
    const Cell* last_ = nullptr;  // the cells of the last row appended
    std::vector<QVariant> held_;
    // The texts, in pieces that never move; a long text has its own.
    std::vector<char*> pieces_;
    std::vector<std::unique_ptr<char[]>> long_;
    size_t longBytes_ = 0;
    char* free_ = nullptr;
    size_t left_ = 0;
  };
  RowStore values;
  // True when the held keys can be followed by reading on from the last of
  // them: a one-table set without filter or sort whose key statement reads the
  // table in the order of its rowids (Translation::keysAfterSql). A walk then
  // reads each row once, its key with its values, instead of every key first.
  bool continuesByRowid();
  // Reads up to `most` keys after the last one held (continuesByRowid), and
  // with a block the columns it keeps of those rows into it, adding each row's
  // index and its row of the block to `indices` and `rowOf`. Sets `complete`
  // when the statement had no more.
  void readKeysAfter(size_t most, RowStore* block = nullptr, std::vector<size_t>* indices = nullptr,
                     std::vector<int>* rowOf = nullptr);
  std::vector<bool> deleted;  // deleted through this set or a clone
  size_t deletedCount = 0;
  std::vector<ColumnMeta> columns;
  QStringList keyTables;  // the tables of the key parts, as stored
  QHash<QString, int> foldedNames;

  size_t size() const { return deleted.size(); }
  size_t stride() const { return columns.size(); }
  QVariant valueAt(size_t row, size_t column) const { return values.value(row, column); }
  const qint64* key(size_t i) const { return keys.data() + i * static_cast<size_t>(width); }
  const Translation& t() const { return *def.t; }
  const QString& sqlText() const { return def.statement.isEmpty() ? def.t->jetSql : def.statement; }

  void load(bool wantKeys);
  // Reads row i; false when it is no longer in the file. fullKey, when given,
  // gets the row's key with the looked-up parts filled in.
  bool readRow(size_t i, std::vector<QVariant>& out, std::vector<qint64>* fullKey = nullptr);
  // Reads the live rows from `from` on in the walk's direction, up to `count`:
  // `indices` gets the rows, `block` their values and `rowOf` the row of the
  // block that holds each of them (-1 for one no longer in the file).
  void readBlock(size_t from, int direction, size_t count, std::vector<size_t>& indices, RowStore& block,
                 std::vector<int>& rowOf);
  std::vector<DataType> columnTypes() const;
  // The columns a caller has read through any recordset of the set: the rows
  // read ahead keep only these, and grow by a column when one more is read.
  std::vector<char> asked;
  void append(const qint64* key);
  // Reads the other keys when the held ones do not have it.
  std::optional<size_t> indexOfKey(const qint64* key);
  const Plan& plan(const QString& criteria);
  std::optional<size_t> search(const Plan& plan, std::optional<size_t> start, bool forward);
  std::optional<size_t> nextLive(size_t from) const {
    if (deletedCount == 0) return from < size() ? std::optional<size_t>(from) : std::nullopt;
    return nextLiveAmongDeleted(from);
  }
  std::optional<size_t> previousLive(size_t from) const;
  // Reads the keys the statement gives, at most `most` rows (`mostSorted` when
  // the statement sorted its rows before giving the first); true when it had more.
  bool readKeys(const QByteArray& sql, const QString& jetSql, std::vector<qint64>& out,
                size_t most = static_cast<size_t>(-1), size_t mostSorted = 0);

 private:
  void setupColumns();
  std::shared_ptr<const ColumnLayout> makeLayout() const;
  std::optional<size_t> nextLiveAmongDeleted(size_t from) const;
  void readFirstKeys();
  std::optional<size_t> counted_;
  std::optional<size_t> heldIndexOfKey(const qint64* key) const;
  // The statements that read rows by their keys are the connection's cached
  // ones (Database::cachedStatement), prepared once for every set of the same
  // statement: each use binds all its values and resets it before returning.
  // The statement that reads one row by its key.
  sqlite3_stmt* rowStatement();
  // Binds the set's parameters and the key of row i to it and steps it; false
  // when the row is no longer in the file. The caller resets it.
  bool stepRowStatement(Run& run, size_t i);
  void loadRows(const QByteArray& sql, const QString& jetSql);
  bool loadKeysWithFilter();
  TableInfo viewTable(bool sourcedOnly) const;
  QString viewPrefix(bool drivenByKeys) const;
  Translation translateOverView(const QString& jet, const TableInfo& view) const;
  KeySet matchingKeys(const QByteArray& sql, const QString& jetSql);
  QString combinedFilter() const;

  // Reads many rows of a one-table set whose every column comes from its table:
  // by their keys, or by a range of keys, for the columns in blockColumns_.
  void prepareBlockStatements(const std::vector<int>& columns);
  bool blockable_ = false;
  std::vector<int> blockColumns_;
  QByteArray blockSql_;
  QByteArray rangeSql_;
  int blockPart_ = 0;         // the key part the block statements read by
  bool lookupBlock_ = false;  // they read a join with looked-up tables, every column
  std::optional<bool> continues_;
  QByteArray afterKeysSql_;  // the keys after a key (continuesByRowid)
  QByteArray afterRowsSql_;  // the same rows' keys and blockColumns_
  QHash<QString, Plan> plans_;
};

}  // namespace Jet::detail
