/*
 * Parses Jet SQL text into an arena-held tree of statements, queries, table references and
 * expressions, checking the syntax and reporting Jet's error numbers and messages. A Parser
 * tokenizes its whole text first and then descends recursively: statement() dispatches on the
 * first keyword, query() and selectCore() read SELECTs, joined() and tablePrimary() read FROM, and
 * a chain of expression methods, one per precedence level, builds Expr nodes through node(),
 * binary() and finish(). Every list is gathered on the Context's shared scratch stack and copied
 * into the arena once it is complete. A stored query named in FROM is parsed by a nested Parser on
 * the same Context, with its own unit number. Context counters and expression heights bound how
 * deep any of this may nest.
 */
#include "JetSqlParser.h"

#include "JetDateTime.h"
#include "JetError.h"
#include "JetSqlLexer.h"

#include <iterator>

namespace Jet::Sql {

// ASCII characters compare by setting bit 0x20, which equates only the two cases of a letter;
// other characters compare by their case folding, and a surrogate ends the match unless it is
// identical to its counterpart.
bool sameName(QStringView a, QStringView b) {
  // foldName folds every letter one to one, so equal names have equal
  // lengths and match character by character.
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const char16_t x = a[i].unicode();
    const char16_t y = b[i].unicode();
    if (x == y) continue;
    if (x < 128 && y < 128) {
      // 'A' (0x41) and 'a' (0x61) both become 0x61 and match; '@' (0x40) and '`' (0x60) both
      // become 0x60, but that lies outside a to z, so they differ.
      if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z') return false;
      continue;
    }
    if (QChar::isSurrogate(x) || QChar::isSurrogate(y)) return false;
    if (QChar::toCaseFolded(x) != QChar::toCaseFolded(y)) return false;
  }
  return true;
}

// Builds the key that ties a parameter's declarations and uses together across units. A one-part
// name is folded alone; several parts are rejoined with the separator that stood before each part,
// '!' where bit i-1 of bangs is set and '.' otherwise.
QString parameterKey(const Expr* name) {
  if (name->parts.size == 1) return foldName(name->parts[0].toString());
  QString joined;
  for (int i = 0; i < name->parts.size; ++i) {
    // For [Forms]![f]![c] bits 0 and 1 are set, so the key is the folded form of "Forms!f!c";
    // brackets are not part of it.
    if (i > 0) joined += (name->bangs & (1u << (i - 1))) ? u'!' : u'.';
    joined += name->parts[i];
  }
  return foldName(joined);
}

namespace {

// The most parts name() takes in a dotted or banged name; a ninth part is a syntax error. It also
// keeps the separator bits that name() sets in bangs within the low bits.
constexpr int kMaxNameParts = 8;

// Looks a function name up without regard to case (the names are ASCII).
bool asciiEqual(QStringView a, std::string_view b) {
  // Only A to Z is folded, on both sides, and any other character must match exactly; b's char is
  // taken as unsigned, so it compares as a value from 0 to 255.
  if (a.size() != static_cast<qsizetype>(b.size())) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode();
    char y = b[static_cast<size_t>(i)];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != static_cast<char16_t>(static_cast<unsigned char>(y))) return false;
  }
  return true;
}

// A function or an aggregate of the catalogue.
bool isFunctionName(QStringView name) {
  // A linear scan of both catalogues. primary() uses it to let a reserved word that is followed by
  // "(" call a function.
  for (const FunctionSpec& f : kJetFunctions)
    if (asciiEqual(name, f.name)) return true;
  for (const AggregateSpec& a : kJetAggregates)
    if (asciiEqual(name, a.name)) return true;
  return false;
}

// The 19 characters are 4 year digits, five two-digit fields and five separators.
constexpr qsizetype kStoredDateLength = 19;  // YYYY-MM-DD HH:MM:SS

// Writes two digits per field, splitting the year into century and year of century, so 2026 gives
// "20" then "26". A separator follows fields 1 to 5 only. Each field must lie between 0 and 99 for
// its pair of digits, and out must have room for kStoredDateLength characters.
bool writeStored(QChar* out, int year, int month, int day, int hour, int minute, int second) {
  const int fields[] = {year / 100, year % 100, month, day, hour, minute, second};
  const char16_t separators[] = {0, u'-', u'-', u' ', u':', u':', 0};
  int k = 0;
  for (int f = 0; f < 7; ++f) {
    out[k++] = QChar(u'0' + fields[f] / 10);
    out[k++] = QChar(u'0' + fields[f] % 10);
    if (separators[f]) out[k++] = QChar(separators[f]);
  }
  return k == kStoredDateLength;
}

// The plain forms of a date literal's text, "M/D/YYYY", "M/D/YY", each with
// an optional "H:MM[:SS]", and "H:MM[:SS]" alone, in the stored form; the
// same result as DateText::fromJetLiteral, without its cost. False for any
// other text (which then goes to fromJetLiteral).
bool storedDate(QStringView text, QChar* out) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  // Reads at most maxDigits digits and rejects the number when another digit follows, so "123"
  // read with a limit of 2 fails instead of splitting into "12" and "3".
  auto number = [&](int minDigits, int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (i < n && digits < maxDigits && text[i] >= u'0' && text[i] <= u'9') {
      value = value * 10 + (text[i].unicode() - u'0');
      ++i;
      ++digits;
    }
    return digits >= minDigits && (i >= n || text[i] < u'0' || text[i] > u'9');
  };
  // Skips blanks and reports whether there were any; storedDate needs this to require a gap
  // between a date and its time.
  auto spaces = [&]() {
    const qsizetype at = i;
    while (i < n && text[i] == u' ') ++i;
    return i > at;
  };
  spaces();
  // The defaults are the date a time alone is stored on, so "13:05" gives "1899-12-30 13:05:00".
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
  const qsizetype start = i;
  int first = 0;
  // The first number is a month when a '/' follows it; otherwise the scan rewinds to start and
  // reads it again as the hour.
  if (!number(1, 2, first)) return false;
  if (i < n && text[i] == u'/') {
    month = first;
    ++i;
    if (!number(1, 2, day) || i >= n || text[i] != u'/') return false;
    ++i;
    const qsizetype yearStart = i;
    // A year needs two or four digits, because three digits are refused; with five or more digits,
    // number() fails since a digit follows its fourth.
    if (!number(2, 4, year) || i - yearStart == 3) return false;
    // Two-digit years pivot at 30: "1/2/29" is 2029 and "1/2/30" is 1930.
    if (i - yearStart == 2) year += year < 30 ? 2000 : 1900;
    // An impossible day such as 2/30 returns false here, so the text is handed to fromJetLiteral
    // instead.
    if (!QDate::isValid(year, month, day)) return false;
    // A date alone may carry trailing blanks; a time after a date needs at least one blank between
    // them.
    const bool gap = spaces();
    if (i == n) {
      return writeStored(out, year, month, day, 0, 0, 0);
    }
    if (!gap) return false;
    if (!number(1, 2, hour)) return false;
  } else {
    i = start;
    if (!number(1, 2, hour)) return false;
  }
  if (i >= n || text[i] != u':') return false;
  ++i;
  if (!number(1, 2, minute)) return false;
  if (i < n && text[i] == u':') {
    ++i;
    if (!number(1, 2, second)) return false;
  }
  spaces();
  // Only blanks may follow the time, and hour, minute and second are checked against their ranges
  // here, after parsing.
  if (i != n || hour > 23 || minute > 59 || second > 59) return false;
  return writeStored(out, year, month, day, hour, minute, second);
}

// Buffers reused by every translation on a thread, so that a small statement
// needs no heap for its tokens and lists.
thread_local std::vector<Token> tTokens;
// A stack of untyped pointers to the elements of lists still being read; Context binds its scratch
// to it.
thread_local std::vector<void*> tScratch;

class Parser {
 public:
  // The outermost parser on a thread reads into tTokens. A nested parser, started by lookUp()
  // while the outer one still uses tTokens, reads into its own vector. The text must outlive the
  // tree, because tokens and nodes hold views of it.
  Parser(Context& cx, const QString& text, int unit)
      : cx_(cx), text_(text), unit_(unit), toks_(cx.parsers == 0 ? tTokens : own_) {
    // cx_.parsers counts the parsers that are alive; the constructor's test above relies on this
    // count.
    ++cx_.parsers;
    // The whole text is tokenized before parsing starts, so a character that begins no token is
    // reported before any syntax error.
    tokenize(text_, toks_, cx_.sql);
  }
  ~Parser() { --cx_.parsers; }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  Statement* statement();
  Query* storedQuery(QStringView name);

 private:
  // ---- tokens
  const Token& cur() const { return toks_[i_]; }
  // Past the end this returns the last token, which tokenize makes End, so looking ahead near the
  // end sees End.
  const Token& peek(int k = 1) const {
    const size_t j = i_ + static_cast<size_t>(k);
    return j < toks_.size() ? toks_[j] : toks_.back();
  }
  bool is(Tok t) const { return cur().type == t; }
  bool isKw(Kw k) const { return cur().type == Tok::Word && cur().kw == k; }
  static bool isKw(const Token& t, Kw k) { return t.type == Tok::Word && t.kw == k; }
  // Consumes the current token only when it has the given type; expect() and the keyword forms
  // build on this.
  bool accept(Tok t) {
    if (!is(t)) return false;
    ++i_;
    return true;
  }
  bool acceptKw(Kw k) {
    if (!isKw(k)) return false;
    ++i_;
    return true;
  }
  void expect(Tok t, int err) {
    if (!accept(t)) fail(err);
  }
  void expectKw(Kw k, int err) {
    if (!acceptKw(k)) fail(err);
  }
  QStringView tokText(const Token& t) const { return QStringView(text_).mid(t.pos, t.len); }
  // A Word's text, or a Bracket's name without the brackets.
  QStringView nameText(const Token& t) const {
    return t.type == Tok::Bracket ? QStringView(text_).mid(t.pos + 1, t.len - 2) : tokText(t);
  }
  // A bracketed name is a name whatever its text; a bare Word is a name unless it is a reserved
  // keyword.
  static bool isName(const Token& t) { return t.type == Tok::Bracket || (t.type == Tok::Word && !t.reserved); }
  // The end offset of the last token consumed, which finish() stores as an expression's end.
  int lastEnd() const { return i_ > 0 ? toks_[i_ - 1].pos + toks_[i_ - 1].len : 0; }
  // Skips any number of "(", so "((SELECT" counts as a subquery ahead.
  bool queryAhead(size_t j) const {
    while (j < toks_.size() && toks_[j].type == Tok::LParen) ++j;
    return j < toks_.size() && isKw(toks_[j], Kw::Select);
  }

  // ---- errors
  [[noreturn]] void fail(int number);
  // Raised both for too many nested levels and for an expression taller than kMaxNesting.
  [[noreturn]] void tooComplex() {
    Engine::raise(Err::QueryTooComplex,
                  QStringLiteral("Query is too complex: it nests deeper than %1 levels.").arg(kMaxNesting), cx_.sql);
  }
  // Applied to select lists, INSERT column and value lists, SET lists and CREATE TABLE columns.
  void checkFieldCount(int count) {
    if (count > kMaxFields)
      Engine::raise(Err::TooManyFields,
                    QStringLiteral("Too many fields defined: a statement may name %1 fields at most.").arg(kMaxFields),
                    cx_.sql);
  }

  // One level of nesting while it lives: a statement deeper than kMaxNesting is refused.
  class Nest {
   public:
    // The constructor undoes its own increment before raising, because the destructor does not run
    // for an object whose constructor never completed.
    explicit Nest(Parser& p) : cx_(p.cx_) {
      if (++cx_.depth > kMaxNesting) {
        --cx_.depth;
        p.tooComplex();
      }
    }
    ~Nest() { --cx_.depth; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    Context& cx_;
  };
  [[noreturn]] void failExpr();
  // Reports a construct as not supported, as distinct from a syntax error.
  [[noreturn]] void unsupported(const QString& what) {
    Engine::raise(Err::NotSupported, QStringLiteral("Operation is not supported: %1.").arg(what), cx_.sql);
  }

  // ---- lists
  template <class T>
  Span<T*> takeList(size_t mark) {
    // Copies the pointers pushed since mark into an arena array and trims the scratch back to
    // mark. With mark 3 and a scratch of size 6, three pointers are taken and the size returns to
    // 3. This works because a nested list pushes and takes its own entries above the mark before
    // the outer list pushes again.
    Span<T*> span;
    span.size = static_cast<int>(cx_.scratch.size() - mark);
    span.data = cx_.arena.array<T*>(static_cast<size_t>(span.size));
    for (int k = 0; k < span.size; ++k) span.data[k] = static_cast<T*>(cx_.scratch[mark + static_cast<size_t>(k)]);
    cx_.scratch.resize(mark);
    return span;
  }

  // ---- building blocks
  Expr* node(ExprKind kind, int pos) {
    // Each node records the text and unit it came from, so later stages can quote it and tell
    // units apart.
    Expr* e = cx_.arena.make<Expr>();
    e->kind = kind;
    e->pos = pos;
    e->src = &text_;
    e->unit = unit_;
    return e;
  }
  // Sets a node's end and its height, one more than its tallest child. In a+b*c the leaves have
  // height 1, b*c has 2 and the sum has 3. A height above kMaxNesting is refused, and the tallest
  // height so far is kept for the enclosing query.
  Expr* finish(Expr* e) {
    e->end = lastEnd();
    int below = 0;
    auto take = [&below](int h) { below = h > below ? h : below; };
    if (e->a) take(e->a->height);
    if (e->b) take(e->b->height);
    if (e->c) take(e->c->height);
    for (const Expr* x : e->list) take(x->height);
    if (e->query) take(e->query->height);
    e->height = below + 1;
    if (e->height > kMaxNesting) tooComplex();
    if (e->height > queryHeight_) queryHeight_ = e->height;
    return e;
  }
  Expr* binary(Op op, Expr* l, Expr* r) {
    // A binary node starts where its left operand starts.
    Expr* e = node(ExprKind::Binary, l->pos);
    e->op = op;
    e->a = l;
    e->b = r;
    return finish(e);
  }
  const QString* fileName();
  void useExternal(const QString* file);

  // ---- statements
  void parameters();
  Query* query();
  Query* queryTerm();
  Select* selectCore();
  SelectItem* selectItem(bool allowAlias);
  Span<OrderItem*> orderBy();
  Span<TableRef*> fromList();
  TableRef* joined();
  TableRef* tablePrimary();
  QStringView aliasName();
  void lookUp(TableRef* t);
  Statement* insert(Statement* st);
  Statement* update(Statement* st);
  Statement* remove(Statement* st);
  Statement* create(Statement* st);
  Statement* alter(Statement* st);
  Statement* drop(Statement* st);
  ColumnDef* columnDef();
  TableConstraint* tableConstraint(QStringView name);
  Span<QStringView> columnNameList(int err);
  QStringView ddlName(int err);

  // ---- expressions
  Expr* clauseExpr();
  Expr* expr() { return impExpr(); }
  Expr* impExpr();
  Expr* eqvExpr();
  Expr* xorExpr();
  Expr* orExpr();
  Expr* andExpr();
  Expr* notExpr();
  Expr* cmpExpr();
  Expr* concatExpr();
  Expr* addExpr();
  Expr* modExpr();
  Expr* intDivExpr();
  Expr* mulExpr();
  Expr* unaryExpr();
  Expr* powExpr();
  Expr* powOperand();
  Expr* primary();
  Expr* call();
  Expr* name();

  Context& cx_;
  const QString& text_;
  int unit_;
  // own_ is declared before toks_, so it is already constructed when toks_ is bound to it.
  std::vector<Token> own_;
  std::vector<Token>& toks_;
  // The index of the current token in toks_.
  size_t i_ = 0;
  // The token where the expression being read began; failExpr() quotes the text from there.
  size_t exprStart_ = 0;
  int queryHeight_ = 0;  // the tallest expression of the query being read
};

// ---------------------------------------------------------------------------
// errors

void Parser::fail(int number) {
  // Maps an error number to Jet's message; an expression error goes to failExpr(), which quotes
  // the expression, and an unknown number gets "Syntax error.".
  QString text;
  switch (number) {
    case Err::SyntaxErrorInExpression:
      failExpr();
    case Err::SyntaxErrorInFrom:
      text = QStringLiteral("Syntax error in FROM clause.");
      break;
    case Err::InvalidStatement:
      text = QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.");
      break;
    case Err::SyntaxErrorInInsert:
      text = QStringLiteral("Syntax error in INSERT INTO statement.");
      break;
    case Err::SyntaxErrorInUpdate:
      text = QStringLiteral("Syntax error in UPDATE statement.");
      break;
    case Err::SyntaxErrorInQuery:
      text = QStringLiteral(
          "The SELECT statement includes a reserved word or an argument name that is misspelled "
          "or missing, or the punctuation is incorrect.");
      break;
    case Err::SyntaxErrorInCreateTable:
      text = QStringLiteral("Syntax error in CREATE TABLE statement.");
      break;
    case Err::SyntaxErrorInFieldDefinition:
      text = QStringLiteral("Syntax error in field definition.");
      break;
    case Err::SyntaxErrorInAlterTable:
      text = QStringLiteral("Syntax error in ALTER TABLE statement.");
      break;
    case Err::SyntaxErrorInDrop:
      text = QStringLiteral("Syntax error in DROP TABLE or DROP INDEX.");
      break;
    case Err::SyntaxErrorInJoin:
      text = QStringLiteral("Syntax error in JOIN operation.");
      break;
    case Err::SyntaxErrorInOrderBy:
      text = QStringLiteral("Syntax error in ORDER BY clause.");
      break;
    case Err::SyntaxErrorInParameters:
      text = QStringLiteral("Syntax error in PARAMETER clause.");
      break;
    case Err::CharactersAfterEnd:
      text = QStringLiteral("Characters found after end of SQL statement.");
      break;
    case Err::SyntaxErrorInWhere:
      text = QStringLiteral("Syntax error in WHERE clause.");
      break;
    case Err::PrimaryKeyExists:
      text = QStringLiteral("Primary key already exists.");
      break;
    default:
      text = QStringLiteral("Syntax error.");
      break;
  }
  Engine::raise(number, text, cx_.sql);
}

void Parser::failExpr() {
  // The quote runs from the first token of the expression through the current token, or to the end
  // of the text at End. For "WHERE a b" it is "a b".
  const int from = exprStart_ < toks_.size() ? toks_[exprStart_].pos : 0;
  const Token& t = cur();
  const int to = t.type == Tok::End ? static_cast<int>(text_.size()) : t.pos + t.len;
  Engine::raise(Err::SyntaxErrorInExpression,
                QStringLiteral("Syntax error (missing operator) in query expression '%1'.")
                    .arg(QStringView(text_).mid(from, to > from ? to - from : 0).trimmed()),
                cx_.sql);
}

// ---------------------------------------------------------------------------
// statements

Statement* Parser::statement() {
  // A PARAMETERS declaration may precede any statement.
  if (isKw(Kw::Parameters)) parameters();
  Statement* st = cx_.arena.make<Statement>();
  const Token& t = cur();
  if (t.type == Tok::LParen || isKw(Kw::Select)) {
    st->query = query();
    st->kind = StatementKind::Select;
    // Follows the first member of each union or wrapper down to a SELECT; an INTO on that first
    // SELECT makes the statement SelectInto.
    for (Query* q = st->query; q; q = q->members.empty() ? nullptr : q->members[0])
      if (q->core && !q->core->into.isEmpty()) st->kind = StatementKind::SelectInto;
  } else if (t.type == Tok::Word) {
    switch (t.kw) {
      case Kw::Insert:
        insert(st);
        break;
      case Kw::Update:
        update(st);
        break;
      case Kw::Delete:
        remove(st);
        break;
      case Kw::Create:
        create(st);
        break;
      case Kw::Alter:
        alter(st);
        break;
      case Kw::Drop:
        drop(st);
        break;
      // unsupported() and fail() do not return, so these cases need no break.
      case Kw::Transform:
        unsupported(QStringLiteral("crosstab queries (TRANSFORM ... PIVOT)"));
      case Kw::Procedure:
        unsupported(QStringLiteral("PROCEDURE clauses"));
      default:
        fail(Err::InvalidStatement);
    }
  } else {
    fail(Err::InvalidStatement);
  }
  // WITH OWNERACCESS OPTION is accepted and has no effect on the tree; both keywords must follow
  // WITH.
  if (acceptKw(Kw::With)) {
    if (!acceptKw(Kw::OwnerAccess) || !acceptKw(Kw::Option)) fail(Err::SyntaxErrorInQuery);
  }
  // One optional semicolon may end the statement; anything after it is refused.
  accept(Tok::Semicolon);
  if (!is(Tok::End)) fail(Err::CharactersAfterEnd);
  return st;
}

// Reads the text of a stored query that stands as a table in FROM. It must be a SELECT, possibly
// parenthesized.
Query* Parser::storedQuery(QStringView name) {
  if (isKw(Kw::Parameters)) parameters();
  if (!is(Tok::LParen) && !isKw(Kw::Select))
    Engine::raise(Err::TableNotFound,
                  QStringLiteral("The query '%1' returns no rows and cannot serve as a table.").arg(name), cx_.sql);
  Query* q = query();
  if (acceptKw(Kw::With)) {
    if (!acceptKw(Kw::OwnerAccess) || !acceptKw(Kw::Option)) fail(Err::SyntaxErrorInQuery);
  }
  accept(Tok::Semicolon);
  if (!is(Tok::End)) fail(Err::CharactersAfterEnd);
  // A SELECT INTO returns no rows, so it is refused as a table once parsed, with the same message
  // as a text that is not a SELECT.
  for (Query* m = q; m; m = m->members.empty() ? nullptr : m->members[0])
    if (m->core && !m->core->into.isEmpty())
      Engine::raise(Err::TableNotFound,
                    QStringLiteral("The query '%1' returns no rows and cannot serve as a table.").arg(name), cx_.sql);
  return q;
}

void Parser::parameters() {
  expectKw(Kw::Parameters, Err::SyntaxErrorInParameters);
  do {
    // Set for each declaration, so an error in its name quotes from that name onward.
    exprStart_ = i_;
    if (!isName(cur())) fail(Err::SyntaxErrorInParameters);
    Expr* n = name();
    if (cur().type != Tok::Word) fail(Err::SyntaxErrorInParameters);
    const QStringView typeWord = tokText(cur());
    ++i_;
    struct TypeName {
      std::string_view name;
      DataType type;
    };
    static constexpr TypeName kTypes[] = {
        {"Text", dbText},
        {"Char", dbText},
        {"VarChar", dbText},
        {"Memo", dbMemo},
        {"LongText", dbMemo},
        {"Long", dbLong},
        {"Integer", dbLong},
        {"Int", dbLong},
        {"Short", dbInteger},
        {"SmallInt", dbInteger},
        {"Byte", dbByte},
        {"YesNo", dbBoolean},
        {"Bit", dbBoolean},
        {"Logical", dbBoolean},
        {"DateTime", dbDate},
        {"Date", dbDate},
        {"Time", dbDate},
        {"Currency", dbCurrency},
        {"Money", dbCurrency},
        {"Double", dbDouble},
        {"Float", dbDouble},
        {"Number", dbDouble},
        {"IEEEDouble", dbDouble},
        {"Single", dbSingle},
        {"Real", dbSingle},
        {"IEEESingle", dbSingle},
        {"Value", dbUnknown},
        {"Binary", dbBinary},
        {"LongBinary", dbLongBinary},
        {"Guid", dbGUID},
        {"Decimal", dbDecimal},
    };
    const TypeName* found = nullptr;
    for (const TypeName& tn : kTypes)
      if (asciiEqual(typeWord, tn.name)) found = &tn;
    // The type word is matched without regard to case against kTypes; a word not in the table is a
    // syntax error.
    if (!found) fail(Err::SyntaxErrorInParameters);
    // A size is accepted only as a whole Number token between the parentheses.
    if (accept(Tok::LParen)) {  // Text(255): the size does not matter to a parameter
      expect(Tok::Number, Err::SyntaxErrorInParameters);
      expect(Tok::RParen, Err::SyntaxErrorInParameters);
    }
    // unitKey is the unit number, a colon and the key, so the same name may be declared once per
    // unit.
    const QString key = parameterKey(n);
    const QString unitKey = QString::number(unit_) + u':' + key;
    // A repeated declaration in the same unit is skipped; in a do-while, continue goes to the
    // comma test, not back to the loop's top.
    if (cx_.declaredSlot.contains(unitKey)) continue;
    // A name already declared in another unit reuses that slot, keeping the type and display name
    // of the first declaration.
    int slot = cx_.slotOfKey.value(key, -1);
    if (slot < 0) {
      ParamSlot p;
      p.key = key;
      // A one-part name is shown by its part without brackets; a longer name is shown by its
      // source text, brackets included.
      p.name = n->parts.size == 1 ? n->parts[0].toString() : QStringView(text_).mid(n->pos, n->end - n->pos).toString();
      p.type = found->type;
      p.declaredUnit = unit_;
      // The slot's declOrder is the position of its first declaration in cx_.declarations.
      p.declOrder = static_cast<int>(cx_.declarations.size());
      cx_.params.push_back(p);
      slot = static_cast<int>(cx_.params.size() - 1);
      cx_.slotOfKey.insert(key, slot);
    }
    // Every declaration is logged with its unit, including those that reuse a slot.
    cx_.declarations.push_back({unit_, slot});
    cx_.declaredSlot.insert(unitKey, slot);
    cx_.declaringUnits.insert(unit_);
  } while (accept(Tok::Comma));
  // The PARAMETERS clause must end with a semicolon before the statement proper.
  expect(Tok::Semicolon, Err::SyntaxErrorInParameters);
}

// ---- SELECT

Query* Parser::query() {
  // Each query starts its height count at zero; the enclosing query's count is restored below as
  // the larger of the two, so a query is at least as tall as any subquery inside it.
  const int outerHeight = queryHeight_;
  queryHeight_ = 0;
  Query* first = queryTerm();
  Query* q = first;
  // A UNION gathers its terms under a new Query; UNION ALL is recorded on each later member.
  if (isKw(Kw::Union)) {
    const size_t mark = cx_.scratch.size();
    cx_.scratch.push_back(first);
    while (acceptKw(Kw::Union)) {
      const bool all = acceptKw(Kw::All);
      Query* m = queryTerm();
      m->unionAll = all;
      cx_.scratch.push_back(m);
    }
    q = cx_.arena.make<Query>();
    q->members = takeList<Query>(mark);
  }
  if (isKw(Kw::Order)) {
    // A parenthesized query that already has an ORDER BY gets a wrapper to hold the outer order,
    // so both orders are kept.
    if (!q->order.empty()) {
      // (SELECT ... ORDER BY a) ORDER BY b: the outer order sorts the inner result.
      Query* outer = cx_.arena.make<Query>();
      outer->members.data = cx_.arena.array<Query*>(1);
      outer->members.data[0] = q;
      outer->members.size = 1;
      q = outer;
    }
    q->order = orderBy();
  }
  // A query with no expressions still has height 1.
  q->height = queryHeight_ > 0 ? queryHeight_ : 1;
  queryHeight_ = outerHeight > q->height ? outerHeight : q->height;
  return q;
}

Query* Parser::queryTerm() {
  if (is(Tok::LParen)) {
    // A parenthesized query counts as one level of nesting.
    Nest nest(*this);
    ++i_;
    Query* q = query();
    expect(Tok::RParen, Err::SyntaxErrorInQuery);
    q->parenthesized = true;
    return q;
  }
  if (!isKw(Kw::Select)) fail(Err::SyntaxErrorInQuery);
  Query* q = cx_.arena.make<Query>();
  q->core = selectCore();
  return q;
}

Select* Parser::selectCore() {
  Select* s = cx_.arena.make<Select>();
  s->unit = unit_;
  expectKw(Kw::Select, Err::SyntaxErrorInQuery);
  if (acceptKw(Kw::Distinct))
    s->distinct = true;
  else if (acceptKw(Kw::DistinctRow))
    s->distinctRow = true;
  else
    acceptKw(Kw::All);
  if (acceptKw(Kw::Top)) {
    const QStringView n = tokText(cur());
    // TOP takes only a Number made of digits: "TOP 10" is accepted, while "TOP 1.5" and "TOP 1E3"
    // are refused.
    bool digits = cur().type == Tok::Number;
    for (QChar c : n) digits = digits && c.isDigit();
    if (!digits) fail(Err::SyntaxErrorInQuery);
    s->top = n;
    ++i_;
    if (isKw(Kw::Percent)) unsupported(QStringLiteral("TOP ... PERCENT"));
  }
  const size_t mark = cx_.scratch.size();
  do {
    cx_.scratch.push_back(selectItem(true));
  } while (accept(Tok::Comma));
  checkFieldCount(static_cast<int>(cx_.scratch.size() - mark));
  s->items = takeList<SelectItem>(mark);
  if (acceptKw(Kw::Into)) {
    if (!isName(cur())) fail(Err::SyntaxErrorInQuery);
    // The target keeps its name without brackets.
    s->into = nameText(cur());
    ++i_;
    if (acceptKw(Kw::In)) {
      s->intoFile = fileName();
      useExternal(s->intoFile);
    }
  }
  // FROM is optional, so a SELECT of expressions alone is accepted here.
  if (acceptKw(Kw::From)) s->from = fromList();
  if (acceptKw(Kw::Where)) s->where = clauseExpr();
  if (acceptKw(Kw::Group)) {
    expectKw(Kw::By, Err::SyntaxErrorInQuery);
    const size_t m = cx_.scratch.size();
    do {
      cx_.scratch.push_back(clauseExpr());
    } while (accept(Tok::Comma));
    s->groupBy = takeList<Expr>(m);
  }
  if (acceptKw(Kw::Having)) s->having = clauseExpr();
  return s;
}

SelectItem* Parser::selectItem(bool allowAlias) {
  SelectItem* item = cx_.arena.make<SelectItem>();
  if (accept(Tok::Star)) {
    item->star = true;
  } else if (isName(cur()) && peek().type == Tok::Dot && peek(2).type == Tok::Star) {
    item->star = true;
    item->starTable = nameText(cur());
    i_ += 3;
  } else {
    const size_t start = i_;
    item->expr = clauseExpr();
    if (allowAlias && acceptKw(Kw::As)) {
      item->alias = aliasName();
      // An empty alias means the token after AS was not a name; the error then quotes the item
      // from its start.
      if (item->alias.isEmpty()) {
        exprStart_ = start;
        failExpr();
      }
    }
  }
  return item;
}

Span<OrderItem*> Parser::orderBy() {
  expectKw(Kw::Order, Err::SyntaxErrorInOrderBy);
  expectKw(Kw::By, Err::SyntaxErrorInOrderBy);
  const size_t mark = cx_.scratch.size();
  do {
    OrderItem* o = cx_.arena.make<OrderItem>();
    o->expr = clauseExpr();
    if (acceptKw(Kw::Desc))
      o->desc = true;
    else
      acceptKw(Kw::Asc);
    cx_.scratch.push_back(o);
  } while (accept(Tok::Comma));
  return takeList<OrderItem>(mark);
}

QStringView Parser::aliasName() {
  // Consumes nothing and returns an empty view when the current token is not a name.
  if (!isName(cur())) return {};
  const QStringView n = nameText(cur());
  ++i_;
  return n;
}

// ---- FROM

Span<TableRef*> Parser::fromList() {
  const size_t mark = cx_.scratch.size();
  do {
    cx_.scratch.push_back(joined());
  } while (accept(Tok::Comma));
  return takeList<TableRef>(mark);
}

// Builds a left-deep tree: a INNER JOIN b ON x LEFT JOIN c ON y gives (a join b) join c. Each join
// must have an ON clause.
TableRef* Parser::joined() {
  TableRef* left = tablePrimary();
  for (int joins = 1;; ++joins) {
    JoinType jt;
    if (acceptKw(Kw::Inner)) {
      jt = JoinType::Inner;
    } else if (acceptKw(Kw::Left)) {
      jt = JoinType::Left;
      acceptKw(Kw::Outer);
    } else if (acceptKw(Kw::Right)) {
      jt = JoinType::Right;
      acceptKw(Kw::Outer);
    } else if (isKw(Kw::Join) || isKw(Kw::Full) || isKw(Kw::Cross) || isKw(Kw::Outer)) {
      fail(Err::SyntaxErrorInJoin);
    } else {
      return left;
    }
    expectKw(Kw::Join, Err::SyntaxErrorInJoin);
    // joins counts the joins read so far; each of them adds a level of the tree, so they are
    // counted against the depth limit before the next table is read.
    if (cx_.depth + joins > kMaxNesting) tooComplex();  // each join is a level of the tree
    TableRef* right = tablePrimary();
    if (!acceptKw(Kw::On)) fail(Err::SyntaxErrorInJoin);
    TableRef* j = cx_.arena.make<TableRef>();
    j->kind = TableRef::Join;
    j->join = jt;
    j->left = left;
    j->right = right;
    j->on = clauseExpr();
    left = j;
  }
}

TableRef* Parser::tablePrimary() {
  Nest nest(*this);
  TableRef* t = nullptr;
  if (is(Tok::LParen)) {
    // "(" before a SELECT starts a derived table; any other "(" encloses a join, which is returned
    // without an alias.
    if (queryAhead(i_ + 1)) {
      t = cx_.arena.make<TableRef>();
      t->kind = TableRef::Subquery;
      ++i_;
      t->query = query();
      expect(Tok::RParen, Err::SyntaxErrorInFrom);
    } else {
      ++i_;
      TableRef* inner = joined();
      expect(Tok::RParen, Err::SyntaxErrorInFrom);
      return inner;
    }
  } else if (isName(cur())) {
    t = cx_.arena.make<TableRef>();
    t->name = nameText(cur());
    ++i_;
    // A dotted or banged name after a table refers to another database, which is refused.
    if (is(Tok::Dot) || is(Tok::Bang)) unsupported(QStringLiteral("a table of another database named by a path"));
    if (acceptKw(Kw::In)) {
      t->file = fileName();
      useExternal(t->file);
    }
  } else {
    fail(Err::SyntaxErrorInFrom);
  }
  // An alias follows AS or stands bare; after AS, a missing name is a FROM error.
  if (acceptKw(Kw::As)) {
    t->alias = aliasName();
    if (t->alias.isEmpty()) fail(Err::SyntaxErrorInFrom);
  } else if (isName(cur())) {
    t->alias = nameText(cur());
    ++i_;
  }
  // Only plain tables are looked up; a derived table was parsed above.
  if (t->kind == TableRef::Table) lookUp(t);
  return t;
}

const QString* Parser::fileName() {
  if (!is(Tok::String)) fail(Err::SyntaxErrorInFrom);
  // The file name is kept in the arena, so a Select or TableRef may point at it for as long as the
  // tree lives.
  const QString* file = cx_.arena.make<QString>(stringValue(tokText(cur())));
  ++i_;
  // A second string, or an empty name, is the connect-string form of IN.
  if (is(Tok::String) || file->isEmpty()) unsupported(QStringLiteral("IN with a connect string"));
  return file;
}

void Parser::useExternal(const QString* file) {
  // One statement may use a single external file; repeating the same name, in any case, is
  // accepted.
  if (cx_.hasExternal) {
    if (cx_.externalFile.compare(*file, Qt::CaseInsensitive) != 0)
      unsupported(QStringLiteral("more than one external database in one statement"));
    return;
  }
  cx_.hasExternal = true;
  cx_.externalFile = *file;
}

void Parser::lookUp(TableRef* t) {
  // A view of the name's characters without a copy, so it is valid only while the text lives.
  const QString name = QString::fromRawData(t->name.data(), t->name.size());
  // A table comes first, from the IN file when one is given; a stored query is tried only in the
  // main database.
  t->table = cx_.schema.findTable(name, t->file ? *t->file : QString());
  if (t->table) return;
  if (!t->file) {
    if (std::optional<QString> sql = cx_.schema.storedQuerySql(name)) {
      const QString key = foldName(t->name.toString());
      // expanding holds the folded names of the stored queries being parsed, so a chain that leads
      // back to one of them, such as a to b to a, is reported as circular.
      for (const QString& open : cx_.expanding)
        if (open == key)
          Engine::raise(Err::CircularReference, QStringLiteral("Circular reference caused by '%1'.").arg(t->name),
                        cx_.sql);
      // The stored text is kept in cx_.texts, because the inner parser's tokens and nodes view it.
      cx_.texts.push_back(*sql);
      cx_.expanding.push_back(key);
      // The stored query is parsed as a new unit, so its parameter declarations and names are kept
      // apart from its caller's.
      Parser inner(cx_, cx_.texts.back(), cx_.units++);
      t->query = inner.storedQuery(t->name);
      cx_.expanding.pop_back();
      t->kind = TableRef::Subquery;
      t->stored = true;
      return;
    }
  }
  Engine::raise(Err::TableNotFound,
                QStringLiteral("The database engine cannot find the input table or query '%1'. Make sure it exists "
                               "and that its name is spelled correctly.")
                    .arg(t->name),
                cx_.sql);
}

// ---- INSERT, UPDATE, DELETE

Statement* Parser::insert(Statement* st) {
  st->kind = StatementKind::Insert;
  expectKw(Kw::Insert, Err::SyntaxErrorInInsert);
  expectKw(Kw::Into, Err::SyntaxErrorInInsert);
  if (!isName(cur())) fail(Err::SyntaxErrorInInsert);
  TableRef* t = cx_.arena.make<TableRef>();
  t->name = nameText(cur());
  ++i_;
  // IN with a file may stand before the column list or after it.
  if (acceptKw(Kw::In)) t->file = fileName();
  if (accept(Tok::LParen)) {
    st->hasColumnList = true;
    const size_t mark = cx_.scratch.size();
    do {
      exprStart_ = i_;
      if (!isName(cur())) fail(Err::SyntaxErrorInInsert);
      Expr* n = name();
      // A column may be qualified by one name at most, as in t.c.
      if (n->parts.size > 2) fail(Err::SyntaxErrorInInsert);
      cx_.scratch.push_back(n);
    } while (accept(Tok::Comma));
    expect(Tok::RParen, Err::SyntaxErrorInInsert);
    checkFieldCount(static_cast<int>(cx_.scratch.size() - mark));
    st->columns = takeList<Expr>(mark);
  }
  if (!t->file && acceptKw(Kw::In)) t->file = fileName();
  if (t->file) useExternal(t->file);
  // lookUp() may turn the target into a stored query, which cannot receive rows.
  lookUp(t);
  if (t->kind != TableRef::Table)
    Engine::raise(Err::NotSupported,
                  QStringLiteral("Operation is not supported: INSERT INTO the query '%1'.").arg(t->name), cx_.sql);
  st->target = t;
  if (acceptKw(Kw::Values)) {
    expect(Tok::LParen, Err::SyntaxErrorInInsert);
    const size_t mark = cx_.scratch.size();
    do {
      cx_.scratch.push_back(clauseExpr());
    } while (accept(Tok::Comma));
    expect(Tok::RParen, Err::SyntaxErrorInInsert);
    checkFieldCount(static_cast<int>(cx_.scratch.size() - mark));
    st->values = takeList<Expr>(mark);
    // A comma after the VALUES list would start a second row, which is refused.
    if (is(Tok::Comma)) unsupported(QStringLiteral("INSERT of several rows of VALUES"));
  } else if (is(Tok::LParen) || isKw(Kw::Select)) {
    st->query = query();
  } else {
    fail(Err::SyntaxErrorInInsert);
  }
  return st;
}

Statement* Parser::update(Statement* st) {
  st->kind = StatementKind::Update;
  expectKw(Kw::Update, Err::SyntaxErrorInUpdate);
  // DISTINCTROW or DISTINCT is accepted and not recorded.
  if (!acceptKw(Kw::DistinctRow)) acceptKw(Kw::Distinct);
  const size_t mark = cx_.scratch.size();
  do {
    // The targets are read with joined(), so UPDATE a INNER JOIN b ON ... SET is accepted.
    cx_.scratch.push_back(joined());
  } while (accept(Tok::Comma));
  st->fromItems = takeList<TableRef>(mark);
  expectKw(Kw::Set, Err::SyntaxErrorInUpdate);
  const size_t m = cx_.scratch.size();
  do {
    exprStart_ = i_;
    if (!isName(cur())) fail(Err::SyntaxErrorInUpdate);
    Assignment* a = cx_.arena.make<Assignment>();
    a->column = name();
    expect(Tok::Eq, Err::SyntaxErrorInUpdate);
    a->value = clauseExpr();
    cx_.scratch.push_back(a);
  } while (accept(Tok::Comma));
  checkFieldCount(static_cast<int>(cx_.scratch.size() - m));
  st->sets = takeList<Assignment>(m);
  if (acceptKw(Kw::Where)) st->where = clauseExpr();
  return st;
}

Statement* Parser::remove(Statement* st) {
  st->kind = StatementKind::Delete;
  expectKw(Kw::Delete, Err::InvalidStatement);
  if (!acceptKw(Kw::DistinctRow)) acceptKw(Kw::Distinct);
  // Without FROM next, a list of fields or t.* names what to delete; these items take no alias.
  if (!isKw(Kw::From)) {
    const size_t mark = cx_.scratch.size();
    do {
      cx_.scratch.push_back(selectItem(false));
    } while (accept(Tok::Comma));
    st->deleteFields = takeList<SelectItem>(mark);
  }
  expectKw(Kw::From, Err::SyntaxErrorInFrom);
  st->fromItems = fromList();
  if (acceptKw(Kw::Where)) st->where = clauseExpr();
  return st;
}

// ---- DDL

QStringView Parser::ddlName(int err) {
  // Unlike isName(), this takes any Word, so a reserved word may name a table, column or index
  // here without brackets.
  if (cur().type != Tok::Word && cur().type != Tok::Bracket) fail(err);
  const QStringView n = nameText(cur());
  ++i_;
  return n;
}

Span<QStringView> Parser::columnNameList(int err) {
  expect(Tok::LParen, err);
  // Up to 64 names are gathered on the stack before being copied into the arena; a 65th is a
  // syntax error.
  QStringView names[64];
  int count = 0;
  do {
    if (count == 64) fail(err);
    names[count++] = ddlName(err);
  } while (accept(Tok::Comma));
  expect(Tok::RParen, err);
  Span<QStringView> span;
  span.size = count;
  span.data = cx_.arena.array<QStringView>(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) span.data[k] = names[k];
  return span;
}

ColumnDef* Parser::columnDef() {
  constexpr int err = Err::SyntaxErrorInFieldDefinition;
  ColumnDef* c = cx_.arena.make<ColumnDef>();
  c->name = ddlName(err);
  if (cur().type != Tok::Word) fail(err);
  const QStringView typeWord = tokText(cur());
  ++i_;
  struct TypeName {
    std::string_view name;
    DdlType type;
  };
  static constexpr TypeName kTypes[] = {
      {"TEXT", DdlType::Text},
      {"VARCHAR", DdlType::Text},
      {"CHAR", DdlType::Text},
      {"MEMO", DdlType::Memo},
      {"LONGTEXT", DdlType::Memo},
      {"NOTE", DdlType::Memo},
      {"LONG", DdlType::Long},
      {"INTEGER", DdlType::Long},
      {"INT", DdlType::Long},
      {"INTEGER4", DdlType::Long},
      {"SHORT", DdlType::Short},
      {"SMALLINT", DdlType::Short},
      {"INTEGER2", DdlType::Short},
      {"BYTE", DdlType::Byte},
      {"TINYINT", DdlType::Byte},
      {"YESNO", DdlType::YesNo},
      {"BIT", DdlType::YesNo},
      {"LOGICAL", DdlType::YesNo},
      {"YES", DdlType::YesNo},
      {"NO", DdlType::YesNo},
      {"DATETIME", DdlType::DateTime},
      {"DATE", DdlType::DateTime},
      {"TIME", DdlType::DateTime},
      {"CURRENCY", DdlType::Currency},
      {"MONEY", DdlType::Currency},
      {"DOUBLE", DdlType::Double},
      {"FLOAT", DdlType::Double},
      {"NUMBER", DdlType::Double},
      {"SINGLE", DdlType::Single},
      {"REAL", DdlType::Single},
      {"COUNTER", DdlType::Counter},
      {"AUTOINCREMENT", DdlType::Counter},
      {"IDENTITY", DdlType::Counter},
      {"LONGBINARY", DdlType::LongBinary},
      {"OLEOBJECT", DdlType::LongBinary},
      {"BINARY", DdlType::LongBinary},
      {"GUID", DdlType::Guid},
      {"DECIMAL", DdlType::Decimal},
  };
  const TypeName* found = nullptr;
  for (const TypeName& tn : kTypes)
    if (asciiEqual(typeWord, tn.name)) found = &tn;
  if (!found) fail(err);
  c->type = found->type;
  // A TEXT column without a size gets 255.
  if (c->type == DdlType::Text) c->size = 255;
  if (accept(Tok::LParen)) {
    auto number = [&]() {
      if (!is(Tok::Number)) fail(err);
      bool ok = false;
      const int v = tokText(cur()).toInt(&ok);
      if (!ok) fail(err);
      ++i_;
      return v;
    };
    if (c->type == DdlType::Text) {
      c->size = number();
      // A TEXT size must be from 1 to 255.
      if (c->size < 1 || c->size > 255) fail(err);
    } else if (c->type == DdlType::LongBinary) {
      // A size after LONGBINARY or its synonyms is read and ignored.
      number();
    } else if (c->type == DdlType::Counter) {
      const int seed = number();
      expect(Tok::Comma, err);
      const int step = number();
      // Only COUNTER(1, 1), the default seed and step, is accepted.
      if (seed != 1 || step != 1) unsupported(QStringLiteral("a counter with its own seed or increment"));
    } else {
      fail(err);
    }
    expect(Tok::RParen, err);
  }
  // Attributes continue until the comma, closing parenthesis or End that ends this column.
  while (!is(Tok::Comma) && !is(Tok::RParen) && !is(Tok::End)) {
    if (acceptKw(Kw::Not)) {
      expectKw(Kw::Null, err);
      c->notNull = true;
    } else if (acceptKw(Kw::Null)) {
      // explicitly nullable: the default
    } else if (acceptKw(Kw::Constraint)) {
      c->constraintName = ddlName(err);
      // A constraint name must be followed by PRIMARY, UNIQUE, REFERENCES or NOT; the loop then
      // reads that keyword.
      if (!isKw(Kw::Primary) && !isKw(Kw::Unique) && !isKw(Kw::References) && !isKw(Kw::Not)) fail(err);
    } else if (acceptKw(Kw::Primary)) {
      expectKw(Kw::Key, err);
      c->primaryKey = true;
    } else if (acceptKw(Kw::Unique)) {
      c->unique = true;
    } else if (isKw(Kw::References)) {
      unsupported(QStringLiteral("REFERENCES (relationships)"));
    } else if (acceptKw(Kw::Default)) {
      exprStart_ = i_;
      // A DEFAULT must be a constant; a minus is allowed only before a number, and -5 is read
      // through unaryExpr() as a negation node.
      const bool negative = is(Tok::Minus);
      const Token& v = negative ? peek() : cur();
      const bool constant =
          v.type == Tok::Number ||
          (!negative && (v.type == Tok::String || v.type == Tok::Date || isKw(v, Kw::True) || isKw(v, Kw::False) ||
                         isKw(v, Kw::Yes) || isKw(v, Kw::No) || isKw(v, Kw::Null)));
      if (!constant) unsupported(QStringLiteral("a DEFAULT that is not a constant"));
      c->defaultValue = negative ? unaryExpr() : primary();
    } else if (acceptKw(Kw::With)) {
      // WITH COMPRESSION (WITH COMP) stores Unicode text compressed: no meaning here.
      if (cur().type != Tok::Word ||
          (!asciiEqual(tokText(cur()), "COMPRESSION") && !asciiEqual(tokText(cur()), "COMP")))
        fail(err);
      ++i_;
    } else {
      fail(err);
    }
  }
  return c;
}

TableConstraint* Parser::tableConstraint(QStringView name) {
  constexpr int err = Err::SyntaxErrorInCreateTable;
  TableConstraint* k = cx_.arena.make<TableConstraint>();
  k->name = name;
  // A named or unnamed table constraint is PRIMARY KEY or UNIQUE, followed by its column list.
  if (acceptKw(Kw::Primary)) {
    expectKw(Kw::Key, err);
    k->primaryKey = true;
  } else if (acceptKw(Kw::Unique)) {
    k->primaryKey = false;
  } else if (isKw(Kw::Foreign) || isKw(Kw::References)) {
    unsupported(QStringLiteral("FOREIGN KEY (relationships)"));
  } else {
    fail(err);
  }
  k->columns = columnNameList(err);
  return k;
}

Statement* Parser::create(Statement* st) {
  expectKw(Kw::Create, Err::InvalidStatement);
  if (acceptKw(Kw::Table)) {
    st->kind = StatementKind::CreateTable;
    st->tableName = ddlName(Err::SyntaxErrorInCreateTable);
    expect(Tok::LParen, Err::SyntaxErrorInCreateTable);
    const size_t mark = cx_.scratch.size();
    // Constraints are held aside so that the column definitions lie together on the scratch when
    // they are taken.
    std::vector<TableConstraint*> constraints;  // taken after the columns
    do {
      if (isKw(Kw::Constraint)) {
        ++i_;
        const QStringView n = ddlName(Err::SyntaxErrorInCreateTable);
        constraints.push_back(tableConstraint(n));
      } else if ((isKw(Kw::Primary) && isKw(peek(), Kw::Key)) || (isKw(Kw::Unique) && peek().type == Tok::LParen)) {
        constraints.push_back(tableConstraint({}));
      } else {
        cx_.scratch.push_back(columnDef());
      }
    } while (accept(Tok::Comma));
    expect(Tok::RParen, Err::SyntaxErrorInCreateTable);
    checkFieldCount(static_cast<int>(cx_.scratch.size() - mark));
    st->columnDefs = takeList<ColumnDef>(mark);
    for (TableConstraint* k : constraints) cx_.scratch.push_back(k);
    // The constraints are pushed onto the scratch only after the columns were taken, then taken
    // back from the size minus their count.
    st->constraints = takeList<TableConstraint>(cx_.scratch.size() - constraints.size());
    return st;
  }
  if (acceptKw(Kw::Unique)) st->unique = true;
  // UNIQUE without INDEX is reported as a CREATE TABLE error; any other word after CREATE is an
  // invalid statement.
  if (!acceptKw(Kw::Index)) fail(st->unique ? Err::SyntaxErrorInCreateTable : Err::InvalidStatement);
  st->kind = StatementKind::CreateIndex;
  st->indexName = ddlName(Err::SyntaxErrorInCreateTable);
  expectKw(Kw::On, Err::SyntaxErrorInCreateTable);
  st->tableName = ddlName(Err::SyntaxErrorInCreateTable);
  expect(Tok::LParen, Err::SyntaxErrorInCreateTable);
  // At most 64 index columns, as in columnNameList().
  IndexColumn cols[64];
  int count = 0;
  do {
    if (count == 64) fail(Err::SyntaxErrorInCreateTable);
    cols[count].name = ddlName(Err::SyntaxErrorInCreateTable);
    cols[count].desc = acceptKw(Kw::Desc);
    if (!cols[count].desc) acceptKw(Kw::Asc);
    ++count;
  } while (accept(Tok::Comma));
  expect(Tok::RParen, Err::SyntaxErrorInCreateTable);
  st->indexColumns.size = count;
  st->indexColumns.data = cx_.arena.array<IndexColumn>(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) st->indexColumns.data[k] = cols[k];
  // Options after WITH continue until End or ';', so anything else there is a syntax error.
  if (acceptKw(Kw::With)) {
    do {
      if (acceptKw(Kw::Primary)) {
        st->unique = true;  // the primary index: unique, and named by the statement
        st->primaryIndex = true;
      } else if (acceptKw(Kw::Disallow)) {
        expectKw(Kw::Null, Err::SyntaxErrorInCreateTable);
        unsupported(QStringLiteral("an index WITH DISALLOW NULL"));
      } else if (acceptKw(Kw::Ignore)) {
        // Rows whose key is Null stay out of a Jet index; a unique SQLite
        // index admits any number of Nulls as well.
        expectKw(Kw::Null, Err::SyntaxErrorInCreateTable);
      } else {
        fail(Err::SyntaxErrorInCreateTable);
      }
    } while (!is(Tok::End) && !is(Tok::Semicolon));
  }
  return st;
}

// Reads exactly one action: ADD CONSTRAINT, ADD [COLUMN], DROP CONSTRAINT (whose name goes into
// indexName) or DROP [COLUMN].
Statement* Parser::alter(Statement* st) {
  constexpr int err = Err::SyntaxErrorInAlterTable;
  st->kind = StatementKind::AlterTable;
  expectKw(Kw::Alter, Err::InvalidStatement);
  expectKw(Kw::Table, err);
  st->tableName = ddlName(err);
  if (acceptKw(Kw::Add)) {
    if (acceptKw(Kw::Constraint)) {
      const QStringView n = ddlName(err);
      TableConstraint* k = tableConstraint(n);
      st->constraints.data = cx_.arena.array<TableConstraint*>(1);
      st->constraints.data[0] = k;
      st->constraints.size = 1;
      return st;
    }
    acceptKw(Kw::Column);
    ColumnDef* c = columnDef();
    st->columnDefs.data = cx_.arena.array<ColumnDef*>(1);
    st->columnDefs.data[0] = c;
    st->columnDefs.size = 1;
    return st;
  }
  if (acceptKw(Kw::Drop)) {
    if (acceptKw(Kw::Constraint)) {
      st->dropConstraint = true;
      st->indexName = ddlName(err);
      return st;
    }
    acceptKw(Kw::Column);
    st->columnName = ddlName(err);
    return st;
  }
  if (isKw(Kw::Alter)) unsupported(QStringLiteral("ALTER TABLE ... ALTER COLUMN"));
  fail(err);
}

// DROP TABLE name, or DROP INDEX name ON table.
Statement* Parser::drop(Statement* st) {
  constexpr int err = Err::SyntaxErrorInDrop;
  expectKw(Kw::Drop, Err::InvalidStatement);
  if (acceptKw(Kw::Table)) {
    st->kind = StatementKind::DropTable;
    st->tableName = ddlName(err);
    return st;
  }
  if (acceptKw(Kw::Index)) {
    st->kind = StatementKind::DropIndex;
    st->indexName = ddlName(err);
    expectKw(Kw::On, err);
    st->tableName = ddlName(err);
    return st;
  }
  fail(err);
}

// ---------------------------------------------------------------------------
// expressions

Expr* Parser::clauseExpr() {
  // The caller's start is saved and restored, so reading a nested clause, such as a subquery's
  // WHERE, does not move the start that an outer error quotes.
  const size_t saved = exprStart_;
  exprStart_ = i_;
  Expr* e = expr();
  // Two operands in a row ("a b") lack an operator between them.
  switch (cur().type) {
    case Tok::Number:
    case Tok::String:
    case Tok::Date:
    case Tok::Bracket:
    case Tok::LParen:
      failExpr();
    case Tok::Word:
      if (!cur().reserved || isKw(Kw::Null) || isKw(Kw::True) || isKw(Kw::False) || isKw(Kw::Not) || isKw(Kw::Exists))
        failExpr();
      break;
    default:
      break;
  }
  exprStart_ = saved;
  return e;
}

// The lowest level of precedence, each level below binding tighter: Imp, Eqv, Xor, Or, And, Not,
// comparisons, &, + and -, Mod, \, * and /, unary minus, ^. Each full expression, in parentheses,
// call arguments or elsewhere, counts as a level of nesting here.
Expr* Parser::impExpr() {
  Nest nest(*this);
  Expr* l = eqvExpr();
  while (acceptKw(Kw::Imp)) l = binary(Op::Imp, l, eqvExpr());
  return l;
}

Expr* Parser::eqvExpr() {
  Expr* l = xorExpr();
  while (acceptKw(Kw::Eqv)) l = binary(Op::Eqv, l, xorExpr());
  return l;
}

Expr* Parser::xorExpr() {
  Expr* l = orExpr();
  while (acceptKw(Kw::Xor)) l = binary(Op::Xor, l, orExpr());
  return l;
}

Expr* Parser::orExpr() {
  Expr* l = andExpr();
  while (acceptKw(Kw::Or)) l = binary(Op::Or, l, andExpr());
  return l;
}

Expr* Parser::andExpr() {
  Expr* l = notExpr();
  while (acceptKw(Kw::And)) l = binary(Op::And, l, notExpr());
  return l;
}

Expr* Parser::notExpr() {
  // NOT binds more loosely than comparisons: NOT a = b is NOT (a = b). Each NOT in a chain counts
  // as a level.
  if (isKw(Kw::Not)) {
    Nest nest(*this);
    Expr* e = node(ExprKind::Unary, cur().pos);
    ++i_;
    e->op = Op::Not;
    e->a = notExpr();
    return finish(e);
  }
  return cmpExpr();
}

// Comparisons group to the left, so a < b = c is (a < b) = c; their operands are read at the level
// of &.
Expr* Parser::cmpExpr() {
  Expr* l = concatExpr();
  while (true) {
    Op op = Op::None;
    switch (cur().type) {
      case Tok::Eq:
        op = Op::Eq;
        break;
      case Tok::Ne:
        op = Op::Ne;
        break;
      case Tok::Lt:
        op = Op::Lt;
        break;
      case Tok::Gt:
        op = Op::Gt;
        break;
      case Tok::Le:
        op = Op::Le;
        break;
      case Tok::Ge:
        op = Op::Ge;
        break;
      default:
        break;
    }
    if (op != Op::None) {
      ++i_;
      if ((isKw(Kw::Any) || isKw(Kw::Some) || isKw(Kw::All)) && peek().type == Tok::LParen)
        unsupported(QStringLiteral("comparison with ANY, SOME or ALL of a sub-query"));
      l = binary(op, l, concatExpr());
      continue;
    }
    bool negated = false;
    // NOT is taken here only before LIKE, IN or BETWEEN; any other NOT ends the loop, and
    // clauseExpr() then reports it.
    if (isKw(Kw::Not) && (isKw(peek(), Kw::Like) || isKw(peek(), Kw::In) || isKw(peek(), Kw::Between))) {
      negated = true;
      ++i_;
    }
    if (acceptKw(Kw::Like)) {
      Expr* e = node(ExprKind::Like, l->pos);
      e->negated = negated;
      e->a = l;
      e->b = concatExpr();
      l = finish(e);
    } else if (acceptKw(Kw::Between)) {
      Expr* e = node(ExprKind::Between, l->pos);
      e->negated = negated;
      e->a = l;
      // The bounds are read at the level of &, so the AND between them is not taken as a logical
      // And.
      e->b = concatExpr();
      if (!acceptKw(Kw::And)) failExpr();
      e->c = concatExpr();
      l = finish(e);
    } else if (acceptKw(Kw::In)) {
      if (!is(Tok::LParen)) failExpr();
      // IN (SELECT ...) tests against a subquery; any other list is a list of expressions.
      if (queryAhead(i_ + 1)) {
        ++i_;
        Expr* e = node(ExprKind::InQuery, l->pos);
        e->negated = negated;
        e->a = l;
        e->query = query();
        if (!accept(Tok::RParen)) failExpr();
        l = finish(e);
      } else {
        ++i_;
        Expr* e = node(ExprKind::InList, l->pos);
        e->negated = negated;
        e->a = l;
        const size_t mark = cx_.scratch.size();
        do {
          cx_.scratch.push_back(expr());
        } while (accept(Tok::Comma));
        if (!accept(Tok::RParen)) failExpr();
        e->list = takeList<Expr>(mark);
        l = finish(e);
      }
    } else if (!negated && acceptKw(Kw::Is)) {
      Expr* e = node(ExprKind::IsNull, l->pos);
      // IS takes only NULL, with an optional NOT before it.
      e->negated = acceptKw(Kw::Not);
      if (!acceptKw(Kw::Null)) failExpr();
      e->a = l;
      l = finish(e);
    } else {
      return l;
    }
  }
}

// & binds more loosely than arithmetic, so "a" & 1 + 2 joins "a" to 3.
Expr* Parser::concatExpr() {
  Expr* l = addExpr();
  while (accept(Tok::Amp)) l = binary(Op::Concat, l, addExpr());
  return l;
}

Expr* Parser::addExpr() {
  Expr* l = modExpr();
  while (true) {
    if (accept(Tok::Plus))
      l = binary(Op::Add, l, modExpr());
    else if (accept(Tok::Minus))
      l = binary(Op::Sub, l, modExpr());
    else
      return l;
  }
}

Expr* Parser::modExpr() {
  Expr* l = intDivExpr();
  while (acceptKw(Kw::Mod)) l = binary(Op::Mod, l, intDivExpr());
  return l;
}

Expr* Parser::intDivExpr() {
  Expr* l = mulExpr();
  while (accept(Tok::Backslash)) l = binary(Op::IntDiv, l, mulExpr());
  return l;
}

Expr* Parser::mulExpr() {
  Expr* l = unaryExpr();
  while (true) {
    if (accept(Tok::Star))
      l = binary(Op::Mul, l, unaryExpr());
    else if (accept(Tok::Slash))
      l = binary(Op::Div, l, unaryExpr());
    else
      return l;
  }
}

// Unary minus binds more loosely than ^, so -2^2 is -(2^2), -4. A unary plus is consumed without a
// node.
Expr* Parser::unaryExpr() {
  if (is(Tok::Minus)) {
    Nest nest(*this);
    Expr* e = node(ExprKind::Unary, cur().pos);
    ++i_;
    e->op = Op::Neg;
    e->a = unaryExpr();
    return finish(e);
  }
  if (is(Tok::Plus)) {
    Nest nest(*this);
    ++i_;
    return unaryExpr();
  }
  return powExpr();
}

Expr* Parser::powExpr() {
  Expr* l = primary();
  while (accept(Tok::Caret)) l = binary(Op::Pow, l, powOperand());
  return l;
}

// A sign may also follow ^, as in 2^-1. Since powExpr() loops, 2^3^2 is (2^3)^2.
Expr* Parser::powOperand() {
  if (is(Tok::Minus)) {
    Nest nest(*this);
    Expr* e = node(ExprKind::Unary, cur().pos);
    ++i_;
    e->op = Op::Neg;
    e->a = powOperand();
    return finish(e);
  }
  if (is(Tok::Plus)) {
    Nest nest(*this);
    ++i_;
    return powOperand();
  }
  return primary();
}

Expr* Parser::primary() {
  const Token& t = cur();
  switch (t.type) {
    case Tok::Number: {
      Expr* e = node(ExprKind::Number, t.pos);
      e->text = tokText(t);
      ++i_;
      return finish(e);
    }
    case Tok::String: {
      Expr* e = node(ExprKind::String, t.pos);
      e->text = tokText(t);
      ++i_;
      return finish(e);
    }
    case Tok::Date: {
      Expr* e = node(ExprKind::Date, t.pos);
      // The text between the #s is converted by storedDate(); any other form goes to
      // fromJetLiteral(), whose result must be 19 characters long.
      const QStringView inner = QStringView(text_).mid(t.pos + 1, t.len - 2);
      QChar* stored = cx_.arena.array<QChar>(kStoredDateLength);
      if (!storedDate(inner, stored)) {
        const std::optional<QString> slow = DateText::fromJetLiteral(inner.toString());
        if (!slow || slow->size() != kStoredDateLength) failExpr();
        std::copy(slow->begin(), slow->end(), stored);
      }
      e->dateText = QStringView(stored, kStoredDateLength);
      ++i_;
      return finish(e);
    }
    case Tok::LParen: {
      if (queryAhead(i_ + 1)) {
        Expr* e = node(ExprKind::Subquery, t.pos);
        ++i_;
        e->query = query();
        if (!accept(Tok::RParen)) failExpr();
        return finish(e);
      }
      // Parentheses produce no node of their own; the inner expression is returned as it is.
      ++i_;
      Expr* e = expr();
      if (!accept(Tok::RParen)) failExpr();
      return e;
    }
    case Tok::Bracket:
      return name();
    case Tok::Word:
      switch (t.kw) {
        case Kw::True:
        case Kw::Yes:
        case Kw::On:
        case Kw::False:
        case Kw::No:
        case Kw::Off: {
          Expr* e = node(ExprKind::Bool, t.pos);
          // On and Off are read as True and False, like Yes and No.
          e->boolValue = t.kw == Kw::True || t.kw == Kw::Yes || t.kw == Kw::On;
          ++i_;
          return finish(e);
        }
        case Kw::Null: {
          Expr* e = node(ExprKind::Null, t.pos);
          ++i_;
          return finish(e);
        }
        case Kw::Exists: {
          Expr* e = node(ExprKind::Exists, t.pos);
          ++i_;
          if (!is(Tok::LParen) || !queryAhead(i_ + 1)) failExpr();
          ++i_;
          e->query = query();
          if (!accept(Tok::RParen)) failExpr();
          return finish(e);
        }
        default:
          break;
      }
      // A keyword that is also a function's name (Asc, Left, Right) calls the function.
      if (peek().type == Tok::LParen && (!t.reserved || isFunctionName(tokText(t)))) return call();
      if (t.reserved) failExpr();
      return name();
    default:
      failExpr();
  }
}

Expr* Parser::call() {
  const Token& t = cur();
  const QStringView fname = tokText(t);
  Expr* e = node(ExprKind::Call, t.pos);
  e->text = fname;
  // Skips the name and the "(" that primary() checked with peek().
  i_ += 2;  // the name and "("
  // Aggregates are matched first. They take exactly one argument, or * for those that allow it;
  // DISTINCT inside the parentheses and an empty argument list are refused.
  for (const AggregateSpec& a : kJetAggregates) {
    if (asciiEqual(fname, a.name)) {
      e->kind = ExprKind::Aggregate;
      e->aggregate = &a;
      if (a.star && accept(Tok::Star)) {
        // Count(*)
      } else {
        if (isKw(Kw::Distinct) || isKw(Kw::DistinctRow) || is(Tok::RParen)) failExpr();
        e->a = expr();
      }
      // A second argument is reported with the text from the function's name through the comma.
      if (is(Tok::Comma))
        Engine::raise(Err::SyntaxErrorInExpression,
                      QStringLiteral("Wrong number of arguments used with function in query expression '%1'.")
                          .arg(QStringView(text_).mid(t.pos, cur().pos + cur().len - t.pos)),
                      cx_.sql);
      if (!accept(Tok::RParen)) failExpr();
      return finish(e);
    }
  }
  for (const FunctionSpec& f : kJetFunctions) {
    if (asciiEqual(fname, f.name)) {
      e->function = &f;
      break;
    }
  }
  // A name found in neither catalogue is an undefined function.
  if (!e->function)
    Engine::raise(Err::UndefinedFunction, QStringLiteral("Undefined function '%1' in expression.").arg(fname), cx_.sql);
  const size_t mark = cx_.scratch.size();
  if (!is(Tok::RParen)) {
    do {
      cx_.scratch.push_back(expr());
    } while (accept(Tok::Comma));
  }
  if (!accept(Tok::RParen)) failExpr();
  e->list = takeList<Expr>(mark);
  // finish() runs before the argument count is checked, so the message quotes the whole call up to
  // its ")".
  finish(e);
  const int n = e->list.size;
  // A negative maxArgs means there is no upper limit.
  if (n < e->function->minArgs || (e->function->maxArgs >= 0 && n > e->function->maxArgs))
    Engine::raise(Err::SyntaxErrorInExpression,
                  QStringLiteral("Wrong number of arguments used with function in query expression '%1'.")
                      .arg(QStringView(text_).mid(e->pos, e->end - e->pos)),
                  cx_.sql);
  return e;
}

Expr* Parser::name() {
  const Token& t = cur();
  if (!isName(t)) failExpr();
  Expr* e = node(ExprKind::Name, t.pos);
  QStringView parts[kMaxNameParts];
  int count = 0;
  parts[count++] = nameText(t);
  ++i_;
  // A separator continues the name only when a Word or Bracket follows it, so a trailing dot is
  // not consumed here.
  while ((is(Tok::Dot) || is(Tok::Bang)) && (peek().type == Tok::Word || peek().type == Tok::Bracket)) {
    if (count == kMaxNameParts) failExpr();
    // Bit count-1 records that a '!' stood before the part at index count, which parameterKey()
    // reads back.
    if (is(Tok::Bang)) e->bangs |= 1u << (count - 1);
    ++i_;
    parts[count++] = nameText(cur());
    ++i_;
  }
  e->parts.size = count;
  e->parts.data = cx_.arena.array<QStringView>(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) e->parts.data[k] = parts[k];
  e->text = parts[0];
  // Names are numbered in the order they are read, across all the units of the Context.
  e->seq = cx_.seq++;
  return finish(e);
}

}  // namespace

Context::Context(const QString& text, const SchemaCatalog& catalog) : sql(text), schema(catalog), scratch(tScratch) {
  // The scratch stack is shared on the thread, so entries left by an earlier failed translation
  // are cleared.
  scratch.clear();  // what an earlier failed translation left
}

Statement* parseStatement(Context& cx) {
  // The statement's own text is unit 0; stored queries that it reads get the units after it.
  Parser p(cx, cx.sql, 0);
  return p.statement();
}

// The same conversion as a date literal in primary(), returning nothing where primary() reports a
// syntax error.
std::optional<QString> storedDateLiteral(QStringView inner) {
  QString stored(kStoredDateLength, Qt::Uninitialized);
  if (storedDate(inner, stored.data())) return stored;
  std::optional<QString> slow = DateText::fromJetLiteral(inner.toString());
  if (!slow || slow->size() != kStoredDateLength) return std::nullopt;
  return slow;
}

}  // namespace Jet::Sql
