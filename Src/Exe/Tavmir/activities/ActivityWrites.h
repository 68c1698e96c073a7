#pragma once
// What a save or a delete of an activity changes besides its row, each in the save's or the
// delete's transaction and read from the editor's fields: the customer's and the contact's
// last-contact dates, the contact's next action, and the time a done case activity posts on
// its case. Each throws on a failure, so that the transaction stores nothing.
#include "Variant.h"

namespace Ui {
class frmActivity;
}

namespace ActivityWrites {

// A done activity moves the last-contact dates of its customer and contact up to its date.
void UpdateLastContactDates(const Ui::frmActivity& ui);
// The contact's next action becomes the activity's date and purpose.
void UpdateContactNextAction(const Ui::frmActivity& ui);
// Clears the contact's next action when it is still this activity's (before the activity goes).
void ClearContactNextAction(const Ui::frmActivity& ui);
// Whether the stored row of the activity is done (Null: a new row, not done).
bool StoredDone(const Vb::Variant& taskNo);
// A done case activity posts its time on the case, once: on the save that makes it done
// (wasDone: the stored row was done already).
void CreateTimePosting(const Ui::frmActivity& ui, bool wasDone);

}  // namespace ActivityWrites
