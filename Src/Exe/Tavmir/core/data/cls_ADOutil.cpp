/*
 * Turns variant values into SQL literals by the provider's type numbers and opens database files
 * on connections of their own in the ANSI dialect. Both methods report failures to the log instead
 * of throwing.
 */
#include "cls_ADOutil.h"

#include "JetDatabase.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"

cls_ADOutil& cls_ADOutil::instance() {
  static cls_ADOutil util;
  return util;
}

QString cls_ADOutil::ADOSqlValue(const Vb::Variant& value, int forcedType) const {
  // A forced type applies only to a value that is neither null nor empty; such a value gets type 0
  // and so "NULL". Without a forced type the variant's own type number picks the case.
  const int type = forcedType != 0 ? ((value.isNull() || value.isEmpty()) ? 0 : forcedType) : value.type();
  try {
    switch (type) {
      case adInteger:
        return QString::number(value.toLong());
      case adDate:
        // The value is turned into a date first, so a text or a number that converts to a date
        // comes out in the date literal form.
        return modDBUtil::SqlValue(Vb::Variant(value.toDate()), Vb::vbDate);
      case adBoolean:
        return value.toBoolean() ? QStringLiteral("(1=1)") : QStringLiteral("(1=0)");
      case adVarWChar:
        return modDBUtil::SqlQuote(value);
      default:
        return QStringLiteral("NULL");
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("cls_ADOutil.ADOSqlValue"), e);
    return QString();
  }
}

bool cls_ADOutil::OpenADODatabase(const QString& path, std::shared_ptr<AdoConnection>& connection) const {
  try {
    auto opened = std::make_shared<AdoConnection>();
    opened->database = Jet::Database::Open(path);
    // The dialect is set before the caller's connection is replaced, so `connection` changes only
    // when the open and the dialect step both succeed.
    opened->database->SetDialect(opened->dialect);
    connection = std::move(opened);
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("cls_ADOutil.OpenADODatabase"), e);
    return false;
  }
}
