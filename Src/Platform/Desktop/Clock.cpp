#include "Clock.h"

namespace Desktop {

namespace {
const Clock*& installed() {
  static const Clock* c = nullptr;
  return c;
}
}  // namespace

const Clock& appClock() {
  if (const Clock* c = installed()) return *c;
  static const SystemClock system;
  return system;
}

void setClock(const Clock* c) { installed() = c; }

ScopedClock::ScopedClock(const Clock& c) : previous_(installed()) { installed() = &c; }

ScopedClock::~ScopedClock() { installed() = previous_; }

}  // namespace Desktop
