#pragma once
// Windows made for one use (the dialler, the picker of several activities): unloaded
// at once after the use, so the next use loads a fresh one rather than the one
// still waiting to be deleted (which a modal loop would then delete under it).
class QWidget;

namespace OneUseForms {

void UnloadNow(QWidget* form);

}  // namespace OneUseForms
