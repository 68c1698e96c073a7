/*
 * Describes the customer card's pages in one table. Each page has its grid columns and captions,
 * sort order, configuration switch, statement builder, "New" action and row action. The builders
 * read the shown customer, the user filter and page-specific choices from the CustomerCardHost,
 * and most are a Rows entry run through rowsOf. The "New" actions fetch page sets and sort orders
 * from the host by page index (0 contacts through 8 links) and pass them on to the area interfaces
 * or to form calls. The row actions set messageKey instead of opening when the user may not open
 * or edit the row.
 */
#include "CustomerCardPages.h"

#include "ActivitiesFace.h"
#include "CampaignsFace.h"
#include "DatabaseContext.h"
#include "DocumentsFace.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "RecordWindows.h"
#include "ResumeNext.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modMailMerge.h"
#include "modPersistenceUtil.h"
#include "modStdSql.h"
#include "modStdUser.h"
#include "modUtil.h"

#include <functional>

namespace CustomerCardPages {
namespace {

// Wraps the named field of the row's recordset, so callers can use Variant tests such as IsBlank
// and toLong.
Vb::Variant field(const std::shared_ptr<Jet::Recordset>& rs, const QString& name) {
  return Vb::Variant(rs->Fields(name).Value());
}

// Carries the shared recordset pointer itself in a QVariant, so the called form gets the page's
// own set.
QVariant setArg(const std::shared_ptr<Jet::Recordset>& rs) { return QVariant::fromValue(rs); }

QString customerCondition(const char* field, const Vb::Variant& customer) {
  return modDBUtil::SqlIdCondition(QString::fromUtf8(field), customer);
}

// The logged-on user's number as SQL text, for the user filters.
QString userNo() { return QString::number(DatabaseContext::instance().CurrentUserNo()); }

// ---- the statements ----

// A page whose rows are one statement: up to its WHERE, the field that holds the customer, what
// follows the customer's condition, and the field the user filter compares with the user (the
// salesperson's name on the contacts' page, else the user's number).
struct Rows {
  // Text up to and including WHERE, which the customer condition follows.
  const char* select;
  const char* customerField;
  // Appended right after the customer condition, e.g. the documents page's " AND (dokument_sagsnr
  // IS NULL)".
  const char* after;
  const char* userField;
  // True only on the contacts page: the filter compares the quoted user name with LIKE instead of
  // the number with =.
  bool userByName = false;
};

QString rowsOf(const Rows& p, const CustomerCardHost& card) {
  // For name filters the session's user name is quoted by SqlQuote; otherwise the current user
  // number is used.
  const QString user = p.userByName ? modDBUtil::SqlQuote(Vb::Variant(Session().CurrentUserName)) : userNo();
  const QString userFilter = QStringLiteral("AND (") + QString::fromUtf8(p.userField) +
                             (p.userByName ? QStringLiteral(" LIKE ") : QStringLiteral(" = ")) + user + u')';
  // E.g. activities with the filter on and user 7 give the select, the task_kundenummer condition,
  // a space and "AND (tasks.Task_Bruger = 7)"; with the filter off the text ends in the space.
  return QString::fromUtf8(p.select) + customerCondition(p.customerField, card.shownCustomer()) +
         QString::fromUtf8(p.after) + u' ' + (card.userFilterOn() ? userFilter : QString());
}

constexpr Rows kContacts = {
    "SELECT *, [Kontakt_ændret] AS [ChangedAt], [Kontakt_Ændret_af] AS [ChangedBy], [Kontakt_Sælger] AS "
    "[EmployeeName] from kontakt WHERE ",
    "kontakt.kontakt_kundenummer", "", "[Kontakt_Sælger]", true};
constexpr Rows kActivities = {
    "SELECT DISTINCTROW tasks.*, user.User_Navn FROM tasks INNER JOIN user ON tasks.Task_Bruger = user.User_Nummer "
    "WHERE (tasks.task_udført = FALSE) AND ",
    "tasks.task_kundenummer", "", "tasks.Task_Bruger"};
constexpr Rows kHistory = {
    "SELECT DISTINCTROW tasks.*, user.User_Navn, user.user_tidsfastsatte FROM tasks INNER JOIN user ON "
    "tasks.Task_Bruger = user.User_Nummer WHERE (tasks.task_udført = TRUE) AND ",
    "tasks.task_kundenummer", "", "tasks.Task_Bruger"};
constexpr Rows kDocuments = {
    "SELECT DISTINCTROW dokument.*,  dokument.Dokument_filnavn AS FileName, dokument.Dokument_common AS IScommon, "
    "dokument.Dokument_tilknyt as TilKnyt,  user.User_Navn  FROM dokument LEFT JOIN user ON dokument.Dokument_user "
    "= user.User_Nummer WHERE ",
    "dokument_kunde", " AND (dokument_sagsnr IS NULL)", "dokument.Dokument_user"};
constexpr Rows kProjects = {
    "SELECT DISTINCTROW projekter.Projekt_kortnavn, statuskoder.Status_tekst, Kunder.Firma_Firmanavn_1, "
    "Kontakt.Kontakt_navn, projekter.Projekt_igangsættelse, projekter.projekt_beslutning, "
    "projekter.Projekt_sandsynlighed, projekter.Projekt_beløbsramme, produkter.Produkt_kortnavn, "
    "projekter.Projekt_nummer, Kunder.Firma_Nummer, projekter.Projekt_bruger, projekter.Projekt_kontaktperson, "
    "user.user_brugerniveau, user.user_navn, projekter.Projekt_videregivet_til, statuskoder.Status_kode FROM "
    "((((projekter LEFT JOIN Kontakt ON projekter.Projekt_kontaktperson = Kontakt.Kontakt_nummer) INNER JOIN "
    "produkter ON projekter.Projekt_produktnummer = produkter.Produkt_nummer) INNER JOIN Kunder ON "
    "projekter.Projekt_firmanummer = Kunder.Firma_Nummer) INNER JOIN statuskoder ON projekter.projekt_statuskode = "
    "statuskoder.Status_nummer) INNER JOIN user ON projekter.Projekt_bruger = user.User_Nummer WHERE ",
    "projekt_firmanummer", "", "projekter.Projekt_bruger"};
constexpr Rows kCases = {
    "SELECT DISTINCTROW SagsKartotek.nummer, SagsKartotek.SAGSNUMMER, user.User_Navn, SagsTypeKartotek.SAGNAVN, "
    "SagsKartotek.STARTDATO, SagsKartotek.SLUTDATO, SagsKartotek.DEADL1, SagsKartotek.DEADL2, SagsKartotek.EJDNR "
    "FROM (SagsKartotek INNER JOIN user ON SagsKartotek.MEDANSVAR = user.User_Nummer) INNER JOIN SagsTypeKartotek "
    "ON SagsKartotek.SAGSTYPE = SagsTypeKartotek.nummer WHERE ",
    "sagskartotek.ejdnr", "", "SagsKartotek.MEDANSVAR"};

// The statement of a page whose rows are one statement.
template <const Rows& rows>
QString plain(const CustomerCardHost& card) {
  // One function per Rows entry, with the same signature as offerRows and the other builders in
  // the page table.
  return rowsOf(rows, card);
}

// The offers of the customer, or (attached) the offers linked to the customer; the follow-up user's when filtered.
QString offerRows(const CustomerCardHost& card) {
  const Vb::Variant customer = card.shownCustomer();
  // Tilbud.* holds every column the page and the offer editor read; naming one of them again would
  // give both copies the table's name ("Tilbud.t_navn"), and the plain name would find nothing.
  const QString first = QStringLiteral("SELECT DISTINCTROW Tilbud.*, ");
  // The plain form selects an empty LinkTypeText, so the grid's LinkTypeText column exists in both
  // forms. The attached form reaches offers through Customer_Offer_link, and its RIGHT JOIN keeps
  // links whose type has no row in Cust_Offer_Link_types.
  const QString rows =
      !card.attachedOffers()
          ? first + QStringLiteral("'' AS [LinkTypeText] FROM Tilbud WHERE ") +
                customerCondition("t_peger_til_kunde", customer)
          : first +
                QStringLiteral(
                    "Cust_Offer_Link_types.Type AS [LinkTypeText] FROM Tilbud INNER JOIN "
                    "(Cust_Offer_Link_types RIGHT JOIN Customer_Offer_link ON Cust_Offer_Link_types.Number = "
                    "Customer_Offer_link.Linktype) ON Tilbud.t_recordnummer = Customer_Offer_link.Offer_no "
                    "WHERE ") +
                customerCondition("Customer_Offer_link.Customer_no", customer);
  // The filter compares the follow-up user t_følges_op_af with the current user number.
  return rows + u' ' +
         (card.userFilterOn() ? QStringLiteral("AND (Tilbud.t_følges_op_af = ") + userNo() + u')' : QString());
}

// The campaigns the customer takes part in, of the period chosen (0: all); the user's own when filtered.
QString campaignRows(const CustomerCardHost& card) {
  // ValueField joins the participation and element numbers with ':' into one key per row. Active ?
  // is true when the campaign has started and its end is today, later or missing.
  QString q = QStringLiteral(
                  "SELECT cp.CampParticip & ':' & cpe.CampParticipElm AS ValueField, cp.Customer AS _Customer, "
                  "cp.Contact AS _Person, c.Camp AS _Camp, ce.CampElm AS _CampElm, c.Name, c.Start, c.End, "
                  "((c.Start<=Now()) And ((c.End>=DateValue(Now())) Or (c.End Is Null))) AS [Active ?], u.User_Navn "
                  "AS Leader, k.Kontakt_navn, ('' & ce.Name) AS Element FROM (Kontakt AS k RIGHT JOIN (([User] AS u "
                  "RIGHT JOIN Camps AS c ON u.User_Nummer = c.Leader) INNER JOIN (CampParticips AS cp LEFT JOIN "
                  "(CampElms AS ce RIGHT JOIN CampParticipElms AS cpe ON ce.CampElm = cpe.CampElm) ON cp.CampParticip "
                  "= cpe.CampParticip) ON c.Camp = cp.Camp) ON k.Kontakt_nummer = cp.Contact)  WHERE ") +
              customerCondition("cp.Customer", card.shownCustomer());
  // Period 0 adds no condition; any other period goes to SqlActiveCondition on the campaign's
  // start and end.
  if (const int period = card.campaignPeriod(); period != 0)
    q += QStringLiteral(" AND ") +
         modStdSql::SqlActiveCondition(period, QStringLiteral("c.[Start]"), QStringLiteral("c.[End]"));
  if (card.userFilterOn()) q += QStringLiteral(" AND (Leader=") + userNo() + u')';
  return q + u' ';
}

// The customer's links: up to its owners, down to what it owns, or both ways.
QString linkRows(const CustomerCardHost& card) {
  const Vb::Variant customer = card.shownCustomer();
  const int direction = card.linkDirection();
  // For up-links the owner and customer columns are swapped by alias, and c and p join on the
  // owner. In both directions Customer, Contact and LinkType therefore name the other party.
  const QString upSelect = QStringLiteral(
      "SELECT l.RecID, l.Owner AS Customer, l.OwnerContact AS Contact, l.OwnerLinkType AS LinkType, l.Customer "
      "AS Owner, l.Contact AS OwnerContact, l.LinkType AS OwnerLinkType, c.Firma_Firmanavn_1, c.Firma_Adresse_1, "
      "p.Kontakt_navn, lt.Name AS LinkTypeText  FROM ((Cust_Cust_Links AS l LEFT JOIN Cust_Cust_Link_Types AS lt "
      "ON l.OwnerLinkType = lt.LinkType) LEFT JOIN Kunder AS c ON l.Owner = c.Firma_Nummer) LEFT JOIN Kontakt AS "
      "p ON l.OwnerContact = p.Kontakt_nummer ");
  const QString downFrom = QStringLiteral(
      " FROM ((Cust_Cust_Links AS l LEFT JOIN Cust_Cust_Link_Types AS lt ON l.LinkType = lt.LinkType) LEFT JOIN "
      "Kunder AS c ON l.Customer = c.Firma_Nummer) LEFT JOIN Kontakt AS p ON l.Contact = p.Kontakt_nummer ");
  QString q;
  // Direction 0 lists the owners of the shown customer, 1 what it owns, and any other value the
  // UNION of both; openLink reads Customer and Contact the same way from each form.
  if (direction == 0)
    q = upSelect + QStringLiteral("WHERE ") + customerCondition("l.Customer", customer);
  else if (direction == 1)
    q = QStringLiteral(
            "SELECT l.RecID, l.Owner, l.OwnerContact, l.OwnerLinkType, l.Customer, l.Contact, "
            "l.LinkType, c.Firma_Firmanavn_1, c.Firma_Adresse_1, p.Kontakt_navn, lt.Name AS "
            "LinkTypeText ") +
        downFrom + QStringLiteral("WHERE ") + customerCondition("l.Owner", customer);
  else
    q = upSelect + QStringLiteral(" WHERE ") + customerCondition("l.Customer", customer) + QStringLiteral(" UNION ") +
        QStringLiteral(
            " SELECT l.RecID, l.Customer, l.Contact, l.LinkType, l.Owner, l.OwnerContact, "
            "l.OwnerLinkType, c.Firma_Firmanavn_1, c.Firma_Adresse_1, p.Kontakt_navn, lt.Name AS "
            "LinkTypeText ") +
        downFrom + QStringLiteral(" WHERE ") + customerCondition("l.Owner", customer);
  return q + u' ';
}

// ---- "New" ----

int currentUserNo() { return DatabaseContext::instance().CurrentUserNo(); }

// Passes the customer and the contacts page's set (page 0) to the contact window's DisplayNew.
void newContact(CustomerCardHost& card, const Vb::Variant& customer) {
  FormCalls::Call(QStringLiteral("kontaktk"), "DisplayNew", {customer.toQVariant(), setArg(card.pageSet(0))});
}

void newActivity(CustomerCardHost& card, const Vb::Variant& customer) {
  const auto set = card.pageSet(1);
  // The type comes from the user's saved "Acttype" setting, keyed by user number; a missing
  // setting gives "0", and a value that is not a number gives 0 too.
  const int type = modPersistenceUtil::GetUserSetting(QString::number(currentUserNo()), QStringLiteral("Acttype"),
                                                      QStringLiteral("0"))
                       .toInt();
  Areas::Activities().NewActivity(set, customer.toLong(), Vb::Variant(0), type);
}

void newDocument(CustomerCardHost&, const Vb::Variant& customer) {
  // Nothing is created when the merge database short path check fails.
  if (!modMailMerge::CheckMergeDbShortPath()) return;
  Areas::Documents().NewDocument(customer.toLong(), currentUserNo(), false);
}

void newProject(CustomerCardHost&, const Vb::Variant& customer) { Areas::Sales().NewProject(customer.toLong()); }

void newOffer(CustomerCardHost&, const Vb::Variant& customer) { Areas::Sales().NewOffer(customer); }

void newCase(CustomerCardHost& card, const Vb::Variant& customer) {
  // The case window gets the customer, its ejdnr condition and the cases page's sort order (page
  // 6), as in openCase.
  Areas::Activities().NewCase(customer, modDBUtil::SqlIdCondition(QStringLiteral("ejdnr"), customer),
                              card.pageOrder(6));
}

void newParticipation(CustomerCardHost&, const Vb::Variant& customer) {
  // A participation with no campaign and no contact, only the customer.
  Areas::Campaigns().AddParticipant(Vb::Variant::null(), customer, Vb::Variant::null());
}

void newLink(CustomerCardHost& card, const Vb::Variant& customer) {
  // "All" cannot take a new link: the up-links set can.
  card.leaveLinksBothWays();
  FormCalls::Call(QStringLiteral("frmCustLink"), "DisplayNew", {setArg(card.pageSet(8)), customer.toLong(), 0});
}

// ---- what a row opens ----

void openContact(CustomerCardHost& card, const ClickedRow& row, QString&) {
  // E-mail and phone columns act on the cell and do nothing when it is empty; every other column
  // opens the contact window on the row's set.
  if (row.column == u"kontakt_email") {
    if (!row.cell.isEmpty()) TARGET::OpenMailTo(row.cell, card.cardWindow());
  } else if (row.column == u"kontakt_telefonnummer" || row.column == u"kontakt_telefax") {
    if (!row.cell.isEmpty()) card.dial(row.cell);
  } else {
    RecordWindows::Call(QStringLiteral("kontaktk"), [&](RecordForm& f) { f.DisplaySet(row.set); });
  }
}

// Whose activity it is goes by the user number of the row, not by the shown name.
bool othersActivity(const ClickedRow& row) {
  // A blank or unreadable Task_Bruger counts as another user's.
  return modStdUser::IsOtherUser(field(row.set, QStringLiteral("Task_Bruger")));
}

void openActivity(CustomerCardHost&, const ClickedRow& row, QString& messageKey) {
  const bool others = othersActivity(row);
  // The "ok" column opens the activity only for its own user; another user's row gives Text.119
  // whatever the editing rights.
  if (row.column == u"ok") {
    if (others)
      messageKey = QStringLiteral("Text.119");
    else
      Areas::Activities().DisplayActivity(field(row.set, QStringLiteral("task_nummer")), true, false);
  } else if (!Session().UserMayEditOthers && others) {
    // Other users' rows need UserMayEditOthers.
    messageKey = QStringLiteral("Text.120");
  } else if (!modUtil::IsBlank(field(row.set, QStringLiteral("Task_Dato")))) {
    // Only a row with a date opens; a blank Task_Dato opens nothing and leaves messageKey as it
    // was.
    Areas::Activities().DisplayActivitySet(row.set, false);
  }
}

void openHistory(CustomerCardHost&, const ClickedRow& row, QString& messageKey) {
  // History rows follow the same editing rule as activities but open whatever the date.
  if (!Session().UserMayEditOthers && othersActivity(row))
    messageKey = QStringLiteral("Text.120");
  else
    Areas::Activities().DisplayHistorySet(row.set);
}

void openDocument(CustomerCardHost&, const ClickedRow& row, QString&) {
  const auto& set = row.set;
  // Opens by the row's aliased file name, attachment and common flag, and by its author's user
  // number.
  Areas::Documents().OpenDocument(
      field(set, QStringLiteral("FileName")).toQVariant(), field(set, QStringLiteral("TilKnyt")).toQVariant(),
      field(set, QStringLiteral("IScommon")).toBoolean(), field(set, QStringLiteral("dokument_user")).toQVariant());
}

void openProject(CustomerCardHost& card, const ClickedRow& row, QString& messageKey) {
  // A project whose user lies outside the logged-on user's level range gives Text.126 instead of
  // opening.
  if (modStdUser::IsOutsideUserLevel(field(row.set, QStringLiteral("projekt_bruger"))))
    messageKey = QStringLiteral("Text.126");
  else
    Areas::Sales().DisplayProject(card.shownCustomer().toLong(),
                                  field(row.set, QStringLiteral("Projekt_nummer")).toLong(), true);
}

void openOffer(CustomerCardHost&, const ClickedRow& row, QString&) {
  ResumeNext([&] {
    // An updatable set is handed over as it is; otherwise the offer is opened by its
    // t_recordnummer.
    if (row.set->Updatable())
      Areas::Sales().DisplayOfferSet(row.set);
    else
      Areas::Sales().DisplayOffer(field(row.set, QStringLiteral("t_recordnummer")));
  });
}

void openCase(CustomerCardHost& card, const ClickedRow& row, QString&) {
  const Vb::Variant customer = card.shownCustomer();
  // Same customer condition and page 6 sort order as newCase.
  Areas::Activities().DisplayCase(field(row.set, QStringLiteral("nummer")),
                                  modDBUtil::SqlIdCondition(QStringLiteral("ejdnr"), customer), card.pageOrder(6));
}

void openParticipation(CustomerCardHost&, const ClickedRow& row, QString&) {
  const auto& set = row.set;
  // The aliased underscore columns carry the keys: customer, contact, campaign and element, in
  // that order.
  Areas::Campaigns().DisplayResponse(field(set, QStringLiteral("_Customer")), field(set, QStringLiteral("_Person")),
                                     field(set, QStringLiteral("_Camp")), field(set, QStringLiteral("_CampElm")));
}

void openLink(CustomerCardHost& card, const ClickedRow& row, QString&) {
  // Name and address columns show the other customer, and the contact name opens that contact;
  // blank keys do nothing. Any other column opens the link editor on the row.
  if (row.column == u"firma_firmanavn_1" || row.column == u"firma_adresse_1") {
    const Vb::Variant other = field(row.set, QStringLiteral("Customer"));
    if (!modUtil::IsBlank(other)) card.showLinkedCustomer(other);
  } else if (row.column == u"kontakt_navn") {
    const Vb::Variant contact = field(row.set, QStringLiteral("Contact"));
    if (!modUtil::IsBlank(contact))
      RecordWindows::Call(QStringLiteral("kontaktk"), [&](RecordForm& f) { f.Display(contact); });
  } else {
    FormCalls::Call(QStringLiteral("frmCustLink"), "DisplaySet", {setArg(row.set), card.shownCustomer().toLong(), 0});
  }
}

// The grid columns name the data fields, in order; the captions are the parts of the page grid's text key.
const Page kPages[Count] = {
    {"Kontakt_navn|Kontakt_Stilling|Kontakt_Afdeling|Kontakt_Telefax|Kontakt_Telefonnummer|kontakt_email|"
     "Kontakt_MailStop",
     "Kontaktperson|Stilling|Afdeling|Bil telefon|Direkte tlf.|Email|MailStop", "Kontakt_navn ASC", -1, true,
     plain<kContacts>, newContact, openContact},
    {"Task_Dato|Task_aktivitet|task_kontaktnavn|task_fuld_tekst|User_Navn",
     "Dato|Aktivitet|Kontaktperson|Formål|Sælger", "Task_Dato ASC", tcfgDisableActivites, false, plain<kActivities>,
     newActivity, openActivity},
    {"Task_Dato|Task_aktivitet|task_kontaktnavn|task_fuld_tekst|User_Navn|task_tidsforbrug",
     "Dato|Aktivitet|Kontaktperson|Formål|Sælger|Tid", "Task_Dato DESC", tcfgDisableActivites, false, plain<kHistory>,
     nullptr, openHistory},
    {"Dokument_Dato|Dokument_Attention|Dokument_art|Dokument_Beskrivelse|User_Navn|Dokument_nummer",
     "Dato|Attention|Type|Beskrivelse|Forfatter|Dokument_nummer", "Dokument_Dato DESC", tcfgDisableDocuments, false,
     plain<kDocuments>, newDocument, openDocument},
    {"Projekt_kortnavn|Status_tekst|Kontakt_navn|projekt_beslutning|Projekt_sandsynlighed|Projekt_beløbsramme|"
     "Produkt_kortnavn|user_navn",
     "Kortnavn|Status|Kontaktperson|Beslutning|%|Beløb|Produkt|Sælger", "Projekt_kortnavn ASC", tcfgEnableProjects,
     true, plain<kProjects>, newProject, openProject},
    {"t_oprettelsesdato|t_tilbudsnummer|t_navn|t_kunde_klartekst|t_kontaktperson_klartekst|LinkTypeText|"
     "t_status_klartekst|t_Sandsynlighed|t_afsluttet",
     "Oprettet|Tilbudsnummer|t_navn|t_kunde_klartekst|t_kontaktperson_klartekst|LinkTypeText|t_status_klartekst|%|"
     "Afsluttet",
     "t_oprettelsesdato DESC", tcfgDisableOffers, false, offerRows, newOffer, openOffer},
    {"SAGSNUMMER|User_Navn|SAGNAVN|STARTDATO|DEADL1|DEADL2|SLUTDATO",
     "Sagsnr.|Ansvarlig|Sagstype|Start|Deadline 1|Deadline 2|Afsluttet", "SAGSNUMMER ASC", tcfgDisableTimeReg, false,
     plain<kCases>, newCase, openCase},
    {"_Customer|Name|Start|End|Active ?|Element|Leader|Kontakt_navn|_Person|_Camp|_CampElm",
     "_Customer|Name|Start|End|Active ?|Element|Leader|Kontakt_navn|_Person|_Camp|_CampElm", "", tcfgDisableCampaigns,
     false, campaignRows, newParticipation, openParticipation},
    {"RecID|Customer|Owner|Contact|LinkType|Firma_Firmanavn_1|Firma_Adresse_1|Kontakt_navn|LinkTypeText", "", "",
     tcfgCustLinks, true, linkRows, newLink, openLink},
    {nullptr, nullptr, "", tcfgDisableCustomsFields, false, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "", tcfgDisableLinkButtons, false, nullptr, nullptr, nullptr},
};

}  // namespace

// page indexes kPages directly and must lie in 0 .. Count - 1; the last two entries have no grid,
// statement or actions.
const Page& At(int page) { return kPages[page]; }

}  // namespace CustomerCardPages
