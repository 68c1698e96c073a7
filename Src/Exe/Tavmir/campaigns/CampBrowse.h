#pragma once
// The statement of the response search: one row per participant, per participant
// and linked element, or per participant, element and response type, as far as the
// campaign, element and response type are given, with the count of confirmed
// responses (or the confirmed box) when any answer is asked for.
#include "Variant.h"

#include <QString>

namespace CampBrowse {

// The confirmed option: responses confirmed, not confirmed, either.
enum Confirmed : int { No = 0, Yes = 1, Any = 2 };

// A blank customer ignores the contact and names both; a customer without a contact
// lists that customer's contact-person participants only. A blank campaign ignores
// element and response type. "No" on a response type counts a participant without a
// response row for it as not confirmed; "Any" shows its box blank.
QString BrowseSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                  const Vb::Variant& element, const Vb::Variant& responseType, int confirmed);

}  // namespace CampBrowse
