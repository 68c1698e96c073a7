#pragma once
// Tokens of Jet SQL. The tokenizer works on the statement's text in place:
// a token is a kind and a span of the text, nothing is copied.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace Jet::Sql {

enum class Tok : std::uint8_t {
  End,
  Word,     // a plain name or a keyword
  Bracket,  // [any name]
  String,   // 'text' or "text" (the span includes the quotes)
  Number,   // 12, 1.5, .5, 1E-3
  Date,     // #12/13/2026# (the span includes the #s)
  LParen,
  RParen,
  Comma,
  Semicolon,
  Dot,
  Bang,  // !  ([Forms]![f]![c])
  Star,
  Plus,
  Minus,
  Slash,
  Backslash,
  Caret,
  Amp,
  Eq,
  Ne,
  Lt,
  Gt,
  Le,
  Ge,
};

// Keywords of Jet SQL. Reserved ones cannot stand for a name unless bracketed.
enum class Kw : std::uint8_t {
  None,
  Add,
  All,
  Alter,
  And,
  Any,
  As,
  Asc,
  Between,
  By,
  Column,
  Constraint,
  Create,
  Cross,
  Default,
  Delete,
  Desc,
  Disallow,
  Distinct,
  DistinctRow,
  Drop,
  Eqv,
  Exists,
  False,
  Foreign,
  From,
  Full,
  Group,
  Having,
  Ignore,
  Imp,
  In,
  Index,
  Inner,
  Insert,
  Into,
  Is,
  Join,
  Key,
  Left,
  Like,
  Mod,
  No,
  Not,
  Null,
  Off,
  On,
  Option,
  Or,
  Order,
  Outer,
  OwnerAccess,
  Parameters,
  Percent,
  Pivot,
  Primary,
  Procedure,
  References,
  Right,
  Select,
  Set,
  Some,
  Table,
  Top,
  Transform,
  True,
  Union,
  Unique,
  Update,
  Values,
  Where,
  With,
  Xor,
  Yes,
};

struct Token {
  Tok type = Tok::End;
  Kw kw = Kw::None;
  bool reserved = false;  // a reserved keyword
  int pos = 0;            // offset in the text
  int len = 0;
};

// Splits a statement into tokens; the last one is End. A character that
// starts no token, or an unterminated string, name or date, is error 3075.
// `sql` is the statement reported with an error.
void tokenize(QStringView text, std::vector<Token>& out, const QString& sql);

// The text of a String token without its quotes, doubled quotes made single.
QString stringValue(QStringView tokenText);

}  // namespace Jet::Sql
