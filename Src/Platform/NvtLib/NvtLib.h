#pragma once
// The process-wide shared objects: where the program finds them, and how tests
// put their own in place.
//
// Each accessor gives the installed object, else the process's own one (made on
// first use); the database context's is DatabaseContext::instance(). A test installs its own with the setter (nullptr:
// back to the process's own) or, better, with the Scoped* holders that put the previous one back.
#include "DatabaseContext.h"
#include "GlobalContext.h"
#include "KindNames.h"
#include "Translator.h"
#include "WorkStatus.h"

namespace NvtLib {

GlobalContext& globalContext();
Translator& translator();
WorkStatus& workStatus();
const KindNames& kindNames();

void setDatabaseContext(DatabaseContext* context);
void setGlobalContext(GlobalContext* context);
void setTranslator(Translator* translator);
void setWorkStatus(WorkStatus* status);
void setKindNames(const KindNames* names);

// Installs an object for the lifetime of the holder and puts the previous one back.
template <class T, T& (*Get)(), void (*Set)(T*)>
class ScopedInstance {
 public:
  explicit ScopedInstance(T& object) : previous_(&Get()) { Set(&object); }
  ~ScopedInstance() { Set(previous_); }
  ScopedInstance(const ScopedInstance&) = delete;
  ScopedInstance& operator=(const ScopedInstance&) = delete;

 private:
  T* previous_;
};

using ScopedDatabaseContext = ScopedInstance<DatabaseContext, DatabaseContext::instance, setDatabaseContext>;
using ScopedGlobalContext = ScopedInstance<GlobalContext, globalContext, setGlobalContext>;
using ScopedTranslator = ScopedInstance<Translator, translator, setTranslator>;
using ScopedWorkStatus = ScopedInstance<WorkStatus, workStatus, setWorkStatus>;

// Pushes a named entry on the work-status stack and pops it on every way out. A
// failure to push or pop is ignored: the stack only shows that work is going on.
class WorkScope {
 public:
  explicit WorkScope(QString name);
  ~WorkScope();
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;

 private:
  QString name_;
};

}  // namespace NvtLib
