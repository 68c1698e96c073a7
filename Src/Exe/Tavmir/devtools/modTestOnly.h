#pragma once
// Small diagnostic texts about recordsets and data-control actions, for use
// while debugging; nothing in the program calls them.
#include <QString>

namespace Jet {
class Recordset;
}

namespace modTestOnly {

// The field names joined by ", ".
QString FieldNameList(Jet::Recordset& rs);
// "EOF", "BOF" or the position counted from 1; then " (<RecordCount>)" when count is
// below 0, else " / <count>".
QString PositionText(Jet::Recordset& rs, long long count);
// "DataAction." and the name of a data-control action 0 to 11; "DataAction.<code>?" for any other code.
QString DataActionName(int action);
// " [<AbsolutePosition>]", the edit mode (" dbEditNone", " dbEditInProgress", " dbEditAdd",
// " dbEdit?<mode>"), then " BOF" and " EOF" when they hold.
QString RecordsetStateText(Jet::Recordset& rs);

}  // namespace modTestOnly
