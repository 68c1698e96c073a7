#pragma once
// The activity editor's checks before a save or a delete: the row's values as the editor's
// fields show them, checked by the rules (ActivityRules::Check); a failed check is said, its
// page selected and its field focused.
#include "ActivityRules.h"

namespace Ui {
class frmActivity;
}

namespace ActivityChecks {

// What the checks read: the fields as they stand (before 6.2 a meeting has no end time to check).
ActivityRules::RowValues ReadRow(const Ui::frmActivity& ui, bool before62);
// True when the activity may be stored; else the first failed check's message, its page and
// the focus on its field. An error while checking counts as a failure.
bool Validate(const Ui::frmActivity& ui, bool before62);
// A plain user may not store or delete another user's activity (Text.120): true, said, when
// the shown activity is another user's and neither new nor the user's own.
bool RefusedAsOthers(bool adding, bool ownRow);

}  // namespace ActivityChecks
