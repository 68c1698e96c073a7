/*
 * Holds one process-wide telephony backend, created as the do-nothing default on first use.
 * Installing null puts a fresh default back.
 */
#include "Telephony.h"

namespace Desktop {

namespace {
std::unique_ptr<Telephony>& installed() {
  static std::unique_ptr<Telephony> backend = std::make_unique<Telephony>();
  return backend;
}
}  // namespace

Telephony& Phone() { return *installed(); }

void InstallTelephony(std::unique_ptr<Telephony> backend) {
  installed() = backend ? std::move(backend) : std::make_unique<Telephony>();
}

}  // namespace Desktop
