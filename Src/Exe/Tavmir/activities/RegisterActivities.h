#pragma once

// Registers the windows of the activities and installs their face.
void RegisterActivities();
