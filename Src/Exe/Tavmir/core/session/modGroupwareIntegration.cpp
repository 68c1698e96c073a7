#include "modGroupwareIntegration.h"

#include "JetRecordset.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"
#include "modVersionCheck.h"

namespace modGroupwareIntegration {

int GroupwareIntegrationInUse(int userNo) {
  if (userNo == 0) return 0;
  try {
    auto rs = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM [user] WHERE User_Nummer=%1").arg(userNo), true);
    if (!rs || rs->EOF()) return 0;
    if (modVersionCheck::DbVersionAtLeast(5, 15)) return rs->Fields(QStringLiteral("user_Groupware")).Value().toInt();
    return rs->Fields(QStringLiteral("User_Mailbox_EntryId")).Value().toString().isEmpty() ? 0 : 1;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modGroupwareIntegration.GroupwareIntegrationInUse"), e);
    return 0;
  }
}

}  // namespace modGroupwareIntegration
