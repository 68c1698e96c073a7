#pragma once
// The contact list report's data (standard report 6): the chosen contact persons
// go into the merge database's table "kontakt" with their customer's name and
// phone, and the own company's rows into "firma". The contact's key stands last
// as a plain number, so that a row of a customer without contacts keeps it Null.
#include <QString>

namespace modContactList {

// The number of the contact list among the standard reports.
constexpr int kContactListReport = 6;

// The columns copied: every column of Kontakt but its key, the customer's name and
// phone, and the key.
QString FieldList();
// Copies the rows of source (a FROM clause joining Kontakt and Kunder) that meet
// the condition ("" for all); False when a copy failed.
bool FillContactList(const QString& source, const QString& condition);

}  // namespace modContactList
