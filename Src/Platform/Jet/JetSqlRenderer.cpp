// Binding (names to columns, aliases and parameters; types) and rendering of
// the statement tree as SQLite SQL, and Jet::translate on top of both.
#include "JetError.h"
#include "JetSqlAst.h"
#include "JetSqlParser.h"
#include "JetSqlTranslator.h"

#include <algorithm>
#include <cstring>

namespace Jet {
namespace Sql {
namespace {

// ---------------------------------------------------------------------------
// types

enum class Cls { Unknown, Text, Number, Date, Boolean, Other };

Cls classOf(DataType t) {
  switch (t) {
    case dbText:
    case dbMemo: return Cls::Text;
    case dbBoolean: return Cls::Boolean;
    case dbDate: return Cls::Date;
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbCurrency:
    case dbSingle:
    case dbDouble:
    case dbDecimal: return Cls::Number;
    case dbUnknown: return Cls::Unknown;
    default: return Cls::Other;
  }
}

// A value known to be a number, date or Yes/No: compared without collation.
bool knownNonText(DataType t) {
  const Cls c = classOf(t);
  return c == Cls::Number || c == Cls::Date || c == Cls::Boolean;
}

int numericRank(DataType t) {
  switch (t) {
    case dbBoolean:
    case dbInteger: return 2;
    case dbByte: return 1;
    case dbLong: return 3;
    case dbCurrency: return 4;
    case dbSingle: return 5;
    case dbDouble: return 6;
    case dbDecimal: return 7;
    default: return 0;
  }
}

DataType numericResult(DataType a, DataType b) {
  const int ra = numericRank(a);
  const int rb = numericRank(b);
  if (ra == 0 || rb == 0) return dbUnknown;
  auto pair = [&](DataType x, DataType y) { return (a == x && b == y) || (a == y && b == x); };
  if (pair(dbCurrency, dbSingle) || pair(dbCurrency, dbDouble) || pair(dbLong, dbSingle)) return dbDouble;
  const DataType r = ra >= rb ? a : b;
  return r == dbBoolean ? dbInteger : r;
}

bool isIntegerLiteral(QStringView digits) {
  for (QChar c : digits)
    if (!c.isDigit()) return false;
  return !digits.isEmpty();
}

// ---------------------------------------------------------------------------
// columns of FROM items

struct ColumnView {
  const QString* name;
  DataType type;
  int size;
};

ColumnView columnOf(const TableRef* t, int i) {
  if (t->table) {
    const ColumnInfo& c = t->table->columns[static_cast<size_t>(i)];
    return {&c.name, c.type, c.size};
  }
  const OutCol& o = (*t->query->outputs)[static_cast<size_t>(i)];
  return {&o.name, o.type, o.size};
}

int columnCount(const TableRef* t) {
  return t->table ? static_cast<int>(t->table->columns.size()) : static_cast<int>(t->query->outputs->size());
}

int findColumn(const TableRef* t, QStringView name) {
  const int n = columnCount(t);
  for (int i = 0; i < n; ++i)
    if (sameName(*columnOf(t, i).name, name)) return i;
  return -1;
}

// ---------------------------------------------------------------------------
// binding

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

constexpr Clause kSelectList{true, true, "SELECT list"};
constexpr Clause kOrderBy{true, true, "ORDER BY clause"};
constexpr Clause kWhere{false, false, "WHERE clause"};
constexpr Clause kGroupBy{false, false, "GROUP BY clause"};
constexpr Clause kHaving{false, true, "HAVING clause"};
constexpr Clause kOn{false, false, "JOIN expression"};
constexpr Clause kValues{false, false, "VALUES clause"};
constexpr Clause kSet{false, false, "SET clause"};

class Binder {
 public:
  explicit Binder(Context& cx) : cx_(cx) {}

  void bindQuery(Query* q, Scope* parent);
  void bindExpr(Expr* e, Scope& sc, const Clause& cl);
  void collectSources(TableRef* t, std::vector<TableRef*>& out);
  void bindJoinConditions(TableRef* t, Scope& sc);
  // Binds a SET or INSERT column name to a column of one of the sources.
  bool bindTargetColumn(Expr* e, TableRef* const* sources, size_t count);

  [[noreturn]] void raise(int number, const QString& text) { Engine::raise(number, text, cx_.sql); }
  static QString textOf(const Expr* e) { return e->src->mid(e->pos, e->end - e->pos); }

 private:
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

void Binder::collectSources(TableRef* t, std::vector<TableRef*>& out) {
  if (t->kind == TableRef::Join) {
    collectSources(t->left, out);
    collectSources(t->right, out);
    return;
  }
  if (t->kind == TableRef::Subquery) {
    bindQuery(t->query, nullptr);
    if (!t->alias.isEmpty())
      t->refName = t->alias.toString();
    else if (t->stored)
      t->refName = t->name.toString();
    else
      t->refName = QStringLiteral("jet_sub%1").arg(++subqueries_);
  } else {
    t->refName = t->alias.isEmpty() ? t->table->name : t->alias.toString();
  }
  for (const TableRef* other : out)
    if (sameName(other->refName, t->refName))
      raise(3079, QStringLiteral("The table '%1' appears more than once in the FROM clause; give each an alias.")
                      .arg(t->refName));
  out.push_back(t);
}

void Binder::bindJoinConditions(TableRef* t, Scope& sc) {
  if (t->kind != TableRef::Join) return;
  bindJoinConditions(t->left, sc);
  bindJoinConditions(t->right, sc);
  bindExpr(t->on, sc, kOn);
}

void Binder::bindQuery(Query* q, Scope* parent) {
  if (q->core) {
    Select* s = q->core;
    bindSelect(s, parent);
    q->outputs = &s->outputs;
    Scope sc{&s->sources, s, parent};
    for (OrderItem* o : q->order) {
      if (o->expr->kind == ExprKind::Number && isIntegerLiteral(o->expr->text)) {
        const int n = o->expr->text.toInt();
        if (n < 1 || n > static_cast<int>(s->outputs.size()))
          Engine::raise(3138, QStringLiteral("Syntax error in ORDER BY clause."), cx_.sql);
        o->ordinal = n;
      } else {
        bindExpr(o->expr, sc, kOrderBy);
      }
    }
    if (!s->groupBy.empty() || s->hasAggregate) checkGrouping(s, q->order);
    return;
  }
  for (Query* m : q->members) bindQuery(m, parent);
  q->outputs = q->members[0]->outputs;
  for (Query* m : q->members)
    if (m->outputs->size() != q->outputs->size())
      raise(3307, QStringLiteral("The number of columns in the two selected tables or queries of a union query do "
                                 "not match."));
  // The ORDER BY of a union names output columns (or gives their numbers).
  for (OrderItem* o : q->order) {
    const Expr* e = o->expr;
    if (e->kind == ExprKind::Number && isIntegerLiteral(e->text)) {
      o->ordinal = e->text.toInt();
    } else if (e->kind == ExprKind::Name && e->parts.size <= 2) {
      const QStringView n = e->parts[e->parts.size - 1];
      for (size_t k = 0; k < q->outputs->size() && o->ordinal == 0; ++k)
        if (sameName((*q->outputs)[k].name, n)) o->ordinal = static_cast<int>(k) + 1;
      if (o->ordinal == 0 && e->parts.size == 2) {
        // t.field: the output taken from that field
        for (size_t k = 0; k < q->outputs->size() && o->ordinal == 0; ++k) {
          const OutCol& c = (*q->outputs)[k];
          if (sameName(c.sourceField, n) && sameName(c.tableAlias, e->parts[0])) o->ordinal = static_cast<int>(k) + 1;
        }
      }
    } else {
      raise(Err::NotSupported,
            QStringLiteral("Operation is not supported: an expression in the ORDER BY of a union query ('%1').")
                .arg(textOf(e)));
    }
    if (o->ordinal < 1 || o->ordinal > static_cast<int>(q->outputs->size()))
      raise(3138, QStringLiteral("Syntax error in ORDER BY clause ('%1' is not a column of the union).")
                      .arg(textOf(e)));
  }
}

void Binder::bindSelect(Select* s, Scope* parent) {
  for (TableRef* t : s->from) collectSources(t, s->sources);
  Scope sc{&s->sources, s, parent};
  for (TableRef* t : s->from) bindJoinConditions(t, sc);

  // The outputs, with * and t.* expanded.
  s->outputs.reserve(static_cast<size_t>(s->items.size));
  for (SelectItem* item : s->items) {
    if (!item->star) {
      OutCol c;
      c.expr = item->expr;
      c.item = item;
      s->outputs.push_back(std::move(c));
      continue;
    }
    bool matched = false;
    for (TableRef* src : s->sources) {
      if (!item->starTable.isEmpty() && !sameName(src->refName, item->starTable)) continue;
      matched = true;
      const int n = columnCount(src);
      for (int i = 0; i < n; ++i) {
        OutCol c;
        c.source = src;
        c.column = i;
        c.item = item;
        s->outputs.push_back(std::move(c));
      }
    }
    if (!matched) {
      if (item->starTable.isEmpty())
        raise(Err::SyntaxErrorInQuery, QStringLiteral("SELECT * needs a FROM clause."));
      raise(Err::TableNotFound,
            QStringLiteral("The database engine cannot find the input table or query '%1'. Make sure it exists and "
                           "that its name is spelled correctly.")
                .arg(item->starTable));
    }
  }
  for (SelectItem* item : s->items)
    if (!item->star) bindItem(item, sc);
  const bool aggregateInList = s->hasAggregate;
  if (s->where) bindExpr(s->where, sc, kWhere);
  for (Expr* g : s->groupBy) {
    const Expr* n = g;
    while (n->kind == ExprKind::Unary && n->op == Op::Neg) n = n->a;
    if (n->kind == ExprKind::Number || n->kind == ExprKind::Bool)
      raise(Err::NotSupported, QStringLiteral("Operation is not supported: GROUP BY a number ('%1').").arg(textOf(g)));
    bindExpr(g, sc, kGroupBy);
  }
  if (s->having) {
    bindExpr(s->having, sc, kHaving);
    if (s->groupBy.empty() && !aggregateInList)
      raise(Err::NotSupported, QStringLiteral("Operation is not supported: HAVING without GROUP BY or an aggregate "
                                              "function in the SELECT list."));
  }
  nameOutputs(s);
}

void Binder::bindItem(SelectItem* item, Scope& sc) {
  if (item->state == 2) return;
  if (item->state == 1)
    raise(3103, QStringLiteral("Circular reference caused by alias '%1' in query definition's SELECT list.")
                    .arg(item->alias));
  item->state = 1;
  bindExpr(item->expr, sc, kSelectList);
  item->state = 2;
}

void Binder::nameOutputs(Select* s) {
  for (OutCol& c : s->outputs) {
    if (c.expr && c.expr->bind == Bind::Column) {
      c.source = c.expr->source;
      c.column = c.expr->column;
    }
    if (c.source) {
      const ColumnView v = columnOf(c.source, c.column);
      c.type = v.type;
      c.size = v.size;
      c.tableAlias = c.source->refName;
      if (c.source->table) {
        c.sourceTable = c.source->table->name;
        c.sourceField = *v.name;
      } else {
        const OutCol& inner = (*c.source->query->outputs)[static_cast<size_t>(c.column)];
        c.sourceTable = inner.sourceTable;
        c.sourceField = inner.sourceField;
      }
    } else {
      c.type = c.expr->type;
      c.size = c.expr->size;
    }
    if (c.item && c.item->expr && !c.item->alias.isEmpty()) {
      c.name = c.item->alias.toString();
    } else if (c.source) {
      c.name = *columnOf(c.source, c.column).name;
      c.fromField = true;
    } else {
      c.name = QStringLiteral("Expr%1").arg(1000 + s->exprCounter++);
    }
  }
  // Two outputs of the same name: each one named after a field becomes <table>.<field>.
  const size_t n = s->outputs.size();
  std::vector<char> clash(n, 0);
  bool any = false;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (sameName(s->outputs[i].name, s->outputs[j].name)) {
        clash[i] = clash[j] = 1;
        any = true;
      }
  if (!any) return;
  for (size_t i = 0; i < n; ++i) {
    OutCol& c = s->outputs[i];
    if (clash[i] && c.fromField) c.name = c.tableAlias + u'.' + *columnOf(c.source, c.column).name;
  }
}

bool sameExpr(const Expr* a, const Expr* b) {
  while (a->kind == ExprKind::Name && a->bind == Bind::Alias) a = a->alias->expr;
  while (b->kind == ExprKind::Name && b->bind == Bind::Alias) b = b->alias->expr;
  if (a->kind != b->kind || a->op != b->op || a->negated != b->negated) return false;
  switch (a->kind) {
    case ExprKind::Number:
    case ExprKind::String: return a->text == b->text;
    case ExprKind::Date: return a->dateText == b->dateText;
    case ExprKind::Bool: return a->boolValue == b->boolValue;
    case ExprKind::Null: return true;
    case ExprKind::Name:
      if (a->bind != b->bind) return false;
      if (a->bind == Bind::Column) return a->source == b->source && a->column == b->column;
      return a->param == b->param;
    case ExprKind::Call:
    case ExprKind::Aggregate:
    case ExprKind::InList:
      if (a->function != b->function || a->aggregate != b->aggregate || a->list.size != b->list.size) return false;
      for (int i = 0; i < a->list.size; ++i)
        if (!sameExpr(a->list[i], b->list[i])) return false;
      break;
    case ExprKind::Exists:
    case ExprKind::Subquery:
    case ExprKind::InQuery: return false;
    default: break;
  }
  const Expr* x[3] = {a->a, a->b, a->c};
  const Expr* y[3] = {b->a, b->b, b->c};
  for (int i = 0; i < 3; ++i) {
    if (!x[i] != !y[i]) return false;
    if (x[i] && !sameExpr(x[i], y[i])) return false;
  }
  return true;
}

// Whether an expression may appear in a grouped SELECT: it is a GROUP BY
// expression, an aggregate, or made only of those and constants.
bool Binder::grouped(const Expr* e, const Select* s) const {
  for (const Expr* g : s->groupBy)
    if (sameExpr(e, g)) return true;
  switch (e->kind) {
    case ExprKind::Aggregate:
    case ExprKind::Subquery:
    case ExprKind::Exists: return true;
    case ExprKind::Name:
      if (e->bind == Bind::Alias) return grouped(e->alias->expr, s);
      if (e->bind != Bind::Column) return true;
      return std::find(s->sources.begin(), s->sources.end(), e->source) == s->sources.end();
    default: break;
  }
  for (const Expr* x : {e->a, e->b, e->c})
    if (x && !grouped(x, s)) return false;
  for (const Expr* x : e->list)
    if (!grouped(x, s)) return false;
  return true;
}

void Binder::checkGrouping(Select* s, Span<OrderItem*> order) {
  auto notGrouped = [&](const QString& what) {
    raise(Err::NotAggregate, QStringLiteral("You tried to execute a query that does not include the specified "
                                            "expression '%1' as part of an aggregate function.")
                                 .arg(what));
  };
  for (const OutCol& c : s->outputs) {
    if (c.expr) {
      if (!grouped(c.expr, s)) notGrouped(textOf(c.expr));
      continue;
    }
    bool ok = false;
    for (const Expr* g : s->groupBy)
      if (g->kind == ExprKind::Name && g->bind == Bind::Column && g->source == c.source && g->column == c.column)
        ok = true;
    if (!ok) notGrouped(c.source->refName + u'.' + *columnOf(c.source, c.column).name);
  }
  if (s->having && !grouped(s->having, s)) notGrouped(textOf(s->having));
  for (const OrderItem* o : order)
    if (o->ordinal == 0 && !grouped(o->expr, s)) notGrouped(textOf(o->expr));
}

void Binder::bindColumn(Expr* e, TableRef* src, int col) {
  e->bind = Bind::Column;
  e->source = src;
  e->column = col;
  const ColumnView v = columnOf(src, col);
  e->type = v.type;
  e->size = v.size;
}

void Binder::bindParam(Expr* e, int slot) {
  ParamSlot& p = cx_.params[static_cast<size_t>(slot)];
  if (p.firstSeq < 0 || e->seq < p.firstSeq) p.firstSeq = e->seq;
  e->bind = Bind::Param;
  e->param = slot;
  e->type = p.type;
}

int Binder::paramSlot(Expr* e) {
  const QString key = parameterKey(e);
  for (size_t k = 0; k < cx_.params.size(); ++k)
    if (cx_.params[k].key == key) return static_cast<int>(k);
  ParamSlot p;
  p.key = key;
  p.name = e->parts.size == 1 ? e->parts[0].toString() : textOf(e);
  cx_.params.push_back(std::move(p));
  return static_cast<int>(cx_.params.size() - 1);
}

void Binder::resolveName(Expr* e, Scope& sc, const Clause& cl) {
  // A name that the PARAMETERS clause declares is that parameter.
  if (!cx_.declarations.empty()) {
    bool unitDeclares = false;
    for (const Declaration& d : cx_.declarations) unitDeclares = unitDeclares || d.unit == e->unit;
    if (unitDeclares) {
      const QString key = parameterKey(e);
      for (const Declaration& d : cx_.declarations) {
        if (d.unit == e->unit && cx_.params[static_cast<size_t>(d.slot)].key == key) {
          bindParam(e, d.slot);
          return;
        }
      }
    }
  }
  if (e->parts.size == 1) {
    const QStringView n = e->parts[0];
    for (Scope* s = &sc; s; s = s->parent) {
      TableRef* found = nullptr;
      int col = -1;
      for (TableRef* src : *s->sources) {
        const int c = findColumn(src, n);
        if (c < 0) continue;
        if (found)
          raise(3079, QStringLiteral("The specified field '%1' could refer to more than one table listed in the "
                                     "FROM clause of your SQL statement.")
                          .arg(n));
        found = src;
        col = c;
      }
      if (found) {
        bindColumn(e, found, col);
        return;
      }
      if (s == &sc && cl.aliases && s->select) {
        for (SelectItem* item : s->select->items) {
          if (item->star || item->alias.isEmpty() || !sameName(item->alias, n)) continue;
          bindItem(item, *s);
          e->bind = Bind::Alias;
          e->alias = item;
          e->type = item->expr->type;
          e->size = item->expr->size;
          return;
        }
      }
    }
  } else if (e->parts.size == 2) {
    for (Scope* s = &sc; s; s = s->parent) {
      for (TableRef* src : *s->sources) {
        if (!sameName(src->refName, e->parts[0])) continue;
        const int c = findColumn(src, e->parts[1]);
        if (c >= 0) {
          bindColumn(e, src, c);
          return;
        }
        s = nullptr;  // the table has no such field: a parameter, as in Jet
        break;
      }
      if (!s) break;
    }
  }
  bindParam(e, paramSlot(e));
}

DataType Binder::functionType(const Expr* e) const {
  const FunctionSpec& f = *e->function;
  const std::string_view n = f.name;
  switch (f.result) {
    case ResultKind::Text: return dbText;
    case ResultKind::Date: return dbDate;
    case ResultKind::Boolean: return dbBoolean;
    case ResultKind::Number: {
      static constexpr std::string_view kLong[] = {"Len",    "InStr",   "InStrRev", "Asc",     "AscW",
                                                   "Year",   "Month",   "Day",      "Hour",    "Minute",
                                                   "Second", "Weekday", "DateDiff", "DatePart", "StrComp", "CLng"};
      for (std::string_view l : kLong)
        if (l == n) return dbLong;
      if (n == "CInt" || n == "Sgn") return dbInteger;
      if (n == "CByte") return dbByte;
      if (n == "CCur") return dbCurrency;
      if (n == "CSng") return dbSingle;
      if (n == "CDec") return dbDecimal;
      if ((n == "Int" || n == "Fix" || n == "Abs" || n == "Round") && classOf(e->list[0]->type) == Cls::Number)
        return e->list[0]->type;
      return dbDouble;
    }
    case ResultKind::Any:
      if (n == "Nz") return e->list[0]->type != dbUnknown || e->list.size < 2 ? e->list[0]->type : e->list[1]->type;
      if (n == "IIf") {
        const Expr* x = e->list[1];
        const Expr* y = e->list[2];
        if (x->kind == ExprKind::Null) return y->type;
        if (y->kind == ExprKind::Null || x->type == y->type) return x->type;
        return dbUnknown;
      }
      return dbUnknown;
  }
  return dbUnknown;
}

void Binder::aggregateType(Expr* e) const {
  const std::string_view n = kJetAggregates[e->aggregate];
  if (n == "Count") {
    e->type = dbLong;
  } else if (n == "Avg" || n == "StDev" || n == "StDevP" || n == "Var" || n == "VarP") {
    e->type = dbDouble;
  } else {
    e->type = e->a->type;
    e->size = e->a->size;
  }
}

void Binder::bindExpr(Expr* e, Scope& sc, const Clause& cl) {
  switch (e->kind) {
    case ExprKind::Number:
      if (isIntegerLiteral(e->text)) {
        bool ok = false;
        const qlonglong v = e->text.toLongLong(&ok);
        e->type = ok && v <= 2147483647LL ? dbLong : dbDouble;
      } else {
        e->type = dbDouble;
      }
      return;
    case ExprKind::String: e->type = dbText; return;
    case ExprKind::Date: e->type = dbDate; return;
    case ExprKind::Bool: e->type = dbBoolean; return;
    case ExprKind::Null: e->type = dbUnknown; return;
    case ExprKind::Name: resolveName(e, sc, cl); return;
    case ExprKind::Call:
      for (Expr* x : e->list) bindExpr(x, sc, cl);
      e->type = functionType(e);
      return;
    case ExprKind::Aggregate: {
      if (!cl.aggregates)
        raise(3096, QStringLiteral("Cannot have aggregate function in %1 (%2).")
                        .arg(QLatin1String(cl.name), textOf(e)));
      if (sc.select) sc.select->hasAggregate = true;
      if (e->a) {
        Clause inner = cl;
        inner.aggregates = false;
        inner.name = "the argument of an aggregate function";
        bindExpr(e->a, sc, inner);
      }
      aggregateType(e);
      return;
    }
    case ExprKind::Unary:
      bindExpr(e->a, sc, cl);
      e->type = e->op == Op::Not ? dbBoolean : (classOf(e->a->type) == Cls::Number ? e->a->type : dbUnknown);
      return;
    case ExprKind::Binary: {
      bindExpr(e->a, sc, cl);
      bindExpr(e->b, sc, cl);
      const DataType ta = e->a->type;
      const DataType tb = e->b->type;
      switch (e->op) {
        case Op::Add:
          if ((ta == dbDate) != (tb == dbDate))
            e->type = dbDate;
          else if (classOf(ta) == Cls::Text && classOf(tb) == Cls::Text)
            e->type = dbText;
          else
            e->type = numericResult(ta, tb);
          return;
        case Op::Sub:
          if (ta == dbDate && tb == dbDate)
            e->type = dbDouble;
          else if (ta == dbDate)
            e->type = dbDate;
          else if (tb == dbDate)
            raise(Err::NotSupported,
                  QStringLiteral("Operation is not supported: subtracting a date from a number ('%1').").arg(textOf(e)));
          else
            e->type = numericResult(ta, tb);
          return;
        case Op::Mul: e->type = numericResult(ta, tb); return;
        case Op::Div:
        case Op::Pow: e->type = dbDouble; return;
        case Op::IntDiv:
        case Op::Mod: e->type = dbLong; return;
        case Op::Concat: e->type = dbText; return;
        default: e->type = dbBoolean; return;
      }
    }
    case ExprKind::Between:
      bindExpr(e->a, sc, cl);
      bindExpr(e->b, sc, cl);
      bindExpr(e->c, sc, cl);
      e->type = dbBoolean;
      return;
    case ExprKind::InList:
      bindExpr(e->a, sc, cl);
      for (Expr* x : e->list) bindExpr(x, sc, cl);
      e->type = dbBoolean;
      return;
    case ExprKind::IsNull:
      bindExpr(e->a, sc, cl);
      e->type = dbBoolean;
      return;
    case ExprKind::Like:
      bindExpr(e->a, sc, cl);
      bindExpr(e->b, sc, cl);
      e->type = dbBoolean;
      return;
    case ExprKind::InQuery:
    case ExprKind::Exists:
    case ExprKind::Subquery: {
      if (e->a) bindExpr(e->a, sc, cl);
      bindQuery(e->query, &sc);
      if (e->kind != ExprKind::Exists && e->query->outputs->size() != 1)
        raise(3306, QStringLiteral("You have written a subquery that can return more than one field without using "
                                   "the EXISTS reserved word in the main query's FROM clause. Revise the SELECT "
                                   "statement of the subquery to request only one field."));
      e->type = e->kind == ExprKind::Subquery ? (*e->query->outputs)[0].type : dbBoolean;
      return;
    }
  }
}

bool Binder::bindTargetColumn(Expr* e, TableRef* const* sources, size_t count) {
  if (e->parts.size == 1) {
    TableRef* found = nullptr;
    int col = -1;
    for (size_t k = 0; k < count; ++k) {
      TableRef* src = sources[k];
      const int c = findColumn(src, e->parts[0]);
      if (c < 0) continue;
      if (found)
        raise(3079, QStringLiteral("The specified field '%1' could refer to more than one table listed in the FROM "
                                   "clause of your SQL statement.")
                        .arg(e->parts[0]));
      found = src;
      col = c;
    }
    if (!found) return false;
    bindColumn(e, found, col);
    return true;
  }
  if (e->parts.size != 2) return false;
  for (size_t k = 0; k < count; ++k) {
    TableRef* src = sources[k];
    if (!sameName(src->refName, e->parts[0])) continue;
    const int c = findColumn(src, e->parts[1]);
    if (c < 0) return false;
    bindColumn(e, src, c);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// output

// The SQLite text being written, in UTF-8, into a buffer that grows ahead.
class Out {
 public:
  void reserve(qsizetype n) {
    if (buf_.size() < n) buf_.resize(n);
  }
  // The text so far; the buffer starts over.
  QByteArray take() {
    buf_.truncate(len_);
    len_ = 0;
    return std::move(buf_);
  }
  Out& operator+=(const char* ascii) { return *this += std::string_view(ascii); }
  Out& operator+=(char c) {
    *room(1) = c;
    ++len_;
    return *this;
  }
  Out& operator+=(std::string_view ascii) {
    std::memcpy(room(static_cast<qsizetype>(ascii.size())), ascii.data(), ascii.size());
    len_ += static_cast<qsizetype>(ascii.size());
    return *this;
  }
  Out& operator+=(QChar c) { return *this += QStringView(&c, 1); }
  Out& operator+=(QStringView text);
  void number(qint64 n) {
    char buf[24];
    int k = 0;
    const bool negative = n < 0;
    quint64 v = negative ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    do {
      buf[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v);
    if (negative) *this += '-';
    while (k) *this += buf[--k];
  }

 private:
  char* room(qsizetype more) {
    if (len_ + more > buf_.size()) buf_.resize(std::max<qsizetype>(buf_.size() * 2, len_ + more + 128));
    return buf_.data() + len_;
  }
  QByteArray buf_;
  qsizetype len_ = 0;
};

Out& Out::operator+=(QStringView text) {
  const qsizetype n = text.size();
  const char16_t* s = text.utf16();
  char* p = room(n * 3);
  char* const start = p;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = s[i];
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | (c >> 6));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
      const char32_t u = QChar::surrogateToUcs4(c, s[++i]);
      *p++ = static_cast<char>(0xF0 | (u >> 18));
      *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (QChar::isSurrogate(c)) {
      // a lone surrogate has no UTF-8 form: U+FFFD
      *p++ = '\xEF';
      *p++ = '\xBF';
      *p++ = '\xBD';
    } else {
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  len_ += p - start;
  return *this;
}

enum Prec : int {
  kNone = 0,
  kOr = 1,
  kAnd = 2,
  kNot = 3,
  kEquality = 4,   // = <> IS IN LIKE BETWEEN
  kRelation = 5,   // < > <= >=
  kAdd = 7,
  kMul = 8,
  kConcat = 9,     // ||
  kUnary = 10,
  kPrimary = 11,
};

void appendIdent(Out& out, QStringView name) {
  out += '"';
  qsizetype run = 0;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (name[i] == u'"') {
      out += name.mid(run, i + 1 - run);
      out += '"';
      run = i + 1;
    }
  }
  out += name.mid(run);
  out += '"';
}

QString dotted(const QString& table, QStringView name) {
  QString s = table;
  s += u'.';
  s += name;
  return s;
}

// A Jet string token ('...' or "...", doubled quotes) as an SQLite literal.
void appendStringToken(Out& out, QStringView token) {
  const QChar quote = token.front();
  const QStringView inner = token.mid(1, token.size() - 2);
  out += '\'';
  qsizetype run = 0;
  for (qsizetype i = 0; i < inner.size(); ++i) {
    const QChar c = inner[i];
    if (c != quote && c != u'\'') continue;
    out += inner.mid(run, i - run);
    out += c == u'\'' ? "''" : "\"";
    if (c == quote) ++i;  // the second of a doubled quote
    run = i + 1;
  }
  out += inner.mid(run);
  out += '\'';
}

void appendStringValue(Out& out, QStringView value) {
  out += '\'';
  qsizetype run = 0;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\'') continue;
    out += value.mid(run, i + 1 - run);
    out += '\'';
    run = i + 1;
  }
  out += value.mid(run);
  out += '\'';
}

// A join sequence that SQLite reads left to right without parentheses, so
// that every table's rowid stays reachable.
struct Step {
  JoinType type = JoinType::None;
  TableRef* leaf = nullptr;
  Expr* on = nullptr;
  Expr* extra[4] = {};  // conditions ANDed to `on` after re-association
  int extras = 0;
};

// Whether a condition names a column of one of `tables` (a sub-query in it
// counts as naming anything).
bool mentions(const Expr* e, const std::vector<TableRef*>& tables) {
  if (!e) return false;
  switch (e->kind) {
    case ExprKind::Subquery:
    case ExprKind::Exists:
    case ExprKind::InQuery: return true;
    case ExprKind::Name:
      if (e->bind == Bind::Alias) return mentions(e->alias->expr, tables);
      return e->bind == Bind::Column && std::find(tables.begin(), tables.end(), e->source) != tables.end();
    default: break;
  }
  if (mentions(e->a, tables) || mentions(e->b, tables) || mentions(e->c, tables)) return true;
  for (const Expr* x : e->list)
    if (mentions(x, tables)) return true;
  return false;
}

// Whether a condition cannot be true while every column of `tables` is Null:
// one of its AND terms compares a column of those tables.
bool rejectsNull(const Expr* e, const std::vector<TableRef*>& tables) {
  if (!e) return false;
  if (e->kind == ExprKind::Binary && e->op == Op::And) return rejectsNull(e->a, tables) || rejectsNull(e->b, tables);
  const bool compares = (e->kind == ExprKind::Binary && e->op >= Op::Eq && e->op <= Op::Ge) ||
                        e->kind == ExprKind::Like || (e->kind == ExprKind::Between && !e->negated);
  if (!compares) return false;
  for (const Expr* x : {e->a, e->b}) {
    if (x && x->kind == ExprKind::Name && x->bind == Bind::Column &&
        std::find(tables.begin(), tables.end(), x->source) != tables.end())
      return true;
  }
  return false;
}

JoinType mirror(JoinType j) {
  return j == JoinType::Left ? JoinType::Right : j == JoinType::Right ? JoinType::Left : j;
}

bool flatten(TableRef* t, std::vector<Step>& out);

// Appends `group` (a nested join) to the sequence `out`, joined to it by an
// inner or left join on `on`, when an equivalent left-deep form exists:
//   A JOIN (B op C ON q) ON p  =  (A JOIN B ON p) op C ON q
// holds when p names no table of C, op is INNER or LEFT, and, for a LEFT join
// of A, every later q rejects rows whose earlier group tables are all Null.
bool appendGroup(std::vector<Step>& out, TableRef* group, Expr* on, JoinType how) {
  std::vector<Step> g;
  if (!flatten(group, g)) return false;
  std::vector<TableRef*> later;
  for (size_t k = 1; k < g.size(); ++k) later.push_back(g[k].leaf);
  const bool onIsLocal = !mentions(on, later);
  if (how == JoinType::Inner) {
    bool innerOrLeft = onIsLocal;
    bool allInner = true;
    for (size_t k = 1; k < g.size(); ++k) {
      innerOrLeft = innerOrLeft && (g[k].type == JoinType::Inner || g[k].type == JoinType::Left);
      allInner = allInner && g[k].type == JoinType::Inner;
    }
    g[0].type = JoinType::Inner;
    if (innerOrLeft) {
      g[0].on = on;
    } else if (allInner && g.back().extras < 4) {
      g.back().extra[g.back().extras++] = on;  // every table is there by the last join
    } else {
      return false;
    }
  } else {
    if (!onIsLocal) return false;
    std::vector<TableRef*> earlier{g[0].leaf};
    for (size_t k = 1; k < g.size(); ++k) {
      if (g[k].type != JoinType::Left || g[k].extras > 0 || !rejectsNull(g[k].on, earlier)) return false;
      earlier.push_back(g[k].leaf);
    }
    g[0].type = JoinType::Left;
    g[0].on = on;
  }
  out.insert(out.end(), g.begin(), g.end());
  return true;
}

// Jet nests joins in parentheses; SQLite hides the tables of a nested join
// behind a sub-query. Rewrites the tree as an equivalent left-deep sequence
// (preferring LEFT to RIGHT joins). False when none is known.
bool flatten(TableRef* t, std::vector<Step>& out) {
  if (t->kind != TableRef::Join) {
    out.push_back({JoinType::None, t, nullptr, {}, 0});
    return true;
  }
  TableRef* l = t->left;
  TableRef* r = t->right;
  const bool lLeaf = l->kind != TableRef::Join;
  const bool rLeaf = r->kind != TableRef::Join;
  const size_t mark = out.size();
  auto retry = [&]() { out.resize(mark); };
  if (rLeaf) {
    if (t->join == JoinType::Right) {
      // A RIGHT JOIN b = b LEFT JOIN A
      out.push_back({JoinType::None, r, nullptr, {}, 0});
      if (appendGroup(out, l, t->on, JoinType::Left)) return true;
      retry();
    }
    if (!flatten(l, out)) return false;
    out.push_back({t->join, r, t->on, {}, 0});
    return true;
  }
  if (t->join == JoinType::Right) {
    // A RIGHT JOIN (B ...) = (B ...) LEFT JOIN A
    if (!flatten(r, out)) return false;
    if (lLeaf) {
      out.push_back({JoinType::Left, l, t->on, {}, 0});
      return true;
    }
    if (appendGroup(out, l, t->on, JoinType::Left)) return true;
    retry();
    return false;
  }
  if (flatten(l, out) && appendGroup(out, r, t->on, t->join)) return true;
  retry();
  if (t->join == JoinType::Inner || lLeaf) {
    // (B ...) JOIN A, the join mirrored
    if (!flatten(r, out)) return false;
    if (lLeaf) {
      out.push_back({mirror(t->join), l, t->on, {}, 0});
      return true;
    }
    if (appendGroup(out, l, t->on, JoinType::Inner)) return true;
    retry();
  }
  return false;
}

class Renderer {
 public:
  Renderer(Context& cx, const Dialect& dialect, Out& out) : cx_(cx), dialect_(dialect), out_(out) {}

  enum class Mode { Rows, Keys, Row };
  void query(const Query* q);
  void unorderedQuery(const Query* q);
  void select(const Select* s, Span<OrderItem*> order, Mode mode, int keyBase = 0);
  void expr(const Expr* e, int prec);
  void from(const Select* s);
  void fromItems(Span<TableRef*> items);
  void where(const Expr* w);
  void columnRef(const TableRef* src, int col);
  void outputValue(const OutCol& c);
  void tableName(const TableRef* t);
  void leaf(const TableRef* t);
  // A FROM list that every table's rowid can be read from.
  bool flatFrom(Span<TableRef*> items);

  bool nestedFrom = false;  // some join had to stay nested (rowids unreachable)

 private:
  void steps(const std::vector<Step>& seq);
  void nested(const TableRef* t);
  void function(std::string_view name, std::initializer_list<const Expr*> args);
  // An operand of arithmetic: text takes part as the number it holds, and text
  // that holds no number is a data type mismatch, as in Jet.
  void number(const Expr* e, int precedence);
  void concatOperands(const Expr* e, bool& first);
  void collated(const Expr* e);
  bool orderCollation(const Expr* e) const;
  void comparison(const Expr* e);
  void truth(const Expr* e);

  void planFrom(Span<TableRef*> items);

  struct Planned {
    bool flat = false;
    std::vector<Step> steps;
  };
  Context& cx_;
  const Dialect& dialect_;
  Out& out_;
  std::vector<Planned> plan_;
  std::vector<int> order_;
};

void Renderer::tableName(const TableRef* t) {
  if (t->file) {
    out_ += '"';
    out_ += kExternalSchema;
    out_ += "\".";
  }
  appendIdent(out_, t->table->name);
}

void Renderer::leaf(const TableRef* t) {
  if (t->table) {
    tableName(t);
    if (!t->alias.isEmpty()) {
      out_ += " AS ";
      appendIdent(out_, t->refName);
    }
    return;
  }
  out_ += '(';
  query(t->query);
  out_ += ") AS ";
  appendIdent(out_, t->refName);
}

void Renderer::steps(const std::vector<Step>& seq) {
  for (const Step& s : seq) {
    switch (s.type) {
      case JoinType::None: break;
      case JoinType::Inner: out_ += " INNER JOIN "; break;
      case JoinType::Left: out_ += " LEFT JOIN "; break;
      case JoinType::Right: out_ += " RIGHT JOIN "; break;
    }
    leaf(s.leaf);
    const int terms = (s.on ? 1 : 0) + s.extras;
    if (terms == 0) continue;
    out_ += " ON ";
    bool first = true;
    auto term = [&](const Expr* e) {
      if (!first) out_ += " AND ";
      first = false;
      expr(e, terms > 1 ? int(kAnd) : int(kNone));
    };
    if (s.on) term(s.on);
    for (int k = 0; k < s.extras; ++k) term(s.extra[k]);
  }
}

void Renderer::nested(const TableRef* t) {
  if (t->kind != TableRef::Join) {
    leaf(t);
    return;
  }
  auto operand = [&](const TableRef* x) {
    if (x->kind == TableRef::Join) {
      out_ += '(';
      nested(x);
      out_ += ')';
    } else {
      leaf(x);
    }
  };
  operand(t->left);
  out_ += t->join == JoinType::Inner ? " INNER JOIN " : t->join == JoinType::Left ? " LEFT JOIN " : " RIGHT JOIN ";
  operand(t->right);
  out_ += " ON ";
  expr(t->on, kNone);
}

void Renderer::planFrom(Span<TableRef*> items) {
  plan_.resize(static_cast<size_t>(items.size));
  order_.clear();
  int rightItem = -1;
  for (int i = 0; i < items.size; ++i) {
    Planned& p = plan_[static_cast<size_t>(i)];
    p.steps.clear();
    p.flat = flatten(items[i], p.steps);
    bool right = false;
    for (const Step& s : p.steps) right = right || s.type == JoinType::Right;
    if (p.flat && right) {
      // SQLite joins a comma list left to right; a RIGHT JOIN must come first.
      if (rightItem < 0)
        rightItem = i;
      else
        p.flat = false;
    }
  }
  if (rightItem >= 0) order_.push_back(rightItem);
  for (int i = 0; i < items.size; ++i)
    if (i != rightItem) order_.push_back(i);
}

bool Renderer::flatFrom(Span<TableRef*> items) {
  planFrom(items);
  for (int i = 0; i < items.size; ++i)
    if (!plan_[static_cast<size_t>(i)].flat) return false;
  return true;
}

void Renderer::fromItems(Span<TableRef*> items) {
  planFrom(items);
  // leaf() may render a sub-query's own FROM: keep this plan apart.
  std::vector<Planned> plan;
  std::vector<int> order;
  plan.swap(plan_);
  order.swap(order_);
  for (size_t k = 0; k < order.size(); ++k) {
    const int i = order[k];
    if (k > 0) out_ += ", ";
    if (plan[static_cast<size_t>(i)].flat) {
      steps(plan[static_cast<size_t>(i)].steps);
    } else {
      nestedFrom = true;
      if (k > 0) out_ += '(';
      nested(items[i]);
      if (k > 0) out_ += ')';
    }
  }
  plan.swap(plan_);
  order.swap(order_);
}

void Renderer::from(const Select* s) {
  if (s->from.empty()) return;
  out_ += " FROM ";
  fromItems(s->from);
}

void Renderer::where(const Expr* w) {
  if (!w) return;
  out_ += " WHERE ";
  expr(w, kNone);
}

void Renderer::columnRef(const TableRef* src, int col) {
  appendIdent(out_, src->refName);
  out_ += '.';
  appendIdent(out_, *columnOf(src, col).name);
}

void Renderer::outputValue(const OutCol& c) {
  if (c.expr)
    expr(c.expr, kNone);
  else
    columnRef(c.source, c.column);
}

// ORDER BY and GROUP BY sort text without regard to case; a plain text column
// already carries that collation.
bool Renderer::orderCollation(const Expr* e) const {
  while (e->kind == ExprKind::Name && e->bind == Bind::Alias) e = e->alias->expr;
  if (knownNonText(e->type)) return false;
  if (e->kind == ExprKind::Name && e->bind == Bind::Column && e->source->table && classOf(e->type) == Cls::Text)
    return false;
  return true;
}

void Renderer::collated(const Expr* e) {
  expr(e, kPrimary);
  out_ += " COLLATE JETNOCASE";
}

void Renderer::query(const Query* q) {
  if (q->core) {
    select(q->core, q->order, Mode::Rows);
    return;
  }
  for (int i = 0; i < q->members.size; ++i) {
    const Query* m = q->members[i];
    if (i > 0) out_ += m->unionAll ? " UNION ALL " : " UNION ";
    // SQLite takes no parentheses, ORDER BY or LIMIT inside a compound's member.
    if (m->core && m->order.empty() && m->core->top.isEmpty() && q->members.size > 1) {
      select(m->core, {}, Mode::Rows);
    } else {
      out_ += "SELECT * FROM (";
      query(m);
      out_ += ')';
    }
  }
  if (!q->order.empty()) {
    out_ += " ORDER BY ";
    for (int i = 0; i < q->order.size; ++i) {
      const OrderItem* o = q->order[i];
      if (i > 0) out_ += ", ";
      out_.number(o->ordinal);
      const OutCol& c = (*q->outputs)[static_cast<size_t>(o->ordinal - 1)];
      if (!knownNonText(c.type)) out_ += " COLLATE JETNOCASE";
      if (o->desc) out_ += " DESC";
    }
  }
}

// A sub-query whose rows are only tested (IN, EXISTS): its order means
// nothing there (and SQLite cannot order it by the outer query's columns).
void Renderer::unorderedQuery(const Query* q) {
  if (q->core && q->core->top.isEmpty())
    select(q->core, {}, Mode::Rows);
  else
    query(q);
}

void Renderer::select(const Select* s, Span<OrderItem*> order, Mode mode, int keyBase) {
  out_ += "SELECT ";
  if (s->distinct) out_ += "DISTINCT ";
  if (mode == Mode::Keys) {
    for (size_t i = 0; i < s->sources.size(); ++i) {
      if (i > 0) out_ += ", ";
      appendIdent(out_, s->sources[i]->refName);
      out_ += ".rowid";
    }
  } else {
    for (size_t i = 0; i < s->outputs.size(); ++i) {
      if (i > 0) out_ += ", ";
      const OutCol& c = s->outputs[i];
      outputValue(c);
      out_ += " AS ";
      appendIdent(out_, c.name);
    }
  }
  from(s);
  if (mode == Mode::Row) {
    for (size_t i = 0; i < s->sources.size(); ++i) {
      out_ += i == 0 ? " WHERE " : " AND ";
      appendIdent(out_, s->sources[i]->refName);
      out_ += ".rowid IS ?";
      out_.number(keyBase + static_cast<int>(i) + 1);
    }
    return;
  }
  where(s->where);
  if (!s->groupBy.empty()) {
    out_ += " GROUP BY ";
    for (int i = 0; i < s->groupBy.size; ++i) {
      if (i > 0) out_ += ", ";
      const Expr* g = s->groupBy[i];
      if (orderCollation(g))
        collated(g);
      else
        expr(g, kNone);
    }
  }
  if (s->having) {
    out_ += " HAVING ";
    expr(s->having, kNone);
  }
  // A negative number or True/False orders by a constant, as in Jet; SQLite
  // would read the number it becomes as a column number.
  auto constant = [](const OrderItem* o) {
    if (o->ordinal > 0) return false;
    const Expr* e = o->expr;
    while (e->kind == ExprKind::Unary && e->op == Op::Neg) e = e->a;
    return e->kind == ExprKind::Bool || (e->kind == ExprKind::Number && e != o->expr);
  };
  bool first = true;
  for (int i = 0; i < order.size; ++i) {
    const OrderItem* o = order[i];
    if (constant(o)) continue;
    out_ += first ? " ORDER BY " : ", ";
    first = false;
    if (o->ordinal > 0) {
      // By number: the output column's own value (the key query has no outputs).
      const OutCol& c = s->outputs[static_cast<size_t>(o->ordinal - 1)];
      if (c.expr) {
        if (orderCollation(c.expr))
          collated(c.expr);
        else
          expr(c.expr, kNone);
      } else {
        columnRef(c.source, c.column);
        if (!c.source->table && !knownNonText(c.type)) out_ += " COLLATE JETNOCASE";
      }
    } else if (orderCollation(o->expr)) {
      collated(o->expr);
    } else {
      expr(o->expr, kNone);
    }
    if (o->desc) out_ += " DESC";
  }
  if (!s->top.isEmpty()) {
    out_ += " LIMIT ";
    out_ += s->top;
  }
}

void Renderer::number(const Expr* e, int precedence) {
  if (e->type == dbText || e->type == dbMemo) {
    out_ += "jet_num(";
    expr(e, kNone);
    out_ += ')';
  } else {
    expr(e, precedence);
  }
}

void Renderer::function(std::string_view name, std::initializer_list<const Expr*> args) {
  out_ += name;
  out_ += '(';
  bool first = true;
  for (const Expr* a : args) {
    if (!first) out_ += ", ";
    first = false;
    expr(a, kNone);
  }
  out_ += ')';
}

void Renderer::concatOperands(const Expr* e, bool& first) {
  if (e->kind == ExprKind::Binary && e->op == Op::Concat) {
    concatOperands(e->a, first);
    concatOperands(e->b, first);
    return;
  }
  if (!first) out_ += ", ";
  first = false;
  expr(e, kNone);
}

// A Jet truth value (any number, True is -1) as a comparison with 0.
void Renderer::truth(const Expr* e) {
  out_ += '(';
  expr(e, kRelation);
  out_ += " <> 0)";
}

void Renderer::comparison(const Expr* e) {
  const Expr* a = e->a;
  const Expr* b = e->b;
  const bool nocase = !knownNonText(a->type) && !knownNonText(b->type) && a->kind != ExprKind::Null &&
                      b->kind != ExprKind::Null;
  const bool equality = e->op == Op::Eq || e->op == Op::Ne;
  const int prec = equality ? kEquality : kRelation;
  expr(a, prec);
  switch (e->op) {
    case Op::Eq: out_ += " = "; break;
    case Op::Ne: out_ += " <> "; break;
    case Op::Lt: out_ += " < "; break;
    case Op::Gt: out_ += " > "; break;
    case Op::Le: out_ += " <= "; break;
    default: out_ += " >= "; break;
  }
  if (nocase)
    collated(b);
  else
    expr(b, prec + 1);
}

int precedenceOf(const Expr* e) {
  switch (e->kind) {
    case ExprKind::Unary: return e->op == Op::Not ? kNot : kUnary;
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InQuery:
    case ExprKind::IsNull: return kEquality;
    case ExprKind::Like: return kEquality;
    case ExprKind::Binary:
      switch (e->op) {
        case Op::Or:
        case Op::Imp: return kOr;
        case Op::And: return kAnd;
        case Op::Eq:
        case Op::Ne:
        case Op::Xor:
        case Op::Eqv: return kEquality;
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge: return kRelation;
        case Op::Add:
        case Op::Sub:
          if (e->a->type == dbDate || e->b->type == dbDate) return kPrimary;
          if (e->op == Op::Add && classOf(e->a->type) == Cls::Text && classOf(e->b->type) == Cls::Text)
            return kConcat;
          return kAdd;
        case Op::Mul:
        case Op::Div: return kMul;
        default: return kPrimary;  // rendered as function calls
      }
    default: return kPrimary;
  }
}

void Renderer::expr(const Expr* e, int prec) {
  if (e->kind == ExprKind::Name && e->bind == Bind::Alias) {
    expr(e->alias->expr, prec);
    return;
  }
  int own = precedenceOf(e);
  if (e->kind == ExprKind::Like && dialect_.wildcards == Wildcards::Ansi) own = e->negated ? kNot : kPrimary;
  const bool paren = own < prec;
  if (paren) out_ += '(';
  switch (e->kind) {
    case ExprKind::Number: out_ += e->text; break;
    case ExprKind::String: appendStringToken(out_, e->text); break;
    case ExprKind::Date: appendStringValue(out_, e->dateText); break;
    case ExprKind::Bool: out_ += e->boolValue ? u'1' : u'0'; break;
    case ExprKind::Null: out_ += "NULL"; break;
    case ExprKind::Name:
      if (e->bind == Bind::Column) {
        columnRef(e->source, e->column);
      } else if (e->bind != Bind::Param) {
        Engine::raise(Err::Reserved, QStringLiteral("Internal error: the name '%1' was not resolved.")
                                         .arg(e->src->mid(e->pos, e->end - e->pos)),
                      cx_.sql);
      } else {
        out_ += '?';
        out_.number(cx_.params[static_cast<size_t>(e->param)].number);
      }
      break;
    case ExprKind::Call: {
      const std::string_view n = e->function->name;
      out_ += "jet_";
      for (char c : n) out_ += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      out_ += '(';
      for (int i = 0; i < e->list.size; ++i) {
        if (i > 0) out_ += ", ";
        expr(e->list[i], kNone);
      }
      out_ += ')';
      break;
    }
    case ExprKind::Aggregate: {
      static constexpr const char* kNames[] = {"COUNT",      "SUM",     "AVG",      "MIN",
                                               "MAX",        "jet_first", "jet_last", "jet_stdev",
                                               "jet_stdevp", "jet_var", "jet_varp"};
      static_assert(std::size(kNames) == std::size(kJetAggregates));
      out_ += kNames[e->aggregate];
      out_ += '(';
      if (e->a)
        expr(e->a, kNone);
      else
        out_ += '*';
      out_ += ')';
      break;
    }
    case ExprKind::Unary:
      if (e->op == Op::Not) {
        out_ += "NOT ";
        expr(e->a, kNot);
      } else {
        out_ += '-';
        number(e->a, kPrimary);
      }
      break;
    case ExprKind::Binary:
      switch (e->op) {
        case Op::Or:
        case Op::And:
          expr(e->a, own);
          out_ += e->op == Op::Or ? " OR " : " AND ";
          expr(e->b, own);
          break;
        case Op::Xor:
        case Op::Eqv:
          truth(e->a);
          out_ += e->op == Op::Xor ? " <> " : " = ";
          truth(e->b);
          break;
        case Op::Imp:
          out_ += "NOT ";
          truth(e->a);
          out_ += " OR ";
          truth(e->b);
          break;
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge: comparison(e); break;
        case Op::Add:
        case Op::Sub: {
          const bool da = e->a->type == dbDate;
          const bool db = e->b->type == dbDate;
          if (da && db) {
            function("jet_date_diff_days", {e->a, e->b});
          } else if (da || db) {
            const Expr* date = da ? e->a : e->b;
            const Expr* days = da ? e->b : e->a;
            out_ += "jet_date_add_days(";
            expr(date, kNone);
            out_ += ", ";
            if (e->op == Op::Sub) {
              out_ += '-';
              number(days, kPrimary);
            } else {
              number(days, kNone);
            }
            out_ += ')';
          } else if (own == kConcat) {
            expr(e->a, kConcat);
            out_ += " || ";
            expr(e->b, kConcat + 1);
          } else {
            number(e->a, kAdd);
            out_ += e->op == Op::Add ? " + " : " - ";
            number(e->b, kAdd + 1);
          }
          break;
        }
        case Op::Mul:
          number(e->a, kMul);
          out_ += " * ";
          number(e->b, kMul + 1);
          break;
        case Op::Div:
          out_ += "CAST(";
          number(e->a, kNone);
          out_ += " AS REAL) / ";
          number(e->b, kMul + 1);
          break;
        case Op::IntDiv: function("jet_intdiv", {e->a, e->b}); break;
        case Op::Mod: function("jet_mod", {e->a, e->b}); break;
        case Op::Pow: function("jet_pow", {e->a, e->b}); break;
        case Op::Concat: {
          out_ += "jet_concat(";
          bool first = true;
          concatOperands(e, first);
          out_ += ')';
          break;
        }
        default: break;
      }
      break;
    case ExprKind::Between: {
      const bool nocase = !knownNonText(e->a->type) && !knownNonText(e->b->type) && !knownNonText(e->c->type);
      if (nocase)
        collated(e->a);
      else
        expr(e->a, kRelation);
      out_ += e->negated ? " NOT BETWEEN " : " BETWEEN ";
      expr(e->b, kRelation);
      out_ += " AND ";
      expr(e->c, kRelation);
      break;
    }
    case ExprKind::InList: {
      bool nocase = !knownNonText(e->a->type);
      for (const Expr* x : e->list) nocase = nocase && !knownNonText(x->type);
      if (nocase)
        collated(e->a);
      else
        expr(e->a, kRelation);
      out_ += e->negated ? " NOT IN (" : " IN (";
      for (int i = 0; i < e->list.size; ++i) {
        if (i > 0) out_ += ", ";
        expr(e->list[i], kNone);
      }
      out_ += ')';
      break;
    }
    case ExprKind::InQuery: {
      const bool nocase = !knownNonText(e->a->type) && !knownNonText((*e->query->outputs)[0].type);
      if (nocase)
        collated(e->a);
      else
        expr(e->a, kRelation);
      out_ += e->negated ? " NOT IN (" : " IN (";
      unorderedQuery(e->query);
      out_ += ')';
      break;
    }
    case ExprKind::Exists:
      out_ += "EXISTS (";
      unorderedQuery(e->query);
      out_ += ')';
      break;
    case ExprKind::Subquery:
      out_ += '(';
      query(e->query);
      out_ += ')';
      break;
    case ExprKind::IsNull:
      expr(e->a, kRelation);
      out_ += e->negated ? " IS NOT NULL" : " IS NULL";
      break;
    case ExprKind::Like:
      if (dialect_.wildcards == Wildcards::Ansi) {
        if (e->negated) out_ += "NOT ";
        function("jet_like_ansi", {e->b, e->a});
      } else {
        expr(e->a, kRelation);
        out_ += e->negated ? " NOT LIKE " : " LIKE ";
        expr(e->b, kRelation);
      }
      break;
  }
  if (paren) out_ += ')';
}

// ---------------------------------------------------------------------------
// statements

class Translator {
 public:
  Translator(Context& cx, const Dialect& dialect, Translation& t)
      : cx_(cx), dialect_(dialect), t_(t), binder_(cx), render_(cx, dialect, out_) {}

  void run(Statement* st);

 private:
  [[noreturn]] void raise(int number, const QString& text) { Engine::raise(number, text, cx_.sql); }
  [[noreturn]] void unsupported(const QString& what) {
    raise(Err::NotSupported, QStringLiteral("Operation is not supported: %1.").arg(what));
  }
  void numberParameters();
  void finishSql() { t_.sql = out_.take(); }
  void selectStatement(Statement* st);
  void insertStatement(Statement* st);
  void updateStatement(Statement* st);
  void deleteStatement(Statement* st);
  void createTable(Statement* st);
  void alterTable(Statement* st);
  void createIndex(Statement* st);
  void dropStatement(Statement* st);
  const TableInfo* existingTable(QStringView name);
  int tableColumn(const TableInfo* t, QStringView name);
  void columnDefinition(const ColumnDef* c, bool alter);
  QByteArray uniqueIndex(const TableInfo* t, const QString& table, QStringView name, const std::vector<QStringView>& cols);
  void outputs(const std::vector<OutCol>& cols);

  Context& cx_;
  const Dialect& dialect_;
  Translation& t_;
  Out out_;
  Binder binder_;
  Renderer render_;
};

void Translator::numberParameters() {
  std::vector<int> order;
  order.reserve(cx_.params.size());
  for (size_t k = 0; k < cx_.params.size(); ++k) order.push_back(static_cast<int>(k));
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    const ParamSlot& a = cx_.params[static_cast<size_t>(x)];
    const ParamSlot& b = cx_.params[static_cast<size_t>(y)];
    const bool da = a.declOrder >= 0;
    const bool db = b.declOrder >= 0;
    if (da != db) return da;
    return da ? a.declOrder < b.declOrder : a.firstSeq < b.firstSeq;
  });
  t_.parameters.reserve(order.size());
  for (size_t n = 0; n < order.size(); ++n) {
    ParamSlot& p = cx_.params[static_cast<size_t>(order[n])];
    p.number = static_cast<int>(n) + 1;
    t_.parameters.push_back({p.name, p.type});
  }
}

void Translator::outputs(const std::vector<OutCol>& cols) {
  t_.columns.reserve(cols.size());
  for (const OutCol& c : cols) {
    OutputColumn o;
    o.name = c.name;
    o.sourceTable = c.sourceTable;
    o.sourceField = c.sourceField;
    o.tableAlias = c.source ? c.tableAlias : QString();
    o.type = c.type;
    o.size = c.size;
    if (o.size == 0 && o.type == dbText) o.size = 255;
    t_.columns.push_back(std::move(o));
  }
}

void Translator::run(Statement* st) {
  t_.kind = st->kind;
  switch (st->kind) {
    case StatementKind::Select:
    case StatementKind::SelectInto: selectStatement(st); break;
    case StatementKind::Insert: insertStatement(st); break;
    case StatementKind::Update: updateStatement(st); break;
    case StatementKind::Delete: deleteStatement(st); break;
    case StatementKind::CreateTable: createTable(st); break;
    case StatementKind::AlterTable: alterTable(st); break;
    case StatementKind::CreateIndex: createIndex(st); break;
    case StatementKind::DropTable:
    case StatementKind::DropIndex: dropStatement(st); break;
  }
  t_.readOnly = st->kind == StatementKind::Select;
  if (cx_.hasExternal) t_.externalFile = cx_.externalFile;
}

void Translator::selectStatement(Statement* st) {
  Query* q = st->query;
  binder_.bindQuery(q, nullptr);
  numberParameters();
  // INTO belongs to the first SELECT of the statement only.
  Select* intoSelect = nullptr;
  for (Query* m = q; m; m = m->members.empty() ? nullptr : m->members[0])
    if (m->core && !m->core->into.isEmpty()) intoSelect = m->core;
  std::vector<Query*> stack{q};
  while (!stack.empty()) {
    Query* m = stack.back();
    stack.pop_back();
    if (m->core && m->core != intoSelect && !m->core->into.isEmpty())
      raise(Err::SyntaxErrorInQuery, QStringLiteral("An INTO clause is allowed only in the first SELECT."));
    for (Query* x : m->members) stack.push_back(x);
  }
  out_.reserve(cx_.sql.size() * 3 / 2 + 64);
  render_.query(q);
  finishSql();
  outputs(*q->outputs);
  if (intoSelect) {
    const QString into = intoSelect->into.toString();
    const TableInfo* existing = cx_.schema.findTable(into, intoSelect->intoFile ? *intoSelect->intoFile : QString());
    t_.targetTable = existing ? existing->name : into;
    return;
  }
  // Keyable: every row comes from one row of each base table of FROM.
  Select* s = q->core;
  if (!s || s->distinct || !s->groupBy.empty() || s->hasAggregate || s->sources.empty() || render_.nestedFrom)
    return;
  for (const TableRef* src : s->sources)
    if (!src->table) return;
  t_.keyable = true;
  for (const TableRef* src : s->sources) {
    t_.keyAliases << src->refName;
    t_.keyTables << src->table->name;
  }
  render_.select(s, q->order, Renderer::Mode::Keys);
  t_.keySql = out_.take();
  render_.select(s, {}, Renderer::Mode::Row, static_cast<int>(t_.parameters.size()));
  t_.rowSql = out_.take();
}

void Translator::insertStatement(Statement* st) {
  TableRef* target = st->target;
  const TableInfo* table = target->table;
  target->refName = table->name;
  t_.targetTable = table->name;
  auto unknownField = [&](const QString& name) {
    raise(Err::UnknownInsertField, QStringLiteral("The INSERT INTO statement contains the following unknown field "
                                                  "name: '%1'. Make sure you have typed the name correctly, and try "
                                                  "the operation again.")
                                       .arg(name));
  };
  auto valueCountMismatch = [&]() {
    raise(3346, QStringLiteral("Number of query values and destination fields are not the same."));
  };
  for (Expr* c : st->columns)
    if (!binder_.bindTargetColumn(c, &target, 1)) unknownField(Binder::textOf(c));
  // Column numbers of the target, in the order values are given.
  std::vector<int> cols;
  cols.reserve(static_cast<size_t>(st->columns.size));
  for (const Expr* c : st->columns) cols.push_back(c->column);
  if (st->query) {
    binder_.bindQuery(st->query, nullptr);
    const std::vector<OutCol>& outs = *st->query->outputs;
    if (!st->hasColumnList) {
      // Without a field list Jet appends by name.
      for (const OutCol& o : outs) {
        const int c = findColumn(target, o.name);
        if (c < 0) unknownField(o.name);
        cols.push_back(c);
      }
    } else if (outs.size() != cols.size()) {
      valueCountMismatch();
    }
  } else {
    Scope none{&st->sources, nullptr, nullptr};
    for (Expr* v : st->values) binder_.bindExpr(v, none, kValues);
    if (!st->hasColumnList) {
      if (st->values.size != static_cast<int>(table->columns.size())) valueCountMismatch();
    } else if (st->values.size != static_cast<int>(cols.size())) {
      valueCountMismatch();
    }
  }
  numberParameters();
  out_.reserve(cx_.sql.size() * 3 / 2 + 64);
  out_ += "INSERT INTO ";
  render_.tableName(target);
  if (!cols.empty()) {
    out_ += " (";
    for (size_t i = 0; i < cols.size(); ++i) {
      if (i > 0) out_ += ", ";
      appendIdent(out_, table->columns[static_cast<size_t>(cols[i])].name);
    }
    out_ += ')';
  }
  if (st->query) {
    out_ += ' ';
    render_.query(st->query);
  } else {
    out_ += " VALUES (";
    for (int i = 0; i < st->values.size; ++i) {
      if (i > 0) out_ += ", ";
      render_.expr(st->values[i], kNone);
    }
    out_ += ')';
  }
  finishSql();
}

void Translator::updateStatement(Statement* st) {
  for (TableRef* t : st->fromItems) binder_.collectSources(t, st->sources);
  Scope sc{&st->sources, nullptr, nullptr};
  for (TableRef* t : st->fromItems) binder_.bindJoinConditions(t, sc);
  TableRef* target = nullptr;
  for (Assignment* a : st->sets) {
    if (!binder_.bindTargetColumn(a->column, st->sources.data(), st->sources.size()))
      raise(Err::UnknownInsertField, QStringLiteral("The UPDATE statement contains the following unknown field "
                                                    "name: '%1'. Make sure you have typed the name correctly, and "
                                                    "try the operation again.")
                                         .arg(Binder::textOf(a->column)));
    if (target && target != a->column->source) unsupported(QStringLiteral("UPDATE of fields of more than one table"));
    target = a->column->source;
  }
  if (!target->table) unsupported(QStringLiteral("UPDATE of a query ('%1')").arg(target->refName));
  for (Assignment* a : st->sets) binder_.bindExpr(a->value, sc, kSet);
  if (st->where) binder_.bindExpr(st->where, sc, kWhere);
  numberParameters();
  t_.targetTable = target->table->name;
  out_.reserve(cx_.sql.size() * 3 / 2 + 64);
  const bool single = st->fromItems.size == 1 && st->fromItems[0]->kind == TableRef::Table;
  if (single) {
    out_ += "UPDATE ";
    render_.leaf(target);
    out_ += " SET ";
    for (int i = 0; i < st->sets.size; ++i) {
      if (i > 0) out_ += ", ";
      appendIdent(out_, *columnOf(target, st->sets[i]->column->column).name);
      out_ += " = ";
      render_.expr(st->sets[i]->value, kNone);
    }
    render_.where(st->where);
    finishSql();
    return;
  }
  // Through a join: the new values are computed by a query over the join,
  // one row per target row (by rowid), and applied with UPDATE ... FROM.
  if (!render_.flatFrom(st->fromItems))
    unsupported(QStringLiteral("UPDATE through nested outer joins"));
  out_ += "UPDATE ";
  render_.tableName(target);
  out_ += " SET ";
  for (int i = 0; i < st->sets.size; ++i) {
    if (i > 0) out_ += ", ";
    appendIdent(out_, *columnOf(target, st->sets[i]->column->column).name);
    out_ += " = \"jet_u\".\"jet_v";
    out_.number(i + 1);
    out_ += '"';
  }
  out_ += " FROM (SELECT ";
  appendIdent(out_, target->refName);
  out_ += ".rowid AS \"jet_rowid\"";
  for (int i = 0; i < st->sets.size; ++i) {
    out_ += ", ";
    render_.expr(st->sets[i]->value, kNone);
    out_ += " AS \"jet_v";
    out_.number(i + 1);
    out_ += '"';
  }
  out_ += " FROM ";
  render_.fromItems(st->fromItems);
  render_.where(st->where);
  out_ += ") AS \"jet_u\" WHERE \"jet_u\".\"jet_rowid\" = ";
  appendIdent(out_, target->table->name);
  out_ += ".rowid";
  finishSql();
}

void Translator::deleteStatement(Statement* st) {
  for (TableRef* t : st->fromItems) binder_.collectSources(t, st->sources);
  Scope sc{&st->sources, nullptr, nullptr};
  for (TableRef* t : st->fromItems) binder_.bindJoinConditions(t, sc);
  if (st->where) binder_.bindExpr(st->where, sc, kWhere);
  auto whichTable = [&]() {
    raise(3128, QStringLiteral("Specify the table containing the records you want to delete."));
  };
  // The table whose rows go: the only one, or the one the field list names.
  TableRef* target = st->sources.size() == 1 ? st->sources[0] : nullptr;
  TableRef* named = nullptr;
  for (SelectItem* f : st->deleteFields) {
    TableRef* src = nullptr;
    if (f->star && f->starTable.isEmpty()) continue;
    if (f->star) {
      for (TableRef* s : st->sources)
        if (sameName(s->refName, f->starTable)) src = s;
    } else {
      binder_.bindExpr(f->expr, sc, kWhere);
      if (f->expr->bind == Bind::Column) src = f->expr->source;
    }
    if (!src || (named && named != src)) whichTable();
    named = src;
  }
  if (named) target = named;
  if (!target) whichTable();
  if (!target->table) unsupported(QStringLiteral("DELETE from a query ('%1')").arg(target->refName));
  numberParameters();
  t_.targetTable = target->table->name;
  out_.reserve(cx_.sql.size() * 3 / 2 + 64);
  out_ += "DELETE FROM ";
  if (st->sources.size() == 1 && st->fromItems[0]->kind == TableRef::Table) {
    render_.leaf(target);
    render_.where(st->where);
    finishSql();
    return;
  }
  if (!render_.flatFrom(st->fromItems)) unsupported(QStringLiteral("DELETE through nested outer joins"));
  render_.tableName(target);
  out_ += " WHERE rowid IN (SELECT ";
  appendIdent(out_, target->refName);
  out_ += ".rowid FROM ";
  render_.fromItems(st->fromItems);
  render_.where(st->where);
  out_ += ')';
  finishSql();
}

// ---- DDL

const TableInfo* Translator::existingTable(QStringView name) {
  const TableInfo* t = cx_.schema.findTable(QString::fromRawData(name.data(), name.size()));
  if (!t) raise(Err::TableNotFoundForDrop, QStringLiteral("Table '%1' does not exist.").arg(name));
  return t;
}

int Translator::tableColumn(const TableInfo* t, QStringView name) {
  for (size_t i = 0; i < t->columns.size(); ++i)
    if (sameName(t->columns[i].name, name)) return static_cast<int>(i);
  raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: the field '%1' of table '%2'.")
                               .arg(name, t->name));
}

void Translator::columnDefinition(const ColumnDef* c, bool alter) {
  appendIdent(out_, c->name);
  switch (c->type) {
    case DdlType::Text:
      out_ += " TEXT(";
      out_.number(c->size);
      out_ += ") COLLATE JETNOCASE";
      break;
    case DdlType::Memo: out_ += " LONGTEXT COLLATE JETNOCASE"; break;
    case DdlType::Long: out_ += " LONG"; break;
    case DdlType::Short: out_ += " SHORT"; break;
    case DdlType::Byte: out_ += " BYTE"; break;
    case DdlType::YesNo: out_ += " YESNO"; break;
    case DdlType::DateTime: out_ += " DATETIME"; break;
    case DdlType::Currency: out_ += " CURRENCY"; break;
    case DdlType::Double: out_ += " DOUBLE"; break;
    case DdlType::Single: out_ += " SINGLE"; break;
    case DdlType::Counter: out_ += " INTEGER PRIMARY KEY AUTOINCREMENT"; return;
    case DdlType::LongBinary: out_ += " LONGBINARY"; break;
    case DdlType::Guid: out_ += " GUID"; break;
    case DdlType::Decimal: out_ += " DECIMAL"; break;
  }
  // Primary key fields are required in Jet (not added by ALTER TABLE: SQLite
  // cannot add a required column without a default).
  if (c->notNull || c->type == DdlType::YesNo || (c->primaryKey && !alter)) out_ += " NOT NULL";
  if (c->type == DdlType::Text) {
    out_ += " CONSTRAINT ";
    QString check = QStringLiteral("jet_size_");
    check += c->name;
    appendIdent(out_, check);
    out_ += " CHECK (length(";
    appendIdent(out_, c->name);
    out_ += ") <= ";
    out_.number(c->size);
    out_ += ')';
  }
  if (c->defaultValue) {
    out_ += " DEFAULT ";
    Scope none{nullptr, nullptr, nullptr};
    binder_.bindExpr(c->defaultValue, none, kValues);
    render_.expr(c->defaultValue, kPrimary);
  } else if (c->type == DdlType::YesNo) {
    out_ += " DEFAULT 0";
  }
}

QByteArray Translator::uniqueIndex(const TableInfo* t, const QString& table, QStringView name,
                                   const std::vector<QStringView>& cols) {
  Out sql;
  sql += "CREATE UNIQUE INDEX ";
  appendIdent(sql, dotted(table, name));
  sql += " ON ";
  appendIdent(sql, table);
  sql += " (";
  for (size_t i = 0; i < cols.size(); ++i) {
    if (i > 0) sql += ", ";
    appendIdent(sql, t ? t->columns[static_cast<size_t>(tableColumn(t, cols[i]))].name : cols[i].toString());
  }
  sql += ')';
  return sql.take();
}

void Translator::createTable(Statement* st) {
  const QString name = st->tableName.toString();
  if (cx_.schema.findTable(name) || cx_.schema.storedQuerySql(name))
    raise(Err::DuplicateTable, QStringLiteral("Table '%1' already exists.").arg(name));
  t_.targetTable = name;
  const ColumnDef* counter = nullptr;
  std::vector<QStringView> primary;
  auto primaryTwice = [&]() { raise(3283, QStringLiteral("Primary key already exists.")); };
  for (int i = 0; i < st->columnDefs.size; ++i) {
    const ColumnDef* c = st->columnDefs[i];
    for (int j = 0; j < i; ++j)
      if (sameName(st->columnDefs[j]->name, c->name))
        raise(3191, QStringLiteral("Cannot define field '%1' more than once.").arg(c->name));
    if (c->type == DdlType::Counter) {
      if (counter) unsupported(QStringLiteral("more than one counter field in a table"));
      if (c->defaultValue) raise(Err::SyntaxErrorInFieldDefinition, QStringLiteral("A counter takes no DEFAULT."));
      counter = c;
    }
    if (c->primaryKey) {
      if (!primary.empty()) primaryTwice();
      primary.push_back(c->name);
    }
  }
  auto known = [&](QStringView col) {
    for (const ColumnDef* c : st->columnDefs)
      if (sameName(c->name, col)) return c;
    raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: the field '%1'.").arg(col));
  };
  for (const TableConstraint* k : st->constraints) {
    for (QStringView col : k->columns) known(col);
    if (k->primaryKey) {
      if (!primary.empty()) primaryTwice();
      primary.assign(k->columns.begin(), k->columns.end());
    }
  }
  // A counter is the row's key. Without one the primary key is the table's
  // own key; beside one it is the unique index "<table>.PrimaryKey".
  const bool counterIsKey = counter && primary.size() == 1 && sameName(primary[0], counter->name);
  const bool tableKey = !counter && !primary.empty();
  if (!counterIsKey && !primary.empty()) {
    for (QStringView col : primary) const_cast<ColumnDef*>(known(col))->primaryKey = true;
    if (!tableKey) t_.followUpSql.push_back(uniqueIndex(nullptr, name, u"PrimaryKey", primary));
  } else if (counterIsKey) {
    const_cast<ColumnDef*>(counter)->primaryKey = false;
  }
  for (const ColumnDef* c : st->columnDefs)
    if (c->unique && c->type != DdlType::Counter)
      t_.followUpSql.push_back(
          uniqueIndex(nullptr, name, c->constraintName.isEmpty() ? c->name : c->constraintName, {c->name}));
  for (const TableConstraint* k : st->constraints) {
    if (k->primaryKey) continue;
    std::vector<QStringView> cols(k->columns.begin(), k->columns.end());
    QString indexName = k->name.toString();
    if (indexName.isEmpty()) {
      for (QStringView col : cols) {
        if (!indexName.isEmpty()) indexName += u'_';
        indexName += col;
      }
    }
    t_.followUpSql.push_back(uniqueIndex(nullptr, name, indexName, cols));
  }
  // Column names as the definitions spell them.
  out_ += "CREATE TABLE ";
  appendIdent(out_, name);
  out_ += " (";
  for (int i = 0; i < st->columnDefs.size; ++i) {
    if (i > 0) out_ += ", ";
    columnDefinition(st->columnDefs[i], false);
  }
  if (tableKey) {
    out_ += ", PRIMARY KEY (";
    for (size_t i = 0; i < primary.size(); ++i) {
      if (i > 0) out_ += ", ";
      appendIdent(out_, known(primary[i])->name);
    }
    out_ += ')';
  }
  out_ += ')';
  finishSql();
}

namespace {
// A table has one primary key at most.
void refuseSecondPrimaryKey(const TableInfo* t, const QString& sql) {
  for (const IndexInfo& i : t->indexes)
    if (i.primary) Engine::raise(3283, QStringLiteral("Primary key already exists."), sql);
}
}  // namespace

void Translator::alterTable(Statement* st) {
  const TableInfo* t = existingTable(st->tableName);
  t_.targetTable = t->name;
  if (!st->constraints.empty()) {
    const TableConstraint* k = st->constraints[0];
    if (k->primaryKey) refuseSecondPrimaryKey(t, cx_.sql);
    std::vector<QStringView> cols(k->columns.begin(), k->columns.end());
    t_.sql = uniqueIndex(t, t->name, k->primaryKey ? QStringView(u"PrimaryKey") : k->name, cols);
    return;
  }
  if (st->dropConstraint) {
    out_ += "DROP INDEX ";
    appendIdent(out_, dotted(t->name, st->indexName));
    finishSql();
    return;
  }
  if (!st->columnName.isEmpty()) {
    const int c = tableColumn(t, st->columnName);
    out_ += "ALTER TABLE ";
    appendIdent(out_, t->name);
    out_ += " DROP COLUMN ";
    appendIdent(out_, t->columns[static_cast<size_t>(c)].name);
    finishSql();
    return;
  }
  const ColumnDef* c = st->columnDefs[0];
  for (const ColumnInfo& existing : t->columns)
    if (sameName(existing.name, c->name))
      raise(Err::FieldAlreadyExists, QStringLiteral("Field '%1' already exists in table '%2'.").arg(c->name, t->name));
  if (c->type == DdlType::Counter) unsupported(QStringLiteral("adding a counter field to an existing table"));
  if (c->primaryKey) refuseSecondPrimaryKey(t, cx_.sql);
  out_ += "ALTER TABLE ";
  appendIdent(out_, t->name);
  out_ += " ADD COLUMN ";
  columnDefinition(c, true);
  finishSql();
  if (c->primaryKey) t_.followUpSql.push_back(uniqueIndex(nullptr, t->name, u"PrimaryKey", {c->name}));
  if (c->unique)
    t_.followUpSql.push_back(
        uniqueIndex(nullptr, t->name, c->constraintName.isEmpty() ? c->name : c->constraintName, {c->name}));
}

void Translator::createIndex(Statement* st) {
  const TableInfo* t = existingTable(st->tableName);
  t_.targetTable = t->name;
  if (st->primaryIndex) refuseSecondPrimaryKey(t, cx_.sql);
  out_ += st->unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
  appendIdent(out_, dotted(t->name, st->indexName));
  out_ += " ON ";
  appendIdent(out_, t->name);
  out_ += " (";
  for (int i = 0; i < st->indexColumns.size; ++i) {
    if (i > 0) out_ += ", ";
    appendIdent(out_, t->columns[static_cast<size_t>(tableColumn(t, st->indexColumns[i].name))].name);
    if (st->indexColumns[i].desc) out_ += " DESC";
  }
  out_ += ')';
  finishSql();
}

void Translator::dropStatement(Statement* st) {
  const TableInfo* t = existingTable(st->tableName);
  t_.targetTable = t->name;
  if (st->kind == StatementKind::DropTable) {
    out_ += "DROP TABLE ";
    appendIdent(out_, t->name);
  } else {
    out_ += "DROP INDEX ";
    appendIdent(out_, dotted(t->name, st->indexName));
  }
  finishSql();
}

}  // namespace
}  // namespace Sql

Translation translate(const QString& jetSql, const SchemaCatalog& schema, const Dialect& dialect) {
  Translation t;
  t.jetSql = jetSql;
  Sql::Context cx(jetSql, schema);
  Sql::Statement* st = Sql::parseStatement(cx);
  Sql::Translator tr(cx, dialect, t);
  tr.run(st);
  return t;
}

}  // namespace Jet
