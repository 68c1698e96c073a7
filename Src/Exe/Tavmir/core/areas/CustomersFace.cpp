/*
 * The default customers face sends each entry to a customers window by its form name through
 * AreaCalls, and it answers that nothing is mail-stopped. Areas::Customers() returns the face
 * given to InstallCustomers, or this default while none is installed, so a caller always gets a
 * face to call.
 */
#include "CustomersFace.h"

#include "AreaCalls.h"
#include "modFormUtil.h"
#include "modUtil.h"

#include <QString>

void CustomersFace::ShowCustomerCard(const Vb::Variant& customer) {
  // Set only inside the callback, so the card is brought to the front only when AreaCalls::Record
  // really ran Display on the form.
  bool shown = false;
  AreaCalls::Record("kontaktform", "Display", [&](RecordForm& f) {
    f.Display(customer);
    shown = true;
  });
  if (shown) modFormUtil::GotoForm(QStringLiteral("kontaktform"));
}

void CustomersFace::ShowContact(const Vb::Variant& contact) {
  AreaCalls::Record("kontaktk", "Display", [&](RecordForm& f) { f.Display(contact); });
}

bool CustomersFace::IsMailStopped(const Vb::Variant&, const Vb::Variant&) { return false; }

MailStops CustomersFace::ReadMailStops() { return {}; }

bool MailStops::IsStopped(const Vb::Variant& customer, const Vb::Variant& contact) const {
  // Stops that were never read stop nothing. Otherwise a given contact decides alone, even when a
  // customer is also set: contact 7 that is not in contacts gives false whatever the customer is.
  // A blank contact with a blank customer gives true.
  if (!checked) return false;
  if (!modUtil::IsBlank(contact)) return contacts.contains(contact.toLong());
  if (modUtil::IsBlank(customer)) return true;
  return customers.contains(customer.toLong());
}

void CustomersFace::EditOfferPartners(const std::shared_ptr<Jet::Recordset>& set, const Vb::Variant& offer,
                                      bool newLink) {
  AreaCalls::Call("frmCustLink", newLink ? "DisplayNew" : "DisplaySet",
                  {AreaCalls::SetArg(set), offer.toQVariant(), 1});
}

namespace Areas {

namespace {
std::unique_ptr<CustomersFace>& installed() {
  static std::unique_ptr<CustomersFace> face;
  return face;
}
}  // namespace

void InstallCustomers(std::unique_ptr<CustomersFace> face) { installed() = std::move(face); }

CustomersFace& Customers() {
  static CustomersFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
