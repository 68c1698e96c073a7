/*
 * Looks up users for other windows. userNumber turns a Variant into an int, which then goes to the
 * global context's user list or, for the level test, to the user table and the session's level
 * range. The id, name and number look-ups catch every exception and give "", "" or Null.
 */
#include "modStdUser.h"

#include "GlobalContext.h"
#include "NvtLib.h"
#include "SessionState.h"
#include "modNvtDbFuncs.h"

#include <optional>

namespace modStdUser {

namespace {

// Null, Empty or a value toLong cannot convert gives nullopt, so callers get no exception from
// here.
std::optional<int> userNumber(const Vb::Variant& v) {
  try {
    if (v.isNull() || v.isEmpty()) return std::nullopt;
    return static_cast<int>(v.toLong());
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

QString UserIdOfNumber(const Vb::Variant& userNo) {
  try {
    const auto n = userNumber(userNo);
    return n ? NvtLib::globalContext().Users().UserId(*n) : QString();
  } catch (...) {
    return QString();
  }
}

QString UserNameOfNumber(const Vb::Variant& userNo) {
  try {
    const auto n = userNumber(userNo);
    return n ? NvtLib::globalContext().Users().UserName(*n) : QString();
  } catch (...) {
    return QString();
  }
}

Vb::Variant UserNumberOfName(const QString& userName) {
  try {
    return NvtLib::globalContext().Users().UserNumber(userName);
  } catch (...) {
    return Vb::Variant::null();
  }
}

bool IsOutsideUserLevel(const Vb::Variant& userNo) {
  const SessionState& s = Session();
  // A logged-on level of 0 means no level restriction.
  if (s.UserLevel == 0) return false;
  const auto n = userNumber(userNo);
  if (!n || *n == 0) return false;
  int level = 0;
  Vb::Variant v;
  if (modNvtDbFuncs::RetrieveSqlField(
          v, QStringLiteral("user_brugerniveau"),
          QStringLiteral("SELECT user_brugerniveau FROM [user] WHERE user_nummer = %1").arg(*n), true)) {
    try {
      if (!v.isNull() && !v.isEmpty()) level = static_cast<int>(v.toLong());
    } catch (...) {
      level = 0;
    }
  }
  // The range is inclusive: with range 2 to 4, level 5 gives true, and so does an unread level of
  // 0.
  return level < s.UserLevelFrom || level > s.UserLevelTo;
}

bool IsOtherUser(const Vb::Variant& userNo) {
  bool ok = false;
  // A blank or unreadable value fails toLongLong, and ok false makes it another user's.
  const qlonglong n = userNo.toQVariant().toLongLong(&ok);
  return !ok || n != DatabaseContext::instance().CurrentUserNo();
}

}  // namespace modStdUser
