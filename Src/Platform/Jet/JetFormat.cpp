// The Format function: named and custom formats of numbers, dates and text.
#include "JetFunctionImpl.h"

#include "JetCallAdapter.h"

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

// Pads to at least two digits: 7 gives "07", and 123 stays "123".
QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

// Takes the first ten characters of momentText as the date part.
QString isoDate(const Moment& m) { return QString::fromLatin1(momentText(m).left(10)); }
// Takes everything from the twelfth character of momentText on as the time part.
QString isoTime(const Moment& m) { return QString::fromLatin1(momentText(m).mid(11)); }

}  // namespace

QString generalDate(const Moment& m) {
  // A moment with secs 0 shows only its date part, even when day is also 0.
  if (m.secs == 0) return isoDate(m);
  // Reached only when secs is nonzero, so day 0 here means a time with no date, shown without the
  // date part.
  if (m.day == 0) return isoTime(m);
  return QString::fromLatin1(momentText(m));
}

namespace {

// Declared ahead because longDate calls it and it calls longDate for the dddddd part.
QString formatDate(const Moment& m, const QString& fmt);

// The format here has at most four d's in a row, so this call never comes back into longDate.
QString longDate(const Moment& m) { return formatDate(m, QStringLiteral("dddd, mmmm d, yyyy")); }

bool startsWithCi(const QString& fmt, qsizetype i, const char* what) {
  const qsizetype len = static_cast<qsizetype>(std::strlen(what));
  // The bounds test comes first, so a designator cut off at the end of fmt does not match; case is
  // ignored, so "AM/PM" and "am/pm" both count.
  return i + len <= fmt.size() && QStringView(fmt).mid(i, len).compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// A 12-hour clock when an AM/PM designator appears outside quotes.
bool twelveHourClock(const QString& fmt) {
  const qsizetype n = fmt.size();
  for (qsizetype i = 0; i < n; ++i) {
    // Quoted text is skipped up to its closing quote, so an "AM/PM" inside quotes does not switch
    // the clock; an unclosed quote skips to the end of fmt.
    if (fmt[i] == u'"') {
      while (++i < n && fmt[i] != u'"') {
      }
    } else if (fmt[i] == u'\\') {
      // A backslash skips the character it escapes.
      ++i;
    } else if (startsWithCi(fmt, i, "am/pm") || startsWithCi(fmt, i, "a/p") || startsWithCi(fmt, i, "ampm")) {
      return true;
    }
  }
  return false;
}

// Whether the next date part after position i is a second (then m means minute).
bool nextIsSecond(const QString& fmt, qsizetype i) {
  const qsizetype n = fmt.size();
  for (; i < n; ++i) {
    const QChar ch = fmt[i];
    if (ch == u'"') {
      // Quoted text is passed over, so letters inside quotes never decide the answer.
      while (++i < n && fmt[i] != u'"') {
      }
      continue;
    }
    if (ch == u'\\') {
      ++i;
      continue;
    }
    // The first letter outside quotes decides, and non-letters such as ':' are passed over; from
    // the end of "m:ss" the next letter is s, so the m means minutes, while in "m/d" it is d.
    if (ch.isLetter()) return ch.toLower() == u's';
  }
  return false;
}

// An AM/PM designator at position i: appends it for the hour and steps over it;
// false when there is none.
bool appendDesignator(QString& out, const QString& fmt, qsizetype& i, int hour) {
  // The case of the designator's first character picks upper or lower case for am/pm and a/p.
  const bool upper = fmt[i].isUpper();
  if (startsWithCi(fmt, i, "am/pm")) {
    // hour 0 to 11 gives AM and 12 to 23 gives PM, so midnight is AM and noon is PM.
    out.append(QLatin1String(hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm")));
    i += 5;
  } else if (startsWithCi(fmt, i, "a/p")) {
    out.append(QLatin1String(hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p")));
    i += 3;
  } else if (startsWithCi(fmt, i, "ampm")) {
    // The "ampm" form always writes upper case, whatever case the format uses.
    out.append(QLatin1String(hour < 12 ? "AM" : "PM"));
    i += 4;
  } else {
    return false;
  }
  return true;
}

// Custom date formats: d dd ddd dddd ddddd dddddd w ww m mm mmm mmmm q y yy yyyy
// h hh n nn s ss ttttt c AM/PM am/pm A/P a/p AMPM, "quoted" and \escaped
// literals; "/" and ":" stand for themselves.
QString formatDate(const Moment& m, const QString& fmt) {
  const QDate d = m.date();
  // Splits secs into clock parts; for example, 45296 gives 45296/3600 = 12, (45296/60)%60 = 34 and
  // 45296%60 = 56.
  const int hour = m.secs / 3600, minute = (m.secs / 60) % 60, second = m.secs % 60;
  const qsizetype n = fmt.size();
  // Lowercases the character and returns 0 past the end, so counting a run stops at the end of fmt
  // without a separate bound test.
  auto at = [&](qsizetype i) { return i < n ? fmt[i].toLower().unicode() : char16_t(0); };
  // Decided once over the whole format, so an AM/PM anywhere turns every h part into a 12-hour
  // value.
  const bool twelve = twelveHourClock(fmt);

  QString out;
  // Set only right after an h part and kept across literals, so the m in "hh:mm" reads as minutes.
  bool afterHour = false;
  for (qsizetype i = 0; i < n;) {
    const QChar ch = fmt[i];
    if (ch == u'"') {
      qsizetype j = i + 1;
      while (j < n && fmt[j] != u'"') out.append(fmt[j++]);
      // Steps past the closing quote; an unclosed quote copies the rest of fmt and ends the loop.
      i = j + 1;
      continue;
    }
    if (ch == u'\\') {
      // A trailing backslash with nothing after it writes nothing.
      if (i + 1 < n) out.append(fmt[i + 1]);
      i += 2;
      continue;
    }
    // Designators are tested before runs are counted, so the a of "a/p" is never read as a literal
    // letter.
    if (appendDesignator(out, fmt, i, hour)) continue;
    const char16_t lc = at(i);
    // Counts repeats of the same letter regardless of case: "dddd" and "dDdD" both give run 4.
    qsizetype run = 1;
    while (i + run < n && at(i + run) == lc) ++run;
    // 0 becomes 12 and 13 becomes 1, so the 12-hour clock never shows 0.
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    const int shownHour = twelve ? h12 : hour;
    bool isHour = false;
    switch (lc) {
      case u'c':
        out.append(generalDate(m));
        break;
      case u'd':
        // By run length: 1 is the day number, 2 is the padded day, 3 and 4 are the short and full
        // names from kDayNames, 5 is the date part and 6 or more is the long date.
        if (run == 1)
          out.append(QString::number(d.day()));
        else if (run == 2)
          out.append(twoDigits(d.day()));
        else if (run == 3)
          out.append(QLatin1String(kDayNames[sundayDow(d) - 1], 3));
        else if (run == 4)
          out.append(QLatin1String(kDayNames[sundayDow(d) - 1]));
        else if (run == 5)
          out.append(isoDate(m));
        else
          out.append(longDate(m));
        break;
      case u'w':
        // One w gives sundayDow; two or more w give weekOfYear with both extra arguments set to 1.
        out.append(QString::number(run == 1 ? sundayDow(d) : weekOfYear(d, 1, 1)));
        break;
      case u'm':
        // Runs of one or two read as minutes when they follow an hour or come before a second
        // ("hh:mm", "m:ss"); otherwise they are the month, and runs of three or more always give a
        // month name.
        if (run <= 2 && (afterHour || nextIsSecond(fmt, i + run))) {
          out.append(run == 1 ? QString::number(minute) : twoDigits(minute));
        } else if (run == 1) {
          out.append(QString::number(d.month()));
        } else if (run == 2) {
          out.append(twoDigits(d.month()));
        } else if (run == 3) {
          out.append(QLatin1String(kMonthNames[d.month() - 1], 3));
        } else {
          out.append(QLatin1String(kMonthNames[d.month() - 1]));
        }
        break;
      case u'q':
        // Gives the quarter: May, month 5, gives (5-1)/3+1 = 2.
        out.append(QString::number((d.month() - 1) / 3 + 1));
        break;
      case u'y':
        // One y is the day of the year, two or three give the last two digits (2024 gives "24"),
        // and four or more give the year padded to four digits (year 5 gives "0005").
        if (run == 1)
          out.append(QString::number(d.dayOfYear()));
        else if (run <= 3)
          out.append(twoDigits(d.year() % 100));
        else
          out.append(QString::number(d.year()).rightJustified(4, u'0'));
        break;
      case u'h':
        out.append(run == 1 ? QString::number(shownHour) : twoDigits(shownHour));
        isHour = true;
        break;
      case u'n':
        out.append(run == 1 ? QString::number(minute) : twoDigits(minute));
        break;
      case u's':
        out.append(run == 1 ? QString::number(second) : twoDigits(second));
        break;
      case u't':
        // Only a run of exactly five t's is the time; any other run of t's is copied as written.
        if (run == 5) {
          out.append(isoTime(m));
        } else {
          out.append(fmt.mid(i, run));
        }
        break;
      default:
        out.append(fmt.mid(i, run));
        i += run;
        // Other characters are copied a whole run at a time, and skipping the reset below keeps
        // afterHour across separators.
        continue;  // a literal keeps "after hour" (as in "hh:mm")
    }
    // Any date part other than h clears afterHour, so in "hh dd mm" the final mm is the month.
    afterHour = isHour;
    i += run;
  }
  return out;
}

// A numeric format section read into its tokens and its places.
struct NumberFormat {
  struct Tok {
    // Lit carries its text; Zero and Hash are digit places; Point is the first decimal point; Exp
    // holds the E or e in text, whether a plus sign is shown, and the exponent's digit count.
    enum Kind { Lit, Zero, Hash, Point, Exp } kind;
    QString text;
    bool plus = false;
    int expDigits = 0;
  };
  std::vector<Tok> toks;
  bool grouping = false, percent = false;
  // pointAt and expAt equal toks.size() when the format has no point or no exponent.
  size_t pointAt = 0, expAt = 0, intEnd = 0;  // the point, the exponent, the end of the integer part
  // intPlaces counts integer places, minInt counts those from the first 0 onward, and fracPlaces
  // counts places between the point and the exponent.
  int intPlaces = 0, minInt = 0, fracPlaces = 0;

  static bool isPlace(const Tok& t) { return t.kind == Tok::Zero || t.kind == Tok::Hash; }
};

// grouping and percent are set through the reference parameters as side effects, while the tokens
// are returned.
std::vector<NumberFormat::Tok> numberTokens(const QString& sec, bool& grouping, bool& percent) {
  using Tok = NumberFormat::Tok;
  std::vector<Tok> toks;
  const qsizetype n = sec.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar ch = sec[i];
    if (ch == u'"') {
      QString lit;
      while (++i < n && sec[i] != u'"') lit.append(sec[i]);
      toks.push_back({Tok::Lit, lit});
    } else if (ch == u'\\') {
      // An escaped character becomes a literal; a trailing backslash is dropped.
      if (i + 1 < n) toks.push_back({Tok::Lit, QString(sec[++i])});
    } else if (ch == u'0') {
      toks.push_back({Tok::Zero, {}});
    } else if (ch == u'#') {
      toks.push_back({Tok::Hash, {}});
    } else if (ch == u'.') {
      // Only the first '.' becomes the Point, and later ones are plain literals.
      const bool seen = std::any_of(toks.begin(), toks.end(), [](const Tok& t) { return t.kind == Tok::Point; });
      toks.push_back(seen ? Tok{Tok::Lit, QStringLiteral(".")} : Tok{Tok::Point, {}});
    } else if (ch == u',') {
      // A comma only turns on grouping when a digit place follows it, and it adds no token, so
      // "#,##0" groups while a comma at the end of the section does nothing.
      if (i + 1 < n && (sec[i + 1] == u'0' || sec[i + 1] == u'#')) grouping = true;
    } else if (ch == u'%') {
      percent = true;
      // The '%' also stays in the output as a literal, besides scaling the value.
      toks.push_back({Tok::Lit, QStringLiteral("%")});
    } else if ((ch == u'E' || ch == u'e') && i + 1 < n && (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
      Tok t{Tok::Exp, QString(ch)};
      t.plus = sec[i + 1] == u'+';
      i += 1;
      while (i + 1 < n && (sec[i + 1] == u'0' || sec[i + 1] == u'#')) {
        ++t.expDigits;
        ++i;
      }
      toks.push_back(t);
    } else {
      toks.push_back({Tok::Lit, QString(ch)});
    }
  }
  return toks;
}

NumberFormat readNumberFormat(const QString& sec) {
  using Tok = NumberFormat::Tok;
  NumberFormat f;
  f.toks = numberTokens(sec, f.grouping, f.percent);
  const std::vector<Tok>& toks = f.toks;
  // Integer part: tokens before the point (or the exponent); fraction: after.
  f.pointAt = f.expAt = toks.size();
  for (size_t k = 0; k < toks.size(); ++k) {
    // Only the first Point and the first Exp are recorded, because each position is set only while
    // it still holds the toks.size() marker.
    if (toks[k].kind == Tok::Point && f.pointAt == toks.size()) f.pointAt = k;
    if (toks[k].kind == Tok::Exp && f.expAt == toks.size()) f.expAt = k;
  }
  // The integer part ends at whichever comes first, the point or the exponent.
  f.intEnd = std::min(f.pointAt, f.expAt);
  bool zeroSeen = false;
  // Places from the first 0 onward are required digits: "##0" gives intPlaces 3 and minInt 1, and
  // "0##" gives minInt 3.
  for (size_t k = 0; k < f.intEnd; ++k) {
    if (toks[k].kind == Tok::Zero) zeroSeen = true;
    if (NumberFormat::isPlace(toks[k])) {
      ++f.intPlaces;
      if (zeroSeen) ++f.minInt;
    }
  }
  // This loop is empty when there is no point, or when the point lies after the exponent, so
  // fracPlaces stays 0.
  for (size_t k = f.pointAt; k < f.expAt; ++k)
    if (NumberFormat::isPlace(toks[k])) ++f.fracPlaces;
  return f;
}

// The digits of a number written with `lead` whole digits and an exponent.
Decimal scientificDigits(double a, int lead, int fracPlaces, int& exponent) {
  Decimal dec;
  // Zero has no exponent to find, so it gets no integer digits, fracPlaces zeros, and the exponent
  // the caller passed in.
  if (a == 0) {
    dec.fracDigits.assign(fracPlaces, '0');
    return dec;
  }
  char buf[64];
  // A precision of lead+fracPlaces-1 after the point gives lead+fracPlaces significant digits in
  // total; 1234.5 with lead 2 and fracPlaces 1 prints "1.23e+03".
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, lead + fracPlaces - 1);
  std::string s(buf, r.ptr);
  const auto e = s.find('e');
  int e10 = 0;
  // The '+' is stepped over because from_chars does not accept a leading plus; a '-' it reads
  // itself.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), e10);
  std::string digits;
  for (size_t k = 0; k < e; ++k)
    if (s[k] != '.') digits += s[k];
  // Moving lead-1 digits in front of the point lowers the exponent by lead-1: "1.23e+03" with lead
  // 2 gives digits "12", fraction "3" and exponent 2.
  exponent = e10 - (lead - 1);
  dec.intDigits = digits.substr(0, lead);
  dec.fracDigits = digits.substr(lead);
  return dec;
}

// The integer part with its literals: grouped in thousands at the first
// placeholder, or the digits filling the placeholders from the right (the
// leftmost takes the rest).
QString integerText(const NumberFormat& f, const std::string& digits) {
  using Tok = NumberFormat::Tok;
  const std::vector<Tok>& toks = f.toks;
  QString intText;
  // With grouping on, all digits are grouped and written at the first place, other places add
  // nothing, and literals in the integer part stay where they are.
  if (f.grouping) {
    std::string g;
    const int len = static_cast<int>(digits.size());
    for (int k = 0; k < len; ++k) {
      // A comma goes before each digit with a multiple of three digits after it: "1234567" becomes
      // "1,234,567".
      if (k > 0 && (len - k) % 3 == 0) g += ',';
      g += digits[k];
    }
    bool placed = false;
    for (size_t k = 0; k < f.intEnd; ++k) {
      if (toks[k].kind == Tok::Lit) {
        intText.append(toks[k].text);
      } else if (!placed) {
        intText.append(QString::fromLatin1(g));
        placed = true;
      }
    }
    return intText;
  }
  // Without grouping, the tokens are walked from the right, each place takes one digit from the
  // right end, and the leftmost place takes all the digits still left; "#-##" with "12345" gives
  // "123-45".
  int firstPlace = -1;
  for (size_t k = 0; k < f.intEnd; ++k)
    if (NumberFormat::isPlace(toks[k])) {
      firstPlace = static_cast<int>(k);
      break;
    }
  QString rev;
  int left = static_cast<int>(digits.size());
  for (int k = static_cast<int>(f.intEnd) - 1; k >= 0; --k) {
    const Tok& t = toks[k];
    if (t.kind == Tok::Lit) {
      QString lit = t.text;
      // Each literal is reversed before it is added, because the whole string is reversed again at
      // the end.
      std::reverse(lit.begin(), lit.end());
      rev.append(lit);
    } else if (k == firstPlace) {
      while (left > 0) rev.append(QChar(digits[--left]));
    } else if (left > 0) {
      rev.append(QChar(digits[--left]));
    }
  }
  std::reverse(rev.begin(), rev.end());
  return rev;
}

// What follows the integer part: the point, the fraction ('#' places drop
// trailing zeros, '0' places keep them), the exponent and the literals.
void appendFraction(QString& out, const NumberFormat& f, const Decimal& dec, int exponent) {
  using Tok = NumberFormat::Tok;
  const std::vector<Tok>& toks = f.toks;
  // npos when the fraction is all zeros.
  const auto lastNonZero = dec.fracDigits.find_last_not_of('0');
  int lastZeroPlace = -1, place = 0;
  // Finds the index, among the fraction places, of the last '0' place, which marks how far digits
  // must always show.
  for (size_t k = f.pointAt; k < f.expAt; ++k) {
    if (toks[k].kind == Tok::Zero) lastZeroPlace = place;
    if (NumberFormat::isPlace(toks[k])) ++place;
  }
  place = 0;
  for (size_t k = f.intEnd; k < toks.size(); ++k) {
    const Tok& t = toks[k];
    switch (t.kind) {
      case Tok::Lit:
        out.append(t.text);
        break;
      case Tok::Point:
        out.append(u'.');
        break;
      case Tok::Zero:
      case Tok::Hash:
        if (k < f.expAt) {
          // A '#' place prints only up to the last '0' place or the last nonzero digit, whichever
          // is further: "0.0##" with fraction "500" shows "5", and with "520" shows "52".
          const bool keep = t.kind == Tok::Zero || place <= lastZeroPlace ||
                            (lastNonZero != std::string::npos && place <= static_cast<int>(lastNonZero));
          // Places beyond the fraction digits that were produced print nothing.
          if (keep && place < static_cast<int>(dec.fracDigits.size())) out.append(QChar(dec.fracDigits[place]));
          ++place;
        }
        break;
      case Tok::Exp: {
        out.append(t.text);
        if (exponent < 0)
          out.append(u'-');
        else if (t.plus)
          out.append(u'+');
        // The exponent is padded to expDigits, with at least one digit: 2 under "E+00" gives
        // "E+02", and -3 under "E-0" gives "E-3"; "E-" shows no sign for positive exponents.
        out.append(QString::number(std::abs(exponent)).rightJustified(std::max(t.expDigits, 1), u'0'));
        break;
      }
    }
  }
}

// Numeric formats: 0 and # digit placeholders, "." decimal point, "," thousands
// separator, "%" (times 100), E+00 / E-00 exponents, literals; up to three
// sections "positive;negative;zero".
QString formatSection(double v, const QString& sec, bool showMinus) {
  const NumberFormat f = readNumberFormat(sec);
  // The sign is handled apart from the digits, and a percent format scales by 100 before rounding.
  const double a = std::fabs(v) * (f.percent ? 100.0 : 1.0);
  int exponent = 0;
  // The scientific path is taken when the format has an exponent, with at least one whole digit.
  const Decimal dec = f.expAt < f.toks.size() ? scientificDigits(a, std::max(f.intPlaces, 1), f.fracPlaces, exponent)
                                              : toDecimal(a, f.fracPlaces, false);
  // Checked after rounding, so a value that rounds to zero gets no minus sign: -0.001 under "0.00"
  // gives "0.00".
  const bool allZero = dec.intDigits.find_first_not_of('0') == std::string::npos &&
                       dec.fracDigits.find_first_not_of('0') == std::string::npos;
  // Integer digits, padded to the zero placeholders.
  std::string digits = dec.intDigits;
  // Pads with leading zeros up to the required integer places: 7 under "000" becomes "007".
  if (static_cast<int>(digits.size()) < f.minInt) digits.insert(0, f.minInt - digits.size(), '0');
  QString out;
  if (showMinus && v < 0 && !allZero) out.append(u'-');
  out.append(integerText(f, digits));
  appendFraction(out, f, dec, exponent);
  return out;
}

// Splits on ';' outside quotes and escapes, and keeps the quotes and backslashes in each section
// for numberTokens; an empty format gives one empty section.
QStringList splitSections(const QString& fmt) {
  QStringList out;
  QString cur;
  for (qsizetype i = 0; i < fmt.size(); ++i) {
    const QChar ch = fmt[i];
    if (ch == u'"') {
      cur.append(ch);
      while (++i < fmt.size()) {
        cur.append(fmt[i]);
        if (fmt[i] == u'"') break;
      }
    } else if (ch == u'\\') {
      cur.append(ch);
      if (i + 1 < fmt.size()) cur.append(fmt[++i]);
    } else if (ch == u';') {
      out.append(cur);
      cur.clear();
    } else {
      cur.append(ch);
    }
  }
  out.append(cur);
  return out;
}

QString formatNumber(double v, const QString& fmt) {
  const QStringList sections = splitSections(fmt);
  // A negative value with a non-empty second section is formatted as its magnitude with no minus:
  // -5 under "0;(0)" gives "(5)"; an empty second section falls back to the first section with a
  // minus.
  if (v < 0 && sections.size() >= 2 && !sections[1].isEmpty()) return formatSection(-v, sections[1], false);
  // -0.0 compares equal to 0 and is not below it, so it also takes this zero section.
  if (v == 0 && sections.size() >= 3 && !sections[2].isEmpty()) return formatSection(0, sections[2], false);
  return formatSection(v, sections[0], true);
}

struct FormatKind {
  bool digits = false;  // 0 or # outside quotes
  bool dateParts = false;
};

// Looks only at text outside quotes and escapes: 0 or # marks a number format, and any date letter
// marks date parts.
FormatKind classify(const QString& fmt) {
  FormatKind k;
  for (qsizetype i = 0; i < fmt.size(); ++i) {
    const QChar ch = fmt[i];
    if (ch == u'"') {
      while (++i < fmt.size() && fmt[i] != u'"') {
      }
    } else if (ch == u'\\') {
      ++i;
    } else if (ch == u'0' || ch == u'#') {
      k.digits = true;
    } else {
      switch (ch.toLower().unicode()) {
        case u'd':
        case u'm':
        case u'y':
        case u'h':
        case u'n':
        case u's':
        case u'w':
        case u'q':
        case u'c':
        case u't':
          k.dateParts = true;
          break;
        default:
          break;
      }
    }
  }
  return k;
}

}  // namespace

void fnFormat(const Call& c) {
  // Argument 1 is optional; the format is trimmed and lowercased only for looking up named
  // formats, and custom formats use it as given.
  const QString fmt = c.has(1) ? c.text(1) : QString();
  const QString key = fmt.trimmed().toLower();

  // What the value is: a number, a date, or other text.
  std::optional<double> number;
  std::optional<Moment> date;
  // The SQLite type of argument 0 decides what the value is; text is tried as a number first and
  // then as a date, and other types leave both empty.
  if (c.type(0) == SQLITE_INTEGER || c.type(0) == SQLITE_FLOAT) {
    number = c.numberOpt(0);
  } else if (c.type(0) == SQLITE_TEXT) {
    if (auto v = parseNumberText(c.utf8(0)))
      number = v;
    else
      date = c.dateOpt(0);
  }
  // A number is read as a date serial, and a date turns into its serial number.
  auto asDate = [&]() -> std::optional<Moment> {
    if (date) return date;
    if (number) return fromSerial(*number);
    return std::nullopt;
  };
  auto asNumber = [&]() -> std::optional<double> {
    if (number) return number;
    if (date) return date->serial();
    return std::nullopt;
  };

  // With no format, a number uses numberText, a date uses the general date, and anything else is
  // returned as text unchanged.
  if (key.isEmpty()) {
    if (number) return c.textResult(QString::fromLatin1(numberText(*number)));
    if (date) return c.textResult(generalDate(*date));
    return c.textResult(c.text(0));
  }

  static const QHash<QString, QString> kDateNames = {
      {QStringLiteral("general date"), QStringLiteral("c")},
      {QStringLiteral("long date"), QStringLiteral("dddd, mmmm d, yyyy")},
      {QStringLiteral("medium date"), QStringLiteral("dd-mmm-yy")},
      {QStringLiteral("short date"), QStringLiteral("yyyy-mm-dd")},
      {QStringLiteral("long time"), QStringLiteral("hh:nn:ss")},
      {QStringLiteral("medium time"), QStringLiteral("hh:nn AM/PM")},
      {QStringLiteral("short time"), QStringLiteral("hh:nn")},
  };
  static const QHash<QString, QString> kNumberNames = {
      {QStringLiteral("currency"), QStringLiteral("#,##0.00")},   {QStringLiteral("fixed"), QStringLiteral("0.00")},
      {QStringLiteral("standard"), QStringLiteral("#,##0.00")},   {QStringLiteral("percent"), QStringLiteral("0.00%")},
      {QStringLiteral("scientific"), QStringLiteral("0.00E+00")},
  };
  static const QHash<QString, std::pair<const char*, const char*>> kYesNoNames = {
      {QStringLiteral("yes/no"), {"Yes", "No"}},
      {QStringLiteral("true/false"), {"True", "False"}},
      {QStringLiteral("on/off"), {"On", "Off"}},
  };

  // In the named formats below, a value that is neither a number nor a date is returned as its own
  // text.
  if (auto it = kDateNames.find(key); it != kDateNames.end()) {
    if (auto m = asDate()) return c.textResult(formatDate(*m, *it));
    return c.textResult(c.text(0));
  }
  if (key == QLatin1String("general number")) {
    if (auto v = asNumber()) return c.textResult(QString::fromLatin1(numberText(*v)));
    return c.textResult(c.text(0));
  }
  if (auto it = kNumberNames.find(key); it != kNumberNames.end()) {
    if (auto v = asNumber()) return c.textResult(formatNumber(*v, *it));
    return c.textResult(c.text(0));
  }
  if (auto it = kYesNoNames.find(key); it != kYesNoNames.end()) {
    // Any nonzero value picks the first word, so 0 under "yes/no" gives "No".
    if (auto v = asNumber()) return c.textResult(QLatin1String(*v != 0 ? it->first : it->second));
    return c.textResult(c.text(0));
  }

  const FormatKind kind = classify(fmt);
  // A number meets digit places first, so a format with both 0 and date letters formats the number
  // numerically.
  if (number && kind.digits) return c.textResult(formatNumber(*number, fmt));
  if (kind.dateParts) {
    // Date letters with a number read the number as a date serial.
    if (auto m = asDate()) return c.textResult(formatDate(*m, fmt));
    return c.textResult(c.text(0));
  }
  // A format with neither digit places nor date letters still goes through number formatting when
  // the value is a number or a date.
  if (auto v = asNumber()) return c.textResult(formatNumber(*v, fmt));
  c.textResult(c.text(0));
}

}  // namespace Jet::Fn
