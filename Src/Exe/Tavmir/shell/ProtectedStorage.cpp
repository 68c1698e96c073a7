/*
 * Backs ProtectedStorage with libsecret's synchronous password calls, keyed by one string
 * attribute "name" under one schema, and with an in-memory hash for tests. Secrets() hands out the
 * storage installed by setSecrets, else a function-local SecretServiceStorage. The installed
 * pointer is not owned and must outlive its use.
 */
#include "ProtectedStorage.h"

#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace {

// One static schema shared by every call, so lookup finds what store wrote; the attribute with a
// null name ends the attribute list.
const SecretSchema* schema() {
  static const SecretSchema s = {"org.tavmir.TheTavmir6",
                                 SECRET_SCHEMA_NONE,
                                 {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                 0,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr};
  return &s;
}

ProtectedStorage* installed = nullptr;

}  // namespace

std::optional<QString> SecretServiceStorage::lookup(const QString& name) const {
  GError* error = nullptr;
  const QByteArray key = name.toUtf8();
  // The error is freed and otherwise ignored, so a failed lookup reads the same as a missing
  // value.
  gchar* value = secret_password_lookup_sync(schema(), nullptr, &error, "name", key.constData(), nullptr);
  if (error) g_error_free(error);
  if (!value) return std::nullopt;
  QString result = QString::fromUtf8(value);
  secret_password_free(value);
  return result;
}

bool SecretServiceStorage::store(const QString& name, const QString& secret) {
  GError* error = nullptr;
  const QByteArray key = name.toUtf8();
  const QByteArray value = secret.toUtf8();
  const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "TheTavmir logon password",
                                                 value.constData(), nullptr, &error, "name", key.constData(), nullptr);
  if (error) g_error_free(error);
  // False when the service refused or is absent; the error detail is dropped.
  return ok;
}

void SecretServiceStorage::forget(const QString& name) {
  GError* error = nullptr;
  const QByteArray key = name.toUtf8();
  secret_password_clear_sync(schema(), nullptr, &error, "name", key.constData(), nullptr);
  if (error) g_error_free(error);
}

std::optional<QString> MemoryProtectedStorage::lookup(const QString& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return *it;
}

bool MemoryProtectedStorage::store(const QString& name, const QString& secret) {
  // insert replaces any earlier secret of the same name.
  values_.insert(name, secret);
  return true;
}

ProtectedStorage& Secrets() {
  static SecretServiceStorage service;
  return installed ? *installed : service;
}

void setSecrets(ProtectedStorage* storage) { installed = storage; }
