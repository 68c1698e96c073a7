#pragma once
// What an activity can be attached to, as the lists of the editor's attachment
// page offer it: the customer's open cases and every job of a chosen case, the
// customer's open offers, the running and coming campaigns the customer (or the
// contact person) takes part in, and the elements of a chosen campaign. Without
// a customer every list is empty.
#include "Variant.h"

#include <QString>

namespace ActivityAttach {

// The five lists, in the order of the page.
enum List : int { CaseList = 0, JobList = 1, OfferList = 2, CampaignList = 3, ElementList = 4 };

// The list query of one combo for the shown customer, contact, case and campaign.
QString ListSql(int list, const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& caseNo,
                const Vb::Variant& campaign);
// The query that finds the one row of a value (the value is the parameter prm).
QString LookupSql(int list);

}  // namespace ActivityAttach
