/*
 * Window-free rules of the offer line grid. TypingOf and KeyAllowed filter keystrokes per column,
 * BeforeCell turns a value entered in a cell into a CellRule, and Sum and SumConverted total the
 * grid's LineFigures. Every column is matched by name without regard to case.
 */
#include "OfferLines.h"

#include "NumberText.h"
#include "OfferLineCalc.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace OfferLines {

namespace {

// Codes below 32 are control keys such as backspace and Enter. Every column kind lets them through
// except Note.
bool isControlKey(int key) { return key >= 0 && key < 32; }

bool isDigit(int key) { return key >= '0' && key <= '9'; }

bool named(const QString& column, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// A typed text is read as the user writes numbers (the language's decimal sign); a stored value as it is.
std::optional<double> number(const QVariant& value) {
  // Typed text is trimmed and read in the user's number format; any other variant is read as a
  // stored value through OfferLineCalc::Input.
  if (value.typeId() == QMetaType::QString) return Desktop::readNumber(value.toString().trimmed());
  return OfferLineCalc::Input(value);
}

// Null, and text that holds only whitespace, both count as blank.
bool blank(const QVariant& value) { return value.isNull() || value.toString().trimmed().isEmpty(); }

}  // namespace

// Any column not named here, including an unknown one, takes every key.
Typing TypingOf(const QString& column) {
  if (named(column, {"Item_price", "Discount", "Number", "Amount", "Percantage", "Calc_Amount", "CostPriceUnit"}))
    return Typing::Number;
  if (named(column, {"Delivery_Date", "Order_Date"})) return Typing::Date;
  if (named(column, {"Note"})) return Typing::Note;
  return Typing::Anything;
}

bool KeyAllowed(Typing typing, int key) {
  switch (typing) {
    case Typing::Number:
      return isControlKey(key) || isDigit(key) || key == ',' || key == '.' || key == '-';
    case Typing::Date:
      return isControlKey(key) || isDigit(key) || key == '.' || key == '-';
    case Typing::Note:
      // A Note column refuses every key, control keys included.
      return false;
    case Typing::Anything:
      break;
  }
  return true;
}

std::optional<QDate> ReadDate(const QString& text) {
  const QString typed = text.trimmed();
  // Day first, as the program shows dates: 31-12-2026, 31.12.2026, 31-12-26.
  static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})[-.](\\d{1,2})[-.](\\d{2}|\\d{4})$"));
  if (const auto m = dayFirst.match(typed); m.hasMatch()) {
    int year = m.captured(3).toInt();
    // A two-digit year below 30 falls in the 2000s and any other in the 1900s: "31-12-26" gives
    // 2026-12-31, and "5.3.95" gives 1995-03-05.
    if (m.captured(3).size() == 2) year += year < 30 ? 2000 : 1900;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    // Once the day-first pattern matches, the year-first form is not tried, so "31-02-2026" gives
    // nothing.
    if (date.isValid()) return date;
    return std::nullopt;
  }
  // The year first: 2026-12-31.
  const QDate iso = QDate::fromString(typed, QStringLiteral("yyyy-M-d"));
  if (iso.isValid()) return iso;
  return std::nullopt;
}

CellRule BeforeCell(const QString& column, const QVariant& value) {
  // The default rule is Accept, which leaves the value unchanged. It applies to every column not
  // handled below.
  CellRule rule;
  if (named(column, {"Delivery_Date", "Order_Date"})) {
    // A value that is not a string, such as a date the grid already holds, is accepted as it is,
    // and so is blank text.
    if (value.typeId() != QMetaType::QString || blank(value)) return rule;
    if (const auto date = ReadDate(value.toString())) {
      rule.outcome = CellRule::Replace;
      // A date read from text becomes a date-time at midnight.
      rule.value = QDateTime(*date, QTime(0, 0));
    } else {
      rule.outcome = CellRule::Refuse;
      rule.messageKey = QStringLiteral("text.302");
    }
    return rule;
  }
  if (named(column, {"Percantage", "Discount"})) {
    // Blank or unreadable input is accepted unchanged. 150 becomes 100 with a beep, -5 becomes 0
    // with no beep, and values from 0 to 100 are accepted as given.
    const auto n = blank(value) ? std::nullopt : number(value);
    if (n && *n > 100) {
      rule = {CellRule::Replace, QVariant(100), true, {}};
    } else if (n && *n < 0) {
      rule = {CellRule::Replace, QVariant(0), false, {}};
    }
    return rule;
  }
  if (named(column, {"CurrencyRate"})) {
    if (blank(value)) return rule;
    const auto n = number(value);
    // Text that cannot be read as a number is refused, as is a rate of 0 or less; a blank rate is
    // accepted.
    if (!n || *n <= 0) {
      rule.outcome = CellRule::Refuse;
      rule.messageKey = QStringLiteral("Offers.RateNotValid");
    }
    return rule;
  }
  return rule;
}

namespace {

// A figure converted by the factor, as money; nothing for an empty figure.
std::optional<Vb::Currency> term(const QVariant& figure, double factor) {
  // The figure must first be readable as a number, or nothing is added, even when the factor is 1.
  const auto n = number(figure);
  if (!n) return std::nullopt;
  // With a factor of exactly 1 the value is taken as currency directly, with no trip through
  // double. Any other factor multiplies in double and rounds the result to money.
  if (factor == 1) return Vb::Variant(figure).toCurrency();  // money stays exact
  return Vb::Currency::fromDouble(*n * factor);
}

void add(Vb::Currency& sum, const QVariant& figure, double factor) {
  if (const auto t = term(figure, factor)) sum = sum + *t;
}

}  // namespace

Totals Sum(const std::vector<LineFigures>& lines) {
  Totals totals;
  for (const LineFigures& line : lines) {
    add(totals.total, line.amount, 1);
    add(totals.weighted, line.calcAmount, 1);
    add(totals.cost, line.costPrice, 1);
  }
  return totals;
}

Totals SumConverted(const std::vector<LineFigures>& lines, double standardRate, double targetRate) {
  Totals totals;
  for (const LineFigures& line : lines) {
    // A missing or unreadable rate counts as 100. Example: an amount of 200.00 at rate 745.50,
    // with both other rates at 100, gives a factor of 7.455 and a term of 1,491.00.
    const double rate = number(line.rate).value_or(100);
    const double factor = rate / 100 * standardRate / targetRate;
    add(totals.total, line.amount, factor);
    add(totals.weighted, line.calcAmount, factor);
    add(totals.cost, line.costPrice, factor);
  }
  return totals;
}

}  // namespace OfferLines
