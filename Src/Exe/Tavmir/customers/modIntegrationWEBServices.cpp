/*
 * Builds the search addresses of the company and person look-ups and opens them in the browser
 * with the active window as owner. Each query part whose value is blank is left out, and a search
 * with no parts left opens the company directory's start page instead. The address searches split
 * the street from its number first, and the person search sends only the leading digits of the
 * house number.
 */
#include "modIntegrationWEBServices.h"

#include "InstallationSettings.h"
#include "TARGET.h"
#include "modUtil.h"

#include <QApplication>
#include <QUrl>
#include <QWidget>
#include <utility>
#include <vector>

namespace modIntegrationWEBServices {

namespace {

using Parts = std::vector<std::pair<const char*, QString>>;

// "KEY=value&KEY=value" of the parts whose value is not blank; each value percent-encoded as UTF-8.
QString query(const Parts& parts) {
  QStringList items;
  for (const auto& [key, value] : parts) {
    if (value.trimmed().isEmpty()) continue;
    // Only the value is encoded; the key goes in as it stands. The encoded bytes are plain ASCII,
    // so fromLatin1 keeps them unchanged: "Ole Hansen" becomes "NAVN=Ole%20Hansen".
    items << QLatin1String(key) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
  }
  return items.join(u'&');
}

// The base address without a closing "/", so the paths below join to it cleanly.
QString base(QString address) {
  while (address.endsWith(u'/')) address.chop(1);
  return address;
}

QString startPage() {
  return base(InstallationSettings::CompanyDirectoryAddress()) + QStringLiteral("/nojava/firmasoeg.asp");
}

QString searchAddress(const char* path, const QString& q) {
  // An empty query, for example when every part was blank, goes to the company directory's start
  // page, even for the person searches.
  if (q.isEmpty()) return startPage();
  return base(InstallationSettings::PersonSearchAddress()) + QLatin1String(path) + u'?' + q;
}

// The digits the house number begins with ("12" of "12B").
QString houseNumber(const QString& number) {
  QString digits;
  for (const QChar c : number.trimmed()) {
    // Stops at the first non-digit, so "B12" gives an empty house number, and HUSNR is then left
    // out of the query.
    if (!c.isDigit()) break;
    digits += c;
  }
  return digits;
}

void open(const QString& address) {
  // activeWindow may be null when no window of the application is active.
  QWidget* owner = QApplication::activeWindow();
  TARGET::OpenUrl(address, owner);
}

}  // namespace

QString CompanyAddress(const QString& Name, const QString& Phone) {
  return searchAddress("/scripts/search.asp", query({{"FIRMA", Name}, {"TLF", Phone}}));
}

QString CompanyAddressSearch(const QString& Address, const QString& Zip, const QString& City) {
  QString street, number;
  modUtil::SplitStreetAndNumber(Address, street, number);
  // The postcode goes in as both ends of the range, so the search covers one postcode.
  return searchAddress("/scripts/search.asp",
                       query({{"VEJNAVN", street}, {"POSTNR_FRA", Zip}, {"POSTNR_TIL", Zip}, {"BY", City}}));
}

QString PersonAddress(const QString& Name) { return searchAddress("/scripts/person.asp", query({{"NAVN", Name}})); }

QString PersonAddressSearch(const QString& Address, const QString& Zip, const QString& District) {
  QString street, number;
  modUtil::SplitStreetAndNumber(Address, street, number);
  return searchAddress(
      "/scripts/person.asp",
      query({{"VEJNAVN", street}, {"HUSNR", houseNumber(number)}, {"POSTNR", Zip}, {"POSTDIST", District}}));
}

void FindCompany(const QString& Name, const QString& Phone) { open(CompanyAddress(Name, Phone)); }
void FindCompanyAddress(const QString& Address, const QString& Zip, const QString& City) {
  open(CompanyAddressSearch(Address, Zip, City));
}
void FindPerson(const QString& Name) { open(PersonAddress(Name)); }
void FindPersonAddress(const QString& Address, const QString& Zip, const QString& District) {
  open(PersonAddressSearch(Address, Zip, District));
}

}  // namespace modIntegrationWEBServices
