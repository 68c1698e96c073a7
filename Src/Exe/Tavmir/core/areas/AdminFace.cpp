/*
 * Opens the system-data windows by name and key through AreaCalls::CallKeyed, so one key means one
 * window.
 */
#include "AdminFace.h"

#include "AreaCalls.h"

#include <QString>

void AdminFace::ShowCodeList(int n) {
  AreaCalls::CallKeyed("frmSimpleList1", QString::number(n), "DisplayTavmir3List", {n});
}

void AdminFace::ShowCodeList2(int n) {
  AreaCalls::CallKeyed("frmSimpleList2", QString::number(n), "DisplayTavmir3List", {n});
}

void AdminFace::ShowCurrencies() {
  // The counter gives every call a fresh key (1, 2, 3 and so on), so each call opens another
  // window.
  static int opened = 0;
  AreaCalls::CallKeyed("frmStdList2", QString::number(++opened), "DisplaySystemData", {0});
}

namespace Areas {

namespace {
std::unique_ptr<AdminFace>& installed() {
  static std::unique_ptr<AdminFace> face;
  return face;
}
}  // namespace

void InstallAdmin(std::unique_ptr<AdminFace> face) { installed() = std::move(face); }

AdminFace& Admin() {
  static AdminFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
