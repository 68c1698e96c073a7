// The mail stop of customers and contacts, and the addresses of the web
// directory look-ups.
#include "DatabaseContext.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "MainWindowFixture.h"
#include "NvtLib.h"
#include "Opener.h"
#include "modIntegrationWEBServices.h"
#include "modMailStop.h"

#include <QSettings>

namespace {

// Seeds customer 5 with mail stop set and customer 6 without it. Contacts 50 and 51 belong to
// customer 5 and are unflagged, and contact 60 belongs to customer 6 and is flagged. Every
// contact's flag is the opposite of its customer's, so each answer shows which flag was read.
class MailStopTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    execute(QStringLiteral(
        "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_MailStop) VALUES (5, 'Stopped', True)"));
    execute(QStringLiteral(
        "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_MailStop) VALUES (6, 'Open', False)"));
    execute(
        QStringLiteral("INSERT INTO Kontakt (Kontakt_nummer, Kontakt_kundenummer, Kontakt_navn, Kontakt_MailStop) "
                       "VALUES (50, 5, 'Anna', False)"));
    execute(
        QStringLiteral("INSERT INTO Kontakt (Kontakt_nummer, Kontakt_kundenummer, Kontakt_navn, Kontakt_MailStop) "
                       "VALUES (51, 5, 'Bo', False)"));
    execute(
        QStringLiteral("INSERT INTO Kontakt (Kontakt_nummer, Kontakt_kundenummer, Kontakt_navn, Kontakt_MailStop) "
                       "VALUES (60, 6, 'Carl', True)"));
    // Reloads the global customer and contact lists after the direct SQL inserts, so that code
    // reading through them sees rows 5, 6, 50, 51 and 60.
    NvtLib::globalContext().Customers().Refresh();
    NvtLib::globalContext().Contacts().Refresh();
  }
  // Counts flagged contacts across the whole table rather than per customer. After SetUp the count
  // is 1 (contact 60).
  int stoppedContacts() {
    return DatabaseContext::instance()
        .Database()
        ->Select(QStringLiteral("SELECT COUNT(*) FROM Kontakt WHERE Kontakt_MailStop = True"))
        .rows.front()
        .front()
        .toInt();
  }
  // Writes both base addresses into the installation's ini file under dataPath. The expected
  // addresses in the look-up tests begin with these values.
  void setAddresses(const QString& directory, const QString& search) {
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/CompanyDirectoryAddress"), directory);
    ini.setValue(QStringLiteral("Installation/PersonSearchAddress"), search);
  }
};

// With no contact the customer's flag decides, so 5 gives true and 6 gives false. With a contact,
// that contact's flag wins: 5 with 50 gives false, and 6 with 60 gives true. Two blanks also give
// true.
TEST_F(MailStopTest, IsMailStoppedAsksTheContactElseTheCustomer) {
  using modMailStop::IsMailStopped;
  const Vb::Variant blank = Vb::Variant::null();
  EXPECT_TRUE(IsMailStopped(blank, blank));
  EXPECT_TRUE(IsMailStopped(Vb::Variant(5), blank));
  EXPECT_FALSE(IsMailStopped(Vb::Variant(6), blank));
  EXPECT_FALSE(IsMailStopped(Vb::Variant(5), Vb::Variant(50))) << "the contact's flag, not the customer's";
  EXPECT_TRUE(IsMailStopped(Vb::Variant(6), Vb::Variant(60)));
  // Under database version 5.9 the same calls that answered true above answer false.
  setDbVersion(QStringLiteral("5.9"));
  EXPECT_FALSE(IsMailStopped(blank, blank));
  EXPECT_FALSE(IsMailStopped(Vb::Variant(5), blank));
}

// Codes 70 and 71 return true but leave the count at 1. Code 61 sets the flag on the contacts of
// one customer, and code 60 clears it.
TEST_F(MailStopTest, PrgMailstopSetsOrClearsTheContactsOfOneCustomerOnly) {
  EXPECT_TRUE(modMailStop::prg_mailstop(Vb::Variant(5), 70));
  EXPECT_TRUE(modMailStop::prg_mailstop(Vb::Variant(5), 71));
  EXPECT_EQ(stoppedContacts(), 1);
  // A key carrying extra SQL text and a null key are both refused with false, and the count stays
  // at 1.
  EXPECT_FALSE(modMailStop::prg_mailstop(Vb::Variant(QStringLiteral("5 OR 1=1")), 61)) << "only a customer key";
  EXPECT_FALSE(modMailStop::prg_mailstop(Vb::Variant::null(), 61));
  EXPECT_EQ(stoppedContacts(), 1);
  // Flags 50 and 51 under customer 5, taking the count from 1 to 3. Then code 60 on customer 6
  // clears only contact 60, leaving 2.
  EXPECT_TRUE(modMailStop::prg_mailstop(Vb::Variant(5), 61));
  EXPECT_EQ(stoppedContacts(), 3);
  EXPECT_TRUE(modMailStop::prg_mailstop(Vb::Variant(6), 60));
  EXPECT_EQ(stoppedContacts(), 2);
}

// The name is UTF-8 percent-encoded: the spaces become %20, & becomes %26 and ø becomes %C3%B8.
// Company names go to the person-search base, not the directory base. The recording opener keeps
// each address it is given in opened.
TEST_F(MailStopTest, TheCompanyLookUpOpensThePercentEncodedAddress) {
  setAddresses(QStringLiteral("https://dir.example"), QStringLiteral("https://ps.example"));
  Desktop::RecordingOpener opener;
  Desktop::ScopedOpener scope(opener);
  modIntegrationWEBServices::FindCompany(QStringLiteral("Hansen & Søn"), QString());
  EXPECT_EQ(opener.opened,
            QStringList{QStringLiteral("https://ps.example/scripts/search.asp?FIRMA=Hansen%20%26%20S%C3%B8n")});
}

// The directory base ends in a slash, yet the start page has no double slash. A phone number goes
// to TLF with + as %2B. A postal code alone fills both POSTNR_FRA and POSTNR_TIL. A company street
// search sends only the street name. A person search splits "Storgade 12B" into VEJNAVN=Storgade
// and HUSNR=12. With no values, either look-up opens the directory start page.
TEST_F(MailStopTest, TheLookUpsTakeOnlyTheGivenValues) {
  setAddresses(QStringLiteral("https://dir.example/"), QStringLiteral("https://ps.example"));
  using namespace modIntegrationWEBServices;
  const QString start = QStringLiteral("https://dir.example/nojava/firmasoeg.asp");
  const std::pair<QString, QString> cases[] = {
      {CompanyAddress(QString(), QStringLiteral("+45 70")),
       QStringLiteral("https://ps.example/scripts/search.asp?TLF=%2B45%2070")},
      {CompanyAddress(QString(), QString()), start},
      {CompanyAddressSearch(QString(), QStringLiteral("8000"), QString()),
       QStringLiteral("https://ps.example/scripts/search.asp?POSTNR_FRA=8000&POSTNR_TIL=8000")},
      {CompanyAddressSearch(QStringLiteral("Åvej 12B"), QString(), QStringLiteral("Århus")),
       QStringLiteral("https://ps.example/scripts/search.asp?VEJNAVN=%C3%85vej&BY=%C3%85rhus")},
      {PersonAddressSearch(QStringLiteral("Storgade 12B"), QStringLiteral("8000"), QString()),
       QStringLiteral("https://ps.example/scripts/person.asp?VEJNAVN=Storgade&HUSNR=12&POSTNR=8000")},
      {PersonAddress(QStringLiteral("a=b")), QStringLiteral("https://ps.example/scripts/person.asp?NAVN=a%3Db")},
      {PersonAddress(QString()), start},
  };
  // Each case pairs the address a call built with the address expected.
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

}  // namespace
