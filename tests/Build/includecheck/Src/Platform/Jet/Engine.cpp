// The wrong include the check must find: the engine reaching up into the program.
#include "SessionState.h"
