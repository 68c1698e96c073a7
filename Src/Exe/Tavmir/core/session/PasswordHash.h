#pragma once
// Account passwords: a salted Argon2id hash (libsodium's crypto_pwhash_str) of
// the upper-cased password, so that a password is compared without regard to
// case. A stored value that is not in the hash form is a clear-text password
// from an older database; it is accepted (compared upper-cased) and the logon
// replaces it by its hash.
#include <QString>

namespace PasswordHash {

enum class Match { No, Hashed, ClearText };

// The hash of the upper-cased password; empty when hashing fails.
QString Hash(const QString& password);
// True for a value in the hash form.
bool IsHash(const QString& stored);
// Compares a typed password with the stored value.
Match Verify(const QString& stored, const QString& typed);

}  // namespace PasswordHash
