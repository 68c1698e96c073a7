/*
 * Writes and reads the mail stop of customers and contact persons. prg_mailstop changes the flag
 * of all contacts of one customer in a single UPDATE. IsMailStopped looks up one row through the
 * global context's customer and contact lists. ReadMailStops collects every stopped key in two
 * queries. Before database version 5.10, and on any error, the reads report nothing stopped.
 */
#include "modMailStop.h"

#include "DatabaseContext.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "NvtLib.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"
#include "modUtil.h"
#include "modVersionCheck.h"

#include <optional>

namespace modMailStop {

namespace {

// The key as a whole number; nothing for a blank key, a fraction or text.
std::optional<qint32> customerKey(const Vb::Variant& value) {
  if (modUtil::IsBlank(value)) return std::nullopt;
  bool ok = false;
  const double number = value.toString().trimmed().toDouble(&ok);
  // The round trip rejects fractions: "12.5" gives 12, which differs from 12.5, so there is no
  // key; "12" gives 12.
  if (!ok || number != static_cast<double>(static_cast<qint32>(number))) return std::nullopt;
  return static_cast<qint32>(number);
}

}  // namespace

bool prg_mailstop(const Vb::Variant& CustomerNumber, int Code) {
  // Codes outside 60 and 61, such as a No answer, give True without touching the database.
  if (Code != kClearForAllContacts && Code != kSetForAllContacts) return true;
  const auto key = customerKey(CustomerNumber);
  if (!key) return false;
  try {
    const auto& db = MainDatabase();
    // The key goes into the statement as a formatted integer, never as the variant's own text.
    db->Execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Mailstop = %1 WHERE Kontakt_KundeNummer = %2")
                    .arg(Code == kSetForAllContacts ? QStringLiteral("True") : QStringLiteral("False"),
                         modDBUtil::SqlValue(Vb::Variant(*key))));
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("prg_mailstop"), e);
    return false;
  }
}

bool IsMailStopped(const Vb::Variant& Customer, const Vb::Variant& Contact) {
  try {
    if (!modVersionCheck::DbVersionAtLeast(5, 10)) return false;
    auto& global = NvtLib::globalContext();
    // A given contact decides alone; the customer's own mail stop is not consulted then.
    if (!modUtil::IsBlank(Contact))
      return global.Contacts().Field(Contact.toLong(), QStringLiteral("kontakt_MailStop")).toBoolean();
    if (modUtil::IsBlank(Customer)) return true;
    return global.Customers().Field(Customer.toLong(), QStringLiteral("Firma_MailStop")).toBoolean();
  } catch (...) {
    return false;
  }
}

MailStops ReadMailStops(Jet::Database& db) {
  MailStops stops;
  for (const auto& row : db.Select(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_MailStop = True")).rows)
    stops.customers.insert(row[0].toLongLong());
  for (const auto& row :
       db.Select(QStringLiteral("SELECT Kontakt_Nummer FROM Kontakt WHERE kontakt_MailStop = True")).rows)
    stops.contacts.insert(row[0].toLongLong());
  // Set only after both reads have succeeded; the fallback returns a default-constructed value
  // instead.
  stops.checked = true;
  return stops;
}

MailStops ReadMailStops() {
  try {
    if (!modVersionCheck::DbVersionAtLeast(5, 10)) return {};
    return ReadMailStops(*MainDatabase());
  } catch (...) {
    return {};
  }
}

}  // namespace modMailStop
