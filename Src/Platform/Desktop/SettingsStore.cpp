/*
 * Keeps the program's settings as text, addressed by application, section and name.
 * IniSettingsStore maps each application to "<user folder>/<app>.ini" and each registry-style key
 * path to a relative INI file under the user or system folders. groupOf and keyOf turn sections
 * and names into QSettings keys. isPlainName keeps file names from leaving their folder.
 * MemorySettingsStore keeps the same addressing in two hashes for tests. Settings() returns the
 * store installed with setSettings, or else a static IniSettingsStore on the XDG folders.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>

namespace Desktop {

namespace {

// "A\B\C" (or "A/B/C") as the QSettings group "A/B/C"; empty elements dropped.
QString groupOf(const QString& section) {
  QString s = section;
  s.replace(u'\\', u'/');
  // Empty elements are dropped, so "\A\\B\" and "A/B" both become "A/B". A section of only
  // separators gives "", which means the top level.
  return s.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

// A value name is one key inside its group: a separator in it would open a group.
QString keyOf(const QString& name) {
  QString k = name;
  // "a/b\c" becomes "a_b_c", so the name stays a single key.
  k.replace(u'\\', u'_');
  k.replace(u'/', u'_');
  return k;
}

std::optional<QString> readIni(const QString& file, const QString& group, const QString& name) {
  // The existence check comes first because QSettings would otherwise treat a missing file as
  // empty, and only its status tells a file it could not parse.
  if (file.isEmpty() || !QFileInfo::exists(file)) return std::nullopt;
  QSettings ini(file, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return std::nullopt;
  // With no group the key sits at the top level of the file. That is how registry files are read.
  const QString key = group.isEmpty() ? keyOf(name) : group + u'/' + keyOf(name);
  const QVariant v = ini.value(key);
  if (!v.isValid()) return std::nullopt;
  if (v.canConvert<QString>()) return v.toString();
  // A value that QSettings parsed as a list, for example an unquoted text with commas, is joined
  // back with "," between the parts.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
  return std::nullopt;
}

bool isPlainName(const QString& name) {
  // Rejects "", "." and "..", any separator and NUL, so a name can only pick a file inside its
  // folder.
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
         !name.contains(u'\\') && !name.contains(QChar(0));
}

QString memoryKey(const QString& a, const QString& b, const QString& c) {
  // The section goes through groupOf and the name through keyOf, so "A\B" and "A/B" reach the same
  // entry, just as they do in the INI files.
  return a + u'|' + groupOf(b) + u'|' + keyOf(c);
}

}  // namespace

// ---- INI files ----------------------------------------------------------------

IniSettingsStore::IniSettingsStore(QString userFolder, QStringList systemFolders)
    : userFolder_(std::move(userFolder)), systemFolders_(std::move(systemFolders)) {}

QString IniSettingsStore::userFolder() const {
  // A folder given to the constructor wins. Otherwise XDG_CONFIG_HOME is used only when it is
  // absolute, and a relative value falls back to ~/.config.
  if (!userFolder_.isEmpty()) return QDir::cleanPath(userFolder_);
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config"));
}

QStringList IniSettingsStore::systemFolders() const {
  if (!systemFolders_.isEmpty()) return systemFolders_;
  QStringList folders;
  // The list is separated by colons and relative entries are dropped. If nothing remains, /etc/xdg
  // is used.
  for (const QString& d : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(d)) folders << QDir::cleanPath(d);
  if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg");
  return folders;
}

QString IniSettingsStore::userFile(const QString& app) const {
  // An empty path makes userValue give nothing and setUserValue do nothing.
  if (!isPlainName(app)) return {};
  return userFolder() + u'/' + app + QStringLiteral(".ini");
}

QString IniSettingsStore::keyPathFile(const QString& keyPath) {
  QString p = keyPath;
  p.replace(u'\\', u'/');
  QStringList parts = p.split(u'/');
  // "Software" is dropped only as the first element, in any case. "Software\A\B" gives "A/B.ini".
  // "Software" alone leaves nothing and names no file.
  if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
    parts.removeFirst();
  if (parts.isEmpty()) return {};
  // The split keeps empty elements, so "A\\B" and a trailing "\" fail here instead of being merged
  // away.
  for (const QString& part : parts)
    if (!isPlainName(part)) return {};
  return parts.join(u'/') + QStringLiteral(".ini");
}

std::optional<QString> IniSettingsStore::userValue(const QString& app, const QString& section,
                                                   const QString& name) const {
  return readIni(userFile(app), groupOf(section), name);
}

void IniSettingsStore::setUserValue(const QString& app, const QString& section, const QString& name,
                                    const QString& value) {
  const QString file = userFile(app);
  if (file.isEmpty()) return;
  // The folder is created first, because QSettings cannot write a file into a folder that does not
  // exist.
  QDir().mkpath(QFileInfo(file).absolutePath());
  QSettings ini(file, QSettings::IniFormat);
  const QString group = groupOf(section);
  ini.setValue(group.isEmpty() ? keyOf(name) : group + u'/' + keyOf(name), value);
  // sync() writes the file now instead of when the object is destroyed, so another process sees
  // the value at once.
  ini.sync();
  // The user's own settings, kept from every other account.
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

std::optional<QString> IniSettingsStore::registryValue(RegistryRoot root, const QString& keyPath,
                                                       const QString& name) const {
  const QString relative = keyPathFile(keyPath);
  if (relative.isEmpty()) return std::nullopt;
  // LocalMachine searches the system folders in order and returns the first file that holds the
  // name. CurrentUser looks only in the user folder.
  const QStringList folders = root == RegistryRoot::LocalMachine ? systemFolders() : QStringList{userFolder()};
  for (const QString& folder : folders)
    if (auto v = readIni(folder + u'/' + relative, QString(), name)) return v;
  return std::nullopt;
}

// ---- memory -------------------------------------------------------------------

std::optional<QString> MemorySettingsStore::userValue(const QString& app, const QString& section,
                                                      const QString& name) const {
  const auto it = user_.constFind(memoryKey(app, section, name));
  if (it == user_.constEnd()) return std::nullopt;
  return *it;
}

void MemorySettingsStore::setUserValue(const QString& app, const QString& section, const QString& name,
                                       const QString& value) {
  user_.insert(memoryKey(app, section, name), value);
}

std::optional<QString> MemorySettingsStore::registryValue(RegistryRoot root, const QString& keyPath,
                                                          const QString& name) const {
  // The root name is part of the key, so the same path and name under the two roots stay separate
  // values.
  const QString rootName = root == RegistryRoot::LocalMachine ? QStringLiteral("HKLM") : QStringLiteral("HKCU");
  const auto it = registry_.constFind(memoryKey(rootName, keyPath, name));
  if (it == registry_.constEnd()) return std::nullopt;
  return *it;
}

void MemorySettingsStore::setRegistryValue(RegistryRoot root, const QString& keyPath, const QString& name,
                                           const QString& value) {
  const QString rootName = root == RegistryRoot::LocalMachine ? QStringLiteral("HKLM") : QStringLiteral("HKCU");
  registry_.insert(memoryKey(rootName, keyPath, name), value);
}

// Both user values and registry values are emptied.
void MemorySettingsStore::clear() {
  user_.clear();
  registry_.clear();
}

// ---- the installed store --------------------------------------------------------

SettingsStore& Settings() {
  // The fallback store has no folders of its own, so it reads the XDG variables again at every
  // call.
  if (SettingsStore* s = installedSlot<SettingsStore>()) return *s;
  static IniSettingsStore ini;
  return ini;
}

void setSettings(SettingsStore* store) { installedSlot<SettingsStore>() = store; }

}  // namespace Desktop
