#include "NvtControl.h"

#include "ControlServices.h"

namespace Controls {

NvtControl::NvtControl(QWidget* parent) : QWidget(parent) {}

QString NvtControl::DisplayText() const { return valueText(Value()); }

void NvtControl::SetLocked(bool locked) { locked_ = locked; }

void NvtControl::changed(bool byUser) {
  emit Change(byUser && !isLoading());
  valueChanged();
}

}  // namespace Controls
