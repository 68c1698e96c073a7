/*
 * Log calls Copy, and Disk.cpp's Copy calls Log again in turn.
 */
#include "Log.h"

#include "Disk.h"

void Log() { Copy(); }
