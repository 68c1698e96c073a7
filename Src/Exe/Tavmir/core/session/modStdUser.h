#pragma once
// Small look-ups of users that every window uses: the id and the name of a
// user number, the number of a name, and whether a user lies outside the
// logged-on user's level range. None of them throws: an unknown user or any
// failure gives "", "" or Null, and the level test False.
#include "Variant.h"

#include <QString>

namespace modStdUser {

// User_ID of the user; "" when unknown.
QString UserIdOfNumber(const Vb::Variant& userNo);
// User_Navn of the user; "" when unknown.
QString UserNameOfNumber(const Vb::Variant& userNo);
// The number of the user of that name (without regard to case); Null when none.
Vb::Variant UserNumberOfName(const QString& userName);
// True when user levels restrict the logged-on user and the given user's level
// lies outside the logged-on user's range (a level that cannot be read counts as 0).
bool IsOutsideUserLevel(const Vb::Variant& userNo);
// True when the user number is not the logged-on user's (a blank or unreadable one counts as another).
// Users are told apart by number: two users may have the same name.
bool IsOtherUser(const Vb::Variant& userNo);

}  // namespace modStdUser
