/*
 * Declares Log, which Disk.cpp includes so that Copy can call it.
 */
#pragma once
void Log();
