#pragma once
// The pictures of the main window's tool bar, drawn by the program: each shows
// what its button's tool tip says (a customer card, a person, a company, a
// calendar, today, a telephone, a to-do list, an offer, a project plan, a
// printer, a letter, a spreadsheet, help).
#include <QIcon>
#include <QString>
#include <QStringList>

namespace ToolbarIcons {

// The picture of a tool-bar button by its image name (the button's name after
// "Toolbar2_"); a null icon for an unknown name.
QIcon Icon(const QString& image);
// The image names there are pictures for.
QStringList Images();

}  // namespace ToolbarIcons
