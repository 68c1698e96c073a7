/*
 * Hashes and checks account passwords with libsodium, upper-casing the text first so that case
 * does not matter. Sodium is initialised once, on first use. If that fails, Hash gives an empty
 * text and a hashed value never matches.
 */
#include "PasswordHash.h"

#include <sodium.h>

namespace PasswordHash {

namespace {
bool ready() {
  // sodium_init returns 0, or 1 when already initialised, and -1 on failure. So >= 0 counts as
  // ready, and the static keeps that first result.
  static const bool ok = sodium_init() >= 0;
  return ok;
}
}  // namespace

QString Hash(const QString& password) {
  if (!ready()) return {};
  const QByteArray clear = password.toUpper().toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, clear.constData(), static_cast<unsigned long long>(clear.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return {};
  // crypto_pwhash_str writes a NUL-terminated ASCII text into out, and fromLatin1 reads it up to
  // that NUL.
  return QString::fromLatin1(out);
}

bool IsHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

Match Verify(const QString& stored, const QString& typed) {
  if (IsHash(stored)) {
    if (!ready()) return Match::No;
    const QByteArray hash = stored.toLatin1();
    const QByteArray clear = typed.toUpper().toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), clear.constData(),
                                    static_cast<unsigned long long>(clear.size())) == 0
               ? Match::Hashed
               : Match::No;
  }
  // An older database's clear text; an empty stored password matches only an empty one.
  return stored.trimmed().toUpper() == typed.trimmed().toUpper() ? Match::ClearText : Match::No;
}

}  // namespace PasswordHash
