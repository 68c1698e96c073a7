/*
 * Turns a builder's collected column values into one parameterized INSERT into the main database
 * and reports the new row's key. put keeps one entry per column, in the order each column was
 * first set. The constructors write their fixed columns and, for customers and contacts, the
 * logged-on user as salesperson.
 */
#include "TestRows.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "SessionState.h"

#include <QStringList>
#include <algorithm>

namespace Rows {

void Row::put(const QString& column, const QVariant& value) {
  // Names are matched case-insensitively, so "firma_email" and "Firma_Email" share one entry.
  const auto same = [&](const auto& v) { return v.first.compare(column, Qt::CaseInsensitive) == 0; };
  const auto it = std::find_if(values_.begin(), values_.end(), same);
  if (it != values_.end())
    it->second = value;
  else
    values_.emplace_back(column, value);
}

int Row::add() const {
  QStringList columns;
  QStringList parameters;
  std::vector<QVariant> values;
  QVariant key;
  for (const auto& [column, value] : values_) {
    columns << u'[' + column + u']';
    // Numbered from the list's size before the append: three columns give "prm0, prm1, prm2".
    parameters << QStringLiteral("prm%1").arg(parameters.size());
    values.push_back(value);
    // Remembers the key only when the test set the key column itself.
    if (column.compare(key_, Qt::CaseInsensitive) == 0) key = value;
  }
  Jet::Database& db = *MainDatabase();
  db.Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                 .arg(table_, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))),
             values);
  if (key.isValid()) return key.toInt();
  // Otherwise the highest key in the table is taken as the new row's; a Null MAX from an empty
  // table also converts to 0.
  const auto newest = db.Select(QStringLiteral("SELECT MAX([%1]) FROM [%2]").arg(key_, table_)).rows;
  return newest.empty() ? 0 : newest.front().front().toInt();
}

Customer::Customer(const QString& name) : Builder(QStringLiteral("Kunder"), QStringLiteral("Firma_Nummer")) {
  set(QStringLiteral("Firma_Firmanavn_1"), name);
  // Only when someone is logged on (a nonzero user number); otherwise the salesperson column keeps
  // the table's default.
  if (Session().CurrentUserNo) salesperson(Session().CurrentUserNo);
}

Contact::Contact(const QString& name, int customer)
    : Builder(QStringLiteral("Kontakt"), QStringLiteral("Kontakt_nummer")) {
  set(QStringLiteral("Kontakt_navn"), name);
  set(QStringLiteral("Kontakt_Kundenummer"), customer);
  if (Session().CurrentUserNo) salesperson(Session().CurrentUserNo);
}

User::User(const QString& id) : Builder(QStringLiteral("user"), QStringLiteral("User_Nummer")) {
  set(QStringLiteral("User_ID"), id);
  set(QStringLiteral("User_Navn"), id);
}

Offer::Offer(int customer) : Builder(QStringLiteral("Tilbud"), QStringLiteral("t_recordnummer")) {
  set(QStringLiteral("t_peger_til_kunde"), customer);
}

Activity::Activity(int user) : Builder(QStringLiteral("Tasks"), QStringLiteral("Task_Nummer")) {
  set(QStringLiteral("Task_Bruger"), user);
}

Project::Project(const QString& name, int customer)
    : Builder(QStringLiteral("projekter"), QStringLiteral("Projekt_nummer")) {
  set(QStringLiteral("Projekt_kortnavn"), name);
  set(QStringLiteral("Projekt_firmanummer"), customer);
}

}  // namespace Rows
