#include "RegisterCustomers.h"

#include "FormRegistry.h"

void RegisterCustomers() {}
