#pragma once
// Registers every window of the program: the shell's and each area's, in one
// list. A new area adds its Register<Area>() call here and its library to the
// program's links; nothing else registers a window.
void RegisterAllWindows();
