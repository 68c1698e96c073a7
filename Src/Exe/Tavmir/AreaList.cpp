#include "AreaList.h"

#include "RegisterShell.h"

void RegisterAllWindows() {
  RegisterShell();
}
