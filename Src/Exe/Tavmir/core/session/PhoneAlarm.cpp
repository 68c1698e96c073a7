/*
 * Holds the switch the main window serves in a function-local static; each call checks that its
 * callback is set before using it.
 */
#include "PhoneAlarm.h"

namespace PhoneAlarm {

namespace {
Switch& served() {
  static Switch alarm;
  return alarm;
}
}  // namespace

void Serve(Switch alarm) { served() = std::move(alarm); }

bool IsOn() { return served().isOn && served().isOn(); }

void SetOn(bool on) {
  if (served().setOn) served().setOn(on);
}

}  // namespace PhoneAlarm
