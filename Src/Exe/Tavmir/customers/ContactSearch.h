#pragma once
// The contact search's criteria and the statement they make, a function of the
// criteria alone so that the search window and its tests share it. The
// conditions are those of the customer search (SearchConditions); with no
// criterion filled the search lists every contact person.
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

namespace ContactSearch {

// The pattern boxes Text1 .. Text13 (index 0 .. 12), the e-mail box Text14
// (index 13) and the own fields 1 .. 10 (Text15(0) .. Text15(9), index 14 .. 23).
constexpr int kEmailBox = 13;
constexpr int kFirstOwnField = 14;
constexpr int kTextBoxes = 24;

struct Criteria {
  std::array<QString, kTextBoxes> text;  // as typed
  QString material;                      // the running-material code text
  QString responsibility;                // the responsibility code text
  QVariant customer;                     // Firma_Nummer
  QVariant user;                         // User_Nummer of the responsible salesperson
  QString userName;                      // that user's name (databases before 5.7)
  QVariant linkUser;                     // extra salesperson link: user and type (when linksOn)
  QVariant linkType;
  bool linksOn = false;
  bool oldDatabase = false;  // before 5.7: the salesperson is compared by name
};

struct Statement {
  QString select;     // up to and including the FROM clause
  QString where;      // "where (...)" or "", then the order clause
  QString condition;  // the filled criteria's conditions alone, "" when none
  QString sql() const { return select + u' ' + where; }
};

// The contact criteria record of the developer road: each column of the spool
// table with the value the criteria give it, a text ("" when not filled) or a
// whole number (0 when not chosen).
struct SpoolValue {
  QString column;
  QVariant value;
};
using SpoolFilter = std::vector<SpoolValue>;
// The spool table of the contact search's report.
inline const QString kSpoolTable = QStringLiteral("Spool_Skontakt");
// The UPDATE that writes the filled values into every row of the spool table:
// texts that are not blank, numbers above 0; "" when none is filled.
QString AddFilterSql(const SpoolFilter& filter);
// The INSERT that fills the spool table, in the merge database file, with the
// rows of the saved report query that the search's where text finds.
QString SpoolFillSql(const QString& mergeFile, const QString& where);

// The column of a pattern box, qualified with "kontakt.".
QString BoxColumn(int index);
// The condition text of the filled criteria, "" when none is filled.
QString Conditions(const Criteria& c);
Statement Build(const Criteria& c);

}  // namespace ContactSearch
