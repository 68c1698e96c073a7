#include "JetError.h"

namespace Jet {

JetError::JetError(int number, const QString& description, const QString& sql)
    : std::runtime_error(QStringLiteral("Error %1: %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description),
      sql_(sql) {}

QString JetError::text() const { return QStringLiteral("Err #%1 - %2").arg(number_).arg(description_); }

namespace Engine {
namespace {
std::vector<ErrorInfo>& errorList() {
  static std::vector<ErrorInfo> list;
  return list;
}
}  // namespace

const std::vector<ErrorInfo>& Errors() { return errorList(); }

void ClearErrors() { errorList().clear(); }

void record(const JetError& e, const QString& source) {
  errorList().assign(1, ErrorInfo{e.number(), e.description(), source});
}

void raise(int number, const QString& description, const QString& sql, const QString& source) {
  JetError e(number, description, sql);
  record(e, source);
  throw e;
}

}  // namespace Engine
}  // namespace Jet
