#include "AreaList.h"

#include "RegisterCore.h"
#include "RegisterReports.h"
#include "RegisterShell.h"

void RegisterAllWindows() {
  RegisterCore();
  RegisterShell();
  RegisterReports();
}
