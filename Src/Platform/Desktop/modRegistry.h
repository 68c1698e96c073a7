#pragma once
// Machine-wide values an installation sets (through the settings store's
// registry-style key paths).
#include "SettingsStore.h"

#include <QString>

namespace modRegistry {

// The key of the program's machine-wide values.
inline constexpr const char* kMachineKey = "Software\\Kestrova\\The Tavmir";

// Reads one value below the root branch. True, the value's text and error code 0
// when it was read; otherwise False, "" and the error code 2 (not found).
bool ReadRegistryValue(Desktop::RegistryRoot root, const QString& keyPath, const QString& valueName, QString& value,
                       long& errorCode);

// The machine-wide value under "Software\Kestrova\The Tavmir"; "" when missing.
QString GetMachineValue(const QString& valueName);

}  // namespace modRegistry
