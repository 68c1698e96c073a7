#pragma once
// What the shell asks of the administration: the code-list windows of the system
// data (one window per list, brought to the front when open) and the currency
// list. The admin area installs its own face in RegisterAdmin(); the default below
// reaches the same windows by name.
#include <memory>

class AdminFace {
 public:
  virtual ~AdminFace() = default;

  // Code list n of the system data, and of the second system data.
  virtual void ShowCodeList(int n);
  virtual void ShowCodeList2(int n);
  // A new currency list window at each call.
  virtual void ShowCurrencies();
};

namespace Areas {
// Installs the administration's face (nothing: the default again).
void InstallAdmin(std::unique_ptr<AdminFace> face);
AdminFace& Admin();
}  // namespace Areas
