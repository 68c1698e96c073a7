#pragma once
// What the program's windows give the log (core/console/modTavmirLog.h), which
// itself needs no GUI: the program's clock for the lines' time, the window a
// control lies in for the error report, and the developer user's message box
// that offers to suppress an error seen again. The start-up calls Install
// first; it is safe to call again.
namespace LogSupport {

void Install();

}  // namespace LogSupport
