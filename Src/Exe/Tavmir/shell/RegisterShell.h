#pragma once
// The shell's own windows in the form registry: the configuration window and
// the welcome window. Called once at start, before any window is opened by name
// (the program's list in AreaList.cpp; tests call it from their fixtures).
void RegisterShell();
