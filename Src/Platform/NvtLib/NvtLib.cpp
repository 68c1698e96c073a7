/*
 * Keeps one installable pointer per shared type and falls back to a process-owned object when none
 * is installed. Each accessor checks its slot first, so a setter or a scoped holder redirects
 * every later call, and the fallback is only made on first use.
 */
#include "NvtLib.h"

#include <utility>

namespace NvtLib {

namespace {

template <class T>
T*& slot() {
  // There is one slot per template argument, so the const KindNames slot is kept apart from the
  // slots of the other types.
  static T* installed = nullptr;
  return installed;
}

template <class T>
T& own() {
  static T* object = new T;  // lives until the process ends; never destroyed after QApplication
  return *object;
}

}  // namespace

GlobalContext& globalContext() {
  if (auto* c = slot<GlobalContext>()) return *c;
  return own<GlobalContext>();
}

Translator& translator() {
  if (auto* t = slot<Translator>()) return *t;
  return own<Translator>();
}

WorkStatus& workStatus() {
  if (auto* w = slot<WorkStatus>()) return *w;
  return own<WorkStatus>();
}

const KindNames& kindNames() {
  if (auto* k = slot<const KindNames>()) return *k;
  static const KindNames names;
  return names;
}

void setDatabaseContext(DatabaseContext* context) { slot<DatabaseContext>() = context; }
void setGlobalContext(GlobalContext* context) { slot<GlobalContext>() = context; }
void setTranslator(Translator* translator) { slot<Translator>() = translator; }
void setWorkStatus(WorkStatus* status) { slot<WorkStatus>() = status; }
void setKindNames(const KindNames* names) { slot<const KindNames>() = names; }

WorkScope::WorkScope(QString name) : name_(std::move(name)) {
  // Failures are swallowed so that a work entry can never stop the work it wraps, and so that the
  // destructor cannot throw.
  try {
    workStatus().Push(name_);
  } catch (...) {
  }
}

WorkScope::~WorkScope() {
  try {
    workStatus().Pop(name_);
  } catch (...) {
  }
}

}  // namespace NvtLib

DatabaseContext& DatabaseContext::instance() {
  if (auto* c = NvtLib::slot<DatabaseContext>()) return *c;
  return NvtLib::own<DatabaseContext>();
}
