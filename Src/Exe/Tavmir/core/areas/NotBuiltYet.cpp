#include "NotBuiltYet.h"

#include <array>

namespace Areas {

namespace {

// One row a window: {"<form name>", "<area>"}. The include-direction test reads
// these rows too (cmake/CheckWindowNames.cmake), so keep them one to a line.
// clang-format off
constexpr auto kPending = std::to_array<PendingWindow>({
    {"Mail", "documents"},
    {"MailSet", "documents"},
    {"View_Report", "reports"},
    {"frmCrystalReport", "reports"},
    {"frm_SpFilter", "reports"},
    {"RapMan", "reports"},
    {"flet", "reports"},
    {"frmSendMail", "integration"},
    {"frmInbox", "integration"},
    {"import", "integration"},
    {"Replica", "integration"},
});
// clang-format on

}  // namespace

std::span<const PendingWindow> NotBuiltYet() { return kPending; }

}  // namespace Areas
