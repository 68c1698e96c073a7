// The replication library reaching up into the program's shell: wrong.
#include "MainWindow.h"
#include "InstallationSettings.h"
