#pragma once

// Registers the windows of the reports.
void RegisterReports();
