// The offer editor's other tabs as a user walks them: a demo offer opened from its
// customer's card, its pages shown one after another, and a new partner added on the
// Partners page through the link window.
#include "JourneyFixture.h"

#include "nvtRecordGrid.h"

namespace {

using OfferTabsJourney = Journey;

TEST_F(OfferTabsJourney, ANewPartnerOfADemoOfferIsStoredForThatOffer) {
  // A demo offer of DEMO's with activities attached; its customer has no other offer.
  const QString offer = db.value(QStringLiteral(
      "SELECT TOP 1 Tilbud.t_recordnummer FROM Tilbud INNER JOIN Tasks ON Tasks.task_OfferNumber = "
      "Tilbud.t_recordnummer WHERE Tilbud.t_tilbudsnummer LIKE 'DEMO*' AND Tasks.Task_Udført = False ORDER BY "
      "Tilbud.t_recordnummer"));
  ASSERT_FALSE(offer.isEmpty()) << "the demo has offers with activities";
  const QString customer = db.value(
      QStringLiteral("SELECT Kunder.Firma_Firmanavn_1 FROM Tilbud INNER JOIN Kunder ON Tilbud.t_peger_til_kunde = "
                     "Kunder.Firma_Nummer WHERE Tilbud.t_recordnummer = %1")
          .arg(offer));
  const QString partner = QStringLiteral("Havblik Transport & Co");
  const QString partnerNo =
      db.value(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Firmanavn_1 = '%1'").arg(partner));
  ASSERT_NO_FATAL_FAILURE(openFirstOfferOfCard(customer));

  // The pages fill as they are shown.
  tab(QStringLiteral("Activities"));
  wait(500);
  EXPECT_GE(rows(QStringLiteral("grdActivities")), 1);
  tab(QStringLiteral("Status history"));
  wait(500);
  EXPECT_GE(rows(QStringLiteral("grdStatusHistory")), 1);

  tab(QStringLiteral("Partners"));
  wait(500);
  const int before = rows(QStringLiteral("grdPartners"));
  press(QStringLiteral("cmdPartnerNew"));
  wait(50);
  ASSERT_NE(window(QStringLiteral("frmCustLink")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("dcbCustomer_0"), QStringLiteral("Havblik Transport"));
  press(QStringLiteral("cmd_1"));  // OK
  wait(50);
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link WHERE Offer_no = %1 AND Customer_no = %2")
                         .arg(offer, partnerNo)),
            QStringLiteral("1"))
      << questions().join(u'|').toStdString();
  closeWindow();
  wait(50);
  ASSERT_NE(window(QStringLiteral("Tilbud")), nullptr);
  EXPECT_EQ(rows(QStringLiteral("grdPartners")), before + 1) << "the new partner shows at once";
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
