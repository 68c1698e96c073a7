/*
 * Hands the named window's record form to the call when the registry has it and loads it.
 * Otherwise only NotAvailable runs.
 */
#include "RecordWindows.h"

#include "FormCalls.h"
#include "FormRegistry.h"
#include "RecordForm.h"

namespace RecordWindows {

void Call(const QString& form, const std::function<void(RecordForm&)>& call) {
  RecordForm* target = FormRegistry::IsAvailable(form) ? FormRegistry::Record(form) : nullptr;
  if (!target) {
    FormCalls::NotAvailable(form);
    return;
  }
  call(*target);
}

}  // namespace RecordWindows
