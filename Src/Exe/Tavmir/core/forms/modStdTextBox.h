#pragma once
// Selecting the whole text of a field when it gets the focus.
class QWidget;

namespace modStdTextBox {

// Selects all text of a single-line text box (also the library's text fields); nothing for a multi-line box.
void SelectAllText(QWidget* textBox);
// Selects all text of any control with a text and a selection, multi-line ones included.
void SelectAllLate(QWidget* control);

}  // namespace modStdTextBox
