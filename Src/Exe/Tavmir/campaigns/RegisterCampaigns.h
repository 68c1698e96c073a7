#pragma once

// Registers the windows of the campaigns area and installs its face.
void RegisterCampaigns();
