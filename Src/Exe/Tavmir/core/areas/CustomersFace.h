#pragma once
// What the other areas and the core ask of the customers: the customer card on a
// customer, the contact editor on a contact, whether an address is mail-stopped,
// the partner links of an offer. The customers area installs its own face in
// RegisterCustomers(); the default below reaches the same windows by name. (The
// open customer windows follow the change notices, Changes.h, for their refresh.)
#include "Variant.h"

#include <QSet>
#include <memory>

// The mail-stopped addresses of the whole file, read once for a run over many rows.
struct MailStops {
  bool checked = false;    // False: nothing is mail-stopped (an old database, or no customers area)
  QSet<qint64> customers;  // customers whose own mail stop is set
  QSet<qint64> contacts;   // contact persons whose mail stop is set
  // As CustomersFace::IsMailStopped answers for one address: the contact when given,
  // else the customer; both blank is stopped.
  bool IsStopped(const Vb::Variant& customer, const Vb::Variant& contact) const;
};

namespace Jet {
class Recordset;
}

class CustomersFace {
 public:
  virtual ~CustomersFace() = default;

  // The customer card on the customer, brought to the front.
  virtual void ShowCustomerCard(const Vb::Variant& customer);
  // The contact editor on the contact person.
  virtual void ShowContact(const Vb::Variant& contact);
  // Whether mailings to the contact (when given) or else the customer are stopped.
  // The default, before the customers area is installed: never.
  virtual bool IsMailStopped(const Vb::Variant& customer, const Vb::Variant& contact);
  // Every mail-stopped customer and contact person at once. The default: none.
  virtual MailStops ReadMailStops();
  // The link editor on the partners of an offer (the caller's set of Customer_Offer_link
  // rows at its current row); newLink: a new partner row for the offer.
  virtual void EditOfferPartners(const std::shared_ptr<Jet::Recordset>& set, const Vb::Variant& offer, bool newLink);
};

namespace Areas {
// Installs the customers' face (nothing: the default again).
void InstallCustomers(std::unique_ptr<CustomersFace> face);
CustomersFace& Customers();
}  // namespace Areas
