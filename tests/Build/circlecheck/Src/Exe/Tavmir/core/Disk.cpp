/*
 * Copy calls Log, and Log's file calls Copy back, closing a cycle.
 */
#include "Disk.h"

#include "Engine.h"
#include "Log.h"

void Copy() { Log(); }
