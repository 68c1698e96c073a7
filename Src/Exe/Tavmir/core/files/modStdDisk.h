#pragma once
// Paths and files (the path text itself is in PathText.h): tests for files and
// folders, copying, renaming and deleting files, the temporary folder, random
// and safe file names.
//
// Paths use "/" as separator. Paths read from data may still hold "\": the
// text operations take "\" as a separator as well as "/" and keep the text as
// it is; the operations that touch the disk read every "\" as "/".
#include "PathText.h"

#include <QString>

namespace modStdDisk {

bool DirExists(const QString& path);
bool FileExists(const QString& path);
// Renames (moves) an existing file; False when the old file is missing or the rename fails.
bool RenameFile(const QString& oldPath, const QString& newPath);
// Deletes the named file in the folder when it exists; a name that is not one plain path element is ignored.
void DeleteFileIn(const QString& folder, const QString& fileName);
// The absolute, cleaned form of a path (relative to the current folder); "" for a blank path.
QString GetFullPath(const QString& path);
// Eight random digits and the extension, not yet taken in the folder (no look at the disk for a blank folder).
QString UniqueFileName(const QString& folder, const QString& extension);
// The text with every character a file name cannot hold replaced.
QString SafeFileName(const QString& text);

// Copies, overwriting the target; throws Vb::Error (53 file not found, 70 permission denied,
// 76 path not found, 75 other) when the copy fails.
void CopyFileSafe(const QString& source, const QString& target);
// CopyFileSafe; a failure is logged ("KopierFil") and gives False.
bool KopierFil(const QString& source, const QString& target);
// KopierFil, letting pending window events run before and after the copy.
bool KopierFilWithEvents(const QString& source, const QString& target);
// Copies; with failIfExists an existing target makes it fail. A failure is reported and gives False.
bool CopyFileApi(const QString& source, const QString& target, bool failIfExists);

// Makes sure the folder base + subFolder exists, creating that one level when missing,
// without changing the process's current folder. The sub-folder must be one plain
// path element (or empty). True when the folder exists afterwards.
bool ValidatePathExistence(const QString& base, const QString& subFolder);

}  // namespace modStdDisk
