#pragma once
// The second road to a database file, used where SQL is written for an OLE DB
// provider rather than for the engine's own objects: LIKE patterns use the
// ANSI wildcards "%" and "_", and literals follow the provider's type numbers.
#include "JetSqlTranslator.h"
#include "Variant.h"

#include <QString>
#include <memory>

namespace Jet {
class Database;
}

// An open connection of that road: the database file opened on a connection of
// its own, whose statements are read in the ANSI dialect.
struct AdoConnection {
  std::shared_ptr<Jet::Database> database;
  Jet::Dialect dialect{Jet::Wildcards::Ansi};
};

// Type numbers of the provider that ADOSqlValue knows.
enum AdoType : int {
  adInteger = 3,
  adDate = 7,
  adBoolean = 11,
  adVarWChar = 202,
};

class cls_ADOutil {
 public:
  // The one shared instance (the class has no state).
  static cls_ADOutil& instance();

  // Like modDBUtil::SqlValue for the provider: 3 digits, 7 the date forms, 11 (1=1)/(1=0),
  // 202 a quoted text; every other type (a plain text without the forced type 202 too) NULL.
  // A failure is reported and gives "".
  QString ADOSqlValue(const Vb::Variant& value, int forcedType = 0) const;
  // Opens the file on a new connection; a failure is reported and gives False.
  bool OpenADODatabase(const QString& path, std::shared_ptr<AdoConnection>& connection) const;
};
