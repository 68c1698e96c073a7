#pragma once

// Registers the windows of the campaigns area and installs its face.
void RegisterCampaigns();
// The saved customer and contact searches (called by RegisterCampaigns).
void RegisterCriteriaQueries();
