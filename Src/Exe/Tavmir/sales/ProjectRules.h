#pragma once
// The sales projects' rules that the project card, the project list and the
// project report selection share, as functions of what the windows hold: the
// card's checks, the list's statements and figures, and the report's selection
// formula and spool condition. Typed or picked values enter a statement only
// through modDBUtil::SqlValue and a formula only as digits or dates.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace ProjectRules {

inline constexpr int kProjectReport = 25;
inline constexpr int kCardHelp = 74;
inline constexpr int kProductsHelp = 21;
inline constexpr int kReportHelp = 98;

// The logged-on user's level range: level 0 means no range.
struct LevelRange {
  int level = 0;
  int from = 0;
  int to = 0;
};
LevelRange SessionLevel();

// ---- the card ------------------------------------------------------------------------

enum class CardField { Name, Product, Probability, Start, Decision, Status };

struct CardValues {
  QString name;
  QVariant product;     // Produkt_nummer; Null: none chosen
  QString probability;  // as typed
  QVariant start, decision;
  QVariant status;  // Status_nummer; Null: none chosen
};

struct CardFailure {
  QString textKey;
  CardField field;
};

// The first of the card's checks that fails, in the card's order.
std::optional<CardFailure> CheckCard(const CardValues& v);
// The number of a typed amount, probability or resource: 0 for an empty box.
double BoxNumber(const QString& text);
// True when another project of the customer has the name, compared without regard to case.
bool NameTaken(int customer, const QString& name, int exceptProject);

// ---- the list ------------------------------------------------------------------------

// The projects' tables joined as the list and its sums read them.
QString ListFrom();
// The list's SELECT with its FROM.
QString ListSelect();
// " WHERE (1=1)", or the range of the projects' salespersons' levels.
QString LevelCondition(const LevelRange& level);

struct ListCriteria {
  QVariant salesperson;  // User_Nummer
  QVariant statusFrom;   // Status_kode
  QVariant product;      // Produkt_nummer
  QVariant passedTo;     // Firma_Nummer
  QVariant statusTo;     // Status_kode
};
// The conditions of the chosen criteria, each " AND (...)".
QString Criteria(const ListCriteria& c);
// The sort of the option (0 to 4); "" for any other.
QString SortText(int option);
QString SumsSql(const LevelRange& level, const QString& criteria);
// The whole part of a sum as plain digits; "0" for no sum.
QString WholePart(const QVariant& sum);

// ---- the report selection ---------------------------------------------------------

enum class ReportField { DateFrom, Amount, Probability, Salesperson };

struct ReportChoices {
  QDate from, to;                 // an invalid date: the field is empty
  bool decision = false;          // the range applies to the decision date, else to the start date
  QVariant statusFrom, statusTo;  // Status_kode
  QString statusFromText, statusToText;
  QVariant salesperson;  // User_Nummer
  QString salespersonName;
  bool salespersonOutside = false;  // the salesperson lies outside the user's level range
  QString amount = QStringLiteral("0"), probability = QStringLiteral("0");
  QVariant product;  // Produkt_nummer
  QString productText;
  QVariant passedTo;  // Firma_Nummer
  QString passedToText;
  bool allPassed = false;
  LevelRange level;
};

struct ReportFailure {
  QString textKey;
  ReportField field;
};

// The first check of the report command that fails; nothing when the report can print.
std::optional<ReportFailure> CheckReport(const ReportChoices& c);
QString ReportFormula(const ReportChoices& c);
// The developer user's preview road: the condition over the report's spool query,
// and the filter the spool table records.
QString SpoolClause(const ReportChoices& c);
QVariantMap SpoolFilter(const ReportChoices& c);

}  // namespace ProjectRules
