#pragma once
// Recordsets: the DAO-style Recordset and Field objects of the engine.
//
// A dynaset (and the table type, which is a dynaset on one table that also
// allows Index and Seek) holds only the ordered keys of its rows; a row's
// fields are read when the row is visited, so a set over a large table opens
// fast and shows other users' changes. At open it reads the first keys only;
// the other keys are read when a move, a search, a bookmark or a new row first
// goes past them (a set opened with a filter or a sort reads them all at open).
// The rows held keep their places: rows that others added meanwhile join after
// them in the set's order, and rows not held yet that others changed so that
// they no longer match are left out. Move by 0 rows always reads the
// row again; a set walked row by row (MoveNext, MovePrevious) reads the next
// rows ahead in one statement and serves them for up to a second, unless this
// connection wrote anything meanwhile. The rows read ahead hold only the
// columns read so far; a column read for the first time reads them again, from
// the current row on, with that column. A snapshot (and the forward-only
// type) reads its rows at open. A SELECT whose rows cannot be keyed (GROUP BY,
// DISTINCT, UNION ...) opened as a dynaset reads its rows at open and is not
// updatable.
//
// Clones share one row set (its keys, the rows added and deleted through any of
// them, and so their bookmarks); each has its own position and edit buffer.
//
// Editing: an update writes only the changed fields, each table of a join by
// its own key, in one short write transaction that first compares the stored
// row with the row as Edit read it (3197 when another user changed it, 3167
// when it is gone; updating again after 3197 writes over the other change).
// A row added through a set joins it at its end; the position stays where it
// was before AddNew. A row of a join is deleted from the first table of its
// FROM clause. Editing a snapshot or an unkeyable set gives 3027.
#include "JetError.h"
#include "JetSqlTranslator.h"
#include "JetTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

// The recordset's end-of-file property keeps its DAO name; the C library's
// EOF constant (std::char_traits<char>::eof()) is not used next to it.
#ifdef EOF
#undef EOF
#endif

namespace Jet {

class Database;
class Recordset;

namespace detail {
class RowSet;
}

// One column of a recordset. A Field follows its recordset: its value is the
// value of the current row. It is valid while its recordset lives.
class Field {
 public:
  Field(Recordset* recordset, int index) : rs_(recordset), index_(index) {}

  QVariant Value() const;
  // Sets the value in the edit buffer (after Edit or AddNew); 3020 without one,
  // 3164 for a computed or counter column, 3421 for a value of the wrong kind.
  void SetValue(const QVariant& value);
  // The value the row held when the edit began (outside an edit: the current value).
  QVariant OriginalValue() const;
  const QString& Name() const;
  DataType Type() const;
  int Size() const;
  const QString& SourceTable() const;  // empty for a computed value
  const QString& SourceField() const;
  int OrdinalPosition() const { return index_; }
  bool DataUpdatable() const;

 private:
  Recordset* rs_;
  int index_;
};

class Recordset : public std::enable_shared_from_this<Recordset> {
 public:
  // Opens a translated SELECT with values for its parameters. `name` is what
  // the set reports as its source (a table, a query's name or the SQL text).
  // Database::OpenRecordset and QueryDef::OpenRecordset come here. `statement`:
  // the statement as given where the translation is one that statements
  // differing in their literals share (its messages name this one).
  static std::shared_ptr<Recordset> open(const std::shared_ptr<Database>& db,
                                         std::shared_ptr<const Translation> translation,
                                         std::vector<QVariant> parameters, const QString& name, int type, int options,
                                         const QString& statement = {});
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // ---- what the set is ----
  int Type() const;  // dbOpenTable, dbOpenDynaset, dbOpenSnapshot or dbOpenForwardOnly
  bool Updatable() const;
  const QString& Name() const { return name_; }  // the source as opened
  bool IsOpen() const { return open_; }
  void Close();
  std::shared_ptr<Database> database() const { return db_; }

  // ---- position ----
  bool BOF() const;
  bool EOF() const;
  // Every row of the set, less those deleted through it: as counted when first
  // asked until the set has read all its keys (MoveLast), exact after.
  long long RecordCount() const;
  long long AbsolutePosition() const;            // 0-based; -1 without a current row
  void SetAbsolutePosition(long long position);  // 3001 when out of range
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // Moves by a number of rows from the current row; 0 re-reads the current row.
  void Move(long long rows);

  // Opaque, comparable bookmarks, valid in every clone of the set.
  QByteArray Bookmark() const;
  void SetBookmark(const QByteArray& bookmark);  // 3159 for one that is not of this set
  bool Bookmarkable() const { return true; }
  std::shared_ptr<Recordset> Clone();

  // ---- finding ----
  // Criteria are a WHERE expression in Jet syntax over the set's field names
  // (3070 for a name that is none). Over columns that come from the set's
  // tables, one statement finds the matching keys; criteria that name a
  // computed column are tested row by row. When nothing matches, NoMatch is
  // True and the position does not change.
  void FindFirst(const QString& criteria);
  void FindLast(const QString& criteria);
  void FindNext(const QString& criteria);
  void FindPrevious(const QString& criteria);
  bool NoMatch() const { return noMatch_; }

  // Table type only: the current index (by its name; "PrimaryKey" for the key)
  // orders the rows, and Seek finds the first row that meets the comparison
  // ("=", ">=", ">", "<=", "<") with the given values of the index's columns.
  const QString& Index() const { return index_; }
  void SetIndex(const QString& name);
  void Seek(const QString& comparison, const std::vector<QVariant>& keyValues);

  // Filter and Sort take effect on a recordset opened from this one: a dynaset
  // of the same rows that meet the filter (and this set's own filter), in the
  // sort's order, still updatable. A filter or sort that names a computed
  // column gives a set whose rows are read at open and that is not updatable.
  const QString& Filter() const { return filter_; }
  void SetFilter(const QString& filter) { filter_ = filter; }
  const QString& Sort() const { return sort_; }
  void SetSort(const QString& sort) { sort_ = sort; }
  // type 0: the type of this set.
  std::shared_ptr<Recordset> OpenRecordset(int type = 0, int options = 0);
  // Reads the set again (keys, or rows of a snapshot) and moves to the first row.
  // Clones keep the rows they had.
  void Requery();

  // ---- changing rows ----
  int EditMode() const { return editMode_; }
  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  void Delete();
  QByteArray LastModified() const { return lastModified_; }

  // ---- fields ----
  int FieldCount() const;
  Field Fields(int index);
  // Found without regard to case, for every letter; 3265 when there is none.
  Field Fields(const QString& name);
  int fieldIndex(const QString& name) const;  // -1 when there is none

 private:
  friend class Field;
  enum class Place { BeforeFirst, OnRow, AfterLast };
  struct Cursor {
    Place place = Place::BeforeFirst;
    size_t index = 0;
  };
  struct ReadAhead;

  Recordset(std::shared_ptr<Database> db, std::shared_ptr<detail::RowSet> rows, int type, int options);
  static std::shared_ptr<Recordset> make(std::shared_ptr<Database> db, std::shared_ptr<detail::RowSet> rows, int type,
                                         int options);
  void ensureOpen() const {
    if (!open_ || !rows_) [[unlikely]]
      notOpen();
  }
  [[noreturn]] static void notOpen();
  void ensureUpdatable() const;
  long long liveCount() const;
  void moveTo(Place place, size_t index);
  void placeAt(Cursor at) const;  // moveTo without leaving an edit
  void stepTo(Place place, size_t index, int direction);  // a move of one row (MoveNext, MovePrevious)
  void leaveEdit();
  void requireCurrent() const;
  void loadCurrent() const;  // reads the current row of a keyed set when it is not yet read
  QVariant currentValue(size_t column) const;
  void readCurrentFresh() const;  // reads the current row of a keyed set from the file
  // Reads rows ahead from the current row in the walk's direction and serves
  // the current row from them.
  void readAheadFrom(qint64 now, long long changes) const;
  void serveAhead(int slot) const;
  void find(const QString& criteria, bool forward, bool fromCurrent);

  // field access
  QVariant value(int index) const;
  QVariant originalValue(int index) const;
  void setValue(int index, const QVariant& value);

  std::shared_ptr<Database> db_;
  std::shared_ptr<detail::RowSet> rows_;
  int type_;
  int options_;
  bool open_ = true;
  QString name_;
  // Where the set is (AddNew leaves it where it was). Read through cursor(),
  // which first finds the row a MoveLast left for later.
  mutable Cursor at_;
  // MoveLast on a set that has not read all its keys: the last row is found
  // when the set is first asked where it is, so a clone moved to the end to
  // count the set reads no key (the count comes from the count statement).
  mutable bool lastPending_ = false;
  const Cursor& cursor() const {
    if (lastPending_) [[unlikely]]
      settleLast();
    return at_;
  }
  void settleLast() const;
  int editMode_ = dbEditNone;
  std::vector<std::optional<QVariant>> changes_;  // the edit buffer: only changed fields
  std::vector<QVariant> originals_;               // the row as read when Edit began
  QByteArray lastModified_;
  bool noMatch_ = false;
  QString index_;
  QStringList indexColumns_;
  std::vector<bool> indexDescending_;
  QString filter_;
  QString sort_;

  // The current row of a keyed set, read when first needed after a move.
  mutable bool loaded_ = false;
  mutable bool gone_ = false;  // the row is no longer in the file
  mutable std::vector<QVariant> row_;
  mutable int aheadRow_ = -1;  // the loaded row in the rows read ahead; -1: in row_
  mutable int sequentialSteps_ = 0;  // MoveNext/MovePrevious in a row, same direction
  mutable int stepDirection_ = 0;
  mutable std::unique_ptr<ReadAhead> readAhead_;
};

}  // namespace Jet
