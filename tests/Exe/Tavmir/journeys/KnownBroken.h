#pragma once
// The faults a user still meets on the roads the journeys walk, one line each.
// A journey stops (skips) where it reaches a listed fault, with the reason shown.
// When a mend lands, remove its line: the journey then walks that road to its end
// and fails if the road is still broken. TAVMIR_JOURNEYS_UNSKIP=1 ignores the list,
// to see what each listed fault does today.
#include <QtGlobal>
#include <cstring>

namespace KnownBroken {

struct Fault {
  const char* id;      // what the journey names
  const char* reason;  // shown in the skip: "until <reason> is mended"
};

inline constexpr Fault kFaults[] = {
    {"UsersWindowTooTall", "the users window taller than the screen's workspace"},
};

// The reason when the fault is listed and the list is in force; nullptr otherwise.
inline const char* Reason(const char* id) {
  if (qEnvironmentVariableIntValue("TAVMIR_JOURNEYS_UNSKIP") == 1) return nullptr;
  for (const Fault& f : kFaults)
    if (std::strcmp(f.id, id) == 0) return f.reason;
  return nullptr;
}

}  // namespace KnownBroken
