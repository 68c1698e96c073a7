#include "LockedLook.h"

#include "NvtControl.h"

#include <QPalette>
#include <QWidget>

namespace LockedLook {

void Apply(QWidget* control, bool locked) {
  if (!control) return;
  if (auto* nvt = qobject_cast<Controls::NvtControl*>(control))
    nvt->SetLocked(locked);
  else
    control->setEnabled(!locked);
  // Locked fields look like the buttons' face, editable ones like a window.
  QPalette p = control->palette();
  p.setColor(QPalette::Base, locked ? control->palette().color(QPalette::Button) : QPalette().color(QPalette::Base));
  control->setPalette(p);
  for (QWidget* child : control->findChildren<QWidget*>()) child->setPalette(p);
}

}  // namespace LockedLook
