#pragma once
// The offer search's rules as functions of what its window holds: the checks
// before a search or a report, the conditions of a search that the offer
// journal lists, the selection formula of the follow-up and statistics reports,
// and the developer user's spool queries. Typed text enters a statement only as
// a literal of modDBUtil::SqlValue, and a formula only as a formula string;
// picked values enter as digits.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <array>
#include <optional>

namespace OfferSearch {

inline constexpr int kSearchHelp = 382;
inline constexpr int kFollowupReport = 8;
inline constexpr int kStatisticsReport = 9;

// What the search window holds. An invalid date is an empty date field; a Null
// value a picker with nothing chosen.
struct Criteria {
  QDate createdFrom, createdTo;    // dte(1), dte(2)
  QDate offerFrom, offerTo;        // dte(3), dte(4)
  QDate orderFrom, orderTo;        // dte(5), dte(6): the lines' order date
  QDate deliveryFrom, deliveryTo;  // dte(7), dte(8): the lines' delivery date
  QDate endFrom, endTo;            // dte(9), dte(10)
  QString offerNo;                 // Text5, a pattern in the search, exact in the reports
  QString number;                  // Text3 (t_number)
  QString name;                    // Text2
  QString probability;             // Text1: an operator and a number
  QString customerNo;              // Text6, the customer number the user knows
  QVariant customer, contact, partner;
  QVariant createdBy, followUpBy;  // User_Nummer
  QVariant statusFrom, statusTo;   // t_status_kode
  QVariant district, trade, targetGroup;
  QVariant category;  // tk_nummer
  QVariant item;      // Item_no
  std::array<QVariant, 3> selects;
  std::array<QVariant, 3> users;
  std::array<QDate, 4> optionalFrom, optionalTo;  // t_date1, t_date2, t_afsluttet_dato, t_tilbudsfrist
  int offerType = 0;                              // 0 open, 1 closed, 2 all
  int offerGroup = 0;                             // the user's offer group; 0 all groups
  bool optionalFields = true;                     // the database has t_number and the optional fields
};

// The field a failed check puts the focus in.
enum class Field {
  CreatedFrom,
  CreatedTo,
  OfferFrom,
  OrderFrom,
  DeliveryFrom,
  EndFrom,
  EndTo,
  Probability,
  CustomerNo
};

struct Failure {
  QString textKey;
  Field field;
};

// The first check that fails, in the window's order; nothing when the search may run.
std::optional<Failure> Validate(const Criteria& c);

// A probability condition: the operator and the number as a numeric literal
// (">50", "<= 20" gives "<=20"); nothing for a text that is not one.
std::optional<QString> ProbabilityCondition(const QString& text);

// The customer of a customer number (Firma_Nummer); nothing when none has it.
std::optional<int> CustomerByNumber(const QString& customerNo);

// A search as the journal takes it.
struct Request {
  QString whereOffer;            // over Tilbud, tstatus and sub-selects; never empty
  QString whereOfferline;        // over Offer_Lines, or empty
  QString whereEndDate;          // the range of t_afsluttet, or empty
  int followUpUser = 0;          // 0: every follow-up user
  bool unknownCustomer = false;  // the customer number names no customer: nothing to search
};
Request CreateSQL(const Criteria& c);

// ---- the reports --------------------------------------------------------------------------

// The record-selection formula of both reports; empty when the customer number names
// no customer (the report is then not printed).
std::optional<QString> ReportFormula(const Criteria& c);

// The condition of the offer type over Tilbud.t_afsluttet: " AND (...) ", or empty for all.
QString OfferTypeCondition(int offerType, const QDate& today);

// The developer user's spool queries of the two reports; nothing for an unknown customer number.
std::optional<QString> FollowupSpoolQuery(const Criteria& c, const QDate& today);
std::optional<QString> StatisticsSpoolQuery(const Criteria& c, const QDate& today);

// The texts the follow-up report prints as its criteria (the row of tsystem).
struct PickerTexts {
  QString createdBy, followUpBy, customer, district, contact;
};
// Writes them, with the dates and the user's name, into the one row of tsystem of the
// user's merge database.
void WriteReportCriteria(const Criteria& c, const PickerTexts& texts, const QString& userName);

// The filter the developer's spool preview records.
QVariantMap SpoolFilter(const Criteria& c, const PickerTexts& texts);

}  // namespace OfferSearch
