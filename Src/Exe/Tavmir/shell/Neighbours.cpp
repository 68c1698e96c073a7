/*
 * Empty bodies: each call returns at once, whatever mode it gets.
 */
#include "Neighbours.h"

namespace Neighbours {

void ReplicaDisplay(int) {}
void InstallSpoolTables() {}
void InstallReportQueries() {}
void CopyReportFiles() {}

}  // namespace Neighbours
