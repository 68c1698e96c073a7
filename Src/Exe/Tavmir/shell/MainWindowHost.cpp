/*
 * Holds the served host in one file-local pointer that Serve overwrites.
 */
#include "MainWindowHost.h"

namespace {
MainWindowHost* served = nullptr;
}  // namespace

MainWindowHost* MainWindowHost::Served() { return served; }

void MainWindowHost::Serve(MainWindowHost* host) { served = host; }
