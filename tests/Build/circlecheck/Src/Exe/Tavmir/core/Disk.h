/*
 * Declares Copy, which Log.cpp includes and calls back from Log.
 */
#pragma once
void Copy();
