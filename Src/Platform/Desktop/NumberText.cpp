/*
 * Writes and reads numbers in a settable number locale, by default the C locale with no group
 * separators. Number text is written in the C form, and then the point is swapped for the locale's
 * decimal point. Reading tries the current locale first, then a plain point.
 */
#include "NumberText.h"

#include <cmath>

namespace Desktop {

namespace {

QLocale& current() {
  // Built once, on first use; setNumberLocale overwrites this one object.
  static QLocale locale = [] {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return c;
  }();
  return locale;
}

}  // namespace

QLocale numberLocale() { return current(); }

void setNumberLocale(const QLocale& locale) { current() = locale; }

QLocale languageLocale(int languageId) {
  // Ids 2, 3 and 4 get their own locale; any other id, including 0 and negatives, gets British
  // English.
  switch (languageId) {
    case 2:
      return QLocale(QLocale::Danish, QLocale::Denmark);
    case 3:
      return QLocale(QLocale::Swedish, QLocale::Sweden);
    case 4:
      return QLocale(QLocale::German, QLocale::Germany);
    default:
      return QLocale(QLocale::English, QLocale::UnitedKingdom);
  }
}

QString numberText(double value, int decimals) {
  QString text;
  // Negative decimals mean shortest form: 3.0 gives "3", while 0.1 or values of 1e15 and above use
  // 15 significant digits.
  if (decimals >= 0)
    text = QString::number(value, 'f', decimals);
  else if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
    text = QString::number(static_cast<qlonglong>(value));
  else
    text = QString::number(value, 'g', 15);
  const QString point = current().decimalPoint();
  // QString::number always writes a point, so with a comma locale 2.5 becomes "2,5".
  if (point != QLatin1String(".")) text.replace(u'.', point);
  return text;
}

std::optional<double> readNumber(const QString& input) {
  const QString text = input.trimmed();
  // Empty or blank-only input reads as no number.
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double d = current().toDouble(text, &ok);
  // Non-finite results are refused, so an infinity or NaN never comes back as a number.
  if (ok && std::isfinite(d)) return d;
  QLocale point = QLocale::c();
  point.setNumberOptions(QLocale::RejectGroupSeparator);
  const double p = point.toDouble(text, &ok);
  if (ok && std::isfinite(p)) return p;
  return std::nullopt;
}

}  // namespace Desktop
