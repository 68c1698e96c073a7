#include "AreaList.h"

#include "RegisterCustomers.h"
#include "RegisterShell.h"

void RegisterAllWindows() {
  RegisterShell();
  RegisterCustomers();
}
