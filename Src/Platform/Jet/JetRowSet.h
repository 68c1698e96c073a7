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

// A name in brackets, for Jet SQL.
inline QString bracket(const QString& name) { return u'[' + name + u']'; }

// Rows read ahead while a set is walked row by row.
constexpr int kReadAheadRows = 256;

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

  Statement rowStatement_;
  Statement blockStatement_;
  Statement rangeStatement_;
  QByteArray blockSql_;  // a read of many rows of a one-table set by their keys; empty when not possible
  QByteArray rangeSql_;  // the same for the rows of a range of keys
  QHash<QString, Plan> plans_;
};

}  // namespace Jet::detail
