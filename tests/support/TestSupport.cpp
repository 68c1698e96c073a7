/*
 * Finds the test folders (templates, built programs, source tree) from environment variables with
 * build-time defaults, and makes scratch folders and writable copies of template databases.
 * copyTemplate reads templateDir, so TAVMIR_TEMPLATE_DIR redirects copies too; failures throw
 * std::runtime_error.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace TestSupport {

std::unique_ptr<QTemporaryDir> scratchDir() {
  auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavmir-test-XXXXXX"));
  // A folder that could not be made throws rather than hand back an unusable path.
  if (!dir->isValid()) throw std::runtime_error("cannot make a scratch folder");
  return dir;
}

namespace {
// The environment can point a test elsewhere; the build's own folders are the default.
QString folder(const char* variable, const char* builtIn) {
  const QString dir = qEnvironmentVariable(variable);
  // An empty variable counts as unset, so the built-in path is used.
  return dir.isEmpty() ? QString::fromUtf8(builtIn) : dir;
}
}  // namespace

QString templateDir() { return folder("TAVMIR_TEMPLATE_DIR", TAVMIR_DEFAULT_TEMPLATE_DIR); }

QString binDir() { return folder("TAVMIR_BIN_DIR", TAVMIR_DEFAULT_BIN_DIR); }

QString sourcePath(const QString& relative) {
  return folder("TAVMIR_SOURCE_DIR", TAVMIR_DEFAULT_SOURCE_DIR) + u'/' + relative;
}

QString copyTemplate(const QString& name, const QString& folder) {
  const QString target = folder + u'/' + name;
  // QFile::copy does not overwrite an existing file, so a leftover copy must go first or the copy
  // fails.
  QFile::remove(target);
  if (!QFile::copy(templateDir() + u'/' + name, target))
    throw std::runtime_error("cannot copy template " + name.toStdString());
  // Sets owner read and write only, so the copy can be written whatever the template's permissions
  // were.
  QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

}  // namespace TestSupport
