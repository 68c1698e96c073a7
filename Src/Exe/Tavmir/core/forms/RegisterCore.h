#pragma once

// Registers the windows of the core services (the standard list).
void RegisterCore();
