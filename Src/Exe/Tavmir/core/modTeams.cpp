#include "modTeams.h"

#include "modConfig.h"

namespace modTeams {
bool TeamsEnabled() { return modConfig::GetConfigSwitch(tcfgEnableTeams); }
}  // namespace modTeams
