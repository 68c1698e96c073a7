// The text functions and the & operator.
#include "JetFunctionImpl.h"

#include "JetCallAdapter.h"
#include "JetText.h"

#include <sqlite3.h>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Jet::Fn {

namespace {

// Windows-1252 for 0x80..0x9F; the five undefined positions keep their value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Codes 0x80..0x9F are looked up in kCp1252High at code - 0x80; any other code is used as its own
// UTF-16 unit.
char16_t fromCp1252(int code) {
  if (code >= 0x80 && code <= 0x9F) return kCp1252High[code - 0x80];
  return static_cast<char16_t>(code);
}

// This is the inverse of fromCp1252. Units below 0x80 and in 0xA0..0xFF map to themselves. Other
// units are found by a linear search of the 32 table entries, and anything not in the table
// becomes '?'.
int toCp1252(char16_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return ch;
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == ch) return 0x80 + i;
  return '?';
}

// Simple one-to-one case mapping (as UCase and LCase do: "ß" stays "ß").
QString mapCase(const QString& s, bool upper) {
  QString out;
  out.reserve(s.size());
  // Reads raw UTF-16 units so that a surrogate pair is joined into one code point before mapping;
  // a lone surrogate is mapped on its own.
  const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
  const char16_t* end = p + s.size();
  while (p < end) {
    char32_t c = *p++;
    if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
      c = QChar::surrogateToUcs4(static_cast<char16_t>(c), *p++);
    // toUpper and toLower each return one code point, so the result keeps the input's count of
    // code points. A mapped point above 0xFFFF is split back into a pair below.
    c = upper ? QChar::toUpper(c) : QChar::toLower(c);
    if (QChar::requiresSurrogates(c)) {
      out.append(QChar(QChar::highSurrogate(c)));
      out.append(QChar(QChar::lowSurrogate(c)));
    } else {
      out.append(QChar(static_cast<char16_t>(c)));
    }
  }
  return out;
}

enum class Compare { Binary, Text };

// The compare argument: 0 binary, 1 text, 2 database and -1 (the module's
// setting) both compare as text, as queries do by default.
Compare compareArg(const Call& c, int i) {
  // An omitted compare argument means text comparison.
  if (!c.has(i)) return Compare::Text;
  const qint64 v = c.whole(i);
  if (v == 0) return Compare::Binary;
  if (v == 1 || v == 2 || v == -1) return Compare::Text;
  // Any other value, such as 3, is refused.
  invalidArg(c.fn, QStringLiteral("compare must be 0, 1 or 2"));
}

Qt::CaseSensitivity cs(Compare m) { return m == Compare::Binary ? Qt::CaseSensitive : Qt::CaseInsensitive; }

}  // namespace

void fnChr(const Call& c) {
  const qint64 v = c.whole(0);
  // Codes 128..159 go through the table; every other code in range is taken as-is.
  if (v < 0 || v > 255) invalidArg(c.fn, QStringLiteral("%1 is not a character code").arg(v));
  c.textResult(QString(QChar(fromCp1252(static_cast<int>(v)))));
}

void fnChrW(const Call& c) {
  qint64 v = c.whole(0);
  if (v < -32768 || v > 65535) invalidArg(c.fn, QStringLiteral("%1 is not a character code").arg(v));
  // Negative codes are read as 16-bit two's complement, e.g. -1 becomes 65535. Surrogate units are
  // refused after this step.
  if (v < 0) v += 65536;
  if (v >= 0xD800 && v <= 0xDFFF) invalidArg(c.fn, QStringLiteral("%1 is a surrogate").arg(v));
  c.textResult(QString(QChar(static_cast<char16_t>(v))));
}

void fnAsc(const Call& c) {
  const QString s = c.text(0);
  if (s.isEmpty()) invalidArg(c.fn, QStringLiteral("empty text"));
  // A leading surrogate has no single code, so it gives '?'. Any character that toCp1252 cannot
  // place also gives '?'.
  c.integer(QChar::isSurrogate(s[0].unicode()) ? '?' : toCp1252(s[0].unicode()));
}

void fnAscW(const Call& c) {
  const QString s = c.text(0);
  if (s.isEmpty()) invalidArg(c.fn, QStringLiteral("empty text"));
  // The first UTF-16 unit is read as signed 16-bit, so units from 0x8000 up are negative, e.g.
  // 0xFFFF gives -1.
  c.integer(static_cast<std::int16_t>(s[0].unicode()));
}

namespace {

qint64 lengthArg(const Call& c, int i) {
  const qint64 n = c.whole(i);
  // Zero is allowed and yields empty text.
  if (n < 0) invalidArg(c.fn, QStringLiteral("negative length"));
  return n;
}

}  // namespace

void fnLeft(const Call& c) {
  const qint64 n = lengthArg(c, 1);
  c.textResult(c.text(0).left(n));
}

void fnRight(const Call& c) {
  const qint64 n = lengthArg(c, 1);
  c.textResult(c.text(0).right(n));
}

void fnMid(const Call& c) {
  const qint64 start = c.whole(1);
  if (start < 1) invalidArg(c.fn, QStringLiteral("start must be 1 or more"));
  const QString s = c.text(0);
  // A start past the end gives empty text rather than an error, e.g. Mid("abc", 5) is "".
  if (start > s.size()) return c.utf8Result("", 0);
  if (!c.has(2)) return c.textResult(s.mid(start - 1));
  c.textResult(s.mid(start - 1, lengthArg(c, 2)));
}

void fnLen(const Call& c) {
  if (c.type(0) == SQLITE_TEXT) {
    // UTF-16 length without building a QString.
    qint64 n = 0;
    // Counts UTF-16 units from the UTF-8 bytes. Each byte that is not a continuation byte starts a
    // character, and a 4-byte lead (0xF0 or more) adds one more unit. For example, "a€😀" is 1+3+4
    // bytes and gives 1+1+2 = 4.
    for (unsigned char b : c.utf8(0)) {
      if ((b & 0xC0) != 0x80) ++n;
      if (b >= 0xF0) ++n;  // a surrogate pair
    }
    return c.integer(n);
  }
  c.integer(c.text(0).size());
}

void fnInStr(const Call& c) {
  qint64 start = 1;
  int s1 = 0;
  // With three or more arguments, the first is the start and the two texts shift one place right,
  // which puts the compare argument at index 3.
  if (c.argc >= 3) {
    start = c.whole(0);
    s1 = 1;
    if (start < 1) invalidArg(c.fn, QStringLiteral("start must be 1 or more"));
  }
  const Compare mode = compareArg(c, 3);
  const QString hay = c.text(s1);
  const QString needle = c.text(s1 + 1);
  // An empty haystack, or a start past its end, gives 0 even when the needle is empty.
  if (hay.isEmpty() || start > hay.size()) return c.integer(0);
  if (needle.isEmpty()) return c.integer(start);
  // indexOf returns -1 when nothing is found, so adding 1 yields 0; otherwise it yields the
  // 1-based position.
  c.integer(hay.indexOf(needle, start - 1, cs(mode)) + 1);
}

void fnInStrRev(const Call& c) {
  const QString hay = c.text(0);
  const QString needle = c.text(1);
  qint64 start = c.has(2) ? c.whole(2) : -1;
  if (start == 0 || start < -1) invalidArg(c.fn, QStringLiteral("start must be -1 or 1 or more"));
  const Compare mode = compareArg(c, 3);
  // -1 means a search from the end of the text.
  if (start == -1) start = hay.size();
  if (hay.isEmpty() || start > hay.size()) return c.integer(0);
  if (needle.isEmpty()) return c.integer(start);
  // This is the last 0-based position where a match still ends by start. For "abcabc", "bc", start
  // 6: from is 4, the match is at 4, and the result is 5.
  const qint64 from = start - needle.size();
  if (from < 0) return c.integer(0);
  c.integer(hay.lastIndexOf(needle, from, cs(mode)) + 1);
}

namespace {

// Only U+0020 is trimmed; tabs and other whitespace stay.
QString trimSpaces(const QString& s, bool left, bool right) {
  qsizetype b = 0, e = s.size();
  if (left)
    while (b < e && s[b] == u' ') ++b;
  if (right)
    while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

}  // namespace

void fnTrim(const Call& c) { c.textResult(trimSpaces(c.text(0), true, true)); }
void fnLTrim(const Call& c) { c.textResult(trimSpaces(c.text(0), true, false)); }
void fnRTrim(const Call& c) { c.textResult(trimSpaces(c.text(0), false, true)); }
void fnUCase(const Call& c) { c.textResult(mapCase(c.text(0), true)); }
void fnLCase(const Call& c) { c.textResult(mapCase(c.text(0), false)); }

void fnSpace(const Call& c) {
  const qint64 n = c.whole(0);
  checkLength(c, n);
  // One space is one UTF-8 byte, so the n checked above is also the byte length.
  c.utf8Result(std::string(static_cast<size_t>(n), ' ').c_str(), n);
}

void fnString(const Call& c) {
  const qint64 n = c.whole(0);
  checkLength(c, n);
  QString ch;
  if (c.type(1) == SQLITE_TEXT) {
    const QString s = c.text(1);
    if (s.isEmpty()) invalidArg(c.fn, QStringLiteral("empty character"));
    // Only the first character is repeated; a surrogate pair counts as one character.
    ch = s.left(QChar::isHighSurrogate(s[0].unicode()) && s.size() > 1 ? 2 : 1);
  } else {
    // A numeric code is reduced into 0..255 first, e.g. -1 gives 255 and 300 gives 44.
    const qint64 code = ((c.whole(1) % 256) + 256) % 256;
    ch = QString(QChar(fromCp1252(static_cast<int>(code))));
  }
  const QByteArray one = ch.toUtf8();
  // The bytes are checked again here because one character can take several UTF-8 bytes, e.g.
  // three for €.
  checkLength(c, n * one.size());
  c.textResult(ch.repeated(n));
}

void fnReplace(const Call& c) {
  const QString expr = c.text(0);
  const QString find = c.text(1);
  const QString repl = c.text(2);
  const qint64 start = c.has(3) ? c.whole(3) : 1;
  const qint64 count = c.has(4) ? c.whole(4) : -1;
  const Compare mode = compareArg(c, 5);
  if (start < 1) invalidArg(c.fn, QStringLiteral("start must be 1 or more"));
  if (count < -1) invalidArg(c.fn, QStringLiteral("count must be -1 or more"));
  if (start > expr.size()) return c.utf8Result("", 0);
  // Text before start is dropped from the result. For example, Replace("abcabc", "b", "X", 3)
  // works on "cabc" and gives "caXc".
  const QString tail = expr.mid(start - 1);
  if (find.isEmpty() || count == 0) return c.textResult(tail);
  QString out;
  qsizetype pos = 0;
  qint64 done = 0;
  while (count == -1 || done < count) {
    const qsizetype hit = tail.indexOf(find, pos, cs(mode));
    if (hit < 0) break;
    out.append(QStringView(tail).mid(pos, hit - pos));
    out.append(repl);
    // The search resumes after the inserted match, so replaced text is never searched again.
    pos = hit + find.size();
    ++done;
  }
  out.append(QStringView(tail).mid(pos));
  c.textResult(out);
}

void fnStrComp(const Call& c) {
  const Compare mode = compareArg(c, 2);
  const QString a = c.text(0), b = c.text(1);
  // Binary mode compares UTF-16 units; text mode uses the JETNOCASE order. Either result is
  // reduced to -1, 0 or 1.
  const int r = mode == Compare::Binary ? QString::compare(a, b, Qt::CaseSensitive) : Text::compare(a, b);
  c.integer(r < 0 ? -1 : (r > 0 ? 1 : 0));
}

void fnStrReverse(const Call& c) {
  const QString s = c.text(0);
  QString out;
  out.reserve(s.size());
  for (qsizetype i = s.size(); i > 0;) {
    --i;
    // A surrogate pair is copied in its original order so that the character survives the
    // reversal; a lone surrogate moves on its own.
    if (i > 0 && s[i].isLowSurrogate() && s[i - 1].isHighSurrogate()) {
      out.append(s[i - 1]);
      out.append(s[i]);
      --i;
    } else {
      out.append(s[i]);
    }
  }
  c.textResult(out);
}

namespace {

// The text of a value as CStr gives it: dates in their general form.
QString cstrText(const Call& c, int i) {
  // A value that storedDate reads as a date is written with generalDate; anything else is written
  // as its text.
  if (auto m = c.storedDate(i)) return generalDate(*m);
  return c.text(i);
}

}  // namespace

void fnStr(const Call& c) {
  if (auto m = c.storedDate(0)) return c.textResult(generalDate(*m));
  const double v = c.number(0);
  QByteArray t = numberText(v);
  // A non-negative number gets a leading space where a sign would stand; negatives keep their '-'.
  if (v >= 0) t.prepend(' ');
  c.utf8Result(t.constData(), t.size());
}

void fnHex(const Call& c) {
  const qint64 v = c.whole(0);
  char buf[16];
  // Integers from -32768 to -1 are written as 16 bits, e.g. -1 gives "FFFF". Any other value,
  // including a negative float, is cut to 32 bits, e.g. -40000 gives "FFFF63C0".
  if (v < 0 && v >= -32768 && c.type(0) == SQLITE_INTEGER)
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<std::uint16_t>(v)));
  else
    std::snprintf(buf, sizeof buf, "%X", static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
  c.utf8Result(buf, static_cast<qsizetype>(std::strlen(buf)));
}

void fnCStr(const Call& c) { c.textResult(cstrText(c, 0)); }

void opConcat(const Call& c) {
  // The joined text is refused before it is made when its parts are too long.
  qint64 total = 0;
  // The bytes of all non-null parts are summed before any copy is made.
  for (int i = 0; i < c.argc; ++i)
    if (c.type(i) != SQLITE_NULL) total += sqlite3_value_bytes(c.value(i));
  checkLength(c, total);
  std::string out;
  bool any = false;
  for (int i = 0; i < c.argc; ++i) {
    switch (c.type(i)) {
      // Nulls are skipped, so "a" & Null is "a".
      case SQLITE_NULL:
        continue;
      case SQLITE_FLOAT:
        // Floats are written by numberText; integers, text and any other type are taken in
        // SQLite's UTF-8 form.
        out += numberText(sqlite3_value_double(c.value(i))).toStdString();
        break;
      default: {
        const auto s = c.utf8(i);
        out.append(s.data(), s.size());
      }
    }
    any = true;
  }
  // The result is Null only when every part is Null (or there are no parts).
  if (!any) return c.null();
  c.utf8Result(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace Jet::Fn
