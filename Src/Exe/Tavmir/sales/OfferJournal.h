#pragma once
// The offer journal's statements and totals as functions of its state: the
// condition of the plain journal (a follow-up user's offers, open, closed or
// all) or of a search's result, the grid's statement, and the count and the two
// sums of the listed offers' lines in a chosen currency, summed exactly as money.
#include "Variant.h"

#include <QDate>
#include <QString>

namespace Jet {
class Database;
}

namespace OfferJournal {

inline constexpr int kJournalHelp = 77;

struct State {
  int mode = 0;  // 0 the journal, 1 a search's result
  QString whereOffer, whereOfferline, whereEndDate;
  int followUpUser = 0;  // the user chosen in the journal; 0 every user
  int userGroup = 0;     // the offer group that limits the offers; 0 none
  int offerType = 0;     // 0 open, 1 closed, 2 all
  QDate today;
};

// "(1=1) " and the conditions of the mode.
QString Condition(const State& s);
// The grid's statement, with " ORDER BY " and the sort when there is one.
QString GridSql(const State& s, const QString& sort);
// The offers the grid lists, counted.
QString CountSql(const State& s);
// The listed offers' lines summed per currency rate of a line.
QString TotalsSql(const State& s, bool currencies);

struct Totals {
  int count = 0;
  Vb::Currency total, weighted;
};
// The lines' amounts and weighted amounts, each times its line's rate per 100 (an
// empty rate counts 100), summed exactly: ten-thousandths times ten-thousandths.
struct RatedSums {
  __int128 total = 0, weighted = 0;
};
// The count and the sums brought from the standard currency to the chosen one
// (rates per 100; one that is not above 0 counts 100), rounded once.
Totals FromRatedSums(int count, const RatedSums& sums, double standardRate, double chosenRate);
// Runs the statements; the lines' amounts are taken at their rate (an empty rate
// counts 100) and brought from the standard currency to the chosen one (rates per 100).
Totals Compute(const State& s, bool currencies, double standardRate, double chosenRate);
// The same on a database of the caller's.
Totals ComputeOn(Jet::Database& db, const State& s, bool currencies, double standardRate, double chosenRate);

// A sum as the journal shows it: whole units with thousands separators.
QString TotalText(Vb::Currency amount);

}  // namespace OfferJournal
