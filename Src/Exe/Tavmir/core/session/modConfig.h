#pragma once
// The installation's configuration switches and string settings. They live in
// the global object's configuration (GlobalContext.Config); the program reads
// them only here, and only the configuration window writes them.
#include <QString>

// The switch numbers, 0 to 39, in four groups of ten: features, modules (a
// switch on means the module is off), optional features, disabled features.
enum TavmirConfigs : int {
  tcfgMin = 0,
  tcfgMax = 39,
  cFeaturesOffset = 0,
  cModulesOffset = 10,
  cOptionalFuturesOffset = 20,
  cDisableFuturesOffset = 30,

  tcfgCustomerNumberLocked = 0,
  tcfgAllowBlankPrimaryUser = 1,
  tcfgDisableLocalTarget = 2,
  tcfgLinksOn = 3,
  tcfgCustomerSetStartEmpty = 4,
  tcfgContactSetStartEmpty = 5,
  tcfgUserSetStartEmpty = 6,
  tcfgRestrictedServerAccess = 8,
  tcfgCustLinks = 9,
  tcfgDisableActivites = 10,
  tcfgDisableDocuments = 11,
  tcfgDisableProjects = 12,
  tcfgDisableOffers = 13,
  tcfgDisableTimeReg = 14,
  tcfgDisableCampaigns = 15,
  tcfgDisableCustomsFields = 16,
  tcfgDisableLinkButtons = 17,
  tcfgDisableProfiles = 18,
  tcfgEnableTeams = 20,
  tcfgEnableProjects = 21,
  tcfgEnableUserCombos = 22,
  tcfgEnableAddressService = 23,
  tcfgForceDefaultDocsLoc = 25,
  tcfgEnableTransferExtDocs = 26,
  tcfgDisableOfferNumberLock = 30,
  tcfgDisableDocAutoName = 31,
  tcfgDisableOfferOptional = 32,
};

namespace modConfig {

// The switch; False when the configuration cannot be reached or fails.
bool GetConfigSwitch(int n);
// Sets the switch; a failure is ignored.
void SetConfigSwitch(int n, bool value);
// A string setting ("TemplateExt", "DefaultDocumentLocation", "ExtBasePath"); "" on a failure.
QString GetConfigString(const QString& key);
// Sets a string setting; a failure is ignored.
void SetConfigString(const QString& key, const QString& value);
// True when "TavmirConfig.ExternalDocuments" reads as a number other than 0.
bool UseExternalDocuments();

}  // namespace modConfig
