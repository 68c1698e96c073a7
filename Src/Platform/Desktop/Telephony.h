#pragma once
// Dialling through the desktop's telephony service. No service is installed
// here: the default backend never initialises, so a caller says so and dials
// nothing. Tests install a backend of their own.
#include <QString>
#include <functional>
#include <memory>

namespace Desktop {

class Telephony {
 public:
  virtual ~Telephony() = default;
  // Takes a line; True when ready to dial.
  virtual bool Initialise() { return false; }
  virtual void Release() {}
  virtual void Dial(const QString& digits) { (void)digits; }
  // The line's state as the service words it ("Dialing", "Connected", ...).
  virtual QString StatusText() const { return {}; }

  // Called by the backend whenever the line's state changed (set by the caller).
  std::function<void()> StatusChanged;
};

// The installed backend; nothing installs the default again.
Telephony& Phone();
void InstallTelephony(std::unique_ptr<Telephony> backend);

}  // namespace Desktop
