#pragma once
// The SQL and the caption keys of the standard record kinds (StdKind, the SS
// of jump requests), and the date-window condition of campaigns.
#include <QString>

namespace modStdSql {

// Mode 2: the list statement of a kind with the columns ValueField and DisplayField.
// "" for a kind or mode without a statement; never fails.
QString StdRecordSql(int SS, int mode);
// "Caption.<Name>" (mode 1) or "Caption.<Name>s" (mode 2); a kind without a name gives
// "Caption.StdRecord(<n>)" or "Caption.StdList(<n>)". The caller translates the key.
QString StdKindCaption(int SS, int mode);
// A condition on a date window of the two fields: 1 future, 2 present, 3 historical,
// any other mode "(1=1)".
QString SqlActiveCondition(int mode, const QString& startField, const QString& endField);

}  // namespace modStdSql
