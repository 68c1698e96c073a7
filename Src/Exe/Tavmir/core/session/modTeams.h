#pragma once
// Teams of users: whether the installation uses them, the teams and users
// below (or above) a team, the drawing of a team's hierarchy, and the rows
// that belong to a team.
//
// Teams are linked parent to child in TeamLinks; a team may have several
// parents and the links may form cycles, so every walk guards against taking a
// team twice. Team id lists are comma lists of whole numbers ("12,14,3");
// membership is tested on whole entries, so 1 is not found in "12".
#include <QString>

#include "Variant.h"

namespace modTeams {
// Teams are shown: the configuration switch tcfgEnableTeams is on and the developer user is logged on.
bool TeamsEnabled();
// The comma list extended by every team below the team (up false) or above it
// (up true), each once, depth first. A team already in the list is neither added
// nor followed, so cycles and shared sub-teams end the walk; the starting team is
// in the result only when the list holds it (or a cycle leads back to it).
QString CollectTeamIds(const Vb::Variant& team, const QString& list, bool up);
// The comma list of the distinct user numbers that are members of any team of
// CollectTeamIds(team, list, up); "" when there is no such team. A failed read
// gives what was collected before it.
QString TeamMemberUserList(const Vb::Variant& team, const QString& list, bool up);
// True when the comma list holds the id as a whole entry.
bool IdListContains(const QString& list, const Vb::Variant& id);

// The deepest indent a drawing reaches: six characters a level, so seven
// levels (the team and six below it) are drawn.
constexpr int kTreeMaxIndent = 40;
// A text drawing of the team and every team below it (up false) or above it
// (up true), one team a line, each line ending with "\n":
//
//   Sales
//   |__North
//   |     \__Copenhagen
//   \__South
//
// `indent` is put before the branches of the team's own links; `path` is the
// comma list of the teams on the way down to this one: a team met again on its
// own path is a cycle, drawn "* <name>" with nothing below it. A team reached
// along two ways is drawn under both. A team whose indent would pass
// kTreeMaxIndent gives "" and its line is left out, so every line drawn is whole.
QString TeamTreeText(const Vb::Variant& team, const QString& indent, const QString& path, bool up);

// Deletes the team's member rows and the links that name it as parent or as
// child; throws the engine's error. The caller deletes the team row in the same
// transaction.
void DeleteTeamRows(const Vb::Variant& team);
}  // namespace modTeams
