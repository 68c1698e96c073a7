/*
 * Registers every window by calling each area's registration function in turn, core and shell
 * first and documents last; it takes no input and returns nothing.
 */
#include "AreaList.h"

#include "RegisterActivities.h"
#include "RegisterAdmin.h"
#include "RegisterCampaigns.h"
#include "RegisterCore.h"
#include "RegisterCustomers.h"
#include "RegisterDevTools.h"
#include "RegisterDocuments.h"
#include "RegisterReports.h"
#include "RegisterSales.h"
#include "RegisterShell.h"

void RegisterAllWindows() {
  RegisterCore();
  RegisterShell();
  RegisterCustomers();
  RegisterReports();
  RegisterDevTools();
  RegisterAdmin();
  RegisterActivities();
  RegisterSales();
  RegisterCampaigns();
  RegisterDocuments();
}
