// Binding: the names of a statement to the columns of its FROM items, to the
// aliases of its SELECT list and to parameters; the type of every expression;
// the rules of grouping.
#include "JetBinder.h"

#include "JetFunctionTable.h"
#include "JetSqlLexer.h"

#include <cmath>

namespace Jet::Sql {
namespace {

// Widening order of the numeric types; Boolean ranks with Integer, and 0 marks a type that is not
// numeric.
int numericRank(DataType t) {
  switch (t) {
    case dbBoolean:
    case dbInteger:
      return 2;
    case dbByte:
      return 1;
    case dbLong:
      return 3;
    case dbCurrency:
      return 4;
    case dbSingle:
      return 5;
    case dbDouble:
      return 6;
    case dbDecimal:
      return 7;
    default:
      return 0;
  }
}

DataType numericResult(DataType a, DataType b) {
  const int ra = numericRank(a);
  const int rb = numericRank(b);
  // Any operand that is not numeric (text, date, unknown) leaves the result unknown.
  if (ra == 0 || rb == 0) return dbUnknown;
  auto pair = [&](DataType x, DataType y) { return (a == x && b == y) || (a == y && b == x); };
  // These mixed pairs give Double; otherwise the higher rank wins, e.g. Byte with Long gives Long,
  // and Boolean with Boolean gives Integer.
  if (pair(dbCurrency, dbSingle) || pair(dbCurrency, dbDouble) || pair(dbLong, dbSingle)) return dbDouble;
  const DataType r = ra >= rb ? a : b;
  return r == dbBoolean ? dbInteger : r;
}

// A join's condition: comparisons, joined by AND, OR and NOT.
bool isJoinCondition(const Expr* e) {
  // A leaf that is arithmetic or a bare column makes the whole condition fail, e.g. ON a.Flag AND
  // a.Id = b.Id.
  switch (e->kind) {
    case ExprKind::Binary:
      switch (e->op) {
        case Op::And:
        case Op::Or:
          return isJoinCondition(e->a) && isJoinCondition(e->b);
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge:
          return true;
        default:
          return false;
      }
    case ExprKind::Unary:
      return e->op == Op::Not && isJoinCondition(e->a);
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InQuery:
    case ExprKind::IsNull:
    case ExprKind::Like:
    case ExprKind::Exists:
      return true;
    default:
      return false;
  }
}

// Digits only, with no sign, point or exponent; an empty text is not an integer literal.
bool isIntegerLiteral(QStringView digits) {
  for (QChar c : digits)
    if (!c.isDigit()) return false;
  return !digits.isEmpty();
}

}  // namespace

bool isLongLiteral(QStringView digits) {
  if (!isIntegerLiteral(digits)) return false;
  bool ok = false;
  const qlonglong v = digits.toLongLong(&ok);
  // Beyond 2147483647, or beyond what toLongLong can read, the literal is not Long, so 2147483648
  // binds as Double.
  return ok && v <= 2147483647LL;
}

// Flattens a join tree into its leaf sources from left to right. A derived table's query is bound
// first with no outer scope, so it cannot see the names of the query around it.
void Binder::collectSources(TableRef* t, std::vector<TableRef*>& out) {
  if (t->kind == TableRef::Join) {
    collectSources(t->left, out);
    collectSources(t->right, out);
    return;
  }
  if (t->kind == TableRef::Subquery) {
    // A derived table is named by its alias, else by its stored query's name, else by jet_subN
    // with N counted across this binder.
    bindQuery(t->query, nullptr);
    if (!t->alias.isEmpty())
      t->refName = t->alias.toString();
    else if (t->stored)
      t->refName = t->name.toString();
    else
      t->refName = QStringLiteral("jet_sub%1").arg(++subqueries_);
  } else {
    // A table is named by its alias, else by its table's name.
    t->refName = t->alias.isEmpty() ? t->table->name : t->alias.toString();
  }
  out.push_back(t);
}

void Binder::collectSources(Span<TableRef*> items, std::vector<TableRef*>& out) {
  for (TableRef* t : items) collectSources(t, out);
  // Each name once: compared pairwise in a short list, through their folded
  // forms in a long one.
  auto twice = [&](const TableRef* t) {
    raise(Err::AmbiguousField,
          QStringLiteral("The table '%1' appears more than once in the FROM clause; give each an alias.")
              .arg(t->refName));
  };
  // Up to 32 sources, names are compared pairwise with no allocation; beyond that, a set of folded
  // names is used, where an insert that leaves the size unchanged marks a repeat.
  constexpr size_t kShort = 32;
  if (out.size() <= kShort) {
    for (size_t i = 1; i < out.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (sameName(out[j]->refName, out[i]->refName)) twice(out[i]);
    return;
  }
  QSet<QString> seen;
  seen.reserve(static_cast<qsizetype>(out.size()));
  for (const TableRef* t : out) {
    const qsizetype before = seen.size();
    seen.insert(foldName(t->refName));
    if (seen.size() == before) twice(t);
  }
}

// Nested joins are handled children first; each ON is bound in the scope of the whole FROM list,
// must have the shape of a comparison and then passes the truth checks of criterion.
void Binder::bindJoinConditions(TableRef* t, Scope& sc) {
  if (t->kind != TableRef::Join) return;
  bindJoinConditions(t->left, sc);
  bindJoinConditions(t->right, sc);
  bindExpr(t->on, sc, kOn);
  if (!isJoinCondition(t->on))
    raise(Err::JoinNotSupported,
          QStringLiteral("JOIN expression not supported: '%1' compares nothing.").arg(textOf(t->on)));
  criterion(t->on);
}

// Walks through AND, OR and NOT down to each leaf condition; NOT has no second operand.
void Binder::criterion(Expr* e) {
  if ((e->kind == ExprKind::Binary && (e->op == Op::And || e->op == Op::Or)) ||
      (e->kind == ExprKind::Unary && e->op == Op::Not)) {
    criterion(e->a);
    if (e->b) criterion(e->b);
    return;
  }
  // Text is no truth value: Jet takes the number a text holds and refuses any
  // other text, where SQLite would read it as 0. A text literal is refused now;
  // any other value that may be text is checked on each row.
  if (e->kind == ExprKind::String)
    raise(Err::DataTypeMismatchInCriteria,
          QStringLiteral("Data type mismatch in criteria expression: '%1' is text, not a condition.").arg(textOf(e)));
  const Cls c = classOf(e->type);
  // A leaf typed Text or Unknown is marked for the per-row test, e.g. WHERE a.Name over a text
  // column; a comparison is Boolean and is not marked, and a Null literal is exempt.
  if ((c == Cls::Text || c == Cls::Unknown) && e->kind != ExprKind::Null) e->truthTest = true;
}

// Q = 'abc' beside a numeric Q raises, while Q = ' 12 ' is allowed since the literal trims to a
// number; two text operands always pass.
void Binder::comparable(const Expr* e, std::initializer_list<const Expr*> operands) {
  // Text beside a number is compared as the number it holds; a text literal
  // that holds none is a mismatch in Jet, where SQLite would find no row.
  bool text = false, number = false;
  for (const Expr* x : operands) {
    if (x->kind == ExprKind::String) {
      bool ok = false;
      // Only string literals are tested for a number; a text column beside a number is not refused
      // here.
      stringValue(x->text).trimmed().toDouble(&ok);
      text = text || !ok;
    }
    // The number class comes from the bound type, so the operands must be bound before this call;
    // in BETWEEN, a bad literal and a number in any two positions raise.
    number = number || classOf(x->type) == Cls::Number;
  }
  if (text && number)
    raise(Err::DataTypeMismatchInCriteria,
          QStringLiteral("Data type mismatch in criteria expression '%1'.").arg(textOf(e)));
}

// A plain query binds its SELECT, then its ORDER BY in a scope over the same sources and parent.
void Binder::bindQuery(Query* q, Scope* parent) {
  if (q->core) {
    Select* s = q->core;
    bindSelect(s, parent);
    q->outputs = &s->outputs;
    Scope sc{&s->sources, s, parent};
    for (OrderItem* o : q->order) {
      // A whole-number literal is an output position: ORDER BY 2 sorts on the second output, and 0
      // or a number beyond the count raises.
      if (o->expr->kind == ExprKind::Number && isIntegerLiteral(o->expr->text)) {
        const int n = o->expr->text.toInt();
        if (n < 1 || n > static_cast<int>(s->outputs.size()))
          Engine::raise(Err::SyntaxErrorInOrderBy, QStringLiteral("Syntax error in ORDER BY clause."), cx_.sql);
        o->ordinal = n;
      } else {
        bindExpr(o->expr, sc, kOrderBy);
      }
    }
    // Grouping is checked only for grouped or aggregate queries, and after ORDER BY is bound,
    // since checkGrouping also tests ORDER BY items that are not positions.
    if (!s->groupBy.empty() || s->hasAggregate) checkGrouping(s, q->order);
    return;
  }
  // Each member is bound on its own in the same parent scope; the union's outputs are the first
  // member's, so names and types come from it.
  for (Query* m : q->members) bindQuery(m, parent);
  q->outputs = q->members[0]->outputs;
  // Only the column counts must agree; types are not compared.
  for (Query* m : q->members)
    if (m->outputs->size() != q->outputs->size())
      raise(Err::UnionColumnMismatch,
            QStringLiteral("The number of columns in the two selected tables or queries of a union query do "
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
    // An unmatched name leaves ordinal 0 and is reported here, as is a position out of range.
    if (o->ordinal < 1 || o->ordinal > static_cast<int>(q->outputs->size()))
      raise(Err::SyntaxErrorInOrderBy,
            QStringLiteral("Syntax error in ORDER BY clause ('%1' is not a column of the union).").arg(textOf(e)));
  }
}

// The order matters: sources first, so names can resolve; then ON conditions; then star expansion,
// which needs the sources' columns; then SELECT items, WHERE, GROUP BY and HAVING; and last the
// naming, which needs bound types.
void Binder::bindSelect(Select* s, Scope* parent) {
  collectSources(s->from, s->sources);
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
      // t.* takes only the sources named t; a bare * takes every source in FROM order.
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
      if (item->starTable.isEmpty()) raise(Err::SyntaxErrorInQuery, QStringLiteral("SELECT * needs a FROM clause."));
      raise(Err::TableNotFound,
            QStringLiteral("The database engine cannot find the input table or query '%1'. Make sure it exists and "
                           "that its name is spelled correctly.")
                .arg(item->starTable));
    }
  }
  // The count is taken after star expansion, so SELECT * over wide tables can exceed kMaxFields.
  if (s->outputs.size() > static_cast<size_t>(kMaxFields))
    raise(Err::TooManyFields,
          QStringLiteral("Too many fields defined: a query gives %1 fields at most.").arg(kMaxFields));
  for (SelectItem* item : s->items)
    if (!item->star) bindItem(item, sc);
  // Saved before WHERE, GROUP BY and HAVING are bound, so only an aggregate in the SELECT list
  // satisfies the HAVING rule below, not one inside HAVING itself.
  const bool aggregateInList = s->hasAggregate;
  if (s->where) {
    bindExpr(s->where, sc, kWhere);
    criterion(s->where);
  }
  for (Expr* g : s->groupBy) {
    const Expr* n = g;
    while (n->kind == ExprKind::Unary && n->op == Op::Neg) n = n->a;
    // A numeric or Boolean constant, possibly negated, is refused: unlike ORDER BY, GROUP BY 2 or
    // GROUP BY -2 is not a position.
    if (n->kind == ExprKind::Number || n->kind == ExprKind::Bool)
      raise(Err::NotSupported, QStringLiteral("Operation is not supported: GROUP BY a number ('%1').").arg(textOf(g)));
    bindExpr(g, sc, kGroupBy);
  }
  if (s->having) {
    bindExpr(s->having, sc, kHaving);
    criterion(s->having);
    if (s->groupBy.empty() && !aggregateInList)
      raise(Err::NotSupported, QStringLiteral("Operation is not supported: HAVING without GROUP BY or an aggregate "
                                              "function in the SELECT list."));
  }
  nameOutputs(s);
}

void Binder::bindItem(SelectItem* item, Scope& sc) {
  // State 0 is unbound, 1 binding and 2 done: a done item is not bound again when several names
  // refer to its alias, and reaching an item still binding (a = b, b = a) is a cycle.
  if (item->state == 2) return;
  if (item->state == 1)
    raise(
        Err::CircularAlias,
        QStringLiteral("Circular reference caused by alias '%1' in query definition's SELECT list.").arg(item->alias));
  item->state = 1;
  bindExpr(item->expr, sc, kSelectList);
  item->state = 2;
}

void Binder::nameOutputs(Select* s) {
  for (OutCol& c : s->outputs) {
    // An item that is a plain column is treated like a star column, so it carries its source table
    // and field and may be named after the field.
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
        // For a derived table, the source table and field come up from the inner query's output.
        const OutCol& inner = (*c.source->query->outputs)[static_cast<size_t>(c.column)];
        c.sourceTable = inner.sourceTable;
        c.sourceField = inner.sourceField;
      }
    } else {
      c.type = c.expr->type;
      c.size = c.expr->size;
    }
    // Alias first, else the field's name (marked fromField), else ExprNNNN counted per SELECT from
    // 1000, so the first two unnamed expressions are Expr1000 and Expr1001.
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
  // Pairwise over all outputs; both members of every clashing pair are marked.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (sameName(s->outputs[i].name, s->outputs[j].name)) {
        clash[i] = clash[j] = 1;
        any = true;
      }
  if (!any) return;
  for (size_t i = 0; i < n; ++i) {
    OutCol& c = s->outputs[i];
    // Only outputs named after a field are qualified, e.g. two Name fields of a and b become
    // a.Name and b.Name; aliases and ExprNNNN names keep their clash.
    if (clash[i] && c.fromField) c.name = c.tableAlias + u'.' + *columnOf(c.source, c.column).name;
  }
}

namespace {

// Structural equality for matching GROUP BY: aliases are followed to their expressions, literals
// compare by text (so 1.0 and 1 differ), columns by source and position, parameters by slot; a
// subquery never matches.
bool sameExpr(const Expr* a, const Expr* b) {
  while (a->kind == ExprKind::Name && a->bind == Bind::Alias) a = a->alias->expr;
  while (b->kind == ExprKind::Name && b->bind == Bind::Alias) b = b->alias->expr;
  if (a->kind != b->kind || a->op != b->op || a->negated != b->negated) return false;
  switch (a->kind) {
    case ExprKind::Number:
    case ExprKind::String:
      return a->text == b->text;
    case ExprKind::Date:
      return a->dateText == b->dateText;
    case ExprKind::Bool:
      return a->boolValue == b->boolValue;
    case ExprKind::Null:
      return true;
    case ExprKind::Name:
      if (a->bind != b->bind) return false;
      if (a->bind == Bind::Column) return a->source == b->source && a->column == b->column;
      return a->param == b->param;
    case ExprKind::Call:
    case ExprKind::Aggregate:
    case ExprKind::InList:
      // Calls, aggregates and IN lists compare their lists element by element, then fall through
      // to compare the a, b and c children.
      if (a->function != b->function || a->aggregate != b->aggregate || a->list.size != b->list.size) return false;
      for (int i = 0; i < a->list.size; ++i)
        if (!sameExpr(a->list[i], b->list[i])) return false;
      break;
    case ExprKind::Exists:
    case ExprKind::Subquery:
    case ExprKind::InQuery:
      return false;
    default:
      break;
  }
  const Expr* x[3] = {a->a, a->b, a->c};
  const Expr* y[3] = {b->a, b->b, b->c};
  for (int i = 0; i < 3; ++i) {
    // One side has a child where the other has none.
    if (!x[i] != !y[i]) return false;
    if (x[i] && !sameExpr(x[i], y[i])) return false;
  }
  return true;
}

}  // namespace

// Whether an expression may appear in a grouped SELECT: it is a GROUP BY
// expression, an aggregate, or made only of those and constants.
bool Binder::grouped(const Expr* e, const Select* s) const {
  for (const Expr* g : s->groupBy)
    if (sameExpr(e, g)) return true;
  switch (e->kind) {
    case ExprKind::Aggregate:
    case ExprKind::Subquery:
    case ExprKind::Exists:
      return true;
    case ExprKind::Name:
      if (e->bind == Bind::Alias) return grouped(e->alias->expr, s);
      // A parameter is constant within a group.
      if (e->bind != Bind::Column) return true;
      // A column of an outer query is constant here; only a column of this SELECT's own sources is
      // ungrouped.
      return std::find(s->sources.begin(), s->sources.end(), e->source) == s->sources.end();
    default:
      break;
  }
  // Anything else is grouped when all its children are, e.g. Sum(x) * 2, or g + 1 when g is a
  // GROUP BY expression.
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
    // A star column must appear in GROUP BY as that same bare column; a GROUP BY expression that
    // only contains it does not count.
    for (const Expr* g : s->groupBy)
      if (g->kind == ExprKind::Name && g->bind == Bind::Column && g->source == c.source && g->column == c.column)
        ok = true;
    if (!ok) notGrouped(c.source->refName + u'.' + *columnOf(c.source, c.column).name);
  }
  if (s->having && !grouped(s->having, s)) notGrouped(textOf(s->having));
  // Positional ORDER BY items refer to outputs already checked above.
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
  // firstSeq keeps the smallest seq among the uses bound to this slot, e.g. uses at 7 then 3 leave
  // 3.
  if (p.firstSeq < 0 || e->seq < p.firstSeq) p.firstSeq = e->seq;
  e->bind = Bind::Param;
  e->param = slot;
  // The expression takes whatever type the slot holds at this point.
  e->type = p.type;
}

int Binder::paramSlot(Expr* e) {
  const QString key = parameterKey(e);
  // The same key gives the same slot, so every use of one parameter shares it; new keys append, so
  // slots are numbered in order of first binding.
  if (const auto it = cx_.slotOfKey.constFind(key); it != cx_.slotOfKey.constEnd()) return it.value();
  ParamSlot p;
  p.key = key;
  // The display name is the bare name for one part, else the expression's full text.
  p.name = e->parts.size == 1 ? e->parts[0].toString() : textOf(e);
  cx_.params.push_back(std::move(p));
  const int slot = static_cast<int>(cx_.params.size() - 1);
  cx_.slotOfKey.insert(key, slot);
  return slot;
}

void Binder::resolveName(Expr* e, Scope& sc, const Clause& cl) {
  // A name that the PARAMETERS clause declares is that parameter.
  if (cx_.declaringUnits.contains(e->unit)) {
    const auto it = cx_.declaredSlot.constFind(QString::number(e->unit) + u':' + parameterKey(e));
    if (it != cx_.declaredSlot.constEnd()) {
      bindParam(e, it.value());
      return;
    }
  }
  if (e->parts.size == 1) {
    const QStringView n = e->parts[0];
    // Searches from the innermost scope outward, and the first scope with a match wins, so an
    // inner column hides an outer one of the same name.
    for (Scope* s = &sc; s; s = s->parent) {
      if (!s->sources) continue;  // a field's DEFAULT: no table to name
      TableRef* found = nullptr;
      int col = -1;
      for (TableRef* src : *s->sources) {
        const int c = findColumn(src, n);
        if (c < 0) continue;
        // The field in two sources of one scope is ambiguous.
        if (found)
          raise(Err::AmbiguousField,
                QStringLiteral("The specified field '%1' could refer to more than one table listed in the "
                               "FROM clause of your SQL statement.")
                    .arg(n));
        found = src;
        col = c;
      }
      if (found) {
        bindColumn(e, found, col);
        return;
      }
      // SELECT aliases are tried only in the innermost scope, only where the clause allows them
      // and only after no column matched there, so a field hides an alias of the same name.
      if (s == &sc && cl.aliases && s->select) {
        for (SelectItem* item : s->select->items) {
          if (item->star || item->alias.isEmpty() || !sameName(item->alias, n)) continue;
          // The aliased item is bound now, ahead of its turn if need be, so its type is known;
          // bindItem catches cycles.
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
      if (!s->sources) continue;
      for (TableRef* src : *s->sources) {
        if (!sameName(src->refName, e->parts[0])) continue;
        const int c = findColumn(src, e->parts[1]);
        if (c >= 0) {
          bindColumn(e, src, c);
          return;
        }
        // A matching table without the field ends the search: outer scopes are not tried and
        // t.Nope becomes a parameter.
        s = nullptr;  // the table has no such field: a parameter, as in Jet
        break;
      }
      if (!s) break;
    }
  }
  // Reached as well by an unknown bare name, a t.field whose t is in no scope and a name of three
  // or more parts.
  bindParam(e, paramSlot(e));
}

DataType Binder::functionType(const Expr* e) const {
  const FunctionSpec& f = *e->function;
  switch (f.result) {
    case ResultKind::Fixed:
      return f.type;
    case ResultKind::Argument:
      // A numeric first argument gives its type, anything else the function's default type.
      return classOf(e->list[0]->type) == Cls::Number ? e->list[0]->type : f.type;
    case ResultKind::Nz:
      // The first argument's type when it is known or stands alone, else the second's, e.g.
      // Nz(Null, 0) is Long.
      return e->list[0]->type != dbUnknown || e->list.size < 2 ? e->list[0]->type : e->list[1]->type;
    case ResultKind::IIf: {
      const Expr* x = e->list[1];
      const Expr* y = e->list[2];
      // A Null branch takes the other branch's type, and equal types are kept.
      if (x->kind == ExprKind::Null) return y->type;
      if (y->kind == ExprKind::Null || x->type == y->type) return x->type;
      // Money and a whole number: money (the amount is kept exactly).
      if ((x->type == dbCurrency || y->type == dbCurrency) && numericResult(x->type, y->type) == dbCurrency)
        return dbCurrency;
      // Currency with Byte, Integer, Long or Boolean gives Currency through numericResult; any
      // other mix of types is Unknown.
      return dbUnknown;
    }
  }
  return dbUnknown;
}

void Binder::aggregateType(Expr* e) const {
  switch (e->aggregate->result) {
    case AggregateResult::Long:
      e->type = dbLong;
      return;
    case AggregateResult::Double:
      e->type = dbDouble;
      return;
    case AggregateResult::Average:
      // The average of Currency stays Currency, anything else is Double; an aggregate with no
      // argument gives Double.
      e->type = e->a && e->a->type == dbCurrency ? dbCurrency : dbDouble;
      return;
    case AggregateResult::Argument:
      e->type = e->a->type;
      e->size = e->a->size;
      return;
  }
}

void Binder::bindExpr(Expr* e, Scope& sc, const Clause& cl) {
  switch (e->kind) {
    case ExprKind::Number: {
      // Whole numbers up to 2147483647 are Long; any other number is Double.
      if (isLongLiteral(e->text)) {
        e->type = dbLong;
        return;
      }
      e->type = dbDouble;
      // SQLite would read a number beyond the range of a Double as infinity.
      bool ok = false;
      const double d = e->text.toDouble(&ok);
      if (!ok || !std::isfinite(d))
        raise(Err::Overflow, QStringLiteral("Overflow: the number %1 is too large.").arg(textOf(e)));
      return;
    }
    case ExprKind::String:
      e->type = dbText;
      return;
    case ExprKind::Date:
      e->type = dbDate;
      return;
    case ExprKind::Bool:
      e->type = dbBoolean;
      return;
    case ExprKind::Null:
      e->type = dbUnknown;
      return;
    case ExprKind::Name:
      resolveName(e, sc, cl);
      return;
    case ExprKind::Call:
      for (Expr* x : e->list) bindExpr(x, sc, cl);
      e->type = functionType(e);
      return;
    case ExprKind::Aggregate: {
      // The argument is bound with aggregates forbidden, so Sum(Count(x)) raises.
      if (!cl.aggregates)
        raise(Err::AggregateNotAllowed,
              QStringLiteral("Cannot have aggregate function in %1 (%2).").arg(QLatin1String(cl.name), textOf(e)));
      // Marks the SELECT of the current scope, so an aggregate inside a subquery marks only the
      // subquery.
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
      // Not is Boolean; negation keeps a numeric type and makes any other Unknown.
      e->type = e->op == Op::Not ? dbBoolean : (classOf(e->a->type) == Cls::Number ? e->a->type : dbUnknown);
      return;
    case ExprKind::Binary: {
      bindExpr(e->a, sc, cl);
      bindExpr(e->b, sc, cl);
      const DataType ta = e->a->type;
      const DataType tb = e->b->type;
      switch (e->op) {
        case Op::Add:
          // Exactly one date operand gives Date; 'a' + 'b' is Text; two dates or 'a' + 1 go to
          // numericResult and come out Unknown.
          if ((ta == dbDate) != (tb == dbDate))
            e->type = dbDate;
          else if (classOf(ta) == Cls::Text && classOf(tb) == Cls::Text)
            e->type = dbText;
          else
            e->type = numericResult(ta, tb);
          return;
        case Op::Sub:
          // Date - date is Double; date - number and Null - date are Date; number - date raises.
          if (ta == dbDate && tb == dbDate)
            e->type = dbDouble;
          else if (ta == dbDate || (tb == dbDate && e->a->kind == ExprKind::Null))
            e->type = dbDate;  // Null - date is Null
          else if (tb == dbDate)
            raise(
                Err::NotSupported,
                QStringLiteral("Operation is not supported: subtracting a date from a number ('%1').").arg(textOf(e)));
          else
            e->type = numericResult(ta, tb);
          return;
        case Op::Mul:
          e->type = numericResult(ta, tb);
          return;
        case Op::Div:
        case Op::Pow:
          e->type = dbDouble;
          return;
        case Op::IntDiv:
        case Op::Mod:
          e->type = dbLong;
          return;
        case Op::Concat:
          e->type = dbText;
          return;
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge:
          comparable(e, {e->a, e->b});
          e->type = dbBoolean;
          return;
        default:
          // The remaining binary operators all give Boolean.
          e->type = dbBoolean;
          return;
      }
    }
    case ExprKind::Between:
      bindExpr(e->a, sc, cl);
      bindExpr(e->b, sc, cl);
      bindExpr(e->c, sc, cl);
      // All three operands are checked together.
      comparable(e, {e->a, e->b, e->c});
      e->type = dbBoolean;
      return;
    case ExprKind::InList:
      bindExpr(e->a, sc, cl);
      // IN lists get no text-and-number check.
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
      // The subquery is bound with this scope as parent, so it sees the outer columns.
      bindQuery(e->query, &sc);
      // Only EXISTS may select more than one column.
      if (e->kind != ExprKind::Exists && e->query->outputs->size() != 1)
        raise(Err::SubqueryFields,
              QStringLiteral("You have written a subquery that can return more than one field without using "
                             "the EXISTS reserved word in the main query's FROM clause. Revise the SELECT "
                             "statement of the subquery to request only one field."));
      // A scalar subquery takes its one output's type; IN and EXISTS are Boolean.
      e->type = e->kind == ExprKind::Subquery ? (*e->query->outputs)[0].type : dbBoolean;
      return;
    }
  }
}

// Resolves a column against a given list of sources, without scopes, aliases or parameters: a miss
// gives false instead of a parameter, ambiguity still raises, and t.field stops at the first
// source named t.
bool Binder::bindTargetColumn(Expr* e, TableRef* const* sources, size_t count) {
  if (e->parts.size == 1) {
    TableRef* found = nullptr;
    int col = -1;
    for (size_t k = 0; k < count; ++k) {
      TableRef* src = sources[k];
      const int c = findColumn(src, e->parts[0]);
      if (c < 0) continue;
      if (found)
        raise(Err::AmbiguousField,
              QStringLiteral("The specified field '%1' could refer to more than one table listed in the FROM "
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

}  // namespace Jet::Sql
