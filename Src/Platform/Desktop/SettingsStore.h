#pragma once
// The settings store: what the program remembers per user between runs, and
// the few machine-wide values an installation sets.
//
// Values are addressed by application name ("TheTavmir6"), section (a path of
// names separated by "\", e.g. "Form\kontaktform\grd(2)") and value name, and
// are stored as text. The program reads and writes them through Settings();
// the running program uses IniSettingsStore, tests install a MemorySettingsStore
// (or an IniSettingsStore on a scratch folder).
//
// IniSettingsStore keeps one INI file per application name in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config): "TheTavmir6.ini".
// A section path becomes the QSettings group of the same names
// ("Form\kontaktform" is the group "Form/kontaktform"). Every write reaches the
// file before the call returns, so the next process reads it. Sections and
// names are case-sensitive, in the INI files and in memory alike.
//
// Registry-style key paths ("Software\Kestrova\The Tavmir") name INI files:
// the leading "Software\" is dropped and the rest is a relative path with ".ini"
// added ("Kestrova/The Tavmir.ini"). Machine-wide values are read from that file
// in the system configuration folders ($XDG_CONFIG_DIRS, else /etc/xdg), the
// first folder that holds the value wins; the user's branch reads the same file
// name below the user's configuration folder. A key path with an empty, "." or
// ".." element names no file.
#include "Installed.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace Desktop {

enum class RegistryRoot { CurrentUser, LocalMachine };

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored text; nothing when the value is missing or cannot be read.
  virtual std::optional<QString> userValue(const QString& app, const QString& section, const QString& name) const = 0;
  // Stores the text; a failed write is lost.
  virtual void setUserValue(const QString& app, const QString& section, const QString& name, const QString& value) = 0;
  // A value under a registry-style key path; nothing when missing.
  virtual std::optional<QString> registryValue(RegistryRoot root, const QString& keyPath,
                                               const QString& name) const = 0;
};

class IniSettingsStore : public SettingsStore {
 public:
  // Empty folders: the XDG folders of the environment, read at each call.
  explicit IniSettingsStore(QString userFolder = {}, QStringList systemFolders = {});

  std::optional<QString> userValue(const QString& app, const QString& section, const QString& name) const override;
  void setUserValue(const QString& app, const QString& section, const QString& name, const QString& value) override;
  std::optional<QString> registryValue(RegistryRoot root, const QString& keyPath, const QString& name) const override;

  // The user's configuration folder and the system configuration folders, without trailing "/".
  QString userFolder() const;
  QStringList systemFolders() const;
  // "<user folder>/<app>.ini"; empty for an application name that is not one plain file name.
  QString userFile(const QString& app) const;
  // The INI file's path relative to a configuration folder; empty when the key path names no file.
  static QString keyPathFile(const QString& keyPath);

 private:
  QString userFolder_;
  QStringList systemFolders_;
};

// Values in memory, for tests.
class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<QString> userValue(const QString& app, const QString& section, const QString& name) const override;
  void setUserValue(const QString& app, const QString& section, const QString& name, const QString& value) override;
  std::optional<QString> registryValue(RegistryRoot root, const QString& keyPath, const QString& name) const override;

  void setRegistryValue(RegistryRoot root, const QString& keyPath, const QString& name, const QString& value);
  void clear();
  // Every stored user value as "<app>|<section>|<name>" -> text.
  const QHash<QString, QString>& userValues() const { return user_; }

 private:
  QHash<QString, QString> user_;
  QHash<QString, QString> registry_;
};

// The store in use; an IniSettingsStore on the XDG folders until another is installed.
SettingsStore& Settings();
// Installs a store (nullptr: back to the INI one). The caller keeps ownership.
void setSettings(SettingsStore* store);

// Installs one for the lifetime of the holder and puts the previous one back.
using ScopedSettings = ScopedInstall<SettingsStore>;

}  // namespace Desktop
