#pragma once
// The response rows of campaign participants: one row per participant, linked
// element and response type the element offers, made before they are listed so
// that each can be ticked; and the statement of the response list.
#include "Variant.h"

#include <QString>

namespace Jet {
class Database;
}

namespace CampResponses {

// The ordering of the response list until a column header sorts it.
QString DefaultOrder();

// The response list narrowed by the keys (blank: any): the rows of the saved query
// vEditCampParticipResps, read from the join it stands for under its column names so
// that the list's Confirmed writes the response row. confirmedMode 0 lists the open
// responses, 1 the confirmed ones, any other value all. A blank contact lists the
// firm participants only. `orderBy` receives the ordering; the statement has none.
QString ResponseListSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                        const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode,
                        QString& orderBy);

// Inserts, in one transaction, the response rows that are missing for the participants
// of the customer, contact and campaign (each blank: any; a blank contact: every
// participant of the customer): one per element the participant is linked to and
// response type that element offers. Gives the number of rows inserted; a failure
// is shown and gives -1.
long CreateMissingResponses(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign);

}  // namespace CampResponses
