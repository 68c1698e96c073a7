#pragma once
// The merge table of the user's merge database: "flettefil", one row per
// customer and contact person to be written to, built for a condition on the
// customers and contacts (a saved criteria query) or on a campaign element's
// participants, with a copy of the users beside it ("[user]"); and the FROM
// clauses of contact selections. The mail merge is its caller.
#include "Variant.h"

#include <QDate>
#include <QString>

namespace modCampUtil {

// Which columns the database's version offers.
struct Versions {
  bool contactSalespersonByNumber = true;  // 5.7: Kontakt_Peger_til_sælger
  bool mailStop = true;                    // 5.10: the mail-stop columns
  bool contactNames = true;                // 6.0: FirstNames, LastName
  bool allOwnFields = true;                // 6.1: the contact's own fields 11 to 20
  // The versions of the main database in use.
  static Versions OfDatabase();
};

// A FROM clause (without the word FROM): every customer with each of its contacts
// and the contact's salesperson, or with participants one row per participant
// and linked element.
QString sqlFrom(bool withParticipants, const Versions& versions = Versions::OfDatabase());

// The merge table's select list, in its order (texts through SqlValue).
QString MergeSelectList(const QString& templateName, const QString& attention, const QDate& today,
                        const Versions& versions);

// The condition of a campaign element's merge: its active participants that have
// no document for the element yet.
QString CampElmCondition(const Vb::Variant& element);

// Copies the users into the merge database's [user], keyed by User_Nummer with a
// unique index on User_ID. False when the copy failed.
bool CopyUserTableToMerge();

// Builds flettefil for the rows that meet sqlWhere (all when blank); a non-blank
// campElm joins the participants into the source. False when the table could not
// be built: then the merge database holds no flettefil, so no merge runs on a
// half or an old table.
bool CCMerge(const QString& sqlWhere, const QString& templateName, const QString& attention,
             const Vb::Variant& campElm);

// Adjusts the built table just before the merge: the attention for rows without
// a contact name, the template's name, today's date, and the user (blank: the
// contact's salesperson, else the customer's, else the logged-on user).
bool CCMergeTrim(const QString& attention, const QString& text, const Vb::Variant& user);

// The response list of campaign participants: the rows of the saved query
// vEditCampParticipResps, read from the join it stands for under its column names so
// that a dynaset on it writes Confirmed into the response row. Each key blank: any.
// confirmedMode 0 lists the open responses, 1 the confirmed ones, any other value all.
enum BlankContact { BlankContactIsFirm, BlankContactIsAny };
QString RespList(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                 const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode,
                 BlankContact blankContact);
// The ordering of the response list until a column header sorts it.
QString RespListOrder();
// The response list in its ordering; a blank contact narrows nothing.
QString RespListSql(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                    const Vb::Variant& element, const Vb::Variant& responseType, int confirmedMode);

}  // namespace modCampUtil
