#pragma once
// Locks or unlocks a field of an activity window: a locked field takes the
// buttons' face for its background, an editable one a window's.
class QWidget;

namespace LockedLook {

void Apply(QWidget* control, bool locked);

}  // namespace LockedLook
