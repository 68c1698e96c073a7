/*
 * Binds each window name of the customers area to a factory in the form registry, and puts two of
 * them behind an administrator check. It then installs the Customers object, through which other
 * areas reach the customer card, mail stops, offer-partner links and the contact editor. Customers
 * looks its windows up in the registry by these same names each time it is called.
 */
#include "RegisterCustomers.h"

#include "CustomersFace.h"

#include "FormRegistry.h"
#include "KundeLnk.h"
#include "RecordForm.h"
#include "Rights.h"
#include "Rkontakt.h"
#include "Rkunder.h"
#include "frmCustLink.h"
#include "frmFlytAlt.h"
#include "frmProgButtons.h"
#include "kontaktform.h"
#include "kontaktk.h"
#include "kundeform.h"
#include "modFormUtil.h"
#include "modMailStop.h"
#include "skonres.h"
#include "skontakt.h"
#include "skres.h"
#include "skund.h"
#include "slethist.h"

namespace {

// What the other areas ask of the customers, answered by the card, the editor and
// the contact editor through the record-form protocol.
class Customers : public CustomersFace {
 public:
  // When the card is not available, nothing happens and no message is shown. Otherwise the
  // customer is displayed first and the card is then brought forward.
  void ShowCustomerCard(const Vb::Variant& customer) override {
    const QString card = QStringLiteral("kontaktform");
    RecordForm* form = FormRegistry::IsAvailable(card) ? FormRegistry::Record(card) : nullptr;
    if (!form) return;
    form->Display(customer);
    modFormUtil::GotoForm(card);
  }
  bool IsMailStopped(const Vb::Variant& customer, const Vb::Variant& contact) override {
    return modMailStop::IsMailStopped(customer, contact);
  }
  MailStops ReadMailStops() override { return modMailStop::ReadMailStops(); }
  // newLink chooses DisplayNew over DisplaySet, and both receive the set, the offer's value and
  // the offer-links mode. When the loaded window is not a frmCustLink, the call does nothing.
  void EditOfferPartners(const std::shared_ptr<Jet::Recordset>& set, const Vb::Variant& offer, bool newLink) override {
    auto* editor = qobject_cast<frmCustLink*>(FormRegistry::Load(QStringLiteral("frmCustLink")));
    if (!editor) return;
    if (newLink)
      editor->DisplayNew(set, offer.toQVariant(), frmCustLink::kOfferLinks);
    else
      editor->DisplaySet(set, offer.toQVariant(), frmCustLink::kOfferLinks);
  }
  // Unlike ShowCustomerCard, this method displays the contact but does not bring its window
  // forward.
  void ShowContact(const Vb::Variant& contact) override {
    RecordForm* form = FormRegistry::IsAvailable(QStringLiteral("kontaktk"))
                           ? FormRegistry::Record(QStringLiteral("kontaktk"))
                           : nullptr;
    if (form) form->Display(contact);
  }
};

}  // namespace

void RegisterCustomers() {
  FormRegistry::Register(QStringLiteral("skund"), [] { return new skund; });
  FormRegistry::Register(QStringLiteral("skres"), [] { return new skres; });
  FormRegistry::Register(QStringLiteral("kontaktform"), [] { return new kontaktform; });
  FormRegistry::Register(QStringLiteral("kundeform"), [] { return new kundeform; });
  FormRegistry::Register(QStringLiteral("kontaktk"), [] { return new kontaktk; });
  FormRegistry::Register(QStringLiteral("skontakt"), [] { return new skontakt; });
  FormRegistry::Register(QStringLiteral("skonres"), [] { return new skonres; });
  // Only administrators move customers and contacts, however the window is reached.
  FormRegistry::Register(QStringLiteral("frmFlytAlt"), []() -> QWidget* {
    // Require is given the window's name. When it refuses, the factory returns nullptr and no
    // frmFlytAlt is made.
    if (!Rights::Require(Rights::Administrator(), QStringLiteral("frmFlytAlt"))) return nullptr;
    return new frmFlytAlt;
  });
  FormRegistry::Register(QStringLiteral("Rkunder"), [] { return new Rkunder; });
  FormRegistry::Register(QStringLiteral("Rkontakt"), [] { return new Rkontakt; });
  // Only administrators purge history, however the window is reached.
  FormRegistry::Register(QStringLiteral("slethist"), []() -> QWidget* {
    // The same guard as for frmFlytAlt, under this window's own name.
    if (!Rights::Require(Rights::Administrator(), QStringLiteral("slethist"))) return nullptr;
    return new slethist;
  });
  FormRegistry::Register(QStringLiteral("KundeLnk"), [] { return new KundeLnk; });
  FormRegistry::Register(QStringLiteral("frmCustLink"), [] { return new frmCustLink; });
  // The factory asks for the administrator's right, so no way of opening it passes by that.
  FormRegistry::Register(QStringLiteral("frmProgButtons"), &frmProgButtons::Create);
  // Runs after every Register call, so all the names Customers uses are already bound when it is
  // installed.
  Areas::InstallCustomers(std::make_unique<Customers>());
}
