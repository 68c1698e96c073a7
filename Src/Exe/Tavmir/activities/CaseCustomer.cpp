/*
 * Keeps a customer picker, its contact picker and a customer-number box in step. Follow runs after
 * the customer changes; ApplyNumber sets the customer from the box and calls the caller's changed
 * callback. Both pickers and the box are owned by the caller.
 */
#include "CaseCustomer.h"

#include "NvtCombos.h"
#include "modCommonTypes.h"
#include "modTranslateUtil.h"
#include "modUtil.h"

#include <QLineEdit>

namespace CaseCustomer {

namespace {
bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }
}  // namespace

void Follow(nvtCustomerCombo* customer, nvtContactCombo* contact, QLineEdit* numberBox, bool byUser) {
  const QVariant chosen = customer->Value();
  if (contact->Customer() != chosen) contact->SetCustomer(chosen);
  numberBox->setText(modCommonTypes::CustomerNumberOfRecord(Vb::Variant(chosen)).toQVariant().toString());
  // Only a change by the user clears the contact, and only when the customer is now blank or the
  // contact is not in the new customer's list.
  if (byUser && !blank(contact->Value()) && (blank(chosen) || !contact->ValueInList())) contact->SetValue(QVariant());
}

void ApplyNumber(QLineEdit* numberBox, nvtCustomerCombo* customer, int buttons, const std::function<void()>& changed) {
  const QString typed = numberBox->text();
  const Vb::Variant found = modCommonTypes::RecordOfCustomerNumber(typed);
  // A found number leaves the box as it was typed.
  if (!modUtil::IsBlank(found)) {
    customer->SetValue(found.toQVariant());
    changed();
    return;
  }
  if (!typed.trimmed().isEmpty()) {
    modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.112"), QStringLiteral("There is no such customer."),
                                         QString(), buttons);
    // An unknown number clears the box but leaves the picker's customer as it was, and changed
    // does not run.
    numberBox->clear();
    return;
  }
  customer->SetValue(QVariant());
  changed();
  numberBox->clear();
}

void SetCaseTypeList(nvtBasicCombo* type) {
  type->setListsql(
      QStringLiteral("SELECT nummer AS ValueField, sagnavn AS DisplayField FROM sagstypekartotek ORDER BY sagnavn"));
  type->setLookupsql(
      QStringLiteral("SELECT nummer AS ValueField, sagnavn AS DisplayField FROM sagstypekartotek WHERE (nummer=prm)"));
}

}  // namespace CaseCustomer
