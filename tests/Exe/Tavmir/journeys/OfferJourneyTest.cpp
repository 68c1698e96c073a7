// The offer editor's road as a user walks it: File > New > Create Offer, the header
// typed into the real fields, OK; then a new status with its comment.
#include "JourneyFixture.h"

namespace {

using OfferJourney = Journey;

TEST_F(OfferJourney, FileNewCreateOfferStoresTheOfferUnderTheUsersNextNumber) {
  // The last offer number stored for DEMO; the new offer must take the next one.
  const int last =
      db.value(QStringLiteral("SELECT tu_tnummer FROM [bruger tilbudsnummer] WHERE tu_id = 'DEMO'")).toInt();
  // The expected number is "DEMO" and last + 1 padded with zeros to seven digits, so a last number
  // of 41 gives DEMO0000042.
  const QString expected = QStringLiteral("DEMO%1").arg(last + 1, 7, 10, QLatin1Char('0'));
  menu("File", "New", "Create Offer");
  ASSERT_NE(window(QStringLiteral("Tilbud")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(text(QStringLiteral("txtNumber")), expected);
  EXPECT_EQ(text(QStringLiteral("dteCreated")), QStringLiteral("13-12-2026"));
  EXPECT_EQ(text(QStringLiteral("dcbFollowUp")), QStringLiteral("Demo Sælger"));

  typeInto(QStringLiteral("txtName"), QStringLiteral("Server upgrade"));
  typeInto(QStringLiteral("dcbCustomer"), QStringLiteral("Havblik Transport"));
  typeInto(QStringLiteral("dcbStatus"), QStringLiteral("Sendt"));
  typeInto(QStringLiteral("dcbDistrict"), QStringLiteral("Jylland"));
  // The letter is not taken: "6x0" is stored as 60, as the check below expects.
  typeInto(QStringLiteral("txtProbability"), QStringLiteral("6x0"));
  // The customer number comes from the chosen customer.
  EXPECT_EQ(text(QStringLiteral("txtCustomerNumber")), QStringLiteral("10113"));
  press(QStringLiteral("OK"));
  wait(50);
  // The four fields are joined with '|' so one query checks them all; the customer's full name is
  // stored although only part of it was typed.
  EXPECT_EQ(db.value(QStringLiteral("SELECT t_navn & '|' & t_kunde_klartekst & '|' & t_status_klartekst & '|' & "
                                    "t_Sandsynlighed FROM Tilbud WHERE t_tilbudsnummer = '%1'")
                         .arg(expected)),
            QStringLiteral("Server upgrade|Havblik Transport & Co|Sendt|60"));
  // Saving the offer moves DEMO's counter on by exactly one.
  EXPECT_EQ(db.value(QStringLiteral("SELECT tu_tnummer FROM [bruger tilbudsnummer] WHERE tu_id = 'DEMO'")).toInt(),
            last + 1);
  // OK keeps the editor open on the stored offer.
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Offer ["))) << caption().toStdString();

  // A new status asks for a comment and records the change.
  typeInto(QStringLiteral("dcbStatus"), QStringLiteral("Vundet"));
  // The answer to the comment prompt is set before OK, because the prompt comes while the status
  // change is saved.
  dialogs.expectInputBox(QStringLiteral("client signed"), QStringLiteral("Vundet"));
  press(QStringLiteral("OK"));
  wait(50);
  // The history row is found through the offer's record number, joined to its offer number.
  EXPECT_EQ(db.value(QStringLiteral("SELECT StatusChangedFrom & '>' & StatusChangedTo & '|' & Comment FROM "
                                    "Offer_StatusHistory INNER JOIN Tilbud ON Offer_StatusHistory.OfferId = "
                                    "Tilbud.t_recordnummer WHERE t_tilbudsnummer = '%1'")
                         .arg(expected)),
            QStringLiteral("Sendt>Vundet|client signed"));
  // Cancel closes the editor and must leave no empty frame behind.
  press(QStringLiteral("Cancel"));
  EXPECT_EQ(window(QStringLiteral("Tilbud")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
