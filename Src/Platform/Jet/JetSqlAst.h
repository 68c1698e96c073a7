#pragma once
// The statement tree of Jet SQL. Nodes live in an arena that belongs to one
// translation; names and literals are spans of the statement's text (or of a
// stored query's text that the translation keeps alive).
#include "JetFunctionTable.h"
#include "JetSchema.h"
#include "JetSqlTranslator.h"
#include "JetTypes.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Jet::Sql {

// Bump allocator. The first block lives inside the object, so a small
// statement needs no heap at all. Objects that need their destructor run
// are remembered and destroyed with the arena.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() {
    for (Cleanup* c = cleanups_; c; c = c->next) c->destroy(c->object);
    for (char* b : blocks_) ::operator delete(b);
  }

  void* allocate(std::size_t size, std::size_t align) {
    std::size_t at = (used_ + align - 1) & ~(align - 1);
    if (at + size > capacity_) {
      const std::size_t blockSize = size + align > kBlock ? size + align : kBlock;
      char* b = static_cast<char*>(::operator new(blockSize));
      blocks_.push_back(b);
      current_ = b;
      capacity_ = blockSize;
      used_ = 0;
      at = (reinterpret_cast<std::uintptr_t>(b) % align) ? align - reinterpret_cast<std::uintptr_t>(b) % align : 0;
    }
    used_ = at + size;
    return current_ + at;
  }

  template <class T, class... A>
  T* make(A&&... args) {
    T* t = new (allocate(sizeof(T), alignof(T))) T(std::forward<A>(args)...);
    if constexpr (!std::is_trivially_destructible_v<T>) {
      // Destroyed with the arena, the latest first.
      cleanups_ = new (allocate(sizeof(Cleanup), alignof(Cleanup)))
          Cleanup{t, [](void* p) { static_cast<T*>(p)->~T(); }, cleanups_};
    }
    return t;
  }

  template <class T>
  T* array(std::size_t n) {
    static_assert(std::is_trivially_destructible_v<T>);
    if (n == 0) return nullptr;
    T* p = static_cast<T*>(allocate(sizeof(T) * n, alignof(T)));
    for (std::size_t i = 0; i < n; ++i) new (p + i) T();
    return p;
  }

 private:
  static constexpr std::size_t kBlock = 16384;
  struct Cleanup {
    void* object;
    void (*destroy)(void*);
    Cleanup* next;
  };
  alignas(std::max_align_t) char inline_[8192];
  char* current_ = inline_;
  std::size_t capacity_ = sizeof(inline_);
  std::size_t used_ = 0;
  std::vector<char*> blocks_;
  Cleanup* cleanups_ = nullptr;
};

template <class T>
struct Span {
  T* data = nullptr;
  int size = 0;
  T* begin() const { return data; }
  T* end() const { return data + size; }
  T& operator[](int i) const { return data[i]; }
  bool empty() const { return size == 0; }
};

struct Expr;
struct Query;
struct Select;
struct TableRef;
struct SelectItem;

enum class ExprKind : std::uint8_t {
  Number,
  String,
  Date,
  Bool,
  Null,
  Name,       // a column, an output alias or a parameter: decided by the binder
  Call,       // a Jet function
  Aggregate,  // Count, Sum, ... (Count(*) has no argument)
  Unary,      // op Neg or Not
  Binary,
  Between,  // a BETWEEN b AND c
  InList,   // a IN (list)
  InQuery,  // a IN (SELECT ...)
  Exists,
  Subquery,  // (SELECT ...) as a value
  IsNull,    // a IS [NOT] NULL
  Like,      // a LIKE b
};

enum class Op : std::uint8_t {
  None,
  Neg,
  Not,
  Pow,
  Mul,
  Div,
  IntDiv,
  Mod,
  Add,
  Sub,
  Concat,
  Eq,
  Ne,
  Lt,
  Gt,
  Le,
  Ge,
  And,
  Or,
  Xor,
  Eqv,
  Imp,
};

enum class Bind : std::uint8_t { None, Column, Param, Alias };

struct Expr {
  ExprKind kind = ExprKind::Null;
  Op op = Op::None;
  bool negated = false;    // NOT LIKE, NOT IN, NOT BETWEEN, IS NOT NULL
  bool boolValue = false;  // Bool literal
  bool truthTest = false;  // filled by the binder: a condition whose value is checked on each row (jet_truth)
  int pos = 0;             // span in `src`, for messages and names as written
  int end = 0;
  const QString* src = nullptr;
  Expr* a = nullptr;
  Expr* b = nullptr;
  Expr* c = nullptr;
  Span<Expr*> list;        // call arguments, IN list
  Query* query = nullptr;  // sub-query
  QStringView text;        // Number: digits; String: with quotes; Name: the single part
  QStringView dateText;    // Date: the stored form "YYYY-MM-DD HH:MM:SS"
  // Name: its parts; `bangs` has bit i set when part i+1 follows a "!".
  Span<QStringView> parts;
  std::uint32_t bangs = 0;
  int seq = 0;     // order of appearance (parameters are numbered by it)
  int height = 1;  // levels of the tree below and with this node, sub-queries included
  int unit = 0;    // the PARAMETERS clause that applies (statement or stored query)
  // Call / Aggregate
  const FunctionSpec* function = nullptr;
  const AggregateSpec* aggregate = nullptr;
  // Filled by the binder.
  Bind bind = Bind::None;
  TableRef* source = nullptr;   // Column: the FROM item
  int column = -1;              // Column: the index in the item's columns
  int param = -1;               // Param: the slot
  SelectItem* alias = nullptr;  // Alias: the select item whose value this is
  DataType type = dbUnknown;
  int size = 0;
};

struct OrderItem {
  Expr* expr = nullptr;
  bool desc = false;
  int ordinal = 0;  // filled by the binder: 1-based output column, 0 for an expression
};

// One output column of a SELECT, after "*" is expanded.
struct OutCol {
  QString name;
  Expr* expr = nullptr;        // the value; nullptr for a column that "*" gave
  TableRef* source = nullptr;  // for a column that "*" gave
  int column = -1;
  SelectItem* item = nullptr;
  bool fromField = false;  // named after a field (renamed when names clash)
  DataType type = dbUnknown;
  int size = 0;
  QString sourceTable;
  QString sourceField;
  QString tableAlias;
};

struct SelectItem {
  Expr* expr = nullptr;  // nullptr for * and t.*
  bool star = false;
  QStringView starTable;  // t of t.*; empty for *
  QStringView alias;
  // binder
  int state = 0;  // 0 not bound, 1 binding, 2 bound
};

enum class JoinType : std::uint8_t { None, Inner, Left, Right };

struct TableRef {
  enum Kind : std::uint8_t { Table, Subquery, Join } kind = Table;
  // Table / Subquery
  QStringView name;               // as written
  QStringView alias;              // empty when none
  const QString* file = nullptr;  // IN '<file>'
  const TableInfo* table = nullptr;
  Query* query = nullptr;  // a sub-query, or the stored query named
  bool stored = false;
  // Join
  JoinType join = JoinType::None;
  TableRef* left = nullptr;
  TableRef* right = nullptr;
  Expr* on = nullptr;
  // binder: the name that qualifies its columns
  QString refName;
};

struct Select {
  bool distinct = false;
  bool distinctRow = false;
  QStringView top;  // TOP n: the digits
  Span<SelectItem*> items;
  QStringView into;  // SELECT ... INTO <into>
  const QString* intoFile = nullptr;
  Span<TableRef*> from;  // comma-separated items
  Expr* where = nullptr;
  Span<Expr*> groupBy;
  Expr* having = nullptr;
  int unit = 0;
  // binder
  std::vector<TableRef*> sources;  // the tables and sub-queries of FROM, in order
  std::vector<OutCol> outputs;
  bool hasAggregate = false;
  int exprCounter = 0;
};

// A SELECT or a UNION of queries, with its ORDER BY.
struct Query {
  Select* core = nullptr;  // a single SELECT
  Span<Query*> members;    // a UNION (core is nullptr)
  bool unionAll = false;   // this member follows UNION ALL
  bool parenthesized = false;
  Span<OrderItem*> order;
  int height = 1;  // the tallest expression tree within
  // binder
  std::vector<OutCol>* outputs = nullptr;
};

struct Assignment {
  Expr* column = nullptr;  // a Name
  Expr* value = nullptr;
};

enum class DdlType : std::uint8_t {
  Text,
  Memo,
  Long,
  Short,
  Byte,
  YesNo,
  DateTime,
  Currency,
  Double,
  Single,
  Counter,
  LongBinary,
  Guid,
  Decimal,
};

struct ColumnDef {
  QStringView name;
  DdlType type = DdlType::Text;
  int size = 0;
  bool notNull = false;
  bool primaryKey = false;
  bool unique = false;
  QStringView constraintName;
  Expr* defaultValue = nullptr;
};

struct TableConstraint {
  QStringView name;
  bool primaryKey = false;  // else UNIQUE
  Span<QStringView> columns;
};

struct IndexColumn {
  QStringView name;
  bool desc = false;
};

struct Statement {
  StatementKind kind = StatementKind::Select;
  Query* query = nullptr;  // Select, SelectInto, INSERT ... SELECT
  // INSERT / UPDATE / DELETE target and FROM
  TableRef* target = nullptr;
  Span<Expr*> columns;  // INSERT column list (Names)
  bool hasColumnList = false;
  Span<Expr*> values;         // INSERT ... VALUES
  Span<TableRef*> fromItems;  // UPDATE / DELETE: the comma-separated items
  Span<Assignment*> sets;
  Expr* where = nullptr;
  Span<SelectItem*> deleteFields;  // DELETE <fields> FROM
  // DDL
  QStringView tableName;
  Span<ColumnDef*> columnDefs;
  Span<TableConstraint*> constraints;
  QStringView columnName;  // ALTER TABLE ... DROP COLUMN
  QStringView indexName;
  bool unique = false;
  bool primaryIndex = false;  // CREATE INDEX ... WITH PRIMARY
  Span<IndexColumn> indexColumns;
  bool dropConstraint = false;  // ALTER TABLE ... DROP CONSTRAINT
  // binder
  std::vector<TableRef*> sources;
};

// A parameter of the statement, declared or met as a name that resolves to nothing.
struct ParamSlot {
  QString key;   // folded name
  QString name;  // as first written
  DataType type = dbUnknown;
  int declaredUnit = -1;  // the unit whose PARAMETERS declared it, or -1
  int declOrder = -1;
  int firstSeq = -1;  // first appearance
  int number = 0;     // ?N
};

// A PARAMETERS entry: within its unit (the statement, or one stored query) a
// declared name is a parameter even where a column of that name exists.
struct Declaration {
  int unit = 0;
  int slot = 0;
};

// What the parser and the binder share for one translation.
struct Context {
  Context(const QString& sql, const SchemaCatalog& schema);
  const QString& sql;
  const SchemaCatalog& schema;
  Arena arena;
  std::deque<QString> texts;       // stored queries' texts, kept alive for the tree
  std::vector<QString> expanding;  // stored queries being read (to find circular ones)
  std::vector<ParamSlot> params;
  std::vector<Declaration> declarations;
  // Look-ups of the two above: the slot of a parameter's key, and the slot a
  // unit declares under a key ("<unit>:<key>"); the units that declare any.
  QHash<QString, int> slotOfKey;
  QHash<QString, int> declaredSlot;
  QSet<int> declaringUnits;
  int seq = 0;
  int units = 1;
  QString externalFile;
  bool hasExternal = false;
  std::vector<void*>& scratch;  // list building (a buffer kept per thread)
  int parsers = 0;              // parsers alive (the outermost reuses a token buffer)
  int depth = 0;                // the parsers' nesting of expressions, queries and FROM items
};

}  // namespace Jet::Sql
