#pragma once
// Attaching customers and contact persons to a campaign as participants, and
// optionally linking each to one of its elements. The whole attach is one
// transaction: a failing step adds nothing.
#include "CustomersFace.h"
#include "Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace Jet {
class Database;
class Recordset;
}  // namespace Jet

namespace CampAttach {

// Which contact of a row takes part.
enum ContactOption { SpecificContact = 0, BlankContact = 1, AllContacts = 2 };

struct Request {
  long campaign = 0;
  Vb::Variant element;  // Null: no element link
  ContactOption option = AllContacts;
  // One customer (and a contact for SpecificContact) when there is no source set.
  Vb::Variant customer;
  Vb::Variant contact;
  // The set modes: the rows to attach, their customer and contact columns
  // (contactField "" when the rows have no contact), and the chosen rows (none: all).
  std::shared_ptr<Jet::Recordset> source;
  QString customerField;
  QString contactField;
  QList<QByteArray> selection;
};

struct Result {
  long added = 0;        // participants added
  long links = 0;        // element links added
  long mailStopped = 0;  // rows skipped for their mail stop
  long considered = 0;   // rows looked at
};

// Adds the missing participants and links in one transaction, skipping the rows whose
// address is among the mail stops (read once by the caller from the customers area).
// Throws the first failure, after which nothing has been added.
Result Execute(Jet::Database& db, const Request& request, const MailStops& mailStops);

}  // namespace CampAttach
