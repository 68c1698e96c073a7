#pragma once
// The text of paths: taking paths apart and joining them, "\\" read as "/", the test for one
// plain path element, and the temporary folder. Nothing here writes to the disk or logs, so
// the log can use it (modStdDisk.h, the file operations, includes it for its callers), and
// nothing needs a GUI, so the tools can.
#include <QString>

namespace modStdDisk {

// The text before the first separator found from the second character on; "" when there is none.
QString PathRoot(const QString& path);
// The text before the last separator; "" when there is none, or only one in first place.
QString FolderOfPath(const QString& path);
// The text after the last separator or ":", whichever stands later; the whole path when it holds neither.
QString FileNameOfPath(const QString& path);
// The file-name part's text from its last "." on; "" when it has no dot.
QString FileExtension(const QString& path);
// True when the text holds nothing but spaces (or nothing): no path at all.
bool IsBlankPath(const QString& path);
// Folder and name with exactly one separator between them ("/" when one is added); a blank
// folder or name adds nothing but itself.
QString JoinPath(const QString& folder, const QString& name);

// The temporary folder, without a trailing "/".
QString GetTempFolder();

// The path with every "\" read as "/".
QString ToSlashes(const QString& path);
// True for a name that stays inside its folder as one path element: not empty, not "." or "..",
// and without "/", "\" or NUL.
bool IsPathElement(const QString& name);

}  // namespace modStdDisk
