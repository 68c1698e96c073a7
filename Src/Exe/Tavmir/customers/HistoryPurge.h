#pragma once
// Deleting done activities dated before a day, for every customer, one
// customer or one contact person. The day is a whole day: an activity on the
// chosen day stays, whatever its time. Open activities always stay.
#include <QDate>
#include <QString>
#include <QVariant>

namespace HistoryPurge {

struct Choice {
  QDate before;
  QVariant customer;  // Null: every customer
  QVariant contact;   // Null: every contact person
};

// The condition over table tasks, keys as whole numbers.
QString Condition(const Choice& c);
// The number of done activities the choice deletes (throws the engine's error).
long Count(const Choice& c);

enum class Outcome { Deleted, Changed, Failed };
// Deletes them in one transaction, provided they are still exactly `expected`
// many; otherwise nothing is deleted (Changed). A refused delete is shown by the
// statement's executor and gives Failed.
Outcome Delete(const Choice& c, long expected);

}  // namespace HistoryPurge
