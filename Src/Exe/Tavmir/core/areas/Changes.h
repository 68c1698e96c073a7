#pragma once
// Change notices: the code that wrote a row says so, and the windows that show
// such rows read them again. The writer names no window, and a window follows
// the kinds of record it shows, whoever writes them.
//
//   // the activity editor, after its row is stored (inside its transaction or not):
//   Changes::Announce(Changes::Record::Activity, activity.Number(), customer);
//
//   // the customer card, in its constructor:
//   Changes::Follow(this, {Changes::Record::Activity, Changes::Record::Offer}, [this](const Changes::Change& c) {
//     if (c.customer.IsNone() || c.customer == shownCustomer()) DataUpdated(Vb::Variant::null());
//   });
//
// An announcement made while a write transaction is open on the thread (a
// Jet::Transaction guard or BeginTrans, on any connection) waits for the
// outermost commit: a transaction that rolls back announces nothing, and a
// savepoint that rolls back takes back what was announced inside it. An
// announcement made outside any transaction is delivered at once. Announcing
// the same record twice before the commit delivers it once.
//
// Delivery calls the followers of the record's kind in the order they began to
// follow. A follow ends when its window is destroyed; a closed window that is
// destroyed later is not called once it is gone. A handler reads what changed
// and must not announce what it follows. What a handler throws is reported and
// the others are still called.
//
// Work that changes many rows at once (a merge, an import, a synchronisation)
// announces the kind without a key (and without a customer) once, rather than
// every row: each follower then reads its rows again once.
//
// The notices belong to the thread of the windows; the engine's nest of the
// transactions (Jet::Transaction::Listen) is that thread's.
#include "Keys.h"

#include <QtGlobal>
#include <functional>
#include <initializer_list>

class QObject;

namespace Changes {

// The kinds of record that are announced.
enum class Record {
  Customer,       // a customer's row (key: the customer)
  Contact,        // a contact person's row
  Activity,       // an activity (a task, a call, a meeting) or its call log
  Offer,          // an offer, its lines or its partners
  Case,           // a case with its time registration
  Campaign,       // a campaign's row
  Participant,    // the participants of a campaign and their responses (key: the campaign, or 0)
  Element,        // a campaign's element
  Document,       // a document row (of a customer, an offer or a case)
  Project,        // a project of a customer
  CustomerCodes,  // the code lists that describe customers and offers (groups, trades, target groups ...)
  ContactCodes,   // the code lists that describe contact persons (responsibilities, material)
  User,           // a user's row
};

struct Change {
  Record record;
  qint32 key = 0;       // the row's number; 0: several rows, or not known
  CustomerNo customer;  // the customer the row belongs to; none: not known, or several
  friend bool operator==(const Change&, const Change&) = default;
};

// Says that the row was written (added, changed or deleted). A customer's own
// row (Record::Customer) belongs to that customer when no customer is given.
void Announce(Record record, qint32 key = 0, CustomerNo customer = {});

using Handler = std::function<void(const Change&)>;
// The window's handler is called with each delivered change of these kinds, until
// the window is destroyed.
void Follow(QObject* window, std::initializer_list<Record> records, Handler handler);

}  // namespace Changes
