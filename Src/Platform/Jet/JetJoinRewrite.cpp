// The rewriting of nested joins as left-deep join sequences.
#include "JetJoinRewrite.h"

#include <algorithm>

namespace Jet::Sql {
namespace {

// Whether a condition names a column of one of `tables` (a sub-query in it
// counts as naming anything).
bool mentions(const Expr* e, const std::vector<TableRef*>& tables) {
  if (!e) return false;
  switch (e->kind) {
    case ExprKind::Subquery:
    case ExprKind::Exists:
    case ExprKind::InQuery:
      return true;
    case ExprKind::Name:
      if (e->bind == Bind::Alias) return mentions(e->alias->expr, tables);
      return e->bind == Bind::Column && std::find(tables.begin(), tables.end(), e->source) != tables.end();
    default:
      break;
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

}  // namespace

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

}  // namespace Jet::Sql
