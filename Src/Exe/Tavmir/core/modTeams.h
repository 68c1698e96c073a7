#pragma once
// Teams of users: whether the installation uses them, and the teams and users
// below (or above) a team.
#include <QString>

#include "Variant.h"

namespace modTeams {
// The configuration switch tcfgEnableTeams.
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
}  // namespace modTeams
