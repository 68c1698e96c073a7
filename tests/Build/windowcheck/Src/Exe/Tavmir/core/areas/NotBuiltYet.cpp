// An area not built yet.
{"frmActivity", "activities"},
