// Two more wrong includes: an area reaching into the shell, and a right one into the core.
#include "MainWindow.h"
#include "SessionState.h"
