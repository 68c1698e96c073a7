/*
 * Variant and text helpers in the VB style: blank tests, null-aware comparison and min/max,
 * choosing WHERE or AND for an SQL text, splitting names and addresses, taking text counted from
 * the right, and small UI and screen helpers. The blank tests rest on textOf and trimBlanks.
 * VarMin and VarMax share pick, which in turn uses IsBlank.
 */
#include "modUtil.h"

#include "DialogService.h"
#include "ProgramInfo.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QThread>

namespace modUtil {

namespace {

// The value as text, Null as the empty text; nothing for a value without a text form.
std::optional<QString> textOf(const Vb::Variant& value) {
  // Null and Empty both read as "", so both count as blank. A value whose conversion throws is not
  // blank.
  if (value.isNull() || value.isEmpty()) return QString();
  try {
    return value.toString();
  } catch (...) {
    return std::nullopt;
  }
}

// Trims blanks (the space character only) at both ends.
QString trimBlanks(const QString& s) {
  // Only the space character is trimmed, so a text holding just a tab is not blank.
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Null, "" and "   " are blank; "0" is not.
bool IsBlank(const Vb::Variant& value) {
  const auto text = textOf(value);
  return text && trimBlanks(*text).isEmpty();
}

bool IsBlankOrZero(const Vb::Variant& value) {
  if (IsBlank(value)) return true;
  const auto text = textOf(value);
  // Only the exact text "0" counts; " 0" and "0.0" do not.
  return text && *text == QLatin1String("0");
}

bool VarEqual(const Vb::Variant& a, const Vb::Variant& b) {
  // Two Nulls are equal here, unlike in SQL. Values that compare cannot order, or that throw, are
  // unequal.
  if (a.isNull() && b.isNull()) return true;
  if (a.isNull() || b.isNull()) return false;
  try {
    return Vb::compare(a, b) == 0;
  } catch (...) {
    return false;
  }
}

namespace {
// A blank side yields the other side, and two blanks yield b. Ties, unorderable pairs and throws
// all yield a. For example, VarMin(Null, 5) gives 5.
Vb::Variant pick(const Vb::Variant& a, const Vb::Variant& b, bool smaller) {
  if (IsBlank(a)) return b;
  if (IsBlank(b)) return a;
  try {
    const auto c = Vb::compare(a, b);
    if (!c) return a;
    return (smaller ? *c <= 0 : *c >= 0) ? a : b;
  } catch (...) {
    return a;
  }
}
}  // namespace

Vb::Variant VarMin(const Vb::Variant& a, const Vb::Variant& b) { return pick(a, b, true); }
Vb::Variant VarMax(const Vb::Variant& a, const Vb::Variant& b) { return pick(a, b, false); }

// The scan skips quoted texts and bracketed names and matches WHERE only as a whole upper-case
// word. So "SELECT [WHERE] FROM T" gives " WHERE ", "... FROM T WHERE A=1" gives " AND ", and
// lower-case "where" is not seen. A WHERE inside a subquery also counts.
QString SqlWhereOrAnd(const QString& sql) {
  const auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
  const qsizetype n = sql.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = sql.at(i);
    if (c == u'\'' || c == u'"') {
      // A quoted text; a doubled quote stands for itself and keeps the text open.
      for (++i; i < n; ++i)
        if (sql.at(i) == c) {
          if (i + 1 < n && sql.at(i + 1) == c)
            ++i;
          else
            break;
        }
    } else if (c == u'[') {
      while (i < n && sql.at(i) != u']') ++i;
    } else if (wordChar(c)) {
      const qsizetype start = i;
      while (i < n && wordChar(sql.at(i))) ++i;
      if (QStringView(sql).mid(start, i - start) == QLatin1String("WHERE")) return QStringLiteral(" AND ");
      // Steps back so the loop's ++i lands on the character that ended the word; without this, a
      // quote right after a word would be missed.
      --i;
    }
  }
  return QStringLiteral(" WHERE ");
}

// property() gives an invalid value when no DataField property, declared or dynamic, exists.
bool HasDataField(const QObject* control) { return control && control->property("DataField").isValid(); }

// Positions count from the right, starting at 1, and the result ends at position start. For
// "abcdef" with start 2 and length 3, end is 5, giving mid(2, 3) = "cde". With no length it gives
// "abcde". A start above size+1 gives "".
QString RightMid(const QString& text, int start, std::optional<int> length) {
  const int size = static_cast<int>(text.size());
  const int from = std::clamp(start, 1, size + 1);
  const int end = size - from + 1;  // characters up to and including the end position
  const int take = length ? std::clamp(*length, 0, end) : end;
  return text.mid(end - take, take);
}

// A comma means "last, first". Otherwise the last space splits the name, and it moves left over
// lower-case particles. "Jo van Berg" gives "Jo" and "van Berg"; "Jo Ann Berg" gives "Jo Ann" and
// "Berg". A name with no space goes entirely into lastName.
void SplitName(const QString& fullName, QString& firstName, QString& lastName) {
  const QString name = trimBlanks(fullName);
  const qsizetype comma = name.indexOf(u',');
  if (comma >= 0) {
    lastName = trimBlanks(name.left(comma));
    firstName = trimBlanks(name.mid(comma + 1));
    return;
  }
  qsizetype mark = -1;
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    if (name[i] != u' ') continue;
    if (mark < 0) {
      mark = i;
      continue;
    }
    const QChar next = i + 1 < name.size() ? name[i + 1] : QChar();
    if (next == next.toUpper()) break;  // a capital, a digit or a sign opens the first name
    mark = i;                           // a lower-case particle belongs to the last name
  }
  if (mark < 0) {
    firstName.clear();
    lastName = name;
    return;
  }
  firstName = trimBlanks(name.left(mark));
  lastName = trimBlanks(name.mid(mark + 1));
}

// A leading non-digit splits at the first digit: "Main St 12B" gives "Main St" and "12B". A
// leading digit splits after the last digit: "12-14 High Rd" gives "12-14" and "High Rd".
void SplitStreetAndNumber(const QString& address, QString& street, QString& number) {
  const QString a = trimBlanks(address);
  if (a.isEmpty()) {
    street = a;
    number.clear();
    return;
  }
  if (!isDigit(a[0])) {
    for (qsizetype i = 0; i < a.size(); ++i) {
      if (isDigit(a[i])) {
        street = trimBlanks(a.left(i));
        number = trimBlanks(a.mid(i));
        return;
      }
    }
    street = a;
    number.clear();
    return;
  }
  qsizetype last = a.size() - 1;
  while (!isDigit(a[last])) --last;
  number = trimBlanks(a.left(last + 1));
  street = trimBlanks(a.mid(last + 1));
}

void FillCombo(QComboBox* combo, const QStringList& items) {
  // Items are appended to any already present; a null control is ignored.
  if (combo) combo->addItems(items);
}

void FillCombo(QListWidget* list, const QStringList& items) {
  if (list) list->addItems(items);
}

QFont CloneFont(const QFont& font) {
  // Only the family, size, weight, italic, underline and strike-out are copied; every other
  // attribute of the new font is left at its default.
  QFont f(font.family());
  // A font is sized in points or in pixels; the other reads -1.
  if (font.pointSizeF() > 0)
    f.setPointSizeF(font.pointSizeF());
  else if (font.pixelSize() > 0)
    f.setPixelSize(font.pixelSize());
  // The weight carries bold (setBold would round Light and DemiBold away).
  f.setWeight(font.weight());
  f.setItalic(font.italic());
  f.setUnderline(font.underline());
  f.setStrikeOut(font.strikeOut());
  return f;
}

namespace {
// Twips per pixel is 1440 divided by the logical DPI: 96 dpi gives 15 and 144 dpi gives 10. With
// no screen, or a DPI of zero or less, 96 is used.
float twipsPerPixel(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
  return static_cast<float>(1440.0 / (dpi > 0 ? dpi : 96.0));
}
}  // namespace

float ScreenTwipsPerPixelX() { return twipsPerPixel(true); }
float ScreenTwipsPerPixelY() { return twipsPerPixel(false); }

// Empty entries become blank lines once joined with CRLF, and the notes block is added only for
// non-empty notes.
void ShowAboutBox(const QString& module, const QString& notes) {
  QStringList lines;
  lines << QStringLiteral("Module: ") + module << QString();
  lines << QStringLiteral("Company: ") + ProgramInfo::CompanyName()
        << QStringLiteral("Copyright: ") + ProgramInfo::LegalCopyright() << QString()
        << QStringLiteral("Lib: ") + ProgramInfo::FileName()
        << QStringLiteral("Ver: %1.%2").arg(ProgramInfo::VersionMajor()).arg(ProgramInfo::VersionMinor())
        << QStringLiteral("Rev: %1").arg(ProgramInfo::VersionRevision());
  lines << QStringLiteral("Loc: ") + ProgramInfo::Folder() << QString()
        << QStringLiteral("ThreadID: %1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
  if (!notes.isEmpty()) lines << QString() << QStringLiteral("Notes: ") << notes;
  Desktop::Dialogs().messageBox(lines.join(QStringLiteral("\r\n")), QStringLiteral("About ") + module);
}

}  // namespace modUtil
