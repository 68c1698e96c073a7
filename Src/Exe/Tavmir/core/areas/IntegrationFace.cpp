#include "IntegrationFace.h"

#include "AreaCalls.h"

void IntegrationFace::CreateMail(int customer, int userNo, int contact, int offer, int caseRecord) {
  AreaCalls::Call("frmSendMail", "CreateMail", {customer, userNo, contact, offer, caseRecord});
}

namespace Areas {

namespace {
std::unique_ptr<IntegrationFace>& installed() {
  static std::unique_ptr<IntegrationFace> face;
  return face;
}
}  // namespace

void InstallIntegration(std::unique_ptr<IntegrationFace> face) { installed() = std::move(face); }

IntegrationFace& Integration() {
  static IntegrationFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
