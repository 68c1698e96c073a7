#pragma once
// The main window's phone-task alarm switch as the areas reach it: the window that
// the alarm opens sets the switch on again when it closes, which re-arms the alarm.
// The main window serves it; until then the switch reads off and setting it does nothing.
#include <functional>

namespace PhoneAlarm {

struct Switch {
  std::function<bool()> isOn;
  std::function<void(bool)> setOn;
};

// Serves the switch (an empty one: none).
void Serve(Switch alarm);
// The switch is on (Tool > reminder ticked).
bool IsOn();
// Sets the switch: saves the choice, and when on arms the alarm from now.
void SetOn(bool on);

}  // namespace PhoneAlarm
