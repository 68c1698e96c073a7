/*
 * Reads and advances each user's offer counter in [bruger tilbudsnummer] and formats offer numbers
 * from it. Proposed and Reserve both read through counter, which creates the user's row at 0 when
 * it is missing. Proposed only reads, and it reports any std::exception instead of passing it on.
 * Reserve writes last + 1 back and lets its errors reach the caller.
 */
#include "OfferNumbers.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"

namespace OfferNumbers {

namespace {

// The place name under which Proposed reports its failures.
const QString kWhere = QStringLiteral("Tilbud.rs_bruger_tilbudsnummer");

// The select, the insert and the update all pick the user's row by this one tu_id value, so they
// address the same row.
QString userCondition(const QString& userId) {
  return QStringLiteral(" WHERE tu_id = ") + modDBUtil::SqlValue(Vb::Variant(userId));
}

// The user's counter; a row at 0 is made when the user has none.
int counter(Jet::Database& db, const QString& userId, int userNo) {
  const QString select = QStringLiteral("SELECT tu_tnummer FROM [bruger tilbudsnummer]") + userCondition(userId);
  auto rows = db.Select(select);
  if (rows.rows.empty()) {
    db.Execute(
        QStringLiteral("INSERT INTO [bruger tilbudsnummer] (tu_id, tu_brugernummer, tu_tnummer) VALUES (%1, %2, 0)")
            .arg(modDBUtil::SqlValue(Vb::Variant(userId)), QString::number(userNo)));
    // The row is read again after the insert so that the value comes from the table; if the insert
    // left no row, the error below is thrown.
    rows = db.Select(select);
  }
  if (rows.rows.empty()) throw Jet::JetError(Jet::Err::NoCurrentRecord, QStringLiteral("No offer counter"));
  const QVariant value = rows.rows.front().at(0);
  // A Null counter counts as 0, so the user's first number ends in 1.
  return value.isNull() ? 0 : value.toInt();
}

Jet::JetError full() { return Jet::JetError(Jet::Err::NoCurrentRecord, QStringLiteral("The offer counter is full")); }

}  // namespace

QString Format(const QString& userId, int number) {
  // The counter is padded to seven decimal digits with leading zeros, so 42 becomes "0000042"
  // after the id.
  return userId + QStringLiteral("%1").arg(number, 7, 10, QLatin1Char('0'));
}

std::optional<QString> Proposed(const QString& userId, int userNo) {
  try {
    const auto& db = MainDatabase();
    const int last = counter(*db, userId, userNo);
    // At kLastNumber nothing is proposed; a counter at 41 proposes the number ending in 0000042.
    if (last >= kLastNumber) throw full();
    return Format(userId, last + 1);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(kWhere, e);
    return std::nullopt;
  }
}

QString Reserve(const QString& userId, int userNo) {
  const auto& db = MainDatabase();
  const int last = counter(*db, userId, userNo);
  if (last >= kLastNumber) throw full();
  // Storing last + 1 moves the next Reserve or Proposed one further on, and the number returned is
  // the one written.
  db->Execute(QStringLiteral("UPDATE [bruger tilbudsnummer] SET tu_tnummer = %1").arg(last + 1) +
              userCondition(userId));
  return Format(userId, last + 1);
}

}  // namespace OfferNumbers
