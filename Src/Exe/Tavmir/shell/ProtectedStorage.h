#pragma once
// The per-user protected storage: the remembered logon password lives in the
// desktop's secret service (libsecret) and nowhere else. Where no secret
// service runs, nothing is remembered. Tests install a MemoryProtectedStorage.
#include <QHash>
#include <QString>
#include <optional>

class ProtectedStorage {
 public:
  virtual ~ProtectedStorage() = default;
  virtual std::optional<QString> lookup(const QString& name) const = 0;
  // False when nothing could be stored.
  virtual bool store(const QString& name, const QString& secret) = 0;
  virtual void forget(const QString& name) = 0;
};

// The desktop's secret service.
class SecretServiceStorage : public ProtectedStorage {
 public:
  std::optional<QString> lookup(const QString& name) const override;
  bool store(const QString& name, const QString& secret) override;
  void forget(const QString& name) override;
};

class MemoryProtectedStorage : public ProtectedStorage {
 public:
  std::optional<QString> lookup(const QString& name) const override;
  bool store(const QString& name, const QString& secret) override;
  void forget(const QString& name) override { values_.remove(name); }
  const QHash<QString, QString>& values() const { return values_; }

 private:
  QHash<QString, QString> values_;
};

// The storage in use; the secret service until another is installed.
ProtectedStorage& Secrets();
void setSecrets(ProtectedStorage* storage);  // nullptr: back to the secret service

// The name of the remembered logon password.
inline constexpr const char* kLogonPasswordName = "Login.Password";
