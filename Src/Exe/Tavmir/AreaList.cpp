#include "AreaList.h"

#include "RegisterActivities.h"
#include "RegisterAdmin.h"
#include "RegisterCore.h"
#include "RegisterCustomers.h"
#include "RegisterDevTools.h"
#include "RegisterReports.h"
#include "RegisterShell.h"

void RegisterAllWindows() {
  RegisterCore();
  RegisterShell();
  RegisterCustomers();
  RegisterReports();
  RegisterDevTools();
  RegisterAdmin();
  RegisterActivities();
}
