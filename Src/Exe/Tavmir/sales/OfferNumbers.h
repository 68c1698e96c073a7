#pragma once
// Offer numbers: a user's logon id followed by seven digits, counted per user in
// [bruger tilbudsnummer]. The number shown while a new offer is being added is only
// proposed; the save takes the user's next number inside its own transaction, so two
// programs of one user never store the same number. The counter is a 16-bit number:
// when it is full, no new offer is numbered.
#include <QString>
#include <optional>

namespace OfferNumbers {

constexpr int kLastNumber = 32767;

// "KQ" and 41 give "KQ0000041".
QString Format(const QString& userId, int counter);
// The number proposed for the user's next offer; makes the user's counter row (at 0) when
// there is none. Nothing (reported) when the counter cannot be read or is full.
std::optional<QString> Proposed(const QString& userId, int userNo);
// Takes the user's next number: the counter goes up by one and the number is returned. Runs
// in the caller's transaction; an error when the counter cannot be read or is full.
QString Reserve(const QString& userId, int userNo);

}  // namespace OfferNumbers
