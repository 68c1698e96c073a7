#include "DatabaseContext.h"

#include "JetWorkspace.h"

DatabaseContext& DatabaseContext::instance() {
  static DatabaseContext context;
  return context;
}

Jet::Workspace& DatabaseContext::Workspace() const {
  return workspace_ ? *workspace_ : Jet::Workspace::Default();
}

void DatabaseContext::SetWorkspace(Jet::Workspace* workspace) { workspace_ = workspace; }
