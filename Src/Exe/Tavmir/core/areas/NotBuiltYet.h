#pragma once
// The windows that the menu table, the jump kinds and the default faces name but
// that no area registers yet, each with the area that will build it. The list
// shrinks as the areas come: the contract test refuses a window on it that is
// registered, and a name that is neither registered nor on it.
#include <span>

namespace Areas {

struct PendingWindow {
  const char* name;  // the window's form name
  const char* area;  // the folder of the area that will register it
};

std::span<const PendingWindow> NotBuiltYet();

}  // namespace Areas
