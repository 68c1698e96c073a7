#pragma once
// The customer area's windows opened by their names through the form registry: the
// window's record-form protocol is called, or "not available yet" is said and nothing opens.
#include <QString>
#include <functional>

class RecordForm;

namespace RecordWindows {

// Calls a record-form member of the window of that name (loading it), or says that it is not built yet.
void Call(const QString& form, const std::function<void(RecordForm&)>& call);

}  // namespace RecordWindows
