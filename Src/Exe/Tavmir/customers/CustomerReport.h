#pragma once
// The customer list report (standard report 7) of a customer search: the found
// customers are copied into the table "ib" of the user's merge database, with
// their trade, target group and responsible salesperson's name, and the report
// window prints them. A customer without a trade, target group or salesperson
// is copied with those texts empty; when the copy fails no report is started.
#include <QString>

namespace CustomerReport {

// The number of the customer list among the standard reports.
constexpr int kCustomerListReport = 7;

// The columns and the source of the copy (the where text of a search restricts it).
QString CopyFieldList();
QString CopySource();

// Copies the customers that the where text ("Where (...)" of the search) finds
// into ib; False (after telling the user) when the copy failed.
bool FillCustomerList(const QString& where);
// FillCustomerList, then the report window's DisplayStandardReport(7, "").
// False when the copy failed and no report was started.
bool PrintCustomerList(const QString& where);

// The contact list (standard report 6) of a contact search: the found contact
// persons go into the merge database's table "kontakt" with their customer's
// name and phone (empty for a contact whose customer is gone), and the own
// company's rows into "firma".
constexpr int kContactListReport = 6;
QString ContactCopySource();
// condition: the search's conditions without "where" and order ("" for all).
bool FillContactList(const QString& condition);
bool PrintContactList(const QString& condition);

}  // namespace CustomerReport
