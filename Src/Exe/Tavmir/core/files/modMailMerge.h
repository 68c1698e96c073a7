#pragma once
// The mail merge's gate that every merge road asks first (new and attached
// documents, letters): Word 6.0 (word-processor codes 4 and 5) reads the merge
// database only by a short (8.3) path.
#include <QString>
#include <functional>

namespace modMailMerge {

// True when merge work may go on. For codes 4 and 5, when the user's merge
// database <DocumentPath><CurrentUserId>/flet.mdb has a short form that differs
// from the path, shows "Text.278" followed by the data folder and gives False.
// A path whose short form cannot be obtained passes.
bool CheckMergeDbShortPath();

// The file system's short (8.3) form of a path, "" when there is none (this
// platform has none). Tests put their own in; an empty function restores it.
void SetShortPathLookup(std::function<QString(const QString&)> lookup);

}  // namespace modMailMerge
