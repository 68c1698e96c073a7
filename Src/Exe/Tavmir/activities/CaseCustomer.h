#pragma once
// The customer of a case as the case card and the case search choose it: a
// customer picker, its contact picker and a box for the customer number. The
// contact follows the customer; a typed customer number chooses its customer.
// Both also pick the case's type from the same list.
#include <functional>

class QLineEdit;
class nvtBasicCombo;
class nvtContactCombo;
class nvtCustomerCombo;

namespace CaseCustomer {

// The picker's customer changed: the contact picker follows it and the box shows its
// customer number; when the user changed it, a contact that is no longer the
// customer's is cleared.
void Follow(nvtCustomerCombo* customer, nvtContactCombo* contact, QLineEdit* numberBox, bool byUser);
// The number typed into the box: its customer is chosen and `changed` runs; a number
// of no customer says "Text.112" (with those buttons) and empties the box; an empty
// box clears the customer.
void ApplyNumber(QLineEdit* numberBox, nvtCustomerCombo* customer, int buttons, const std::function<void()>& changed);
// The case types by name, for the picker of a case's type.
void SetCaseTypeList(nvtBasicCombo* type);

}  // namespace CaseCustomer
