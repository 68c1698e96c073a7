#pragma once

// Registers the windows of the sales area (offers, items, sales projects) and installs its face.
void RegisterSales();
