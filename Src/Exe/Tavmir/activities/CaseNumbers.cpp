/*
 * Hands out case numbers from one counter row per user in bruger_sagsnummer and formats each as
 * the user id followed by the padded counter.
 */
#include "CaseNumbers.h"

#include "JetDatabase.h"
#include "JetError.h"
#include "JetTransaction.h"
#include "modDBUtil.h"

namespace CaseNumbers {

QString Format(const QString& userId, long long counter) {
  // The counter is zero-padded to seven digits; a longer counter is kept whole.
  return userId + QStringLiteral("%1").arg(counter, 7, 10, QLatin1Char('0'));
}

QString Take(Jet::Database& db, const QString& userId, int userNo) {
  const QString user = modDBUtil::SqlValue(Vb::Variant(userId));
  Jet::Transaction tx(db);
  // The increment first: the write lock is held from here, so nobody reads the old value.
  db.Execute(QStringLiteral("UPDATE bruger_sagsnummer SET snummer = Nz(snummer, 0) + 1 WHERE Id = ") + user);
  // When no row was updated, the user has no counter yet. The new row starts at 1, which is the
  // number this call hands out.
  if (db.RecordsAffected() == 0)
    db.Execute(QStringLiteral("INSERT INTO bruger_sagsnummer (Id, brugernummer, snummer) VALUES (%1, %2, 1)")
                   .arg(user)
                   .arg(userNo));
  const auto rows = db.Select(QStringLiteral("SELECT snummer FROM bruger_sagsnummer WHERE Id = ") + user).rows;
  if (rows.size() != 1 || rows.front().front().isNull())
    throw Jet::JetError(Jet::Err::NoCurrentRecord, QStringLiteral("No case counter for ") + userId);
  const long long counter = rows.front().front().toLongLong();
  tx.Commit();
  return Format(userId, counter);
}

}  // namespace CaseNumbers
