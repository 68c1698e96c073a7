/*
 * The default integration face passes the five keys of a new mail to the frmSendMail window by
 * name, each as its number (0 for none). Areas::Integration() returns the installed face, or this
 * default while none is installed.
 */
#include "IntegrationFace.h"

#include "AreaCalls.h"

void IntegrationFace::CreateMail(const NewMail& mail) {
  AreaCalls::Call(
      "frmSendMail", "CreateMail",
      {mail.customer.Number(), mail.user.Number(), mail.contact.Number(), mail.offer.Number(), mail.caseNo.Number()});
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
