/*
 * Turns the offer search's Criteria into conditions. CreateSQL builds Jet WHERE texts for offers,
 * end dates and offer lines, and ReportFormula builds a report formula. The follow-up and
 * statistics spools get whole queries. Every builder opens with created-from and closes with
 * created-to, and Validate checks that both dates are valid. A typed customer number is resolved
 * by CustomerByNumber each time it is needed; when it names no customer, Validate fails and the
 * reports yield nothing. WriteReportCriteria and SpoolFilter carry the criteria and picker texts
 * to the report side.
 */
#include "OfferSearch.h"

#include "JetRecordset.h"
#include "ResumeNext.h"
#include "Variant.h"
#include "modCrystalReports.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modUtil.h"

#include <QRegularExpression>

namespace OfferSearch {

namespace {

// A criterion counts as given only when modUtil::IsBlank finds it not blank.
bool chosen(const QVariant& v) { return !modUtil::IsBlank(Vb::Variant(v)); }
// Text made only of whitespace counts as empty.
bool filled(const QString& text) { return !text.trimmed().isEmpty(); }

// Picked ids go into statements as their integer value, so 12 gives "12"; a value that is not a
// number gives "0".
QString digits(const QVariant& v) { return QString::number(v.toLongLong()); }
QString sqlDate(const QDate& d) { return modDBUtil::SqlValue(Vb::Variant(QVariant(d)), Vb::vbDate); }
// Text is trimmed before it is made a SQL string, so "  Smith " compares as "Smith".
QString sqlText(const QString& text) { return modDBUtil::SqlValue(Vb::Variant(text.trimmed()), Vb::vbString); }

QString formulaDate(const QDate& d) { return modCrystalReports::CrystalDate(d); }

// The conditions that add "(<condition>) AND " for each criterion given.
class Conjunction {
 public:
  // Each condition ends with " AND ", so the text always needs one more condition to close it.
  // Starting from "((a) AND ", adding b gives "((a) AND (b) AND ", and the caller's final "(c)) "
  // completes it.
  void add(const QString& condition) { text_ += u'(' + condition + QStringLiteral(") AND "); }
  void addIf(bool given, const QString& condition) {
    if (given) add(condition);
  }
  // Returned by reference so that a caller can set the opening text before adding conditions.
  QString& text() { return text_; }

 private:
  QString text_;
};

// The customer a customer number names; nothing when the box is empty; the flag
// when it names none.
std::optional<int> customerOf(const Criteria& c, bool& unknown) {
  // An empty box is not unknown; only a typed number that finds no customer sets the flag.
  unknown = false;
  if (!filled(c.customerNo)) return std::nullopt;
  // Each call runs the look-up again: Validate, CreateSQL and each report resolve the number anew.
  const auto found = CustomerByNumber(c.customerNo);
  unknown = !found;
  return found;
}

const QRegularExpression& comparison() {
  // Accepts one operator, optional spaces and an unsigned number with an optional decimal part,
  // such as ">= 50" or "<>12.5"; a sign or a comma does not match.
  static const QRegularExpression re(QStringLiteral("^(<=|>=|<>|<|=|>)\\s*([0-9]+(?:\\.[0-9]+)?)$"));
  return re;
}

}  // namespace

std::optional<QString> ProbabilityCondition(const QString& text) {
  const auto m = comparison().match(text.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  // The number is rewritten in plain form: ">= 050" gives ">=50", and "=12.50" gives "=12.5".
  return m.captured(1) + QString::number(m.captured(2).toDouble(), 'g', 15);
}

std::optional<Failure> Validate(const Criteria& c) {
  // Both created dates are required, because every builder opens and closes with them.
  if (!c.createdFrom.isValid()) return Failure{QStringLiteral("Text.357"), Field::CreatedFrom};
  if (!c.createdTo.isValid()) return Failure{QStringLiteral("Text.357"), Field::CreatedTo};
  // End dates come both or neither, and the failure points at the box left empty.
  if (c.endFrom.isValid() != c.endTo.isValid())
    return Failure{QStringLiteral("Text.181"), c.endFrom.isValid() ? Field::EndTo : Field::EndFrom};
  const std::pair<std::pair<QDate, QDate>, Field> ranges[] = {{{c.createdFrom, c.createdTo}, Field::CreatedFrom},
                                                              {{c.offerFrom, c.offerTo}, Field::OfferFrom},
                                                              {{c.orderFrom, c.orderTo}, Field::OrderFrom},
                                                              {{c.deliveryFrom, c.deliveryTo}, Field::DeliveryFrom},
                                                              {{c.endFrom, c.endTo}, Field::EndFrom}};
  // A range whose end lies before its start fails on its from field; a range with only one end
  // given is not checked.
  for (const auto& [range, field] : ranges)
    if (range.first.isValid() && range.second.isValid() && range.second < range.first)
      return Failure{QStringLiteral("Text.182"), field};
  const QString probability = c.probability.trimmed();
  if (!probability.isEmpty()) {
    // Text that does not start with <, = or > gets its own message. Text that starts with one but
    // does not fully match, such as "=>5" or "> fifty", gets OfferSearch.NoNumber.
    if (!probability.startsWith(u'<') && !probability.startsWith(u'=') && !probability.startsWith(u'>'))
      return Failure{QStringLiteral("Text.NoOperator"), Field::Probability};
    if (!ProbabilityCondition(probability)) return Failure{QStringLiteral("OfferSearch.NoNumber"), Field::Probability};
  }
  bool unknown = false;
  // Only the flag matters here; the customer found is not used.
  customerOf(c, unknown);
  if (unknown) return Failure{QStringLiteral("Text.112"), Field::CustomerNo};
  return std::nullopt;
}

std::optional<int> CustomerByNumber(const QString& customerNo) {
  const auto rs = modNvtDbFuncs::nvtOpenRs(
      QStringLiteral("select kunder.firma_nummer, kunder.firma_kundenummer from kunder where firma_kundenummer=") +
          sqlText(customerNo),
      true);
  // No row means no customer; otherwise the first row's firma_nummer is the customer's internal
  // number.
  if (!rs || rs->EOF()) return std::nullopt;
  return rs->Fields(QStringLiteral("firma_nummer")).Value().toInt();
}

Request CreateSQL(const Criteria& c) {
  Request r;
  Conjunction w;
  // The opening sets the outer bracket and created-from; created-to closes the text at the end.
  w.text() = QStringLiteral("((t_oprettelsesdato>=") + sqlDate(c.createdFrom) + QStringLiteral(") AND ");
  w.addIf(c.offerFrom.isValid(), QStringLiteral("t_tilbudsdato>=") + sqlDate(c.offerFrom));
  w.addIf(c.offerTo.isValid(), QStringLiteral("t_tilbudsdato<=") + sqlDate(c.offerTo));
  w.addIf(filled(c.name), QStringLiteral("t_navn like ") + sqlText(c.name));
  // The number criterion counts only when the optional fields are in use.
  w.addIf(c.optionalFields && filled(c.number), QStringLiteral("t_number like ") + sqlText(c.number));
  w.addIf(filled(c.offerNo), QStringLiteral("t_tilbudsnummer like ") + sqlText(c.offerNo));
  w.addIf(chosen(c.createdBy), QStringLiteral("t_oprettet_af=") + digits(c.createdBy));
  // A typed customer number is turned into firma_nummer. When it finds none, r.unknownCustomer is
  // set and no customer condition is added.
  if (const auto customer = customerOf(c, r.unknownCustomer))
    w.add(QStringLiteral("t_peger_til_kunde=") + QString::number(*customer));
  w.addIf(chosen(c.district), QStringLiteral("t_distriktnummer=") + digits(c.district));
  w.addIf(chosen(c.statusFrom), QStringLiteral("tstatus.t_status_kode>=") + digits(c.statusFrom));
  w.addIf(chosen(c.statusTo), QStringLiteral("tstatus.t_status_kode<=") + digits(c.statusTo));
  w.addIf(chosen(c.category), QStringLiteral("t_kategori=") + digits(c.category));
  // A probability text that does not parse adds no condition here.
  if (const auto p = ProbabilityCondition(c.probability)) w.add(QStringLiteral("t_sandsynlighed") + *p);
  // A picked customer adds its own t_peger_til_kunde condition next to any typed customer number,
  // and both must hold.
  w.addIf(chosen(c.customer), QStringLiteral("t_peger_til_kunde=") + digits(c.customer));
  // Trade and target group share one subquery on kunder. Trade 3 with group 7 gives
  // "t_peger_til_kunde in (select firma_nummer from kunder where firma_branche=3 AND
  // firma_kategori=7)".
  if (chosen(c.trade) || chosen(c.targetGroup)) {
    QStringList where;
    if (chosen(c.trade)) where << QStringLiteral("firma_branche=") + digits(c.trade);
    if (chosen(c.targetGroup)) where << QStringLiteral("firma_kategori=") + digits(c.targetGroup);
    w.add(QStringLiteral("t_peger_til_kunde in (select firma_nummer from kunder where ") +
          where.join(QStringLiteral(" AND ")) + u')');
  }
  w.addIf(chosen(c.contact), QStringLiteral("t_peger_til_kontaktperson=") + digits(c.contact));
  // Offer group 0 means no group is chosen.
  w.addIf(c.offerGroup != 0, QStringLiteral("t_gruppe=") + QString::number(c.offerGroup));
  if (c.optionalFields) {
    for (int i = 0; i < 3; ++i)
      w.addIf(chosen(c.selects[i]), QStringLiteral("t_select%1=").arg(i + 1) + digits(c.selects[i]));
    for (int i = 0; i < 3; ++i)
      w.addIf(chosen(c.users[i]), QStringLiteral("t_user%1=").arg(i + 1) + digits(c.users[i]));
    // optionalFrom[i] and optionalTo[i] bound the column at the same index of this array.
    static const char* const dates[] = {"t_date1", "t_date2", "t_afsluttet_dato", "t_tilbudsfrist"};
    for (int i = 0; i < 4; ++i)
      w.addIf(c.optionalFrom[i].isValid(), QLatin1String(dates[i]) + QStringLiteral(">=") + sqlDate(c.optionalFrom[i]));
    for (int i = 0; i < 4; ++i)
      w.addIf(c.optionalTo[i].isValid(), QLatin1String(dates[i]) + QStringLiteral("<=") + sqlDate(c.optionalTo[i]));
  }
  // The partner is matched through the link table, so an offer qualifies when any of its links
  // names that customer.
  w.addIf(chosen(c.partner),
          QStringLiteral("Tilbud.t_recordnummer IN (SELECT Customer_Offer_link.Offer_no FROM Customer_Offer_link "
                         "WHERE customer_no=") +
              digits(c.partner) + u')');
  // The closing condition also closes the outer bracket opened at the start.
  r.whereOffer = w.text() + QStringLiteral("(t_oprettelsesdato<=") + sqlDate(c.createdTo) + QStringLiteral(")) ");

  // The follow-up user is returned apart from the WHERE texts, with 0 meaning none.
  r.followUpUser = chosen(c.followUpBy) ? c.followUpBy.toInt() : 0;
  // The end-date condition exists only when endFrom is given; endTo on its own adds nothing.
  if (c.endFrom.isValid()) {
    r.whereEndDate = QStringLiteral("(t_afsluttet>=") + sqlDate(c.endFrom) + QStringLiteral(") ");
    if (c.endTo.isValid()) r.whereEndDate += QStringLiteral("AND (t_afsluttet<=") + sqlDate(c.endTo) + u')';
  }
  // Line conditions are joined by " AND " with no trailing text, and stay empty when no line
  // criterion is given.
  QStringList line;
  auto lineDate = [&](const QDate& d, const char* condition) {
    if (d.isValid()) line << u'(' + QLatin1String(condition) + sqlDate(d) + u')';
  };
  lineDate(c.orderFrom, "offer_lines.order_date>=");
  lineDate(c.orderTo, "offer_lines.order_date<=");
  lineDate(c.deliveryFrom, "offer_lines.delivery_date>=");
  lineDate(c.deliveryTo, "offer_lines.delivery_date<=");
  // The item number is compared as exact text, not with like.
  if (chosen(c.item)) line << QStringLiteral("(offer_lines.item_no=") + sqlText(c.item.toString()) + u')';
  r.whereOfferline = line.join(QStringLiteral(" AND "));
  return r;
}

// ---- the reports --------------------------------------------------------------------------

QString OfferTypeCondition(int offerType, const QDate& today) {
  // Type 0 keeps open offers (no end date, or one after today), and type 1 keeps offers ended on
  // or before today; any other type adds nothing.
  if (offerType == 0)
    return QStringLiteral(" AND ((Tilbud.t_afsluttet Is Null) OR (Tilbud.t_afsluttet >") + sqlDate(today) +
           QStringLiteral(")) ");
  if (offerType == 1)
    return QStringLiteral(" AND ((NOT Tilbud.t_afsluttet Is Null) AND (Tilbud.t_afsluttet <=") + sqlDate(today) +
           QStringLiteral(")) ");
  return {};
}

// The same criteria in report formula syntax; an unknown customer number yields nothing.
std::optional<QString> ReportFormula(const Criteria& c) {
  bool unknown = false;
  const auto customer = customerOf(c, unknown);
  if (unknown) return std::nullopt;
  Conjunction f;
  f.text() = QStringLiteral("(({tilbud.t_oprettelsesdato}>=") + formulaDate(c.createdFrom) + QStringLiteral(") AND ");
  auto date = [&](const QDate& d, const char* field) { f.addIf(d.isValid(), QLatin1String(field) + formulaDate(d)); };
  date(c.offerFrom, "{tilbud.t_tilbudsdato}>=");
  date(c.offerTo, "{tilbud.t_tilbudsdato}<=");
  date(c.orderFrom, "{offer_lines.order_date}>=");
  date(c.orderTo, "{offer_lines.order_date}<=");
  date(c.deliveryFrom, "{offer_lines.delivery_date}>=");
  date(c.deliveryTo, "{offer_lines.delivery_date}<=");
  // Without endFrom, the formula keeps only offers that have no end date, and endTo is ignored.
  if (!c.endFrom.isValid()) f.add(QStringLiteral("isnull({tilbud.t_afsluttet})"));
  date(c.endFrom, "{tilbud.t_afsluttet}>=");
  if (c.endFrom.isValid()) date(c.endTo, "{tilbud.t_afsluttet}<=");
  f.addIf(filled(c.name), QStringLiteral("{tilbud.t_navn} like ") + modCrystalReports::FormulaText(c.name.trimmed()));
  f.addIf(filled(c.offerNo),
          QStringLiteral("{tilbud.t_tilbudsnummer}=") + modCrystalReports::FormulaText(c.offerNo.trimmed()));
  auto number = [&](const QVariant& v, const char* field) { f.addIf(chosen(v), QString::fromUtf8(field) + digits(v)); };
  number(c.createdBy, "{tilbud.t_oprettet_af}=");
  // The follow-up user is part of this formula, whereas CreateSQL returns it apart.
  number(c.followUpBy, "{tilbud.t_følges_op_af}=");
  if (customer) f.add(QStringLiteral("{tilbud.t_peger_til_kunde}=") + QString::number(*customer));
  number(c.district, "{tilbud.t_distriktnummer}=");
  number(c.statusFrom, "{tstatus.t_status_kode}>=");
  number(c.statusTo, "{tstatus.t_status_kode}<=");
  number(c.category, "{tilbud.t_kategori}=");
  // Single quotes in the item are doubled, so O'Neil becomes 'O''Neil'.
  f.addIf(chosen(c.item),
          QStringLiteral("{offer_lines.item_no}='") + c.item.toString().replace(u'\'', QStringLiteral("''")) + u'\'');
  if (const auto p = ProbabilityCondition(c.probability)) f.add(QStringLiteral("{tilbud.t_sandsynlighed}") + *p);
  number(c.partner, "{customer_offer_link.customer_no}=");
  number(c.customer, "{tilbud.t_peger_til_kunde}=");
  number(c.contact, "{tilbud.t_peger_til_kontaktperson}=");
  f.addIf(c.offerGroup != 0, QStringLiteral("{tilbud.t_gruppe}=") + QString::number(c.offerGroup));
  return f.text() + QStringLiteral("({tilbud.t_oprettelsesdato}<=") + formulaDate(c.createdTo) + QStringLiteral("))");
}

std::optional<QString> FollowupSpoolQuery(const Criteria& c, const QDate& today) {
  const Request r = CreateSQL(c);
  if (r.unknownCustomer) return std::nullopt;
  QString q = QStringLiteral("SELECT * FROM fsp_Spool_tilopf WHERE ") + r.whereOffer;
  // An end-date condition takes the place of the offer type's open or closed condition; without
  // one, the offer type decides.
  q += r.whereEndDate.isEmpty() ? OfferTypeCondition(c.offerType, today) : QStringLiteral(" AND ") + r.whereEndDate;
  return q;
}

std::optional<QString> StatisticsSpoolQuery(const Criteria& c, const QDate& today) {
  bool unknown = false;
  const auto customer = customerOf(c, unknown);
  if (unknown) return std::nullopt;
  // Each criterion given appends its own " AND " piece to the query.
  QString q = QStringLiteral("SELECT * FROM fsp_Spool_TilStat WHERE t_oprettelsesdato >= ") + sqlDate(c.createdFrom) +
              QStringLiteral(" AND t_oprettelsesdato <= ") + sqlDate(c.createdTo);
  auto date = [&](const QDate& d, const char* condition) {
    if (d.isValid()) q += QLatin1String(condition) + sqlDate(d);
  };
  date(c.offerFrom, " AND t_tilbudsdato >= ");
  date(c.offerTo, " AND t_tilbudsdato <= ");
  date(c.orderFrom, " AND order_date >= ");
  date(c.orderTo, " AND order_date <= ");
  date(c.deliveryFrom, " AND delivery_date >= ");
  date(c.deliveryTo, " AND delivery_date <= ");
  // Here too, a given endFrom replaces the offer type; only then does endTo count.
  if (!c.endFrom.isValid()) {
    q += OfferTypeCondition(c.offerType, today);
  } else {
    date(c.endFrom, " AND t_afsluttet >= ");
    date(c.endTo, " AND t_afsluttet <= ");
  }
  if (filled(c.name)) q += QStringLiteral(" AND t_navn Like ") + sqlText(c.name);
  if (filled(c.offerNo)) q += QStringLiteral(" AND t_tilbudsnummer Like ") + sqlText(c.offerNo);
  if (const auto p = ProbabilityCondition(c.probability)) q += QStringLiteral(" AND t_sandsynlighed") + *p;
  if (customer) q += QStringLiteral(" AND t_peger_til_kunde = ") + QString::number(*customer);
  auto number = [&](const QVariant& v, const char* condition) {
    if (chosen(v)) q += QString::fromUtf8(condition) + digits(v);
  };
  number(c.followUpBy, " AND t_Følges_op_Af = ");
  number(c.createdBy, " AND t_Oprettet_Af = ");
  number(c.district, " AND t_Distriktnummer = ");
  number(c.statusFrom, " AND t_status_kode >= ");
  number(c.statusTo, " AND t_status_kode <= ");
  number(c.category, " AND t_kategori = ");
  if (chosen(c.item)) q += QStringLiteral(" AND item_no = ") + sqlText(c.item.toString());
  number(c.partner, " AND customer_no = ");
  number(c.customer, " AND t_peger_til_kunde = ");
  number(c.contact, " AND t_peger_til_kontaktperson = ");
  if (c.offerGroup != 0) q += QStringLiteral(" AND t_gruppe = ") + QString::number(c.offerGroup);
  return q;
}

// Writes the criteria and picker texts into the first row of tsystem. Each step is wrapped on its
// own under one place name, so the steps are tried in turn; no row set means nothing is written.
void WriteReportCriteria(const Criteria& c, const PickerTexts& texts, const QString& userName) {
  const QString where = QStringLiteral("tilbuds.skrivs");
  std::shared_ptr<Jet::Recordset> rs;
  ResumeNext(where, [&] { rs = modNvtDbFuncs::nvtMergeOpenRs(QStringLiteral("SELECT * FROM tsystem")); });
  if (!rs) return;
  ResumeNext(where, [&] { rs->MoveFirst(); });
  ResumeNext(where, [&] { rs->Edit(); });
  auto set = [&](const char* column, const QVariant& value) {
    ResumeNext(where, [&] { rs->Fields(QString::fromUtf8(column)).SetValue(value); });
  };
  // Dates that are not valid are stored as Null.
  auto date = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
  set("tu_opret_fra", date(c.createdFrom));
  set("tu_opret_til", date(c.createdTo));
  set("tu_tilbud_fra", date(c.offerFrom));
  set("tu_tilbud_til", date(c.offerTo));
  set("tu_afslut_fra", date(c.orderFrom));
  set("tu_afslut_til", date(c.orderTo));
  set("tu_frist_fra", date(c.deliveryFrom));
  set("tu_frist_til", date(c.deliveryTo));
  set("tu_tilbudsnummer", c.offerNo.isEmpty() ? QVariant() : QVariant(c.offerNo));
  set("tu_oprettet_af", texts.createdBy.trimmed());
  set("tu_følges_op_af", texts.followUpBy.trimmed());
  set("tu_status", QString(""));
  set("tu_kundenummer", c.customerNo.trimmed());
  set("tu_kundenavn", texts.customer.trimmed());
  set("tu_distrikt", texts.district.trimmed());
  set("tu_kontaktperson", texts.contact.trimmed());
  set("tu_bruger", userName);
  ResumeNext(where, [&] { rs->Update(); });
}

// Only criteria that are given appear as keys; an empty or blank criterion leaves its key out of
// the map.
QVariantMap SpoolFilter(const Criteria& c, const PickerTexts& texts) {
  QVariantMap m;
  auto date = [&](const char* key, const QDate& d) {
    if (d.isValid()) m.insert(QLatin1String(key), d);
  };
  date("CreatedFrom", c.createdFrom);
  date("CreatedTo", c.createdTo);
  date("OfferDateFrom", c.offerFrom);
  date("OfferDateTo", c.offerTo);
  date("OrderDateFrom", c.orderFrom);
  date("OrderDateTo", c.orderTo);
  date("DeliveryDateFrom", c.deliveryFrom);
  date("DeliveryDateTo", c.deliveryTo);
  date("EndDateFrom", c.endFrom);
  date("EndDateTo", c.endTo);
  auto text = [&](const char* key, const QString& t) {
    if (filled(t)) m.insert(QLatin1String(key), t.trimmed());
  };
  text("Name", c.name);
  text("OfferNo", c.offerNo);
  // The probability goes in as typed and trimmed, not in the rewritten form ProbabilityCondition
  // gives.
  text("Probability", c.probability);
  text("CustomerNo", c.customerNo);
  text("Customer", texts.customer);
  text("Contact", texts.contact);
  text("CreatedBy", texts.createdBy);
  text("FollowUpBy", texts.followUpBy);
  text("District", texts.district);
  auto value = [&](const char* key, const QVariant& v) {
    if (chosen(v)) m.insert(QLatin1String(key), v);
  };
  value("StatusFrom", c.statusFrom);
  value("StatusTo", c.statusTo);
  value("Category", c.category);
  value("Item", c.item);
  value("Partner", c.partner);
  return m;
}

}  // namespace OfferSearch
