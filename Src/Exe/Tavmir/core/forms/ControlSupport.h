#pragma once
// What the program gives the data-bound controls: the main database for their
// lists, the error report, and the drop-down windows. The start-up calls
// Install once; it is safe to call again.
//
// A field that drops down while no drop-down window is loaded asks the
// work-status object (DropHandlerNeeded); until another handler takes that
// request, Install's own handler loads the three drop-down windows.
namespace ControlSupport {

void Install();

// Loads the combo, notes and calendar drop-down windows once, hidden.
void LoadDropHandlers();
// Unloads them (close-down).
void UnloadDropHandlers();

}  // namespace ControlSupport
