#pragma once
// Names of the jump kinds (JR: 1 list, 2 record, 3 add new) and of the record
// kinds (SS, StdKind: 1 user, 2 customer, 3 contact ... 18 criteria), and which
// record kinds need rights to be opened by a jump.
#include <QString>

class KindNames {
 public:
  virtual ~KindNames() = default;
  // "List", "Record", "AddNew"; "Jump(<n>)" for any other number.
  virtual QString KindName(int JR) const;
  // "User", "Customer", "Contact", "Campaign", "CCSearch", "FollowUp", "CampElm", "CampType",
  // "CampElmType", "CampRespType", "MergeDoc", "Attention", "Participant", "Case", "Job",
  // "Offer", "Criteria" (kinds 1 to 13 and 15 to 18); "StdKind(<n>)" for any other number.
  virtual QString RecordKindName(int SS) const;
  // True for the campaign and criteria-query kinds 4, 5, 7, 8, 9, 10, 13 and 18.
  virtual bool RightsNeeded(int SS) const;
};
