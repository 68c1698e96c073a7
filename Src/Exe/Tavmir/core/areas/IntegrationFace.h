#pragma once
// What the other areas and the shell ask of the groupware, mail and
// synchronisation: a new e-mail, and the synchronisation dialog at logon, at
// close-down and from the File menu. The integration area installs its own face
// in RegisterIntegration(); until then the default below answers.
#include "Keys.h"

#include <memory>

// What a new e-mail is about (none: nothing of that kind).
struct NewMail {
  CustomerNo customer{};
  UserNo user{};
  ContactNo contact{};
  OfferNo offer{};
  CaseNo caseNo{};
};

class IntegrationFace {
 public:
  virtual ~IntegrationFace() = default;

  // A new e-mail with those presets.
  virtual void CreateMail(const NewMail& mail);
  // The synchronisation dialog: 1 after a logon, 0 at close-down, 2 from the File
  // menu. Until the synchronisation is built it does nothing.
  virtual void ReplicaDisplay(int) {}
};

namespace Areas {
// Installs the integration's face (nothing: the default again).
void InstallIntegration(std::unique_ptr<IntegrationFace> face);
IntegrationFace& Integration();
}  // namespace Areas
