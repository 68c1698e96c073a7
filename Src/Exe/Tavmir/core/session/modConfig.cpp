/*
 * Thin wrappers over the global context's Config that catch every exception: a failed read gives
 * false or an empty text, and a failed write is dropped.
 */
#include "modConfig.h"

#include "NvtLib.h"

namespace modConfig {

bool GetConfigSwitch(int n) {
  try {
    return NvtLib::globalContext().Config().Switch(n);
  } catch (...) {
    return false;
  }
}

void SetConfigSwitch(int n, bool value) {
  try {
    NvtLib::globalContext().Config().SetSwitch(n, value);
  } catch (...) {
  }
}

QString GetConfigString(const QString& key) {
  try {
    return NvtLib::globalContext().Config().StringSetting(key);
  } catch (...) {
    return {};
  }
}

void SetConfigString(const QString& key, const QString& value) {
  try {
    NvtLib::globalContext().Config().SetStringSetting(key, value);
  } catch (...) {
  }
}

bool UseExternalDocuments() {
  bool ok = false;
  // For example, "1" or " 0.5 " gives true, while "0", "" or "yes" gives false.
  const double value = GetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments")).trimmed().toDouble(&ok);
  return ok && value != 0;
}

}  // namespace modConfig
