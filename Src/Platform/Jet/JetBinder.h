#pragma once
// Binding of a parsed statement: names to columns, aliases and parameters, and
// the data type of every expression. Private to the engine.
#include "JetError.h"
#include "JetSqlAst.h"
#include "JetSqlParser.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace Jet::Sql {

// ---- types

enum class Cls { Unknown, Text, Number, Date, Boolean, Other };

inline Cls classOf(DataType t) {
  switch (t) {
    case dbText:
    case dbMemo:
      return Cls::Text;
    case dbBoolean:
      return Cls::Boolean;
    case dbDate:
      return Cls::Date;
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbCurrency:
    case dbSingle:
    case dbDouble:
    case dbDecimal:
      return Cls::Number;
    case dbUnknown:
      return Cls::Unknown;
    default:
      return Cls::Other;
  }
}

// A number literal's text that is typed Long: digits only, within the Long range
// (any other number is a Double).
bool isLongLiteral(QStringView digits);

// A value known to be a number, date or Yes/No: compared without collation.
inline bool knownNonText(DataType t) {
  const Cls c = classOf(t);
  return c == Cls::Number || c == Cls::Date || c == Cls::Boolean;
}

// ---- columns of FROM items

struct ColumnView {
  const QString* name;
  DataType type;
  int size;
};

inline ColumnView columnOf(const TableRef* t, int i) {
  if (t->table) {
    const ColumnInfo& c = t->table->columns[static_cast<size_t>(i)];
    return {&c.name, c.type, c.size};
  }
  const OutCol& o = (*t->query->outputs)[static_cast<size_t>(i)];
  return {&o.name, o.type, o.size};
}

inline int columnCount(const TableRef* t) {
  return t->table ? static_cast<int>(t->table->columns.size()) : static_cast<int>(t->query->outputs->size());
}

inline int findColumn(const TableRef* t, QStringView name) {
  const int n = columnCount(t);
  for (int i = 0; i < n; ++i)
    if (sameName(*columnOf(t, i).name, name)) return i;
  return -1;
}

// ---- binding

struct Scope {
  std::vector<TableRef*>* sources;
  Select* select;  // whose output aliases are visible; nullptr outside SELECT
  Scope* parent;
};

struct Clause {
  bool aliases;
  bool aggregates;
  const char* name;
};

inline constexpr Clause kSelectList{true, true, "SELECT list"};
inline constexpr Clause kOrderBy{true, true, "ORDER BY clause"};
inline constexpr Clause kWhere{false, false, "WHERE clause"};
inline constexpr Clause kGroupBy{false, false, "GROUP BY clause"};
inline constexpr Clause kHaving{false, true, "HAVING clause"};
inline constexpr Clause kOn{false, false, "JOIN expression"};
inline constexpr Clause kValues{false, false, "VALUES clause"};
inline constexpr Clause kSet{false, false, "SET clause"};

class Binder {
 public:
  explicit Binder(Context& cx) : cx_(cx) {}

  void bindQuery(Query* q, Scope* parent);
  void bindExpr(Expr* e, Scope& sc, const Clause& cl);
  // The tables and sub-queries of FROM items, in order; 3079 for a name given twice.
  void collectSources(Span<TableRef*> items, std::vector<TableRef*>& out);
  void bindJoinConditions(TableRef* t, Scope& sc);
  // Binds a SET or INSERT column name to a column of one of the sources.
  bool bindTargetColumn(Expr* e, TableRef* const* sources, size_t count);
  // A WHERE, HAVING or ON condition: a text literal there is a data type
  // mismatch (3464); a value that may be text is marked to be checked on each row.
  void criterion(Expr* e);
  // Operands compared with each other: text with a number is a mismatch (3464).
  void comparable(const Expr* e, std::initializer_list<const Expr*> operands);

  [[noreturn]] void raise(int number, const QString& text) { Engine::raise(number, text, cx_.sql); }
  static QString textOf(const Expr* e) { return e->src->mid(e->pos, e->end - e->pos); }

 private:
  void collectSources(TableRef* t, std::vector<TableRef*>& out);
  void bindSelect(Select* s, Scope* parent);
  void bindItem(SelectItem* item, Scope& sc);
  void nameOutputs(Select* s);
  void checkGrouping(Select* s, Span<OrderItem*> order);
  bool grouped(const Expr* e, const Select* s) const;
  void resolveName(Expr* e, Scope& sc, const Clause& cl);
  void bindColumn(Expr* e, TableRef* src, int col);
  void bindParam(Expr* e, int slot);
  int paramSlot(Expr* e);
  DataType functionType(const Expr* e) const;
  void aggregateType(Expr* e) const;

  Context& cx_;
  int subqueries_ = 0;
};

}  // namespace Jet::Sql
