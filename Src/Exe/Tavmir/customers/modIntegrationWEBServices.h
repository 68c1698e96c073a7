#pragma once
// Look-ups of companies and persons in two outside web services, opened in the
// user's web browser with the search values in the query string. The base
// addresses are installation settings (CompanyDirectoryAddress,
// PersonSearchAddress); each value is percent-encoded as UTF-8.
#include <QString>

namespace modIntegrationWEBServices {

void FindCompany(const QString& Name, const QString& Phone);
void FindCompanyAddress(const QString& Address, const QString& Zip, const QString& City);
void FindPerson(const QString& Name);
void FindPersonAddress(const QString& Address, const QString& Zip, const QString& District);

// The addresses the look-ups open (for the callers above and for tests).
QString CompanyAddress(const QString& Name, const QString& Phone);
QString CompanyAddressSearch(const QString& Address, const QString& Zip, const QString& City);
QString PersonAddress(const QString& Name);
QString PersonAddressSearch(const QString& Address, const QString& Zip, const QString& District);

}  // namespace modIntegrationWEBServices
