#pragma once
// How the faces of the areas that are not built yet reach the windows those areas
// will register: by the window's name through the form registry. Until a window of
// that name is registered every call says "The window '<name>' is not available
// yet." (FormCalls::NotAvailable) and does nothing else; a stand-in registered
// under the name (in a test) takes the call. Only the default faces in this folder
// use these; an area's own face calls its windows directly.
#include "RecordForm.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

namespace AreaCalls {

// Calls the member of the window by name (FormCalls::Call).
bool Call(const char* form, const char* member, const QVariantList& args = {});
// Whether a window of that name is registered (asks nothing, says nothing).
bool Available(const char* form);
// Opens the window by name (FormCalls::Open).
bool Open(const char* form);
// Calls a record-form member of the window (loading it); "not available" when the
// window is not registered or offers no protocol.
void Record(const char* form, const char* member, const std::function<void(RecordForm&)>& call);
// The window under the key (made when it is not open), its member called and the
// window brought to the front; "not available" when the window is not registered.
void CallKeyed(const char* form, const QString& key, const char* member, const QVariantList& args);
// Unloads the window, or closes it, when it is loaded.
void Unload(const char* form);
void Close(const char* form);

// A caller's set as a call's argument.
QVariant SetArg(const std::shared_ptr<Jet::Recordset>& set);

// What the default faces call, for the contract test: the window, the member and
// the number of arguments (-1: a member of the record-form protocol; a window that
// is only opened, unloaded or closed is seen with no member). False: the call is
// not made.
using Observer = std::function<bool(const QString& form, const QString& member, int args)>;
// Installs (or, with nothing, removes) the observer; it sees each call before it is made.
void Observe(Observer observer);

}  // namespace AreaCalls
