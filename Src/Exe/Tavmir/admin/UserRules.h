#pragma once
// The rules of a user row that the user administration checks: the id made
// from a name, the form of an id and of a level, whether an id is taken, who
// counts as an administrator, and the user's own folder.
#include "Variant.h"

#include <QString>
#include <optional>

namespace UserRules {

// The id a name suggests, in capitals: the first letter and the letter after the
// first blank ("Karl Nielsen" gives KN), the first letter twice when the name has
// no blank ("Karl" gives KK); "" for a blank name.
QString InitialsId(const QString& name);
// One to four of A-Z and 0-9.
bool IsValidUserId(const QString& id);
// The message key of a typed level: "" when it is valid (0, or four digits from
// 1000), Text.35 when blank, Text.36 for a non-zero level of at most three
// characters, Text.37 for a longer one below 1000. A level that is no whole number
// throws Vb::Error 13.
QString LevelProblem(const QString& typed);
// The other users (not the row of userNo; every user when it is Null) whose id
// equals the id without regard to case; nothing when the count cannot be read.
std::optional<int> OtherUsersWithId(const QString& id, const Vb::Variant& userNo);
// An administrator: the administrator flag, or the installation's built-in administrator id.
bool IsAdministrator(const QString& userId, bool masterFlag);
// The active administrators other than the row of userNo; nothing when the count cannot be read.
std::optional<int> OtherActiveAdministrators(const Vb::Variant& userNo);
// The user's own folder "<documents><id>" with the merge database copied from the
// template "<data>flet.mdb"; an existing folder is left as it is. False when the
// id is no plain folder name or the folder cannot be made.
bool EnsureUserFolder(const QString& documentPath, const QString& dataPath, const QString& userId);

}  // namespace UserRules
