// Text rules of the engine: case folding, the JETNOCASE collation and Jet's LIKE.
//
// Both the collation and LIKE run on every row, so they work on the UTF-8 bytes
// SQLite hands over, fold one code point at a time and never allocate on the
// ASCII path. Ordering is by folded code point: locale-independent, digits and
// punctuation before letters, and non-ASCII letters after z (æ ø å in the
// Danish order).
#include "JetText.h"

#include <sqlite3.h>
#include <QChar>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Jet::detail {
// Number → text the way VBA converts it (defined in JetFunctions.cpp).
QByteArray numberText(double v);
}  // namespace Jet::detail

namespace Jet::Text {
namespace detail {
void registerTextRules(sqlite3* db);
}

namespace {

// ---------------------------------------------------------------------------
// Code point readers

// Reads UTF-8; a byte that does not start a well-formed sequence reads as
// 0xDC00 + byte (a lone surrogate, which well-formed text never holds), so
// malformed text still compares deterministically.
struct Utf8Reader {
  const unsigned char* p;
  const unsigned char* end;

  Utf8Reader(const void* data, int n) : p(static_cast<const unsigned char*>(data)), end(p + (n > 0 ? n : 0)) {}

  bool atEnd() const { return p >= end; }

  char32_t next() {
    const unsigned char b = *p;
    if (b < 0x80) {
      ++p;
      return b;
    }
    int extra;
    char32_t cp;
    char32_t min;
    if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, min = 0x10000;
    } else {
      ++p;
      return 0xDC00 + b;
    }
    if (end - p <= extra) {
      ++p;
      return 0xDC00 + b;
    }
    for (int i = 1; i <= extra; ++i) {
      const unsigned char c = p[i];
      if ((c & 0xC0) != 0x80) {
        ++p;
        return 0xDC00 + b;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      ++p;
      return 0xDC00 + b;
    }
    p += extra + 1;
    return cp;
  }
};

struct Utf16Reader {
  const char16_t* p;
  const char16_t* end;

  explicit Utf16Reader(const QString& s) : p(reinterpret_cast<const char16_t*>(s.constData())), end(p + s.size()) {}

  bool atEnd() const { return p >= end; }

  char32_t next() {
    const char16_t u = *p++;
    if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) return QChar::surrogateToUcs4(u, *p++);
    return u;
  }
};

// ---------------------------------------------------------------------------
// Case folding

// Full case foldings that expand to more than one code point (CaseFolding.txt,
// status F). Sorted by code point.
struct Expansion {
  char32_t from;
  char32_t to[3];
};
constexpr Expansion kExpansions[] = {
    {0x00DF, {0x0073, 0x0073}},         {0x0130, {0x0069, 0x0307}},         {0x0149, {0x02BC, 0x006E}},
    {0x01F0, {0x006A, 0x030C}},         {0x0390, {0x03B9, 0x0308, 0x0301}}, {0x03B0, {0x03C5, 0x0308, 0x0301}},
    {0x0587, {0x0565, 0x0582}},         {0x1E96, {0x0068, 0x0331}},         {0x1E97, {0x0074, 0x0308}},
    {0x1E98, {0x0077, 0x030A}},         {0x1E99, {0x0079, 0x030A}},         {0x1E9A, {0x0061, 0x02BE}},
    {0x1E9E, {0x0073, 0x0073}},         {0x1F50, {0x03C5, 0x0313}},         {0x1F52, {0x03C5, 0x0313, 0x0300}},
    {0x1F54, {0x03C5, 0x0313, 0x0301}}, {0x1F56, {0x03C5, 0x0313, 0x0342}}, {0x1F80, {0x1F00, 0x03B9}},
    {0x1F81, {0x1F01, 0x03B9}},         {0x1F82, {0x1F02, 0x03B9}},         {0x1F83, {0x1F03, 0x03B9}},
    {0x1F84, {0x1F04, 0x03B9}},         {0x1F85, {0x1F05, 0x03B9}},         {0x1F86, {0x1F06, 0x03B9}},
    {0x1F87, {0x1F07, 0x03B9}},         {0x1F88, {0x1F00, 0x03B9}},         {0x1F89, {0x1F01, 0x03B9}},
    {0x1F8A, {0x1F02, 0x03B9}},         {0x1F8B, {0x1F03, 0x03B9}},         {0x1F8C, {0x1F04, 0x03B9}},
    {0x1F8D, {0x1F05, 0x03B9}},         {0x1F8E, {0x1F06, 0x03B9}},         {0x1F8F, {0x1F07, 0x03B9}},
    {0x1F90, {0x1F20, 0x03B9}},         {0x1F91, {0x1F21, 0x03B9}},         {0x1F92, {0x1F22, 0x03B9}},
    {0x1F93, {0x1F23, 0x03B9}},         {0x1F94, {0x1F24, 0x03B9}},         {0x1F95, {0x1F25, 0x03B9}},
    {0x1F96, {0x1F26, 0x03B9}},         {0x1F97, {0x1F27, 0x03B9}},         {0x1F98, {0x1F20, 0x03B9}},
    {0x1F99, {0x1F21, 0x03B9}},         {0x1F9A, {0x1F22, 0x03B9}},         {0x1F9B, {0x1F23, 0x03B9}},
    {0x1F9C, {0x1F24, 0x03B9}},         {0x1F9D, {0x1F25, 0x03B9}},         {0x1F9E, {0x1F26, 0x03B9}},
    {0x1F9F, {0x1F27, 0x03B9}},         {0x1FA0, {0x1F60, 0x03B9}},         {0x1FA1, {0x1F61, 0x03B9}},
    {0x1FA2, {0x1F62, 0x03B9}},         {0x1FA3, {0x1F63, 0x03B9}},         {0x1FA4, {0x1F64, 0x03B9}},
    {0x1FA5, {0x1F65, 0x03B9}},         {0x1FA6, {0x1F66, 0x03B9}},         {0x1FA7, {0x1F67, 0x03B9}},
    {0x1FA8, {0x1F60, 0x03B9}},         {0x1FA9, {0x1F61, 0x03B9}},         {0x1FAA, {0x1F62, 0x03B9}},
    {0x1FAB, {0x1F63, 0x03B9}},         {0x1FAC, {0x1F64, 0x03B9}},         {0x1FAD, {0x1F65, 0x03B9}},
    {0x1FAE, {0x1F66, 0x03B9}},         {0x1FAF, {0x1F67, 0x03B9}},         {0x1FB2, {0x1F70, 0x03B9}},
    {0x1FB3, {0x03B1, 0x03B9}},         {0x1FB4, {0x03AC, 0x03B9}},         {0x1FB6, {0x03B1, 0x0342}},
    {0x1FB7, {0x03B1, 0x0342, 0x03B9}}, {0x1FBC, {0x03B1, 0x03B9}},         {0x1FC2, {0x1F74, 0x03B9}},
    {0x1FC3, {0x03B7, 0x03B9}},         {0x1FC4, {0x03AE, 0x03B9}},         {0x1FC6, {0x03B7, 0x0342}},
    {0x1FC7, {0x03B7, 0x0342, 0x03B9}}, {0x1FCC, {0x03B7, 0x03B9}},         {0x1FD2, {0x03B9, 0x0308, 0x0300}},
    {0x1FD3, {0x03B9, 0x0308, 0x0301}}, {0x1FD6, {0x03B9, 0x0342}},         {0x1FD7, {0x03B9, 0x0308, 0x0342}},
    {0x1FE2, {0x03C5, 0x0308, 0x0300}}, {0x1FE3, {0x03C5, 0x0308, 0x0301}}, {0x1FE4, {0x03C1, 0x0313}},
    {0x1FE6, {0x03C5, 0x0342}},         {0x1FE7, {0x03C5, 0x0308, 0x0342}}, {0x1FF2, {0x1F7C, 0x03B9}},
    {0x1FF3, {0x03C9, 0x03B9}},         {0x1FF4, {0x03CE, 0x03B9}},         {0x1FF6, {0x03C9, 0x0342}},
    {0x1FF7, {0x03C9, 0x0342, 0x03B9}}, {0x1FFC, {0x03C9, 0x03B9}},         {0xFB00, {0x0066, 0x0066}},
    {0xFB01, {0x0066, 0x0069}},         {0xFB02, {0x0066, 0x006C}},         {0xFB03, {0x0066, 0x0066, 0x0069}},
    {0xFB04, {0x0066, 0x0066, 0x006C}}, {0xFB05, {0x0073, 0x0074}},         {0xFB06, {0x0073, 0x0074}},
    {0xFB13, {0x0574, 0x0576}},         {0xFB14, {0x0574, 0x0565}},         {0xFB15, {0x0574, 0x056B}},
    {0xFB16, {0x057E, 0x0576}},         {0xFB17, {0x0574, 0x056D}},
};

inline char32_t asciiLower(char32_t c) { return (c - U'A' < 26u) ? c + 32 : c; }

// Simple (one to one) folding.
inline char32_t foldOne(char32_t c) {
  if (c < 0x80) return asciiLower(c);
  return QChar::toCaseFolded(c);
}

// Full folding of one code point into out; returns how many code points it gave.
inline int foldFull(char32_t c, char32_t out[3]) {
  if (c < 0x80) {
    out[0] = asciiLower(c);
    return 1;
  }
  if (c >= 0xDF && c <= 0xFB17) {
    const auto* it = std::lower_bound(std::begin(kExpansions), std::end(kExpansions), c,
                                      [](const Expansion& e, char32_t v) { return e.from < v; });
    if (it != std::end(kExpansions) && it->from == c) {
      int n = 0;
      while (n < 3 && it->to[n] != 0) {
        out[n] = it->to[n];
        ++n;
      }
      return n;
    }
  }
  out[0] = QChar::toCaseFolded(c);
  return 1;
}

template <class Reader>
struct FoldStream {
  Reader r;
  char32_t buf[3] = {};
  int pos = 0;
  int len = 0;

  bool next(char32_t& out) {
    if (pos < len) {
      out = buf[pos++];
      return true;
    }
    if (r.atEnd()) return false;
    len = foldFull(r.next(), buf);
    pos = 1;
    out = buf[0];
    return true;
  }
};

// Order of folded code points, with one change: å sorts after ø, so that the
// Danish letters come after z as æ, ø, å (code point order would put å first).
// Equality is untouched: the key is one-to-one.
inline std::uint64_t sortKey(char32_t c) {
  if (c == 0xE5) return 0xF8 * 2 + 1;
  return static_cast<std::uint64_t>(c) * 2;
}

template <class A, class B>
int compareFolded(A a, B b) {
  FoldStream<A> fa{a};
  FoldStream<B> fb{b};
  for (;;) {
    char32_t x = 0, y = 0;
    const bool hx = fa.next(x);
    const bool hy = fb.next(y);
    if (!hx) return hy ? -1 : 0;
    if (!hy) return 1;
    if (x != y) return sortKey(x) < sortKey(y) ? -1 : 1;
  }
}

int compareUtf8(const void* a, int na, const void* b, int nb) {
  const auto* pa = static_cast<const unsigned char*>(a);
  const auto* pb = static_cast<const unsigned char*>(b);
  const int n = std::min(na, nb);
  int i = 0;
  for (; i < n; ++i) {
    const unsigned char x = pa[i];
    const unsigned char y = pb[i];
    if ((x | y) & 0x80) break;
    if (x != y) {
      const char32_t lx = asciiLower(x);
      const char32_t ly = asciiLower(y);
      if (lx != ly) return lx < ly ? -1 : 1;
    }
  }
  if (i == n) {
    // One text ended on the ASCII path: the shorter is the smaller (folding
    // never turns a character into nothing).
    if (na == nb) return 0;
    return na < nb ? -1 : 1;
  }
  return compareFolded(Utf8Reader(pa + i, na - i), Utf8Reader(pb + i, nb - i));
}

// ---------------------------------------------------------------------------
// LIKE

struct SetItem {
  char32_t lo;
  char32_t hi;  // lo == hi for a single character (folded)
  bool range;
};

struct LikeToken {
  enum Kind : std::uint8_t { Literal, AnyOne, Digit, Set, Star } kind;
  bool negate = false;
  char32_t ch = 0;                    // Literal: folded character
  std::uint32_t first = 0, last = 0;  // Set: items [first, last)
};

struct LikePattern {
  std::vector<LikeToken> tokens;
  std::vector<SetItem> items;
  bool valid = true;  // false: malformed, matches nothing
  Wildcards wildcards = Wildcards::Jet;
  char32_t escape = 0;  // 0: none
};

template <class Reader>
LikePattern compileLike(Reader r, Wildcards wildcards, char32_t escape) {
  std::vector<char32_t> cps;
  while (!r.atEnd()) cps.push_back(r.next());

  LikePattern p;
  p.wildcards = wildcards;
  p.escape = escape;
  const bool jet = wildcards == Wildcards::Jet;
  const size_t n = cps.size();
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = cps[i];
    LikeToken t{LikeToken::Literal};
    if (escape != 0 && c == escape) {
      if (i + 1 >= n) {
        p.valid = false;
        return p;
      }
      t.ch = foldOne(cps[++i]);
    } else if (c == (jet ? U'*' : U'%')) {
      if (!p.tokens.empty() && p.tokens.back().kind == LikeToken::Star) continue;
      t.kind = LikeToken::Star;
    } else if (c == (jet ? U'?' : U'_')) {
      t.kind = LikeToken::AnyOne;
    } else if (jet && c == U'#') {
      t.kind = LikeToken::Digit;
    } else if (c == U'[') {
      size_t j = i + 1;
      bool negate = false;
      if (j < n && cps[j] == U'!') {
        negate = true;
        ++j;
      }
      const size_t start = j;
      while (j < n && cps[j] != U']') ++j;
      if (j >= n) {  // unclosed "[": the pattern matches nothing
        p.valid = false;
        return p;
      }
      const size_t close = j;
      i = close;
      if (start == close) {
        if (!negate) continue;       // "[]" stands for the empty text
        t.kind = LikeToken::AnyOne;  // "[!]": any one character
        p.tokens.push_back(t);
        continue;
      }
      t.kind = LikeToken::Set;
      t.negate = negate;
      t.first = static_cast<std::uint32_t>(p.items.size());
      for (size_t k = start; k < close; ++k) {
        const char32_t lo = cps[k];
        if (k + 2 < close && cps[k + 1] == U'-') {
          // A range runs in the order of the collation, without regard to
          // case: [æ-å] holds æ, ø and å, [a-z] none of them.
          const char32_t from = foldOne(lo);
          const char32_t to = foldOne(cps[k + 2]);
          if (sortKey(to) < sortKey(from)) {  // a descending range is malformed
            p.valid = false;
            return p;
          }
          p.items.push_back({from, to, true});
          k += 2;
        } else {
          const char32_t f = foldOne(lo);
          p.items.push_back({f, f, false});
        }
      }
      t.last = static_cast<std::uint32_t>(p.items.size());
    } else {
      t.ch = foldOne(c);
    }
    p.tokens.push_back(t);
  }
  return p;
}

// c is folded.
inline bool tokenMatches(const LikePattern& p, const LikeToken& t, char32_t c) {
  switch (t.kind) {
    case LikeToken::Literal:
      return t.ch == c;
    case LikeToken::AnyOne:
      return true;
    case LikeToken::Digit:
      return c >= U'0' && c <= U'9';
    case LikeToken::Set: {
      bool in = false;
      for (std::uint32_t k = t.first; k < t.last && !in; ++k) {
        const SetItem& it = p.items[k];
        if (!it.range) {
          in = it.lo == c;
        } else {
          const std::uint64_t key = sortKey(c);
          in = key >= sortKey(it.lo) && key <= sortKey(it.hi);
        }
      }
      return in != t.negate;
    }
    case LikeToken::Star:
      break;
  }
  return false;
}

// Matches folded text against the pattern; '*' backtracks to its last position
// only (every other token takes exactly one character), which is exact for
// patterns of this kind and linear in the common cases.
bool matchFolded(const LikePattern& p, const char32_t* text, size_t n) {
  if (!p.valid) return false;
  const size_t m = p.tokens.size();
  size_t ti = 0, pi = 0;
  size_t starPi = SIZE_MAX, starTi = 0;
  for (;;) {
    if (pi < m && p.tokens[pi].kind == LikeToken::Star) {
      starPi = ++pi;
      starTi = ti;
      continue;
    }
    if (ti == n) {
      while (pi < m && p.tokens[pi].kind == LikeToken::Star) ++pi;
      return pi == m;
    }
    if (pi < m && tokenMatches(p, p.tokens[pi], text[ti])) {
      ++ti;
      ++pi;
      continue;
    }
    if (starPi == SIZE_MAX) return false;
    ti = ++starTi;
    pi = starPi;
  }
}

template <class Reader>
bool matchReader(const LikePattern& p, Reader r) {
  thread_local std::vector<char32_t> buf;
  buf.clear();
  while (!r.atEnd()) buf.push_back(foldOne(r.next()));
  return matchFolded(p, buf.data(), buf.size());
}

// ---------------------------------------------------------------------------
// SQLite glue

int collateNoCase(void*, int na, const void* a, int nb, const void* b) { return compareUtf8(a, na, b, nb); }

// The operand's text as UTF-8; numbers the way the engine writes them.
const char* operandText(sqlite3_value* v, int& n, QByteArray& hold) {
  if (sqlite3_value_type(v) == SQLITE_FLOAT) {
    hold = Jet::detail::numberText(sqlite3_value_double(v));
    n = static_cast<int>(hold.size());
    return hold.constData();
  }
  const char* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
  n = sqlite3_value_bytes(v);
  return s ? s : "";
}

void likeImpl(sqlite3_context* ctx, int argc, sqlite3_value** argv, Wildcards wildcards) {
  if (argc < 2 || argc > 3) {
    sqlite3_result_error(ctx, "Invalid procedure call or argument: LIKE takes a pattern and a text", -1);
    return;
  }
  for (int i = 0; i < argc; ++i) {
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
      sqlite3_result_null(ctx);
      return;
    }
  }
  char32_t escape = 0;
  if (argc == 3) {
    int en = 0;
    QByteArray hold;
    const char* e = operandText(argv[2], en, hold);
    Utf8Reader er(e, en);
    if (!er.atEnd()) escape = er.next();
    if (escape == 0 || !er.atEnd()) {
      sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
      return;
    }
  }
  auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
  std::unique_ptr<LikePattern> local;
  if (!pattern || pattern->wildcards != wildcards || pattern->escape != escape) {
    int pn = 0;
    QByteArray hold;
    const char* ps = operandText(argv[0], pn, hold);
    local = std::make_unique<LikePattern>(compileLike(Utf8Reader(ps, pn), wildcards, escape));
    pattern = local.get();
  }
  int tn = 0;
  QByteArray hold;
  const char* ts = operandText(argv[1], tn, hold);
  const bool ok = matchReader(*pattern, Utf8Reader(ts, tn));
  if (local) {
    // SQLite keeps the compiled pattern for as long as the pattern argument stays the same.
    sqlite3_set_auxdata(ctx, 0, local.release(), [](void* p) { delete static_cast<LikePattern*>(p); });
  }
  sqlite3_result_int(ctx, ok ? 1 : 0);
}

void likeJet(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  try {
    likeImpl(ctx, argc, argv, Wildcards::Jet);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  }
}

void likeAnsi(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  try {
    likeImpl(ctx, argc, argv, Wildcards::Ansi);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  }
}

void check(sqlite3* db, int rc, const char* what) {
  if (rc != SQLITE_OK) throw std::runtime_error(std::string("Cannot register ") + what + ": " + sqlite3_errmsg(db));
}

}  // namespace

// ---------------------------------------------------------------------------
// Public API

QString fold(const QString& s) {
  QString out;
  out.reserve(s.size());
  Utf16Reader r(s);
  char32_t buf[3];
  while (!r.atEnd()) {
    const int n = foldFull(r.next(), buf);
    for (int i = 0; i < n; ++i) {
      if (QChar::requiresSurrogates(buf[i])) {
        out.append(QChar(QChar::highSurrogate(buf[i])));
        out.append(QChar(QChar::lowSurrogate(buf[i])));
      } else {
        out.append(QChar(static_cast<char16_t>(buf[i])));
      }
    }
  }
  return out;
}

namespace {

// Whether every text in the range of a folded beginning, up to `next` in place
// of its last letter, matches LIKE of that beginning and then `rest`. A text in
// the range folds (fully) to the beginning and more, when no folded letter
// sorts between the last one and `next`; LIKE folds letter by letter. The two
// agree unless a letter whose full folding expands (ß, ligatures) gives some of
// the beginning's letters: such a text is in the range but LIKE refuses it.
bool rangeIsWhole(const QString& rest, const std::u32string& folded, char32_t next) {
  if (rest.isEmpty() || rest.count(u'*') != rest.size()) return false;
  // No letter a folded text can hold sorts between the last one and `next`.
  const char32_t last = folded.back();
  const std::uint64_t low = sortKey(last);
  const std::uint64_t high = sortKey(next);
  for (char32_t c = static_cast<char32_t>(low / 2) + 1; sortKey(c) < high || c == 0xE5; ++c) {
    char32_t full[3];
    if (c != 0xE5 && foldFull(c, full) == 1 && full[0] == c) return false;
  }
  // å sorts out of the order of code points.
  if (last != 0xE5 && next != 0xE5 && low < sortKey(0xE5) && sortKey(0xE5) < high) return false;
  // (A letter that expands folds letter by letter to one that expands too,
  // which no beginning with a range holds.)
  for (const Expansion& e : kExpansions) {
    const int len = e.to[2] ? 3 : 2;
    for (size_t at = 0; at < folded.size(); ++at) {
      const size_t overlap = std::min(static_cast<size_t>(len), folded.size() - at);
      if (std::equal(e.to, e.to + overlap, folded.begin() + static_cast<std::ptrdiff_t>(at))) return false;
    }
  }
  return true;
}

}  // namespace

bool likePrefixRange(const QString& pattern, QString& lower, QString& upper, bool* whole) {
  if (whole) *whole = false;
  qsizetype n = 0;
  while (n < pattern.size()) {
    const QChar c = pattern[n];
    if (c == u'*' || c == u'?' || c == u'#' || c == u'[') break;
    ++n;
  }
  if (n == 0) return false;
  const QString prefix = pattern.left(n);
  // LIKE folds one code point to one; the collation folds fully. Where the two
  // agree for every character of the beginning, the texts that match are those
  // whose folded form begins with the folded beginning.
  std::u32string folded;
  Utf16Reader r(prefix);
  while (!r.atEnd()) {
    char32_t full[3];
    const char32_t c = r.next();
    if (foldFull(c, full) != 1 || full[0] != foldOne(c)) return false;
    folded.push_back(full[0]);
  }
  // The bound: the folded beginning with its last character replaced by one
  // that folds to itself and sorts after it.
  const char32_t last = folded.back();
  char32_t next = 0;
  for (char32_t cand = last + 1; cand <= 0x10FFFF && cand <= last + 64; ++cand) {
    if (cand >= 0xD800 && cand <= 0xDFFF) continue;
    char32_t full[3];
    if (foldFull(cand, full) == 1 && full[0] == cand && sortKey(cand) > sortKey(last)) {
      next = cand;
      break;
    }
  }
  if (next == 0) return false;
  if (whole) *whole = rangeIsWhole(pattern.mid(n), folded, next);
  folded.back() = next;
  lower = prefix;
  upper = QString::fromStdU32String(folded);
  return true;
}

int compare(const QString& a, const QString& b) { return compareFolded(Utf16Reader(a), Utf16Reader(b)); }

bool like(const QString& text, const QString& pattern, Wildcards wildcards) {
  const LikePattern p = compileLike(Utf16Reader(pattern), wildcards, 0);
  return matchReader(p, Utf16Reader(text));
}

QString likeLiteral(const QString& typed, bool keepStar) {
  QString out;
  out.reserve(typed.size());
  for (QChar c : typed) {
    if (c == u'[' || c == u'?' || c == u'#' || (c == u'*' && !keepStar)) {
      out += u'[';
      out += c;
      out += u']';
    } else {
      out += c;
    }
  }
  return out;
}

namespace detail {

void registerTextRules(sqlite3* db) {
  check(db, sqlite3_create_collation_v2(db, "JETNOCASE", SQLITE_UTF8, nullptr, &collateNoCase, nullptr), "JETNOCASE");
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  for (int nArg : {2, 3}) {
    check(db, sqlite3_create_function_v2(db, "like", nArg, flags, nullptr, &likeJet, nullptr, nullptr, nullptr),
          "like");
    check(db,
          sqlite3_create_function_v2(db, "jet_like_ansi", nArg, flags, nullptr, &likeAnsi, nullptr, nullptr, nullptr),
          "jet_like_ansi");
  }
}

}  // namespace detail

}  // namespace Jet::Text
