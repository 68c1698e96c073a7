/*
 * Gives the installed clock, else one shared system clock that is created on first use.
 */
#include "Clock.h"

namespace Desktop {

const Clock& appClock() {
  if (const Clock* c = installedSlot<const Clock>()) return *c;
  static const SystemClock system;
  return system;
}

void setClock(const Clock* c) { installedSlot<const Clock>() = c; }

}  // namespace Desktop
