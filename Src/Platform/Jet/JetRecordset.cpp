/*
 * A Recordset is a cursor over a RowSet that its clones may share: position is a Place and an
 * index into that set, deletions are marked in the set, and new rows are appended to it. In a
 * keyed set a row's values are read from storage by key when first asked for, singly or from a
 * block read ahead during a walk, and the loaded_, gone_ and aheadRow_ state caches that read
 * until the cursor moves; an unkeyed set holds the values themselves. AddNew and Edit gather
 * changes_ against originals_, and Update writes them table by table in one transaction.
 * Database::OpenRecordset and QueryDef::OpenRecordset choose a translation and parameter values
 * and pass them to Recordset::open.
 */
#include "JetRecordset.h"

#include "JetDatabase.h"
#include "JetDateTime.h"
#include "JetQueryDef.h"
#include "JetRecordsetErrors.h"
#include "JetRegistry.h"
#include "JetRowSet.h"
#include "JetSqliteGuards.h"
#include "JetStatement.h"
#include "JetTransaction.h"
#include "JetValues.h"

#include <sqlite3.h>
#include <QSet>

#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

namespace Jet {

namespace {

using namespace detail;

// Rows read ahead count as fresh this long (the engine re-reads a visited row
// after this; Move 0 always re-reads).
constexpr qint64 kReadAheadFreshMs = 1000;

// A monotonic clock in milliseconds, cheap enough to ask for every row.
qint64 coarseMilliseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  // Seconds and nanoseconds become milliseconds: 2 s and 500000000 ns give 2500.
  return static_cast<qint64>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The row set is loaded before it is returned; wantKeys asks it to keep each row's keys instead of
// its values.
std::shared_ptr<RowSet> buildRowSet(const std::shared_ptr<Database>& db, detail::Definition def, bool wantKeys) {
  auto rows = std::make_shared<RowSet>(db, std::move(def));
  rows->load(wantKeys);
  return rows;
}

// Only dynasets and tables keep keys; Updatable needs this too, so snapshots and forward-only sets
// are never updatable.
bool wantsKeys(int type) { return type == dbOpenDynaset || type == dbOpenTable; }

}  // namespace

// ==== Recordset ===================================================================

struct Recordset::ReadAhead {
  // A block read from another row set (before a Requery or SetIndex) does not count as valid.
  const RowSet* owner = nullptr;
  // Each slot's index in the row set, set to the largest size_t once the slot has been served.
  std::vector<size_t> indices;
  RowSet::RowStore rows;   // the rows as read, converted when a field is read
  std::vector<int> rowOf;  // for each slot its row in `rows`; -1 when it is gone
  qint64 readAtMs = 0;
  // The connection's total change count when the block was read; it starts at -1, so a new
  // ReadAhead never counts as valid.
  sqlite3_int64 changes = -1;
  size_t next = 0;                     // the slot a walk reaches next
  size_t count = kFirstReadAheadRows;  // the rows of the next block

  // The slot a walk expects is checked first, so a walk finds its row in one comparison; anything
  // else is a linear search, and -1 when the index is not held.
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
  // Every recordset made through here is added to Registry before it is returned; open, Clone and
  // OpenRecordset all use it.
  std::shared_ptr<Recordset> rs(new Recordset(std::move(db), std::move(rows), type, options));
  Registry::add(rs);
  return rs;
}

std::shared_ptr<Recordset> Recordset::open(const std::shared_ptr<Database>& db,
                                           std::shared_ptr<const Translation> translation,
                                           std::vector<QVariant> parameters, const QString& name, int type, int options,
                                           const QString& statement) {
  db->ensureOpen();
  // Any type other than table, dynaset, snapshot or forward-only is an invalid argument.
  if (type != dbOpenTable && type != dbOpenDynaset && type != dbOpenSnapshot && type != dbOpenForwardOnly)
    invalidArgument();
  // Only a plain SELECT gives rows; the storage would run anything else.
  if (translation->kind != StatementKind::Select || !translation->readOnly)
    fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), translation->jetSql);
  // Extra values are let through; too few fail with the count missing: 3 parameters and 1 value
  // give "Expected 2."
  if (parameters.size() < translation->parameters.size())
    fail(Err::TooFewParameters,
         QStringLiteral("Too few parameters. Expected %1.").arg(translation->parameters.size() - parameters.size()),
         translation->jetSql);
  // A table-type set needs a keyable statement over exactly one table, since Seek and SetIndex
  // work on that table's keys.
  if (type == dbOpenTable && (!translation->keyable || translation->keyTables.size() != 1))
    fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), translation->jetSql);
  detail::Definition def;
  def.t = std::move(translation);
  def.parameters = std::move(parameters);
  def.statement = statement;
  auto rows = buildRowSet(db, std::move(def), wantsKeys(type));
  auto rs = make(db, std::move(rows), type, options);
  rs->name_ = name;
  // A fresh row set has no deletions, so its first live row is index 0 whenever it has one.
  rs->moveTo(rs->rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, 0);
  return rs;
}

void Recordset::notOpen() { fail(Err::ObjectInvalid, QStringLiteral("Object invalid or no longer set.")); }

bool Recordset::Updatable() const {
  ensureOpen();
  // All three must hold: the row set can be written, the type keeps keys, and the set was not
  // opened with dbReadOnly.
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
  // Closing again does nothing; only this set's reference to the rows is dropped, so a clone
  // sharing them still works.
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

long long Recordset::liveCount() const { return static_cast<long long>(rows_->total() - rows_->deletedCount); }

bool Recordset::BOF() const {
  ensureOpen();
  // A last row left for later is a row: the set was not empty.
  return at_.place == Place::BeforeFirst || (at_.place == Place::AfterLast && liveCount() == 0);
}

bool Recordset::EOF() const {
  ensureOpen();
  return at_.place == Place::AfterLast || (at_.place == Place::BeforeFirst && liveCount() == 0);
}

long long Recordset::RecordCount() const {
  ensureOpen();
  return liveCount();
}

long long Recordset::AbsolutePosition() const {
  ensureOpen();
  // Not on a row, or on a row deleted through the set, gives -1.
  if (cursor().place != Place::OnRow || rows_->deleted[cursor().index]) return -1;
  if (rows_->deletedCount == 0) return static_cast<long long>(cursor().index);
  // The position counts live rows before the cursor: rows 0 to 4 with row 1 deleted and the cursor
  // on 3 give 2.
  long long n = 0;
  for (size_t i = 0; i < cursor().index; ++i)
    if (!rows_->deleted[i]) ++n;
  return n;
}

void Recordset::SetAbsolutePosition(long long position) {
  ensureOpen();
  if (position < 0 || position >= liveCount()) invalidArgument();
  // The rows deleted through the set are among those held: a live row's place
  // is at most that many after its position.
  if (static_cast<size_t>(position) + rows_->deletedCount >= rows_->size()) rows_->readRest();
  // With nothing deleted a position is the row's index.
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
  // Any move abandons an edit in progress, dropping its changes.
  leaveEdit();
  placeAt(Cursor{place, index});
}

void Recordset::placeAt(Cursor at) const {
  // Everything cached for the old place (the loaded row, a pending MoveLast, the walk count) is
  // reset; this is const so settleLast can place the cursor.
  at_ = at;
  lastPending_ = false;
  loaded_ = false;
  gone_ = false;
  sequentialSteps_ = 0;
  stepDirection_ = 0;
}

void Recordset::stepTo(Place place, size_t index, int direction) {
  // The count is taken before moveTo, which zeroes it: three MoveNext calls give 1, 2, 3, and a
  // MovePrevious after them gives 1.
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
  // When nothing is deleted the set is not empty if it was opened on a row, so the rest of the
  // keys can wait.
  if (!rows_->complete && rows_->deletedCount == 0) {
    // The set holds rows, and has more: the other keys are read when the set
    // is next asked where it is.
    moveTo(Place::OnRow, 0);
    // Set after moveTo, which clears it.
    lastPending_ = true;
    return;
  }
  rows_->readRest();
  // previousLive from the last index gives nothing only when every held row is deleted, which is
  // no current record.
  auto i = rows_->size() ? rows_->previousLive(rows_->size() - 1) : std::nullopt;
  if (!i) noCurrentRecord();
  moveTo(Place::OnRow, *i);
}

void Recordset::settleLast() const {
  lastPending_ = false;
  rows_->readRest();
  // The last of the rows the statement gave; rows added through a clone since
  // follow them.
  const size_t n = rows_->statementRows;
  // With no live row among the statement's rows the cursor goes after the last row.
  const std::optional<size_t> i = n ? rows_->previousLive(n - 1) : std::nullopt;
  placeAt(i ? Cursor{Place::OnRow, *i} : Cursor{Place::AfterLast, rows_->size()});
}

void Recordset::MoveNext() {
  ensureOpen();
  // Stepping from after the last row fails; from before the first it looks from index 0.
  if (EOF()) noCurrentRecord();
  const size_t from = cursor().place == Place::BeforeFirst ? 0 : cursor().index + 1;
  if (auto i = rows_->nextLiveReaching(from))
    stepTo(Place::OnRow, *i, 1);
  else
    stepTo(Place::AfterLast, rows_->size(), 1);
}

void Recordset::MovePrevious() {
  ensureOpen();
  // Stepping back from before the first row fails, as does the case of BOF with an empty set.
  if (BOF()) noCurrentRecord();
  std::optional<size_t> i;
  if (cursor().place == Place::AfterLast)  // reached only past every key
    i = rows_->size() ? rows_->previousLive(rows_->size() - 1) : std::nullopt;
  else if (cursor().index > 0)
    i = rows_->previousLive(cursor().index - 1);
  if (i)
    stepTo(Place::OnRow, *i, -1);
  else
    stepTo(Place::BeforeFirst, 0, -1);
}

void Recordset::Move(long long count) {
  ensureOpen();
  // Move 0 needs a live current row, ends any edit and any walk, and, in a keyed set, reads the
  // row again from storage instead of from a block.
  if (count == 0) {
    requireCurrent();
    if (rows_->deleted[cursor().index]) recordDeleted();
    leaveEdit();
    sequentialSteps_ = 0;
    stepDirection_ = 0;
    if (rows_->keyed) readCurrentFresh();
    return;
  }
  // One step either way goes through MoveNext or MovePrevious, so it counts toward a walk; longer
  // moves use moveTo and end one.
  if (count == 1 || count == -1) {
    requireCurrent();
    if (count == 1)
      MoveNext();
    else
      MovePrevious();
    return;
  }
  requireCurrent();
  size_t i = cursor().index;
  // Move(-3) steps back over three live rows, skipping deleted ones.
  long long left = count > 0 ? count : -count;
  while (left > 0) {
    std::optional<size_t> next;
    if (count > 0)
      next = rows_->nextLiveReaching(i + 1);
    else if (i > 0)
      next = rows_->previousLive(i - 1);
    if (!next) {
      // Running off either end leaves the cursor before the first or after the last row instead of
      // failing.
      moveTo(count > 0 ? Place::AfterLast : Place::BeforeFirst, count > 0 ? rows_->size() : 0);
      return;
    }
    i = *next;
    --left;
  }
  moveTo(Place::OnRow, i);
}

void Recordset::requireCurrent() const {
  if (cursor().place != Place::OnRow) noCurrentRecord();
}

void Recordset::readCurrentFresh() const {
  // readRow gives false when the row is no longer in storage; aheadRow_ of -1 makes values come
  // from row_, not a block.
  gone_ = !rows_->readRow(cursor().index, row_);
  aheadRow_ = -1;
  loaded_ = true;
  if (gone_) recordDeleted();
}

QVariant Recordset::currentValue(size_t column) const {
  // A keyed set serves values from a block when the current row came from one, otherwise from
  // row_.
  if (rows_->keyed) {
    loadCurrent();
    if (aheadRow_ >= 0) {
      if (readAhead_->rows.has(column)) [[likely]]
        return readAhead_->rows.value(static_cast<size_t>(aheadRow_), column);
      // A column the rows read ahead do not keep: they are read again from
      // this row on, with it.
      rows_->asked[column] = 1;
      aheadRow_ = -1;
      loaded_ = false;
      // The block is read again from the current row; if that row is not in the new block, loaded_
      // stays false and it is read on its own below.
      readAheadFrom(coarseMilliseconds(), sqlite3_total_changes64(db_->handle()));
      if (!loaded_) readCurrentFresh();
      if (gone_) recordDeleted();
      if (aheadRow_ < 0) return row_[column];
      return readAhead_->rows.value(static_cast<size_t>(aheadRow_), column);
    }
    // The column is marked as asked for even when the row came from a single read.
    rows_->asked[column] = 1;
    return row_[column];
  }
  // An unkeyed set holds every value, so it is read from the set directly.
  requireCurrent();
  if (rows_->deleted[cursor().index]) recordDeleted();
  return rows_->valueAt(cursor().index, column);
}

void Recordset::loadCurrent() const {
  requireCurrent();
  if (rows_->deleted[cursor().index]) recordDeleted();
  if (!loaded_) {
    gone_ = false;
    // Only the second and later consecutive steps in one direction use a block; a first step, a
    // jump or Move 0 reads a single row.
    if (sequentialSteps_ >= 2) {
      // A walk row by row: rows are read ahead in the walk's direction and
      // served while they are fresh and nothing was written meanwhile.
      if (!readAhead_) readAhead_ = std::make_unique<ReadAhead>();
      ReadAhead& ra = *readAhead_;
      const sqlite3_int64 changes = sqlite3_total_changes64(db_->handle());
      const qint64 now = coarseMilliseconds();
      // A block is used only for the same row set, with no write through this connection since it
      // was read, and for less than kReadAheadFreshMs.
      const bool valid = ra.owner == rows_.get() && ra.changes == changes && now - ra.readAtMs < kReadAheadFreshMs;
      const int slot = valid ? ra.slotOf(cursor().index) : -1;
      if (slot >= 0) {
        serveAhead(slot);
      } else {
        // A walk that went through the whole block gets a larger one next,
        // while the rows are small.
        if (!valid || ra.next != ra.indices.size())
          ra.count = kFirstReadAheadRows;
        else if (ra.rows.bytes() < kReadAheadBytes)
          ra.count = std::min(ra.count * 2, static_cast<size_t>(kReadAheadMostRows));
        readAheadFrom(now, changes);
      }
    }
    // Reached when no block served the current row, either because no walk is under way or because
    // the block did not hold it.
    if (!loaded_) {
      gone_ = !rows_->readRow(cursor().index, row_);
      aheadRow_ = -1;
      loaded_ = true;
    }
  }
  if (gone_) recordDeleted();
}

void Recordset::readAheadFrom(qint64 now, sqlite3_int64 changes) const {
  if (!readAhead_) readAhead_ = std::make_unique<ReadAhead>();
  ReadAhead& ra = *readAhead_;
  db_->ensureOpen();
  // The block starts at the current row and runs in the walk's direction; readBlock fills the
  // slots, the rows and each slot's row.
  rows_->readBlock(cursor().index, stepDirection_, ra.count, ra.indices, ra.rows, ra.rowOf);
  ra.owner = rows_.get();
  ra.next = 0;
  ra.readAtMs = now;
  ra.changes = changes;
  // The current row may be missing from the block; the caller then reads it on its own.
  const int slot = ra.slotOf(cursor().index);
  if (slot >= 0) serveAhead(slot);
}

void Recordset::serveAhead(int slot) const {
  ReadAhead& ra = *readAhead_;
  const size_t s = static_cast<size_t>(slot);
  // A slot whose row is -1 was gone when the block was read; gone_ then makes loadCurrent raise a
  // deleted record.
  aheadRow_ = ra.rowOf[s];
  gone_ = aheadRow_ < 0;
  // A row is served from the block once; a second visit reads it again.
  ra.indices[s] = static_cast<size_t>(-1);
  // The next step in the walk finds its slot at once through slotOf's first check.
  ra.next = s + 1;
  loaded_ = true;
}

// ---- bookmarks and clones ------------------------------------------------------------

QByteArray Recordset::Bookmark() const {
  ensureOpen();
  requireCurrent();
  // A keyed set's bookmark is the row's width keys as raw bytes; an unkeyed set's is the row index
  // as eight bytes, so each fits only a set of its own kind.
  if (rows_->keyed)
    return QByteArray(reinterpret_cast<const char*>(rows_->key(cursor().index)),
                      rows_->width * static_cast<int>(sizeof(qint64)));
  const qint64 index = static_cast<qint64>(cursor().index);
  return QByteArray(reinterpret_cast<const char*>(&index), sizeof index);
}

void Recordset::SetBookmark(const QByteArray& bookmark) {
  ensureOpen();
  std::optional<size_t> i;
  if (rows_->keyed) {
    // A bookmark of the wrong size is not valid; the bytes are copied into qint64 storage before
    // the key lookup.
    if (bookmark.size() == rows_->width * static_cast<int>(sizeof(qint64))) {
      std::vector<qint64> k(static_cast<size_t>(rows_->width));
      std::memcpy(k.data(), bookmark.constData(), static_cast<size_t>(bookmark.size()));
      i = rows_->indexOfKey(k.data());
    }
  } else if (bookmark.size() == sizeof(qint64)) {
    qint64 index = 0;
    std::memcpy(&index, bookmark.constData(), sizeof index);
    // An unkeyed bookmark must be an index the set holds.
    if (index >= 0 && static_cast<size_t>(index) < rows_->size()) i = static_cast<size_t>(index);
  }
  if (!i) fail(Err::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
  // A bookmark of a row deleted through the set raises a deleted record, not an invalid bookmark.
  if (rows_->deleted[*i]) recordDeleted();
  moveTo(Place::OnRow, *i);
}

std::shared_ptr<Recordset> Recordset::Clone() {
  ensureOpen();
  // The clone shares rows_, so deletions and added rows show in both; the cursor, any edit and any
  // read-ahead are each recordset's own.
  auto c = make(db_, rows_, type_, options_);
  c->name_ = name_;
  c->index_ = index_;
  c->indexColumns_ = indexColumns_;
  c->indexDescending_ = indexDescending_;
  c->moveTo(rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, rows_->nextLive(0).value_or(0));
  return c;
}

// ---- finding --------------------------------------------------------------------------

void Recordset::find(const QString& criteria, bool forward, bool fromCurrent) {
  ensureOpen();
  // Every row is read first so a search covers the whole set.
  rows_->readRest();
  const size_t n = rows_->size();
  std::optional<size_t> start;
  // FindNext after the last row or FindPrevious before the first leaves start empty, and it is
  // passed to search that way.
  if (n > 0) {
    if (!fromCurrent) {
      start = forward ? 0 : n - 1;
    } else if (cursor().place == Place::BeforeFirst) {
      if (forward) start = 0;
    } else if (cursor().place == Place::AfterLast) {
      if (!forward) start = n - 1;
    } else if (forward) {
      if (cursor().index + 1 < n) start = cursor().index + 1;
    } else if (cursor().index > 0) {
      start = cursor().index - 1;
    }
  }
  const detail::Plan plan = rows_->plan(criteria);
  const auto hit = rows_->search(plan, start, forward);
  // A miss leaves the cursor where it was and sets noMatch_.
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
  // Only a table-type set has indexes to choose from.
  if (type_ != dbOpenTable) notSupported();
  const TableInfo* table = db_->findTable(rows_->keyTables.value(0));
  const IndexInfo* found = nullptr;
  if (table)
    for (const IndexInfo& idx : table->indexes)
      if (foldName(idx.name) == foldName(name)) found = &idx;
  if (!found) fail(Err::NotAnIndex, QStringLiteral("'%1' is not an index in this table.").arg(name));
  QStringList order;
  for (int j = 0; j < found->columns.size(); ++j)
    order << bracket(found->columns[j]) +
                 (found->descending[static_cast<size_t>(j)] ? QStringLiteral(" DESC") : QString());
  // An index on A ascending and B descending of table T gives "SELECT * FROM [T] ORDER BY [A], [B]
  // DESC".
  const QString jet = QStringLiteral("SELECT * FROM ") + bracket(table->name) + QStringLiteral(" ORDER BY ") +
                      order.join(QStringLiteral(", "));
  const QString indexName = found->name;
  const QStringList columns = found->columns;
  const std::vector<bool> descending = found->descending;
  detail::Definition def;
  def.t = db_->translation(jet);
  // If the new row set cannot be built, the index and its columns stay as they were, since they
  // are set only after it; clones keep the old rows.
  rows_ = buildRowSet(db_, std::move(def), true);
  index_ = indexName;
  indexColumns_ = columns;
  indexDescending_ = descending;
  readAhead_.reset();
  moveTo(rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, rows_->nextLive(0).value_or(0));
}

void Recordset::Seek(const QString& comparison, const std::vector<QVariant>& keyValues) {
  ensureOpen();
  if (type_ != dbOpenTable) notSupported();
  // Seek needs an index chosen by SetIndex.
  if (index_.isEmpty()) fail(Err::NoCurrentIndex, QStringLiteral("Operation invalid without a current index."));
  const QString op = comparison.trimmed();
  if (op != u"=" && op != u">=" && op != u">" && op != u"<=" && op != u"<") invalidArgument();
  const int k = static_cast<int>(keyValues.size());
  // At least one value and no more than the index has columns.
  if (k < 1 || k > indexColumns_.size()) invalidArgument();
  auto column = [&](int j) { return bracket(indexColumns_[j]); };
  // Each key value becomes a named parameter, matched by name after translation.
  auto value = [](int j) { return QStringLiteral("[jet_seek_value%1]").arg(j + 1); };
  QString where;
  if (op == u"=") {
    QStringList terms;
    for (int j = 0; j < k; ++j) terms << column(j) + QStringLiteral(" = ") + value(j);
    where = terms.join(QStringLiteral(" AND "));
  } else {
    // In the index's order: earlier columns equal, then this one beyond (a
    // descending column's values beyond come below it).
    const bool up = op.startsWith(u'>');
    const bool inclusive = op.endsWith(u'=');
    QStringList alternatives;
    for (int j = 0; j < k; ++j) {
      QStringList terms;
      for (int e = 0; e < j; ++e) terms << column(e) + QStringLiteral(" = ") + value(e);
      const bool greater = up != indexDescending_[static_cast<size_t>(j)];
      const QString cmp = QString(greater ? u'>' : u'<') + (inclusive && j == k - 1 ? QStringLiteral("=") : QString());
      terms << column(j) + u' ' + cmp + u' ' + value(j);
      alternatives << u'(' + terms.join(QStringLiteral(" AND ")) + u')';
    }
    where = alternatives.join(QStringLiteral(" OR "));
  }
  QStringList order;
  // Seeking below reads the index backwards, so the first row found is the nearest: "<" on an
  // ascending A orders by [A] DESC.
  const bool descending = op.startsWith(u'<');
  for (int j = 0; j < indexColumns_.size(); ++j)
    order << column(j) + (descending != indexDescending_[static_cast<size_t>(j)] ? QStringLiteral(" DESC") : QString());
  // A value for a money column is taken as money (exactly, in the index's terms).
  QStringList declared;
  if (const TableInfo* table = db_->findTable(rows_->keyTables.value(0))) {
    for (int j = 0; j < k; ++j)
      for (const ColumnInfo& c : table->columns)
        if (c.type == dbCurrency && foldName(c.name) == foldName(indexColumns_[j]))
          declared << value(j) + QStringLiteral(" Currency");
  }
  // With a money key the statement begins "PARAMETERS [jet_seek_value1] Currency;" before the
  // SELECT.
  const QString jet = (declared.isEmpty() ? QString() : QStringLiteral("PARAMETERS ") + declared.join(u',') + u';') +
                      QStringLiteral("SELECT * FROM ") + bracket(rows_->keyTables.value(0)) +
                      QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY ") +
                      order.join(QStringLiteral(", "));
  auto t = db_->translation(jet);
  std::vector<QVariant> values(t->parameters.size());
  // Parameters that are not seek values would stay invalid QVariants.
  for (size_t p = 0; p < t->parameters.size(); ++p) {
    const QString name = foldName(t->parameters[p].name);
    for (int j = 0; j < k; ++j)
      if (name == foldName(QStringLiteral("jet_seek_value%1").arg(j + 1)))
        values[p] = keyValues[static_cast<size_t>(j)];
  }
  Statement stmt(db_->handle(), t->keySql, jet);
  Run run(stmt);
  run.bind(*t, values);
  std::optional<size_t> hit;
  // The first column of the key statement is the rowid, or kNullKey when Null; one key is enough
  // because a table-type set has one table.
  if (run.step()) {
    const qint64 key =
        sqlite3_column_type(stmt.handle(), 0) == SQLITE_NULL ? kNullKey : sqlite3_column_int64(stmt.handle(), 0);
    hit = rows_->indexOfKey(&key);
    // A key not held by this set, or deleted through it, is a miss.
    if (hit && rows_->deleted[*hit]) hit.reset();
  }
  noMatch_ = !hit;
  if (hit) moveTo(Place::OnRow, *hit);
}

// ---- filter, sort, requery -----------------------------------------------------------------

std::shared_ptr<Recordset> Recordset::OpenRecordset(int type, int options) {
  ensureOpen();
  // Type 0 keeps this set's type; a table type becomes a dynaset, since a filtered or sorted set
  // is no longer the table.
  if (type == 0) type = type_;
  if (type == dbOpenTable) type = dbOpenDynaset;
  if (type != dbOpenDynaset && type != dbOpenSnapshot && type != dbOpenForwardOnly) invalidArgument();
  detail::Definition def = rows_->def;
  // The filter is added to the definition's filters and the sort replaces its sort; this set
  // itself is unchanged.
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
  // The rows are read again from the same definition and parameter values; clones keep the old
  // rows.
  rows_ = buildRowSet(db_, rows_->def, wantsKeys(type_));
  readAhead_.reset();
  moveTo(rows_->nextLive(0) ? Place::OnRow : Place::BeforeFirst, rows_->nextLive(0).value_or(0));
}

// ---- changing rows ----------------------------------------------------------------------

void Recordset::AddNew() {
  ensureOpen();
  ensureUpdatable();
  leaveEdit();
  // Every field starts unset; an unset field reads as its invalid original until set.
  changes_.assign(rows_->columns.size(), std::nullopt);
  originals_.assign(rows_->columns.size(), QVariant());
  editMode_ = dbEditAdd;
}

void Recordset::Edit() {
  ensureOpen();
  ensureUpdatable();
  leaveEdit();
  requireCurrent();
  if (rows_->deleted[cursor().index]) recordDeleted();
  // The row as stored now is what an update is checked against.
  originals_.clear();
  if (rows_->keyed) {
    // A keyed set reads the row from storage; an unkeyed one copies the values it holds.
    readCurrentFresh();
    originals_ = row_;
  } else {
    for (size_t c = 0; c < rows_->stride(); ++c) originals_.push_back(currentValue(c));
  }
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
  // Changed fields are grouped by the table of the key they belong to, so each table gets one
  // write.
  for (size_t c = 0; c < changes_.size(); ++c)
    if (changes_[c]) byPart[static_cast<size_t>(rs.columns[c].keyPart)].push_back(c);
  // The values are bound as ?1 to ?n and the key, when given, as ?(n+1); the result is the count
  // of rows changed.
  auto runWrite = [&](const QString& sql, const std::vector<QVariant>& values, std::optional<qint64> key) {
    Run run(h, db_->cachedStatement(sql.toUtf8(), sql), rs.sqlText());
    int n = 1;
    for (const QVariant& v : values) run.bind(n++, v);
    if (key) run.bindKey(n, *key);
    run.finish();
    return run.changes();
  };

  if (editMode_ == dbEditInProgress) {
    const size_t index = cursor().index;
    // Taken before the write, so lastModified_ names the edited row as a bookmark does.
    const QByteArray bookmark(reinterpret_cast<const char*>(rs.key(index)), width * static_cast<int>(sizeof(qint64)));
    std::vector<qint64> key;
    Transaction tx(h);
    std::vector<QVariant> stored;
    // The row is read again inside the transaction, with its full key, so the check and the writes
    // see the same row.
    if (!rs.readRow(index, stored, &key)) recordDeleted();
    // Another user's change to the row since the edit began.
    for (size_t c = 0; c < rs.columns.size(); ++c) {
      const int part = rs.columns[c].keyPart;
      if (part < 0 || byPart[static_cast<size_t>(part)].empty()) continue;
      // Only fields of tables being written are compared with their values when Edit began.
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
      // A part with kNullKey has no row of its table to update, which counts as a deleted record.
      if (key[static_cast<size_t>(p)] == kNullKey) recordDeleted();
      QStringList sets;
      std::vector<QVariant> values;
      for (size_t c : cols) {
        sets << quoteIdent(rs.columns[c].out.sourceField) + QStringLiteral(" = ?%1").arg(values.size() + 1);
        values.push_back(*changes_[c]);
      }
      // Two changed fields of one table give SET on ?1 and ?2 with the rowid bound as ?3.
      const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                              .arg(quoteIdent(rs.keyTables[p]), sets.join(QStringLiteral(", ")))
                              .arg(values.size() + 1);
      // No row changed means the row went away meanwhile.
      if (runWrite(sql, values, key[static_cast<size_t>(p)]) == 0) recordDeleted();
    }
    tx.Commit();
    leaveEdit();
    // The next read goes to storage and shows the written values.
    loaded_ = false;
    lastModified_ = bookmark;
    return;
  }

  // A new row: each table of the key that has fields set gets a row (the first
  // table always); the new row joins the set at its end, after every row the
  // set's statement gave before it was written.
  rs.readRest();
  std::vector<qint64> key(static_cast<size_t>(width), kNullKey);
  Transaction tx(h);
  bool inserted = false;
  for (int p = 0; p < width; ++p) {
    const auto& cols = byPart[static_cast<size_t>(p)];
    // A single-table set always inserts; a join inserts into each table that has fields set, and
    // the block after the loop covers a join with none.
    if (cols.empty() && (p > 0 || width > 1)) continue;
    QStringList names;
    QStringList marks;
    std::vector<QVariant> values;
    for (size_t c : cols) {
      names << quoteIdent(rs.columns[c].out.sourceField);
      marks << QStringLiteral("?%1").arg(values.size() + 1);
      values.push_back(*changes_[c]);
    }
    const QString sql =
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(rs.keyTables[p]))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoteIdent(rs.keyTables[p]), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    runWrite(sql, values, std::nullopt);
    // The rowid of each inserted row becomes its part of the key.
    key[static_cast<size_t>(p)] = sqlite3_last_insert_rowid(h);
    inserted = true;
  }
  if (!inserted) {
    runWrite(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(rs.keyTables[0])), {}, std::nullopt);
    key[0] = sqlite3_last_insert_rowid(h);
  }
  // Parts with no inserted row are found among all the statement's keys: for width 2 and key {17,
  // Null}, the first row whose part 0 is 17 gives both parts; with no such row they stay Null.
  if (std::find(key.begin(), key.end(), kNullKey) != key.end()) {
    // The other tables' rows are those the set's statement joins to the new one.
    std::vector<qint64> all;
    rs.readKeys(rs.t().keySql, rs.sqlText(), all);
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
  tx.Commit();
  // The set keeps its looked-up parts as Null.
  for (int p = 0; p < width; ++p)
    if (rs.lookedUp(p)) key[static_cast<size_t>(p)] = kNullKey;
  // The new row goes at the end of the shared set; the cursor does not move to it.
  rs.append(key.data());
  leaveEdit();
  // Same form as a keyed bookmark.
  lastModified_ = QByteArray(reinterpret_cast<const char*>(key.data()), width * static_cast<int>(sizeof(qint64)));
}

void Recordset::Delete() {
  ensureOpen();
  ensureUpdatable();
  leaveEdit();
  requireCurrent();
  RowSet& rs = *rows_;
  const size_t index = cursor().index;
  if (rs.deleted[index]) recordDeleted();
  // A row of a join is deleted from the table whose rows the join keeps whole:
  // the first table of FROM, or the right side of a RIGHT JOIN.
  db_->ensureOpen();
  sqlite3* h = db_->handle();
  Transaction tx(h);
  const int part = rs.t().deletePart;
  // A looked-up part is held as Null, so its real key is read from storage.
  qint64 key = rs.key(index)[part];
  if (rs.lookedUp(part)) {
    std::vector<QVariant> row;
    std::vector<qint64> full;
    if (!rs.readRow(index, row, &full)) recordDeleted();
    key = full[static_cast<size_t>(part)];
  }
  // No row of the deleting table means nothing to delete.
  if (key == kNullKey) recordDeleted();
  const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoteIdent(rs.keyTables[part]));
  Run run(h, db_->cachedStatement(sql.toUtf8(), sql), rs.sqlText());
  run.bindKey(1, key);
  run.finish();
  // No row deleted means another user removed it first.
  if (run.changes() == 0) recordDeleted();
  tx.Commit();
  // The mark is in the shared set, so clones see it; the cursor stays on the row and reading it
  // raises a deleted record.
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
  // The UTF-16 code units are compared directly; only when no column matches exactly is the folded
  // name looked up, and -1 means no such field.
  for (size_t i = 0; i < columns.size(); ++i) {
    const QString& c = columns[i].out.name;
    if (c.size() == size &&
        std::memcmp(c.constData(), name.constData(), static_cast<size_t>(size) * sizeof(QChar)) == 0)
      return static_cast<int>(i);
  }
  auto f = rows_->foldedNames.constFind(foldName(name));
  return f == rows_->foldedNames.constEnd() ? -1 : f.value();
}

Field Recordset::Fields(int index) {
  ensureOpen();
  if (index < 0 || static_cast<size_t>(index) >= rows_->columns.size()) itemNotFound();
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
  // During an edit a field shows its new value if set, otherwise its value when Edit began
  // (invalid after AddNew).
  if (editMode_ != dbEditNone) {
    if (changes_[c]) return *changes_[c];
    return originals_[c];
  }
  return currentValue(c);
}

QVariant Recordset::originalValue(int index) const {
  ensureOpen();
  // During an edit this is the value when Edit began, not what storage holds now.
  if (editMode_ != dbEditNone) return originals_[static_cast<size_t>(index)];
  return currentValue(static_cast<size_t>(index));
}

void Recordset::setValue(int index, const QVariant& v) {
  ensureOpen();
  if (editMode_ == dbEditNone)
    fail(Err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
  const detail::ColumnMeta& m = rows_->columns[static_cast<size_t>(index)];
  // The value is converted for the field's type when set, so a conversion error comes from here,
  // not from Update.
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
  // For a computed field the type is that of the current value; when there is no current row, or
  // the value is invalid, it is Text.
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
  // A field is updatable only if the set is and the field's column is.
  return rs_->Updatable() && rs_->rows_->columns[static_cast<size_t>(index_)].updatable;
}

// ==== the openers ==============================================================================

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& source, int type, int options) {
  ensureOpen();
  QString name = source.trimmed();
  // Brackets go only when the one ']' is the last character: "[Orders]" becomes Orders, while "[A]
  // JOIN [B]" stays as it is.
  if (name.startsWith(u'[') && name.endsWith(u']') && name.indexOf(u']') == name.size() - 1)
    name = name.mid(1, name.size() - 2);
  QString sql;
  if (const TableInfo* table = schema_->findTable(name)) {
    // A table's rows come in the order of its key.
    sql = QStringLiteral("SELECT * FROM [") + table->name + u']';
    // A table with a rowid column comes in that column's order.
    if (!table->rowidColumn.isEmpty()) sql += QStringLiteral(" ORDER BY [") + table->rowidColumn + u']';
  } else if (auto stored = schema_->storedQuerySql(name)) {
    // The table type is only for tables; a stored query opened by name cannot use it.
    if (type == dbOpenTable) fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), source);
    sql = *stored;
  } else {
    if (type == dbOpenTable) fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), source);
    sql = source;
    // A set read whole when opened shares the plan of its shape with the
    // statements that differ from it in their compared literals only.
    std::shared_ptr<const Translation> shared;
    std::vector<QVariant> values;
    // Only sets read whole when opened use shape plans; translationByShape fills in the shared
    // translation and the literal values.
    if ((type == dbOpenSnapshot || type == dbOpenForwardOnly) && translationByShape(sql, shared, values))
      return Recordset::open(shared_from_this(), std::move(shared), std::move(values), source, type, options, sql);
  }
  // Tables and stored queries get no parameter values, so a stored query with parameters fails
  // here with "Too few parameters."
  return Recordset::open(shared_from_this(), translation(sql), {}, source, type, options);
}

std::shared_ptr<Recordset> QueryDef::OpenRecordset(int type, int options) {
  if (type == dbOpenTable) fail(Err::InvalidOperation, QStringLiteral("Invalid operation."), sql_);
  // A temporary query has no name, so its text serves as the set's name.
  return Recordset::open(db_, translation(), parameterValues(), name_.isEmpty() ? sql_ : name_, type, options);
}

}  // namespace Jet
