#include "RegisterCampaigns.h"

// The campaign windows register here as they are built; until then the campaigns face answers
// "not available yet".
void RegisterCampaigns() {}
