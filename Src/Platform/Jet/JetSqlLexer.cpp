/*
 * Splits Jet SQL text into tokens that record each one's kind, position and length in the text,
 * and marks words that are keywords (and whether they are reserved) through a hash table built on
 * first use. tokenize makes one left-to-right pass: it skips whitespace, chooses the token kind
 * from the first character, and finishes with an End token placed at the text's length. Malformed
 * text raises SyntaxErrorInExpression, quoting the rest of the text from the failing token.
 * stringValue turns a String token back into its value by removing the quotes and undoing doubled
 * quotes.
 */
#include "JetSqlLexer.h"

#include "JetError.h"

#include <cstring>

namespace Jet::Sql {

namespace {

// The reserved flag is copied into the token along with the keyword.
struct KeywordEntry {
  const char* name;  // upper case
  Kw kw;
  bool reserved;
};

// Names must be upper case and no longer than kLongestKeyword, since classify upper-cases the word
// and gives up on longer ones.
constexpr KeywordEntry kKeywords[] = {
    {"ADD", Kw::Add, false},
    {"ALL", Kw::All, true},
    {"ALTER", Kw::Alter, false},
    {"AND", Kw::And, true},
    {"ANY", Kw::Any, false},
    {"AS", Kw::As, true},
    {"ASC", Kw::Asc, true},
    {"BETWEEN", Kw::Between, true},
    {"BY", Kw::By, true},
    {"COLUMN", Kw::Column, false},
    {"CONSTRAINT", Kw::Constraint, false},
    {"CREATE", Kw::Create, false},
    {"CROSS", Kw::Cross, false},
    {"DEFAULT", Kw::Default, false},
    {"DELETE", Kw::Delete, true},
    {"DESC", Kw::Desc, true},
    {"DISALLOW", Kw::Disallow, false},
    {"DISTINCT", Kw::Distinct, true},
    {"DISTINCTROW", Kw::DistinctRow, true},
    {"DROP", Kw::Drop, false},
    {"EQV", Kw::Eqv, true},
    {"EXISTS", Kw::Exists, true},
    {"FALSE", Kw::False, true},
    {"FOREIGN", Kw::Foreign, false},
    {"FROM", Kw::From, true},
    {"FULL", Kw::Full, false},
    {"GROUP", Kw::Group, true},
    {"HAVING", Kw::Having, true},
    {"IGNORE", Kw::Ignore, false},
    {"IMP", Kw::Imp, true},
    {"IN", Kw::In, true},
    {"INDEX", Kw::Index, false},
    {"INNER", Kw::Inner, true},
    {"INSERT", Kw::Insert, true},
    {"INTO", Kw::Into, true},
    {"IS", Kw::Is, true},
    {"JOIN", Kw::Join, true},
    {"KEY", Kw::Key, false},
    {"LEFT", Kw::Left, true},
    {"LIKE", Kw::Like, true},
    {"MOD", Kw::Mod, true},
    {"NO", Kw::No, true},
    {"NOT", Kw::Not, true},
    {"NULL", Kw::Null, true},
    {"OFF", Kw::Off, true},
    {"ON", Kw::On, true},
    {"OPTION", Kw::Option, false},
    {"OR", Kw::Or, true},
    {"ORDER", Kw::Order, true},
    {"OUTER", Kw::Outer, true},
    {"OWNERACCESS", Kw::OwnerAccess, false},
    {"PARAMETERS", Kw::Parameters, true},
    {"PERCENT", Kw::Percent, false},
    {"PIVOT", Kw::Pivot, true},
    {"PRIMARY", Kw::Primary, false},
    {"PROCEDURE", Kw::Procedure, false},
    {"REFERENCES", Kw::References, false},
    {"RIGHT", Kw::Right, true},
    {"SELECT", Kw::Select, true},
    {"SET", Kw::Set, true},
    {"SOME", Kw::Some, false},
    {"TABLE", Kw::Table, false},
    {"TOP", Kw::Top, true},
    {"TRANSFORM", Kw::Transform, true},
    {"TRUE", Kw::True, true},
    {"UNION", Kw::Union, true},
    {"UNIQUE", Kw::Unique, false},
    {"UPDATE", Kw::Update, true},
    {"VALUES", Kw::Values, true},
    {"WHERE", Kw::Where, true},
    {"WITH", Kw::With, true},
    {"XOR", Kw::Xor, true},
    {"YES", Kw::Yes, true},
};

// Matches DISTINCTROW and OWNERACCESS; a longer keyword added to the list would never be found
// unless this grows.
constexpr int kLongestKeyword = 11;

// An open-addressing table over the keywords, filled once.
struct KeywordTable {
  // 73 keywords in 256 slots always leave empty slots, so every probe loop stops.
  static constexpr unsigned kSize = 256;
  const KeywordEntry* entries[kSize] = {};
  // Seeded with the length, then times 31 plus each byte: "AS" gives 2, then 127, then 4020, which
  // is slot 180.
  static unsigned hash(const char* upper, size_t len) {
    unsigned h = static_cast<unsigned>(len);
    for (size_t i = 0; i < len; ++i) h = h * 31u + static_cast<unsigned char>(upper[i]);
    return h;
  }
  KeywordTable() {
    for (const KeywordEntry& e : kKeywords) {
      unsigned at = hash(e.name, std::strlen(e.name)) % kSize;
      while (entries[at]) at = (at + 1) % kSize;
      entries[at] = &e;
    }
  }
  const KeywordEntry* find(const char* upper, size_t len) const {
    // Probes from the hash slot until an empty slot, comparing length and bytes, because entries
    // that collide sit in the following slots.
    for (unsigned at = hash(upper, len) % kSize; entries[at]; at = (at + 1) % kSize)
      if (std::strlen(entries[at]->name) == len && std::memcmp(entries[at]->name, upper, len) == 0) return entries[at];
    return nullptr;
  }
};

void classify(QStringView word, Token& t) {
  // A word longer than any keyword stays a plain word.
  if (word.size() > kLongestKeyword) return;
  // Not NUL-terminated: find is given the length instead.
  char upper[kLongestKeyword + 1];
  for (qsizetype i = 0; i < word.size(); ++i) {
    const char16_t c = word[i].unicode();
    if (c >= u'a' && c <= u'z')
      upper[i] = static_cast<char>(c - u'a' + 'A');
    else if (c < 0x80)
      upper[i] = static_cast<char>(c);
    else
      return;  // keywords are plain ASCII
  }
  // Built once, on first use; C++ makes this initialization thread-safe.
  static const KeywordTable table;
  if (const KeywordEntry* e = table.find(upper, static_cast<size_t>(word.size()))) {
    // A word that is no keyword keeps the token's kw and reserved as they were.
    t.kw = e->kw;
    t.reserved = e->reserved;
  }
}

// ASCII space and codes 9 to 13 (tab to carriage return), plus any Unicode space above 0x7F.
bool isSpace(char16_t c) { return c == u' ' || (c >= 9 && c <= 13) || (c >= 0x80 && QChar::isSpace(c)); }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isNameStart(char16_t c) { return isAsciiLetter(c) || c == u'_' || (c >= 0x80 && QChar::isLetter(c)); }
// After the first character, digits and combining marks are also allowed; the first must be a
// letter or '_'.
bool isNameChar(char16_t c) {
  if (c < 0x80) return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
  return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The end of a number starting at i: digits, an optional fraction, an optional exponent.
qsizetype scanNumber(const QChar* s, qsizetype n, qsizetype i) {
  qsizetype j = i;
  while (j < n && isDigit(s[j].unicode())) ++j;
  // The fraction may be empty: "12." is one number.
  if (j < n && s[j] == u'.') {
    ++j;
    while (j < n && isDigit(s[j].unicode())) ++j;
  }
  // The exponent is taken only when a digit follows: "1e+5" is one number, while "1e+x" yields "1"
  // and leaves "e" to be a word.
  if (j < n && (s[j] == u'e' || s[j] == u'E')) {
    qsizetype k = j + 1;
    if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
    if (k < n && isDigit(s[k].unicode())) {
      j = k;
      while (j < n && isDigit(s[j].unicode())) ++j;
    }
  }
  return j;
}

[[noreturn]] void badText(QStringView text, qsizetype from, const QString& sql) {
  // Quotes the trimmed text from the failing token to the end of the statement.
  Engine::raise(Err::SyntaxErrorInExpression,
                QStringLiteral("Syntax error in query expression '%1'.").arg(text.mid(from).trimmed()), sql);
}

// A NUL character would end the text where SQLite reads it: refused in a
// literal or a name (outside one it starts no token, a syntax error).
void refuseNul(QStringView text, qsizetype from, qsizetype to, const QString& sql) {
  // The message shows the token's text up to the NUL.
  for (qsizetype k = from; k < to; ++k)
    if (text[k].unicode() == 0)
      Engine::raise(Err::SyntaxErrorInExpression,
                    QStringLiteral("Syntax error in query expression '%1': a text, name or date holds the character "
                                   "NUL (code 0), which the engine does not store.")
                        .arg(text.mid(from, k - from)),
                    sql);
}

}  // namespace

void tokenize(QStringView text, std::vector<Token>& out, const QString& sql) {
  // Cleared so a caller can reuse one buffer; the reserve guesses one token per four characters.
  out.clear();
  out.reserve(static_cast<size_t>(text.size() / 4 + 4));
  const qsizetype n = text.size();
  const QChar* s = text.data();
  qsizetype i = 0;
  while (true) {
    while (i < n && isSpace(s[i].unicode())) ++i;
    Token t;
    // A position in text, so for End it equals the text's length.
    t.pos = static_cast<int>(i);
    if (i >= n) {
      t.type = Tok::End;
      out.push_back(t);
      return;
    }
    const char16_t c = s[i].unicode();
    qsizetype j = i + 1;
    switch (c) {
      case u'(':
        t.type = Tok::LParen;
        break;
      case u')':
        t.type = Tok::RParen;
        break;
      case u',':
        t.type = Tok::Comma;
        break;
      case u';':
        t.type = Tok::Semicolon;
        break;
      case u'!':
        t.type = Tok::Bang;
        break;
      case u'*':
        t.type = Tok::Star;
        break;
      case u'+':
        t.type = Tok::Plus;
        break;
      case u'-':
        t.type = Tok::Minus;
        break;
      case u'/':
        t.type = Tok::Slash;
        break;
      case u'\\':
        t.type = Tok::Backslash;
        break;
      case u'^':
        t.type = Tok::Caret;
        break;
      case u'&':
        t.type = Tok::Amp;
        break;
      case u'=':
        t.type = Tok::Eq;
        break;
      case u'<':
        // "<>" and "<=" are single tokens, but "< >" with a space gives Lt and then Gt.
        if (j < n && s[j] == u'>') {
          t.type = Tok::Ne;
          ++j;
        } else if (j < n && s[j] == u'=') {
          t.type = Tok::Le;
          ++j;
        } else {
          t.type = Tok::Lt;
        }
        break;
      case u'>':
        if (j < n && s[j] == u'=') {
          t.type = Tok::Ge;
          ++j;
        } else {
          t.type = Tok::Gt;
        }
        break;
      case u'[': {
        while (j < n && s[j] != u']' && s[j] != u'[') ++j;
        if (j >= n || s[j] != u']' || j == i + 1) badText(text, i, sql);
        ++j;
        t.type = Tok::Bracket;
        break;
      }
      case u'\'':
      case u'"': {
        // Both ' and " open a string that only the same character closes; 'it''s' is one token of
        // length 7.
        while (true) {
          while (j < n && s[j].unicode() != c) ++j;
          if (j >= n) badText(text, i, sql);
          if (j + 1 < n && s[j + 1].unicode() == c) {
            j += 2;  // a doubled quote stands for one
            continue;
          }
          ++j;
          break;
        }
        t.type = Tok::String;
        break;
      }
      case u'#': {
        while (j < n && s[j] != u'#') ++j;
        // A '#' with no closing '#' raises; the token includes both marks.
        if (j >= n) badText(text, i, sql);
        ++j;
        t.type = Tok::Date;
        break;
      }
      case u'.':
        // ".5" is a number, while the dot in "t.col" separates name parts.
        if (j < n && isDigit(s[j].unicode())) {
          j = scanNumber(s, n, i);
          t.type = Tok::Number;
        } else {
          t.type = Tok::Dot;
        }
        break;
      default:
        if (isDigit(c)) {
          j = scanNumber(s, n, i);
          t.type = Tok::Number;
        } else if (isNameStart(c)) {
          while (j < n && isNameChar(s[j].unicode())) ++j;
          t.type = Tok::Word;
          classify(text.mid(i, j - i), t);
        } else {
          // Any other character, such as '?' or NUL outside a literal, raises here.
          badText(text, i, sql);
        }
        break;
    }
    // Only these three kinds can hold arbitrary characters; a word cannot contain NUL, which is
    // not a name character.
    if (t.type == Tok::String || t.type == Tok::Bracket || t.type == Tok::Date) refuseNul(text, i, j, sql);
    // The length includes quotes, brackets and '#' marks.
    t.len = static_cast<int>(j - i);
    out.push_back(t);
    i = j;
  }
}

QString stringValue(QStringView tokenText) {
  // Expects a whole String token, quoted at both ends; the closing quote is dropped by mid.
  const QChar quote = tokenText.front();
  QStringView inner = tokenText.mid(1, tokenText.size() - 2);
  QString value;
  value.reserve(inner.size());
  for (qsizetype i = 0; i < inner.size(); ++i) {
    value += inner[i];
    // Only the opening quote character is undoubled: 'it''s' gives it's, while an inner " in a
    // '-quoted string stays as is.
    if (inner[i] == quote) ++i;  // the second of a doubled quote
  }
  return value;
}

}  // namespace Jet::Sql
