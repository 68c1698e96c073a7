#include "RegisterSales.h"

// The sales windows register here as they are built; until then the sales face answers
// "not available yet".
void RegisterSales() {}
