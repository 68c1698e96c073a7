/*
 * Builds the offer journal's SQL from a State and turns the results into totals. Condition is the
 * shared WHERE part that GridSql, CountSql and TotalsSql each append, so the grid, its count and
 * its sums all use the same filter. ComputeOn runs the count and then the totals statement on
 * snapshots, and adds each rate group's sums into 128-bit integers. FromRatedSums then converts
 * those sums to the chosen currency with a single rounding, and TotalText shows a sum in whole
 * units.
 */
#include "OfferJournal.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTypes.h"
#include "NumberText.h"
#include "OfferSearch.h"

#include <cmath>

namespace OfferJournal {

namespace {

// An inner join, so an offer whose t_Status matches no tstatus row is never listed, counted or
// summed.
const QString kJoin = QStringLiteral("Tilbud INNER JOIN tstatus ON Tilbud.t_Status= tstatus.t_status_nummer");

// A rate of 100 per 100, in ten-thousandths.
constexpr qint64 kHundred = 100 * Vb::Currency::kScale;

// Offer lines are searched only in search mode with a line condition; in journal mode
// whereOfferline is ignored, even when it is set.
bool searchesLines(const State& s) { return s.mode == 1 && !s.whereOfferline.isEmpty(); }

// Null gives 0. A money value is taken exactly; anything else goes through double and llround, so
// halves round away from zero: 12.34565 becomes 123457 ten-thousandths.
qint64 units(const QVariant& v) {
  if (v.isNull()) return 0;
  if (const auto u = Jet::moneyUnits(v)) return *u;
  return static_cast<qint64>(std::llround(v.toDouble() * Vb::Currency::kScale));
}

}  // namespace

// The follow-up user and the group apply in every mode. Mode 0 adds the offer-type condition; mode
// 1 adds the search's own conditions. Any other mode adds only the user and group conditions.
QString Condition(const State& s) {
  QString c = QStringLiteral("(1=1) ");
  const QString type = OfferSearch::OfferTypeCondition(s.offerType, s.today);
  if (s.mode == 0) c += type;
  if (s.followUpUser != 0) c += QStringLiteral(" AND (t_følges_op_af=") + QString::number(s.followUpUser) + u')';
  if (s.userGroup != 0) c += QStringLiteral(" AND (t_gruppe=") + QString::number(s.userGroup) + u')';
  if (s.mode == 1) {
    if (!s.whereOffer.isEmpty()) c += QStringLiteral(" AND ") + s.whereOffer + u' ';
    // In a search, the offer-type condition is used only when there is no end-date condition to
    // take its place.
    c += s.whereEndDate.isEmpty() ? type : QStringLiteral(" AND ") + s.whereEndDate;
  }
  return c;
}

// With a line search, the lines are matched through an IN subquery, so an offer with several
// matching lines still appears once.
QString GridSql(const State& s, const QString& sort) {
  QString q = QStringLiteral("SELECT DISTINCTROW Tilbud.*, tstatus.t_status_kode ");
  if (searchesLines(s))
    q += QStringLiteral("FROM (") + kJoin +
         QStringLiteral(") WHERE (Tilbud.t_recordnummer IN (SELECT Offer_no FROM Offer_Lines WHERE ") +
         s.whereOfferline + QStringLiteral(")) AND ");
  else
    q += QStringLiteral("FROM ") + kJoin + QStringLiteral(" WHERE ");
  q += Condition(s);
  if (!sort.isEmpty()) q += QStringLiteral(" ORDER BY ") + sort;
  return q;
}

// Uses the same join, the same subquery and the same condition as GridSql, so the count matches
// the offers the grid lists.
QString CountSql(const State& s) {
  QString q = QStringLiteral("SELECT Count(*) AS Offers FROM (") + kJoin + QStringLiteral(") WHERE ");
  if (searchesLines(s))
    q += QStringLiteral("(Tilbud.t_recordnummer IN (SELECT Offer_no FROM Offer_Lines WHERE ") + s.whereOfferline +
         QStringLiteral(")) AND ");
  return q + Condition(s);
}

QString TotalsSql(const State& s, bool currencies) {
  // The lines of the listed offers, each once (an offer has one status row at
  // most). Grouped by rate, all of them are read in the order of the lines' rate
  // index, which holds what the sums need, so no line is sorted; a condition on
  // the offers (a follow-up user) starts from the offers instead.
  QString q = currencies ? QStringLiteral("SELECT Offer_Lines.CurrencyRate, ") : QStringLiteral("SELECT ");
  // The lines are joined directly here rather than through a subquery, so with a line search only
  // the lines that match whereOfferline are summed, while CountSql counts whole offers.
  q += QStringLiteral("Sum(Offer_Lines.Amount) AS SumAmount, Sum(Offer_Lines.Calc_Amount) AS SumCalc FROM (") + kJoin +
       QStringLiteral(") INNER JOIN Offer_Lines ON Tilbud.t_recordnummer = Offer_Lines.Offer_no WHERE ");
  if (searchesLines(s)) q += s.whereOfferline + QStringLiteral(" AND ");
  q += Condition(s);
  // Without currencies there is no GROUP BY, and the statement gives one row that sums every line
  // at once.
  if (currencies) q += QStringLiteral(" GROUP BY Offer_Lines.CurrencyRate");
  return q;
}

Totals Compute(const State& s, bool currencies, double standardRate, double chosenRate) {
  return ComputeOn(*MainDatabase(), s, currencies, standardRate, chosenRate);
}

// The count is 0 when its recordset is missing or empty. Each totals row is weighted by its rate
// in ten-thousandths, and the rate is kHundred when currencies are off or the row's rate is Null.
Totals ComputeOn(Jet::Database& db, const State& s, bool currencies, double standardRate, double chosenRate) {
  int count = 0;
  const auto counted = db.OpenRecordset(CountSql(s), Jet::dbOpenSnapshot);
  if (counted && !counted->EOF()) count = counted->Fields(QStringLiteral("Offers")).Value().toInt();
  RatedSums sums;
  const auto rows = db.OpenRecordset(TotalsSql(s, currencies), Jet::dbOpenSnapshot);
  for (; rows && !rows->EOF(); rows->MoveNext()) {
    qint64 rate = kHundred;
    if (currencies) {
      const QVariant r = rows->Fields(QStringLiteral("CurrencyRate")).Value();
      // Only Null falls back to kHundred; a stored rate of 0 is kept, so that group's lines add 0.
      if (!r.isNull()) rate = units(r);
    }
    // Worked example: a SumAmount of 1,000.00 is 10,000,000 units and a rate of 745.50 is
    // 7,455,000 units, so the product added is 74,550,000,000,000.
    sums.total += static_cast<__int128>(units(rows->Fields(QStringLiteral("SumAmount")).Value())) * rate;
    sums.weighted += static_cast<__int128>(units(rows->Fields(QStringLiteral("SumCalc")).Value())) * rate;
  }
  return FromRatedSums(count, sums, standardRate, chosenRate);
}

Totals FromRatedSums(int count, const RatedSums& sums, double standardRate, double chosenRate) {
  // The test is written as !(x > 0), so 0, negative rates and NaN all become 100.
  if (!(chosenRate > 0)) chosenRate = 100;
  if (!(standardRate > 0)) standardRate = 100;
  // Amount × rate in ten-thousandths squared, kept exactly until the one rounding.
  auto convert = [&](__int128 sum) {
    // Continuing the example with both rates at 100: 74,550,000,000,000 × 100 / (1,000,000 × 100)
    // = 74,550,000 units, which is 7,455.00. nearbyintl rounds in the current rounding mode, which
    // by default rounds halves to even.
    const long double v =
        static_cast<long double>(sum) * standardRate / (static_cast<long double>(kHundred) * chosenRate);
    return Vb::Currency::fromScaled(static_cast<qint64>(std::nearbyintl(v)));
  };
  Totals t;
  t.count = count;
  t.total = convert(sums.total);
  t.weighted = convert(sums.weighted);
  return t;
}

QString TotalText(Vb::Currency amount) {
  const qint64 u = amount.scaled();
  const qint64 half = Vb::Currency::kScale / 2;
  // Rounds halves away from zero, to whole units: 12,345.5000 gives 12,346, and -2.5000 gives -3.
  const qint64 whole = u >= 0 ? (u + half) / Vb::Currency::kScale : -((-u + half) / Vb::Currency::kScale);
  QLocale shown = Desktop::numberLocale();
  // Clears any OmitGroupSeparator option the shared locale may have, so the group separators are
  // shown.
  shown.setNumberOptions(QLocale::DefaultNumberOptions);  // with thousands separators
  return shown.toString(static_cast<qlonglong>(whole));
}

}  // namespace OfferJournal
