/*
 * Routes calls by window name to the form registry and FormCalls, and lets an installed observer
 * see, and veto, each call first.
 */
#include "AreaCalls.h"

#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "modFormUtil.h"

#include <QWidget>

namespace AreaCalls {

namespace {

Observer& observer() {
  static Observer o;
  return o;
}

// Whether the call is to be made.
bool go(const char* form, const char* member, int args) {
  // With no observer every call goes through; an observer that returns false stops the call before
  // the registry is asked.
  return !observer() || observer()(QString::fromLatin1(form), QString::fromLatin1(member), args);
}

}  // namespace

bool Call(const char* form, const char* member, const QVariantList& args) {
  if (!go(form, member, static_cast<int>(args.size()))) return false;
  return FormCalls::Call(QString::fromLatin1(form), member, args);
}

bool Available(const char* form) { return FormRegistry::IsAvailable(QString::fromLatin1(form)); }

bool Open(const char* form) {
  // Opening is seen with an empty member and zero arguments, as are Unload and Close.
  if (!go(form, "", 0)) return false;
  return FormCalls::Open(QString::fromLatin1(form));
}

void Record(const char* form, const char* member, const std::function<void(RecordForm&)>& call) {
  // The -1 tells the observer that this is a record-form protocol call.
  if (!go(form, member, -1)) return;
  const QString name = QString::fromLatin1(form);
  // Checking availability first keeps an unregistered name from being loaded; a registered form
  // without the protocol also gives "not available".
  RecordForm* target = FormRegistry::IsAvailable(name) ? FormRegistry::Record(name) : nullptr;
  if (!target) {
    FormCalls::NotAvailable(name);
    return;
  }
  call(*target);
}

void CallKeyed(const char* form, const QString& key, const char* member, const QVariantList& args) {
  if (!go(form, member, static_cast<int>(args.size()))) return;
  const QString name = QString::fromLatin1(form);
  if (!FormRegistry::IsAvailable(name)) {
    FormCalls::NotAvailable(name);
    return;
  }
  QWidget* window = FormRegistry::Load(name, key);
  if (!window) return;
  FormCalls::Invoke(window, member, args);
  // The member runs before the window is shown and brought to the front.
  modFormUtil::ShowFormSafe(window);
}

void Unload(const char* form) {
  if (!go(form, "", 0)) return;
  if (QWidget* window = FormRegistry::Loaded(QString::fromLatin1(form))) modFormUtil::UnloadForm(window);
}

void Close(const char* form) {
  if (!go(form, "", 0)) return;
  if (QWidget* window = FormRegistry::Loaded(QString::fromLatin1(form))) window->close();
}

QVariant SetArg(const std::shared_ptr<Jet::Recordset>& set) { return QVariant::fromValue(set); }

void Observe(Observer o) { observer() = std::move(o); }

}  // namespace AreaCalls
