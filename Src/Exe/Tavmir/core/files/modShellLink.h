#pragma once
// The desktop folder and desktop shortcuts (Desktop Entry files).
#include <QString>

class QWidget;

namespace modShellLink {

// Special folder 0 is the user's desktop. True and the folder's path (without a
// trailing "/") when it is known; False for any other number.
bool GetSpecialFolderPath(QWidget* owner, int folderNumber, QString& path);

// Writes a desktop shortcut: a Desktop Entry file (".desktop" replaces a ".lnk"
// ending and is added when missing) that starts the target with the arguments
// (split as a command line splits them, each quoted for the Exec key), in the
// working folder, with the icon, described as "Shortcut From <program title>".
// Nothing is written and False is returned unless both link file and target are
// given. The icon index and show command have no counterpart and are ignored.
bool CreateShortcut(const QString& linkFile, const QString& target, const QString& workingFolder = {},
                    const QString& arguments = {}, const QString& iconFile = {}, int iconIndex = 0,
                    int showCommand = 1);

// One argument quoted for the Exec key of a Desktop Entry file, with the file
// format's own escapes applied ("a b" -> "\"a b\"", "50%" -> "50%%", "\\" -> "\\\\\\\\").
QString ExecArgument(const QString& argument);

}  // namespace modShellLink
