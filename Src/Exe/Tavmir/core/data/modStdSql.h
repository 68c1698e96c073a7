#pragma once
// The SQL and the caption keys of the standard record kinds (StdKind, the SS
// of jump requests and of the standard lists), the date-window conditions of
// campaigns and their elements, and the list queries of campaigns, elements and
// participants. Every key enters the SQL as a Long literal (modDBUtil::SqlValue).
//
// The engine reads a bare Now as a parameter, so the conditions are written with
// Now() and Date() (today's date, as DateValue(Now) would give).
#include "Variant.h"

#include <QDateTime>
#include <QString>

namespace modStdSql {

// Mode 1: the one-record statement of a kind (parameter prm) with ValueField and
// DisplayField; mode 2: its list statement. "" for a kind or mode without one; never fails.
QString StdRecordSql(int SS, int mode);
// "Caption." + the kind's singular (mode 1) or plural (mode 2); a kind without names
// gives "Caption.StdRecord(<n>)" or "Caption.StdList(<n>)", any other mode "Caption.".
// With the translator's auto-insert on, a missing key is stored with the name as text.
QString StdKindCaption(int SS, int mode);
// The DisplayField of the record, "" when the kind has no one-record statement, the
// record is missing or the look-up fails.
QString StdRecordDisplay(const Vb::Variant& id, int SS);
// The VarType of a kind's key: vbString for cases (their number is text), else vbLong.
int StdKindKeyType(int SS);

// A condition on a date window of the two fields: 1 future, 2 present, 3 historical,
// any other mode "(1=1)".
QString SqlActiveCondition(int mode, const QString& startField, const QString& endField);
// Mode 1: "(<column>>=Now()) OR (<column> IS Null)" (no outer parentheses); mode 2
// "(<column><=Now())"; any other "(1=1)".
QString SqlDateCondition(int mode, const QString& column);
// The present-period rule in the program: a start at or before now, and no end or
// an end not before today. A blank start is never active.
bool IsActiveNow(const Vb::Variant& start, const Vb::Variant& end);
bool IsActiveNow(const Vb::Variant& start, const Vb::Variant& end, const QDateTime& now);

// An SQL expression naming an element's kind (CampElmType) in the current language.
QString CampElmTypeExpr();
// The elements of a campaign for combos: ValueField, DisplayField, Name, ElmType, Active ?.
QString CampElmListSql(const Vb::Variant& camp);

// The list builders of campaigns, elements, participants and the customer's open work.
QString CampaignListSql(const Vb::Variant& leader, int mode);
QString CampElmSummarySql(const Vb::Variant& camp);
QString CampElmResponseReportSql(const Vb::Variant& camp);
QString CampElmGridSql(const Vb::Variant& camp);
QString CampParticipGridSql(const Vb::Variant& camp);
// A blank user: each customer's salesperson; else that user's number and name.
QString CampElmParticipGridSql(const Vb::Variant& element, const Vb::Variant& user);
QString CampParticipantsSql(const Vb::Variant& camp, int mode);
QString CustomerCampParticipSql(const Vb::Variant& customer, int mode, const Vb::Variant& leader);
QString ParticipantCampaignsSql(const Vb::Variant& customer, const Vb::Variant& contact);
QString CampCustomersSql(const Vb::Variant& camp);
QString CampCustomerLookupSql();
QString CustomerOpenCasesSql(const Vb::Variant& customer);
QString CustomerOpenOffersSql(const Vb::Variant& customer);
QString CustomerContactListSql(const Vb::Variant& customer);
QString CCQueryListSql(const Vb::Variant& creator);

}  // namespace modStdSql
