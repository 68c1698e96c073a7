#pragma once
// Teams of users: whether the installation uses them.
namespace modTeams {
// The configuration switch tcfgEnableTeams.
bool TeamsEnabled();
}  // namespace modTeams
