#pragma once
// The mail stop (no mailings to this customer or person) of customers
// (Kunder.Firma_MailStop) and contact persons (Kontakt.kontakt_MailStop).
#include "CustomersFace.h"
#include "Variant.h"

namespace Jet {
class Database;
}

namespace modMailStop {

// The codes of prg_mailstop: the answer of the editor's Yes/No box (6 Yes, 7 No)
// followed by the new value of its mail-stop box (0 cleared, 1 ticked).
constexpr int kClearForAllContacts = 60;
constexpr int kSetForAllContacts = 61;

// Code 60 clears and code 61 sets the mail stop of every contact person of the
// customer; any other code changes nothing. A customer key that is not a whole
// number changes nothing and gives False. False after a reported error.
bool prg_mailstop(const Vb::Variant& CustomerNumber, int Code);

// Whether mailings to the contact (when given) or else the customer are stopped.
// Both blank: True. Before database version 5.10, and when the look-up fails: False.
bool IsMailStopped(const Vb::Variant& Customer, const Vb::Variant& Contact);

// Every mail-stopped customer and contact person of the file, in two reads, so a run
// over many rows asks no question per row. Before database version 5.10, and when
// the reads fail: nothing is stopped, as IsMailStopped answers.
MailStops ReadMailStops();
MailStops ReadMailStops(Jet::Database& db);

}  // namespace modMailStop
