/*
 * Reads the logged-on user's flags from Session() and turns them into yes/no rights; Require is
 * where a refusal is logged and shown.
 */
#include "Rights.h"

#include "DialogService.h"
#include "InstallationSettings.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

namespace Rights {

// User number 0 means nobody is logged on.
bool LoggedOn() { return Session().CurrentUserNo != 0; }

bool OrdinaryUser() { return LoggedOn() && !Session().UserIsBuiltinAdmin; }

bool Administrator() { return Session().UserIsAdministrator || Session().UserIsBuiltinAdmin; }

bool SuperUser() { return Session().UserIsSuper; }

bool Developer() { return Session().UserIsDev; }

bool DeveloperUser() {
  try {
    // Any exception from reading the developer user id or checking it counts as not the developer
    // user.
    return LoggedOn() && TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId());
  } catch (...) {
    return false;
  }
}

bool Require(bool right, const QString& formName) {
  if (right) return true;
  modTavmirLog::WriteLog(formName + QStringLiteral(" refused: the user lacks the right to open it"));
  Desktop::Dialogs().messageBox(
      modTranslateUtil::GetText(QStringLiteral("Info.AdminRequired"), QStringLiteral("Admin Required")),
      QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
  return false;
}

}  // namespace Rights
