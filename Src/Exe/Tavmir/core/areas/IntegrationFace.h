#pragma once
// What the other areas and the shell ask of the groupware, mail and
// synchronisation: a new e-mail, and the synchronisation dialog at logon, at
// close-down and from the File menu. The integration area installs its own face
// in RegisterIntegration(); until then the default below answers.
#include <memory>

class IntegrationFace {
 public:
  virtual ~IntegrationFace() = default;

  // A new e-mail for the customer, the user, a contact, an offer and a case (0: none).
  virtual void CreateMail(int customer, int userNo, int contact, int offer, int caseRecord);
  // The synchronisation dialog: 1 after a logon, 0 at close-down, 2 from the File
  // menu. Until the synchronisation is built it does nothing.
  virtual void ReplicaDisplay(int) {}
};

namespace Areas {
// Installs the integration's face (nothing: the default again).
void InstallIntegration(std::unique_ptr<IntegrationFace> face);
IntegrationFace& Integration();
}  // namespace Areas
