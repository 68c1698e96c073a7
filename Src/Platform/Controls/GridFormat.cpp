/*
 * A grid cell's value is turned into text by a format string. An empty format shows the value as a
 * text box would, and a named date or time format shows it in the controls' date style. Any other
 * format is split at unquoted ";" into sections for positive, negative, zero and Null values. The
 * chosen section keeps its literal text and renders its first run of digit places from the
 * absolute value. A negative number without a section of its own gets a leading minus when it
 * rounds to a non-zero digit.
 */
#include "GridFormat.h"

#include "ControlServices.h"
#include "JetTypes.h"
#include "NumberText.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace Controls {

namespace {

// The sections of a format, split at ";" outside quotes and escapes.
QStringList sections(const QString& format) {
  QStringList out;
  QString cur;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'"') quoted = !quoted;
    // An escape keeps both characters, so "0\;0" stays one section and the escaped ";" is copied
    // later as text.
    if (!quoted && c == u'\\' && i + 1 < format.size()) {
      cur += c;
      cur += format[++i];
      continue;
    }
    if (!quoted && c == u';') {
      out << cur;
      cur.clear();
      continue;
    }
    cur += c;
  }
  // The last section is always appended, so an empty format yields one empty section and "0;"
  // yields two.
  out << cur;
  return out;
}

std::optional<double> numberOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      // True counts as -1, so it takes the negative section.
      return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return value.toDouble();
    case QMetaType::QString:
      return Desktop::readNumber(value.toString());
    default:
      // Money values count as numbers; any other type gives no number.
      if (Jet::moneyUnits(value)) return value.toDouble();
      return std::nullopt;
  }
}

// The digits of v (not negative) by the number pattern: "0" and "#" places, "." and ",".
QString renderNumber(double v, const QString& pattern) {
  // Example: pattern "#,##0.0#" with 1234.5 has minInt 1, grouping on, and 1 to 2 decimals. digits
  // is "1234.50", the frac is trimmed to "5", and the result is "1,234.5" with the locale's signs.
  const qsizetype point = pattern.indexOf(u'.');
  const QString intPart = point < 0 ? pattern : pattern.left(point);
  const QString decPart = point < 0 ? QString() : pattern.mid(point + 1);
  const int minInt = static_cast<int>(intPart.count(u'0'));
  const bool thousands = intPart.contains(u',');
  const int decimals = static_cast<int>(decPart.count(u'0') + decPart.count(u'#'));
  const int minDecimals = static_cast<int>(decPart.count(u'0'));

  // QString::number always writes "." here, so splitting at "." works whatever the locale.
  QString digits = QString::number(v, 'f', decimals);
  QString whole = digits;
  QString frac;
  if (const qsizetype p = digits.indexOf(u'.'); p >= 0) {
    whole = digits.left(p);
    frac = digits.mid(p + 1);
  }
  while (frac.size() > minDecimals && frac.endsWith(u'0')) frac.chop(1);
  // With no "0" before the point, a zero whole part is dropped: 0.5 in "#.##" shows ".5".
  if (whole == QLatin1String("0") && minInt == 0) whole.clear();
  while (whole.size() < minInt) whole.prepend(u'0');
  const QLocale locale = Desktop::numberLocale();
  if (thousands)
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, locale.groupSeparator());
  return frac.isEmpty() ? whole : whole + locale.decimalPoint() + frac;
}

// One section with v (not negative) in its number pattern.
QString renderSection(const QString& section, std::optional<double> v) {
  QString out;
  bool percent = false;
  // A "%" anywhere in the section scales the number by 100, so 0.25 in "0%" shows "25%".
  for (QChar c : section)
    if (c == u'%') percent = true;
  bool numberDone = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'"') {
      const qsizetype end = section.indexOf(u'"', i + 1);
      const qsizetype stop = end < 0 ? section.size() : end;
      // Quoted text is copied without its quotes; an unclosed quote runs to the end of the
      // section.
      out += section.mid(i + 1, stop - i - 1);
      i = stop;
      continue;
    }
    if (c == u'\\') {
      if (i + 1 < section.size()) out += section[++i];
      continue;
    }
    // Only the first run of digit places is rendered; later runs are copied literally. A run made
    // only of "." or "," is copied as text.
    if ((c == u'0' || c == u'#' || c == u'.' || c == u',') && !numberDone) {
      qsizetype j = i;
      while (j < section.size() &&
             (section[j] == u'0' || section[j] == u'#' || section[j] == u'.' || section[j] == u','))
        ++j;
      const QString pattern = section.mid(i, j - i);
      if (pattern.contains(u'0') || pattern.contains(u'#')) {
        // With no number, the digit places vanish and only the literal text remains.
        if (v) out += renderNumber(percent ? *v * 100.0 : *v, pattern);
        numberDone = true;
        i = j - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// True when a section has digit places outside its quotes and escapes.
bool hasDigitPlaces(const QString& section) {
  bool quoted = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'"')
      quoted = !quoted;
    else if (!quoted && c == u'\\')
      ++i;
    else if (!quoted && (c == u'0' || c == u'#'))
      return true;
  }
  return false;
}

// The named date and time formats ("Short Date", "General Date", "Long Time", ...): a
// date shown as the controls show it, its date or its time alone where the name asks.
std::optional<QString> namedDateFormat(const QVariant& value, const QString& format) {
  const QString name = format.trimmed().toLower();
  const bool datePart =
      name == QLatin1String("short date") || name == QLatin1String("medium date") || name == QLatin1String("long date");
  const bool timePart =
      name == QLatin1String("short time") || name == QLatin1String("medium time") || name == QLatin1String("long time");
  if (!datePart && !timePart && name != QLatin1String("general date")) return std::nullopt;
  // A Null value under a named format shows empty.
  if (isNull(value)) return QString();
  switch (value.typeId()) {
    case QMetaType::QDate:
      // A date under a time format shows empty, and likewise a time under a date format.
      return timePart ? QString() : valueText(value);
    case QMetaType::QTime:
      return datePart ? QString() : valueText(value);
    case QMetaType::QDateTime:
      if (datePart) return valueText(value.toDateTime().date());
      if (timePart) return valueText(value.toDateTime().time());
      return valueText(value);
    default:
      return valueText(value);
  }
}

}  // namespace

QString formatGridValue(const QVariant& value, const QString& format) {
  if (format.isEmpty()) return isNull(value) ? QString() : valueText(value);
  if (const std::optional<QString> date = namedDateFormat(value, format)) return *date;
  const QStringList parts = sections(format);
  // Null uses the fourth section when there is one, else it shows empty.
  if (isNull(value)) return parts.size() > 3 ? renderSection(parts[3], std::nullopt) : QString();
  const std::optional<double> number = numberOf(value);
  // A value that is no number shows as usual text when the first section has digit places, else as
  // that section's literal text.
  if (!number) return hasDigitPlaces(parts[0]) ? valueText(value) : renderSection(parts[0], std::nullopt);
  const double v = *number;
  // Zero uses the third section only when it is present and not empty; otherwise it falls through
  // to the first.
  if (v == 0.0 && parts.size() > 2 && !parts[2].isEmpty()) return renderSection(parts[2], 0.0);
  // A negative number's own section gets the absolute value and no minus: -5 in "0;(0)" shows
  // "(5)".
  if (v < 0.0 && parts.size() > 1 && !parts[1].isEmpty()) return renderSection(parts[1], std::fabs(v));
  const QString text = renderSection(parts[0], std::fabs(v));
  // The minus of a negative number without a section of its own, unless it rounds to zero.
  if (v < 0.0) {
    // The minus needs a non-zero digit in the result: -3.2 in "0" shows "-3", while -0.4 shows
    // "0".
    bool anyDigit = false;
    for (QChar c : text)
      if (c.isDigit() && c != u'0') anyDigit = true;
    if (anyDigit) return u'-' + text;
  }
  return text;
}

}  // namespace Controls
