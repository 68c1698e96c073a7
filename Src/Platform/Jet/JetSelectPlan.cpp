// SELECT statements that differ in their compared literals only: their shape,
// the plan made for a shape, and the values each statement binds to it.
#include "JetSelectPlan.h"

#include "JetSqlLexer.h"
#include "JetSqlParser.h"
#include "JetTranslate.h"

namespace Jet {

namespace {

// Whole numbers of the Long range are a kind of their own: only they are lifted.
constexpr char16_t kOtherNumber = 7;

}  // namespace

std::optional<SelectShape> selectShape(const QString& sql) {
  using Sql::Tok;
  const QStringView text(sql);
  if (!startsWith(text, u"SELECT")) return std::nullopt;
  // The marks of left-out literals cannot stand in the text itself.
  for (QChar c : text)
    if (c.unicode() >= 1 && c.unicode() <= 8) return std::nullopt;
  thread_local std::vector<Sql::Token> tokens;
  Sql::tokenize(text, tokens, sql);
  SelectShape shape;
  shape.key.reserve(sql.size());
  int copied = 0;
  for (const Sql::Token& t : tokens) {
    if (t.type != Tok::String && t.type != Tok::Number && t.type != Tok::Date) continue;
    shape.key += text.mid(copied, t.pos - copied);
    const bool other = t.type == Tok::Number && !Sql::isLongLiteral(text.mid(t.pos, t.len));
    shape.key += QChar(other ? kOtherNumber : static_cast<char16_t>(1 + static_cast<int>(t.type)));
    copied = t.pos + t.len;
    shape.literals.push_back({t.pos, t.len, t.type, false});
  }
  if (shape.literals.empty()) return std::nullopt;
  shape.key += text.mid(copied);
  return shape;
}

SelectPlan planSelect(const QString& sql, const SelectShape& shape, const SchemaCatalog& schema,
                      const Dialect& dialect) {
  SelectPlan plan;
  auto t = std::make_shared<Translation>();
  t->jetSql = sql;
  Sql::Context cx(sql, schema);
  Sql::Statement* st = Sql::parseStatement(cx);
  if (st->kind != StatementKind::Select) return plan;
  std::vector<int> at;
  Sql::Translator tr(cx, dialect, *t);
  tr.liftCompared(&at);
  tr.run(st);
  if (!t->readOnly || at.empty()) return plan;
  plan.lifted.assign(shape.literals.size(), false);
  for (int pos : at) {
    // A parameter of the statement's own: it needs its value from the caller.
    if (pos < 0) return plan;
    size_t i = 0;
    while (i < shape.literals.size() && shape.literals[i].pos != pos) ++i;
    if (i == shape.literals.size()) return plan;
    plan.literalOf.push_back(static_cast<int>(i));
    plan.lifted[i] = true;
  }
  plan.translation = std::move(t);
  return plan;
}

QString selectPlanKey(const QString& sql, const SelectShape& shape, const std::vector<bool>& lifted) {
  QString key = shape.key;
  for (size_t i = 0; i < shape.literals.size(); ++i) {
    if (lifted[i]) continue;
    const InsertShape::Literal& l = shape.literals[i];
    key += QChar(8);
    key += QString::number(l.len);
    key += u':';
    key += QStringView(sql).mid(l.pos, l.len);
  }
  return key;
}

bool selectValues(const QString& sql, const SelectShape& shape, const SelectPlan& plan, std::vector<QVariant>& values) {
  values.clear();
  values.reserve(plan.literalOf.size());
  for (int i : plan.literalOf) {
    const InsertShape::Literal& l = shape.literals[static_cast<size_t>(i)];
    const QStringView token = QStringView(sql).mid(l.pos, l.len);
    switch (l.type) {
      case Sql::Tok::String:
        values.emplace_back(Sql::stringValue(token));
        break;
      case Sql::Tok::Number:
        values.emplace_back(token.toLongLong());  // a whole number of the Long range, by its kind
        break;
      case Sql::Tok::Date: {
        // Bound as the text the translation writes for it, which the column holds.
        std::optional<QString> stored = Sql::storedDateLiteral(token.mid(1, token.size() - 2));
        if (!stored) return false;
        values.emplace_back(std::move(*stored));
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

}  // namespace Jet
