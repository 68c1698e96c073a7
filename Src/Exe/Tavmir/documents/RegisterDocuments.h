#pragma once

// Registers the windows of the documents area and installs its face.
void RegisterDocuments();
