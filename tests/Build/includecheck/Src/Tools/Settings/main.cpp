// A tool may include the core's console part and the replication library, not the rest of the core.
#include "InstallationSettings.h"
#include "Replication.h"
#include "SessionState.h"
