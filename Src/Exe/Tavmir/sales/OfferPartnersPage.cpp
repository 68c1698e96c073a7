/*
 * Sets up the Partners tab on the shared grid page. Its three locked columns come from a join of
 * the offer's links with customers, contacts and link types, and its rows may be deleted. Before a
 * row is stored, the shown offer is written into it; after a store, the grid reads again. Clicking
 * a name or a link kind opens the customers area. The two buttons add a link through the partner
 * editor or delete the selected rows.
 */
#include "OfferPartnersPage.h"

#include "CustomersFace.h"
#include "DataControl.h"
#include "DialogService.h"
#include "JetRecordset.h"
#include "ResumeNext.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_Tilbud.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The key code keyPress swallows so that Enter does nothing in the grid.
constexpr int kEnter = 13;

}  // namespace

OfferPartnersPage::OfferPartnersPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui)
    : OfferGridPage(
          form, host, OfferTab::Partners, ui.grdPartners, ui.datPartners,
          {"Firma_Firmanavn_1|Kontakt_navn|LinkTypeText", "Kundenavn|Kontaktperson|Tilknytning", nullptr, true}) {
  nvtRecordGrid* partners = grid();
  connect(partners, &nvtRecordGrid::KeyPress, this, [this](int column, int& key) { keyPress(column, key); });
  // A partner row always belongs to the offer shown.
  connect(partners, &nvtRecordGrid::BeforeUpdate, this, [this](bool&) {
    ResumeNext(QStringLiteral("Tilbud.grdPartners_BeforeUpdate"), [this] {
      // The shown offer goes into Offer_no of the row being stored; while an offer is being added
      // this is Null.
      data()->Recordset()->Fields(QStringLiteral("Offer_no")).SetValue(host_.shownOffer().toQVariant());
    });
  });
  connect(partners, &nvtRecordGrid::AfterUpdate, this, [this] {
    // The grid is read twice after a store, with pending events handled after each read.
    for (int i = 0; i < 2; ++i) {
      Read();
      QCoreApplication::processEvents();
    }
  });
  connect(ui.cmdPartnerNew, &QPushButton::clicked, this, [this] { NewPartner(); });
  connect(ui.cmdPartnerDelete, &QPushButton::clicked, this, [this] { DeletePartners(); });
}

QString OfferPartnersPage::Query() const {
  // The left joins keep a link whose customer, contact or link type is missing. The raw ids come
  // out as Owner, OwnerContact and OwnerLinkType for clicked to use, and the final condition
  // limits the rows to the shown offer.
  return QStringLiteral(
             "SELECT l.Offer_no, l.RecID, l.Customer_no AS Owner, l.Contact_no AS OwnerContact, l.Linktype AS "
             "OwnerLinkType, c.Firma_Firmanavn_1, p.Kontakt_navn, lt.Type AS LinkTypeText "
             "FROM ((Customer_Offer_Link AS l LEFT JOIN Cust_Offer_Link_Types AS lt ON l.Linktype = lt.Number) "
             "LEFT JOIN Kunder AS c ON l.Customer_no = c.Firma_Nummer) LEFT JOIN Kontakt AS p ON l.Contact_no = "
             "p.Kontakt_nummer WHERE ") +
         modDBUtil::SqlIdCondition(QStringLiteral("l.Offer_No"), host_.shownOffer());
}

void OfferPartnersPage::clicked(const std::shared_ptr<Jet::Recordset>& set, const QString& column) {
  // column arrives in lower case; a blank owner or contact opens nothing.
  if (column == u"firma_firmanavn_1") {
    const Vb::Variant owner(set->Fields(QStringLiteral("Owner")).Value());
    if (!modUtil::IsBlank(owner)) Areas::Customers().ShowCustomerCard(owner);
  } else if (column == u"kontakt_navn") {
    const Vb::Variant contact(set->Fields(QStringLiteral("OwnerContact")).Value());
    if (!modUtil::IsBlank(contact)) Areas::Customers().ShowContact(contact);
  } else if (column == u"linktypetext") {
    // The link kind opens the partner editor on the current set for this offer with false, where
    // NewPartner passes true.
    Areas::Customers().EditOfferPartners(set, host_.shownOffer(), false);
  }
}

void OfferPartnersPage::rightClick() { Desktop::Dialogs().beep(); }

void OfferPartnersPage::keyPress(int column, int& key) {
  // Enter is dropped in every column, and every key is dropped in the link-kind column, so nothing
  // can be typed there.
  if (key == kEnter) key = 0;
  nvtGridColumn* col = grid()->Columns(column);
  if (col && col->DataField().compare(QStringLiteral("LinkTypeText"), Qt::CaseInsensitive) == 0) key = 0;
}

void OfferPartnersPage::NewPartner() {
  ResumeNext(QStringLiteral("Tilbud.cmdNew"),
             [this] { Areas::Customers().EditOfferPartners(data()->Recordset(), host_.shownOffer(), true); });
}

void OfferPartnersPage::DeletePartners() {
  try {
    // A failing delete is reported under cmdDelete_Click instead of being passed on.
    grid()->DeleteSelected();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("cmdDelete_Click"), e);
  }
}
