#pragma once
// The numbers by which the areas name each other's records, one type for each
// kind: a customer number cannot be passed where a contact number is wanted,
// and no number passes for a key without saying so.
//
//   const CustomerNo customer(ui->dcbCustomer->Value());  // at the window's edge: Null, blank or 0 is none
//   Areas::Sales().NewOffer(customer);
//   if (customer) where = QStringLiteral("Firma_Nummer = %1").arg(customer.Number());
//   ui->dcbCustomer->SetValue(Vb::Variant(customer).toQVariant());  // none is Null again
//   Areas::Sales().NewOffer(contact);  // a ContactNo: does not compile
//
// A key is a number or none. The records number themselves from 1, and the
// tables store 0 or Null where a row names no customer, contact, offer ...: both
// read as none, and none gives Null as a value (Number() gives 0, for a column
// that stores 0). A value that is neither blank nor a whole number is Error 13,
// as Vb::Variant's own conversion says.
#include "Variant.h"

#include <QHashFunctions>

namespace Keys {

// The number of a value: 0 for Null, Empty, a blank text and 0; Error 13 for a
// value that is no number.
qint32 NumberOf(const Vb::Variant& value);

template <class Kind>
class Key {
 public:
  constexpr Key() = default;  // none
  constexpr explicit Key(qint32 number) : number_(number > 0 ? number : 0) {}
  explicit Key(const Vb::Variant& value) : Key(NumberOf(value)) {}

  constexpr bool IsNone() const { return number_ == 0; }
  constexpr explicit operator bool() const { return number_ != 0; }
  // The number, 0 for none.
  constexpr qint32 Number() const { return number_; }
  // The number as a Long, Null for none.
  explicit operator Vb::Variant() const { return number_ ? Vb::Variant(number_) : Vb::Variant::null(); }

  friend constexpr bool operator==(Key a, Key b) = default;
  friend size_t qHash(Key key, size_t seed = 0) { return ::qHash(key.number_, seed); }

 private:
  qint32 number_ = 0;
};

}  // namespace Keys

using CustomerNo = Keys::Key<struct CustomerKind>;
using ContactNo = Keys::Key<struct ContactKind>;
using OfferNo = Keys::Key<struct OfferKind>;  // an offer's record number (Tilbud.t_recordnummer)
using CaseNo = Keys::Key<struct CaseKind>;    // a case's record number (Sagskartotek.nummer)
using CampaignNo = Keys::Key<struct CampaignKind>;
using UserNo = Keys::Key<struct UserKind>;
using ActivityId = Keys::Key<struct ActivityKind>;  // Tasks.Task_Nummer
