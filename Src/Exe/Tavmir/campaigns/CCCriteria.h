#pragma once
// The criteria of a saved customer and contact query: which columns a criterion
// may test (those the customer and contact editors show, under their labels),
// the value panel that suits a column, the SQL condition and readable text that
// a criterion's values give, and the one condition that a query's criteria make
// together. Column names come only from the catalogue and every value enters SQL
// through modDBUtil::SqlValue; a bound that does not convert to its column's
// type is refused.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace Jet {
class Database;
}

namespace CCCriteria {

// The value panels of the criterion editor.
enum Mode : int { NoPanel = 0, MultiList = 1, SingleList = 2, DateSpan = 3, Range = 4, Priority = 5 };

// The value-type codes of the field chooser: 7 a date, 8 text, 10 a column offered
// without a value panel (memo, yes/no); any other code is a number type.
inline constexpr int kTypeDate = 7;
inline constexpr int kTypeText = 8;
inline constexpr int kTypeNoPanel = 10;

// One column a criterion may test.
struct Column {
  QString table;       // "kunder" or "kontakt"
  QString field;       // the column's name as the table spells it
  QString captionKey;  // the editor label's text key
  QString caption;     // the label's text in the program's language, without its colon
  int type = kTypeText;
  int length = 0;  // a text column's size
};

// The columns of Kunder and Kontakt that the customer and contact editors show,
// in their order, typed from the tables' definitions (a column the database lacks
// is left out).
std::vector<Column> Catalogue(Jet::Database& db);
// The catalogue's column (table and field compared without regard to case); nullptr when none.
const Column* Find(const std::vector<Column>& catalogue, const QString& table, const QString& field);

// The panel of a column and the list it offers.
struct View {
  int mode = NoPanel;
  QString listSql;
  QString lookupSql;
  int maxLength = 0;  // the range boxes' limit (0: none)
};
// The user lists leave out the built-in administrator.
View ViewFor(const Column& column);

// What the user gave in the panel.
struct Input {
  int mode = NoPanel;
  QStringList keys;   // the list's chosen keys, in order
  QStringList texts;  // their shown texts
  bool requireAll = false;
  bool orNotStated = false;  // the box "eller ikke oplyst"
  QString orNotStatedCaption;
  QDate after, before;                     // the date panel (null: not given)
  QString lower, upper;                    // the range boxes
  QString letters;                         // the ticked priority letters, A to L
  bool contactSalespersonByNumber = true;  // database version 5.7 or later
};

// The criterion's row values.
struct Built {
  bool ok = true;
  QString refused;  // the bound that did not convert ("" when ok)
  QString clause;
  QString valueText;  // starts with a blank
  QString s1, s2, m;
  int i = 0;
};
Built BuildClause(const Column& column, const Input& input);

// One stored criterion as the combination reads it.
struct Stored {
  QString combination;  // 1 OR, 2 AND NOT, 3 AND; anything else is skipped
  QString clause;
};
// The criteria combined from left to right, each step wrapping what came before.
QString Combine(const std::vector<Stored>& criteria);
// The combined condition of a saved query (without WHERE); "" when it has no
// usable criteria. Stops at the first error with what it has built.
QString CCQWhere(Jet::Database& db, const QVariant& query);

// The rows of the customers and their contacts that a condition selects ("Record(s) n"),
// or "#<number> - <description>" when the query fails.
QString TestText(Jet::Database& db, const QString& clause);

// The results of a query: every customer with each of its contacts, the
// responsible salesperson, trade and category.
QString ResultsSelect();
QString ResultsSource();
QString ResultsSql(const QString& condition, const QString& order);

}  // namespace CCCriteria
