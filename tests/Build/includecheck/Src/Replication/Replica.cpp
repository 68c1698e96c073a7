// The replication library reaching up into the program's shell: wrong.
#include "InstallationSettings.h"
#include "MainWindow.h"
