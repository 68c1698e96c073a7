// Jet::translate: a statement parsed, bound and rendered; the queries and the
// changes of rows (SELECT, INSERT, UPDATE, DELETE).
#include "JetTranslate.h"

#include "JetDateTime.h"
#include "JetFunctionTable.h"
#include "JetJoinRewrite.h"
#include "JetSqlLexer.h"
#include "JetSqlParser.h"
#include "JetStatement.h"
#include "JetValues.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Jet::Sql {

namespace {

// The value of a literal (a minus sign before a number included), as a
// recordset's field would be given it; nothing for any other expression.
std::optional<QVariant> literalValue(const Expr* e) {
  bool negative = false;
  if (e->kind == ExprKind::Unary && e->op == Op::Neg && e->a->kind == ExprKind::Number) {
    negative = true;
    e = e->a;
  }
  switch (e->kind) {
    case ExprKind::Null:
      return QVariant();
    case ExprKind::Bool:
      return QVariant(e->boolValue);
    case ExprKind::Date:
      return literalOf(e->kind, e->dateText, false);
    case ExprKind::String:
    case ExprKind::Number:
      return literalOf(e->kind, e->text, negative);
    default:
      return std::nullopt;
  }
}

// The digits of a number literal (a minus sign before it included).
QString numberText(const Expr* e) {
  if (e->kind == ExprKind::Unary && e->op == Op::Neg) return u'-' + e->a->text.toString();
  return e->text.toString();
}

// A value converted for a field, as an SQLite literal by the storage rules.
void appendStored(Out& out, const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    out += "NULL";
    return;
  }
  if (auto units = moneyUnits(v)) {
    out.number(*units);
    return;
  }
  switch (v.typeId()) {
    case QMetaType::Bool:
      out += v.toBool() ? '1' : '0';
      return;
    case QMetaType::LongLong:
      out.number(v.toLongLong());
      return;
    case QMetaType::Double: {
      const QByteArray d = QByteArray::number(v.toDouble(), 'g', 17);
      out += std::string_view(d.constData(), static_cast<size_t>(d.size()));
      return;
    }
    case QMetaType::QDateTime:
      appendStringValue(out, DateText::fromDateTime(v.toDateTime()));
      return;
    case QMetaType::QByteArray: {
      const QByteArray hex = v.toByteArray().toHex();
      out += "X'";
      out += std::string_view(hex.constData(), static_cast<size_t>(hex.size()));
      out += '\'';
      return;
    }
    default:
      appendStringValue(out, v.toString());
      return;
  }
}

// Whether a value of type `from` is stored in a field of type `to` as it is.
bool storedAsItIs(DataType from, DataType to) {
  const auto whole = [](DataType t) { return t == dbByte || t == dbInteger || t == dbLong; };
  switch (to) {
    // A whole number fits a field of its own size or a larger one.
    case dbByte:
      return from == dbByte;
    case dbInteger:
      return from == dbByte || from == dbInteger;
    case dbLong:
      return whole(from);
    case dbCurrency:
      return from == dbCurrency;  // in ten-thousandths, as a money expression gives them
    case dbText:
    case dbMemo:
      return classOf(from) == Cls::Text || from == dbDate;  // dates are stored as text
    case dbBinary:
    case dbLongBinary:
    case dbGUID:
    case dbUnknown:
      return true;  // kept as they come
    default:
      return from != dbUnknown && from != dbCurrency && classOf(from) == classOf(to);
  }
}

// Whether a value of that type, computed by that expression, needs no check
// on its way into the field: a field's own value of a kind that fits, or any
// value for a field that is not a whole number (arithmetic on whole numbers
// can leave the field's range).
bool storedUnchecked(const Expr* e, DataType from, DataType to) {
  if (!storedAsItIs(from, to)) return false;
  if (to != dbByte && to != dbInteger && to != dbLong) return true;
  return !e || (e->kind == ExprKind::Name && e->bind == Bind::Column);
}

// Whether an expression reads only columns of `tables` (and no sub-query).
bool readsOnly(const Expr* e, const std::vector<const TableRef*>& tables) {
  if (!e) return true;
  switch (e->kind) {
    case ExprKind::Subquery:
    case ExprKind::Exists:
    case ExprKind::InQuery:
      return false;
    case ExprKind::Name:
      if (e->bind == Bind::Alias) return false;
      if (e->bind == Bind::Column) return std::find(tables.begin(), tables.end(), e->source) != tables.end();
      return true;
    default:
      break;
  }
  if (!readsOnly(e->a, tables) || !readsOnly(e->b, tables) || !readsOnly(e->c, tables)) return false;
  for (const Expr* x : e->list)
    if (!readsOnly(x, tables)) return false;
  return true;
}

// Whether an expression may read a column of `t` (a sub-query counts as reading it).
bool reads(const Expr* e, const TableRef* t) {
  if (!e) return false;
  switch (e->kind) {
    case ExprKind::Subquery:
    case ExprKind::Exists:
    case ExprKind::InQuery:
      return true;
    case ExprKind::Name:
      if (e->bind == Bind::Alias) return reads(e->alias->expr, t);
      return e->bind == Bind::Column && e->source == t;
    default:
      break;
  }
  if (reads(e->a, t) || reads(e->b, t) || reads(e->c, t)) return true;
  for (const Expr* x : e->list)
    if (reads(x, t)) return true;
  return false;
}

// Whether an expression is a column of `t` that no two rows share a value of:
// the counter that is its rowid, or a column of another kind than text (whose
// equality no collation widens) with a unique index of its own.
bool ownKey(const Expr* e, const TableRef* t) {
  if (e->kind != ExprKind::Name || e->bind != Bind::Column || e->source != t || !t->table || t->file || e->column < 0 ||
      static_cast<size_t>(e->column) >= t->table->columns.size())
    return false;
  const ColumnInfo& c = t->table->columns[static_cast<size_t>(e->column)];
  const QString name = foldName(c.name);
  if (!t->table->rowidColumn.isEmpty() && name == foldName(t->table->rowidColumn)) return true;
  if (c.type == dbText || c.type == dbMemo || c.type == dbUnknown) return false;
  for (const IndexInfo& i : t->table->indexes)
    if (i.unique && i.columns.size() == 1 && foldName(i.columns.front()) == name) return true;
  return false;
}

}  // namespace

// The value of a literal of the given kind: the token's text of a number or a
// string, the stored form of a date; as a recordset's field would be given it.
std::optional<QVariant> literalOf(ExprKind kind, QStringView text, bool negative) {
  switch (kind) {
    case ExprKind::String:
      return QVariant(stringValue(text));
    case ExprKind::Date:
      if (auto dt = DateText::parse(text.toString())) return QVariant(*dt);
      return std::nullopt;
    case ExprKind::Number: {
      bool whole = false;
      const qlonglong n = text.toLongLong(&whole);
      if (whole) return QVariant(negative ? -n : n);
      const double d = text.toDouble();  // the binder refused a number beyond a Double
      return QVariant(negative ? -d : d);
    }
    default:
      return std::nullopt;
  }
}

// What appendStored writes, as the value to bind in its place (the value SQLite
// reads from that literal); nothing for a value it would write otherwise.
std::optional<QVariant> boundStored(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QVariant();
  if (auto units = moneyUnits(v)) return QVariant(static_cast<qint64>(*units));
  switch (v.typeId()) {
    case QMetaType::Bool:
      return QVariant(static_cast<qint64>(v.toBool() ? 1 : 0));
    case QMetaType::LongLong:
      return QVariant(v.toLongLong());
    case QMetaType::Double: {
      const double d = v.toDouble();
      if (!std::isfinite(d)) return std::nullopt;
      // Written with 17 digits, a whole number below 1e17 has no point nor
      // exponent: SQLite reads it as an integer.
      if (d == std::trunc(d) && std::fabs(d) < 1e17) return QVariant(static_cast<qint64>(d));
      return QVariant(d);
    }
    case QMetaType::QDateTime:
      return QVariant(DateText::fromDateTime(v.toDateTime()));
    case QMetaType::QByteArray:
      return v;
    default:
      return QVariant(v.toString());
  }
}

// The key parts of a keyable SELECT that the others decide (Translation::lookupParts):
// in the join read left to right, a table joined by LEFT JOIN whose whole
// condition is its key equal to a value of the tables before it. Empty when none.
std::vector<bool> Translator::lookupParts(const Select* s) {
  if (s->from.size != 1 || s->sources.size() < 2) return {};
  std::vector<Step> steps;
  if (!flatten(s->from[0], steps)) return {};
  std::vector<bool> parts(s->sources.size(), false);
  bool any = false;
  std::vector<const TableRef*> before;
  for (const Step& step : steps) {
    const Expr* on = step.on;
    if (step.type == JoinType::Left && step.extras == 0 && on && on->kind == ExprKind::Binary && on->op == Op::Eq) {
      const Expr* other = ownKey(on->a, step.leaf) ? on->b : ownKey(on->b, step.leaf) ? on->a : nullptr;
      if (other && readsOnly(other, before)) {
        const auto at = std::find(s->sources.begin(), s->sources.end(), step.leaf);
        if (at != s->sources.end()) {
          parts[static_cast<size_t>(at - s->sources.begin())] = true;
          any = true;
        }
      }
    }
    before.push_back(step.leaf);
  }
  if (!any) return {};
  return parts;
}

void Translator::storeOpen() {
  out_ += helper(Helper::Store).sqlName;
  out_ += '(';
}

void Translator::storeClose(DataType from, DataType to) {
  out_ += ", ";
  out_.number(static_cast<int>(to));
  out_ += ", ";
  out_.number(static_cast<int>(from));
  out_ += ')';
}

void Translator::storedValue(const Expr* v, const ColumnInfo& field) {
  if (lifted_) {
    const bool negative = v->kind == ExprKind::Unary && v->op == Op::Neg && v->a->kind == ExprKind::Number;
    const Expr* literal = negative ? v->a : v;
    if (literal->kind == ExprKind::String || literal->kind == ExprKind::Number || literal->kind == ExprKind::Date) {
      lifted_->push_back({literal->kind, negative, field.type});
      out_ += '?';
      out_.number(static_cast<qint64>(lifted_->size()));
      return;
    }
  }
  if (auto literal = literalValue(v)) {
    // A number for money is read from its digits, exactly.
    if (field.type == dbCurrency && Jet::isNumberValue(*literal)) *literal = numberText(v);
    std::optional<QVariant> stored;
    try {
      stored = detail::tryConvertForField(*literal, field.type);
    } catch (const detail::FieldOverflow&) {
      raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow: %1 is beyond the range of the %2 field "
                                                      "'%3'.")
                                           .arg(Binder::textOf(v), typeName(field.type), field.name));
    }
    if (!stored)
      raise(Err::DataTypeConversion, QStringLiteral("Data type conversion error: %1 cannot be stored in the %2 field "
                                                    "'%3'.")
                                         .arg(Binder::textOf(v), typeName(field.type), field.name));
    if (!detail::fitsField(*stored, field.type))
      raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow: %1 does not fit the %2 field '%3'.")
                                           .arg(Binder::textOf(v), typeName(field.type), field.name));
    appendStored(out_, *stored);
    return;
  }
  // A parameter's value comes as the caller gives it, whatever its declared
  // type; but for money, bound in ten-thousandths.
  const DataType from = v->bind == Bind::Param && v->type != dbCurrency ? dbUnknown : v->type;
  if (storedUnchecked(v, from, field.type)) {
    render_.expr(v, kNone);
    return;
  }
  storeOpen();
  render_.expr(v, kNone);
  storeClose(from, field.type);
}

namespace {
DataType fieldTypeOf(DdlType t) {
  switch (t) {
    case DdlType::Text:
      return dbText;
    case DdlType::Memo:
      return dbMemo;
    case DdlType::Long:
      return dbLong;
    case DdlType::Short:
      return dbInteger;
    case DdlType::Byte:
      return dbByte;
    case DdlType::YesNo:
      return dbBoolean;
    case DdlType::DateTime:
      return dbDate;
    case DdlType::Currency:
      return dbCurrency;
    case DdlType::Double:
      return dbDouble;
    case DdlType::Single:
      return dbSingle;
    case DdlType::Counter:
      return dbLong;
    case DdlType::LongBinary:
      return dbLongBinary;
    case DdlType::Guid:
      return dbGUID;
    case DdlType::Decimal:
      return dbDecimal;
  }
  return dbUnknown;
}
}  // namespace

void Translator::storedDefault(const ColumnDef* c) {
  const DataType type = fieldTypeOf(c->type);
  const Expr* v = c->defaultValue;
  if (auto literal = literalValue(v)) {
    // Converted now, as a value written to the field would be: the file holds
    // the stored form, and a default that has none is refused with the table.
    // A number for money is read from its digits, exactly, in ten-thousandths.
    if (type == dbCurrency && Jet::isNumberValue(*literal)) *literal = numberText(v);
    std::optional<QVariant> stored;
    try {
      stored = detail::tryConvertForField(*literal, type);
    } catch (const detail::FieldOverflow&) {
      raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow: the default %1 is beyond the range of "
                                                      "the %2 field '%3'.")
                                           .arg(Binder::textOf(v), typeName(type), c->name));
    }
    if (!stored)
      raise(Err::DataTypeConversion, QStringLiteral("Data type conversion error: the default %1 cannot be stored in "
                                                    "the %2 field '%3'.")
                                         .arg(Binder::textOf(v), typeName(type), c->name));
    if (!detail::fitsField(*stored, type))
      raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow: the default %1 does not fit the %2 "
                                                      "field '%3'.")
                                           .arg(Binder::textOf(v), typeName(type), c->name));
    appendStored(out_, *stored);
    return;
  }
  // A constant expression: converted as it is written, on each new row.
  out_ += '(';
  if (storedAsItIs(v->type, type) && type != dbByte && type != dbInteger && type != dbLong) {
    render_.expr(v, kNone);
  } else {
    storeOpen();
    render_.expr(v, kNone);
    storeClose(v->type, type);
  }
  out_ += ')';
}

void Translator::liftComparedIn(Query* q) {
  if (q->core) {
    liftComparedIn(q->core->where);
    return;
  }
  for (Query* m : q->members) liftComparedIn(m);
}

void Translator::liftComparedIn(Expr* e) {
  if (!e) return;
  switch (e->kind) {
    case ExprKind::Unary:
      if (e->op == Op::Not) liftComparedIn(e->a);
      return;
    case ExprKind::Binary:
      switch (e->op) {
        case Op::And:
        case Op::Or:
          liftComparedIn(e->a);
          liftComparedIn(e->b);
          return;
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge:
          if (liftable(e->b, e->a))
            lift(e->b);
          else if (liftable(e->a, e->b))
            lift(e->a);
          return;
        default:
          return;
      }
    case ExprKind::Between:
      if (liftable(e->b, e->a)) lift(e->b);
      if (liftable(e->c, e->a)) lift(e->c);
      return;
    default:
      return;
  }
}

bool Translator::liftable(const Expr* literal, const Expr* column) const {
  if (column->kind != ExprKind::Name || column->bind != Bind::Column || literal->src != &cx_.sql) return false;
  switch (literal->kind) {
    case ExprKind::String:
      return classOf(column->type) == Cls::Text;
    case ExprKind::Number:
      // The binder types a whole number of the Long range Long (isLongLiteral).
      return literal->type == dbLong &&
             (column->type == dbByte || column->type == dbInteger || column->type == dbLong ||
              column->type == dbSingle || column->type == dbDouble);
    case ExprKind::Date:
      return column->type == dbDate;
    default:
      return false;
  }
}

void Translator::lift(Expr* literal) {
  ParamSlot p;
  p.key = QChar(1) + QString::number(literal->pos);  // no name folds to this
  p.firstSeq = literal->seq;
  cx_.params.push_back(std::move(p));
  const int slot = static_cast<int>(cx_.params.size() - 1);
  // The literal's type stays: the comparison is written as it was, with ?n in the literal's place.
  literal->kind = ExprKind::Name;
  literal->bind = Bind::Param;
  literal->param = slot;
  liftedSlots_.emplace_back(slot, literal->pos);
}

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

void Translator::refuseTwice(const Expr* const* columns, int count) {
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < i; ++j)
      if (columns[i]->source == columns[j]->source && columns[i]->column == columns[j]->column)
        raise(Err::DuplicateOutputDestination,
              QStringLiteral("Duplicate output destination '%1'.").arg(Binder::textOf(columns[i])));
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
    case StatementKind::SelectInto:
      selectStatement(st);
      break;
    case StatementKind::Insert:
      insertStatement(st);
      break;
    case StatementKind::Update:
      updateStatement(st);
      break;
    case StatementKind::Delete:
      deleteStatement(st);
      break;
    case StatementKind::CreateTable:
      createTable(st);
      break;
    case StatementKind::AlterTable:
      alterTable(st);
      break;
    case StatementKind::CreateIndex:
      createIndex(st);
      break;
    case StatementKind::DropTable:
    case StatementKind::DropIndex:
      dropStatement(st);
      break;
  }
  t_.readOnly = st->kind == StatementKind::Select;
  if (cx_.hasExternal) t_.externalFile = cx_.externalFile;
}

void Translator::selectStatement(Statement* st) {
  Query* q = st->query;
  binder_.bindQuery(q, nullptr);
  if (comparedAt_) liftComparedIn(q);
  numberParameters();
  if (comparedAt_) {
    comparedAt_->assign(t_.parameters.size(), -1);
    for (const auto& [slot, pos] : liftedSlots_)
      (*comparedAt_)[static_cast<size_t>(cx_.params[static_cast<size_t>(slot)].number - 1)] = pos;
  }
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
  if (!s || s->distinct || !s->groupBy.empty() || s->hasAggregate || s->sources.empty() || render_.nestedFrom) return;
  for (const TableRef* src : s->sources)
    if (!src->table) return;
  t_.keyable = true;
  for (const TableRef* src : s->sources) {
    t_.keyAliases << src->refName;
    t_.keyTables << src->table->name;
  }
  if (!s->from.empty()) {
    const TableRef* kept = s->from[0];
    while (kept->kind == TableRef::Join && kept->left && kept->right)
      kept = kept->join == JoinType::Right ? kept->right : kept->left;
    for (size_t i = 0; i < s->sources.size(); ++i)
      if (s->sources[i] == kept) t_.deletePart = static_cast<int>(i);
  }
  render_.select(s, q->order, Renderer::Mode::Keys);
  t_.keySql = out_.take();
  render_.select(s, q->order, Renderer::Mode::After, static_cast<int>(t_.parameters.size()));
  t_.keysAfterSql = out_.take();
  render_.select(s, {}, Renderer::Mode::Row, static_cast<int>(t_.parameters.size()));
  t_.rowSql = out_.take();
  // A plain count of the same FROM and WHERE gives the number of keys.
  const bool countable = s->top.isEmpty() && !s->distinct && !s->having && render_.distinctRowTables(s).empty();
  t_.orderedKeys = countable && Renderer::sortsRows(q->order);
  std::vector<bool> lookups = lookupParts(s);
  // Otherwise the key statement's rows are counted, but not sorted first;
  // with TOP the order decides which rows there are.
  const auto countKeys = [&] {
    if (countable) {
      render_.select(s, {}, Renderer::Mode::Count);
      t_.countSql = out_.take();
    } else if (s->top.isEmpty()) {
      render_.select(s, {}, Renderer::Mode::Keys);
      t_.countSql = "SELECT count(*) FROM (" + out_.take() + ')';
    }
  };
  if (lookups.empty()) {
    countKeys();
    return;
  }
  t_.lookupParts = lookups;
  render_.lookupParts = &lookups;
  // The keys need no looked-up table that only its own join reads: without
  // them, SQLite may read the keys from an index alone.
  std::vector<const TableRef*> omitted;
  if (render_.distinctRowTables(s).empty()) {
    std::vector<const Expr*> read{s->where, s->having};
    std::vector<const TableRef*> orderedBy;  // tables whose column "*" gave is ordered by number
    for (const Expr* g : s->groupBy) read.push_back(g);
    for (const OrderItem* o : q->order) {
      if (o->ordinal <= 0) {
        read.push_back(o->expr);
        continue;
      }
      const OutCol& c = s->outputs[static_cast<size_t>(o->ordinal - 1)];
      if (c.expr)
        read.push_back(c.expr);
      else
        orderedBy.push_back(c.source);
    }
    std::vector<Step> steps;
    flatten(s->from[0], steps);
    for (size_t i = 0; i < s->sources.size(); ++i) {
      const TableRef* leaf = s->sources[i];
      if (!lookups[i]) continue;
      bool needed = std::find(orderedBy.begin(), orderedBy.end(), leaf) != orderedBy.end();
      for (const Expr* e : read) needed = needed || reads(e, leaf);
      for (const Step& step : steps) {
        if (step.leaf == leaf) continue;
        needed = needed || reads(step.on, leaf);
        for (int k = 0; k < step.extras; ++k) needed = needed || reads(step.extra[k], leaf);
      }
      if (!needed) omitted.push_back(leaf);
    }
  }
  render_.omitted = &omitted;
  render_.select(s, q->order, Renderer::Mode::Keys);
  t_.lookupKeySql = out_.take();
  countKeys();
  render_.omitted = nullptr;
  render_.select(s, {}, Renderer::Mode::Row, static_cast<int>(t_.parameters.size()));
  t_.lookupRowSql = out_.take();
  if (std::count(lookups.begin(), lookups.end(), false) == 1 && t_.parameters.empty()) {
    render_.select(s, {}, Renderer::Mode::Block);
    t_.lookupBlockSql = out_.take();
  }
  render_.lookupParts = nullptr;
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
    raise(Err::ValueCountMismatch, QStringLiteral("Number of query values and destination fields are not the same."));
  };
  for (Expr* c : st->columns)
    if (!binder_.bindTargetColumn(c, &target, 1)) unknownField(Binder::textOf(c));
  refuseTwice(st->columns.data, st->columns.size);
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
        if (std::find(cols.begin(), cols.end(), c) != cols.end())
          raise(Err::DuplicateOutputDestination, QStringLiteral("Duplicate output destination '%1'.").arg(o.name));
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
  // The field each value goes to.
  auto field = [&](size_t i) -> const ColumnInfo& {
    return table->columns[cols.empty() ? i : static_cast<size_t>(cols[i])];
  };
  if (st->query) {
    const std::vector<OutCol>& outs = *st->query->outputs;
    bool convert = false;
    for (size_t i = 0; i < outs.size(); ++i)
      convert = convert || !storedUnchecked(outs[i].expr, outs[i].type, field(i).type);
    out_ += ' ';
    if (!convert) {
      render_.query(st->query);
    } else {
      // The rows of the query under names of their own, each value converted
      // for its field as it is written.
      out_ += "WITH \"jet_s\"(";
      for (size_t i = 0; i < outs.size(); ++i) {
        if (i > 0) out_ += ", ";
        out_ += "\"jet_v";
        out_.number(static_cast<qint64>(i) + 1);
        out_ += '"';
      }
      out_ += ") AS (";
      render_.query(st->query);
      out_ += ") SELECT ";
      for (size_t i = 0; i < outs.size(); ++i) {
        if (i > 0) out_ += ", ";
        const bool asItIs = storedUnchecked(outs[i].expr, outs[i].type, field(i).type);
        if (!asItIs) storeOpen();
        out_ += "\"jet_v";
        out_.number(static_cast<qint64>(i) + 1);
        out_ += '"';
        if (!asItIs) storeClose(outs[i].type, field(i).type);
      }
      out_ += " FROM \"jet_s\"";
    }
  } else {
    out_ += " VALUES (";
    for (int i = 0; i < st->values.size; ++i) {
      if (i > 0) out_ += ", ";
      storedValue(st->values[i], field(static_cast<size_t>(i)));
    }
    out_ += ')';
  }
  finishSql();
}

void Translator::updateStatement(Statement* st) {
  binder_.collectSources(st->fromItems, st->sources);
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
    if (target->table && target->table->columns[static_cast<size_t>(a->column->column)].autoIncrement)
      raise(Err::FieldNotUpdatable,
            QStringLiteral("Field cannot be updated: '%1' is a counter.").arg(Binder::textOf(a->column)));
  }
  {
    std::vector<const Expr*> written;
    written.reserve(static_cast<size_t>(st->sets.size));
    for (const Assignment* a : st->sets) written.push_back(a->column);
    refuseTwice(written.data(), static_cast<int>(written.size()));
  }
  if (!target->table) unsupported(QStringLiteral("UPDATE of a query ('%1')").arg(target->refName));
  for (Assignment* a : st->sets) binder_.bindExpr(a->value, sc, kSet);
  if (st->where) {
    binder_.bindExpr(st->where, sc, kWhere);
    binder_.criterion(st->where);
  }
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
      storedValue(st->sets[i]->value, target->table->columns[static_cast<size_t>(st->sets[i]->column->column)]);
    }
    render_.where(st->where);
    finishSql();
    return;
  }
  // Through a join: the new values are computed by a query over the join,
  // one row per target row (by rowid), and applied with UPDATE ... FROM.
  if (!render_.flatFrom(st->fromItems)) unsupported(QStringLiteral("UPDATE through nested outer joins"));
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
    storedValue(st->sets[i]->value, target->table->columns[static_cast<size_t>(st->sets[i]->column->column)]);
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
  binder_.collectSources(st->fromItems, st->sources);
  Scope sc{&st->sources, nullptr, nullptr};
  for (TableRef* t : st->fromItems) binder_.bindJoinConditions(t, sc);
  if (st->where) {
    binder_.bindExpr(st->where, sc, kWhere);
    binder_.criterion(st->where);
  }
  auto whichTable = [&]() {
    raise(Err::SpecifyDeleteTable, QStringLiteral("Specify the table containing the records you want to delete."));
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

}  // namespace Jet::Sql

namespace Jet {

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
