#pragma once
// The rules of the offer editor's line grid that do not need the window: what may
// be typed into each column, what a value the user gives a cell becomes, and the
// three totals of the lines.
#include "Variant.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace OfferLines {

// What a column's cells take from the keyboard.
enum class Typing {
  Anything,  // every key
  Number,    // digits, ",", ".", "-" and the control keys
  Date,      // digits, ".", "-" and the control keys
  Note,      // no key: a key opens the note
};
// By the column's name, in any case.
Typing TypingOf(const QString& column);
// A key code (below 32: a control key) a column of the kind takes.
bool KeyAllowed(Typing typing, int key);

// What a value the user gives a cell comes to.
struct CellRule {
  enum Outcome { Accept, Replace, Refuse } outcome = Accept;
  QVariant value;      // for Replace
  bool beep = false;   // a percentage above 100
  QString messageKey;  // for Refuse: the text key of the message
};
// By the column's name: a typed date must be empty or a date, which it becomes
// ("text.302" otherwise); a
// percentage or discount above 100 becomes 100 (with a beep) and below 0 becomes
// 0; a currency rate must be empty or a number above 0 ("Offers.RateNotValid").
CellRule BeforeCell(const QString& column, const QVariant& value);
// A typed date: day, month and year (two or four digits) apart by "-" or ".", or
// year-month-day; nothing for anything else, or a day the calendar has not.
std::optional<QDate> ReadDate(const QString& text);

// ---- totals ----
struct LineFigures {
  QVariant amount;      // Amount
  QVariant calcAmount;  // Calc_Amount
  QVariant costPrice;   // CostPrice
  QVariant rate;        // CurrencyRate: units of the standard currency per 100
};
struct Totals {
  Vb::Currency total;
  Vb::Currency weighted;
  Vb::Currency cost;
  Vb::Currency margin() const { return total - cost; }
};
// Plain sums; an empty figure adds nothing.
Totals Sum(const std::vector<LineFigures>& lines);
// Each figure × rate / 100 × standardRate / targetRate, each term rounded to money;
// a line without a rate counts at 100 (the standard currency).
Totals SumConverted(const std::vector<LineFigures>& lines, double standardRate, double targetRate);

}  // namespace OfferLines
