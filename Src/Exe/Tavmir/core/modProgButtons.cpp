/*
 * Program buttons with no effect: LoadButtonFaces gives default faces whatever the flag, and
 * Press, ShowRecord and Release do nothing.
 */
#include "modProgButtons.h"

namespace modProgButtons {

std::array<ButtonFace, ButtonCount> LoadButtonFaces(bool) { return {}; }

void ButtonRunner::Press(int, const CardContext&) {}
void ButtonRunner::ShowRecord(const Vb::Variant&) {}
void ButtonRunner::Release() {}

}  // namespace modProgButtons
