#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace TestSupport {

std::unique_ptr<QTemporaryDir> scratchDir() {
  auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavmir-test-XXXXXX"));
  if (!dir->isValid()) throw std::runtime_error("cannot make a scratch folder");
  return dir;
}

QString templateDir() {
  QString dir = qEnvironmentVariable("TAVMIR_TEMPLATE_DIR");
  if (dir.isEmpty()) throw std::runtime_error("TAVMIR_TEMPLATE_DIR is not set");
  return dir;
}

QString sourcePath(const QString& relative) {
  QString dir = qEnvironmentVariable("TAVMIR_SOURCE_DIR");
  if (dir.isEmpty()) throw std::runtime_error("TAVMIR_SOURCE_DIR is not set");
  return dir + u'/' + relative;
}

QString copyTemplate(const QString& name, const QString& folder) {
  const QString target = folder + u'/' + name;
  QFile::remove(target);
  if (!QFile::copy(templateDir() + u'/' + name, target))
    throw std::runtime_error("cannot copy template " + name.toStdString());
  QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

}  // namespace TestSupport
