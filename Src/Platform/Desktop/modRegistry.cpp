/*
 * Reads single values from the settings store's registry-style branches, reporting the outcome
 * through a return value, the value text and an error code, and offers a shortcut for the
 * program's machine-wide key.
 */
#include "modRegistry.h"

namespace modRegistry {

namespace {
constexpr long kNotFound = 2;  // the "file not found" result of a registry read
}

bool ReadRegistryValue(Desktop::RegistryRoot root, const QString& keyPath, const QString& valueName, QString& value,
                       long& errorCode) {
  value.clear();
  // Preset to not-found, so every path except a successful read, an exception included, reports 2
  // with an empty value.
  errorCode = kNotFound;
  try {
    if (auto v = Desktop::Settings().registryValue(root, keyPath, valueName)) {
      value = *v;
      errorCode = 0;
      return true;
    }
  } catch (...) {
  }
  return false;
}

QString GetMachineValue(const QString& valueName) {
  QString value;
  long error = 0;
  ReadRegistryValue(Desktop::RegistryRoot::LocalMachine, QString::fromLatin1(kMachineKey), valueName, value, error);
  return value;
}

}  // namespace modRegistry
