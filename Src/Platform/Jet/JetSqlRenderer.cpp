// The rendering of a bound statement tree as SQLite SQL: operators as Jet
// evaluates them, text compared and sorted without regard to case, nested
// joins flattened where SQLite would hide their tables.
#include "JetSqlRenderer.h"

#include "JetFunctionTable.h"
#include "JetSqlLexer.h"
#include "JetText.h"

#include <optional>

namespace Jet::Sql {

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
    if (omitted && std::find(omitted->begin(), omitted->end(), s.leaf) != omitted->end()) continue;
    switch (s.type) {
      case JoinType::None:
        break;
      case JoinType::Inner:
        out_ += " INNER JOIN ";
        break;
      case JoinType::Left:
        out_ += " LEFT JOIN ";
        break;
      case JoinType::Right:
        out_ += " RIGHT JOIN ";
        break;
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

// A text column LIKE a pattern with a fixed beginning ('han*'): the range of
// that beginning in the collation's order comes first, so SQLite reads an
// index on the column instead of every row; LIKE decides within the range,
// unless the range holds only texts that match (a beginning and '*': then a
// count or the keys of the rows come from the index alone, with no call per row).
bool Renderer::prefixRange(const Expr* e) {
  const Expr* text = e->a;
  const Expr* pattern = e->b;
  if (text->kind != ExprKind::Name || text->bind != Bind::Column || classOf(text->type) != Cls::Text) return false;
  if (pattern->kind != ExprKind::String) return false;
  QString lower, upper;
  bool whole = false;
  if (!Jet::Text::likePrefixRange(stringValue(pattern->text), lower, upper, &whole)) return false;
  out_ += '(';
  expr(text, kRelation);
  out_ += " >= ";
  appendStringValue(out_, lower);
  out_ += " COLLATE JETNOCASE AND ";
  expr(text, kRelation);
  out_ += " < ";
  appendStringValue(out_, upper);
  out_ += " COLLATE JETNOCASE";
  if (!whole) {
    out_ += " AND ";
    expr(text, kRelation);
    out_ += " LIKE ";
    expr(pattern, kRelation);
  }
  out_ += ')';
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
      if (i > 0) unionOutputs_ = q->outputs;  // money where the first member gives money
      select(m->core, {}, Mode::Rows);
      unionOutputs_ = nullptr;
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

// A query that gives one row at most: an aggregate of all its rows.
bool Renderer::atMostOneRow(const Query* q) { return q->core && q->core->hasAggregate && q->core->groupBy.empty(); }

// A sub-query whose rows are only tested (IN, EXISTS): its order means
// nothing there (and SQLite cannot order it by the outer query's columns).
void Renderer::unorderedQuery(const Query* q) {
  if (q->core && q->core->top.isEmpty())
    select(q->core, {}, Mode::Rows);
  else
    query(q);
}

namespace {

// A negative number or True/False orders by a constant, as in Jet; SQLite
// would read the number it becomes as a column number.
bool constantOrder(const OrderItem* o) {
  if (o->ordinal > 0) return false;
  const Expr* e = o->expr;
  while (e->kind == ExprKind::Unary && e->op == Op::Neg) e = e->a;
  return e->kind == ExprKind::Bool || (e->kind == ExprKind::Number && e != o->expr);
}

bool ordersRows(Span<OrderItem*> order) {
  for (const OrderItem* o : order)
    if (!constantOrder(o)) return true;
  return false;
}

// The positional name of a column inside the rendering of TOP with ties.
void positional(Out& out, const char* stem, int n) {
  out += '"';
  out += stem;
  out.number(n);
  out += '"';
}

}  // namespace

void Renderer::selectList(const Select* s, Mode mode, bool positionalNames) {
  if (mode == Mode::Keys) {
    for (size_t i = 0; i < s->sources.size(); ++i) {
      if (i > 0) out_ += ", ";
      if (lookupParts && (*lookupParts)[i]) {
        out_ += "NULL";
      } else {
        appendIdent(out_, s->sources[i]->refName);
        out_ += ".rowid";
      }
      if (positionalNames) {
        out_ += " AS ";
        positional(out_, "jet_", static_cast<int>(i) + 1);
      }
    }
    return;
  }
  // A later member of a union gives its values in the kinds of the first one's columns.
  const std::vector<OutCol>* like = unionOutputs_;
  unionOutputs_ = nullptr;
  for (size_t i = 0; i < s->outputs.size(); ++i) {
    if (i > 0) out_ += ", ";
    const OutCol& c = s->outputs[i];
    const bool money = c.type == dbCurrency;
    if (like && i < like->size() && ((*like)[i].type == dbCurrency) != money) {
      out_ += money ? "(" : "jet_ccur(";
      outputValue(c);
      out_ += money ? " / 10000.0)" : ")";
    } else {
      outputValue(c);
    }
    out_ += " AS ";
    if (positionalNames)
      positional(out_, "jet_", static_cast<int>(i) + 1);
    else
      appendIdent(out_, c.name);
  }
}

namespace {

// The FROM items whose columns an expression reads (not looking into sub-queries).
void readSources(const Expr* e, std::vector<const TableRef*>& found) {
  if (!e) return;
  if (e->kind == ExprKind::Name) {
    if (e->bind == Bind::Alias) readSources(e->alias->expr, found);
    if (e->bind == Bind::Column && std::find(found.begin(), found.end(), e->source) == found.end())
      found.push_back(e->source);
    return;
  }
  readSources(e->a, found);
  readSources(e->b, found);
  readSources(e->c, found);
  for (const Expr* x : e->list) readSources(x, found);
}

}  // namespace

// DISTINCTROW gives each row of the selected tables once: over a join whose
// output reads the columns of some of its tables only, the rows are grouped by
// those tables' rows. Over one table, or when every table is read, it changes
// nothing. Empty when it changes nothing.
std::vector<const TableRef*> Renderer::distinctRowTables(const Select* s) const {
  std::vector<const TableRef*> read;
  if (!s->distinctRow || s->sources.size() < 2 || !s->groupBy.empty() || s->hasAggregate) return read;
  for (const OutCol& c : s->outputs) {
    if (c.expr)
      readSources(c.expr, read);
    else if (std::find(read.begin(), read.end(), c.source) == read.end())
      read.push_back(c.source);
  }
  std::vector<const TableRef*> tables;
  for (const TableRef* src : s->sources)  // in FROM order
    if (std::find(read.begin(), read.end(), src) != read.end()) tables.push_back(src);
  for (const TableRef* t : tables)
    if (!t->table) return {};  // a sub-query's rows have no rowid to tell them apart
  if (tables.empty() || tables.size() == s->sources.size()) return {};
  return tables;
}

void Renderer::filters(const Select* s) {
  where(s->where);
  const std::vector<const TableRef*> rows = distinctRowTables(s);
  for (size_t i = 0; i < rows.size(); ++i) {
    out_ += i == 0 ? " GROUP BY " : ", ";
    appendIdent(out_, rows[i]->refName);
    out_ += ".rowid";
  }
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
}

void Renderer::orderKey(const Select* s, const OrderItem* o) {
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

bool Renderer::sortsRows(Span<OrderItem*> order) { return ordersRows(order); }

void Renderer::orderKeys(const Select* s, Span<OrderItem*> order) {
  bool first = true;
  for (const OrderItem* o : order) {
    if (constantOrder(o)) continue;
    if (!first) out_ += ", ";
    first = false;
    orderKey(s, o);
  }
}

void Renderer::select(const Select* s, Span<OrderItem*> order, Mode mode, int keyBase) {
  if (mode != Mode::Row && mode != Mode::Block && !s->top.isEmpty() && ordersRows(order)) {
    topWithTies(s, order, mode);
    return;
  }
  const auto lookedUp = [&](size_t i) { return lookupParts && (*lookupParts)[i]; };
  if (mode == Mode::After) {
    // The FROM and WHERE of the keys of a one-table statement without order,
    // limit or grouping, for its rows after a given rowid in rowid order; the
    // reader writes its own select list before it. Nothing for other statements.
    if (s->sources.size() != 1 || !s->top.isEmpty() || s->having || ordersRows(order) || !distinctRowTables(s).empty())
      return;
    from(s);
    out_ += " WHERE ";
    if (s->where) {
      out_ += '(';
      expr(s->where, kNone);
      out_ += ") AND ";
    }
    appendIdent(out_, s->sources[0]->refName);
    out_ += ".rowid > ?";
    out_.number(keyBase + 1);
    out_ += " ORDER BY ";
    appendIdent(out_, s->sources[0]->refName);
    out_ += ".rowid LIMIT ?";
    out_.number(keyBase + 2);
    return;
  }
  if (mode == Mode::Count) {
    out_ += "SELECT count(*)";
    from(s);
    where(s->where);
    return;
  }
  out_ += "SELECT ";
  if (mode == Mode::Block) {
    for (size_t i = 0; i < s->sources.size(); ++i)
      if (!lookedUp(i)) {
        appendIdent(out_, s->sources[i]->refName);
        out_ += ".rowid, ";
        break;
      }
    selectList(s, Mode::Rows, false);
    from(s);
    return;
  }
  if (s->distinct) out_ += "DISTINCT ";
  selectList(s, mode, false);
  if (mode == Mode::Row)
    for (size_t i = 0; i < s->sources.size(); ++i)
      if (lookedUp(i)) {
        out_ += ", ";
        appendIdent(out_, s->sources[i]->refName);
        out_ += ".rowid";
      }
  from(s);
  if (mode == Mode::Row) {
    int bound = 0;
    for (size_t i = 0; i < s->sources.size(); ++i) {
      if (lookedUp(i)) continue;
      out_ += bound == 0 ? " WHERE " : " AND ";
      appendIdent(out_, s->sources[i]->refName);
      out_ += ".rowid IS ?";
      out_.number(keyBase + ++bound);
    }
    return;
  }
  filters(s);
  if (ordersRows(order)) {
    out_ += " ORDER BY ";
    orderKeys(s, order);
  }
  if (!s->top.isEmpty()) {
    out_ += " LIMIT ";
    out_ += s->top;
  }
}

// TOP n under an ORDER BY gives every row that ties with the n-th, as Jet
// does: the rows are ranked by the ORDER BY (rank() counts the rows before
// a row's equals) and those ranked n or better kept, in rank order. The
// columns go through the ranking under positional names. Rows of DISTINCT
// are made distinct first and ranked after, by their sort keys carried along.
void Renderer::topWithTies(const Select* s, Span<OrderItem*> order, Mode mode) {
  const size_t columns = mode == Mode::Keys ? s->sources.size() : s->outputs.size();
  out_ += "SELECT ";
  for (size_t i = 0; i < columns; ++i) {
    if (i > 0) out_ += ", ";
    positional(out_, "jet_", static_cast<int>(i) + 1);
    if (mode == Mode::Rows) {
      out_ += " AS ";
      appendIdent(out_, s->outputs[i].name);
    }
  }
  out_ += " FROM (SELECT ";
  if (s->distinct) {
    out_ += "*, rank() OVER (ORDER BY ";
    int k = 0;
    for (const OrderItem* o : order) {
      if (constantOrder(o)) continue;
      if (k > 0) out_ += ", ";
      positional(out_, "jet_key", ++k);
      const DataType type = o->ordinal > 0 ? s->outputs[static_cast<size_t>(o->ordinal - 1)].type : o->expr->type;
      if (!knownNonText(type)) out_ += " COLLATE JETNOCASE";
      if (o->desc) out_ += " DESC";
    }
    out_ += ") AS \"jet_rank\" FROM (SELECT DISTINCT ";
    selectList(s, mode, true);
    k = 0;
    for (const OrderItem* o : order) {
      if (constantOrder(o)) continue;
      out_ += ", ";
      if (o->ordinal > 0)
        outputValue(s->outputs[static_cast<size_t>(o->ordinal - 1)]);
      else
        expr(o->expr, kNone);
      out_ += " AS ";
      positional(out_, "jet_key", ++k);
    }
    from(s);
    filters(s);
    out_ += ')';
  } else {
    selectList(s, mode, true);
    out_ += ", rank() OVER (ORDER BY ";
    orderKeys(s, order);
    out_ += ") AS \"jet_rank\"";
    from(s);
    filters(s);
  }
  out_ += ") WHERE \"jet_rank\" <= ";
  out_ += s->top;
  out_ += " ORDER BY \"jet_rank\"";
}

void Renderer::number(const Expr* e, int precedence) {
  if (e->type == dbCurrency) {
    realOf(e, precedence);
  } else if (e->type == dbText || e->type == dbMemo) {
    out_ += helper(Helper::Num).sqlName;
    out_ += '(';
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
    realOf(a, kNone);
  }
  out_ += ')';
}

namespace {

bool isMoney(const Expr* e) { return e->type == dbCurrency; }

// A number literal (negated or not) as ten-thousandths, when it is one exactly
// and within the range.
std::optional<qint64> literalUnits(const Expr* e) {
  bool negative = false;
  if (e->kind == ExprKind::Unary && e->op == Op::Neg && e->a->kind == ExprKind::Number) {
    negative = true;
    e = e->a;
  }
  if (e->kind != ExprKind::Number) return std::nullopt;
  const qsizetype point = e->text.indexOf(u'.');
  if (point >= 0)
    for (qsizetype i = point + 5; i < e->text.size(); ++i)
      if (e->text[i] != u'0') return std::nullopt;
  return moneyFromText(negative ? u'-' + e->text.toString() : e->text.toString());
}

// An operand that can be compared as ten-thousandths without losing its value
// (a parameter of no declared type: the amount it is given).
bool unitsExact(const Expr* e) {
  switch (e->type) {
    case dbCurrency:
    case dbByte:
    case dbInteger:
    case dbLong:
      return true;
    case dbUnknown:
      return e->kind == ExprKind::Name && e->bind == Bind::Param;
    default:
      return e->kind == ExprKind::Null || literalUnits(e).has_value();
  }
}

}  // namespace

void Renderer::unitsOf(const Expr* e) {
  if (isMoney(e)) {
    expr(e, kNone);
  } else if (const auto units = literalUnits(e)) {
    if (*units < 0) out_ += '(';
    out_.number(*units);
    if (*units < 0) out_ += ')';
  } else if (e->kind == ExprKind::Null) {
    out_ += "NULL";
  } else {
    out_ += "jet_ccur(";
    expr(e, kNone);
    out_ += ')';
  }
}

void Renderer::realOf(const Expr* e, int prec) {
  if (!isMoney(e)) return expr(e, prec);
  out_ += '(';
  expr(e, kMul);
  out_ += " / 10000.0)";
}

void Renderer::comparedOperand(const Expr* e, bool units, int prec) {
  if (units)
    unitsOf(e);
  else
    realOf(e, prec);
}

void Renderer::callExpr(const Expr* e) {
  out_ += e->function->sqlName;
  out_ += '(';
  for (int i = 0; i < e->list.size; ++i) {
    if (i > 0) out_ += ", ";
    realOf(e->list[i], kNone);
  }
  out_ += ')';
}

bool Renderer::moneyExpr(const Expr* e) {
  switch (e->kind) {
    case ExprKind::Unary:
      if (e->op != Op::Neg) return false;
      out_ += helper(Helper::MoneySub).sqlName;
      out_ += "(0, ";
      unitsOf(e->a);
      out_ += ')';
      return true;
    case ExprKind::Binary: {
      Helper h;
      switch (e->op) {
        case Op::Add:
          h = Helper::MoneyAdd;
          break;
        case Op::Sub:
          h = Helper::MoneySub;
          break;
        case Op::Mul:
          h = Helper::MoneyMul;
          break;
        default:
          return false;
      }
      out_ += helper(h).sqlName;
      out_ += '(';
      unitsOf(e->a);
      out_ += ", ";
      unitsOf(e->b);
      out_ += ')';
      return true;
    }
    case ExprKind::Call: {
      const Fn::Impl impl = e->function->impl;
      if (impl == Fn::fnCCur) {
        if (isMoney(e->list[0])) {
          expr(e->list[0], kNone);
        } else {
          out_ += e->function->sqlName;
          out_ += '(';
          expr(e->list[0], kNone);
          out_ += ')';
        }
      } else if (impl == Fn::fnNz || impl == Fn::fnAbs) {
        // Exact: the amounts pass through.
        out_ += impl == Fn::fnAbs ? std::string_view("abs(") : e->function->sqlName;
        if (impl != Fn::fnAbs) out_ += '(';
        for (int i = 0; i < e->list.size; ++i) {
          if (i > 0) out_ += ", ";
          unitsOf(e->list[i]);
        }
        out_ += ')';
      } else if (impl == Fn::fnIIf) {
        out_ += e->function->sqlName;
        out_ += '(';
        expr(e->list[0], kNone);
        out_ += ", ";
        unitsOf(e->list[1]);
        out_ += ", ";
        unitsOf(e->list[2]);
        out_ += ')';
      } else {
        // Int, Fix, Round ...: on the amount, the result back in ten-thousandths.
        out_ += "jet_ccur(";
        callExpr(e);
        out_ += ')';
      }
      return true;
    }
    case ExprKind::Aggregate:
      if (e->aggregate->result != AggregateResult::Average) return false;
      out_ += kMoneyAverage.sqlName;
      out_ += '(';
      expr(e->a, kNone);
      out_ += ')';
      return true;
    default:
      return false;
  }
}

void Renderer::concatOperands(const Expr* e, bool& first) {
  if (e->kind == ExprKind::Binary && e->op == Op::Concat) {
    concatOperands(e->a, first);
    concatOperands(e->b, first);
    return;
  }
  if (!first) out_ += ", ";
  first = false;
  if (isMoney(e)) {
    out_ += helper(Helper::MoneyText).sqlName;
    out_ += '(';
    expr(e, kNone);
    out_ += ')';
    return;
  }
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
  const bool nocase =
      !knownNonText(a->type) && !knownNonText(b->type) && a->kind != ExprKind::Null && b->kind != ExprKind::Null;
  const bool equality = e->op == Op::Eq || e->op == Op::Ne;
  const int prec = equality ? kEquality : kRelation;
  // Money against money or a whole number: as ten-thousandths (an index on the
  // amount serves); against anything else, as plain numbers.
  const bool money = isMoney(a) || isMoney(b);
  const bool units = money && unitsExact(a) && unitsExact(b);
  if (money)
    comparedOperand(a, units, prec);
  else
    expr(a, prec);
  switch (e->op) {
    case Op::Eq:
      out_ += " = ";
      break;
    case Op::Ne:
      out_ += " <> ";
      break;
    case Op::Lt:
      out_ += " < ";
      break;
    case Op::Gt:
      out_ += " > ";
      break;
    case Op::Le:
      out_ += " <= ";
      break;
    default:
      out_ += " >= ";
      break;
  }
  if (money)
    comparedOperand(b, units, prec + 1);
  else if (nocase)
    collated(b);
  else
    expr(b, prec + 1);
}

namespace {

// + - * / with a text operand and no date: written as a helper call that gives
// Null for a Null operand before it turns the text into a number. Two texts
// joined by + stay SQLite's ||, which passes Null through by itself.
const FunctionSpec* textArithmetic(const Expr* e) {
  if (e->kind != ExprKind::Binary) return nullptr;
  const Cls a = classOf(e->a->type);
  const Cls b = classOf(e->b->type);
  if ((a != Cls::Text && b != Cls::Text) || a == Cls::Date || b == Cls::Date) return nullptr;
  switch (e->op) {
    case Op::Add:
      return a == Cls::Text && b == Cls::Text ? nullptr : &helper(Helper::Add);
    case Op::Sub:
      return &helper(Helper::Sub);
    case Op::Mul:
      return &helper(Helper::Mul);
    case Op::Div:
      return &helper(Helper::Div);
    default:
      return nullptr;
  }
}

// A number literal other than 0 (a divisor that needs no check).
bool nonZeroNumber(const Expr* e) {
  if (e->kind != ExprKind::Number) return false;
  for (QChar c : e->text) {
    if (c == u'e' || c == u'E') break;
    if (c >= u'1' && c <= u'9') return true;
  }
  return false;
}

int precedenceOf(const Expr* e) {
  switch (e->kind) {
    case ExprKind::Unary:
      return e->op == Op::Not ? kNot : kUnary;
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InQuery:
    case ExprKind::IsNull:
      return kEquality;
    case ExprKind::Like:
      return kEquality;
    case ExprKind::Binary:
      switch (e->op) {
        case Op::Or:
        case Op::Imp:
          return kOr;
        case Op::And:
          return kAnd;
        case Op::Eq:
        case Op::Ne:
        case Op::Xor:
        case Op::Eqv:
          return kEquality;
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge:
          return kRelation;
        case Op::Add:
        case Op::Sub:
          if (e->a->type == dbDate || e->b->type == dbDate || textArithmetic(e)) return kPrimary;
          if (e->op == Op::Add && classOf(e->a->type) == Cls::Text && classOf(e->b->type) == Cls::Text) return kConcat;
          return kAdd;
        case Op::Mul:
        case Op::Div:
          return textArithmetic(e) ? kPrimary : kMul;
        default:
          return kPrimary;  // rendered as function calls
      }
    default:
      return kPrimary;
  }
}
}  // namespace

void Renderer::expr(const Expr* e, int prec) {
  if (e->truthTest) {
    out_ += helper(Helper::Truth).sqlName;
    out_ += '(';
    plainExpr(e, kNone);
    out_ += ')';
    return;
  }
  plainExpr(e, prec);
}

void Renderer::plainExpr(const Expr* e, int prec) {
  if (e->kind == ExprKind::Name && e->bind == Bind::Alias) {
    expr(e->alias->expr, prec);
    return;
  }
  if (isMoney(e) && moneyExpr(e)) return;
  int own = precedenceOf(e);
  if (e->kind == ExprKind::Like && dialect_.wildcards == Wildcards::Ansi) own = e->negated ? kNot : kPrimary;
  const bool paren = own < prec;
  if (paren) out_ += '(';
  switch (e->kind) {
    case ExprKind::Number:
      out_ += e->text;
      break;
    case ExprKind::String:
      appendStringToken(out_, e->text);
      break;
    case ExprKind::Date:
      appendStringValue(out_, e->dateText);
      break;
    case ExprKind::Bool:
      out_ += e->boolValue ? u'1' : u'0';
      break;
    case ExprKind::Null:
      out_ += "NULL";
      break;
    case ExprKind::Name:
      nameExpr(e);
      break;
    case ExprKind::Call:
      callExpr(e);
      break;
    case ExprKind::Aggregate:
      aggregateExpr(e);
      break;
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
      binaryExpr(e, own);
      break;
    case ExprKind::Between:
      betweenExpr(e);
      break;
    case ExprKind::InList:
      inListExpr(e);
      break;
    case ExprKind::InQuery:
      inQueryExpr(e);
      break;
    case ExprKind::Exists:
      out_ += "EXISTS (";
      unorderedQuery(e->query);
      out_ += ')';
      break;
    case ExprKind::Subquery:
      subqueryExpr(e);
      break;
    case ExprKind::IsNull:
      expr(e->a, kRelation);
      out_ += e->negated ? " IS NOT NULL" : " IS NULL";
      break;
    case ExprKind::Like:
      likeExpr(e);
      break;
  }
  if (paren) out_ += ')';
}

void Renderer::nameExpr(const Expr* e) {
  if (e->bind == Bind::Column) {
    columnRef(e->source, e->column);
  } else if (e->bind != Bind::Param) {
    Engine::raise(
        Err::Reserved,
        QStringLiteral("Internal error: the name '%1' was not resolved.").arg(e->src->mid(e->pos, e->end - e->pos)),
        cx_.sql);
  } else {
    out_ += '?';
    out_.number(cx_.params[static_cast<size_t>(e->param)].number);
  }
}

void Renderer::aggregateExpr(const Expr* e) {
  out_ += e->aggregate->sqlName;
  out_ += '(';
  if (e->a && isMoney(e->a) && !isMoney(e) && e->aggregate->result != AggregateResult::Long)
    realOf(e->a, kNone);  // StDev, Var: on the amounts
  else if (e->a)
    expr(e->a, kNone);
  else
    out_ += '*';
  out_ += ')';
}

void Renderer::binaryExpr(const Expr* e, int own) {
  if (const FunctionSpec* h = textArithmetic(e)) {
    function(h->sqlName, {e->a, e->b});
    return;
  }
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
    case Op::Ge:
      comparison(e);
      break;
    case Op::Add:
    case Op::Sub:
      sumExpr(e, own);
      break;
    case Op::Mul:
      number(e->a, kMul);
      out_ += " * ";
      number(e->b, kMul + 1);
      break;
    case Op::Div:
      if (nonZeroNumber(e->b)) {
        out_ += "CAST(";
        number(e->a, kNone);
        out_ += " AS REAL) / ";
        number(e->b, kMul + 1);
      } else {
        function(helper(Helper::Div).sqlName, {e->a, e->b});  // by zero: an error, not SQLite's Null
      }
      break;
    case Op::IntDiv:
      function(helper(Helper::IntDiv).sqlName, {e->a, e->b});
      break;
    case Op::Mod:
      function(helper(Helper::Mod).sqlName, {e->a, e->b});
      break;
    case Op::Pow:
      function(helper(Helper::Pow).sqlName, {e->a, e->b});
      break;
    case Op::Concat: {
      out_ += helper(Helper::Concat).sqlName;
      out_ += '(';
      bool first = true;
      concatOperands(e, first);
      out_ += ')';
      break;
    }
    default:
      break;
  }
}

// + and -: days added to a date, the days between two dates, text joined (+ of
// two texts), or numbers.
void Renderer::sumExpr(const Expr* e, int own) {
  const bool da = e->a->type == dbDate;
  const bool db = e->b->type == dbDate;
  if (da && db) {
    function(helper(Helper::DateDiffDays).sqlName, {e->a, e->b});
  } else if (da || db) {
    const Expr* date = da ? e->a : e->b;
    const Expr* days = da ? e->b : e->a;
    out_ += helper(Helper::DateAddDays).sqlName;
    out_ += '(';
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
}

// The operand that BETWEEN or IN tests: money compared in ten-thousandths or as
// amounts, text without regard to case, anything else as it is.
void Renderer::testedOperand(const Expr* a, bool money, bool units, bool nocase) {
  if (money)
    comparedOperand(a, units, kRelation);
  else if (nocase)
    collated(a);
  else
    expr(a, kRelation);
}

void Renderer::betweenExpr(const Expr* e) {
  const bool nocase = !knownNonText(e->a->type) && !knownNonText(e->b->type) && !knownNonText(e->c->type);
  const bool money = isMoney(e->a) || isMoney(e->b) || isMoney(e->c);
  const bool units = money && unitsExact(e->a) && unitsExact(e->b) && unitsExact(e->c);
  testedOperand(e->a, money, units, nocase);
  out_ += e->negated ? " NOT BETWEEN " : " BETWEEN ";
  if (money) {
    comparedOperand(e->b, units, kRelation);
    out_ += " AND ";
    comparedOperand(e->c, units, kRelation);
    return;
  }
  expr(e->b, kRelation);
  out_ += " AND ";
  expr(e->c, kRelation);
}

void Renderer::inListExpr(const Expr* e) {
  bool nocase = !knownNonText(e->a->type);
  bool money = isMoney(e->a);
  bool units = unitsExact(e->a);
  for (const Expr* x : e->list) {
    nocase = nocase && !knownNonText(x->type);
    money = money || isMoney(x);
    units = units && unitsExact(x);
  }
  units = units && money;
  testedOperand(e->a, money, units, nocase);
  out_ += e->negated ? " NOT IN (" : " IN (";
  for (int i = 0; i < e->list.size; ++i) {
    if (i > 0) out_ += ", ";
    if (money)
      comparedOperand(e->list[i], units, kNone);
    else
      expr(e->list[i], kNone);
  }
  out_ += ')';
}

void Renderer::inQueryExpr(const Expr* e) {
  const DataType listed = (*e->query->outputs)[0].type;
  const bool nocase = !knownNonText(e->a->type) && !knownNonText(listed);
  if (listed == dbCurrency)
    unitsOf(e->a);  // the sub-query gives ten-thousandths
  else if (isMoney(e->a))
    realOf(e->a, kRelation);
  else if (nocase)
    collated(e->a);
  else
    expr(e->a, kRelation);
  out_ += e->negated ? " NOT IN (" : " IN (";
  unorderedQuery(e->query);
  out_ += ')';
}

void Renderer::subqueryExpr(const Expr* e) {
  if (atMostOneRow(e->query)) {
    out_ += '(';
    query(e->query);
    out_ += ')';
  } else {
    // A value, not a list: a second row fails (3354) instead of being dropped.
    out_ += "(WITH jet_rows(v) AS (";
    query(e->query);
    out_ += ") SELECT jet_one(v) FROM jet_rows)";
  }
}

void Renderer::likeExpr(const Expr* e) {
  if (dialect_.wildcards == Wildcards::Ansi) {
    if (e->negated) out_ += "NOT ";
    function("jet_like_ansi", {e->b, e->a});
  } else if (e->negated || !prefixRange(e)) {
    expr(e->a, kRelation);
    out_ += e->negated ? " NOT LIKE " : " LIKE ";
    expr(e->b, kRelation);
  }
}

}  // namespace Jet::Sql
