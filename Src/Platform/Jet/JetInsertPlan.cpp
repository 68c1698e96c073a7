// INSERT ... VALUES statements that differ in their literals only: their shape,
// the plan made once for a shape, and the values each statement binds to it.
#include "JetInsertPlan.h"

#include "JetSqlLexer.h"
#include "JetSqlParser.h"
#include "JetTranslate.h"
#include "JetValues.h"

#include <cmath>
#include <optional>
#include <vector>

namespace Jet {

bool startsWith(QStringView sql, QStringView word) {
  qsizetype first = 0;
  while (first < sql.size() && sql[first].isSpace()) ++first;
  return sql.size() - first >= word.size() && sql.mid(first, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

std::optional<InsertShape> insertShape(const QString& sql) {
  using Sql::Tok;
  // Most statements are no INSERT: they pay for a look at the first word only.
  const QStringView text(sql);
  if (!startsWith(text, u"INSERT")) return std::nullopt;
  thread_local std::vector<Sql::Token> tokens;
  Sql::tokenize(text, tokens, sql);
  size_t k = 0;
  while (tokens[k].type != Tok::End && tokens[k].kw != Sql::Kw::Values) ++k;
  if (tokens[k].type == Tok::End || tokens[k + 1].type != Tok::LParen) return std::nullopt;
  k += 2;
  InsertShape shape;
  // The text up to the values as it is, after its length (so no name or text
  // there can pass for a blanked literal), then the values with literals blanked.
  const int valuesAt = tokens[k].pos;
  shape.key.reserve(sql.size() + 8);
  shape.key += QString::number(valuesAt);
  shape.key += u':';
  int copied = 0;
  for (;;) {
    const bool negative = tokens[k].type == Tok::Minus && tokens[k + 1].type == Tok::Number;
    const Sql::Token& t = tokens[negative ? k + 1 : k];
    if (t.type == Tok::String || t.type == Tok::Number || t.type == Tok::Date) {
      shape.key += text.mid(copied, t.pos - copied);
      shape.key += QChar(static_cast<char16_t>(1 + static_cast<int>(t.type)));
      copied = t.pos + t.len;
      shape.literals.push_back({t.pos, t.len, t.type, negative});
      k += negative ? 2 : 1;
    } else if (t.type == Tok::Word && t.kw != Sql::Kw::None) {
      ++k;  // True, Null and the like: part of the shape
    } else {
      return std::nullopt;
    }
    if (tokens[k].type == Tok::Comma) {
      ++k;
      continue;
    }
    if (tokens[k].type != Tok::RParen) return std::nullopt;
    ++k;
    break;
  }
  if (tokens[k].type == Tok::Semicolon) ++k;
  if (tokens[k].type != Tok::End || shape.literals.empty()) return std::nullopt;
  shape.key += text.mid(copied);
  return shape;
}

InsertPlan planInsert(const QString& sql, const InsertShape& shape, const SchemaCatalog& schema,
                      const Dialect& dialect) {
  InsertPlan plan;
  Translation& t = plan.translation;
  t.jetSql = sql;
  Sql::Context cx(sql, schema);
  Sql::Statement* st = Sql::parseStatement(cx);
  if (st->kind != StatementKind::Insert || st->query) return plan;
  std::vector<Sql::Translator::Lifted> lifted;
  Sql::Translator tr(cx, dialect, t);
  tr.liftLiterals(&lifted);
  tr.run(st);
  if (!t.parameters.empty() || lifted.size() != shape.literals.size()) return plan;
  for (size_t i = 0; i < lifted.size(); ++i) {
    const InsertShape::Literal& l = shape.literals[i];
    const Sql::ExprKind expected = l.type == Sql::Tok::String   ? Sql::ExprKind::String
                                   : l.type == Sql::Tok::Number ? Sql::ExprKind::Number
                                                                : Sql::ExprKind::Date;
    if (lifted[i].kind != expected || lifted[i].negative != l.negative) return plan;
    plan.fields.push_back(lifted[i].field);
  }
  t.parameters.resize(lifted.size());
  plan.usable = true;
  return plan;
}

bool liftedValues(const QString& sql, const InsertShape& shape, const InsertPlan& plan, std::vector<QVariant>& values) {
  using Sql::ExprKind;
  values.clear();
  values.reserve(shape.literals.size());
  for (size_t i = 0; i < shape.literals.size(); ++i) {
    const InsertShape::Literal& l = shape.literals[i];
    const QStringView token = QStringView(sql).mid(l.pos, l.len);
    std::optional<QVariant> literal;
    switch (l.type) {
      case Sql::Tok::String:
        literal = Sql::literalOf(ExprKind::String, token, false);
        break;
      case Sql::Tok::Number: {
        // A number beyond a Double is the binder's error.
        bool ok = false;
        static_cast<void>(token.toLongLong(&ok));
        if (!ok) {
          const double d = token.toDouble(&ok);
          if (!ok || !std::isfinite(d)) return false;
        }
        literal = Sql::literalOf(ExprKind::Number, token, l.negative);
        // A number for money is read from its digits, exactly.
        if (plan.fields[i] == dbCurrency) literal = l.negative ? u'-' + token.toString() : token.toString();
        break;
      }
      case Sql::Tok::Date: {
        const std::optional<QString> stored = Sql::storedDateLiteral(token.mid(1, token.size() - 2));
        if (!stored) return false;
        literal = Sql::literalOf(ExprKind::Date, *stored, false);
        break;
      }
      default:
        return false;
    }
    if (!literal) return false;
    std::optional<QVariant> converted;
    try {
      converted = detail::tryConvertForField(*literal, plan.fields[i]);
    } catch (const detail::FieldOverflow&) {
      return false;  // the statement's own road reports it
    }
    if (!converted || !detail::fitsField(*converted, plan.fields[i])) return false;
    std::optional<QVariant> bound = Sql::boundStored(*converted);
    if (!bound) return false;
    values.push_back(std::move(*bound));
  }
  return true;
}

}  // namespace Jet
