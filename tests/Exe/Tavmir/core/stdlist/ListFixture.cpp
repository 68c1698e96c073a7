/*
 * Serves the list tests the core's registered windows and the session's main and merge databases,
 * by reference.
 */
#include "ListFixture.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "RegisterCore.h"

void ListFixture::registerWindows() { RegisterCore(); }

Jet::Database& ListFixture::main() const { return *DatabaseContext::instance().Database(); }
Jet::Database& ListFixture::merge() const { return *DatabaseContext::instance().MergeDatabase(); }
