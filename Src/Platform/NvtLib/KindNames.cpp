/*
 * Maps jump-kind and record-kind numbers to fixed English names, with a numbered form as the
 * fallback, and says which record kinds need rights before a jump opens them.
 */
#include "KindNames.h"

QString KindNames::KindName(int JR) const {
  switch (JR) {
    case 1:
      return QStringLiteral("List");
    case 2:
      return QStringLiteral("Record");
    case 3:
      return QStringLiteral("AddNew");
    default:
      return QStringLiteral("Jump(%1)").arg(JR);
  }
}

QString KindNames::RecordKindName(int SS) const {
  // Indexed by SS. The nullptr entries at 0 and 14, like any number from 19 up, come out as
  // "StdKind(n)"; for example, 14 gives "StdKind(14)".
  static const char* const names[] = {nullptr,        "User",     "Customer",  "Contact",     "Campaign",
                                      "CCSearch",     "FollowUp", "CampElm",   "CampType",    "CampElmType",
                                      "CampRespType", "MergeDoc", "Attention", "Participant", nullptr,
                                      "Case",         "Job",      "Offer",     "Criteria"};
  if (SS > 0 && SS < static_cast<int>(std::size(names)) && names[SS]) return QString::fromLatin1(names[SS]);
  return QStringLiteral("StdKind(%1)").arg(SS);
}

bool KindNames::RightsNeeded(int SS) const {
  switch (SS) {
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 18:
      return true;
    default:
      return false;
  }
}
